// Compiled by CompileCheck.cmake, never linked. Without QX_WRONG every handler has the signature its entry expects
// (one is a handler of a base class) and the map must compile; with QX_WRONG each of the seven marked handlers
// is wrong and each must be refused by its entry's thunk.
#include "mfc/afxwin.h"

class CCheckBase : public CWnd
{
protected:
    afx_msg void OnBaseCommand();
};

class CCheckWnd : public CCheckBase
{
protected:
#ifdef QX_WRONG
    afx_msg void OnSize(int cx, int cy); // the type argument is missing
#else
    afx_msg void OnSize(UINT nType, int cx, int cy);
#endif
#ifdef QX_WRONG
    afx_msg void OnCommandA(UINT nID); // ON_COMMAND handlers take nothing
#else
    afx_msg void OnCommandA();
#endif
#ifdef QX_WRONG
    afx_msg void OnUserMessage(WPARAM wParam, LPARAM lParam); // ON_MESSAGE handlers answer an LRESULT
#else
    afx_msg LRESULT OnUserMessage(WPARAM wParam, LPARAM lParam);
#endif
#ifdef QX_WRONG
    afx_msg void OnUpdateCommandA(CWnd* pWnd); // update handlers take a CCmdUI*
#else
    afx_msg void OnUpdateCommandA(CCmdUI* pCmdUI);
#endif
#ifdef QX_WRONG
    afx_msg void OnCreate(LPCREATESTRUCT lpCreateStruct); // WM_CREATE answers an int
#else
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
#endif
#ifdef QX_WRONG
    afx_msg void OnReflectedUpdate(); // _EX handlers answer whether they took the notification
#else
    afx_msg BOOL OnReflectedUpdate();
#endif
#ifdef QX_WRONG
    afx_msg void OnItemNotify(NMHDR* pNMHDR); // the result pointer is missing
#else
    afx_msg void OnItemNotify(NMHDR* pNMHDR, LRESULT* pResult);
#endif
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCheckWnd, CCheckBase)
ON_WM_SIZE()
ON_WM_CREATE()
ON_COMMAND(40001, &CCheckWnd::OnCommandA)
ON_COMMAND(40002, &CCheckWnd::OnBaseCommand)
ON_MESSAGE(WM_USER, &CCheckWnd::OnUserMessage)
ON_UPDATE_COMMAND_UI(40001, &CCheckWnd::OnUpdateCommandA)
ON_CONTROL_REFLECT_EX(EN_UPDATE, &CCheckWnd::OnReflectedUpdate)
ON_NOTIFY(NM_CLICK, 100, &CCheckWnd::OnItemNotify)
END_MESSAGE_MAP()
