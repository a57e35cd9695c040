// The print dialog over PrintDlg and the print information that owns one per job.
#include "mfc/afxprint.h"

// Wraps one PRINTDLGA structure, which carries the caller's choices into PrintDlgA and the user's
// answers back out. CPrintInfo creates a dialog object for its job and keeps its page range inside
// that same structure, so the dialog and the page getters work on one set of values. The printer
// DC also lives there and is deleted when CPrintInfo goes.
IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

namespace
{

const UINT kOpenPageRange = 0xFFFF; // a page range bound that no document set

} // namespace

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CDialog(), m_pd()
{
    m_pParentWnd = pParentWnd;
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
    m_pd.nCopies = 1;
}

INT_PTR CPrintDialog::DoModal()
{
    CWnd* pOwner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    m_pd.hwndOwner = pOwner != nullptr ? pOwner->m_hWnd : nullptr;
    // IDCANCEL covers both a user who cancelled and a dialog that failed, because PrintDlgA
    // answers FALSE for either.
    return PrintDlgA(&m_pd) ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults()
{
    // PD_RETURNDEFAULT needs both device handles null on entry, so the query uses a fresh
    // structure; m_pd changes only on success.
    PRINTDLGA pd = {};
    pd.lStructSize = sizeof(pd);
    pd.Flags = PD_RETURNDEFAULT;
    if (!PrintDlgA(&pd))
        return FALSE;
    m_pd.hDevMode = pd.hDevMode;
    m_pd.hDevNames = pd.hDevNames;
    return TRUE;
}

HDC CPrintDialog::CreatePrinterDC()
{
    if (m_pd.hDevNames == nullptr)
        return nullptr;
    const DEVNAMES* pNames = static_cast<const DEVNAMES*>(GlobalLock(m_pd.hDevNames));
    if (pNames == nullptr)
        return nullptr;
    const DEVMODEA* pMode =
        m_pd.hDevMode != nullptr ? static_cast<const DEVMODEA*>(GlobalLock(m_pd.hDevMode)) : nullptr;
    // The driver and device names are found by offsets from the start of the DEVNAMES block, so
    // the block stays locked until CreateDCA has read them.
    const char* pBase = reinterpret_cast<const char*>(pNames);
    // A DC from an earlier call is deleted first, so m_pd holds at most one. A null result from
    // CreateDCA is stored and returned as it is.
    if (m_pd.hDC != nullptr)
        DeleteDC(m_pd.hDC);
    m_pd.hDC = CreateDCA(pBase + pNames->wDriverOffset, pBase + pNames->wDeviceOffset, nullptr, pMode);
    if (pMode != nullptr)
        GlobalUnlock(m_pd.hDevMode);
    GlobalUnlock(m_pd.hDevNames);
    return m_pd.hDC;
}

// ---------------------------------------------------------------------------------------------------------------

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION))
{
    SetMinPage(1);
    SetMaxPage(kOpenPageRange);
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = kOpenPageRange;
}

CPrintInfo::~CPrintInfo()
{
    if (m_pPD->m_pd.hDC != nullptr)
        DeleteDC(m_pPD->m_pd.hDC);
    delete m_pPD;
}

void CPrintInfo::SetMinPage(UINT nMinPage)
{
    // The structure holds page numbers as WORDs, so larger values lose their high bits: 65536
    // would become 0.
    m_pPD->m_pd.nMinPage = static_cast<WORD>(nMinPage);
}

void CPrintInfo::SetMaxPage(UINT nMaxPage)
{
    m_pPD->m_pd.nMaxPage = static_cast<WORD>(nMaxPage);
}

UINT CPrintInfo::GetMinPage() const
{
    return m_pPD->m_pd.nMinPage;
}

UINT CPrintInfo::GetMaxPage() const
{
    return m_pPD->m_pd.nMaxPage;
}

UINT CPrintInfo::GetFromPage() const
{
    // The from and to pages count only when PD_PAGENUMS is set. With a document range of 1 to 10
    // and a chosen range of 3 to 5, the getters give 3 and 5 with the flag and 1 and 10 without
    // it.
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) != 0 ? m_pPD->m_pd.nFromPage : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) != 0 ? m_pPD->m_pd.nToPage : GetMaxPage();
}
