// CFrameWnd: creation from a resource id, the view, bar layout, command routing, menu and idle updates, prompts
// and the title.
//   LoadFrame -> Create (menu) -> CreateEx (lpParam: the CCreateContext) -> OnCreate -> OnCreateClient
//     -> CreateView -> view OnCreate; accelerators loaded
//   commands: OnCmdMsg -> active view (document, template) -> own map -> application
//   WM_INITMENUPOPUP -> each item's update handler (no handler: disabled); WM_IDLEUPDATECMDUI -> title, layout
//   WM_MENUSELECT -> WM_SETMESSAGESTRING -> the status bar's first pane
#include "mfc/afxapp.h"
#include "mfc/afxext.h"

#include <algorithm>

// Implements a window that hosts a view and control bars, routes commands between them and deletes
// itself when its window is gone. OnCreate builds the view from the CCreateContext, and later code
// finds it by the id AFX_IDW_PANE_FIRST. m_pViewActive steers command routing, focus, title and
// closing; InitialUpdateFrame sets it if it is still null, and OnDestroy clears it before the
// views go. m_listControlBars holds bars the frame does not own, in the order RecalcLayout places
// them. A failed creation also deletes the frame, so callers must not touch it after LoadFrame or
// Create returns FALSE.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

namespace
{

const UINT kFirstSystemCommand = 0xF000; // menu ids from here on are system commands, never updated
const int kMaxToolTipChars = 80;         // NMTTDISPINFO::szText

// The update state of one item of a popup menu.
class CMenuCmdUI : public CCmdUI
{
public:
    explicit CMenuCmdUI(HMENU hMenu) : m_hMenu(hMenu) {}

    void Enable(BOOL bOn) override
    {
        EnableMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override
    {
        CheckMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck != 0 ? MF_CHECKED : MF_UNCHECKED));
    }
    // A radio item gets the same check mark as a checked one, and the other items of its group are
    // not cleared here.
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCTSTR lpszText) override
    {
        // Keeps the item's id, state and position.
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_STRING;
        info.dwTypeData = const_cast<LPSTR>(lpszText);
        SetMenuItemInfoA(m_hMenu, m_nIndex, TRUE, &info);
    }

private:
    HMENU m_hMenu; // not owned
};

const int kKeyIndicatorCount = 3;
// Pairs each indicator pane with the key whose toggle state it shows. A further indicator needs a
// row here, a higher count and a message map entry.
const struct
{
    UINT nID;
    int nVirtKey;
} kKeyIndicators[kKeyIndicatorCount] = {
    {ID_INDICATOR_CAPS, VK_CAPITAL},
    {ID_INDICATOR_NUM, VK_NUMLOCK},
    {ID_INDICATOR_SCRL, VK_SCROLL},
};

} // namespace

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

// The _EX commands hand their id to a shared handler, whose FALSE result lets the command travel
// on. Tool tip requests are mapped in both the ANSI and the wide form, since the two notifications
// carry different structures.
BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_NCDESTROY()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_INITMENUPOPUP()
ON_WM_MENUSELECT()
ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
ON_NOTIFY_EX_RANGE(TTN_GETDISPINFOA, 0, 0xFFFF, &CFrameWnd::OnToolTipText)
ON_NOTIFY_EX_RANGE(TTN_GETDISPINFOW, 0, 0xFFFF, &CFrameWnd::OnToolTipText)
ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck)
ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, &CFrameWnd::OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, &CFrameWnd::OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd()
    : m_bAutoMenuEnable(TRUE), m_hAccelTable(nullptr), m_hMenuDefault(nullptr), m_pViewActive(nullptr),
      m_nIDTracking(0), m_nIDLastMessage(0), m_dwDockStyle(0), m_bInRecalcLayout(FALSE), m_bDelayedLayout(FALSE)
{
}

