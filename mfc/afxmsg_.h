// Part of afxwin.h: the typed thunks behind the message-map entry macros. Include mfc/afxwin.h, not this file.
#ifndef MFC_AFXMSG__H
#define MFC_AFXMSG__H

#ifndef MFC_AFXWIN_H
#error "include mfc/afxwin.h"
#endif

// Each thunk is a function template over the map's class T and the handler's address. The handler is converted to
// a member pointer of T with the signature MFC gives that message (a plain conversion that also accepts handlers
// of a base class); a handler with any other signature does not convert and the map does not compile.
namespace AfxThunk
{

// Unpacks a packed mouse position, x in the low word and y in the high word. Mouse, MouseWheel and
// ContextMenu rely on it, so all three treat coordinates as signed.
inline CPoint PointFromLParam(LPARAM lParam)
{
    // The casts to short restore the sign that LOWORD and HIWORD drop. With lParam 0xFFF6000A the
    // result is (10, -10); without the casts y would be 65526. Negative values are normal, for
    // example while the mouse is captured outside the window or on a monitor left of the primary
    // one.
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

// An unchecked downcast: nothing verifies that the target really is a T. It holds only when the
// map entry is run on an object of the class whose map contains it, or of a class derived from it.
template<class T> T* Target(CCmdTarget* pTarget)
{
    return static_cast<T*>(pTarget);
}

CWnd* WndFromParam(WPARAM wParam);              // FromHandle of a window passed in wParam
CWnd* WndFromLParam(LPARAM lParam);             // FromHandle of a window passed in lParam
CScrollBar* ScrollBarFromLParam(LPARAM lParam); // null for the window's own scroll bars
CDC* DcFromWParam(WPARAM wParam);               // a temporary CDC over the HDC in wParam

// The handler's int becomes the message result: win32 goes on creating the window for 0 and
// destroys it for -1. The TRUE returned by the thunk is separate and only says that the message
// was handled.
template<class T, auto pmf> BOOL Create(CCmdTarget* p, AFX_MSGCALL& c)
{
    // Since pmf is declared auto, the template itself accepts an address of any type, and this
    // initialisation is where the signature is enforced. Being constexpr, it is settled at compile
    // time. An overloaded handler name fails earlier, because auto cannot choose between
    // overloads.
    constexpr int (T::*fn)(LPCREATESTRUCT) = pmf;
    // The CREATESTRUCT belongs to the sender of WM_CREATE, so a handler must copy what it wants to
    // keep after returning.
    c.lResult = (Target<T>(p)->*fn)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
    return TRUE;
}

// Serves messages whose parameters the handler does not receive. A handler that needs them has to
// be mapped with ON_MESSAGE instead.
template<class T, auto pmf> BOOL Void(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)() = pmf;
    (Target<T>(p)->*fn)();
    // The handler returns nothing, so the result is fixed at 0, which win32 takes as "processed"
    // for the messages mapped to this thunk.
    c.lResult = 0;
    return TRUE;
}

// The handler's answer is the message result: nonzero tells win32 that the background has been
// erased, zero leaves it marked for erasing in the later BeginPaint.
template<class T, auto pmf> BOOL EraseBkgnd(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr BOOL (T::*fn)(CDC*) = pmf;
    // The handler gets a wrapper that does not own the DC and must not store the pointer beyond
    // the message.
    c.lResult = (Target<T>(p)->*fn)(DcFromWParam(c.wParam));
    return TRUE;
}

// Passes the resize kind (SIZE_ code), then the client width and height. The words stay unsigned
// because sizes are never negative: lParam 0x02580320 gives 800 by 600.
template<class T, auto pmf> BOOL Size(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(UINT, int, int) = pmf;
    (Target<T>(p)->*fn)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    c.lResult = 0;
    return TRUE;
}

// Shared by the key and character messages. The low word of lParam is the repeat count and the
// high word holds the flags, so lParam bit 31 (key released) reaches the handler as 0x8000 and bit
// 30 (key was already down) as 0x4000. For lParam 0x001E0001 the handler sees one repeat and flags
// 0x1E, the scan code.
template<class T, auto pmf> BOOL Key(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(UINT, UINT, UINT) = pmf;
    (Target<T>(p)->*fn)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    c.lResult = 0;
    return TRUE;
}

// Shared by the button and move messages. The first argument carries the MK_ flags for buttons and
// modifier keys held down; the point is in client coordinates.
template<class T, auto pmf> BOOL Mouse(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(UINT, CPoint) = pmf;
    (Target<T>(p)->*fn)(static_cast<UINT>(c.wParam), PointFromLParam(c.lParam));
    c.lResult = 0;
    return TRUE;
}

// Unlike in the other mouse messages, wParam is split here and the point is in screen coordinates.
// The handler's BOOL is only the message result; the thunk reports the message as handled even
// when it is FALSE.
template<class T, auto pmf> BOOL MouseWheel(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr BOOL (T::*fn)(UINT, short, CPoint) = pmf;
    // The wheel distance needs the cast to short to keep its direction: wParam 0xFF880008 means
    // MK_CONTROL and -120, one notch towards the user, which would otherwise read as 65416.
    c.lResult = (Target<T>(p)->*fn)(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), PointFromLParam(c.lParam));
    return TRUE;
}

