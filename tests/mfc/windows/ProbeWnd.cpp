// The probe windows of the framework-window tests.
#include "ProbeWnd.h"

#include "support/MessageRecorder.h"

#include <cstdio>

namespace QxTest
{

// The system picks this id at run time, so the message map entry refers to a variable and not to a
// constant.
const UINT kProbeRegisteredMessage = RegisterWindowMessageA("QxTest.ProbeRegisteredMessage");
// 0 is also what RegisterWindowMessage returns on failure, so this stands for an entry whose
// registration did not succeed.
const UINT kNeverRegisteredMessage = 0;

namespace
{

// A null log is allowed and drops the event, so a probe can be used without recording.
void Log(EventLog* pLog, const std::string& event)
{
    if (pLog != nullptr)
        pLog->push_back(event);
}

// Takes three numbers whatever the format needs; callers pass 0 for the rest, which snprintf
// ignores. Text beyond 95 characters would be cut off, still terminated.
std::string Format(const char* format, int a, int b, int c)
{
    char text[96];
    std::snprintf(text, sizeof(text), format, a, b, c);
    return text;
}

// WM_KEYUP does not count, so it is neither logged nor eaten by the PreTranslateMessage overrides.
bool IsKey(const MSG* pMsg)
{
    return pMsg->message == WM_KEYDOWN || pMsg->message == WM_CHAR;
}

} // namespace

// May be called before every window: AfxRegisterClass also succeeds when the class is already
// registered.
bool RegisterProbeClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS;
    // The class knows nothing of the framework, so messages reach the object only because creation
    // attaches it to the window.
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kProbeClassName;
    return AfxRegisterClass(&wc) != FALSE;
}

// Returns FALSE if either registration or creation fails. Topmost keeps ordinary windows from
// covering the popup, which matters to tests that read its pixels from the screen.
BOOL CreateProbePopup(CWnd& wnd, int x, int y, int cx, int cy)
{
    if (!RegisterProbeClass() ||
        !wnd.CreateEx(WS_EX_TOPMOST, kProbeClassName, "probe", WS_POPUP, x, y, cx, cy, nullptr, nullptr))
        return FALSE;
    // Shown without activation: under Wine without a window manager, destroying a window that was activated when
    // it was shown waits two seconds.
    wnd.ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

BOOL CreateChildEdit(CWnd& edit, CWnd& parent)
{
    // Left, top, right and bottom, so the edit is 146 x 24. WS_CHILD is missing from the styles
    // because CWnd::Create adds it.
    const RECT rect = {4, 4, 150, 28};
    return edit.Create("EDIT", "", WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, &parent, kEditId);
}

// ---------------------------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_TIMER()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_SETTEXT, &CProbeWnd::OnSetText)
ON_REGISTERED_MESSAGE(kProbeRegisteredMessage, &CProbeWnd::OnProbeRegisteredMessage)
ON_REGISTERED_MESSAGE(kNeverRegisteredMessage, &CProbeWnd::OnNeverRegisteredMessage)
ON_CONTROL(EN_UPDATE, kEditId, &CProbeWnd::OnEditUpdate)
ON_COMMAND(kCommandA, &CProbeWnd::OnCommandA)
ON_UPDATE_COMMAND_UI(kCommandA, &CProbeWnd::OnUpdateCommandA)
ON_COMMAND_RANGE(kCommandRangeFirst, kCommandRangeLast, &CProbeWnd::OnCommandInRange)
ON_NOTIFY(kProbeNotifyCode, kEditId, &CProbeWnd::OnProbeNotify)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CProbeWnd::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CProbeWnd::CProbeWnd(EventLog* pLog) : m_pLog(pLog)
{
}

void CProbeWnd::PreSubclassWindow()
{
    Log(m_pLog, "PreSubclassWindow");
    CWnd::PreSubclassWindow();
}

LRESULT CProbeWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Limited to the two creation messages, so expected logs do not depend on whatever else the
    // system sends.
    if (message == WM_NCCREATE || message == WM_CREATE)
        Log(m_pLog, "WindowProc " + StandardMessageName(message));
    return CWnd::WindowProc(message, wParam, lParam);
}

// Also sees keys meant for a child, because the framework offers a message to the target window
// first and then to its parents. Returning TRUE ends that walk and the message is not dispatched.
BOOL CProbeWnd::PreTranslateMessage(MSG* pMsg)
{
    if (IsKey(pMsg))
    {
        Log(m_pLog, "parent PreTranslateMessage " + StandardMessageName(pMsg->message) +
                        (pMsg->hwnd == m_hWnd ? " for parent" : " for child"));
        if (m_bEatKeys)
            return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

int CProbeWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    Log(m_pLog, "OnCreate");
    m_hWndSeenInCreate = m_hWnd;
    // FromHandlePermanent never makes a temporary wrapper, so equality proves that this very
    // object is already in the handle map during WM_CREATE.
    m_bPermanentInCreate = CWnd::FromHandlePermanent(m_hWnd) == this;
    return CWnd::OnCreate(lpCreateStruct);
}

void CProbeWnd::OnPaint()
{
    // Needed even when nothing is drawn: its constructor and destructor call BeginPaint and
    // EndPaint, and without them the window stays invalid and WM_PAINT keeps coming.
    CPaintDC dc(this);
    if (m_bPaintSolid)
    {
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, m_paintColor);
    }
    ++m_nPaintCount;
}

void CProbeWnd::OnSize(UINT nType, int cx, int cy)
{
    m_lastArgs = Format("size %d %d %d", static_cast<int>(nType), cx, cy);
    CWnd::OnSize(nType, cx, cy);
}

void CProbeWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_lastArgs = Format("lbuttondown %d %d %d", static_cast<int>(nFlags), point.x, point.y);
}

BOOL CProbeWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // The x position is left out because Format takes three numbers. TRUE becomes the result of
    // the message.
    m_lastArgs = Format("wheel %d %d %d", static_cast<int>(nFlags), zDelta, pt.y);
    return TRUE;
}

void CProbeWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_lastArgs =
        Format("keydown %d %d %d", static_cast<int>(nChar), static_cast<int>(nRepCnt), static_cast<int>(nFlags));
}

void CProbeWnd::OnTimer(UINT_PTR nIDEvent)
{
    m_lastArgs = Format("timer %d", static_cast<int>(nIDEvent), 0, 0);
}

void CProbeWnd::OnSetFocus(CWnd* pOldWnd)
{
    m_lastArgs =
        pOldWnd == nullptr ? "setfocus from nobody" : Format("setfocus from %d", pOldWnd->GetDlgCtrlID(), 0, 0);
}

LRESULT CProbeWnd::OnSetText(WPARAM, LPARAM)
{
    // A nested message must not leave its own arguments behind as the current message.
    SendMessage(WM_GETTEXTLENGTH);
    // Read after the nested send on purpose: it must be WM_SETTEXT again by now.
    m_currentMessageInSetText = GetCurrentMessage()->message;
    // Default takes no arguments and forwards the current message, so the window procedure stores
    // the text. That is why the handler can leave its own parameters unnamed.
    return Default();
}

LRESULT CProbeWnd::OnProbeRegisteredMessage(WPARAM wParam, LPARAM lParam)
{
    Log(m_pLog, "OnProbeRegisteredMessage");
    return static_cast<LRESULT>(wParam + lParam);
}

LRESULT CProbeWnd::OnNeverRegisteredMessage(WPARAM, LPARAM)
{
    Log(m_pLog, "OnNeverRegisteredMessage");
    return 1;
}

void CProbeWnd::OnEditUpdate()
{
    Log(m_pLog, "parent EN_UPDATE");
}

void CProbeWnd::OnCommandA()
{
    Log(m_pLog, "OnCommandA");
}

void CProbeWnd::OnUpdateCommandA(CCmdUI* pCmdUI)
{
    // The framework also asks this before running the command, so FALSE keeps OnCommandA from
    // being called.
    pCmdUI->Enable(m_bCommandAEnabled);
}

void CProbeWnd::OnCommandInRange(UINT nID)
{
    Log(m_pLog, Format("OnCommandInRange %d", static_cast<int>(nID), 0, 0));
}

// Matched by both the code and the control id. The 42 differs from the 77 of the reflecting child,
// so the sender can tell which of them answered.
void CProbeWnd::OnProbeNotify(NMHDR* pNMHDR, LRESULT* pResult)
{
    Log(m_pLog, Format("parent notify %d", static_cast<int>(pNMHDR->idFrom), 0, 0));
    *pResult = 42;
}

LRESULT CProbeWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    Log(m_pLog, "WM_IDLEUPDATECMDUI");
    return 0;
}

// ---------------------------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CForgetfulWnd, CWnd)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

void CForgetfulWnd::OnNcDestroy()
{
    // The window procedure still gets the message, but CWnd::OnNcDestroy is what detaches the
    // object and calls PostNcDestroy, so neither happens here.
    Default(); // but no CWnd::OnNcDestroy
}

BEGIN_MESSAGE_MAP(CDestroyLoggingWnd, CWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()

void CDestroyLoggingWnd::OnDestroy()
{
    // Logged before the base call, so this entry precedes anything CWnd::OnDestroy causes.
    Log(m_pLog, "derived OnDestroy");
    CWnd::OnDestroy();
}

BOOL CProbeEdit::PreTranslateMessage(MSG* pMsg)
{
    if (IsKey(pMsg))
    {
        // The child is asked before its parent, so with m_bEatKeys set the parent logs nothing for
        // the key.
        Log(m_pLog, "child PreTranslateMessage " + StandardMessageName(pMsg->message));
        if (m_bEatKeys)
            return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BEGIN_MESSAGE_MAP(CReflectEdit, CProbeEdit)
ON_CONTROL_REFLECT(EN_UPDATE, &CReflectEdit::OnReflectedUpdate)
END_MESSAGE_MAP()

void CReflectEdit::OnReflectedUpdate()
{
    // The plain reflect entry has no return value and counts as handled, so the parent's
    // ON_CONTROL is not reached.
    Log(m_pLog, "child EN_UPDATE");
}

BEGIN_MESSAGE_MAP(CReflectExEdit, CProbeEdit)
ON_CONTROL_REFLECT_EX(EN_UPDATE, &CReflectExEdit::OnReflectedUpdate)
END_MESSAGE_MAP()

BOOL CReflectExEdit::OnReflectedUpdate()
{
    Log(m_pLog, "child EN_UPDATE");
    // FALSE lets the notification go on to the parent, TRUE stops it at the child.
    return m_bTake;
}

BEGIN_MESSAGE_MAP(CReflectNotifyWnd, CProbeEdit)
ON_NOTIFY_REFLECT(kProbeNotifyCode, &CReflectNotifyWnd::OnReflectedNotify)
END_MESSAGE_MAP()

void CReflectNotifyWnd::OnReflectedNotify(NMHDR*, LRESULT* pResult)
{
    Log(m_pLog, "child notify");
    *pResult = 77;
}

} // namespace QxTest
