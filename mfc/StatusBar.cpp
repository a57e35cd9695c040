// CStatusBar: indicator panes over the status control, the message pane as the window text, idle updates of the
// indicators.
#include "mfc/afxext.h"

// Keeps the text, width and enabled state of each pane in m_panes and pushes them to the status
// control, so the list is the source and the control only displays it. SetIndicators fills the
// list, UpdateParts turns the widths into part edges, and ShowPaneText sends one pane's text.
// Later changes come through SetPaneText and EnablePane, which the idle update reaches through
// CStatusCmdUI. The window text messages are redirected to the first separator pane.
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace
{

const int kPaneMarginPx = 6; // space around an indicator's text inside its pane, both sides together
const int kTextMarginPx = 2; // above and below the text
const int kMaxPanes = 256;   // the status control's limit on parts

// The update state of one pane: a disabled indicator shows no text.
class CStatusCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        // Set on every call, even when EnablePane then finds the state unchanged.
        m_bEnableChanged = TRUE;
        static_cast<CStatusBar*>(m_pOther)->EnablePane(static_cast<int>(m_nIndex), bOn);
    }
    void SetCheck(int) override {} // NOTE: panes have no pushed-out look here
    void SetText(LPCTSTR lpszText) override
    {
        static_cast<CStatusBar*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), lpszText);
    }
};

// Gives the font the control draws with, so that measured text matches shown text. WM_GETFONT
// answers null while the control uses the system font, and a stock font stands in then. The caller
// does not own the handle and must not delete it.
HFONT GetControlFont(HWND hWnd)
{
    HFONT hFont = reinterpret_cast<HFONT>(::SendMessageA(hWnd, WM_GETFONT, 0, 0));
    return hFont != nullptr ? hFont : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

} // namespace

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
ON_WM_SIZE()
ON_MESSAGE(WM_SETTEXT, &CStatusBar::OnSetTextMessage)
ON_MESSAGE(WM_GETTEXT, &CStatusBar::OnGetTextMessage)
ON_MESSAGE(WM_GETTEXTLENGTH, &CStatusBar::OnGetTextLengthMessage)
END_MESSAGE_MAP()

CStatusBar::CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr)
        return FALSE;
    // The CCS styles keep the control from placing or sizing itself, which leaves the layout to
    // the frame.
    DWORD dwWndStyle = SplitBarStyle(dwStyle) | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
    // A resizable frame gets the size grip in the bar's corner.
    if ((pParentWnd->GetStyle() & WS_THICKFRAME) != 0 && (pParentWnd->GetStyle() & WS_CHILD) == 0)
        dwWndStyle |= SBARS_SIZEGRIP;
    return CWnd::CreateEx(0, STATUSCLASSNAME, nullptr, dwWndStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    // Bad arguments are refused before the list is cleared, so the old panes survive such a call.
    if (m_hWnd == nullptr || nIDCount < 0 || nIDCount > kMaxPanes || (lpIDArray == nullptr && nIDCount > 0))
        return FALSE;
    BOOL bResult = TRUE;
    m_panes.clear();
    HDC hdc = ::GetDC(m_hWnd);
    const HGDIOBJ hOldFont = SelectObject(hdc, GetControlFont(m_hWnd));
    for (int i = 0; i < nIDCount; ++i)
    {
        // A separator keeps width 0 and an empty text; indicators get both from their string
        // resource.
        Pane pane = {lpIDArray[i], CString(), 0, TRUE};
        if (pane.nID != ID_SEPARATOR)
        {
            // A missing string makes the result FALSE, but the pane is still added so that later
            // panes keep their indexes.
            if (!AfxLoadString(pane.nID, pane.strText))
                bResult = FALSE;
            SIZE size = {};
            GetTextExtentPoint32A(hdc, pane.strText, pane.strText.GetLength(), &size);
            pane.cxText = size.cx;
        }
        m_panes.push_back(pane);
    }
    SelectObject(hdc, hOldFont);
    ::ReleaseDC(m_hWnd, hdc);
    // The parts must exist before texts are sent to them.
    UpdateParts();
    for (int i = 0; i < GetCount(); ++i)
        ShowPaneText(i);
    return bResult;
}

void CStatusBar::UpdateParts()
{
    if (m_hWnd == nullptr)
        return;
    // Indicators keep their widths at the right end; the message pane takes the rest. The last edge is -1 (the
    // bar's end), so the size grip sits in the last pane.
    const int nCount = GetCount();
    if (nCount == 0)
    {
        // With no panes the control still gets one part, reaching to the end of the bar.
        int nEdge = -1;
        SendMessage(SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&nEdge));
        return;
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    int nRight = rectClient.right;
    if ((GetStyle() & SBARS_SIZEGRIP) != 0)
        nRight -= GetSystemMetrics(SM_CXVSCROLL);
    std::vector<int> edges(static_cast<size_t>(nCount));
    edges[static_cast<size_t>(nCount - 1)] = -1;
    // Works from the right end to the left, each pane's width fixing the edge of the pane before
    // it. With nRight at 400 and text widths 0, 30 and 24, the edges become 334, 370 and -1. The
    // width of pane 0 is never read, since it gets what is left; on a narrow bar the edges stop at
    // 0.
    for (int i = nCount - 1; i >= 1; --i)
    {
        nRight -= m_panes[static_cast<size_t>(i)].cxText + kPaneMarginPx;
        edges[static_cast<size_t>(i - 1)] = nRight > 0 ? nRight : 0;
    }
    SendMessage(SB_SETPARTS, static_cast<WPARAM>(nCount), reinterpret_cast<LPARAM>(edges.data()));
}

