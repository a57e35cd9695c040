// CGrid::CGridImpl: removal of one row with its subtree, the path of CGrid::RemoveItem, RemoveRow and of the
// subscription registry when a data object is destroyed.
//   RemoveItem -> focus cleared -> RowRemoved for the subtree, children first -> unbind -> out of the parent
//     (which takes it out of the display) -> delete -> one deferred relayout when the scrolling display shrank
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
    // Membership first: the row is not read before its list vouched for it.
    if (list == nullptr || list->GetGridImpl() != this || !list->Contains(row))
        return false;
    if (m_focus.focusList == list->GetKind())
        SetFocusRow(-1, 0, true);
    CGridItem* parent = row->GetParent();
    if (parent == nullptr)
        return false;
    const int scrollingCount = m_pScrollingRows->GetRowCount();
    NotifySubtree(GridRowRemoved, row, true);
    // The receiver may have removed or moved the row itself meanwhile (looked up by address, not touched).
    if (list->Contains(row) && row->GetParent() == parent)
    {
        ForgetEmbeddedRows(row);
        row->ClearDataObjects();
        parent->RemoveChild(row);
        delete row;
    }
    if (m_pScrollingRows->GetRowCount() != scrollingCount)
        RequestRelayout();
    return true;
}

} // namespace GUI
} // namespace Quorix
