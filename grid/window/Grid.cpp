// CGrid: construction, the window class, message routing and the marshalling rule.
//   foreign thread: operation -> Dispatch -> registry Enter -> SendMessageTimeout -> OnSyncMessage on the
//     grid's thread -> CGridImpl::OnSyncMessage; grid's thread (or no window yet): Dispatch -> OnSyncMessage
//   WindowProc: pre-steps of the routing table -> CWnd::WindowProc (message map) -> CGridImpl::OnInputMessage
#include "grid/window/Grid.h"

#include "grid/dispatch/DispatchRegistry.h"
#include "grid/window/GridDefaults.h"
#include "grid/window/GridImpl.h"
#include "grid/window/GridMessages.h"
#include "grid/window/GridRegistry.h"
#include "presentation/draw/IKeyManager.h"

namespace Quorix
{
namespace GUI
{

namespace
{

const char kGridClassName[] = "Quorix.Grid";
const DWORD kGridAddedStyles = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
// A foreign caller waits for the grid's thread as long as SendMessage would; the timeout form only tells a call
// that ran from one that never reached the window.
const UINT kForeignCallTimeoutMs = 0x7FFFFFFF;
const UINT kTypeAheadKeyKind = 6;

void RegisterGridClass()
{
    WNDCLASS wc = {};
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kGridClassName;
    // A failure shows later, when creating the window fails.
    AfxRegisterClass(&wc);
}

bool IsKeyDownMessage(UINT message)
{
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

bool IsKeyUpMessage(UINT message)
{
    return message == WM_KEYUP || message == WM_SYSKEYUP;
}

bool IsKeyDown(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Pairs a counted registry Enter with its Leave.
class CRegistryCall
{
public:
    explicit CRegistryCall(const CGrid* grid)
        : m_pGrid(grid), m_counted(false), m_pImpl(CGridRegistry::Instance().Enter(grid, &m_counted))
    {
    }
    ~CRegistryCall()
    {
        if (m_counted)
            CGridRegistry::Instance().Leave(m_pGrid);
    }
    CRegistryCall(const CRegistryCall&) = delete;
    CRegistryCall& operator=(const CRegistryCall&) = delete;

    CGrid::CGridImpl* GetImpl() const { return m_pImpl; }

private:
    const CGrid* m_pGrid;      // compared only, never dereferenced
    bool m_counted;            // Enter counted the call
    CGrid::CGridImpl* m_pImpl; // null: the grid is not live
};

} // namespace

IMPLEMENT_SERIAL(CGrid, CWnd, 1)

BEGIN_MESSAGE_MAP(CGrid, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
ON_MESSAGE(WM_SETFONT, &CGrid::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CGrid::OnGetFont)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_REGISTERED_MESSAGE(g_gridSyncMessage, &CGrid::OnSyncMessage)
END_MESSAGE_MAP()

CGrid::CGrid() : m_pImpl(new CGridImpl(this))
{
    RegisterGridClass();
    // The first grid builds the subscription registry and with it the dispatcher window on this thread.
    CDispatchRegistry::Instance();
    CGridRegistry::Instance().Register(this, m_pImpl);
}

CGrid::~CGrid()
{
    // No new call starts from here on; calls in flight from other threads finish first.
    CGridRegistry::Instance().Unregister(this);
    delete m_pImpl;
    m_pImpl = nullptr;
}

UINT CGrid::GetSyncMessage()
{
    return g_gridSyncMessage;
}

BOOL CGrid::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    m_pImpl->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CGrid::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.lpszClass = kGridClassName;
    cs.style |= kGridAddedStyles;
    return CWnd::PreCreateWindow(cs);
}

void CGrid::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    m_pImpl->m_marshal.ownerThread = GetCurrentThreadId();
    m_pImpl->m_marshal.window = m_hWnd;
    PostMessage(g_gridSyncMessage, opInitialize, 0);
}

BOOL CGrid::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == m_hWnd)
    {
        const UINT key = static_cast<UINT>(pMsg->wParam);
        const UINT repeat = LOWORD(pMsg->lParam);
        const UINT flags = HIWORD(pMsg->lParam);
        if (IsKeyDownMessage(pMsg->message))
        {
            if (key == VK_ESCAPE)
                m_pImpl->CancelColumnDrag();
            if (m_pImpl->GetKeyManagerInForce()->OnKeyDown(this, key, repeat, flags))
                return TRUE;
        }
        else if (IsKeyUpMessage(pMsg->message))
        {
            if (m_pImpl->GetKeyManagerInForce()->OnKeyUp(this, key, repeat, flags))
                return TRUE;
        }
    }
    else if (IsKeyDownMessage(pMsg->message))
    {
        // An editor's keys: dispatched here so the frame's accelerators never see them.
        TranslateMessage(pMsg);
        DispatchMessageA(pMsg);
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

LRESULT CGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    CGridImpl* impl = m_pImpl;
    bool input = false;
    switch (message)
    {
    case WM_PAINT:
    {
        impl->CaptureUpdateRegion();
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        impl->ClearUpdateRegion();
        return result;
    }
    case WM_COMMAND:
        impl->RouteEditorCommand(wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    case WM_LBUTTONDOWN:
        impl->HideTooltips();
        SetCapture();
        input = true;
        break;
    case WM_LBUTTONUP:
        ReleaseCapture();
        input = true;
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEWHEEL:
        impl->HideTooltips();
        input = true;
        break;
    case WM_SIZE:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_SETCURSOR:
    case WM_MOUSEMOVE:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_CAPTURECHANGED:
    case WM_MOUSEHOVER:
    case WM_MOUSELEAVE:
        input = true;
        break;
    default:
        if (message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR)
        {
            impl->HideTooltips();
            input = true;
        }
        break;
    }
    LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    if (input)
        impl->OnInputMessage(message, wParam, lParam, &result);
    return result;
}

int CGrid::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pImpl->Initialize();
    return 0;
}

void CGrid::OnDestroy()
{
    m_pImpl->OnWindowDestroyed();
    CWnd::OnDestroy();
}

void CGrid::OnPaint()
{
    m_pImpl->OnPaint();
}

BOOL CGrid::OnEraseBkgnd(CDC*)
{
    // WM_PAINT paints everything through the back buffer.
    return TRUE;
}

void CGrid::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (!::IsWindow(m_hWnd))
        return;
    m_pImpl->OnResized();
}

void CGrid::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const char character = TypeAheadCharacter(nChar, IsKeyDown(VK_SHIFT), IsKeyDown(VK_CONTROL));
    if (character != 0)
        HandleKey(kTypeAheadKeyKind, false, false, character);
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGrid::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    CWnd::OnLButtonDown(nFlags, point);
}

