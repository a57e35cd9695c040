// The default edit-in-place policy.
#ifndef PRESENTATION_EDIT_EDITINPLACE_H
#define PRESENTATION_EDIT_EDITINPLACE_H

#include "presentation/edit/IEditInPlace.h"

namespace Quorix
{
namespace GUI
{

// Default IEditInPlace. Holds only its auto-delete flag so far.
class CEditInPlace : public IEditInPlace
{
public:
    explicit CEditInPlace(bool autoDelete);
    bool IsAutoDelete() const override;

private:
    bool m_autoDelete; // the grid that holds this object deletes it at its end
};

} // namespace GUI
} // namespace Quorix

#endif