CFrameWnd::~CFrameWnd()
{
    // Bars that outlive the frame (members of a derived frame are destroyed after this) must not reach it.
    for (CControlBar* pBar : m_listControlBars)
        pBar->m_pDockSite = nullptr;
    m_listControlBars.clear();
}

// One resource id names everything the frame loads: the string whose first part is the title, the
// icon, the menu and the accelerators. A missing menu makes the call fail; a missing string, icon
// or accelerator table does not.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    CString strFull;
    AfxLoadString(nIDResource, strFull);
    m_strTitle = AfxExtractSubString(strFull, 0);

    const HINSTANCE hInst = AfxGetResourceHandle();
    HICON hIcon = LoadIconA(hInst, MAKEINTRESOURCEA(nIDResource));
    LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                            hIcon != nullptr ? hIcon : LoadIconA(nullptr, IDI_APPLICATION));
    if (lpszClass == nullptr)
    {
        // No window exists yet that could end in WM_NCDESTROY, so the frame is deleted by hand; no
        // member may be used after this.
        PostNcDestroy();
        return FALSE;
    }
    const CString strClass(lpszClass); // the registration text is overwritten by the next registration
    if (!Create(strClass, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd, MAKEINTRESOURCEA(nIDResource), 0,
                pContext))
        return FALSE; // the frame is gone

    // Stored after Create has succeeded, because a failed Create has already deleted the frame.
    // With a null table PreTranslateMessage simply passes keys on.
    m_hAccelTable = LoadAcceleratorsA(hInst, MAKEINTRESOURCEA(nIDResource));
    // Without a context nobody else tells the views that they are ready.
    if (pContext == nullptr)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU hMenu = nullptr;
    if (lpszMenuName != nullptr)
    {
        hMenu = LoadMenuA(AfxGetResourceHandle(), lpszMenuName);
        if (hMenu == nullptr)
        {
            PostNcDestroy();
            return FALSE;
        }
    }
    // Stored before CreateEx, as the frame no longer exists when that call fails; the cleanup
    // below uses the local hMenu for the same reason.
    m_hMenuDefault = hMenu;
    // The default rectangle is CW_USEDEFAULT in all four places (its width would overflow as right - left).
    const bool bDefault = rect.left == CW_USEDEFAULT && rect.top == CW_USEDEFAULT;
    const HWND hWndParent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                  bDefault ? CW_USEDEFAULT : rect.right - rect.left, bDefault ? CW_USEDEFAULT : rect.bottom - rect.top,
                  hWndParent, hMenu, pContext))
    {
        // The frame is deleted by now; the menu was not taken by a window.
        if (hMenu != nullptr)
            DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
    {
        cs.lpszClass =
            AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                LoadIconA(nullptr, IDI_APPLICATION));
        if (cs.lpszClass == nullptr)
            return FALSE;
    }
    // Document names go before the frame's title, as users expect of single-document programs.
    if ((cs.style & FWS_ADDTOTITLE) != 0)
        cs.style |= FWS_PREFIXTITLE;
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from WM_CREATE makes Windows destroy the new window, and the creating call
    // fails.
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CCreateContext* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (!OnCreateClient(lpCreateStruct, pContext))
        return -1;
    // Posted: the status bar is created after this, by the derived OnCreate.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    // A frame without a view class is valid, so this is no failure.
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return nullptr;
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    CWnd* pView = dynamic_cast<CWnd*>(pObject);
    if (pView == nullptr)
    {
        delete pObject;
        return nullptr;
    }
    // A view that fails to be created deletes itself (CView::PostNcDestroy).
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    return pView;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // No view is active while the old one is being told, so a command sent through this frame from
    // its handler does not come back to it.
    m_pViewActive = nullptr;
    if (pViewOld != nullptr && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (pViewNew != nullptr && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    // A frame reused by File New or File Open keeps its active view. In a new frame the first pane
    // is taken without notice, since the view hears of its activation below, after its initial
    // update and once the frame is shown.
    if (m_pViewActive == nullptr)
    {
        if (CView* pView = dynamic_cast<CView*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))))
            SetActiveView(pView, FALSE);
    }
    if (bMakeVisible)
    {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        int nCmdShow = -1;
        CWinApp* pApp = AfxGetApp();
        // The show state from the command line goes to the main window alone, which must be in
        // m_pMainWnd by now; OpenDocumentFile stores it before calling.
        if (!IsWindowVisible() && pApp != nullptr && pApp->m_pMainWnd == this)
        {
            nCmdShow = pApp->m_nCmdShow;
            pApp->m_nCmdShow = -1; // only the first showing follows the command line
        }
        RecalcLayout();
        ActivateFrame(nCmdShow);
        if (m_pViewActive != nullptr)
            m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
    }
    if (pDoc != nullptr)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // A minimized window still counts as visible, so a hidden one is told apart first; then a
    // minimized one is restored and any other just shown.
    if (nCmdShow == -1)
        nCmdShow = !IsWindowVisible() ? SW_SHOWNORMAL : (::IsIconic(m_hWnd) ? SW_RESTORE : SW_SHOW);
    ShowWindow(nCmdShow);
}

