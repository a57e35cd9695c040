// The default custom draw.
#ifndef PRESENTATION_DRAW_CUSTOMDRAW_H
#define PRESENTATION_DRAW_CUSTOMDRAW_H

#include "presentation/draw/ICustomDraw.h"

namespace Quorix
{
namespace GUI
{

// Default ICustomDraw. Holds only its auto-delete flag; draws nothing so far. Any thread.
class CCustomDraw : public ICustomDraw
{
public:
    explicit CCustomDraw(bool autoDelete);
    bool IsAutoDelete() const override;

private:
    bool m_autoDelete; // the grid that holds this object deletes it at its end
};

} // namespace GUI
} // namespace Quorix

#endif
