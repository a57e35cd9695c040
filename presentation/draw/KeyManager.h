// The default key manager.
#ifndef PRESENTATION_DRAW_KEYMANAGER_H
#define PRESENTATION_DRAW_KEYMANAGER_H

#include "presentation/draw/IKeyManager.h"

namespace Quorix
{
namespace GUI
{

// Default IKeyManager. NOTE: maps no key yet: both handlers answer false, so every key takes its normal way.
class CKeyManager : public IKeyManager
{
public:
    explicit CKeyManager(bool autoDelete);
    bool IsAutoDelete() const override;
    bool OnKeyDown(CGrid* grid, UINT key, UINT repeatCount, UINT keyFlags) override;
    bool OnKeyUp(CGrid* grid, UINT key, UINT repeatCount, UINT keyFlags) override;

private:
    bool m_autoDelete; // the grid that holds this object deletes it at its end
};

} // namespace GUI
} // namespace Quorix

#endif
