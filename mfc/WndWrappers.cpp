// CWnd's thin win32 wrappers and its default message handlers (each passes the current message on).
#include "mfc/afxwin.h"

// Forwards window operations to win32 through m_hWnd and wraps the window, DC and font handles
// that come back with the matching FromHandle. The wrappers that use m_hWnd assert it in debug
// terms only, so the object must be attached to a window first. The handlers in the second half
// ignore their decoded parameters and call Default(), which takes no arguments and works on the
// current message that AfxCallWndProc recorded for the thread. An override that passes changed
// arguments to its base handler therefore does not change what the window's own procedure
// receives.
CWnd* CWnd::GetParent() const
{
    ASSERT(m_hWnd != nullptr);
    // For a top-level popup win32 answers the owner window here, so the result is not necessarily
    // a window that this one is a child of.
    return FromHandle(::GetParent(m_hWnd));
}

// An owner set with SetOwner wins and needs no window on this object; without one the call falls
// through to GetParent, which asserts the handle.
CWnd* CWnd::GetOwner() const
{
    return m_hWndOwner != nullptr ? FromHandle(m_hWndOwner) : GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    // The handle is stored, not the object, and it is read once. An owner whose window does not
    // exist yet stores null, which GetOwner treats as no owner at all.
    m_hWndOwner = pOwnerWnd != nullptr ? pOwnerWnd->m_hWnd : nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    ASSERT(m_hWnd != nullptr);
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int nID)
{
    ASSERT(m_hWnd != nullptr);
    // The answer is the previous ID. Zero is ambiguous: the old ID was 0, or the call failed.
    return static_cast<int>(SetWindowLongPtrA(m_hWnd, GWLP_ID, nID));
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    ASSERT(m_hWnd != nullptr);
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

CWnd* CWnd::GetDesktopWindow()
{
    return FromHandle(::GetDesktopWindow());
}

DWORD CWnd::GetStyle() const
{
    ASSERT(m_hWnd != nullptr);
    return static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    ASSERT(m_hWnd != nullptr);
    return static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_EXSTYLE));
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    ASSERT(m_hWnd != nullptr);
    const DWORD dwStyle = GetStyle();
    // Removal comes before adding, so a bit named in both masks ends up set: style 0x5 with remove
    // 0x4 and add 0x6 gives 0x1, then 0x7.
    const DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    // FALSE means that nothing had to change, not that something failed; the SetWindowPos below is
    // skipped too, even with nFlags given.
    if (dwStyle == dwNewStyle)
        return FALSE;
    SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(dwNewStyle));
    // Changing the style bits does not redraw the frame; a caller that needs this passes
    // SWP_FRAMECHANGED. The flags added here make win32 ignore the zero position and size, so the
    // window stays where it is.
    if (nFlags != 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, nFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CWnd::Invalidate(BOOL bErase)
{
    ASSERT(m_hWnd != nullptr);
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    ASSERT(m_hWnd != nullptr);
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

// A null region invalidates the whole client area. Win32 only reads the region, so the caller
// still owns it.
void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase)
{
    ASSERT(m_hWnd != nullptr);
    ::InvalidateRgn(m_hWnd, pRgn != nullptr ? static_cast<HRGN>(pRgn->GetSafeHandle()) : nullptr, bErase);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    ASSERT(m_hWnd != nullptr);
    ::ValidateRect(m_hWnd, lpRect);
}

// Sends WM_PAINT straight to the window procedure before returning, and does nothing when the
// update region is empty.
void CWnd::UpdateWindow()
{
    ASSERT(m_hWnd != nullptr);
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL bErase)
{
    ASSERT(m_hWnd != nullptr);
    return ::GetUpdateRect(m_hWnd, lpRect, bErase);
}

// Win32 copies into an existing region, so pRgn must already hold one; the answer is the region's
// complexity code, not a success flag.
int CWnd::GetUpdateRgn(CRgn* pRgn, BOOL bErase)
{
    ASSERT(m_hWnd != nullptr && pRgn != nullptr);
    return ::GetUpdateRgn(m_hWnd, static_cast<HRGN>(pRgn->GetSafeHandle()), bErase);
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    ASSERT(m_hWnd != nullptr);
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    ASSERT(m_hWnd != nullptr);
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    ASSERT(m_hWnd != nullptr);
    ::GetWindowRect(m_hWnd, lpRect);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    ASSERT(m_hWnd != nullptr);
    ::ClientToScreen(m_hWnd, lpPoint);
}

// The rectangle is mapped as its two corner points, and null stands for the screen. With the
// client origin at screen (100, 50), the rectangle (0, 0, 20, 10) becomes (100, 50, 120, 60).
// Passing exactly two points in one call also lets win32 keep left and right in order for mirrored
// windows, which two separate point conversions would not do.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ASSERT(m_hWnd != nullptr);
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    ASSERT(m_hWnd != nullptr);
    ::ScreenToClient(m_hWnd, lpPoint);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ASSERT(m_hWnd != nullptr);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

// A null pwndTo maps to screen coordinates.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ASSERT(m_hWnd != nullptr);
    ::MapWindowPoints(m_hWnd, pwndTo != nullptr ? pwndTo->m_hWnd : nullptr, lpPoint, nCount);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ASSERT(m_hWnd != nullptr);
    ::MapWindowPoints(m_hWnd, pwndTo != nullptr ? pwndTo->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ASSERT(m_hWnd != nullptr);
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    // Win32 wants a size, not a far corner: (10, 20, 110, 70) becomes position 10, 20 with width
    // 100 and height 50.
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

// A null pWndInsertAfter has the value of HWND_TOP, so the window moves to the top of the z-order
// unless nFlags contains SWP_NOZORDER.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    ASSERT(m_hWnd != nullptr);
    return ::SetWindowPos(m_hWnd, pWndInsertAfter != nullptr ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    ASSERT(m_hWnd != nullptr);
    // Win32 checks the length, so it must be set before the call. SetWindowPlacement takes a const
    // structure and leaves this to its caller.
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    ASSERT(m_hWnd != nullptr);
    return ::SetWindowPlacement(m_hWnd, lpwndpl);
}

// The answer tells whether the window was visible before, not whether the call worked.
BOOL CWnd::ShowWindow(int nCmdShow)
{
    ASSERT(m_hWnd != nullptr);
    return ::ShowWindow(m_hWnd, nCmdShow);
}

BOOL CWnd::IsWindowVisible() const
{
    ASSERT(m_hWnd != nullptr);
    return ::IsWindowVisible(m_hWnd);
}

// Nonzero means that the window was disabled before the call.
BOOL CWnd::EnableWindow(BOOL bEnable)
{
    ASSERT(m_hWnd != nullptr);
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsWindowEnabled() const
{
    ASSERT(m_hWnd != nullptr);
    return ::IsWindowEnabled(m_hWnd);
}

CWnd* CWnd::SetFocus()
{
    ASSERT(m_hWnd != nullptr);
    return FromHandle(::SetFocus(m_hWnd));
}

// Win32 looks only at the calling thread's message queue, so focus in another thread's window is
// not found.
CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetCapture()
{
    ASSERT(m_hWnd != nullptr);
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}

// With a null lpfnTimer the ticks arrive as WM_TIMER. Reusing an nIDEvent on the same window
// replaces the running timer.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    ASSERT(m_hWnd != nullptr);
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    ASSERT(m_hWnd != nullptr);
    return ::KillTimer(m_hWnd, nIDEvent);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    ASSERT(m_hWnd != nullptr);
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

// Returns once the message is queued, so a pointer in wParam or lParam must stay valid until the
// message is handled; SendMessage waits for the result instead.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    ASSERT(m_hWnd != nullptr);
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

// A null font selects the system font. The window does not take ownership, so the font must
// outlive its use there.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ASSERT(m_hWnd != nullptr);
    ::SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont != nullptr ? pFont->GetSafeHandle() : nullptr),
                   bRedraw);
}

