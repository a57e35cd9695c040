// CView: joining the document at creation, painting through OnDraw, command routing to the document, and the
// print loop.
//   OnFilePrint -> OnPreparePrinting (DoPreparePrinting: printer DC or refusal) -> OnBeginPrinting -> StartDoc
//     -> per page: OnPrepareDC, StartPage, OnPrint (OnDraw), EndPage -> EndDoc (AbortDoc after an error)
//     -> OnEndPrinting
#include "mfc/afxapp.h"
#include "mfc/afxframe.h"
#include "mfc/afxprint.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

namespace
{

const UINT kOpenPageRange = 0xFFFF; // a page range bound that no document set

} // namespace

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(nullptr)
{
}

CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

CFrameWnd* CView::GetParentFrame() const
{
    for (HWND hWnd = m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr; hWnd != nullptr; hWnd = ::GetParent(hWnd))
    {
        if (CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hWnd)))
            return pFrame;
    }
    return nullptr;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
    {
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursorA(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        if (cs.lpszClass == nullptr)
            return FALSE;
    }
    // A bordered view gets the sunken client edge instead of a flat border.
    if ((cs.style & WS_BORDER) != 0)
    {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Join the document first: the derived OnCreate, which calls this first, may read it.
    CCreateContext* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(this);
    return CWnd::OnCreate(lpCreateStruct);
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::PostNcDestroy()
{
    delete this;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // A document that did not say how many pages it has prints one.
    if (pInfo != nullptr)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != kOpenPageRange || pInfo->m_nCurPage == 1;
}

void CView::OnActivateView(BOOL, CView*, CView*)
{
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*)
{
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* pApp = AfxGetApp();
    if (pInfo == nullptr || pApp == nullptr)
        return FALSE;
    PRINTDLG& pd = pInfo->m_pPD->m_pd;
    if (pInfo->m_bDirect || pInfo->m_bPreview)
    {
        if (!pApp->GetPrinterDeviceDefaults(&pd))
            return FALSE; // no printer
        if (pd.hDC == nullptr && pInfo->m_pPD->CreatePrinterDC() == nullptr)
            return FALSE;
    }
    else
    {
        pd.Flags |= PD_RETURNDC;
        if (pApp->DoPrintDialog(pInfo->m_pPD) != IDOK || pd.hDC == nullptr)
            return FALSE; // cancelled, or no printer to choose
    }
    // The chosen range must lie in the document's.
    pInfo->m_nCurPage = pInfo->GetFromPage();
    return TRUE;
}

void CView::OnFilePrint()
{
    CPrintInfo printInfo;
    const MSG* pMsg = GetCurrentMessage();
    if (pMsg->message == WM_COMMAND && LOWORD(pMsg->wParam) == ID_FILE_PRINT_DIRECT)
        printInfo.m_bDirect = TRUE;
    if (!OnPreparePrinting(&printInfo))
        return;
    const HDC hdcPrint = printInfo.m_pPD->m_pd.hDC;
    if (hdcPrint == nullptr)
        return;

    CString strTitle;
    if (m_pDocument != nullptr)
        strTitle = m_pDocument->GetTitle();
    DOCINFOA docInfo = {};
    docInfo.cbSize = sizeof(docInfo);
    docInfo.lpszDocName = strTitle;

    // The DC stays the print information's; the wrapper only lends it to the hooks.
    CDC dcPrint;
    dcPrint.Attach(hdcPrint);
    OnBeginPrinting(&dcPrint, &printInfo);
    if (StartDocA(hdcPrint, &docInfo) <= 0)
    {
        OnEndPrinting(&dcPrint, &printInfo);
        dcPrint.Detach();
        return;
    }

    const UINT nEndPage = printInfo.GetToPage();
    BOOL bError = FALSE;
    for (printInfo.m_nCurPage = printInfo.GetFromPage(); printInfo.m_nCurPage <= nEndPage; ++printInfo.m_nCurPage)
    {
        OnPrepareDC(&dcPrint, &printInfo);
        if (!printInfo.m_bContinuePrinting)
            break;
        printInfo.m_rectDraw.SetRect(0, 0, dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
        dcPrint.DPtoLP(&printInfo.m_rectDraw);
        if (StartPage(hdcPrint) <= 0)
        {
            bError = TRUE;
            break;
        }
        OnPrepareDC(&dcPrint, &printInfo); // StartPage resets the DC's attributes
        OnPrint(&dcPrint, &printInfo);
        if (EndPage(hdcPrint) <= 0)
        {
            bError = TRUE;
            break;
        }
        if (printInfo.m_nCurPage == kOpenPageRange)
            break;
    }
    if (bError)
        AbortDoc(hdcPrint);
    else
        EndDoc(hdcPrint);
    OnEndPrinting(&dcPrint, &printInfo);
    dcPrint.Detach();
}

void CView::OnFilePrintPreview()
{
}
