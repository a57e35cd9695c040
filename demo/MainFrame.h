// CMainFrame: the program's main window with its toolbar and status bar.
#ifndef DEMO_MAINFRAME_H
#define DEMO_MAINFRAME_H

#include "mfc/afxext.h"
#include "mfc/afxframe.h"
#include "mfc/afxgdi.h"

// The single-document frame. Owns its bars and the toolbar's true-colour image list. GUI thread only.
class CMainFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)

public:
    CMainFrame() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CImageList m_toolbarImages; // the toolbar's images; the toolbar control only points to the list

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()
};

#endif