// The timer id keeps its full pointer width, so an id made from an address survives in a 64-bit
// build. The callback address in lParam is not passed on.
template<class T, auto pmf> BOOL Timer(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(UINT_PTR) = pmf;
    (Target<T>(p)->*fn)(static_cast<UINT_PTR>(c.wParam));
    c.lResult = 0;
    return TRUE;
}

// The position fits in 16 bits and has a meaning only for the SB_THUMBTRACK and SB_THUMBPOSITION
// codes. For ranges above 65535 the handler must ask the scroll bar for its position, for example
// with GetScrollInfo.
template<class T, auto pmf> BOOL Scroll(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(UINT, UINT, CScrollBar*) = pmf;
    (Target<T>(p)->*fn)(LOWORD(c.wParam), HIWORD(c.wParam), ScrollBarFromLParam(c.lParam));
    c.lResult = 0;
    return TRUE;
}

// The window passed is the other party: the one losing the focus for WM_SETFOCUS, the one gaining
// it for WM_KILLFOCUS. Win32 may send a null handle when there is no such window.
template<class T, auto pmf> BOOL Focus(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(CWnd*) = pmf;
    (Target<T>(p)->*fn)(WndFromParam(c.wParam));
    c.lResult = 0;
    return TRUE;
}

// Kept apart from Focus although the handler signature is the same, because WM_CAPTURECHANGED
// carries the window that gains the capture in lParam, not in wParam.
template<class T, auto pmf> BOOL CaptureChanged(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(CWnd*) = pmf;
    (Target<T>(p)->*fn)(WndFromLParam(c.lParam));
    c.lResult = 0;
    return TRUE;
}

// The DLGC_ flags answered by the handler go back to the dialog manager as the result, and decide
// which keys the control receives for itself.
template<class T, auto pmf> BOOL GetDlgCode(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr UINT (T::*fn)() = pmf;
    c.lResult = (Target<T>(p)->*fn)();
    return TRUE;
}

