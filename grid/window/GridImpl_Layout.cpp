// CGrid::CGridImpl: the geometry of the grid window and the invalidation funnel.
//   areas: header band -> fixed area -> separator -> scrolling area (all from the client rectangle, per call)
//   rows enter/leave the display -> OnDisplayCountChanged -> clamp top row, RequestRelayout (posted code 49)
//   opUpdateLayout, code 49, timers 3 and 5 -> UpdateLayout -> scroll bars, InvalidateRowsFrom
//   InvalidateItem / InvalidateCells / InvalidateRowAt / InvalidateRowsFrom / InvalidateAll -> InvalidateClient
// Row positions are never cached: each walk starts at the list's first laid row and stops at the area's bottom.
#include "grid/window/GridImpl.h"

#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/view/LayoutRules.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

using Impl = CGrid::CGridImpl;

namespace
{

const RECT kEmptyRect = {0, 0, 0, 0};

// A missing row or a negative height counts as 0, so the position in a downward walk can never
// move back up.
int RowHeight(const CRowList* list, int index)
{
    CGridItem* row = list->GetRow(index);
    return row != nullptr ? std::max(row->GetHeight(), 0) : 0;
}

// The returned function keeps the bare list pointer, so it must not outlive the list. It is used
// here only as a direct argument.
RowHeightAt HeightsOf(const CRowList* list)
{
    return [list](int index) { return RowHeight(list, index); };
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

} // namespace

// Returns the top row that puts the last row at the bottom of the page, or -1 to keep the current
// one. With 100 rows of which 20 fit, the lowest useful top is 80: a top of 90 gives 80, a top of
// 70 gives -1. If nothing fits, the result would be row 100, which does not exist, so it is also
// -1.
int PulledBackTopRow(int topRow, int displayedCount, int fittingCount)
{
    if (displayedCount <= 1)
        return -1;
    const int lowest = displayedCount - fittingCount;
    if (topRow < lowest)
        return -1;
    return lowest >= 0 && lowest < displayedCount ? lowest : -1;
}

// Areas.

int Impl::GetHeaderBandHeight() const
{
    if (m_header.pHeader == nullptr || !m_header.headerShown)
        return 0;
    return std::max(m_header.pHeader->GetHeight(), 0);
}

void Impl::GetFixedArea(RECT& out) const
{
    out = kEmptyRect;
    if (!IsWindowLive())
        return;
    RECT client = {};
    m_marshal.pOwner->GetClientRect(&client);
    // A header taller than the client is cut at the client bottom, which leaves an empty area
    // there instead of an inverted one.
    const int top = std::min(static_cast<int>(client.bottom), static_cast<int>(client.top) + GetHeaderBandHeight());
    int bottom = top;
    // The walk stops at the client bottom: the fixed area never reaches below it.
    for (int i = 0; i < m_pFixedRows->GetRowCount() && bottom < client.bottom; ++i)
        bottom += RowHeight(m_pFixedRows, i);
    // With a client height of 300, a header of 24 and two fixed rows of 20, this is 24 to 64.
    // Without fixed rows top equals bottom, and GetScrollableArea still takes its start from that
    // bottom.
    out = RECT{client.left, top, client.right, std::min(bottom, static_cast<int>(client.bottom))};
}

void Impl::GetScrollableArea(RECT& out) const
{
    out = kEmptyRect;
    if (!IsWindowLive())
        return;
    RECT client = {};
    m_marshal.pOwner->GetClientRect(&client);
    RECT fixed = {};
    GetFixedArea(fixed);
    int top = fixed.bottom;
    // The separator takes space only when there are fixed rows to separate. Continuing the example
    // with a 4 pixel separator, the scrolling area runs from 68 to 300.
    if (m_view.separatorShown && m_view.separatorHeightPx > 0 && m_pFixedRows->GetRowCount() > 0)
        top += m_view.separatorHeightPx;
    out = RECT{client.left, std::min(top, static_cast<int>(client.bottom)), client.right, client.bottom};
}

void Impl::GetListArea(int listKind, RECT& out) const
{
    // A kind that is neither of the two lists leaves the empty rectangle.
    out = kEmptyRect;
    if (listKind == ListFixed)
        GetFixedArea(out);
    else if (listKind == ListScrolling)
        GetScrollableArea(out);
}

// Rows and cells.

void Impl::GetRowRect(CRowList* list, int index, RECT& out) const
{
    out = kEmptyRect;
    if (list == nullptr || (list != m_pFixedRows && list != m_pScrollingRows))
        return;
    // The top row is -1 when the list has no rows displayed; it counts as 0 here so the walk has a
    // valid start.
    const int first = list == m_pFixedRows ? 0 : std::max(m_layout.topRow, 0);
    if (index < first || index >= list->GetRowCount())
        return;
    RECT area = {};
    GetListArea(list->GetKind(), area);
    int top = area.top;
    for (int i = first; i < index && top < area.bottom; ++i)
        top += RowHeight(list, i);
    if (top >= area.bottom)
        return;
    // The last row is cut at the area's bottom: a 20 pixel row starting at 290 in an area ending
    // at 300 gives 290 to 300. Rows outside the display keep the empty rectangle, which callers
    // test for.
    out = RECT{area.left, top, area.right, std::min(top + RowHeight(list, index), static_cast<int>(area.bottom))};
}

// Gives the unclipped rectangle, also for rows above the top row or below the area. The cost grows
// with the distance from the top row. On false, out is left untouched.
bool Impl::GetRowFullRect(CRowList* list, int index, RECT& out) const
{
    if (list == nullptr || (list != m_pFixedRows && list != m_pScrollingRows) || index < 0 ||
        index >= list->GetRowCount() || !IsWindowLive())
        return false;
    RECT area = {};
    GetListArea(list->GetKind(), area);
    const int first = list == m_pFixedRows ? 0 : std::max(m_layout.topRow, 0);
    int top = area.top;
    for (int i = first; i < index; ++i)
        top += RowHeight(list, i);
    // At most one of the two loops runs. With top row 10, index 8, rows of 20 and an area starting
    // at 68, this one subtracts twice and gives 28.
    for (int i = index; i < first; ++i)
        top -= RowHeight(list, i);
    out = RECT{area.left, top, area.right, top + RowHeight(list, index)};
    return true;
}

// A row that belongs to no list leaves out as it was, so callers pass in an empty rectangle.
void Impl::GetItemRect(CGridItem* row, RECT& out, bool full) const
{
    CRowList* list = GetListOfItem(row);
    if (list == nullptr)
        return;
    const int index = list->GetRowIndex(row);
    if (index < 0)
        return;
    if (full)
        GetRowFullRect(list, index, out);
    else
        GetRowRect(list, index, out);
}

void Impl::GetCellRect(CGridItem* row, int columnId, RECT& out, bool full) const
{
    if (m_header.pHeader == nullptr || GetListOfItem(row) == nullptr)
        return;
    RECT rowRect = kEmptyRect;
    GetItemRect(row, rowRect, full);
    RECT column = {};
    if (full)
        m_header.pHeader->GetColumnRect(column, m_marshal.pOwner, columnId);
    else
        m_header.pHeader->GetVisibleColumnRect(column, m_marshal.pOwner, columnId);
    // The vertical extent comes from the row and the horizontal one from the column, both clipped
    // or both full. A row outside the display gives top and bottom 0 in the clipped case, hence an
    // empty cell.
    out = RECT{column.left, rowRect.top, column.right, rowRect.bottom};
}

int Impl::GetItemHeight(const CGridItem* row) const
{
    return IsValidItem(row) ? row->GetHeight() : 0;
}

void Impl::SetItemHeight(CGridItem* row, int heightPx)
{
    if (!IsValidItem(row) || heightPx <= 0 || row->GetHeight() == heightPx)
        return;
    row->SetHeight(heightPx);
    CRowList* list = GetListOfItem(row);
    const int index = list->GetRowIndex(row);
    // For a scrolling row it is enough to lower the mark, since UpdateLayout repaints from there.
    // The mark does not cover fixed rows, so those are invalidated directly. Both need the
    // relayout, because a taller fixed area leaves less room for scrolling rows.
    if (list == m_pScrollingRows && index >= 0)
        m_layout.lowestChangedIndex = std::min(m_layout.lowestChangedIndex, index);
    else if (list == m_pFixedRows && index >= 0)
        InvalidateRowsFrom(list, index);
    UpdateLayout();
}

int Impl::GetEmptyRowHeight() const
{
    // At least 1, so code that steps through empty space by this height always gets ahead.
    return std::max(m_pScrollingRows->GetDefaultRowHeight(), 1);
}

// Vertical position.

int Impl::CountFittingRows(int start, bool forward, int height) const
{
    // The qualifier is needed because the member of the same name hides the free function.
    return GUI::CountFittingRows(HeightsOf(m_pScrollingRows), m_pScrollingRows->GetRowCount(), start, forward, height);
}

int Impl::GetRowsPerPage(bool forward) const
{
    RECT area = {};
    GetScrollableArea(area);
    return CountFittingRows(m_layout.topRow, forward, Height(area));
}

// A row that is only partly inside the area still counts, because its start lies above the bottom.
// The result is -1 when no row is displayed.
int Impl::GetLastVisibleIndexOf(CRowList* list) const
{
    if (list == nullptr || (list != m_pFixedRows && list != m_pScrollingRows) || !IsWindowLive())
        return -1;
    const int count = list->GetRowCount();
    const int first = list == m_pFixedRows ? (count > 0 ? 0 : -1) : m_layout.topRow;
    if (first < 0)
        return -1;
    RECT area = {};
    GetListArea(list->GetKind(), area);
    int last = -1;
    int top = area.top;
    for (int i = first; i < count && top < area.bottom; ++i)
    {
        last = i;
        top += RowHeight(list, i);
    }
    return last;
}

int Impl::GetLastVisibleIndex(int listKind) const
{
    return GetLastVisibleIndexOf(GetListOfKind(listKind));
}

bool Impl::IsRowVisible(int index, int listKind, CGridItem* row) const
{
    CRowList* list = GetListOfKind(listKind);
    // A valid row takes precedence: its own list and index replace the ones passed in.
    if (row != nullptr && IsValidItem(row))
    {
        list = GetListOfItem(row);
        index = list != nullptr ? list->GetRowIndex(row) : -1;
    }
    if (list == nullptr || index < 0)
        return false;
    const int first = list == m_pFixedRows ? 0 : m_layout.topRow;
    return first >= 0 && index >= first && index <= GetLastVisibleIndexOf(list);
}

// Relayout.

void Impl::UpdateLayout()
{
    if (!IsWindowLive() || m_pScrollingRows == nullptr)
        return;
    RECT area = {};
    GetScrollableArea(area);
    // Leaving here keeps lowestChangedIndex, so a later relayout with a usable area still repaints
    // the changed rows.
    if (IsRectEmpty(&area))
        return;
    CGrid* grid = m_marshal.pOwner;
    const int count = m_pScrollingRows->GetRowCount();
    // Range, page and position go in one call: a page set before its range would be clipped to the old range.
    SCROLLINFO vertical = {};
    // The structure's size field can stay 0 because CWnd::SetScrollInfo fills it in.
    vertical.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    vertical.nMin = 0;
    // The maximum is inclusive. With 100 rows the range is 0 to 99, and with a page of 20 Windows
    // lets the thumb reach 99 - 20 + 1 = 80, the same row at which PulledBackTopRow stops.
    vertical.nMax = std::max(count - 1, 0);
    vertical.nPage = static_cast<UINT>(CountFittingRows(m_layout.topRow, true, Height(area)));
    vertical.nPos = std::max(m_layout.topRow, 0);
    grid->SetScrollInfo(SB_VERT, &vertical, TRUE);
    if (m_header.pHeader != nullptr)
    {
        SCROLLINFO horizontal = {};
        // The position is left out of the mask, so the horizontal scroll position survives unless
        // the new range no longer holds it.
        horizontal.fMask = SIF_RANGE | SIF_PAGE;
        horizontal.nMin = 0;
        horizontal.nMax = std::max(m_header.pHeader->GetFixedWidth() + m_header.pHeader->GetScrollableWidth() - 1, 0);
        horizontal.nPage = static_cast<UINT>(std::max(area.right - area.left, 0L));
        grid->SetScrollInfo(SB_HORZ, &horizontal, TRUE);
    }
    InvalidateRowsFrom(m_pScrollingRows, m_layout.lowestChangedIndex);
    // The row count means that no row is waiting. A relayout with nothing changed then invalidates
    // only the space below the last row.
    m_layout.lowestChangedIndex = count;
}

void Impl::OnDisplayCountChanged(CRowList* list, int index, bool clampTop)
{
    if (list == nullptr)
        return;
    if (list == m_pFixedRows)
    {
        // This reaches down to the client bottom, so the scrolling rows that shift with the fixed
        // area are repainted too.
        InvalidateRowsFrom(list, index);
        return;
    }
    if (list != m_pScrollingRows)
        return;
    if (clampTop)
    {
        const int count = list->GetRowCount();
        int top = -1;
        if (count > 0)
        {
            RECT area = {};
            GetScrollableArea(area);
            // With a largest top row of 80, a top row of 95 becomes 80. When the first rows arrive
            // the old value is -1 and is raised to 0; an emptied list goes back to -1.
            top = std::max(std::min(m_layout.topRow, LargestTopRow(HeightsOf(list), count, Height(area))), 0);
        }
        if (top != m_layout.topRow)
        {
            // Without redraw only the member changes; the relayout below repaints.
            m_layout.topRow = top;
            m_layout.lowestChangedIndex = std::min(m_layout.lowestChangedIndex, std::max(top, 0));
        }
    }
    // Several changes before the requested relayout merge into the lowest index, and a negative
    // index means from the first row on.
    m_layout.lowestChangedIndex = std::min(m_layout.lowestChangedIndex, std::max(index, 0));
    RequestRelayout();
}

void Impl::OnResized()
{
    CWnd* editor = GetEditorWindow();
    if (editor != nullptr)
        editor->SetFocus();
    RECT area = {};
    GetScrollableArea(area);
    const int count = m_pScrollingRows->GetRowCount();
    // Counted backwards from the last row, which tells how many rows fit when that row stands at
    // the bottom. Row heights may differ, so a count from the top row could give another number.
    const int fitting =
        count > 0 ? GUI::CountFittingRows(HeightsOf(m_pScrollingRows), count, count - 1, false, Height(area)) : 0;
    const int top = PulledBackTopRow(m_layout.topRow, count, fitting);
    // If the window grows from 20 to 30 fitting rows with 100 rows and top row 80, the top moves
    // to 70 and no gap opens below the last row. This has to precede UpdateLayout, which takes the
    // scroll position from the top row.
    if (top >= 0 && top != m_layout.topRow)
        SetTopRow(top, false);
    RebuildBackground();
    UpdateLayout();
}

// Invalidation.

void Impl::InvalidateClient(const RECT* rect)
{
    // Once the whole client waits for a paint, smaller parts add nothing.
    if (m_view.wholeInvalidated || !IsWindowLive())
        return;
    // Nothing is erased, so the paint code has to cover the whole invalid area itself.
    m_marshal.pOwner->InvalidateRect(rect, FALSE);
    // The paint must reset this flag, or every later invalidation would be swallowed by the test
    // above.
    if (rect == nullptr)
        m_view.wholeInvalidated = true;
}

void Impl::InvalidateAll()
{
    // A burst of changes between two paints costs one call into the window system.
    InvalidateClient(nullptr);
}

void Impl::InvalidateRowsFrom(CRowList* list, int index)
{
    if (!IsWindowLive() || list == nullptr || index < 0)
        return;
    RECT rect = {};
    int first = 0;
    if (list == m_pFixedRows)
    {
        RECT fixed = {};
        GetFixedArea(fixed);
        m_marshal.pOwner->GetClientRect(&rect);
        // The rectangle keeps the client bottom, because a change in the fixed rows also moves the
        // separator and the scrolling rows below.
        rect.top = fixed.top;
    }
    else if (list == m_pScrollingRows)
    {
        GetScrollableArea(rect);
        first = std::max(m_layout.topRow, 0);
    }
    else
    {
        return;
    }
    // An index above the first displayed row skips the loop and leaves the whole area. With top
    // row 10, index 5 invalidates everything and index 12 starts two rows further down.
    for (int i = first; i < index && rect.top < rect.bottom; ++i)
        rect.top += RowHeight(list, i);
    if (rect.top < rect.bottom)
        InvalidateClient(&rect);
}

void Impl::InvalidateRowAt(CRowList* list, int index, bool withBorders)
{
    RECT rect = kEmptyRect;
    GetRowRect(list, index, rect);
    if (IsRectEmpty(&rect))
        return;
    // Adds one pixel line of each neighbouring row, for borders that are shared. It is added only
    // where a neighbour exists and the line stays inside the list's own area.
    if (withBorders)
    {
        RECT area = {};
        GetListArea(list->GetKind(), area);
        if (index > 0 && rect.top > area.top)
            --rect.top;
        if (index + 1 < list->GetRowCount() && rect.bottom < area.bottom)
            ++rect.bottom;
    }
    InvalidateClient(&rect);
}

void Impl::InvalidateItem(CGridItem* row, int fieldId)
{
    if (row == nullptr || !IsWindowLive())
        return;
    // Both values stand for the whole row here; anything else is taken as a column id.
    if (fieldId == -1 || fieldId == -2)
    {
        RECT rect = kEmptyRect;
        GetItemRect(row, rect, false);
        if (!IsRectEmpty(&rect))
            InvalidateClient(&rect);
        return;
    }
    InvalidateCells(row, std::vector<int>{fieldId});
}

void Impl::InvalidateCells(CGridItem* row, const std::vector<int>& columnIds)
{
    if (m_header.pHeader == nullptr || !IsWindowLive())
        return;
    RECT rowRect = kEmptyRect;
    GetItemRect(row, rowRect, false);
    if (IsRectEmpty(&rowRect))
        return;
    for (int id : columnIds)
    {
        RECT column = {};
        m_header.pHeader->GetVisibleColumnRect(column, m_marshal.pOwner, id);
        const RECT cell = {column.left, rowRect.top, column.right, rowRect.bottom};
        // Each cell is invalidated by itself, so columns between the listed ones are not added by
        // this loop. A column without a visible part gives an empty rectangle and is skipped.
        if (!IsRectEmpty(&cell))
            InvalidateClient(&cell);
    }
}

} // namespace GUI
} // namespace Quorix