void CStatusBar::ShowPaneText(int nIndex)
{
    // The index is not checked here, so callers must pass a valid one.
    const Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    // SB_SETTEXT takes the part index in the low byte and the drawing flags above it; kMaxPanes
    // keeps the index within that byte.
    const UINT uType = pane.nID == ID_SEPARATOR ? SBT_NOBORDERS : 0;
    ::SendMessageA(m_hWnd, SB_SETTEXTA, static_cast<WPARAM>(nIndex) | uType,
                   reinterpret_cast<LPARAM>(pane.bEnabled ? static_cast<LPCSTR>(pane.strText) : ""));
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    const CString strNew(lpszNewText);
    // Unchanged text is not sent again, which spares the control a repaint when idle updates
    // repeat it.
    if (pane.strText == strNew)
        return TRUE;
    // The text is stored even while the pane is disabled and appears once it is enabled. The pane
    // keeps the width measured in SetIndicators.
    pane.strText = strNew;
    if (bUpdate && m_hWnd != nullptr)
        ShowPaneText(nIndex);
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    // This is the stored text, which a disabled pane does not show.
    return m_panes[static_cast<size_t>(nIndex)].strText;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (m_panes[static_cast<size_t>(i)].nID == nIDFind)
            return i;
    }
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    // An index out of range gives the same answer as a real separator pane.
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].nID : ID_SEPARATOR;
}

void CStatusBar::EnablePane(int nIndex, BOOL bEnable)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    // Compares truth values, so any two nonzero values count as the same state and cause no
    // redraw.
    if ((pane.bEnabled != FALSE) == (bEnable != FALSE))
        return;
    pane.bEnabled = bEnable;
    if (m_hWnd != nullptr)
        ShowPaneText(nIndex);
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    if (m_hWnd == nullptr)
        return size;
    HDC hdc = ::GetDC(m_hWnd);
    const HGDIOBJ hOldFont = SelectObject(hdc, GetControlFont(m_hWnd));
    TEXTMETRICA tm = {};
    GetTextMetricsA(hdc, &tm);
    SelectObject(hdc, hOldFont);
    ::ReleaseDC(m_hWnd, hdc);
    int borders[3] = {0, 0, 0}; // horizontal, vertical, between panes
    SendMessage(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    // The bar's height is added to what the base class returned. With a text height of 13 and a
    // vertical border of 2, that is 13 + 4 + 4 = 21 pixels.
    size.cy += tm.tmHeight + 2 * borders[1] + 2 * kTextMarginPx;
    return size;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    // Panes without an update handler keep their state: an indicator is not a command.
    CStatusCmdUI state;
    state.m_pOther = this;
    for (int i = 0; i < GetCount(); ++i)
    {
        // One state object serves all panes; Enable and SetText find their pane through this
        // index, so it must be set before DoUpdate.
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = m_panes[static_cast<size_t>(i)].nID;
        state.DoUpdate(pTarget, FALSE);
    }
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    // The edges are counted from the right end of the client area, so each size change needs new
    // ones.
    UpdateParts();
}

// The window text is the message pane's (the first ID_SEPARATOR pane).
LRESULT CStatusBar::OnSetTextMessage(WPARAM, LPARAM lParam)
{
    const int nIndex = CommandToIndex(ID_SEPARATOR);
    // Without a separator pane the control's own handling applies, here and in the two handlers
    // below.
    if (nIndex < 0)
        return Default();
    SetPaneText(nIndex, reinterpret_cast<LPCSTR>(lParam));
    return TRUE;
}

LRESULT CStatusBar::OnGetTextMessage(WPARAM wParam, LPARAM lParam)
{
    const int nIndex = CommandToIndex(ID_SEPARATOR);
    if (nIndex < 0)
        return Default();
    if (wParam == 0 || lParam == 0)
        return 0;
    const CString& strText = m_panes[static_cast<size_t>(nIndex)].strText;
    // The buffer size includes the terminating NUL: with room for 5 characters, "Ready" is cut to
    // "Read" and the result is 4.
    lstrcpynA(reinterpret_cast<LPSTR>(lParam), strText, static_cast<int>(wParam));
    return lstrlenA(reinterpret_cast<LPSTR>(lParam));
}

LRESULT CStatusBar::OnGetTextLengthMessage(WPARAM, LPARAM)
{
    const int nIndex = CommandToIndex(ID_SEPARATOR);
    return nIndex < 0 ? Default() : m_panes[static_cast<size_t>(nIndex)].strText.GetLength();
}
