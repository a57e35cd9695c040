// The window classes the framework-window tests drive: a probe window whose map covers the entry kinds, and
// child edit boxes with and without reflected handlers. Each records what reached it in a shared event log.
#ifndef TESTS_MFC_WINDOWS_PROBEWND_H
#define TESTS_MFC_WINDOWS_PROBEWND_H

#include "mfc/afxwin.h"

#include <string>
#include <vector>

namespace QxTest
{

// Events in arrival order, e.g. "PreSubclassWindow", "WindowProc WM_NCCREATE", "OnCreate".
typedef std::vector<std::string> EventLog;

const char kProbeClassName[] = "QxTest.Probe"; // registered with DefWindowProc, like the grid's class
const UINT kEditId = 101;                      // child id of the probes' edit boxes
const UINT kCommandA = 40001;                  // handled by ON_COMMAND, with an update handler
const UINT kCommandRangeFirst = 40010;         // ON_COMMAND_RANGE first..last
const UINT kCommandRangeLast = 40019;
const UINT kCommandNoHandler = 40050; // nothing handles it
const UINT kProbeNotifyCode = 0x1234; // a notification code only the probes know

extern const UINT kProbeRegisteredMessage; // registered by a static initialiser, after the maps were built
extern const UINT kNeverRegisteredMessage; // stays 0: its entry must match nothing, not even WM_NULL

// Registers kProbeClassName once; true when it exists.
bool RegisterProbeClass();
// Creates a top-level popup of kProbeClassName at (x, y), shown without activating it.
BOOL CreateProbePopup(CWnd& wnd, int x, int y, int cx, int cy);
// Creates an EDIT child with kEditId inside parent.
BOOL CreateChildEdit(CWnd& edit, CWnd& parent);

class CProbeWnd : public CWnd
{
public:
    explicit CProbeWnd(EventLog* pLog);

    EventLog* m_pLog;                  // not owned
    HWND m_hWndSeenInCreate = nullptr; // m_hWnd while OnCreate ran
    bool m_bPermanentInCreate = false; // FromHandlePermanent gave this object during OnCreate
    std::string m_lastArgs;            // cracked arguments of the last size/mouse/key/timer/focus handler
    bool m_bCommandAEnabled = true;    // what the update handler of kCommandA decides
    bool m_bEatKeys = false;           // PreTranslateMessage takes WM_KEYDOWN and WM_CHAR
    bool m_bPaintSolid = false;        // WM_PAINT fills the client area with m_paintColor
    COLORREF m_paintColor = RGB(0, 0, 0);
    int m_nPaintCount = 0;
    UINT m_currentMessageInSetText = 0; // GetCurrentMessage()->message after a nested send in OnSetText

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnProbeRegisteredMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNeverRegisteredMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEditUpdate();
    afx_msg void OnCommandA();
    afx_msg void OnUpdateCommandA(CCmdUI* pCmdUI);
    afx_msg void OnCommandInRange(UINT nID);
    afx_msg void OnProbeNotify(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

// A WM_NCDESTROY handler that forgets to chain to CWnd::OnNcDestroy.
class CForgetfulWnd : public CWnd
{
protected:
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()
};

// Records what reaches its own map while it is destroyed; its destructor leaves the window to ~CWnd.
class CDestroyLoggingWnd : public CWnd
{
public:
    explicit CDestroyLoggingWnd(EventLog* pLog) : m_pLog(pLog) {}
    EventLog* m_pLog; // not owned

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

// An edit box without a map of its own; its PreTranslateMessage is recorded and may take keys.
class CProbeEdit : public CWnd
{
public:
    explicit CProbeEdit(EventLog* pLog) : m_pLog(pLog) {}
    EventLog* m_pLog;        // not owned
    bool m_bEatKeys = false; // PreTranslateMessage takes WM_KEYDOWN and WM_CHAR

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;
};

// Takes its own EN_UPDATE through ON_CONTROL_REFLECT.
class CReflectEdit : public CProbeEdit
{
public:
    using CProbeEdit::CProbeEdit;

protected:
    afx_msg void OnReflectedUpdate();
    DECLARE_MESSAGE_MAP()
};

// Takes its own EN_UPDATE through ON_CONTROL_REFLECT_EX and answers m_bTake.
class CReflectExEdit : public CProbeEdit
{
public:
    using CProbeEdit::CProbeEdit;
    bool m_bTake = false;

protected:
    afx_msg BOOL OnReflectedUpdate();
    DECLARE_MESSAGE_MAP()
};

// A child that takes kProbeNotifyCode notifications about itself through ON_NOTIFY_REFLECT (answer 77).
class CReflectNotifyWnd : public CProbeEdit
{
public:
    using CProbeEdit::CProbeEdit;

protected:
    afx_msg void OnReflectedNotify(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};

} // namespace QxTest

#endif