// The handler gets the window under the cursor, the hit-test code and the mouse message that
// caused the call. Its TRUE becomes the result and stops win32 from setting a cursor of its own.
template<class T, auto pmf> BOOL SetCursor(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr BOOL (T::*fn)(CWnd*, UINT, UINT) = pmf;
    c.lResult = (Target<T>(p)->*fn)(WndFromParam(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    return TRUE;
}

// The point is in screen coordinates. When the menu is asked for from the keyboard, lParam is -1
// and the signed unpacking yields (-1, -1), which the handler can test before choosing a place
// itself.
template<class T, auto pmf> BOOL ContextMenu(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(CWnd*, CPoint) = pmf;
    (Target<T>(p)->*fn)(WndFromParam(c.wParam), PointFromLParam(c.lParam));
    c.lResult = 0;
    return TRUE;
}

// When the BOOL is FALSE, lParam really points to a single RECT. The cast still works for it
// because rgrc is the first member, but the handler may then touch rgrc[0] only. The result is
// fixed at 0, so a handler of this form cannot answer WVR_ flags.
template<class T, auto pmf> BOOL NcCalcSize(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(BOOL, NCCALCSIZE_PARAMS*) = pmf;
    (Target<T>(p)->*fn)(static_cast<BOOL>(c.wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(c.lParam));
    c.lResult = 0;
    return TRUE;
}

// NOTE: the framework has no CMenu; the popup arrives as its handle.
template<class T, auto pmf> BOOL InitMenuPopup(CCmdTarget* p, AFX_MSGCALL& c)
{
    // The UINT is the position of the item that opens the popup, and the BOOL is nonzero when the
    // popup is the window (system) menu.
    constexpr void (T::*fn)(HMENU, UINT, BOOL) = pmf;
    (Target<T>(p)->*fn)(reinterpret_cast<HMENU>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    c.lResult = 0;
    return TRUE;
}

// The first argument is a command id, or the position of the item when the flags contain MF_POPUP.
// When the menu closes, the flags arrive as 0xFFFF with a null menu; as a UINT that is 65535, so
// comparing with -1 would not match.
template<class T, auto pmf> BOOL MenuSelect(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(UINT, UINT, HMENU) = pmf;
    (Target<T>(p)->*fn)(LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<HMENU>(c.lParam));
    c.lResult = 0;
    return TRUE;
}

// Passes both parameters raw and returns the handler's LRESULT unchanged. A zero result still
// counts as handled, so the handler has no means of declining the message here.
template<class T, auto pmf> BOOL Message(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr LRESULT (T::*fn)(WPARAM, LPARAM) = pmf;
    c.lResult = (Target<T>(p)->*fn)(c.wParam, c.lParam);
    return TRUE;
}

// Leaves the call record alone: no id goes to the handler and no result is set. Control
// notifications use it as well as commands, since their handlers take no arguments either.
template<class T, auto pmf> BOOL Command(CCmdTarget* p, AFX_MSGCALL&)
{
    constexpr void (T::*fn)() = pmf;
    (Target<T>(p)->*fn)();
    return TRUE;
}

// Here the handler's own answer replaces the fixed TRUE, so it decides whether the notification
// counts as handled.
template<class T, auto pmf> BOOL CommandEx(CCmdTarget* p, AFX_MSGCALL&)
{
    constexpr BOOL (T::*fn)() = pmf;
    return (Target<T>(p)->*fn)();
}

// One entry covers a whole span of ids, so the id comes from the call and not from the entry: with
// a range of 100 to 109, choosing item 103 calls the handler with 103.
template<class T, auto pmf> BOOL CommandRange(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(UINT) = pmf;
    (Target<T>(p)->*fn)(c.nID);
    return TRUE;
}

// FALSE from the handler lets the command travel on to the next target.
template<class T, auto pmf> BOOL CommandIdEx(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr BOOL (T::*fn)(UINT) = pmf;
    return (Target<T>(p)->*fn)(c.nID);
}

// Two answers travel separately: the returned BOOL says whether the notification was handled,
// while the value for the sending control is written through pResult.
template<class T, auto pmf> BOOL NotifyIdEx(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr BOOL (T::*fn)(UINT, NMHDR*, LRESULT*) = pmf;
    // pExtra is untyped and the cast is unchecked, so whoever dispatches a notification entry must
    // pass an AFX_NOTIFY there. Notify depends on the same rule.
    AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(c.pExtra);
    return (Target<T>(p)->*fn)(c.nID, pNotify->pNMHDR, pNotify->pResult);
}

// The handler sees the item's CCmdUI; it answers "not handled" when it asked to continue routing.
template<class T, auto pmf> BOOL UpdateCommandUI(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(CCmdUI*) = pmf;
    CCmdUI* pCmdUI = static_cast<CCmdUI*>(c.pExtra);
    // Cleared before the call because the same CCmdUI can pass through several handlers; a TRUE
    // left by an earlier one would make this handler look as if it had declined.
    pCmdUI->m_bContinueRouting = FALSE;
    (Target<T>(p)->*fn)(pCmdUI);
    return !pCmdUI->m_bContinueRouting;
}

// The variant without an id, for plain and reflected notifications. It reports the notification as
// handled in every case; a handler that must be able to decline needs the form NotifyIdEx serves.
template<class T, auto pmf> BOOL Notify(CCmdTarget* p, AFX_MSGCALL& c)
{
    constexpr void (T::*fn)(NMHDR*, LRESULT*) = pmf;
    AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(c.pExtra);
    (Target<T>(p)->*fn)(pNotify->pNMHDR, pNotify->pResult);
    return TRUE;
}

} // namespace AfxThunk

// Window messages. Handlers have MFC's names and signatures (see CWnd's default handlers).
#define QX_ON_WM(message, thunk, memberFxn) {message, 0, 0, 0, nullptr, &AfxThunk::thunk<ThisClass, memberFxn>},

// These entries work only where ThisClass names the class that owns the map. The zero code and id
// fields are unused for plain window messages, and the handler name is fixed by the macro, so a
// class that maps a message without declaring the handler binds to the inherited one.
#define ON_WM_CREATE() QX_ON_WM(WM_CREATE, Create, &ThisClass::OnCreate)
#define ON_WM_DESTROY() QX_ON_WM(WM_DESTROY, Void, &ThisClass::OnDestroy)
// WM_NCDESTROY comes after WM_DESTROY, when the child windows are already gone, and is the last
// message a window normally receives.
#define ON_WM_NCDESTROY() QX_ON_WM(WM_NCDESTROY, Void, &ThisClass::OnNcDestroy)
// The handler must validate the update region, usually by constructing a CPaintDC; otherwise win32
// keeps sending WM_PAINT.
#define ON_WM_PAINT() QX_ON_WM(WM_PAINT, Void, &ThisClass::OnPaint)
#define ON_WM_ERASEBKGND() QX_ON_WM(WM_ERASEBKGND, EraseBkgnd, &ThisClass::OnEraseBkgnd)
#define ON_WM_SIZE() QX_ON_WM(WM_SIZE, Size, &ThisClass::OnSize)
#define ON_WM_CLOSE() QX_ON_WM(WM_CLOSE, Void, &ThisClass::OnClose)
#define ON_WM_CANCELMODE() QX_ON_WM(WM_CANCELMODE, Void, &ThisClass::OnCancelMode)
#define ON_WM_KEYDOWN() QX_ON_WM(WM_KEYDOWN, Key, &ThisClass::OnKeyDown)
#define ON_WM_KEYUP() QX_ON_WM(WM_KEYUP, Key, &ThisClass::OnKeyUp)
// For WM_CHAR and WM_SYSCHAR the first handler argument is a character code, where the key-down
// and key-up messages give a virtual-key code.
#define ON_WM_CHAR() QX_ON_WM(WM_CHAR, Key, &ThisClass::OnChar)
#define ON_WM_SYSKEYDOWN() QX_ON_WM(WM_SYSKEYDOWN, Key, &ThisClass::OnSysKeyDown)
#define ON_WM_SYSKEYUP() QX_ON_WM(WM_SYSKEYUP, Key, &ThisClass::OnSysKeyUp)
#define ON_WM_SYSCHAR() QX_ON_WM(WM_SYSCHAR, Key, &ThisClass::OnSysChar)
#define ON_WM_LBUTTONDOWN() QX_ON_WM(WM_LBUTTONDOWN, Mouse, &ThisClass::OnLButtonDown)
#define ON_WM_LBUTTONUP() QX_ON_WM(WM_LBUTTONUP, Mouse, &ThisClass::OnLButtonUp)
// Double-click messages arrive only for windows whose class has the CS_DBLCLKS style. They replace
// the second button-down message, so a handler for rapid clicks may need both entries.
#define ON_WM_LBUTTONDBLCLK() QX_ON_WM(WM_LBUTTONDBLCLK, Mouse, &ThisClass::OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() QX_ON_WM(WM_RBUTTONDOWN, Mouse, &ThisClass::OnRButtonDown)
#define ON_WM_RBUTTONUP() QX_ON_WM(WM_RBUTTONUP, Mouse, &ThisClass::OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() QX_ON_WM(WM_RBUTTONDBLCLK, Mouse, &ThisClass::OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() QX_ON_WM(WM_MBUTTONDOWN, Mouse, &ThisClass::OnMButtonDown)
#define ON_WM_MBUTTONUP() QX_ON_WM(WM_MBUTTONUP, Mouse, &ThisClass::OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() QX_ON_WM(WM_MBUTTONDBLCLK, Mouse, &ThisClass::OnMButtonDblClk)
#define ON_WM_MOUSEMOVE() QX_ON_WM(WM_MOUSEMOVE, Mouse, &ThisClass::OnMouseMove)
#define ON_WM_MOUSEWHEEL() QX_ON_WM(WM_MOUSEWHEEL, MouseWheel, &ThisClass::OnMouseWheel)
#define ON_WM_TIMER() QX_ON_WM(WM_TIMER, Timer, &ThisClass::OnTimer)
// Horizontal and vertical scrolling differ only in the message number, so a handler cannot tell
// the direction from its arguments.
#define ON_WM_HSCROLL() QX_ON_WM(WM_HSCROLL, Scroll, &ThisClass::OnHScroll)
#define ON_WM_VSCROLL() QX_ON_WM(WM_VSCROLL, Scroll, &ThisClass::OnVScroll)
#define ON_WM_SETFOCUS() QX_ON_WM(WM_SETFOCUS, Focus, &ThisClass::OnSetFocus)
#define ON_WM_KILLFOCUS() QX_ON_WM(WM_KILLFOCUS, Focus, &ThisClass::OnKillFocus)
#define ON_WM_GETDLGCODE() QX_ON_WM(WM_GETDLGCODE, GetDlgCode, &ThisClass::OnGetDlgCode)
#define ON_WM_CAPTURECHANGED() QX_ON_WM(WM_CAPTURECHANGED, CaptureChanged, &ThisClass::OnCaptureChanged)
#define ON_WM_SETCURSOR() QX_ON_WM(WM_SETCURSOR, SetCursor, &ThisClass::OnSetCursor)
#define ON_WM_CONTEXTMENU() QX_ON_WM(WM_CONTEXTMENU, ContextMenu, &ThisClass::OnContextMenu)
#define ON_WM_NCCALCSIZE() QX_ON_WM(WM_NCCALCSIZE, NcCalcSize, &ThisClass::OnNcCalcSize)
// Mapped to the thunk without arguments, so the update region that win32 passes in wParam does not
// reach OnNcPaint.
#define ON_WM_NCPAINT() QX_ON_WM(WM_NCPAINT, Void, &ThisClass::OnNcPaint)
#define ON_WM_INITMENUPOPUP() QX_ON_WM(WM_INITMENUPOPUP, InitMenuPopup, &ThisClass::OnInitMenuPopup)
#define ON_WM_MENUSELECT() QX_ON_WM(WM_MENUSELECT, MenuSelect, &ThisClass::OnMenuSelect)

// LRESULT memberFxn(WPARAM, LPARAM). memberFxn is written &Class::Name (the class may be a base).
#define ON_MESSAGE(message, memberFxn) QX_ON_WM(message, Message, memberFxn)
// nMessageVariable: a UINT with static storage holding a registered message id; read at each dispatch, so it may
// be set by another unit's static initialiser after this map was built.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                             \
    {AFX_REGISTERED_MESSAGE, 0, 0, 0, &(nMessageVariable), &AfxThunk::Message<ThisClass, memberFxn>},

// Commands and notifications. Notification codes are kept as their low word, as OnCmdMsg compares them.
#define ON_COMMAND(id, memberFxn)                                                                                      \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND),           static_cast<UINT>(id), static_cast<UINT>(id),                \
     nullptr,    &AfxThunk::Command<ThisClass, memberFxn>},
// void memberFxn(UINT nID)
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                                        \
    {WM_COMMAND,                                                                                                       \
     static_cast<UINT>(CN_COMMAND),                                                                                    \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(idLast),                                                                                        \
     nullptr,                                                                                                          \
     &AfxThunk::CommandRange<ThisClass, memberFxn>},
// BOOL memberFxn(UINT nID): FALSE lets the next command target handle the command too.
#define ON_COMMAND_EX(id, memberFxn)                                                                                   \
    {WM_COMMAND,                                                                                                       \
     static_cast<UINT>(CN_COMMAND),                                                                                    \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(id),                                                                                            \
     nullptr,                                                                                                          \
     &AfxThunk::CommandIdEx<ThisClass, memberFxn>},
// void memberFxn(CCmdUI*)
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                            \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI),         static_cast<UINT>(id), static_cast<UINT>(id),        \
     nullptr,    &AfxThunk::UpdateCommandUI<ThisClass, memberFxn>},
