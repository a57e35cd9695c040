// CControlBar: registration with the frame, the CBRS_ style, non-client borders and gripper, idle updates.
#include "mfc/afxext.h"

// Ties a bar window to its parent frame and draws the bar's own borders. The style word holds
// border and gripper bits, which GetBorders turns into pixel widths; layout, non-client sizing and
// non-client painting take their numbers from there, so the reserved strip and the painted strip
// agree. Creation registers the bar with the frame, and the end of the window or of the object
// takes it off again.
IMPLEMENT_DYNAMIC(CControlBar, CWnd)

namespace
{

const int kBorderPx = 2;  // an etched edge: shadow line and highlight line
const int kGripperPx = 8; // room for the gripper left of a horizontal bar's content
const int kGripperLineInsetPx = 2;
const int kGripperLineWidthPx = 3;

} // namespace

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUIMessage)
END_MESSAGE_MAP()

CControlBar::CControlBar() : m_bAutoDelete(FALSE), m_dwStyle(0), m_dwDockStyle(0), m_pDockSite(nullptr)
{
}

// Unregisters a bar that is deleted while still attached to a frame; after OnDestroy the pointer
// is already null, so nothing is removed twice.
CControlBar::~CControlBar()
{
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
}

DWORD CControlBar::SplitBarStyle(DWORD dwStyle)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    return dwStyle & ~static_cast<DWORD>(CBRS_ALL);
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    // SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE although size and position stay; without
    // it the client area would keep the old borders.
    if (m_hWnd != nullptr)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

BOOL CControlBar::IsVisible() const
{
    return m_hWnd != nullptr && (GetStyle() & WS_VISIBLE) != 0;
}

// The result is four widths, not a position. With zero base margins, CBRS_BORDER_TOP plus
// CBRS_GRIPPER gives left 8, top 2, right 0, bottom 0.
CRect CControlBar::GetBorders() const
{
    CRect rect(m_rectBorders);
    rect.left += (m_dwStyle & CBRS_BORDER_LEFT) != 0 ? kBorderPx : 0;
    rect.top += (m_dwStyle & CBRS_BORDER_TOP) != 0 ? kBorderPx : 0;
    rect.right += (m_dwStyle & CBRS_BORDER_RIGHT) != 0 ? kBorderPx : 0;
    rect.bottom += (m_dwStyle & CBRS_BORDER_BOTTOM) != 0 ? kBorderPx : 0;
    if ((m_dwStyle & CBRS_GRIPPER) != 0)
        rect.left += kGripperPx;
    return rect;
}

// The size covers borders only, with no content. For borders of left 8 and top 2 in a frame client
// 640 wide, a horizontal stretch turns 8 by 2 into 640 by 2.
CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    const CRect borders = GetBorders();
    CSize size(borders.left + borders.right, borders.top + borders.bottom);
    if (bStretch && m_pDockSite != nullptr)
    {
        CRect rectFrame;
        m_pDockSite->GetClientRect(&rectFrame);
        if (bHorz)
            size.cx = rectFrame.Width();
        else
            size.cy = rectFrame.Height();
    }
    return size;
}

int CControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A parent that is not a permanently mapped CFrameWnd leaves the pointer null, and the bar is
    // then not registered.
    m_pDockSite = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    if (m_pDockSite != nullptr)
        m_pDockSite->AddControlBar(this);
    return 0;
}

void CControlBar::OnDestroy()
{
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
    CWnd::OnDestroy();
}

void CControlBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    // Default processing comes first: it turns rgrc[0] from the window rectangle into the standard
    // client rectangle, which the borders then narrow.
    Default();
    const CRect borders = GetBorders();
    RECT& rect = lpncsp->rgrc[0];
    rect.left += borders.left;
    rect.top += borders.top;
    rect.right -= borders.right;
    rect.bottom -= borders.bottom;
    // A bar smaller than its borders gets an empty client area, not an inverted one.
    if (rect.right < rect.left)
        rect.right = rect.left;
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
}

void CControlBar::OnNcPaint()
{
    Default();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // A window DC starts at the window's top left corner, so the screen rectangle is moved to 0,
    // 0.
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    const CRect borders = GetBorders();
    CRect rectClient(rectWindow.left + borders.left, rectWindow.top + borders.top, rectWindow.right - borders.right,
                     rectWindow.bottom - borders.bottom);

    HDC hdc = ::GetWindowDC(m_hWnd);
    if (hdc == nullptr)
        return;
    const int nSaved = SaveDC(hdc);
    // Keeps the fill below from painting over the client area.
    ExcludeClipRect(hdc, rectClient.left, rectClient.top, rectClient.right, rectClient.bottom);
    FillRect(hdc, &rectWindow, GetSysColorBrush(COLOR_BTNFACE));

    // Each border is an etched line: shadow, then highlight towards the content.
    const UINT kSides[] = {BF_LEFT, BF_TOP, BF_RIGHT, BF_BOTTOM};
    const DWORD kStyles[] = {CBRS_BORDER_LEFT, CBRS_BORDER_TOP, CBRS_BORDER_RIGHT, CBRS_BORDER_BOTTOM};
    for (int i = 0; i < 4; ++i)
    {
        if ((m_dwStyle & kStyles[i]) != 0)
        {
            RECT rectEdge = rectWindow;
            DrawEdge(hdc, &rectEdge, EDGE_ETCHED, kSides[i]);
        }
    }
    if ((m_dwStyle & CBRS_GRIPPER) != 0)
    {
        // Measured back from the content: with no other left margin the content starts at 8 and
        // the gripper spans 2 to 5.
        RECT rectGripper = {rectClient.left - kGripperPx + kGripperLineInsetPx, rectClient.top + kGripperLineInsetPx,
                            rectClient.left - kGripperPx + kGripperLineInsetPx + kGripperLineWidthPx,
                            rectClient.bottom - kGripperLineInsetPx};
        DrawEdge(hdc, &rectGripper, BDR_RAISEDINNER, BF_RECT);
    }
    RestoreDC(hdc, nSaved);
    ::ReleaseDC(m_hWnd, hdc);
}

LRESULT CControlBar::OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM)
{
    if (IsVisible() && m_pDockSite != nullptr)
        OnUpdateCmdUI(m_pDockSite, static_cast<BOOL>(wParam));
    return 0;
}

// Runs after the window is gone. An auto-deleting bar must come from new, and nothing may touch it
// afterwards.
void CControlBar::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}
