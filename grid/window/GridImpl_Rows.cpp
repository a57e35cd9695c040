// CGrid::CGridImpl: what the row lists ask of the grid, and sorting and filtering.
//   rows enter/leave the display -> OnDisplayCountChanged -> RequestRelayout -> posted opDeferredLayout
//   -> OnDeferredLayout -> UpdateLayout
//   header sort change / opApplySort -> ApplySort -> CopySortLevels + CRowList::Sort per sortable list
//   SetFilter / opRefilter -> Refilter -> CRowList::RefilterAll per list
#include "grid/window/GridImpl.h"

#include "grid/rows/GridItem.h"
#include "grid/rows/IRowFilter.h"
#include "grid/rows/RowList.h"
#include "grid/window/GridMessages.h"
#include "grid/window/GridNotifications.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

using Impl = CGrid::CGridImpl;

// Only the two displayed lists resolve; every other kind, ListDetached included, gives null, so
// callers test the result before using it.
CRowList* Impl::GetListOfKind(int kind) const
{
    if (kind == ListFixed)
        return m_pFixedRows;
    if (kind == ListScrolling)
        return m_pScrollingRows;
    return nullptr;
}

CGridItem* Impl::GetFocusItem() const
{
    CRowList* list = GetListOfKind(m_focus.focusList);
    if (list == nullptr || m_focus.focusRow < 0)
        return nullptr;
    return list->GetRow(m_focus.focusRow);
}

// Returns false when the request is refused, and true when the focus is already there as well as
// when it moves.
bool Impl::SetFocusRow(int index, int kind, bool repaint)
{
    CRowList* list = GetListOfKind(kind);
    if (kind != ListDetached && list == nullptr)
        return false;
    if (list != nullptr && index >= list->GetRowCount())
        return false;
    if (kind == ListDetached && index != -1)
        return false;
    // A negative index means no focus. Forcing the kind to ListDetached gives that state one form,
    // so the equality test below also catches clearing an already empty focus.
    if (index < 0)
    {
        index = -1;
        kind = ListDetached;
    }
    if (index == m_focus.focusRow && kind == m_focus.focusList)
        return true;
    // Looked up before m_focus is overwritten, because GetFocusItem resolves the row from the
    // stored index and kind.
    CGridItem* lost = GetFocusItem();
    if (repaint && lost != nullptr)
        InvalidateRowAt(GetListOfKind(m_focus.focusList), m_focus.focusRow, false);
    // focusableLists is a bit mask of list kinds. Clearing the focus skips this test, so it works
    // whatever the mask holds.
    if (index >= 0 && (m_focus.focusableLists & kind) == 0)
        return false;
    m_focus.focusRow = index;
    m_focus.focusList = kind;
    CGridItem* gained = GetFocusItem();
    if (repaint && gained != nullptr)
        InvalidateRowAt(list, index, false);
    // Both notifications go out after m_focus is updated, so a handler that asks for the focus
    // sees the new row. The losing row is told first.
    if (lost != nullptr)
        NotifyRow(GridFocusChanged, lost);
    if (gained != nullptr)
        NotifyRow(GridFocusChanged, gained);
    return true;
}

void Impl::RequestRelayout()
{
    if (m_layout.relayoutPending > 0 || !IsWindowLive())
        return;
    // Counted only when the post succeeds; otherwise a failed post would block all later requests,
    // waiting for a message that never arrives.
    if (::PostMessageA(m_marshal.window.load(), g_gridSyncMessage, static_cast<WPARAM>(opDeferredLayout), 0))
        ++m_layout.relayoutPending;
}

void Impl::OnDeferredLayout()
{
    // Lowered before UpdateLayout runs, so that a relayout requested during the layout can post a
    // new message.
    if (m_layout.relayoutPending > 0)
        --m_layout.relayoutPending;
    if (IsWindowLive())
        UpdateLayout();
}

bool Impl::IsAnyRowSelected() const
{
    return (m_pFixedRows != nullptr && !m_pFixedRows->GetSelectedRows().empty()) ||
           (m_pScrollingRows != nullptr && !m_pScrollingRows->GetSelectedRows().empty());
}

bool Impl::IsRowFiltered(CGridItem* row)
{
    IRowFilter* filter = m_installed.pFilter;
    if (filter == nullptr || row == nullptr)
        return false;
    return filter->IsFiltered(m_marshal.pOwner, row, row->GetDataObject());
}

// Sorting.

