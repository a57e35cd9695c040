// The shell tests' application classes.
#include "ShellApp.h"

namespace QxTest
{

namespace
{

// The corners give a window 480 wide and 320 high.
const CRect kFrameRect(40, 40, 520, 360); // screen pixels

// The separator comes first and makes pane 0 the one for message text; the key indicators follow
// as panes 1 to 3.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// Builds the text that tests compare in the log: target "view" and ID 500 would give "view 500".
std::string RoutedEvent(const char* pszTarget, UINT nID)
{
    return std::string(pszTarget) + " " + std::to_string(nID);
}

} // namespace

// The cast is unchecked, so the current application must be a CShellApp or derived from it, as
// CProbeApp is. With no application the result is null.
CShellApp* ShellApp()
{
    return static_cast<CShellApp*>(AfxGetApp());
}

// Lets documents, views and frames log without holding a pointer to the application. Events raised
// while there is no application are dropped.
void LogEvent(const std::string& event)
{
    if (CShellApp* pApp = ShellApp())
        pApp->Log(event);
}

// ---------------------------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CShellApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
ON_COMMAND_RANGE(ID_CMD_ALL, ID_CMD_APP_ONLY, &CShellApp::OnRouted)
END_MESSAGE_MAP()

void CShellApp::AddTestTemplate()
{
    // The application's document manager takes over the template and deletes it.
    AddDocTemplate(new CShellTemplate);
}

// MFC offers a command to the active view, its document, the template, the frame and then the
// application. The handler ranges all start at ID_CMD_ALL but end at different IDs, so the logged
// target shows how far a command travelled before something handled it.
void CShellApp::OnRouted(UINT nID)
{
    Log(RoutedEvent("app", nID));
}

int CShellApp::Run()
{
    // This has to be set before the loop starts, because CWinApp::Run itself calls ExitInstance
    // when the loop ends, and the probe's override reads the flag there.
    m_bRan = TRUE;
    return CWinApp::Run();
}

int CShellApp::ExitInstance()
{
    // The base call also saves the recent-file list, which the registry test relies on. The bias
    // lets a caller tell this result from an ordinary exit code.
    return CWinApp::ExitInstance() + m_nExitBias;
}

// ---------------------------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CShellTemplate, CSingleDocTemplate)
ON_COMMAND_RANGE(ID_CMD_ALL, ID_CMD_TEMPLATE_ON, &CShellTemplate::OnRouted)
END_MESSAGE_MAP()

CShellTemplate::CShellTemplate()
    : CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CShellDoc), RUNTIME_CLASS(CShellFrame), RUNTIME_CLASS(CShellView))
{
}

void CShellTemplate::OnRouted(UINT nID)
{
    LogEvent(RoutedEvent("template", nID));
}

// ---------------------------------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CShellDoc, CDocument)

BEGIN_MESSAGE_MAP(CShellDoc, CDocument)
ON_COMMAND_RANGE(ID_CMD_ALL, ID_CMD_DOC_ON, &CShellDoc::OnRouted)
END_MESSAGE_MAP()

CShellDoc::CShellDoc()
{
    LogEvent("document constructed");
}

CShellDoc::~CShellDoc()
{
    // Pairs with the constructor's event, so that a test can count both and notice a document that
    // was not freed.
    LogEvent("document destroyed");
}

BOOL CShellDoc::OnNewDocument()
{
    // Logged for new documents; one opened from a file is filled through Serialize instead.
    LogEvent("document OnNewDocument");
    return CDocument::OnNewDocument();
}

// The format is one int with no header or version. The command-line tests write such a file by
// hand, so a change here must be made there too.
void CShellDoc::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        ar >> m_nValue;
    else
        ar << m_nValue;
}

void CShellDoc::OnRouted(UINT nID)
{
    LogEvent(RoutedEvent("document", nID));
}

// ---------------------------------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CShellFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CShellFrame, CFrameWnd)
ON_WM_CREATE()
ON_COMMAND_RANGE(ID_CMD_ALL, ID_CMD_FRAME_ON, &CShellFrame::OnRouted)
ON_COMMAND_RANGE(ID_CMD_DISABLED, ID_CMD_DISABLED, &CShellFrame::OnRouted)
ON_UPDATE_COMMAND_UI(ID_CMD_DISABLED, &CShellFrame::OnUpdateDisabled)
END_MESSAGE_MAP()

BOOL CShellFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The base class fills in its defaults first; the lines below then override style and
    // position.
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Only the two title bits survive from the base style, since the framework uses them to
    // compose the window title. Everything else is replaced by a plain popup with a thin border.
    cs.style = (cs.style & (FWS_ADDTOTITLE | FWS_PREFIXTITLE)) | WS_POPUP | WS_BORDER | WS_CLIPCHILDREN;
    cs.x = kFrameRect.left;
    cs.y = kFrameRect.top;
    cs.cx = kFrameRect.Width();
    cs.cy = kFrameRect.Height();
    return TRUE;
}

int CShellFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    LogEvent("frame OnCreate");
    // The base call creates the view, so the view's creation events land between "frame OnCreate"
    // and "frame bars created". Returning -1 here or below makes the window creation fail.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // As a main frame builds its bars.
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                   CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(IDR_TESTFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, sizeof(kIndicators) / sizeof(kIndicators[0])))
        return -1;
    // Both the bar and the frame must allow docking before DockControlBar is called.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    LogEvent("frame bars created");
    return 0;
}

void CShellFrame::OnRouted(UINT nID)
{
    // ID_CMD_DISABLED is mapped here as well, so if the command ran in spite of its disabled
    // state, the log would show it.
    LogEvent(RoutedEvent("frame", nID));
}

