// CGrid::CGridImpl: the top row, the scroll bars, bringing rows into view and the mouse wheel.
//   WM_VSCROLL -> OnVScroll -> VerticalScrollTarget -> SetTopRow(redraw) -> ScrollWindow or full repaint
//   WM_HSCROLL -> OnHScroll -> HorizontalScrollTarget -> SetScrollPos(SB_HORZ) -> repaint when it moved
//   WM_MOUSEWHEEL -> OnMouseWheel -> sent WM_VSCROLL per step
//   opEnsureVisible -> EnsureVisible -> BringRowIntoView now, or remembered for timer 4 (OnEnsureVisibleTimer)
#include "grid/window/GridImpl.h"

#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/view/AdvapiRegistry.h"
#include "grid/view/LayoutRules.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

using Impl = CGrid::CGridImpl;

namespace
{

const UINT kEnsureVisibleDelayMs = 10;
const DWORD kWheelValueBufferBytes = 128;
const char kDesktopKey[] = "Control Panel\\Desktop";
const char kWheelLinesValue[] = "WheelScrollLines";

int RowHeight(const CRowList* list, int index)
{
    CGridItem* row = list->GetRow(index);
    return row != nullptr ? std::max(row->GetHeight(), 0) : 0;
}

// Sum of the heights of rows from..to-1, stopping once it reaches limit.
int SumHeights(const CRowList* list, int from, int to, int limit)
{
    int sum = 0;
    for (int i = from; i < to && sum < limit; ++i)
        sum += RowHeight(list, i);
    return sum;
}

} // namespace

// Scroll bars.

void Impl::SetScrollPos(int bar, int position, bool redraw)
{
    if (!IsWindowLive())
        return;
    SCROLLINFO info = {};
    info.fMask = SIF_POS;
    info.nPos = position;
    m_marshal.pOwner->SetScrollInfo(bar, &info, redraw ? TRUE : FALSE);
}

int Impl::GetScrollPos(int bar, bool tracking) const
{
    if (!IsWindowLive())
        return 0;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = tracking ? SIF_TRACKPOS : SIF_POS;
    if (!::GetScrollInfo(m_marshal.window.load(), bar, &info))
        return 0;
    return tracking ? info.nTrackPos : info.nPos;
}

void Impl::SetScrollPos(int position)
{
    SetScrollPos(SB_HORZ, std::max(position, 0), true);
}

int Impl::GetScrollPos() const
{
    return GetScrollPos(SB_HORZ, false);
}

// The top row.

bool Impl::SetTopRow(int index, bool repaint)
{
    if (index == m_layout.topRow || !IsWindowLive())
        return false;
    const int count = m_pScrollingRows->GetRowCount();
    if ((index < 0 && count > 0) || index >= count)
        return false;
    if (index < 0)
        index = -1;
    if (!repaint)
    {
        m_layout.topRow = index;
        return true;
    }
    const int old = m_layout.topRow;
    RECT area = {};
    GetScrollableArea(area);
    const int height = area.bottom - area.top;
    auto repaintWhole = [&]()
    {
        m_layout.topRow = index;
        if (index >= 0)
            SetScrollPos(SB_VERT, index, true);
        InvalidateClient(&area);
        RepositionEmbeddedControls();
    };
    // Moving pixels would carry the band, the drop marker or the fixed picture along: repaint instead.
    if (m_band.active || m_exchange.dragOver || m_view.background.GetBitmap() != nullptr || old >= count || old < 0)
    {
        repaintWhole();
        return true;
    }
    if (IsRectEmpty(&area))
        return false;
    CGrid* grid = m_marshal.pOwner;
    if (old < index)
    {
        const int sum = SumHeights(m_pScrollingRows, old, index, height);
        if (sum >= height)
        {
            repaintWhole();
            return true;
        }
        m_layout.topRow = index;
        SetScrollPos(SB_VERT, index, true);
        RECT band = {area.left, area.top + sum, area.right, area.bottom};
        const int extra = std::min(2 * RowHeight(m_pScrollingRows, index), static_cast<int>(band.bottom - band.top));
        band.bottom -= extra;
        grid->ScrollWindow(0, -sum, &band, &area);
        RepositionEmbeddedControls();
        const RECT exposed = {area.left, std::max(area.bottom - sum - extra, area.top), area.right, area.bottom};
        InvalidateClient(&exposed);
        return true;
    }
    const int sum = SumHeights(m_pScrollingRows, index, old, height);
    if (sum >= height)
    {
        repaintWhole();
        return true;
    }
    m_layout.topRow = index;
    SetScrollPos(SB_VERT, index, true);
    const int oldTopHeight = RowHeight(m_pScrollingRows, old);
    const RECT band = {area.left, std::min(area.top + oldTopHeight, area.bottom - sum), area.right, area.bottom - sum};
    grid->ScrollWindow(0, sum, &band, &area);
    RepositionEmbeddedControls();
    // The old top row is not moved with the band: its new place is repainted with the rows that came in, so
    // a top row taller than the distance leaves no stale strip.
    const RECT exposed = {area.left, area.top, area.right, std::min(area.top + sum + oldTopHeight, area.bottom)};
    InvalidateClient(&exposed);
    return true;
}

void Impl::SetTopItem(CGridItem* row)
{
    if (GetListOfItem(row) != m_pScrollingRows)
        return;
    const int index = m_pScrollingRows->GetRowIndex(row);
    if (index >= 0)
        SetTopRow(index, true);
}

