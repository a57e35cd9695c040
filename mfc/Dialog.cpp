// CDialog: templates from resources or memory, modeless creation, and the modal loop.
//   DoModal -> owner disabled -> CreateDlgIndirect (creation hook, WM_INITDIALOG -> OnInitDialog) -> shown
//     -> loop: GetMessage -> the thread's PreTranslateMessage walk (CDialog: IsDialogMessage) -> dispatch
//     -> until EndDialog -> owner enabled -> dialog destroyed -> the result
#include "mfc/afxdlgs.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace
{

const INT_PTR kNoResult = -1; // DoModal's answer when the dialog never ran

} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOKCommand)
ON_COMMAND(IDCANCEL, &CDialog::OnCancelCommand)
END_MESSAGE_MAP()

CDialog::CDialog()
    : m_lpszTemplateName(nullptr), m_lpDialogTemplate(nullptr), m_pParentWnd(nullptr), m_nModalResult(kNoResult),
      m_bInModalLoop(FALSE)
{
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog()
{
    m_lpszTemplateName = MAKEINTRESOURCEA(nIDTemplate);
    m_pParentWnd = pParentWnd;
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : CDialog()
{
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    if (lpDialogTemplate == nullptr)
        return FALSE;
    m_lpDialogTemplate = lpDialogTemplate;
    m_lpszTemplateName = nullptr;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

LPCDLGTEMPLATE CDialog::FindTemplate() const
{
    if (m_lpDialogTemplate != nullptr)
        return m_lpDialogTemplate;
    if (m_lpszTemplateName == nullptr)
        return nullptr;
    const HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hResource = FindResourceA(hInst, m_lpszTemplateName, MAKEINTRESOURCEA(5)); // RT_DIALOG
    HGLOBAL hTemplate = hResource != nullptr ? LoadResource(hInst, hResource) : nullptr;
    return hTemplate != nullptr ? static_cast<LPCDLGTEMPLATE>(LockResource(hTemplate)) : nullptr;
}

INT_PTR CDialog::DoModal()
{
    const LPCDLGTEMPLATE lpTemplate = FindTemplate();
    if (lpTemplate == nullptr || m_hWnd != nullptr)
        return kNoResult;

    // The owner is the top-level window of the given parent or of the main window.
    CWnd* pParent = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    HWND hWndOwner = pParent != nullptr ? pParent->m_hWnd : nullptr;
    if (hWndOwner != nullptr)
        hWndOwner = GetAncestor(hWndOwner, GA_ROOT);
    const BOOL bEnableOwner = hWndOwner != nullptr && ::IsWindowEnabled(hWndOwner);
    if (bEnableOwner)
        ::EnableWindow(hWndOwner, FALSE);

    m_nModalResult = kNoResult;
    m_bInModalLoop = TRUE;
    if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndOwner), AfxGetResourceHandle()))
    {
        if (m_bInModalLoop && !::IsWindowVisible(m_hWnd))
            ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
        CWinThread* pThread = AfxGetThread();
        while (m_bInModalLoop)
        {
            MSG msg;
            const BOOL bGot = GetMessageA(&msg, nullptr, 0, 0);
            if (bGot == 0 || bGot == -1)
            {
                // Leave the loop and let the outer loop see the quit as well.
                if (bGot == 0)
                    PostQuitMessage(static_cast<int>(msg.wParam));
                m_bInModalLoop = FALSE;
                break;
            }
            const BOOL bTaken =
                pThread != nullptr ? pThread->PreTranslateMessage(&msg) : CWnd::WalkPreTranslateTree(m_hWnd, &msg);
            if (!bTaken)
            {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    }
    m_bInModalLoop = FALSE;

    // The owner is enabled before the dialog goes, so activation returns to it.
    if (bEnableOwner)
        ::EnableWindow(hWndOwner, TRUE);
    if (m_hWnd != nullptr)
    {
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        DestroyWindow();
    }
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_lpszTemplateName = MAKEINTRESOURCEA(nIDTemplate);
    m_lpDialogTemplate = nullptr;
    m_pParentWnd = pParentWnd;
    const LPCDLGTEMPLATE lpTemplate = FindTemplate();
    return lpTemplate != nullptr && CreateDlgIndirect(lpTemplate, pParentWnd, AfxGetResourceHandle());
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    m_lpszTemplateName = nullptr;
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    return lpDialogTemplate != nullptr && CreateDlgIndirect(lpDialogTemplate, pParentWnd, AfxGetResourceHandle());
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (m_bInModalLoop)
    {
        m_bInModalLoop = FALSE;
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0); // wakes the loop's GetMessage
    }
    if (m_hWnd != nullptr)
        ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog()
{
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Keyboard and mouse input of the dialog and its controls goes to the dialog manager: Tab, Enter, Escape.
    const bool bInput = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                        (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    return bInput && m_hWnd != nullptr && ::IsDialogMessageA(m_hWnd, pMsg);
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnOKCommand()
{
    OnOK();
}

void CDialog::OnCancelCommand()
{
    OnCancel();
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT nMsg, WPARAM, LPARAM)
{
    if (nMsg != WM_INITDIALOG)
        return FALSE;
    // Runs inside the framework window procedure of the dialog (the dialog manager calls it from the default
    // processing of WM_INITDIALOG), which catches exceptions.
    CDialog* pDialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    return pDialog != nullptr ? pDialog->OnInitDialog() : TRUE;
}