// void memberFxn(NMHDR*, LRESULT*)
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                                          \
    {WM_NOTIFY, static_cast<WORD>(wNotifyCode),         static_cast<UINT>(id), static_cast<UINT>(id),                  \
     nullptr,   &AfxThunk::Notify<ThisClass, memberFxn>},
// BOOL memberFxn(UINT nID, NMHDR*, LRESULT*): FALSE lets the next target see the notification.
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn)                                                         \
    {WM_NOTIFY,                                                                                                        \
     static_cast<WORD>(wNotifyCode),                                                                                   \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(idLast),                                                                                        \
     nullptr,                                                                                                          \
     &AfxThunk::NotifyIdEx<ThisClass, memberFxn>},
// For a control that handles its own notification. The WM_REFLECT_BASE offset keeps this entry
// apart from ON_NOTIFY entries, which concern the window's children, and the ids are 0 because the
// control is itself the sender. The cast to WORD matters since most common-control codes are
// negative: NM_CLICK, -2, is stored as 0xFFFE.
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                                      \
    {WM_NOTIFY + WM_REFLECT_BASE,                                                                                      \
     static_cast<WORD>(wNotifyCode),                                                                                   \
     0,                                                                                                                \
     0,                                                                                                                \
     nullptr,                                                                                                          \
     &AfxThunk::Notify<ThisClass, memberFxn>},
