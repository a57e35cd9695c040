// CGrid::CGridImpl: the grid's mouse handlers, the rubber band and auto-scroll.
//   WM_LBUTTONDOWN   -> end edit -> header band: resize (mode 1) or press (mode 3)
//                    -> tree button -> row drag -> selection (plain, Shift range, Ctrl toggle) and rubber band
//   WM_MOUSEMOVE     -> header: press becomes a move (mode 2), resize, drop index; auto-scroll; rubber band
//   WM_LBUTTONUP     -> end band and auto-scroll -> header click sorts (mode 3) or column moves (mode 2)
//   WM_LBUTTONDBLCLK -> column edge auto-fit, or expand/collapse the row
//   WM_TIMER 1       -> OnAutoScrollTimer: line scrolls towards the cursor, band follows
#include "grid/window/GridImpl.h"

#include "grid/header/Column.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/rows/RowTypes.h"
#include "presentation/draw/DrawContexts.h"

#include <algorithm>
#include <set>

namespace Quorix
{
namespace GUI
{

using Impl = CGrid::CGridImpl;

namespace
{

const int kClickSlopPx = 4;                 // a header press moving further than this starts a column move
const int kMinResizedWidthPx = 2;           // a resized column keeps at least this width
const UINT kAutoScrollIntervalMs = 100;     // timer 1
const DWORD kHeaderRepaintIntervalMs = 200; // during a column move, besides drop-index changes
const int kEditEventFocusLost = 23;         // EditEvent a press ends a running edit with
const int kTriggerClick = 0;
const int kTriggerDoubleClick = 1;

bool IsLeftDown(UINT flags)
{
    return (flags & MK_LBUTTON) != 0;
}

// The band holds both corner pixels, so a band that has not grown yet still covers the row under the press.
RECT BandBetween(POINT a, POINT b)
{
    // The right and bottom edges of a RECT are exclusive, hence the + 1: with both points at (10,
    // 20) the result is {10, 20, 11, 21}, one pixel, where an empty rectangle would never
    // intersect a row.
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

bool Intersect(const RECT& a, const RECT& b)
{
    RECT out = {};
    return IntersectRect(&out, &a, &b) != FALSE;
}

// The rectangle spanning both rectangles.
RECT Union(const RECT& a, const RECT& b)
{
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

} // namespace

// Header band.

namespace
{

// Moving is allowed for a fixed column while fixed columns may move, for a scrolling one while those may.
bool MayMoveColumn(CHeader* header, CColumn* column)
{
    // Null is accepted so that callers can pass the result of a hit test directly; a point over no
    // column then simply means no move.
    if (header == nullptr || column == nullptr)
        return false;
    return header->IsFixedColumn(column->GetId()) ? header->IsFixedColumnMoveEnabled()
                                                  : header->IsScrollableColumnMoveEnabled();
}

// Cancels the column action only when there is one, so that a plain row click does not repaint the header band.
void EndColumnAction(Impl& grid)
{
    // A draggedColumnId of -2 means that no column is held. Any one of the three marks is enough,
    // so a half-started action is cancelled too.
    if (grid.m_header.columnDragging != MouseIdle || grid.m_header.draggedColumnId != -2 ||
        grid.m_header.pColumnDragImage != nullptr)
        grid.CancelColumnDrag();
    grid.m_mouse.dropIndex = -1;
}

} // namespace

// A true answer ends either button handler at once, before it looks at the header, the tree button
// or the selection.
bool Impl::StartEditAtPoint(int, int, int)
{
    // NOTE: in-place editing does not exist yet, so no press starts an edit.
    return false;
}

bool Impl::RunRowDrag(CRowList*, CGridItem*)
{
    // NOTE: row drags do not exist yet; a drag that did nothing lets the press select as usual.
    return false;
}

// True is returned when an edit, a header action or the tree button takes the press. The selection
// paths return false even though they have changed focus, selection or band.
bool Impl::OnLButtonDown(UINT flags, int x, int y, LRESULT*)
{
    if (!IsWindowLive())
        return false;
    // This comes before any hit test, so a press on the header or on empty space ends a running
    // edit as well.
    EndEdit(kEditEventFocusLost);
    if (StartEditAtPoint(x, y, kTriggerClick))
        return true;
    CGrid* grid = m_marshal.pOwner;
    CHeader* header = m_header.pHeader;
    if (y < GetHeaderBandHeight())
    {
        // The edge is tested before the column itself, because otherwise a press meant for
        // resizing would be recorded as a header press and sort on release.
        if (CColumn* edge = HitTestColumnEdge(x, y))
        {
            SetCursor(m_header.hResizeCursor);
            m_header.columnDragging = MouseResizingColumn;
            m_header.draggedColumnId = edge->GetId();
            return true;
        }
        // The press stays undecided here: OnMouseMove measures its slop from pressPoint, and
        // OnLButtonUp sorts if the state is still MouseHeaderPressed. A point over no column falls
        // through to the row code.
        if (header->HitTest(grid, x, y) != nullptr)
        {
            m_header.columnDragging = MouseHeaderPressed;
            m_mouse.pressPoint = POINT{x, y};
            return true;
        }
    }
    CRowList* list = GetRowList(x, y);
    // The row, its index and the two flags below depend on inList, so a point outside both lists
    // gives a null row, index -1 and false flags. Later uses of list rely on one of these tests.
    const bool inList = list == m_pFixedRows || list == m_pScrollingRows;
    CGridItem* row = inList ? GetItemFromPoint(x, y) : nullptr;
    const int index = row != nullptr ? list->GetRowIndex(row) : -1;
    const bool shift = (flags & MK_SHIFT) != 0;
    const bool ctrl = (flags & MK_CONTROL) != 0;
    // Both fields are bit masks of list kinds, so a list can allow selection without focus or the
    // reverse.
    const bool focusable = inList && (m_focus.focusableLists & list->GetKind()) != 0;
    const bool selectable = inList && (m_focus.selectableLists & list->GetKind()) != 0;

    if (row != nullptr && ClickTreeButton(list, x, y))
        return true;

    if (row != nullptr && m_exchange.dropTargetRegistered && m_exchange.dragDropEnabled &&
        (list == m_pFixedRows ? m_exchange.dragOptions.CanDragFixedRows()
                              : m_exchange.dragOptions.CanDragScrollingRows()))
    {
        // A selected row can be dragged from any column. An unselected one can be dragged only
        // from the first visible column and only while its list has no selection; other presses go
        // on to start the band.
        bool mayDrag = row->IsSelected();
        if (!mayDrag && list->GetSelectedRows().empty() && header != nullptr)
        {
            CColumn* first = header->GetVisibleColumn(0);
            mayDrag = first != nullptr && header->HitTest(grid, x, y) == first;
        }
        if (mayDrag)
        {
            // The row is selected and painted before RunRowDrag takes control, so the screen
            // already shows what is being dragged.
            if (!row->IsSelected())
            {
                SelectRowAt(index, list->GetKind(), true);
                grid->UpdateWindow();
            }
            // A negative GetKeyState means the key is down. Holding Escape or the right button
            // leaves the selection as it is.
            if (RunRowDrag(list, row) || GetKeyState(VK_ESCAPE) < 0 || GetKeyState(VK_RBUTTON) < 0)
                return false;
            // A plain press on one of several selected rows reduces the selection to that row, and
            // no band starts. With Shift or Ctrl the press goes on to the general selection code
            // below.
            if (!shift && !ctrl)
            {
                if (focusable)
                    SetFocusRow(index, list->GetKind(), true);
                if (selectable)
                {
                    ClearSelection();
                    SelectRowAt(index, list->GetKind(), true);
                }
                return false;
            }
        }
    }

    // The band also starts for a press outside both lists, with kind 0. SelectRowsInBand later
    // uses the stored kind to decide which scrolled-away rows belong to the band.
    if (!m_band.active)
    {
        m_band.active = true;
        m_band.anchor = POINT{x, y};
        m_band.current = POINT{x, y};
        m_band.list = inList ? list->GetKind() : 0;
        StopAutoScroll();
    }
    CGridItem* focus = GetFocusItem();
    if (!shift && !ctrl)
    {
        // The old selection goes even when the press hits no row or a list that cannot be
        // selected, so a click on empty space clears both selection and focus.
        ClearSelection();
        if (row != nullptr && selectable)
            SelectRowAt(index, list->GetKind(), true);
        if (row != nullptr && focusable)
            SetFocusRow(index, list->GetKind(), true);
        else
            SetFocusRow(-1, ListDetached, true);
    }
    else if (shift && focus != nullptr)
    {
        if (m_focus.selectionEnabled && m_focus.multiSelection)
        {
            // The band must end here, because the next mouse move would otherwise replace the
            // range with the rows under the band. The focus row is not moved, so it stays the
            // fixed end: with focus on row 3, Shift on 7 and then on 1 gives 3 to 7, then 3 to 1.
            EndRubberBand();
            // A press outside both lists extends the range within the focus row's list; a press
            // that hits no row extends it to the last row of the chosen list.
            CRowList* endList = inList ? list : GetListOfKind(m_focus.focusList);
            const int end = index >= 0 ? index : endList->GetRowCount() - 1;
            ClearSelection();
            SelectRange(m_focus.focusRow, m_focus.focusList, end, endList->GetKind(), true);
        }
    }
    else if (ctrl)
    {
        // Shift together with Ctrl arrives here only when there is no focus row. Shift alone
        // without a focus row changes no selection and leaves the band running.
        if (row != nullptr)
        {
            if (focusable)
                SetFocusRow(index, list->GetKind(), true);
            if (selectable)
            {
                // The new state is read before ClearSelection, which could change it. Without
                // multi-selection, selecting a row first drops the others, while deselecting needs
                // no clearing.
                const bool select = !row->IsSelected();
                if (select && !m_focus.multiSelection)
                    ClearSelection();
                SelectRowAt(index, list->GetKind(), select);
            }
        }
        // Without this, a small move after a Ctrl press would let the band overwrite the toggled
        // selection.
        EndRubberBand();
    }
    return false;
}

bool Impl::ClickTreeButton(CRowList* list, int x, int y)
{
    CGridItem* row = GetItemFromPoint(x, y);
    CColumn* tree = GetTreeColumn();
    if (row == nullptr || tree == nullptr || (m_view.paintFlags & PaintTree) == 0)
        return false;
    // A row without children has a button only when treeButtonAlways is set.
    if (row->GetChildren().empty() && !m_view.treeButtonAlways)
        return false;
    CGrid* grid = m_marshal.pOwner;
    RECT column = {};
    m_header.pHeader->GetColumnRect(column, grid, tree->GetId());
    RECT client = {};
    grid->GetClientRect(&client);
    RECT visibleColumn = {};
    if (!IntersectRect(&visibleColumn, &column, &client))
        return false;
    RECT rowRect = {};
    if (!GetRowFullRect(list, list->GetRowIndex(row), rowRect))
        return false;
    // The button is a square as high as the row, indented by one side per level. With the column
    // at 10, a row from 100 to 120 and depth 2, the side is 20 and the button spans x 50 to 70.
    const int side = rowRect.bottom - rowRect.top;
    const int left = column.left + std::max(row->GetDepth(), 0) * side;
    const RECT button = {left, rowRect.top, left + side, rowRect.bottom};
    const POINT point = {x, y};
    // The second test cuts the button off at the column's visible part: if that column ends at 60,
    // only x 50 to 59 of the button above counts.
    if (!PtInRect(&button, point) || x < visibleColumn.left || x >= visibleColumn.right)
        return false;
    // The focus row is remembered as a pointer because expanding or collapsing shifts indexes: a
    // focus on row 8 moves to 11 when a row above it opens three children. It is looked up again
    // afterwards, and focus is dropped if the row has no index any more.
    CGridItem* focus = GetFocusItem();
    if (row->IsExpanded())
        row->Collapse(false);
    else
        row->Expand(false);
    CRowList* focusList = focus != nullptr ? GetListOfKind(m_focus.focusList) : nullptr;
    const int focusIndex = focusList != nullptr ? focusList->GetRowIndex(focus) : -1;
    if (focusIndex >= 0 && (m_focus.focusableLists & focusList->GetKind()) != 0)
    {
        // The index may be unchanged while the row moved under it: set it anew so the repaint follows.
        m_focus.focusRow = -1;
        m_focus.focusList = ListDetached;
        SetFocusRow(focusIndex, focusList->GetKind(), true);
    }
    else
    {
        SetFocusRow(-1, ListDetached, true);
    }
    return true;
}

bool Impl::OnMouseMove(UINT flags, int x, int y, LRESULT*)
{
    if (!IsWindowLive())
        return false;
    CGrid* grid = m_marshal.pOwner;
    // Windows drops a leave request once it has delivered WM_MOUSELEAVE, so the request is renewed
    // on each move.
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, grid->m_hWnd, 0};
    TrackMouseEvent(&track);
    m_tooltips.lastMouse = POINT{x, y};
    CHeader* header = m_header.pHeader;
    if (header != nullptr && m_header.headerShown)
    {
        switch (m_header.columnDragging)
        {
        case MouseHeaderPressed:
        {
            // A press point of (0, 0) is treated as no press. The slop applies to each axis
            // separately: a shift of 4 pixels is still a click, 5 pixels in x or y begins a move.
            const POINT press = m_mouse.pressPoint;
            if ((press.x != 0 || press.y != 0) &&
                (std::abs(x - press.x) > kClickSlopPx || std::abs(y - press.y) > kClickSlopPx))
            {
                // The state goes idle first, so a press on a column that may not move ends without
                // sorting on release. The hit test uses the press point, because the pointer may
                // already be over a neighbouring column.
                m_header.columnDragging = MouseIdle;
                CColumn* column = header->HitTest(grid, press.x, press.y);
                if (MayMoveColumn(header, column))
                {
                    m_header.columnDragging = MouseMovingColumn;
                    m_header.draggedColumnId = column->GetId();
                    m_mouse.dropIndex = -1;
                    InvalidateHeaderBand();
                    grid->UpdateWindow();
                    if (CreateColumnDragImage(column))
                    {
                        RECT rect = {};
                        header->GetColumnRect(rect, grid, column->GetId());
                        // DragEnter with a null window works in screen coordinates, so the client
                        // point is converted. The hot spot is the pointer's offset within the
                        // column: x 130 in a column starting at 100 gives 30.
                        POINT screen = {x, y};
                        grid->ClientToScreen(&screen);
                        m_header.pColumnDragImage->BeginDrag(0, CPoint(x - rect.left, y - rect.top));
                        CImageList::DragEnter(nullptr, CPoint(screen.x, screen.y));
                    }
                }
            }
            break;
        }
        case MouseResizingColumn:
        {
            CColumn* column = header->GetColumnById(m_header.draggedColumnId);
            // The button may have been released outside the window, or the column may be gone; the
            // resize then ends here instead of following a pointer with no button held.
            if (!IsLeftDown(flags) || column == nullptr)
            {
                CancelColumnDrag();
                break;
            }
            SetCursor(m_header.hResizeCursor);
            RECT rect = {};
            header->GetColumnRect(rect, grid, column->GetId());
            // The left edge stays put and the right edge follows the pointer, but not closer than
            // the minimum: with the column at 100, x 90 gives an edge of 102 and a width of 2.
            const int edge = std::max(x, static_cast<int>(rect.left) + kMinResizedWidthPx);
            // An unchanged edge skips the repaint and the layout, which would otherwise run on
            // each move.
            if (edge != rect.right)
            {
                column->SetWidth(edge - rect.left);
                InvalidateAll();
                UpdateLayout();
            }
            return true;
        }
        case MouseMovingColumn:
            if (m_header.pColumnDragImage != nullptr)
            {
                // The drop index is an insert position, with -1 for none. For visible column 2
                // spanning 100 to 200, x 149 gives 2 and x 150 gives 3.
                int dropIndex = -1;
                if (CColumn* under = header->HitTest(grid, x, y))
                {
                    RECT rect = {};
                    header->GetVisibleColumnRect(rect, grid, under->GetId());
                    dropIndex = header->GetVisibleColumnIndex(under->GetId());
                    if (x >= rect.left + (rect.right - rect.left) / 2)
                        ++dropIndex;
                }
                const DWORD now = GetTickCount();
                // A new drop index repaints at once. While it stands still, the band repaints when
                // more than 200 ms have passed since the last timed repaint; a change of index
                // does not restart that interval.
                if (dropIndex != m_mouse.dropIndex)
                {
                    InvalidateHeaderBand();
                }
                else if (now - m_mouse.lastHeaderRepaintMs > kHeaderRepaintIntervalMs)
                {
                    m_mouse.lastHeaderRepaintMs = now;
                    InvalidateHeaderBand();
                }
                POINT screen = {x, y};
                grid->ClientToScreen(&screen);
                CImageList::DragShowNolock(TRUE);
                CImageList::DragMove(CPoint(screen.x, screen.y));
                m_mouse.dropIndex = dropIndex;
            }
            break;
        default:
            if (y < GetHeaderBandHeight() && !IsLeftDown(flags) && HitTestColumnEdge(x, y) != nullptr)
                SetCursor(m_header.hResizeCursor);
            break;
        }
    }
    CRowList* list = GetRowList(x, y);
    const bool inList = list == m_pFixedRows || list == m_pScrollingRows;
    // Leaving both lists with the button held starts the timer, since no further mouse moves
    // arrive while the pointer rests there. Repeated calls do nothing while it runs.
    if (!inList && IsLeftDown(flags))
        StartAutoScroll();
    TrackHoverCell(x, y);
    if (IsLeftDown(flags) && m_focus.selectionEnabled && m_focus.multiSelection && inList &&
        (m_focus.selectableLists & list->GetKind()) != 0 && m_band.active)
    {
        // Neither call takes x and y: both read the cursor themselves, because the auto-scroll
        // timer uses them too and has no mouse message to take a point from.
        UpdateRubberBandSelection();
        MoveRubberBand();
    }
    return false;
}

bool Impl::OnLButtonUp(UINT flags, int x, int y, LRESULT*)
{
    if (!IsWindowLive())
        return false;
    EndRubberBand();
    StopAutoScroll();
    CGrid* grid = m_marshal.pOwner;
    CHeader* header = m_header.pHeader;
    if (header != nullptr && m_header.headerShown)
    {
        CColumn* target = header->HitTest(grid, x, y);
        // The state is still MouseHeaderPressed only if the pointer stayed within the slop. Shift
        // clears the sorting whichever column was hit; Ctrl is passed on to OnHeaderClick.
        if (m_header.columnDragging == MouseHeaderPressed && target != nullptr)
        {
            if ((flags & MK_SHIFT) != 0)
                header->ClearSort();
            else
                OnHeaderClick(target->GetId(), (flags & MK_CONTROL) != 0);
        }
        else if (m_header.columnDragging == MouseMovingColumn && m_header.draggedColumnId != -2 &&
                 MayMoveColumn(header, target))
        {
            // The column under the pointer must be movable as well as the dragged one. The side is
            // worked out from the release point with the same midpoint rule as the drop index, so
            // it does not depend on the last mouse move.
            RECT rect = {};
            header->GetVisibleColumnRect(rect, grid, target->GetId());
            if (x < rect.left + (rect.right - rect.left) / 2)
                header->MoveColumnBefore(m_header.draggedColumnId, target->GetId());
            else
                header->MoveColumnAfter(m_header.draggedColumnId, target->GetId());
            InvalidateAll();
        }
    }
    // This comes last, because the branches above still need the column state and the dragged id.
    EndColumnAction(*this);
    m_exchange.dragOver = false;
    return false;
}

bool Impl::OnRButtonUp(UINT, int, int, LRESULT*)
{
    // A right-button release abandons a column press, resize or move without sorting or moving
    // anything.
    EndRubberBand();
    StopAutoScroll();
    EndColumnAction(*this);
    m_exchange.dragOver = false;
    return false;
}

bool Impl::OnCaptureChanged(HWND, LRESULT*)
{
    // Losing the capture ends the band and the timer, but what the band has selected stays
    // selected.
    EndRubberBand();
    StopAutoScroll();
    return false;
}

bool Impl::OnLButtonDblClk(UINT, int x, int y, LRESULT*)
{
    if (!IsWindowLive())
        return false;
    EndEdit(kEditEventFocusLost);
    if (StartEditAtPoint(x, y, kTriggerDoubleClick))
        return true;
    if (y < GetHeaderBandHeight())
    {
        if (CColumn* edge = HitTestColumnEdge(x, y))
        {
            // A width of zero or less leaves the column as it is. A double-click in the header
            // band returns without looking for a row, so it never expands one.
            const int width = GetOptimalColumnWidth(-1, kBothLists, edge->GetId());
            if (width > 0)
            {
                edge->SetWidth(width);
                InvalidateAll();
            }
        }
        return false;
    }
    CGridItem* row = GetItemFromPoint(x, y);
    if (row == nullptr)
        return false;
    if (row->IsExpanded())
        row->Collapse(false);
    else
        row->Expand(false);
    return false;
}

bool Impl::OnMouseLeave(LRESULT*)
{
    if (m_tooltips.cellEnabled || m_tooltips.inPlaceEnabled)
    {
        POINT cursor = {};
        CGrid* grid = m_marshal.pOwner;
        bool overChild = false;
        if (IsWindowLive() && GetCursorPos(&cursor))
        {
            grid->ScreenToClient(&cursor);
            // A leave message also comes when the pointer enters a child window of the grid, and
            // the tooltips must stay then. ChildWindowFromPoint returns the grid itself where
            // there is no child and null outside it.
            HWND child = ChildWindowFromPoint(grid->m_hWnd, cursor);
            overChild = child != nullptr && child != grid->m_hWnd;
        }
        if (!overChild)
            HideTooltips();
    }
    TrackHoverCell(-1, -1);
    return false;
}

bool Impl::OnMouseHover(LRESULT*)
{
    // NOTE: tooltips are not shown yet; the hover only updates the hovered cell.
    TrackHoverCell(m_tooltips.lastMouse.x, m_tooltips.lastMouse.y);
    return false;
}

void Impl::TrackHoverCell(int x, int y)
{
    // The pair (-1, -1) from OnMouseLeave stands for no cell. A single negative coordinate is
    // still hit-tested.
    CGridItem* row = x < 0 && y < 0 ? nullptr : GetItemFromPoint(x, y);
    CColumn* column = row != nullptr ? HitTestColumn(x, y) : nullptr;
    const int columnId = column != nullptr ? column->GetId() : -2;
    if (row == m_edit.pHoverRow && columnId == m_edit.hoverColumnId)
        return;
    // NOTE: the edit marks that follow the hovered cell are drawn by in-place editing; this keeps the cell.
    m_edit.pHoverRow = column != nullptr ? row : nullptr;
    // Row and column are kept as a pair: over a row but beside its columns, the row becomes null
    // and the column -2.
    m_edit.hoverColumnId = columnId;
}

// Rubber band.

void Impl::EndRubberBand()
{
    if (m_band.active && IsWindowLive())
    {
        // The old band is invalidated before the fields are reset, because its rectangle comes
        // from them. Calling this without an active band only resets the fields.
        RECT band = GetRubberBandRect();
        RECT client = {};
        m_marshal.pOwner->GetClientRect(&client);
        InflateRect(&band, 1, 1);
        RECT clipped = {};
        if (IntersectRect(&clipped, &band, &client))
            InvalidateClient(&clipped);
    }
    m_band.active = false;
    m_band.anchor = POINT{-1, -1};
    m_band.current = POINT{-1, -1};
    m_band.list = 0;
}

void Impl::MoveRubberBand()
{
    if (!m_band.active || !IsWindowLive())
        return;
    CGrid* grid = m_marshal.pOwner;
    POINT cursor = {};
    if (!GetCursorPos(&cursor))
        return;
    grid->ScreenToClient(&cursor);
    RECT client = {};
    grid->GetClientRect(&client);
    // The drawn band stops at the client border, while UpdateRubberBandSelection uses the
    // unclamped cursor and so can reach past it.
    cursor.x = std::min(std::max(cursor.x, client.left), client.right);
    cursor.y = std::min(std::max(cursor.y, client.top), client.bottom);
    const RECT before = GetRubberBandRect();
    m_band.current = cursor;
    const RECT after = GetRubberBandRect();
    // Only strips along the old and new edges are invalidated, not the inside of the band. If the
    // right edge moves from 200 to 240, its strip runs from 199 to 241; an edge that stays at 50
    // gets a strip from 49 to 51.
    const RECT both = Union(before, after);
    // The horizontal strip covers both x positions over the band's height, the vertical strip both y positions.
    RECT horizontal = {std::min(before.right, after.right) - 1, both.top, std::max(before.right, after.right) + 1,
                       both.bottom};
    RECT horizontalLeft = {std::min(before.left, after.left) - 1, both.top, std::max(before.left, after.left) + 1,
                           both.bottom};
    RECT vertical = {both.left, std::min(before.bottom, after.bottom) - 1, both.right,
                     std::max(before.bottom, after.bottom) + 1};
    RECT verticalTop = {both.left, std::min(before.top, after.top) - 1, both.right,
                        std::max(before.top, after.top) + 1};
    for (const RECT& strip : {horizontal, horizontalLeft, vertical, verticalTop})
        InvalidateClient(&strip);
}

void Impl::UpdateRubberBandSelection()
{
    if (!m_band.active || !IsWindowLive())
        return;
    POINT cursor = {};
    if (!GetCursorPos(&cursor))
        return;
    m_marshal.pOwner->ScreenToClient(&cursor);
    const RECT band = BandBetween(m_band.anchor, cursor);
    RECT area = {};
    GetScrollableArea(area);
    // An anchor scrolled away above the scrolling area lies over the fixed rows only on screen: for them the band
    // starts at the area's top. For the scrolling rows the part above the area picks the rows scrolled away there.
    RECT fixedBand = band;
    // With the anchor scrolled up to y 40, the area's top at 60 and the cursor at 150, the
    // scrolling rows are tested against 40 to 151, but the fixed rows only against 60 to 151,
    // which leaves out those above 60.
    if (m_band.list == ListScrolling && m_band.anchor.y < area.top)
        fixedBand.top = area.top;
    SelectRowsInBand(m_pFixedRows, fixedBand);
    SelectRowsInBand(m_pScrollingRows, band);
    // The shared border of the last fixed row and the separator repaint with the band.
    RECT fixedArea = {};
    GetFixedArea(fixedArea);
    RECT boundary = {fixedArea.left, std::max(fixedArea.bottom - 1, fixedArea.top), area.right, area.top + 1};
    InvalidateClient(&boundary);
}

void Impl::SelectRowsInBand(CRowList* list, const RECT& band)
{
    if (list == nullptr || (list != m_pFixedRows && list != m_pScrollingRows))
        return;
    // The rows under the band are collected first, and the list's selection is then made equal to
    // that set. Rows selected before the band started therefore lose their selection unless the
    // band covers them.
    std::set<CGridItem*> under;
    RECT area = {};
    GetListArea(list->GetKind(), area);
    const int first = list == m_pFixedRows ? 0 : std::max(m_layout.topRow, 0);
    const int last = GetLastVisibleIndexOf(list);
    for (int i = first; i <= last; ++i)
    {
        RECT rect = {};
        GetRowRect(list, i, rect);
        RECT inArea = {};
        // The row is clipped to its list's area first, so a part hidden behind the area's edge
        // cannot be hit.
        if (IntersectRect(&inArea, &rect, &area) && Intersect(inArea, band))
            under.insert(list->GetRow(i));
    }
    // Rows scrolled away above the area count only for a band that reaches into the area.
    if (list == m_pScrollingRows && band.top < area.top && band.bottom > area.top && m_layout.topRow > 0)
    {
        if (m_band.list == ListScrolling)
        {
            // The hidden distance is walked upwards from the top row. With the area at 100, the
            // band starting at 60 and rows 25 high, the distance is 40: the sums are 25 and then
            // 50, so two rows are added.
            const int distance = area.top - band.top;
            int sum = 0;
            // A row counts while the rows below it leave part of the distance: it reaches into the band.
            for (int i = m_layout.topRow - 1; i >= 0 && sum < distance; --i)
            {
                CGridItem* row = list->GetRow(i);
                if (row == nullptr || row->GetHeight() <= 0)
                    break;
                sum += row->GetHeight();
                under.insert(row);
            }
        }
        else if (m_band.list == ListFixed)
        {
            // Rows scrolled away lie between the fixed rows and the visible ones, so a band drawn
            // from the fixed list down into the area passes over all of them.
            for (int i = 0; i < m_layout.topRow; ++i)
                under.insert(list->GetRow(i));
        }
    }
    // The same below the area: an anchor row that auto-scroll carried below the last visible row stays in the band.
    const int count = list->GetRowCount();
    RECT lastRect = {};
    if (list == m_pScrollingRows && m_band.list == ListScrolling && m_band.anchor.y >= area.bottom && last >= 0 &&
        GetRowFullRect(list, last, lastRect))
    {
        // The walk places the rows below the last visible one by their heights. With its bottom at
        // 300, the anchor at 340 and rows 20 high, the tops 300, 320 and 340 all count, because
        // the anchor's own pixel belongs to the band.
        int top = lastRect.bottom;
        for (int i = last + 1; i < count && top <= m_band.anchor.y; ++i)
        {
            CGridItem* row = list->GetRow(i);
            if (row == nullptr || row->GetHeight() <= 0)
                break;
            under.insert(row);
            top += row->GetHeight();
        }
    }
    under.erase(nullptr);
    // This is a copy, because deselecting inside the loop changes the list's own set and would
    // invalidate the iterator.
    const std::set<CGridItem*> selected = list->GetSelectedRows();
    for (CGridItem* row : selected)
    {
        if (under.count(row) != 0)
            continue;
        const int index = list->GetRowIndex(row);
        if (index < 0 || !SelectRowAt(index, list->GetKind(), false))
            row->SetSelected(false); // hidden below a collapsed parent
    }
    for (CGridItem* row : under)
        SelectRowAt(list->GetRowIndex(row), list->GetKind(), true);
}

// Auto-scroll.

void Impl::StartAutoScroll()
{
    if (m_band.autoScroll || !IsWindowLive())
        return;
    // The flag is set only if the timer was created, so after a failure the next move outside the
    // lists tries again.
    m_band.autoScroll = m_marshal.pOwner->SetTimer(TimerAutoScroll, kAutoScrollIntervalMs, nullptr) != 0;
}

void Impl::StopAutoScroll()
{
    if (!m_band.autoScroll)
        return;
    m_band.autoScroll = false;
    if (IsWindowLive())
        m_marshal.pOwner->KillTimer(TimerAutoScroll);
}

void Impl::OnAutoScrollTimer()
{
    CGrid* grid = m_marshal.pOwner;
    POINT cursor = {};
    // The timer checks the button itself, so scrolling also stops when no button-up message
    // reaches the grid.
    if (GetKeyState(VK_LBUTTON) >= 0 || !GetCursorPos(&cursor))
    {
        StopAutoScroll();
        return;
    }
    grid->ScreenToClient(&cursor);
    RECT client = {};
    grid->GetClientRect(&client);
    // Without a band, moving out sideways ends the scrolling; with one it goes on, so a selection
    // can still be extended from beside the grid.
    if (!m_band.active && (cursor.x < client.left || cursor.x >= client.right))
    {
        StopAutoScroll();
        return;
    }
    RECT area = {};
    GetScrollableArea(area);
    const int rowHeight = m_pScrollingRows->GetDefaultRowHeight();
    const int oldTop = m_layout.topRow;
    // One default row height on either side of the area does not scroll. With the area from 100 to
    // 400 and rows 20 high, scrolling needs a y below 80 or above 420.
    if (cursor.y < area.top - rowHeight)
    {
        // The farther the cursor is outside, the more lines one tick scrolls: 50 pixels above with
        // rows 20 high takes three, as the sums are 20, 40 and 60.
        const int distance = area.top - cursor.y;
        int sum = 0;
        while (sum < distance)
        {
            // SendMessage returns after the scroll has been handled, so topRow can be compared at
            // once. If it has not changed, the end is reached and the loop must stop, since the
            // sum might never reach the distance.
            const int before = m_layout.topRow;
            grid->SendMessage(WM_VSCROLL, SB_LINEUP, 0);
            CGridItem* top = m_layout.topRow >= 0 ? m_pScrollingRows->GetRow(m_layout.topRow) : nullptr;
            if (top == nullptr || top->GetHeight() <= 0 || m_layout.topRow == before)
                break;
            sum += top->GetHeight();
        }
    }
    else if (cursor.y > area.bottom + rowHeight)
    {
        // Each step adds the height of the row that scrolled out at the top.
        const int distance = cursor.y - area.bottom;
        int sum = 0;
        while (sum < distance)
        {
            const int before = m_layout.topRow;
            // The top row is fetched before the scroll, because afterwards topRow names its
            // successor.
            CGridItem* leaving = before >= 0 ? m_pScrollingRows->GetRow(before) : nullptr;
            grid->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
            if (leaving == nullptr || leaving->GetHeight() <= 0 || m_layout.topRow == before)
                break;
            sum += leaving->GetHeight();
        }
    }
    const int newTop = m_layout.topRow;
    if (m_band.active && m_band.list == ListScrolling && oldTop >= 0 && newTop >= 0 && newTop != oldTop)
    {
        // The anchor is a client point and must travel with the row it was set on. Scrolling from
        // top row 5 to 7 with rows 20 high moves the content up 40, so an anchor at y 200 becomes
        // 160. An anchor in the fixed rows stays, as they do not scroll.
        int moved = 0;
        for (int i = std::min(oldTop, newTop); i < std::max(oldTop, newTop); ++i)
        {
            CGridItem* row = m_pScrollingRows->GetRow(i);
            moved += row != nullptr ? row->GetHeight() : 0;
        }
        m_band.anchor.y += newTop < oldTop ? moved : -moved;
    }
    if (m_exchange.dragOver && newTop != oldTop)
    {
        InvalidateClient(&area);
        grid->UpdateWindow();
    }
    if (m_band.active)
    {
        // The rows under a resting cursor have changed, so the selection and the band are updated
        // here without waiting for a mouse move.
        UpdateRubberBandSelection();
        MoveRubberBand();
    }
    // Restart so the next step counts from now.
    m_band.autoScroll = false;
    // The flag has to be cleared before StartAutoScroll, which returns at once while it is set.
    grid->KillTimer(TimerAutoScroll);
    StartAutoScroll();
}

} // namespace GUI
} // namespace Quorix
