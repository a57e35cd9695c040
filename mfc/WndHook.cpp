// The one creation path and the framework window procedure.
//   CWnd::CreateEx -> PreCreateWindow -> arm the thread's slot and CBT hook -> CreateWindowEx
//   CWnd::CreateDlgIndirect -> the same arming -> CreateDialogIndirectParam with AfxDlgProc
//     -> HCBT_CREATEWND: attach the object, PreSubclassWindow, subclass (before WM_NCCREATE)
//   AfxWndProc -> permanent map -> AfxCallWndProc (current message, exceptions caught) -> CWnd::WindowProc
//   WM_NCDESTROY -> OnNcDestroy (or the safety net below) -> procedure restored, detached, PostNcDestroy
#include "mfc/HandleMaps.h"

namespace
{

// The procedure a window had before the framework subclassed it, kept on the window as well as in its object,
// so a window whose object detached without unsubclassing still reaches its own procedure.
const char kSuperProcProperty[] = "Quorix.Mfc.SuperProc";

WNDPROC GetWndProc(HWND hWnd)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
}

WNDPROC SetWndProc(HWND hWnd, WNDPROC pfnWndProc)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnWndProc)));
}

// Routes hWnd through AfxWndProc and answers the procedure that the object must chain to (null: ::DefWindowProc).
WNDPROC InstallWndProc(HWND hWnd)
{
    const WNDPROC pfnOld = SetWndProc(hWnd, AfxWndProc);
    if (pfnOld == AfxWndProc) // subclassed before by an object that detached: keep its saved procedure
        return reinterpret_cast<WNDPROC>(GetPropA(hWnd, kSuperProcProperty));
    SetPropA(hWnd, kSuperProcProperty, reinterpret_cast<HANDLE>(pfnOld));
    return pfnOld;
}

bool IsImeWindow(HWND hWnd)
{
    char className[8] = "";
    GetClassNameA(hWnd, className, sizeof(className));
    return lstrcmpiA(className, "IME") == 0;
}

// What a message answers when its handler threw: creation fails, a paint is not asked for again at once.
LRESULT ResultAfterException(HWND hWnd, UINT nMsg)
{
    if (nMsg == WM_CREATE)
        return -1;
    if (nMsg == WM_PAINT)
        ValidateRect(hWnd, nullptr);
    return 0;
}

// A window that runs AfxWndProc but has no object on this thread any more.
LRESULT OrphanWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC pfnSuper = reinterpret_cast<WNDPROC>(GetPropA(hWnd, kSuperProcProperty));
    const LRESULT lResult = pfnSuper != nullptr ? CallWindowProcA(pfnSuper, hWnd, nMsg, wParam, lParam)
                                                : DefWindowProcA(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_NCDESTROY)
        RemovePropA(hWnd, kSuperProcProperty);
    return lResult;
}

} // namespace

// Friend of CWnd: the CBT hook that attaches a new window to the object whose CreateEx is running.
class CWndCreationHook
{
public:
    static LRESULT CALLBACK CbtFilter(int nCode, WPARAM wParam, LPARAM lParam)
    {
        AFX_THREAD_STATE* pState = AfxGetThreadState(); // exists: CreateEx armed the hook through it
        const HWND hWnd = reinterpret_cast<HWND>(wParam);
        // The new window's own HCBT_CREATEWND comes before any window that its creation makes (IME, children of
        // system controls), so the first one after arming is the object's; the IME check is a guard only.
        if (nCode == HCBT_CREATEWND && pState->m_pWndInit != nullptr && !IsImeWindow(hWnd))
        {
            CWnd* pWnd = pState->m_pWndInit;
            pState->m_pWndInit = nullptr;
            AttachNewWindow(pWnd, hWnd);
        }
        return CallNextHookEx(pState->m_hHookCbt, nCode, wParam, lParam);
    }

    // Parks pWnd in the thread's slot and arms the hook unless an outer creation on this thread armed it already
    // (a CreateEx nested in a handler of that creation); bOwnsHook tells Disarm whether to remove it.
    static bool Arm(CWnd* pWnd, bool& bOwnsHook)
    {
        AFX_THREAD_STATE* pState = AfxGetThreadState();
        bOwnsHook = pState->m_hHookCbt == nullptr;
        if (bOwnsHook)
        {
            pState->m_hHookCbt = SetWindowsHookExA(WH_CBT, &CbtFilter, nullptr, GetCurrentThreadId());
            if (pState->m_hHookCbt == nullptr)
                return false;
        }
        pState->m_pWndInit = pWnd;
        return true;
    }

    // True when the hook gave hWnd to pWnd (or the creation failed after it did). `pWnd` may be deleted by now
    // when the creation failed: it is only compared.
    static bool Disarm(CWnd* pWnd, HWND hWnd, bool bOwnsHook)
    {
        AFX_THREAD_STATE* pState = AfxGetThreadState();
        const bool bAttached =
            pState->m_pWndInit != pWnd && (hWnd == nullptr || CWnd::FromHandlePermanent(hWnd) == pWnd);
        pState->m_pWndInit = nullptr;
        if (bOwnsHook)
        {
            UnhookWindowsHookEx(pState->m_hHookCbt);
            pState->m_hHookCbt = nullptr;
        }
        return bAttached;
    }