void Impl::OnVScroll(UINT code)
{
    const int count = m_pScrollingRows->GetRowCount();
    if (count == 0 || !IsWindowLive())
        return;
    RECT area = {};
    GetScrollableArea(area);
    const int trackPos = code == SB_THUMBPOSITION || code == SB_THUMBTRACK ? GetScrollPos(SB_VERT, true) : 0;
    const CRowList* list = m_pScrollingRows;
    const int target = VerticalScrollTarget(
        code, m_layout.topRow, [list](int i) { return RowHeight(list, i); }, count, area.bottom - area.top, trackPos);
    SetTopRow(target, true);
    HideTooltips();
}

void Impl::OnHScroll(UINT code)
{
    if (m_header.pHeader == nullptr || !IsWindowLive())
        return;
    RECT client = {};
    m_marshal.pOwner->GetClientRect(&client);
    const int pos = GetScrollPos(SB_HORZ, false);
    const int trackPos = code == SB_THUMBPOSITION || code == SB_THUMBTRACK ? GetScrollPos(SB_HORZ, true) : 0;
    int target = pos;
    if (HorizontalScrollTarget(*m_header.pHeader, code, pos, client.right - client.left, trackPos, &target))
    {
        SetScrollPos(SB_HORZ, std::max(target, 0), true);
        if (code == SB_LEFT || code == SB_RIGHT || GetScrollPos(SB_HORZ, false) != pos)
            InvalidateAll();
    }
    HideTooltips();
}

// Bringing rows into view.

bool Impl::BringRowIntoView(int index)
{
    const int count = m_pScrollingRows->GetRowCount();
    if (index < 0 || index >= count)
        return false;
    RECT area = {};
    GetScrollableArea(area);
    const CRowList* list = m_pScrollingRows;
    const int top = std::max(m_layout.topRow, 0);
    const int target = EnsureVisibleTarget(
        index, top, [list](int i) { return RowHeight(list, i); }, count, area.bottom - area.top);
    const int before = m_layout.topRow;
    SetTopRow(target, true);
    return m_layout.topRow != before;
}

void Impl::EnsureVisible(int index, CGridItem* row)
{
    if (!IsWindowLive())
        return;
    int target = -1;
    if (row != nullptr)
    {
        // Fixed rows are always visible; anything else that is not a displayed scrolling row is ignored.
        if (GetListOfItem(row) != m_pScrollingRows)
            return;
        target = m_pScrollingRows->GetRowIndex(row);
    }
    else if (index >= 0 && index < m_pScrollingRows->GetRowCount())
    {
        target = index;
    }
    if (target < 0)
        return;
    if (m_layout.paintedSinceScroll != 0)
    {
        if (BringRowIntoView(target))
            m_layout.paintedSinceScroll = 0;
        return;
    }
    // The last scroll has not been painted yet: wait for the layout to settle, and keep only the latest request.
    m_layout.deferredEnsureIndex = row != nullptr ? -1 : index;
    m_layout.pDeferredEnsureRow = row;
    m_marshal.pOwner->SetTimer(TimerEnsureVisible, kEnsureVisibleDelayMs, nullptr);
}

void Impl::OnEnsureVisibleTimer()
{
    m_marshal.pOwner->KillTimer(TimerEnsureVisible);
    UpdateLayout();
    const int index = m_layout.deferredEnsureIndex;
    CGridItem* row = m_layout.pDeferredEnsureRow;
    m_layout.deferredEnsureIndex = -1;
    m_layout.pDeferredEnsureRow = nullptr;
    if (index >= 0 && index < m_pScrollingRows->GetRowCount())
        BringRowIntoView(index);
    else if (row != nullptr && GetListOfItem(row) == m_pScrollingRows)
        BringRowIntoView(m_pScrollingRows->GetRowIndex(row));
}

// The mouse wheel.

void Impl::OnMouseWheel(int delta)
{
    if (GetEditorWindow() != nullptr || !IsWindowLive())
        return;
    const WheelSteps steps = WheelStepsFor(delta, m_layout.wheelLines);
    const int oldTop = m_layout.topRow;
    for (int i = 0; i < steps.count; ++i)
        m_marshal.pOwner->SendMessage(WM_VSCROLL, MAKEWPARAM(steps.code, 0), 0);
    const int newTop = m_layout.topRow;
    if (m_band.active && m_band.list == ListScrolling && newTop != oldTop && oldTop >= 0 && newTop >= 0)
    {
        // The anchor stays on the row it was pressed on.
        const int sum = SumHeights(m_pScrollingRows, std::min(oldTop, newTop), std::max(oldTop, newTop), INT_MAX);
        m_band.anchor.y += newTop < oldTop ? sum : -sum;
        // NOTE: the band's selection is brought up to date by the mouse input once it exists.
    }
}

void Impl::ReadWheelLines()
{
    const CAdvapiRegistry& registry = CAdvapiRegistry::Instance();
    HKEY key = nullptr;
    if (registry.OpenKey(HKEY_CURRENT_USER, kDesktopKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return;
    BYTE buffer[kWheelValueBufferBytes] = {};
    DWORD size = kWheelValueBufferBytes;
    DWORD type = REG_NONE;
    if (registry.QueryValue(key, kWheelLinesValue, &type, buffer, &size) == ERROR_SUCCESS)
    {
        int lines = 0;
        // Only a page (-1) or a count of lines is taken; other negative numbers would turn the wheel around.
        if (ParseWheelLines(type, buffer, std::min(size, kWheelValueBufferBytes), &lines) && lines >= -1)
            m_layout.wheelLines = lines;
    }
    registry.CloseKey(key);
}

} // namespace GUI
} // namespace Quorix