CFont* CWnd::GetFont() const
{
    ASSERT(m_hWnd != nullptr);
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
}

// Only cbSize is filled in; the caller must set fMask to say which members count, whereas
// GetScrollInfo overwrites fMask with nMask.
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    ASSERT(m_hWnd != nullptr);
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE; // SetScrollInfo answers the position, not success
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    ASSERT(m_hWnd != nullptr);
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ASSERT(m_hWnd != nullptr);
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    ASSERT(m_hWnd != nullptr);
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    ASSERT(m_hWnd != nullptr);
    return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}

int CWnd::GetScrollPos(int nBar) const
{
    ASSERT(m_hWnd != nullptr);
    return ::GetScrollPos(m_hWnd, nBar);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    ASSERT(m_hWnd != nullptr);
    ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow);
}

// The DC must be given back through ReleaseDC on the same window when drawing is done.
CDC* CWnd::GetDC()
{
    ASSERT(m_hWnd != nullptr);
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    ASSERT(m_hWnd != nullptr);
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    ASSERT(m_hWnd != nullptr);
    return pDC != nullptr ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0;
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    ASSERT(m_hWnd != nullptr);
    ::SetWindowTextA(m_hWnd, lpszString);
}

// nMaxCount includes the terminating null but the answer does not: a buffer of 8 takes at most 7
// characters.
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    ASSERT(m_hWnd != nullptr);
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const
{
    ASSERT(m_hWnd != nullptr);
    const int nLength = ::GetWindowTextLengthA(m_hWnd);
    // The length can be larger than the text really copied, so the string is cut to nCopied
    // afterwards. The extra 1 is for the terminating null: "Save" gives nLength 4, a count of 5
    // and nCopied 4.
    const int nCopied = ::GetWindowTextA(m_hWnd, rString.GetBufferSetLength(nLength), nLength + 1);
    rString.ReleaseBuffer(nCopied);
}

