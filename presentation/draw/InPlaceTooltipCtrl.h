// The in-place tooltip control that every grid makes for itself.
#ifndef PRESENTATION_DRAW_INPLACETOOLTIPCTRL_H
#define PRESENTATION_DRAW_INPLACETOOLTIPCTRL_H

#include "presentation/draw/ITooltipCtrl.h"

namespace Quorix
{
namespace GUI
{

// Shows the full text of a clipped cell over the cell. Used on the grid's thread.
// NOTE: makes no window yet: Create only remembers the grid and Destroy forgets it.
class CInPlaceTooltipCtrl : public ITooltipCtrl
{
public:
    explicit CInPlaceTooltipCtrl(bool autoDelete);
    bool IsAutoDelete() const override;
    bool Create(CGrid* grid) override;
    void Destroy() override;

    CGrid* GetGrid() const; // the grid the control was created on; null before Create and after Destroy

private:
    CGrid* m_pGrid;    // not owned; the grid that created the control
    bool m_autoDelete; // the grid that holds this object deletes it at its end
};

} // namespace GUI
} // namespace Quorix

#endif