// ---------------------------------------------------------------------------------------------------------------
// Control bars and layout

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    // A bar listed twice would take two strips of the client area in RecalcLayout.
    if (pBar != nullptr &&
        std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar) == m_listControlBars.end())
        m_listControlBars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    auto it = std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar);
    if (it != m_listControlBars.end())
        m_listControlBars.erase(it);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    for (CControlBar* pBar : m_listControlBars)
    {
        // A bar without a window has no control id to ask for. OnBarCheck passes a command id
        // here, so a bar it can toggle must have that command as its control id.
        if (pBar->m_hWnd != nullptr && static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    }
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return;
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    // With bDelay several bars can change and share one layout pass at the next idle update.
    if (bDelay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT, LPCRECT)
{
    if (pBar == nullptr)
        return;
    // The first side, in the order top, bottom, that both the bar and the frame accept; a bar that accepts
    // neither keeps its place.
    const DWORD dwAllowed = pBar->m_dwDockStyle & m_dwDockStyle;
    // The side asked for by the caller is not used. A bar that allows top and bottom in a frame
    // that allows just bottom goes to the bottom.
    DWORD dwSide = 0;
    if ((dwAllowed & CBRS_ALIGN_TOP) != 0)
        dwSide = CBRS_ALIGN_TOP;
    else if ((dwAllowed & CBRS_ALIGN_BOTTOM) != 0)
        dwSide = CBRS_ALIGN_BOTTOM;
    // The old side has to be cleared: with both bits set RecalcLayout would choose the top.
    if (dwSide != 0)
        pBar->SetBarStyle((pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | dwSide);
    RecalcLayout();
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_hWnd == nullptr || m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    // Cleared at the start, so a layout asked for through DelayRecalcLayout during this pass is
    // still done at the next idle update.
    m_bDelayedLayout = FALSE;
    CRect rectClient;
    GetClientRect(&rectClient);
    // Top bars stack downwards in creation order, bottom bars upwards; the view takes what is left.
    for (CControlBar* pBar : m_listControlBars)
    {
        if (pBar->m_hWnd == nullptr || !pBar->IsVisible())
            continue;
        const DWORD dwAlign = pBar->m_dwStyle & CBRS_ALIGN_ANY;
        if ((dwAlign & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) == 0)
            continue;
        // In a client area 600 wide and 400 high, a top bar of 28 gets 0 to 28, a bottom bar of 20
        // gets 380 to 400 and the view keeps 28 to 380. Bars span the full width, so the width
        // calculated here is not used.
        const CSize size = pBar->CalcFixedLayout(TRUE, TRUE);
        // Limited to the height that is left, so in a very small window a later bar shrinks, down
        // to 0, instead of pushing the view's height below 0.
        const int cy = std::min(static_cast<int>(size.cy), rectClient.Height());
        if ((dwAlign & CBRS_ALIGN_TOP) != 0)
        {
            pBar->SetWindowPos(nullptr, rectClient.left, rectClient.top, rectClient.Width(), cy,
                               SWP_NOZORDER | SWP_NOACTIVATE);
            rectClient.top += cy;
        }
        else
        {
            pBar->SetWindowPos(nullptr, rectClient.left, rectClient.bottom - cy, rectClient.Width(), cy,
                               SWP_NOZORDER | SWP_NOACTIVATE);
            rectClient.bottom -= cy;
        }
    }
    // Looked up by id, so the layout works before a view is active, as during OnCreate.
    if (HWND hWndView = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
        ::SetWindowPos(hWndView, nullptr, rectClient.left, rectClient.top, rectClient.Width(), rectClient.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL)
{
    m_bDelayedLayout = TRUE;
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

// ---------------------------------------------------------------------------------------------------------------
// Commands and their user interface

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || m_hAccelTable == nullptr)
        return FALSE;
    // A matching shortcut arrives as a command at this frame and so takes the same route as the
    // menu item; TRUE keeps the key from further processing.
    return ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg) != 0;
}

void CFrameWnd::OnInitMenuPopup(HMENU hPopupMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || hPopupMenu == nullptr)
        return;
    CMenuCmdUI state(hPopupMenu);
    const int nCount = GetMenuItemCount(hPopupMenu);
    for (int i = 0; i < nCount; ++i)
    {
        // A sub-menu gives -1 and is updated when it opens and sends its own WM_INITMENUPOPUP.
        const UINT nID = GetMenuItemID(hPopupMenu, i);
        if (nID == 0 || nID == static_cast<UINT>(-1))
            continue; // separators and sub-menus
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = nID;
        // The second argument asks for items without a handler to be disabled; it is off for ids
        // from 0xF000 up and when m_bAutoMenuEnable is cleared.
        state.DoUpdate(this, m_bAutoMenuEnable && nID < kFirstSystemCommand);
    }
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    if (pBar == nullptr)
        return FALSE;
    ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == nullptr)
    {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    for (const auto& indicator : kKeyIndicators)
    {
        if (indicator.nID == pCmdUI->m_nID)
        {
            // The low bit of GetKeyState is the toggle state; the high bit, the key being held, is
            // masked out.
            pCmdUI->Enable((::GetKeyState(indicator.nVirtKey) & 1) != 0);
            return;
        }
    }
    pCmdUI->ContinueRouting();
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // Does the layout that DelayRecalcLayout put off, unless a direct RecalcLayout came first and
    // cleared the flag.
    if (m_bDelayedLayout)
        RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    // Tools of a toolbar are identified by their command; TTF_IDISHWND tools are windows, not commands.
    const UINT_PTR nID = pNMHDR->idFrom;
    // The notification code tells which structure the pointer refers to, and the flags must be
    // read through that one.
    const bool bWide = pNMHDR->code == TTN_GETDISPINFOW;
    const UINT uFlags =
        bWide ? reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->uFlags : reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->uFlags;
    if ((uFlags & TTF_IDISHWND) != 0 || nID == 0)
        return FALSE;
    CString strFull;
    AfxLoadString(static_cast<UINT>(nID), strFull);
    // The string holds prompt and tip, separated by a newline: "Open a file", newline, "Open"
    // gives the tip "Open", while GetMessageString takes the part before the newline.
    const CString strTip = AfxExtractSubString(strFull, 1);
    if (bWide)
    {
        NMTTDISPINFOW* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        MultiByteToWideChar(CP_ACP, 0, strTip, -1, pInfo->szText, kMaxToolTipChars);
        // A tip that does not fit can leave the buffer without a terminator; of the 80 characters,
        // 79 hold text and the last is this one.
        pInfo->szText[kMaxToolTipChars - 1] = L'\0';
        pInfo->lpszText = pInfo->szText;
    }
    else
    {
        NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        lstrcpynA(pInfo->szText, strTip, kMaxToolTipChars);
        pInfo->lpszText = pInfo->szText;
    }
    *pResult = 0;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------------------------
// Prompts and title

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    // Windows signals the closing of a menu with flags 0xFFFF and no menu handle. This must be
    // tested first, as 0xFFFF also contains the bits of the next test.
    if (nFlags == 0xFFFF && hSysMenu == nullptr)
        m_nIDTracking = AFX_IDS_IDLEMESSAGE; // the menu closed
    else if ((nFlags & (MF_SEPARATOR | MF_POPUP | MF_SYSMENU)) != 0 || nItemID >= kFirstSystemCommand)
        m_nIDTracking = 0; // nothing to say about it
    else
        m_nIDTracking = nItemID;
    SendMessage(WM_SETMESSAGESTRING, m_nIDTracking);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // The previous id is returned to the sender, and the new one is recorded even when there is no
    // status bar.
    const UINT nIDLast = m_nIDLastMessage;
    CWnd* pMessageBar = GetMessageBar();
    if (pMessageBar != nullptr)
    {
        CString strMessage;
        // An id wins over a text; with neither, the pane is emptied.
        if (wParam != 0)
            GetMessageString(static_cast<UINT>(wParam), strMessage);
        else if (lParam != 0)
            strMessage = reinterpret_cast<LPCSTR>(lParam);
        pMessageBar->SetWindowText(strMessage);
    }
    m_nIDLastMessage = static_cast<UINT>(wParam);
    return nIDLast;
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    CString strFull;
    AfxLoadString(nID, strFull);
    rMessage = AfxExtractSubString(strFull, 0);
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetControlBar(AFX_IDW_STATUS_BAR);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    // Sent, not posted: the text pointer must stay valid until the handler has used it.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (m_hWnd == nullptr)
        return;
    CDocument* pDocument = GetActiveDocument();
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) != 0 && pDocument != nullptr)
        UpdateFrameTitleForDocument(pDocument->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString strText = m_strTitle;
    if (lpszDocName != nullptr && *lpszDocName != '\0')
    {
        // With the title Editor and the document Notes this gives "Notes - Editor", or "Editor -
        // Notes" without the prefix style.
        if ((GetStyle() & FWS_PREFIXTITLE) != 0)
            strText = CString(lpszDocName) + " - " + m_strTitle;
        else
            strText = m_strTitle + " - " + lpszDocName;
    }
    // Unchanged text is not set again: that would flash the caption.
    CString strOld;
    GetWindowText(strOld);
    if (strOld != strText)
        SetWindowText(strText);
}

// ---------------------------------------------------------------------------------------------------------------
// Lifetime

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    // The frame hands the keyboard on to its view, so typing goes there after the frame is
    // activated.
    if (m_pViewActive != nullptr && m_pViewActive->m_hWnd != nullptr)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnClose()
{
    CDocument* pDocument = GetActiveDocument();
    // FALSE from SaveModified cancels the closing and leaves document and frame as they are.
    if (pDocument != nullptr && !pDocument->SaveModified())
        return;
    // The document takes its frames (this one too) with it.
    if (pDocument != nullptr)
        pDocument->OnCloseDocument();
    else
        DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    m_pViewActive = nullptr; // the views are about to go
    CWnd::OnDestroy();
}

void CFrameWnd::OnNcDestroy()
{
    // The main window's end is the application's end.
    CWinThread* pThread = AfxGetThread();
    if (pThread != nullptr && pThread->m_pMainWnd == this)
    {
        // Cleared before the frame deletes itself, so that m_pMainWnd does not point to a deleted
        // window.
        pThread->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    CWnd::OnNcDestroy(); // may delete this
}

void CFrameWnd::PostNcDestroy()
{
    // The frame must have been created with new. LoadFrame and Create call this directly when they
    // fail before a window was made.
    delete this;
}
