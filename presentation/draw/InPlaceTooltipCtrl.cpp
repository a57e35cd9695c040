// The in-place tooltip control that every grid makes for itself.
#include "presentation/draw/InPlaceTooltipCtrl.h"

namespace Quorix
{
namespace GUI
{

CInPlaceTooltipCtrl::CInPlaceTooltipCtrl(bool autoDelete) : m_pGrid(nullptr), m_autoDelete(autoDelete)
{
}

bool CInPlaceTooltipCtrl::IsAutoDelete() const
{
    return m_autoDelete;
}

bool CInPlaceTooltipCtrl::Create(CGrid* grid)
{
    m_pGrid = grid;
    return grid != nullptr;
}

void CInPlaceTooltipCtrl::Destroy()
{
    m_pGrid = nullptr;
}

CGrid* CInPlaceTooltipCtrl::GetGrid() const
{
    return m_pGrid;
}

} // namespace GUI
} // namespace Quorix
