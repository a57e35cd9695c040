// Per-thread and per-module state, the handle maps that live in it, and window-class registration.
#include "mfc/HandleMaps.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace
{

// The TLS slot of the thread state. A function-local static of a trivial type: set once, never destroyed.
DWORD ThreadStateSlot()
{
    static const DWORD slot = TlsAlloc();
    return slot;
}

} // namespace

AFX_THREAD_STATE* AfxGetThreadState()
{
    const DWORD slot = ThreadStateSlot();
    if (slot == TLS_OUT_OF_INDEXES)
        std::abort(); // NOTE: a process without a single free TLS slot cannot run the framework at all
    auto* pState = static_cast<AFX_THREAD_STATE*>(TlsGetValue(slot));
    if (pState == nullptr)
    {
        // Never freed: windows destroyed by static destructors at exit still use it. A thread that only calls
        // thread-safe wrappers (SendMessage, PostMessage) never allocates one.
        pState = new AFX_THREAD_STATE();
        TlsSetValue(slot, pState);
    }
    return pState;
}

AFX_MODULE_STATE* AfxGetModuleState()
{
    static AFX_MODULE_STATE state = {nullptr, nullptr, nullptr}; // constant-initialised, never destroyed
    return &state;
}

HINSTANCE AfxGetInstanceHandle()
{
    HINSTANCE hInstance = AfxGetModuleState()->m_hCurrentInstanceHandle;
    return hInstance != nullptr ? hInstance : GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    HINSTANCE hResource = AfxGetModuleState()->m_hCurrentResourceHandle;
    return hResource != nullptr ? hResource : AfxGetInstanceHandle();
}

CWinApp* AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}

CWinThread* AfxGetThread()
{
    return AfxGetThreadState()->m_pCurrentWinThread;
}

CWnd* AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    return pThread != nullptr ? pThread->GetMainWnd() : nullptr;
}

CHandleMaps& AfxGetHandleMaps()
{
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pState->m_pHandleMaps == nullptr)
        pState->m_pHandleMaps = new CHandleMaps;
    return *pState->m_pHandleMaps;
}

void AfxDeleteTempMaps()
{
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pState->m_nWndProcDepth > 0 || pState->m_pHandleMaps == nullptr)
        return;
    CHandleMaps& maps = *pState->m_pHandleMaps;
    maps.m_tempWnds.DeleteAll([](CWnd* pWnd) { pWnd->m_hWnd = nullptr; });
    maps.m_tempDCs.DeleteAll([](CDC* pDC) { pDC->m_hDC = pDC->m_hAttribDC = nullptr; });
    maps.m_tempGdiObjects.DeleteAll([](CGdiObject* pObject) { pObject->m_hObject = nullptr; });
}

BOOL AfxRegisterClass(WNDCLASS* lpWndClass)
{
    WNDCLASS existing;
    if (GetClassInfoA(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing))
        return TRUE;
    return RegisterClassA(lpWndClass) != 0;
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    const HINSTANCE hInstance = AfxGetInstanceHandle();
    char* name = pState->m_szClassName;
    // The name encodes every attribute, so equal requests share one class.
    std::snprintf(name, sizeof(pState->m_szClassName), "Afx:%p:%x:%p:%p:%p", static_cast<void*>(hInstance), nClassStyle,
                  static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    WNDCLASS wc = {};
    wc.style = nClassStyle;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = hInstance;
    wc.hIcon = hIcon;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = name;
    return AfxRegisterClass(&wc) ? name : nullptr;
}
