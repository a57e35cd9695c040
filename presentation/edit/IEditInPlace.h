// The edit-in-place policy of a grid.
#ifndef PRESENTATION_EDIT_IEDITINPLACE_H
#define PRESENTATION_EDIT_IEDITINPLACE_H

#include "grid/IAutoDelete.h"

namespace Quorix
{
namespace GUI
{

struct CellDrawContext;
struct GridDrawContext;

// Decides whether, how and when cells are edited in place; installed with CGrid::SetEditInPlace.
// NOTE: declares only what cell painting asks so far; no edit is started.
class IEditInPlace : public IAutoDelete
{
public:
    // The paint flags for one cell (a reflector may take PaintText away); the default keeps them.
    virtual int AdjustPaintFlags(const CellDrawContext&, const GridDrawContext&, int flags) { return flags; }
    // Draws the marks of an editable cell; the default draws none.
    virtual void DrawEditable(const CellDrawContext&, const GridDrawContext&, int) {}
};

} // namespace GUI
} // namespace Quorix

#endif
