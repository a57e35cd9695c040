// The edit-in-place policy of a grid.
#ifndef PRESENTATION_EDIT_IEDITINPLACE_H
#define PRESENTATION_EDIT_IEDITINPLACE_H

#include "grid/IAutoDelete.h"

namespace Quorix
{
namespace GUI
{

// Decides whether, how and when cells are edited in place; installed with CGrid::SetEditInPlace.
// NOTE: declares no policy operations yet; no edit is started so far.
class IEditInPlace : public IAutoDelete
{
};

} // namespace GUI
} // namespace Quorix

#endif
