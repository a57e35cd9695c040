// Control bars: the base that a frame lays out and updates at idle, the toolbar over the common toolbar control
// and the status bar over the common status control.
#ifndef MFC_AFXEXT_H
#define MFC_AFXEXT_H

#include "mfc/afxframe.h"

#include <vector>

// A bar along an edge of its frame. Its CBRS_ style lives in m_dwStyle, not in the window style. Created on a
// frame, it registers with the frame (AddControlBar) and leaves it when destroyed; at idle it runs the update
// handlers of its items through the frame's command routing. The bar draws its borders and the gripper in its
// non-client area. GUI thread only.
class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)

public:
    ~CControlBar() override;

    // The size the bar wants: bStretch fills the frame's width (bHorz) or height.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle); // CBRS_ bits; the non-client borders follow
    // Records the sides the bar may dock on (CBRS_ALIGN_ bits).
    void EnableDocking(DWORD dwDockStyle);
    BOOL IsVisible() const;
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }

    BOOL m_bAutoDelete; // TRUE: deleted after WM_NCDESTROY

protected:
    CControlBar();

    // Splits the style for CreateEx: the CBRS_ bits go to m_dwStyle, the rest is the control's window style.
    DWORD SplitBarStyle(DWORD dwStyle);
    CRect GetBorders() const; // the non-client border widths (left, top, right, bottom) of the current style

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM lParam);
    void PostNcDestroy() override;

    DWORD m_dwStyle;        // CBRS_ alignment, border, tooltip and gripper bits
    DWORD m_dwDockStyle;    // CBRS_ALIGN_ sides allowed by EnableDocking
    CFrameWnd* m_pDockSite; // not owned; the frame the bar registered with, null before creation
    CRect m_rectBorders;    // extra border space inside the edges (CreateEx's rcBorders), pixels

    friend class CFrameWnd;
    DECLARE_MESSAGE_MAP()
};

// A toolbar over the common toolbar control (TOOLBARCLASSNAME). Buttons come from a TOOLBAR resource: version 1,
// button width and height, item count, then the command ids (0 for separators); the images from the bitmap of the
// same id, or from an image list set with TB_SETIMAGELIST. Tooltips (CBRS_TOOLTIPS) are the part of each command's
// string after "\n", answered by the frame; with CBRS_FLYBY the hot button's prompt shows in the status bar.
class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)

public:
    CToolBar();
    ~CToolBar() override; // deletes the loaded bitmap

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);

    // FALSE (the bar unchanged) when the resource is missing or malformed, or the bitmap cannot be added.
    BOOL LoadToolBar(LPCTSTR lpszResourceName);
    BOOL LoadToolBar(UINT nIDResource);
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    // Replaces the buttons; ID_SEPARATOR entries become separators, the others take images in order.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    int CommandToIndex(UINT nIDFind) const; // -1 when no button has that command
    UINT GetItemID(int nIndex) const;       // ID_SEPARATOR for separators and indexes out of range

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    afx_msg void OnHotItemChange(NMHDR* pNMHDR, LRESULT* pResult);

    CSize m_sizeButton;     // button size in pixels (SetSizes)
    CSize m_sizeImage;      // image size in pixels
    HBITMAP m_hbmImageWell; // owned; the bitmap LoadBitmap gave the control; null before

    DECLARE_MESSAGE_MAP()
};

// A status bar over the common status control (STATUSCLASSNAME). Pane 0 (ID_SEPARATOR) stretches and shows the
// prompts; every other pane shows its indicator string, sized to that text, and blanks it while its update handler
// disables it (the key indicators follow the Caps, Num and Scroll Lock states).
class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)

public:
    CStatusBar();

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    // FALSE when an indicator's string is missing (its pane then stays empty) or the control refused the panes.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const; // the pane's text, also while the pane is disabled
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    void EnablePane(int nIndex, BOOL bEnable); // a disabled pane shows no text

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    struct Pane
    {
        UINT nID;        // indicator id; ID_SEPARATOR for the stretching message pane
        CString strText; // the text set last, shown while enabled
        int cxText;      // width of the indicator text in pixels; 0 for the message pane
        BOOL bEnabled;   // FALSE: the control shows an empty pane
    };

    void UpdateParts(); // the control's part edges from the pane widths and the bar's width
    void ShowPaneText(int nIndex);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetTextMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLengthMessage(WPARAM wParam, LPARAM lParam);

    std::vector<Pane> m_panes; // in indicator order

    DECLARE_MESSAGE_MAP()
};

#endif // MFC_AFXEXT_H
