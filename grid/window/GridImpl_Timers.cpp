// CGrid::CGridImpl: the six timers of the grid window.
//   ScheduleHighlightTimer -> PlanHighlightTimer -> SetTimer(0), or OnHighlightTimer at once
//   WM_TIMER -> CGrid::OnTimer -> OnTimer(id): 0 expiry scan, 2 tooltips, 3 and 5 relayout, 4 ensure-visible
// Clock readings are compared by their difference, never by their order, so the wrapping tick count is harmless.
#include "grid/window/GridImpl.h"

#include "grid/Milliseconds.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

namespace
{

const int kMinHighlightElapseMs = 10;

// b - a on the wrapping millisecond clock (computed unsigned, so the overflow is defined).
int ClockDifference(int a, int b)
{
    return static_cast<int>(static_cast<unsigned int>(b) - static_cast<unsigned int>(a));
}

} // namespace

int RemainingHighlightMs(int startMs, int elapseMs, int nowMs)
{
    if (elapseMs < 0)
        return -1;
    return std::max(elapseMs - ClockDifference(startMs, nowMs), 0);
}

HighlightTimerPlan PlanHighlightTimer(int startMs, int elapseMs, int nowMs, int requestedMs)
{
    if (requestedMs <= 0)
        return {true, false, 0};
    const int elapse = std::max(requestedMs, kMinHighlightElapseMs);
    const int remaining = RemainingHighlightMs(startMs, elapseMs, nowMs);
    // An overdue timer not yet delivered has 0 left and stays: a stream of changes must not push it back.
    const bool arm = remaining == -1 || elapse < remaining;
    return {false, arm, elapse};
}

void CGrid::CGridImpl::ScheduleHighlightTimer(int elapseMs)
{
    const int now = GetMilliseconds();
    const HighlightTimerPlan plan =
        PlanHighlightTimer(m_timers.highlightStartMs, m_timers.highlightElapseMs, now, elapseMs);
    if (plan.runNow)
    {
        OnHighlightTimer();
        return;
    }
    if (!plan.arm || !IsWindowLive())
        return;
    m_timers.highlightStartMs = now;
    m_timers.highlightElapseMs = plan.elapseMs;
    m_marshal.pOwner->SetTimer(TimerHighlight, static_cast<UINT>(plan.elapseMs), nullptr);
}

void CGrid::CGridImpl::OnHighlightTimer()
{
    if (IsWindowLive())
        m_marshal.pOwner->KillTimer(TimerHighlight);
    m_timers.highlightElapseMs = -1;
    if (!IsWindowLive())
        return;
    // Only visible rows expire and count; rows off screen keep their expiries until they are scrolled in.
    struct Range
    {
        CRowList* list;
        int first;
    };
    const Range ranges[] = {{m_pFixedRows, 0}, {m_pScrollingRows, std::max(m_layout.topRow, 0)}};
    const int now = GetMilliseconds();
    bool found = false;
    int nearest = 0;
    for (const Range& range : ranges)
    {
        const int last = GetLastVisibleIndexOf(range.list);
        for (int i = range.first; i <= last; ++i)
        {
            CGridItem* row = range.list->GetRow(i);
            if (row == nullptr)
                continue;
            row->ExpireHighlights();
            const int expiry = row->GetNextExpiry();
            if (expiry == -1)
                continue;
            const int left = ClockDifference(now, expiry);
            if (!found || left < nearest)
                nearest = left;
            found = true;
        }
    }
    if (found)
        ScheduleHighlightTimer(std::max(nearest, kMinHighlightElapseMs));
}

void CGrid::CGridImpl::OnTimer(UINT_PTR id)
{
    if (!IsWindowLive())
        return;
    switch (id)
    {
    case TimerHighlight:
        OnHighlightTimer();
        break;
    case TimerTooltip:
        HideTooltips();
        m_marshal.pOwner->KillTimer(TimerTooltip);
        break;
    case TimerMarshalledRelayout:
    case TimerHeaderRelayout:
        OnRelayoutTimer(id);
        break;
    case TimerEnsureVisible:
        OnEnsureVisibleTimer();
        break;
    case TimerAutoScroll:
        OnAutoScrollTimer();
        break;
    default:
        break;
    }
}

// Timers 3 and 5 fire once: the relayout waited for a burst of marshalled additions or width changes.
void CGrid::CGridImpl::OnRelayoutTimer(UINT_PTR id)
{
    m_marshal.pOwner->KillTimer(id);
    UpdateLayout();
    if (id == TimerHeaderRelayout)
        InvalidateAll();
}

void CGrid::CGridImpl::KillTimers()
{
    CGrid* grid = m_marshal.pOwner;
    if (grid->m_hWnd == nullptr)
        return;
    for (UINT_PTR id : {TimerHighlight, TimerAutoScroll, TimerTooltip, TimerMarshalledRelayout, TimerEnsureVisible,
                        TimerHeaderRelayout})
        grid->KillTimer(id);
    m_timers.highlightElapseMs = -1;
}

} // namespace GUI
} // namespace Quorix
