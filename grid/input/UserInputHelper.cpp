// Turns window messages into calls of typed input handlers.
#include "grid/input/UserInputHelper.h"

namespace Quorix
{
namespace GUI
{

namespace
{

// The cast to short restores the sign that LOWORD drops: a low word of 0xFFF6 gives -10, not
// 65526. Client coordinates turn negative when a captured mouse moves left of or above the client
// area.
int SignedLow(LPARAM lParam)
{
    return static_cast<short>(LOWORD(lParam));
}

int SignedHigh(LPARAM lParam)
{
    return static_cast<short>(HIWORD(lParam));
}

} // namespace

// Unpacks the parameters and makes one virtual call, so a derived class receives a message by
// overriding its handler. The handler's answer is returned as it is, and result is passed through
// without being read or written here.
bool CUserInputHelper::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // These five values are worked out for every message, but each case uses only those that fit
    // its parameter layout.
    const UINT flags = static_cast<UINT>(wParam);
    const int x = SignedLow(lParam);
    const int y = SignedHigh(lParam);
    // The same words without sign, for counts, flags, codes and sizes.
    const UINT low = LOWORD(lParam);
    const UINT high = HIWORD(lParam);
    switch (message)
    {
    case WM_MOUSEMOVE:
        return OnMouseMove(flags, x, y, result);
    case WM_LBUTTONDOWN:
        return OnLButtonDown(flags, x, y, result);
    case WM_LBUTTONUP:
        return OnLButtonUp(flags, x, y, result);
    case WM_LBUTTONDBLCLK:
        return OnLButtonDblClk(flags, x, y, result);
    case WM_RBUTTONDOWN:
        return OnRButtonDown(flags, x, y, result);
    case WM_RBUTTONUP:
        return OnRButtonUp(flags, x, y, result);
    case WM_RBUTTONDBLCLK:
        return OnRButtonDblClk(flags, x, y, result);
    case WM_MBUTTONDOWN:
        return OnMButtonDown(flags, x, y, result);
    case WM_MBUTTONUP:
        return OnMButtonUp(flags, x, y, result);
    case WM_MBUTTONDBLCLK:
        return OnMButtonDblClk(flags, x, y, result);
    case WM_CAPTURECHANGED:
        return OnCaptureChanged(reinterpret_cast<HWND>(lParam), result);
    // The low word is the hit-test code and the high word the mouse message that caused this one.
    // The code arrives unsigned, so HTERROR (-2) is seen as 65534.
    case WM_SETCURSOR:
        return OnSetCursor(reinterpret_cast<HWND>(wParam), low, high, result);
    case WM_MOUSELEAVE:
        return OnMouseLeave(result);
    // The message also carries key flags and a position, but the handler gets neither.
    case WM_MOUSEHOVER:
        return OnMouseHover(result);
    // In the key messages wParam is a virtual-key code for the down and up kinds and a character
    // code for the char kinds. In the high word, 0x4000 (KF_REPEAT) tells that the key was already
    // down.
    case WM_KEYDOWN:
        return OnKeyDown(wParam, low, high, result);
    case WM_KEYUP:
        return OnKeyUp(wParam, low, high, result);
    case WM_CHAR:
        return OnChar(wParam, low, high, result);
    case WM_DEADCHAR:
        return OnDeadChar(wParam, low, high, result);
    case WM_SYSKEYDOWN:
        return OnSysKeyDown(wParam, low, high, result);
    case WM_SYSKEYUP:
        return OnSysKeyUp(wParam, low, high, result);
    case WM_SYSCHAR:
        return OnSysChar(wParam, low, high, result);
    case WM_SYSDEADCHAR:
        return OnSysDeadChar(wParam, low, high, result);
    case WM_SIZE:
        // Sizes take the unsigned words: a width of 40000 stays 40000, where SignedLow would make
        // it -25536.
        return OnSize(flags, static_cast<int>(low), static_cast<int>(high), result);
    case WM_HSCROLL:
        // Here the words come from wParam: the scroll code, then a position that has meaning only
        // for the thumb codes and is limited to 16 bits. The handle is null when the window's own
        // scroll bar sent the message.
        return OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam), result);
    case WM_VSCROLL:
        return OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam), result);
    default:
        // Messages without a case, WM_MOUSEWHEEL among them, end here with result untouched.
        return false;
    }
}

// This default and those below answer false and leave result unset, so an override that answers
// true must set result itself if its caller needs a value.
bool CUserInputHelper::OnMouseMove(UINT, int, int, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnLButtonDown(UINT, int, int, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnLButtonUp(UINT, int, int, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnLButtonDblClk(UINT, int, int, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnRButtonDown(UINT, int, int, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnRButtonUp(UINT, int, int, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnRButtonDblClk(UINT, int, int, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnMButtonDown(UINT, int, int, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnMButtonUp(UINT, int, int, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnMButtonDblClk(UINT, int, int, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnCaptureChanged(HWND, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnSetCursor(HWND, UINT, UINT, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnMouseLeave(LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnMouseHover(LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnKeyDown(WPARAM, UINT, UINT, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnKeyUp(WPARAM, UINT, UINT, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnChar(WPARAM, UINT, UINT, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnDeadChar(WPARAM, UINT, UINT, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnSysKeyDown(WPARAM, UINT, UINT, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnSysKeyUp(WPARAM, UINT, UINT, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnSysChar(WPARAM, UINT, UINT, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnSysDeadChar(WPARAM, UINT, UINT, LRESULT*)
{
    return false;
}

// An override gets width and height from 0 to 65535, both 0 when the window is minimized.
bool CUserInputHelper::OnSize(UINT, int, int, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnHScroll(UINT, UINT, HWND, LRESULT*)
{
    return false;
}

bool CUserInputHelper::OnVScroll(UINT, UINT, HWND, LRESULT*)
{
    return false;
}

} // namespace GUI
} // namespace Quorix
