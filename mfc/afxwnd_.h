// Part of afxwin.h: CWnd, CScrollBar and the message-loop thread object. Include mfc/afxwin.h, not this file.
#ifndef MFC_AFXWND__H
#define MFC_AFXWND__H

#ifndef MFC_AFXWIN_H
#error "include mfc/afxwin.h"
#endif

// A window object. It owns its window from Create/CreateEx, Attach or SubclassWindow until WM_NCDESTROY (or
// Detach/UnsubclassWindow); its destructor destroys a window it still has, dispatching only to CWnd's own map.
// A per-thread permanent map turns an HWND into its object; FromHandle hands out temporaries, deleted at idle,
// for windows without one. Every window of the framework runs AfxWndProc, which calls WindowProc -> OnWndMsg ->
// the message map -> DefWindowProc (the procedure the window had before it was subclassed).
// A window object is used on the thread that created its window; the wrappers may be called from any thread
// where win32 allows it (SendMessage, PostMessage, IsWindow), nothing else is.
class CWnd : public CCmdTarget
{
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd; // the attached window; null when there is none

    operator HWND() const { return m_hWnd; }
    // NOTE: unlike MFC's, this must not be called through a null pointer; test the pointer first.
    HWND GetSafeHwnd() const { return m_hWnd; }

    // Handle maps (this thread's). FromHandle answers the permanent object or a temporary; null for null.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);
    static void DeleteTempMap(); // deletes this thread's temporary CWnd, CDC and GDI objects

    // Attach fails for a null handle, when this object has a window, or when the window has an object already.
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Attaches and routes the window's messages through this object; PreSubclassWindow runs first.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // Puts the previous procedure back and detaches. When another procedure was subclassed on top since, the
    // framework's stays under it and forwards to the saved one, so the window keeps working.
    HWND UnsubclassWindow();

    // Creation. The one path is CreateEx: PreCreateWindow, then the creation hook attaches and subclasses the new
    // window before its first message. A null class name gets the framework's default class.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                          int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();
    // Creates a modeless dialog from the template through the same creation hook: the object owns the dialog
    // window from its first message, and AfxDlgProc hands WM_INITDIALOG to the object. FALSE when it failed.
    BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow();
    // Offered every message of the thread's loop while this window or a descendant is the target (see CWinThread).
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Message routing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(); // DefWindowProc of the current message
    // The message the thread's framework window procedure handles now (time and cursor position filled in).
    static const MSG* GetCurrentMessage();
    // Offers pMsg to the permanent objects from its target window up the parent chain, ending with hWndStop.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
    // Reflects a notification to the control first (OnChildNotify), then routes it through OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Called on the control for a WM_COMMAND or WM_NOTIFY its parent received; TRUE when the control took it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Sends to every child (and their children when bDeep); bOnlyPerm limits it to windows with an object.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE);

    // Thin wrappers: one win32 call each, its result unchanged.
    CWnd* GetParent() const;
    CWnd* GetOwner() const; // the owner set by SetOwner, else the parent
    void SetOwner(CWnd* pOwnerWnd);
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    CWnd* GetDlgItem(int nID) const;
    static CWnd* GetDesktopWindow();
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Changes GWL_STYLE; with nFlags also SetWindowPos(nFlags | no move, size, z-order, activation). FALSE when
    // nothing changed.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow();
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
    int GetUpdateRgn(CRgn* pRgn, BOOL bErase = FALSE);
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr);

    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const; // null pwndTo: the screen
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;

    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer);
    BOOL KillTimer(UINT_PTR nIDEvent);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    void SetFont(CFont* pFont, BOOL bRedraw = TRUE); // null clears the font
    CFont* GetFont() const;                          // a temporary; null when the window has no font

    // As MFC's: SetScrollInfo fills in cbSize and answers TRUE (win32 answers the new position); GetScrollInfo
    // asks for the parts in nMask whatever lpScrollInfo->fMask holds.
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);

    CDC* GetDC();       // a temporary; give it back with ReleaseDC
    CDC* GetWindowDC(); // likewise
    int ReleaseDC(CDC* pDC);

    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    BOOL OpenClipboard();

protected:
    // Called after the window received WM_NCDESTROY and was detached; a class that deletes itself does it here.
    virtual void PostNcDestroy();

    // Default handlers: each passes the current message on (Default), so a derived handler calls its base for
    // default processing. OnNcDestroy also restores the procedure, detaches and calls PostNcDestroy.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnCancelMode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);

    WNDPROC m_pfnSuper; // the procedure the window had before it was subclassed; null: ::DefWindowProc
    HWND m_hWndOwner;   // set by SetOwner; null: the parent is the owner

    DECLARE_MESSAGE_MAP()

private:
    friend LRESULT AfxCallWndProc(CWnd*, HWND, UINT, WPARAM, LPARAM);
    friend class CWndCreationHook;
    void FinishNcDestroy(); // restore the procedure, detach, PostNcDestroy; runs once per window
};

// A scroll-bar control; exists so that scroll handlers have MFC's signature. The grid's own bars pass null.
class CScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CScrollBar)

public:
    CScrollBar() = default;
};

// The message loop of one thread. The first CWinThread constructed on a thread becomes that thread's current
// thread object (AfxGetThread) until it is destroyed; the application object is one.
// Run: idle work while the queue is empty, then each message through PumpMessage until WM_QUIT.
// PumpMessage: GetMessage, then PreTranslateMessage, which offers the message to each permanent window object from
// its target up the parent chain (WalkPreTranslateTree, ending at the main window) and then to the main window when
// the target lies outside it; only a message nobody took is translated and dispatched.
class CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread();
    ~CWinThread() override;

    CWnd* m_pMainWnd;  // not owned; null when the thread has no main window
    HANDLE m_hThread;  // pseudo handle of the thread that made this object current; null otherwise
    DWORD m_nThreadID; // that thread's id; 0 otherwise
    MSG m_msgCur;      // the message PumpMessage got last

    virtual CWnd* GetMainWnd();
    virtual BOOL InitInstance();
    virtual int Run();          // answers ExitInstance's result after WM_QUIT
    virtual int ExitInstance(); // the exit code of the WM_QUIT message
    virtual BOOL PumpMessage(); // FALSE on WM_QUIT; blocks until a message arrives
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // lCount 0: idle update of the main window's user interface; 1: temporaries deleted. TRUE asks for more.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg); // FALSE for messages that must not restart idle work

private:
    POINT m_ptCursorLast; // position of the last mouse move that counted as idle-restarting
    UINT m_nMsgLast;      // message of that mouse move
};

#endif
