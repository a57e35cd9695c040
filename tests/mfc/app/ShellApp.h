// The shell tests' application: an application, document, template, frame (toolbar and status bar, as a main
// frame builds them) and view, each logging what reached it into the application's event list.
#ifndef TESTS_MFC_APP_SHELLAPP_H
#define TESTS_MFC_APP_SHELLAPP_H

#include "mfc/afxapp.h"
#include "mfc/afxext.h"
#include "mfc/afxprint.h"

#include <string>
#include <vector>

#include "ShellIds.h"

namespace QxTest
{

typedef std::vector<std::string> EventLog;

const unsigned kProbeDeadlineMs = 30000; // the probe program starts, runs its loop and ends within this

class CShellApp : public CWinApp
{
public:
    CShellApp() = default;

    // Adds the single-document template over the test classes.
    void AddTestTemplate();
    void Log(const std::string& event) { m_events.push_back(event); }

    EventLog m_events;   // in arrival order
    int m_nExitBias = 0; // added to ExitInstance's result
    BOOL m_bRan = FALSE; // Run was entered

    int Run() override;
    int ExitInstance() override;

protected:
    afx_msg void OnRouted(UINT nID);

    DECLARE_MESSAGE_MAP()
};

// The application object of the current test; null without one.
CShellApp* ShellApp();
void LogEvent(const std::string& event); // into ShellApp()'s list; dropped without an application

class CShellTemplate : public CSingleDocTemplate
{
public:
    CShellTemplate();

protected:
    afx_msg void OnRouted(UINT nID);

    DECLARE_MESSAGE_MAP()
};

class CShellDoc : public CDocument
{
    DECLARE_DYNCREATE(CShellDoc)

public:
    CShellDoc();
    ~CShellDoc() override;

    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override; // loads one int into m_nValue

    int m_nValue = 0;

protected:
    afx_msg void OnRouted(UINT nID);

    DECLARE_MESSAGE_MAP()
};

class CShellFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CShellFrame)

public:
    CShellFrame() = default;

    // NOTE: an uncaptioned popup at a fixed place: without a window manager, Wine waits 2 s for one whenever a
    // captioned (managed) window goes away.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnRouted(UINT nID);
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

class CShellView : public CView
{
    DECLARE_DYNCREATE(CShellView)

public:
    CShellView() = default;

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    BOOL m_bChecked = FALSE;       // what the update handler of ID_CMD_CHECKED shows
    BOOL m_bMemoryPrinter = FALSE; // OnPreparePrinting hands out a memory DC instead of asking for a printer
    HDC m_hdcLent = nullptr;       // the memory DC it handed out

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnRouted(UINT nID);
    afx_msg void OnUpdateChecked(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

// The world most shell tests start from: an application object initialised as the entry point does it (the main
// window shows without activation), the test template added and File New run, which makes the document, the main
// frame and its view. TearDown closes what is left, drops the WM_QUIT that the main frame's end posts, and deletes
// the application.
class ShellFixture
{
public:
    bool Open(); // false when no main frame came up
    void Close();

    CShellApp* m_pApp = nullptr; // owned
    CShellFrame* m_pFrame = nullptr;
    CShellView* m_pView = nullptr;
    CShellDoc* m_pDoc = nullptr;
};

// The text a status-bar control shows in a pane.
std::string StatusPaneText(HWND hStatusBar, int nPane);

} // namespace QxTest

#endif