BOOL CGrid::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    m_pImpl->OnMouseWheel(zDelta);
    return CWnd::OnMouseWheel(nFlags, zDelta, pt);
}

void CGrid::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
}

void CGrid::OnTimer(UINT_PTR nIDEvent)
{
    m_pImpl->OnTimer(nIDEvent);
}

LRESULT CGrid::OnSetFont(WPARAM wParam, LPARAM)
{
    const LRESULT result = Default();
    LOGFONT logFont = {};
    const HFONT hFont = reinterpret_cast<HFONT>(wParam);
    if (hFont != nullptr && GetObjectA(hFont, sizeof(logFont), &logFont) == sizeof(logFont))
        m_pImpl->SetGridFont(logFont);
    return result;
}

LRESULT CGrid::OnGetFont(WPARAM, LPARAM)
{
    const CFont* font = m_pImpl->m_view.pFont;
    return font != nullptr ? reinterpret_cast<LRESULT>(font->m_hObject) : 0;
}

void CGrid::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    CWnd* editor = m_pImpl->GetEditorWindow();
    if (editor != nullptr)
        editor->SetFocus();
    else
        SetFocus();
    m_pImpl->OnHScroll(nSBCode);
}

void CGrid::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    CWnd* editor = m_pImpl->GetEditorWindow();
    if (editor != nullptr)
        editor->SetFocus();
    else
        SetFocus();
    m_pImpl->OnVScroll(nSBCode);
}

LRESULT CGrid::OnSyncMessage(WPARAM wParam, LPARAM lParam)
{
    return m_pImpl->OnSyncMessage(static_cast<int>(wParam), lParam);
}

bool CGrid::Dispatch(GridSyncOp op, LPARAM arg, LRESULT* result) const
{
    CRegistryCall call(this);
    CGridImpl* impl = call.GetImpl();
    if (impl == nullptr)
        return false;
    const MarshalState& marshal = impl->m_marshal;
    const DWORD owner = marshal.ownerThread.load();
    const bool foreign = marshal.marshal && owner != 0 && owner != GetCurrentThreadId();
    if (!foreign)
    {
        *result = impl->OnSyncMessage(op, arg);
        return true;
    }
    const HWND hWnd = marshal.window.load();
    if (hWnd == nullptr || !::IsWindow(hWnd))
    {
        // The settings records are reachable on every thread.
        if (GetSyncOpInfo(op).empty != SyncEmpty::OwnAddress)
            return false;
        *result = impl->OnSyncMessage(op, arg);
        return true;
    }
    // An addition from another thread leaves the relayout to timer 3, so a burst of them costs one.
    if (op == opAddObject && arg != 0)
        reinterpret_cast<AddObjectArgs*>(arg)->marshalled = true;
    DWORD_PTR answer = 0;
    // Zero when the window died before the message ran: the operation never happened.
    if (!SendMessageTimeoutA(hWnd, g_gridSyncMessage, static_cast<WPARAM>(op), arg, SMTO_NORMAL, kForeignCallTimeoutMs,
                             &answer))
        return false;
    // A message that reached the window after its destruction began was answered by the default procedure (0),
    // not by the operation: that zero is no result.
    if (answer == 0 && marshal.window.load() != hWnd)
        return false;
    *result = static_cast<LRESULT>(answer);
    return true;
}

} // namespace GUI
} // namespace Quorix
