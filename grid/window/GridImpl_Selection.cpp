// CGrid::CGridImpl: selection over the two row lists.
//   opSelectItem / opSelectRow -> Select -> SelectRowAt -> CGridItem::SetSelected + InvalidateSelectionChange
//   mouse ranges, type-ahead -> SelectRange / SelectRowAt
//   opGetSelectedItems -> GetSelectedItems -> CollectSelected per list
//   opSelectAll, opClearSelection, opSetSelectableLists, opSetFocusableLists
#include "grid/window/GridImpl.h"

#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"

#include <algorithm>
#include <utility>

namespace Quorix
{
namespace GUI
{

using Impl = CGrid::CGridImpl;

namespace
{

// Below this many selected rows, and with a display at least this many times larger, sorting the selected set
// is cheaper than scanning the display.
const size_t kSortedCollectMaxRows = 1024;
// With 11 selected rows the sorted path needs at least 100 * (11 - 1) = 1000 displayed rows. With
// one selected row the product is 0, so that path is taken whatever the display size.
const size_t kSortedCollectDisplayFactor = 100;

// A joined selection frame covers the pixel a row shares with a selected neighbour.
const int kSharedBorderPx = 1;
// Around the boundary of the two lists a range repaints this much beyond the separator.
const int kBoundaryBandPx = 2;

// A zero width or height counts as empty, and so does an inverted rectangle.
bool IsEmpty(const RECT& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// Appends the displayed selected rows of the list in display order.
void CollectSelected(CRowList* list, std::vector<CGridItem*>& out)
{
    // The set is ordered by pointer, which says nothing about position on screen. That is why the
    // short path sorts by row index and the long one walks the list.
    const std::set<CGridItem*>& selected = list->GetSelectedRows();
    if (selected.empty())
        return;
    const size_t displayed = static_cast<size_t>(list->GetRowCount());
    if (selected.size() < kSortedCollectMaxRows && displayed >= kSortedCollectDisplayFactor * (selected.size() - 1))
    {
        // Rows kept selected while hidden (collapsed parent, filtered out) are left out, as the scan does.
        std::vector<std::pair<int, CGridItem*>> rows;
        rows.reserve(selected.size());
        for (CGridItem* row : selected)
        {
            const int index = list->GetRowIndex(row);
            if (index >= 0)
                rows.push_back({index, row});
        }
        std::sort(rows.begin(), rows.end());
        for (const auto& entry : rows)
            out.push_back(entry.second);
        return;
    }
    for (int i = 0; i < list->GetRowCount(); ++i)
    {
        CGridItem* row = list->GetRow(i);
        if (row->IsSelected())
            out.push_back(row);
    }
}

} // namespace

// Counts the sets as they stand, including rows kept selected while hidden, so the number can
// exceed what GetSelectedItems appends.
int Impl::GetSelectedCount() const
{
    return static_cast<int>(m_pFixedRows->GetSelectedRows().size() + m_pScrollingRows->GetSelectedRows().size());
}

// Rows of the fixed list come before those of the scrolling list. The vector is not cleared first,
// so whatever the caller left in it stays in front.
void Impl::GetSelectedItems(const SelectedItemsArgs& args) const
{
    if (args.out == nullptr)
        return;
    for (CRowList* list : {m_pFixedRows, m_pScrollingRows})
    {
        if ((args.listMask & list->GetKind()) != 0)
            CollectSelected(list, *args.out);
    }
}

void Impl::Select(SelectionArgs& args)
{
    // Set before the early returns, so an unknown or hidden row reports failure. A null row means
    // that index and listKind name the row instead.
    args.result = false;
    if (args.row == nullptr)
    {
        args.result = SelectRowAt(args.index, args.listKind, args.select);
        return;
    }
    CRowList* list = GetListOfItem(args.row);
    if (list == nullptr)
        return;
    // A hidden row cannot be reached by the user, so it is not selected behind their back either.
    const int index = list->GetRowIndex(args.row);
    if (index >= 0)
        args.result = SelectRowAt(index, list->GetKind(), args.select);
}

// Answers whether the row ends up in the requested state, so a row already in that state gives
// true without a repaint.
bool Impl::SelectRowAt(int index, int listKind, bool select)
{
    CRowList* list = GetListOfKind(listKind);
    if (list == nullptr)
        return false;
    CGridItem* row = list->GetRow(index);
    if (row == nullptr)
        return false;
    if (row->IsSelected() == select)
        return true;
    // These limits apply to selecting only; SetSelectableLists relies on deselection still working
    // in a list that is no longer selectable. In single selection a second row is refused, not
    // swapped for the first, so the caller has to clear the selection beforehand.
    if (select && ((m_focus.selectableLists & listKind) == 0 || !m_focus.selectionEnabled ||
                   (!m_focus.multiSelection && IsAnyRowSelected())))
        return false;
    row->SetSelected(select);
    // The row is asked again because SetSelected may leave the state unchanged; then nothing is
    // repainted and the caller gets false.
    if (row->IsSelected() != select)
        return false;

    RECT rect = {};
    GetRowRect(list, index, rect);
    RECT area = {};
    GetListArea(listKind, area);
    const bool isScrolling = list == m_pScrollingRows;
    // Gives the boundary code below a strip to extend when the first scrolling row has no visible
    // rectangle. With area.top 40 the strip is 40 to 41; a selected last fixed row and a 4 px
    // separator move its top to 40 - 4 - 1 = 35.
    if (IsEmpty(rect) && isScrolling && index == 0)
        rect = RECT{area.left, area.top, area.right, area.top + kSharedBorderPx};
    // The state has changed already, so this is a success with nothing to draw.
    if (IsEmpty(rect))
        return true;
    const int separatorPx = m_view.separatorShown ? m_view.separatorHeightPx : 0;
    const int fixedCount = m_pFixedRows->GetRowCount();
    const int scrollingCount = m_pScrollingRows->GetRowCount();
    if (index > 0 && list->GetRow(index - 1)->IsSelected())
        rect.top = std::max(rect.top - kSharedBorderPx, area.top);
    if (isScrolling && index == 0 && fixedCount > 0 && m_pFixedRows->GetRow(fixedCount - 1)->IsSelected())
        rect.top -= separatorPx + kSharedBorderPx;
    // Past the last row GetRow is expected to answer null, so no count check is needed here.
    CGridItem* below = list->GetRow(index + 1);
    if (below != nullptr && below->IsSelected())
        rect.bottom = std::min(rect.bottom + kSharedBorderPx, area.bottom);
    if (!isScrolling && index == fixedCount - 1 && scrollingCount > 0 && m_pScrollingRows->GetRow(0)->IsSelected())
        rect.bottom += separatorPx + kSharedBorderPx;
    InvalidateClient(&rect);
    return true;
}

// The ends may come in either order. With 3 fixed rows, a range from fixed row 1 to scrolling row
// 4 covers fixed rows 1 and 2 and scrolling rows 0 to 4. An end outside its list cancels the whole
// range, and rows that SelectRowAt refuses are passed over.
void Impl::SelectRange(int startIndex, int startKind, int endIndex, int endKind, bool select)
{
    CRowList* startList = GetListOfKind(startKind);
    CRowList* endList = GetListOfKind(endKind);
    if (startList == nullptr || endList == nullptr || startIndex < 0 || endIndex < 0 ||
        startIndex >= startList->GetRowCount() || endIndex >= endList->GetRowCount())
        return;
    const bool sameList = startKind == endKind;
    const int fixedSide = startKind == ListFixed ? startIndex : endIndex;
    const int scrollingSide = startKind == ListScrolling ? startIndex : endIndex;
    if ((m_focus.selectableLists & ListFixed) != 0 && !(sameList && startKind == ListScrolling))
    {
        const int first = sameList ? std::min(startIndex, endIndex) : fixedSide;
        const int last = sameList ? std::max(startIndex, endIndex) : m_pFixedRows->GetRowCount() - 1;
        for (int i = first; i <= last; ++i)
            SelectRowAt(i, ListFixed, select);
    }
    if ((m_focus.selectableLists & ListScrolling) != 0 && !(sameList && startKind == ListFixed))
    {
        const int first = sameList ? std::min(startIndex, endIndex) : 0;
        const int last = sameList ? std::max(startIndex, endIndex) : scrollingSide;
        for (int i = first; i <= last; ++i)
            SelectRowAt(i, ListScrolling, select);
    }
    if (!sameList)
    {
        // With fixed.bottom at 100 and a 4 px separator the band runs from 94 to 102; its top is
        // kept from rising above the fixed area.
        RECT fixed = {};
        GetFixedArea(fixed);
        const int separatorPx = m_view.separatorShown ? m_view.separatorHeightPx : 0;
        RECT band = {
            fixed.left,
            std::max(static_cast<int>(fixed.bottom) - separatorPx - kBoundaryBandPx, static_cast<int>(fixed.top)),
            fixed.right, fixed.bottom + kBoundaryBandPx};
        if (!IsEmpty(band))
            InvalidateClient(&band);
    }
}

bool Impl::IsRowSelected(int index, int listKind) const
{
    CGridItem* row = GetRowAt(index, listKind);
    return row != nullptr && row->IsSelected();
}

bool Impl::IsItemSelected(const CGridItem* row) const
{
    // The validity check must stay first, since the pointer is dereferenced only when it passes.
    return IsValidItem(row) && row->IsSelected();
}

void Impl::SelectAll()
{
    if (!m_focus.selectionEnabled || !m_focus.multiSelection)
        return;
    for (CRowList* list : {m_pFixedRows, m_pScrollingRows})
    {
        if ((m_focus.selectableLists & list->GetKind()) != 0)
            list->SelectAll();
    }
}

// Ignores the selection switches and list masks, so it still works right after selection has been
// disabled.
void Impl::ClearSelection()
{
    m_pFixedRows->ClearSelection();
    m_pScrollingRows->ClearSelection();
}

void Impl::SetSelectableLists(int listMask)
{
    // Lists that were selectable and no longer are: an old mask of 3 and a new one of 1 leave 2.
    // Lists that stay selectable keep their selection.
    const int removed = m_focus.selectableLists & ~listMask;
    m_focus.selectableLists = listMask;
    bool any = false;
    for (CRowList* list : {m_pFixedRows, m_pScrollingRows})
    {
        if ((removed & list->GetKind()) == 0 || list->GetRowCount() == 0)
            continue;
        for (int i = 0; i < list->GetRowCount(); ++i)
            SelectRowAt(i, list->GetKind(), false);
        any = true;
    }
    if (any)
        InvalidateAll();
}

void Impl::SetFocusableLists(int listMask)
{
    m_focus.focusableLists = listMask;
    // Focus cannot stay in a list that has just left the mask, so it is dropped; a focusList of 0
    // means there is none to drop.
    if (m_focus.focusList != 0 && (listMask & m_focus.focusList) == 0)
        SetFocusRow(-1, 0, true);
}

} // namespace GUI
} // namespace Quorix
