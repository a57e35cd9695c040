// CGrid::CGridImpl: the timers of the grid window.
//   ScheduleHighlightTimer -> PlanHighlightTimer -> SetTimer(0) or OnHighlightTimer at once
//   WM_TIMER -> CGrid::OnTimer -> OnTimer(id)
#include "grid/window/GridImpl.h"

#include "grid/Milliseconds.h"

namespace Quorix
{
namespace GUI
{

namespace
{

const int kMinHighlightElapseMs = 10;

} // namespace

int RemainingHighlightMs(int startMs, int elapseMs, int nowMs)
{
    if (startMs == 0 || nowMs < startMs)
        return -1;
    const int remaining = startMs + elapseMs - nowMs;
    return remaining >= 0 ? remaining : -1;
}

HighlightTimerPlan PlanHighlightTimer(int startMs, int elapseMs, int nowMs, int requestedMs)
{
    if (requestedMs <= 0)
        return {true, false, 0};
    const int elapse = requestedMs < kMinHighlightElapseMs ? kMinHighlightElapseMs : requestedMs;
    const int remaining = RemainingHighlightMs(startMs, elapseMs, nowMs);
    // A pending timer with exactly 0 left stays armed.
    const bool arm = remaining == -1 || (remaining > 0 && elapse < remaining);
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
    // NOTE: no row carries a highlight yet, so the expiry scan has nothing to expire or re-arm.
    if (IsWindowLive())
        m_marshal.pOwner->KillTimer(TimerHighlight);
    m_timers.highlightStartMs = 0;
    m_timers.highlightElapseMs = 0;
}

void CGrid::CGridImpl::OnTimer(UINT_PTR id)
{
    if (id == TimerHighlight)
        OnHighlightTimer();
    else if (id == TimerMarshalledRelayout || id == TimerHeaderRelayout)
        OnRelayoutTimer(id);
    // NOTE: timers 1, 2 and 4 have no work yet.
}

// Timers 3 and 5 fire once: the relayout waited for a burst of marshalled additions or width changes.
void CGrid::CGridImpl::OnRelayoutTimer(UINT_PTR id)
{
    if (!IsWindowLive())
        return;
    m_marshal.pOwner->KillTimer(id);
    UpdateLayout();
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
    m_timers.highlightStartMs = 0;
    m_timers.highlightElapseMs = 0;
}

} // namespace GUI
} // namespace Quorix
