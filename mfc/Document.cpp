// CDocument: title and path, the list of views, loading through Serialize, closing, and command routing to the
// template.
#include "mfc/afxapp.h"
#include "mfc/afxframe.h"

#include <algorithm>

// Keeps the document's side of its link with the views: m_viewList here and m_pDocument in the
// views are changed together, so either side can find the other. AddView and RemoveView end in
// OnChangedViewList, which refreshes the frame titles or, when the last view has left and
// m_bAutoDelete is set, closes and deletes the document. Loading replaces the contents through
// DeleteContents and Serialize, and CSingleDocTemplate::OpenDocumentFile stores the path after a
// load has succeeded.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

namespace
{

POSITION IndexToPosition(size_t nIndex)
{
    // Positions are indexes plus one, so that index 0 becomes 1 and cannot be taken for the null
    // that ends an iteration.
    return reinterpret_cast<POSITION>(static_cast<UINT_PTR>(nIndex + 1));
}

size_t PositionToIndex(POSITION pos)
{
    return static_cast<size_t>(reinterpret_cast<UINT_PTR>(pos)) - 1;
}

} // namespace

CDocument::CDocument() : m_bAutoDelete(TRUE), m_pDocTemplate(nullptr), m_bModified(FALSE)
{
}

CDocument::~CDocument()
{
    ASSERT(m_viewList.empty());
    // A view that outlives its document must not reach it.
    for (CView* pView : m_viewList)
        pView->m_pDocument = nullptr;
    // The template drops its pointer to this document, so that its next OpenDocumentFile creates a
    // new one instead of reusing a deleted one.
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = lpszPathName;
    // The title is the file's name.
    const int nSlash = std::max(m_strPathName.ReverseFind('\\'), m_strPathName.ReverseFind('/'));
    // With no slash both searches give -1 and the whole path is the title; C:\docs\a.txt has its
    // last slash at 7, so Mid(8) gives a.txt.
    SetTitle(m_strPathName.Mid(nSlash + 1));
    if (bAddToMRU)
    {
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(m_strPathName);
    }
}

void CDocument::AddView(CView* pView)
{
    if (pView == nullptr || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
        return;
    // A view belongs to one document at a time; leaving the old one may delete that document if
    // this was its last view.
    if (pView->m_pDocument != nullptr && pView->m_pDocument != this)
        pView->m_pDocument->RemoveView(pView);
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end())
        return;
    m_viewList.erase(it);
    pView->m_pDocument = nullptr;
    OnChangedViewList(); // may delete this
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.empty() ? nullptr : IndexToPosition(0);
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    // A null position wraps to the largest index here, so it is tested before the index is used.
    const size_t nIndex = PositionToIndex(rPosition);
    if (rPosition == nullptr || nIndex >= m_viewList.size())
    {
        rPosition = nullptr;
        return nullptr;
    }
    rPosition = nIndex + 1 < m_viewList.size() ? IndexToPosition(nIndex + 1) : nullptr;
    return m_viewList[nIndex];
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A copy: a view's OnUpdate may add or remove views.
    const std::vector<CView*> views = m_viewList;
    for (CView* pView : views)
    {
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFile file;
    if (lpszPathName == nullptr || !file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    // Cleared after the file has opened, so a missing or locked file leaves the present contents
    // alone.
    DeleteContents();
    try
    {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        // Closed inside the try block, so that an exception from closing also counts as a failed
        // load.
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        DeleteContents(); // nothing half-read stays
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Destroying a frame destroys its views, which leave this list; keep the document alive until all are gone.
    const BOOL bAutoDelete = m_bAutoDelete;
    // With the flag off, the removal of the last view in the loop does not make OnChangedViewList
    // enter this function again.
    m_bAutoDelete = FALSE;
    while (!m_viewList.empty())
    {
        CView* pView = m_viewList.front();
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != nullptr)
            pFrame->DestroyWindow();
        else
            pView->DestroyWindow();
        if (!m_viewList.empty() && m_viewList.front() == pView)
            RemoveView(pView); // a view whose window was already gone
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::DeleteContents()
{
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.empty() && m_bAutoDelete)
    {
        // May delete this document, so no member is touched afterwards.
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts()
{
    for (CView* pView : m_viewList)
    {
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != nullptr && pFrame->m_hWnd != nullptr)
            pFrame->OnUpdateFrameTitle(TRUE);
    }
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