// void memberFxn(): a control notification (WM_COMMAND from control id with that code).
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                                         \
    {WM_COMMAND, static_cast<WORD>(wNotifyCode),          static_cast<UINT>(id), static_cast<UINT>(id),                \
     nullptr,    &AfxThunk::Command<ThisClass, memberFxn>},
// void memberFxn(): the control's own notification, taken before its parent sees it (the parent then never does).
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                                     \
    {WM_COMMAND + WM_REFLECT_BASE,                                                                                     \
     static_cast<WORD>(wNotifyCode),                                                                                   \
     0,                                                                                                                \
     0,                                                                                                                \
     nullptr,                                                                                                          \
     &AfxThunk::Command<ThisClass, memberFxn>},
// BOOL memberFxn(): as above, but FALSE lets the parent see the notification too.
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                                  \
    {WM_COMMAND + WM_REFLECT_BASE,                                                                                     \
     static_cast<WORD>(wNotifyCode),                                                                                   \
     0,                                                                                                                \
     0,                                                                                                                \
     nullptr,                                                                                                          \
     &AfxThunk::CommandEx<ThisClass, memberFxn>},
// BN_CLICKED is 0, the same high word that win32 puts in the WM_COMMAND of a menu item.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
// Sent when the user accepts a choice in the list, whereas CBN_SELCHANGE also comes while the
// selection is merely being moved.
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)

#endif