void CShellFrame::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    // MFC asks this handler before it runs a command from a menu, toolbar or accelerator, and
    // drops the command when it is disabled.
    pCmdUI->Enable(FALSE);
}

// ---------------------------------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CShellView, CView)

BEGIN_MESSAGE_MAP(CShellView, CView)
ON_WM_CREATE()
ON_COMMAND_RANGE(ID_CMD_ALL, ID_CMD_ALL, &CShellView::OnRouted)
ON_COMMAND_RANGE(ID_CMD_CHECKED, ID_CMD_CHECKED, &CShellView::OnRouted)
ON_UPDATE_COMMAND_UI(ID_CMD_CHECKED, &CShellView::OnUpdateChecked)
END_MESSAGE_MAP()

int CShellView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // CView::OnCreate attaches the view to its document, so the check below is meaningful only
    // after it.
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // What the view's own creation code can rely on.
    CDocument* pDoc = GetDocument();
    POSITION pos = pDoc != nullptr ? pDoc->GetFirstViewPosition() : nullptr;
    // Only the first view in the document's list is compared, which is enough for a frame with one
    // view. The usual event reads "view OnCreate: CShellDoc lists the view".
    const bool bListed = pDoc != nullptr && pDoc->GetNextView(pos) == this;
    LogEvent(std::string("view OnCreate: ") + (pDoc == nullptr
                                                   ? "no document"
                                                   : std::string(pDoc->GetRuntimeClass()->m_lpszClassName) +
                                                         (bListed ? " lists the view" : " lacks the view")));
    return 0;
}

// CView declares OnDraw pure virtual, so an empty body is needed for the class to be created.
void CShellView::OnDraw(CDC*)
{
}

void CShellView::OnInitialUpdate()
{
    LogEvent("view OnInitialUpdate");
    CView::OnInitialUpdate();
}

BOOL CShellView::OnPreparePrinting(CPrintInfo* pInfo)
{
    LogEvent(pInfo->m_bDirect ? "OnPreparePrinting direct" : "OnPreparePrinting");
    // Without the memory printer, the normal path picks a printer and may show the print dialog.
    if (!m_bMemoryPrinter)
        return DoPreparePrinting(pInfo);
    // A memory device context stands in for the printer's, so the print sequence can run with no
    // printer installed. The framework takes its DC from m_pd.hDC, and m_hdcLent keeps the same
    // handle value.
    m_hdcLent = CreateCompatibleDC(nullptr);
    pInfo->m_pPD->m_pd.hDC = m_hdcLent;
    return TRUE;
}

void CShellView::OnBeginPrinting(CDC*, CPrintInfo*)
{
    LogEvent("OnBeginPrinting");
}

void CShellView::OnPrint(CDC*, CPrintInfo* pInfo)
{
    LogEvent("OnPrint page " + std::to_string(pInfo->m_nCurPage));
}

void CShellView::OnEndPrinting(CDC*, CPrintInfo*)
{
    LogEvent("OnEndPrinting");
}

void CShellView::OnRouted(UINT nID)
{
    LogEvent(RoutedEvent("view", nID));
}

void CShellView::OnUpdateChecked(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bChecked ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------------------------

bool ShellFixture::Open()
{
    // The application must exist before AfxWinInit, and the template must be added before
    // OnFileNew, which creates document, frame and view from it.
    m_pApp = new CShellApp;
    AfxWinInit(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNOACTIVATE);
    m_pApp->AddTestTemplate();
    m_pApp->OnFileNew();
    // Each pointer is looked up through the one before, so a failure at any stage leaves the later
    // ones null and the result false. The application still exists then, and Close must be called
    // all the same.
    m_pFrame = dynamic_cast<CShellFrame*>(m_pApp->m_pMainWnd);
    m_pView = m_pFrame != nullptr ? dynamic_cast<CShellView*>(m_pFrame->GetActiveView()) : nullptr;
    m_pDoc = m_pView != nullptr ? dynamic_cast<CShellDoc*>(m_pView->GetDocument()) : nullptr;
    return m_pDoc != nullptr;
}

void ShellFixture::Close()
{
    // Makes a second call harmless, as when a test closes the world itself before TearDown does.
    if (m_pApp == nullptr)
        return;
    // The window goes first, while the application is alive: destroying it also destroys the view
    // and the document, whose destructor logs into the application.
    if (m_pApp->m_pMainWnd != nullptr)
        m_pApp->m_pMainWnd->DestroyWindow();
    MSG msg;
    // Destroying the main window makes MFC post WM_QUIT. Left in the queue, it would end the next
    // test's message loop at once.
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
    {
    }
    delete m_pApp;
    m_pApp = nullptr;
    // Frame, view and document were deleted by the framework along with the window, so these
    // pointers are only cleared.
    m_pFrame = nullptr;
    m_pView = nullptr;
    m_pDoc = nullptr;
}

std::string StatusPaneText(HWND hStatusBar, int nPane)
{
    const LRESULT lLength = SendMessageA(hStatusBar, SB_GETTEXTLENGTHA, static_cast<WPARAM>(nPane), 0);
    // The low word of the reply is the text length and the high word the drawing style. The extra
    // character takes the terminator: "Ready" needs 6, and the resize below cuts it back to 5.
    std::string text(LOWORD(lLength) + 1, '\0');
    SendMessageA(hStatusBar, SB_GETTEXTA, static_cast<WPARAM>(nPane), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(LOWORD(lLength));
    return text;
}

} // namespace QxTest
