// The frame window: menu, accelerators, icon and title from one resource id, the view and the control bars it
// lays out, command routing and the update of menus, bars and the status-bar prompt.
#ifndef MFC_AFXFRAME_H
#define MFC_AFXFRAME_H

#include "mfc/afxres.h"
#include "mfc/afxwin.h"

#include <vector>

class CControlBar;
class CDocument;
class CView;

// A top-level frame. LoadFrame creates it with the menu, accelerators and icon of a resource id and the first part
// of that id's string as its title; OnCreateClient creates the view named by the creation context. Control bars
// register themselves when created on the frame; RecalcLayout stacks the visible ones along the top and bottom
// edges and gives the view the rest. Commands travel: active view (then its document, then the document's
// template), the frame's own map, the application. A frame is a heap object that deletes itself after
// WM_NCDESTROY; the main frame's destruction posts WM_QUIT. GUI thread only.
class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)

public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault; // CW_USEDEFAULT position and size

    // Fails (and the frame is gone) when the window cannot be created or its menu is missing.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                        DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument(); // the active view's document; null without one
    // Activates the view, sends WM_INITIALUPDATE to the views when bMakeVisible and shows the frame (the
    // application's m_nCmdShow for the main window), then sets the title.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);

    // Control bars: registered by their own creation, not owned.
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    CControlBar* GetControlBar(UINT nID); // the registered bar with that child id; null when none
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // NOTE: bars stay docked where their alignment puts them; floating and re-docking are not supported. Docking
    // records the sides that may take bars, and DockControlBar puts the bar at the top (or the first allowed side).
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    // Places the visible bars and the view in the client area now.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE); // at the next idle update

    // The status bar's first pane; the prompt of a command id is its string's text before "\n".
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    virtual CWnd* GetMessageBar(); // the AFX_IDW_STATUS_BAR child; null without one
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
    HACCEL GetDefaultAccelerator() const { return m_hAccelTable; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override; // the frame's accelerators
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    BOOL m_bAutoMenuEnable; // TRUE: menu items without a command handler are disabled

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    void PostNcDestroy() override; // deletes the frame

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnInitMenuPopup(HMENU hPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    CString m_strTitle;     // the frame's own title (first part of its resource string)
    HACCEL m_hAccelTable;   // loaded from the resource id; null when there is none
    HMENU m_hMenuDefault;   // the menu LoadFrame loaded; destroyed with the window
    CView* m_pViewActive;   // not owned; null while no view is active
    UINT m_nIDTracking;     // the prompt id the menu selection asks for now
    UINT m_nIDLastMessage;  // the prompt id shown last; AFX_IDS_IDLEMESSAGE when the idle message is shown
    DWORD m_dwDockStyle;    // CBRS_ALIGN_ sides that accept bars (EnableDocking)
    BOOL m_bInRecalcLayout; // guards RecalcLayout against the WM_SIZE it causes
    BOOL m_bDelayedLayout;  // DelayRecalcLayout asked for a layout at the next idle update
    std::vector<CControlBar*> m_listControlBars; // not owned, in creation order

    friend class CControlBar;
    DECLARE_MESSAGE_MAP()
};

#endif // MFC_AFXFRAME_H