void Impl::CopySortLevels(CRowList* list)
{
    // Cleared first so that a header with fewer levels than before leaves no old ones behind.
    // Without a header the list ends up with no criteria.
    list->ClearSortCriteria();
    CHeader* header = m_header.pHeader;
    if (header == nullptr)
        return;
    const int count = std::min(header->GetSortLevelCount(), kMaxSortLevels);
    for (int i = 0; i < count; ++i)
        list->SetSortLevel(i, header->GetSortInfo(i));
}

void Impl::ApplySort()
{
    if (m_header.pHeader == nullptr)
    {
        m_pScrollingRows->ClearSortCriteria();
        m_pFixedRows->ClearSortCriteria();
        return;
    }
    // The focus is stored as an index, which sorting makes stale. The row itself is kept, and its
    // new index is looked up after the lists are sorted.
    CGridItem* focus = GetFocusItem();
    CRowList* focusList = focus != nullptr ? GetListOfKind(m_focus.focusList) : nullptr;
    for (CRowList* list : {m_pScrollingRows, m_pFixedRows})
    {
        if ((m_focus.sortableLists & list->GetKind()) != 0)
        {
            CopySortLevels(list);
            list->Sort();
        }
        else
        {
            // Sort is not called for a list outside the sortableLists mask.
            list->ClearSortCriteria();
        }
    }
    InvalidateAll();
    if (focus != nullptr)
        SetFocusRow(focusList->GetRowIndex(focus), focusList->GetKind(), true);
}

void Impl::ClearSort(bool repaint)
{
    // The header and the row lists each hold sort levels, so both sides are cleared; otherwise the
    // next ApplySort would copy the header's levels back.
    if (m_header.pHeader != nullptr)
        m_header.pHeader->ClearSort();
    m_pScrollingRows->ClearSortCriteria();
    m_pFixedRows->ClearSortCriteria();
    if (repaint)
        InvalidateAll();
}

// Changes only the header's levels and returns whether they changed; the row lists are not sorted
// here.
bool Impl::OnHeaderClick(int columnId, bool ctrl)
{
    CHeader* header = m_header.pHeader;
    if (header == nullptr || !header->IsSortEnabled())
        return false;
    const int count = header->GetSortLevelCount();
    if (ctrl)
    {
        for (int i = 0; i < count; ++i)
        {
            const CSortInfo level = header->GetSortInfo(i);
            if (level.m_columnId == columnId)
            {
                // A column already among the levels is reversed in place and keeps its rank: 3
                // ascending, 5 descending becomes 3 ascending, 5 ascending after Ctrl+click on 5.
                header->SetSortInfo(i, CSortInfo(columnId, !level.m_descending));
                return true;
            }
        }
        if (count >= kMaxSortLevels)
            return false;
        // A new level takes the direction of the last one, or ascending when there is none.
        const bool descending = count > 0 && header->GetSortInfo(count - 1).m_descending;
        header->SetSortInfo(count, CSortInfo(columnId, descending));
        // A header with multi-sort off refuses a second level.
        return header->GetSortLevelCount() > count;
    }
    if (count == 0)
    {
        header->SetSortInfo(0, CSortInfo(columnId, false));
        return true;
    }
    const CSortInfo first = header->GetSortInfo(0);
    if (count == 1 && first.m_columnId == columnId)
    {
        header->SetSortInfo(0, CSortInfo(columnId, !first.m_descending));
        return true;
    }
    // Several levels, or another column, collapse to the clicked column with the first level's
    // direction. With 3 descending, 5 ascending, a click on 3 leaves 3 descending; only a second
    // click reverses it.
    header->ClearSort();
    header->SetSortInfo(0, CSortInfo(columnId, first.m_descending));
    return true;
}

// Filtering.

void Impl::Refilter()
{
    // Both lists are filtered before UpdateLayout, so the layout works from the final rows.
    m_pFixedRows->RefilterAll();
    m_pScrollingRows->RefilterAll();
    UpdateLayout();
    SetFocusRow(-1, 0, true);
    RepositionEmbeddedControls();
}

IRowFilter* Impl::SetFilter(IRowFilter* filter)
{
    IRowFilter* previous = m_installed.pFilter;
    // Stored before Refilter because IsRowFiltered reads this field. Null turns filtering off, and
    // the previous filter is handed back, not released.
    m_installed.pFilter = filter;
    Refilter();
    return previous;
}

} // namespace GUI
} // namespace Quorix
