// CGrid::CGridImpl: the notifications to the owner window, one builder per record.
//   NotifyRow / NotifySubtree / NotifyDrag / NotifyCell / NotifyColumn / NotifyHeader
//   -> the builder's own tests -> Send: switch, receiver, NMHDR, SendMessage(WM_NOTIFY)
// Every builder runs on the grid's thread. The owner's answer is handed back but changes nothing; the owner may
// call grid operations while it handles the message (they run directly), so builders read nothing afterwards.
#include "grid/window/GridImpl.h"

#include "common/objects/DataObject.h"
#include "grid/header/Column.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/window/GridNotifications.h"

namespace Quorix
{
namespace GUI
{

using Impl = CGrid::CGridImpl;

namespace
{

bool CanSend(const Impl& impl)
{
    const CGrid* grid = impl.m_marshal.pOwner;
    return impl.m_edit.notificationsEnabled && grid != nullptr && grid->m_hWnd != nullptr;
}

// Fills the standard header and sends the record; 0 when notifications are off or nobody can receive it.
template<class Record> LRESULT Send(const Impl& impl, int code, Record& record)
{
    CGrid* grid = impl.m_marshal.pOwner;
    if (!CanSend(impl))
        return 0;
    const HWND receiver = impl.FindNotifyReceiver();
    if (receiver == nullptr)
        return 0;
    record.header.hwndFrom = grid->m_hWnd;
    record.header.idFrom = static_cast<UINT_PTR>(grid->GetDlgCtrlID());
    record.header.code = static_cast<UINT>(code);
    record.code = code;
    record.grid = grid;
    return ::SendMessageA(receiver, WM_NOTIFY, record.header.idFrom, reinterpret_cast<LPARAM>(&record));
}

// The row's grid list in this grid, or null (detached rows, roots, rows of other grids).
CRowList* ListOfRow(const Impl& impl, CGridItem* row)
{
    if (row == nullptr)
        return nullptr;
    if (impl.m_pScrollingRows != nullptr && impl.m_pScrollingRows->Contains(row))
        return impl.m_pScrollingRows;
    if (impl.m_pFixedRows != nullptr && impl.m_pFixedRows->Contains(row))
        return impl.m_pFixedRows;
    return nullptr;
}

} // namespace

// The window CWnd::GetOwner names, as a handle: no lookup in the handle maps for every notification.
HWND Impl::FindNotifyReceiver() const
{
    const CGrid* grid = m_marshal.pOwner;
    if (grid == nullptr || grid->m_hWnd == nullptr)
        return nullptr;
    return grid->m_hWndOwner != nullptr ? grid->m_hWndOwner : ::GetParent(grid->m_hWnd);
}

int Impl::GetRowState(CGridItem* row) const
{
    if (row == nullptr)
        return 0;
    int state = 0;
    if (row->IsSelected())
        state |= RowStateSelected;
    if (row == GetFocusItem())
        state |= RowStateFocused;
    if (row->IsDisplayed())
        state |= RowStateDisplayed;
    if (row->IsExpanded())
        state |= RowStateExpanded;
    if (row->IsFiltered())
        state |= RowStateFiltered;
    const int kind = row->GetListKind();
    if (kind == ListFixed || kind == ListScrolling)
        state |= RowStateInList;
    return state;
}

// The owner learns of the change; its answer is ignored. It may call back into the grid.
LRESULT Impl::NotifyRow(int code, CGridItem* row)
{
    // Membership is checked before the row is read, so a row deleted by an earlier receiver is never touched.
    CRowList* list = ListOfRow(*this, row);
    if (list == nullptr || !CanSend(*this))
        return 0;
    GridRowNotify record = {};
    record.rowState = GetRowState(row);
    record.row = row;
    record.object = row->GetDataObject();
    record.listKind = list->GetKind();
    record.displayIndex = list->GetRowIndex(row);
    return Send(*this, code, record);
}

LRESULT Impl::NotifySubtree(int code, CGridItem* row, bool childrenFirst)
{
    if (row == nullptr || !CanSend(*this))
        return 0;
    // The order is taken before anything is sent, so receivers that change the tree do not change it.
    std::vector<CGridItem*> order;
    struct Walk
    {
        static void Add(CGridItem* node, bool childrenFirst, std::vector<CGridItem*>& out)
        {
            const RowSequence& children = node->GetChildren();
            if (!childrenFirst)
                out.push_back(node);
            if (childrenFirst)
            {
                for (auto it = children.rbegin(); it != children.rend(); ++it)
                    Add(*it, childrenFirst, out);
                out.push_back(node);
            }
            else
            {
                for (CGridItem* child : children)
                    Add(child, childrenFirst, out);
            }
        }
    };
    Walk::Add(row, childrenFirst, order);
    LRESULT answer = 0;
    for (CGridItem* each : order)
        answer = NotifyRow(code, each);
    return answer;
}

LRESULT Impl::NotifyDrag(int code, CDragSource* source, CDropInfo* dropInfo, int effect)
{
    GridDragNotify record = {};
    record.source = source;
    record.dropInfo = dropInfo;
    record.effect = effect;
    return Send(*this, code, record);
}

LRESULT Impl::NotifyCell(int code, CGridItem* row, CColumn* column, CEmbeddedControlAdapter* editor, int startTrigger,
                         int endReason)
{
    if (row == nullptr || column == nullptr || row->GetParent() == nullptr)
        return 0;
    CRowList* list = ListOfRow(*this, row);
    if (list == nullptr)
        return 0;
    GridCellNotify record = {};
    record.row = row;
    record.object = row->GetDataObject();
    record.listKind = list->GetKind();
    record.displayIndex = list->GetRowIndex(row);
    record.column = column;
    record.editor = editor != nullptr ? editor->GetWnd() : nullptr;
    record.startTrigger = startTrigger;
    record.endReason = endReason;
    return Send(*this, code, record);
}

LRESULT Impl::NotifyColumn(int code, CHeader* header, CColumn* column)
{
    if (header == nullptr || column == nullptr)
        return 0;
    GridColumnNotify record = {};
    record.columnHeader = header;
    record.column = column;
    const int id = column->GetId();
    int state = 0;
    if (column->IsVisible())
        state |= ColumnStateVisible;
    if (header->IsFixedColumn(id))
        state |= ColumnStateFixed;
    for (int i = 0; i < header->GetSortLevelCount(); ++i)
    {
        if (header->GetSortInfo(i).m_columnId == id)
            state |= ColumnStateSorted;
    }
    record.columnState = state;
    return Send(*this, code, record);
}

LRESULT Impl::NotifyHeader(int code, CHeader* header)
{
    if (header == nullptr)
        return 0;
    GridHeaderNotify record = {};
    record.columnHeader = header;
    return Send(*this, code, record);
}

} // namespace GUI
} // namespace Quorix
