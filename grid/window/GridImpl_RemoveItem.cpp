// CGrid::CGridImpl: removal of one row with its subtree, the path the subscription registry takes when a data
// object is destroyed.
//   RemoveItem -> focus cleared -> RowRemoved for the subtree, children first -> unbind -> out of the parent
//     (which takes it out of the display and requests the relayout) -> delete
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/window/GridImpl.h"
#include "grid/window/GridNotifications.h"

namespace Quorix
{
namespace GUI
{

bool CGrid::CGridImpl::RemoveItem(CRowList* list, CGridItem* row)
{
    if (list == nullptr || row == nullptr || row->GetRowList() != list || list->GetGridImpl() != this)
        return false;
    if (m_focus.focusList == list->GetKind())
        SetFocusRow(-1, 0, true);
    CGridItem* parent = row->GetParent();
    if (parent == nullptr)
        return false;
    NotifySubtree(GridRowRemoved, row, true);
    // The receiver may have removed or moved the row itself meanwhile (looked up by address, not touched).
    if (!list->Contains(row) || row->GetParent() != parent)
        return true;
    row->ClearDataObjects();
    parent->RemoveChild(row);
    delete row;
    return true;
}

} // namespace GUI
} // namespace Quorix