int CWnd::GetWindowTextLength() const
{
    ASSERT(m_hWnd != nullptr);
    return ::GetWindowTextLengthA(m_hWnd);
}

BOOL CWnd::OpenClipboard()
{
    ASSERT(m_hWnd != nullptr);
    return ::OpenClipboard(m_hWnd);
}

// ---------------------------------------------------------------------------------------------------------------
// Default handlers

int CWnd::OnCreate(LPCREATESTRUCT)
{
    // The value must be handed on, because -1 makes win32 destroy the new window and CreateEx
    // answer FALSE.
    return static_cast<int>(Default());
}

void CWnd::OnDestroy()
{
    Default();
}

// An override that does not chain here must validate the update region itself, normally with
// BeginPaint, or WM_PAINT keeps coming.
void CWnd::OnPaint()
{
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

// DefWindowProc destroys the window on WM_CLOSE, so an override keeps the window open by not
// chaining.
void CWnd::OnClose()
{
    Default();
}

void CWnd::OnCancelMode()
{
    Default();
}

void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}

// Swallowing this message also stops the system's own Alt handling, such as Alt+F4.
void CWnd::OnSysKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnSysKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnSysChar(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}

// DefWindowProc produces WM_CONTEXTMENU from this message, so OnContextMenu depends on overrides
// chaining.
void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnMButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnMButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnMButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}

BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    Default();
}

void CWnd::OnSetFocus(CWnd*)
{
    Default();
}

void CWnd::OnKillFocus(CWnd*)
{
    Default();
}

UINT CWnd::OnGetDlgCode()
{
    return static_cast<UINT>(Default());
}

void CWnd::OnCaptureChanged(CWnd*)
{
    Default();
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    // TRUE stops further processing; an override that sets its own cursor returns TRUE without
    // chaining, or the default may replace it.
    return static_cast<BOOL>(Default());
}

void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}
