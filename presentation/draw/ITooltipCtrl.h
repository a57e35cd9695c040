// Tooltip windows of a grid.
#ifndef PRESENTATION_DRAW_ITOOLTIPCTRL_H
#define PRESENTATION_DRAW_ITOOLTIPCTRL_H

#include "grid/IAutoDelete.h"

namespace Quorix
{
namespace GUI
{

class CGrid;

// A tooltip window that a grid creates on itself and destroys with its window. Called on the grid's thread.
class ITooltipCtrl : public virtual IAutoDelete
{
public:
    // Makes the control's window for that grid; false when it could not be made.
    virtual bool Create(CGrid* grid) = 0;
    // Destroys the window; the object stays and may be created again.
    virtual void Destroy() = 0;
};

} // namespace GUI
} // namespace Quorix

#endif