    // Nothing may escape into win32: a failed attach leaves the window without an object, and CreateEx then
    // destroys it.
    static void AttachNewWindow(CWnd* pWnd, HWND hWnd)
    {
        try
        {
            if (!pWnd->Attach(hWnd))
                return;
        }
        catch (...)
        {
            return;
        }
        try
        {
            pWnd->PreSubclassWindow();
        }
        catch (CException* e)
        {
            e->Delete();
        }
        catch (...)
        {
        }
        pWnd->m_pfnSuper = InstallWndProc(hWnd);
    }
};

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    ASSERT(m_hWnd == nullptr);
    if (m_hWnd != nullptr)
        return FALSE;

    CREATESTRUCT cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }

    bool bOwnsHook = false;
    if (!CWndCreationHook::Arm(this, bOwnsHook))
    {
        PostNcDestroy();
        return FALSE;
    }
    const HWND hWnd = CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                      cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    const bool bAttached = CWndCreationHook::Disarm(this, hWnd, bOwnsHook);

    if (!bAttached)
    {
        // CreateWindowEx failed before the window existed: no WM_NCDESTROY will tell the object.
        if (hWnd != nullptr)
            ::DestroyWindow(hWnd);
        PostNcDestroy();
        return FALSE;
    }
    // A window whose WM_NCCREATE or WM_CREATE failed is gone already; its object was told by WM_NCDESTROY.
    return hWnd != nullptr;
}

BOOL CWnd::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    ASSERT(m_hWnd == nullptr);
    if (m_hWnd != nullptr || lpDialogTemplate == nullptr)
        return FALSE;
    bool bOwnsHook = false;
    if (!CWndCreationHook::Arm(this, bOwnsHook))
        return FALSE;
    const HWND hWnd = CreateDialogIndirectParamA(hInst != nullptr ? hInst : AfxGetInstanceHandle(), lpDialogTemplate,
                                                 pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr, AfxDlgProc, 0);
    const bool bAttached = CWndCreationHook::Disarm(this, hWnd, bOwnsHook);
    if (!bAttached)
    {
        if (hWnd != nullptr)
            ::DestroyWindow(hWnd);
        return FALSE;
    }
    return hWnd != nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    m_pfnSuper = InstallWndProc(hWnd);
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    if (m_hWnd == nullptr)
        return nullptr;
    // With a procedure subclassed on top, the framework's procedure stays in the chain: the saved procedure then
    // stays on the window, and AfxWndProc, finding no object, forwards to it.
    if (GetWndProc(m_hWnd) == AfxWndProc)
    {
        SetWndProc(m_hWnd, m_pfnSuper != nullptr ? m_pfnSuper : ::DefWindowProcA);
        RemovePropA(m_hWnd, kSuperProcProperty);
    }
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::FinishNcDestroy()
{
    const HWND hWnd = m_hWnd;
    if (hWnd == nullptr)
        return;
    // Put the previous procedure back unless somebody subclassed the window after the framework did.
    if (m_pfnSuper != nullptr && GetWndProc(hWnd) == AfxWndProc)
        SetWndProc(hWnd, m_pfnSuper);
    RemovePropA(hWnd, kSuperProcProperty);
    m_pfnSuper = nullptr;
    Detach();
    PostNcDestroy(); // may delete this
}

void CWnd::OnNcDestroy()
{
    Default(); // the window's own procedure cleans up first
    FinishNcDestroy();
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = nullptr;
    try
    {
        pWnd = CWnd::FromHandlePermanent(hWnd); // the first use on a thread allocates its state
    }
    catch (...)
    {
        return ResultAfterException(hWnd, nMsg);
    }
    if (pWnd == nullptr)
        return OrphanWndProc(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    const MSG saved = pState->m_lastSentMsg;
    pState->m_lastSentMsg.hwnd = hWnd;
    pState->m_lastSentMsg.message = nMsg;
    pState->m_lastSentMsg.wParam = wParam;
    pState->m_lastSentMsg.lParam = lParam;
    ++pState->m_nWndProcDepth;

    LRESULT lResult = 0;
    try
    {
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    }
    catch (CException* e)
    {
        e->Delete();
        lResult = ResultAfterException(hWnd, nMsg);
    }
    catch (...)
    {
        lResult = ResultAfterException(hWnd, nMsg);
    }

    // A WM_NCDESTROY handler that did not chain to CWnd::OnNcDestroy must not leave the object attached to a
    // handle that is about to be reused.
    if (nMsg == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd)
    {
        try
        {
            pWnd->FinishNcDestroy();
        }
        catch (CException* e)
        {
            e->Delete();
        }
        catch (...)
        {
        }
    }

    --pState->m_nWndProcDepth;
    pState->m_lastSentMsg = saved;
    return lResult;
}
