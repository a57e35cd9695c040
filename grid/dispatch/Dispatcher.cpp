// CDispatcher: the hidden window, its change queue and the sink that fills it.
//
// any thread: NotifyUpdate -> OnFieldUpdated -> PostUpdate -> queue (+ one wake-up post when it was idle)
// dispatcher thread: wake-up -> OnSyncMessage -> DeliverQueued -> CDispatchRegistry::Dispatch per change
// object destructor -> OnObjectDestroyed -> DeliverRemoval here, or SendMessage from another thread
#include "grid/dispatch/Dispatcher.h"

#include "grid/dispatch/DispatchRegistry.h"
#include "grid/dispatch/DispatcherMessages.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

using Common::CDataObject;
using Common::CScopedLock;

namespace
{
const char kDispatcherClassName[] = "Quorix.Grid.Dispatcher";
const int kHiddenPositionPx = -1000; // far off screen; the window is never shown anyway

bool RegisterDispatcherClass()
{
    WNDCLASS wc = {};
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.lpszClassName = kDispatcherClassName;
    return AfxRegisterClass(&wc) != FALSE;
}
} // namespace

BEGIN_MESSAGE_MAP(CDispatcher, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_REGISTERED_MESSAGE(g_dispatcherSyncMessage, &CDispatcher::OnSyncMessage)
END_MESSAGE_MAP()

CDispatcher::CDispatcher(CDispatchRegistry* registry)
    : m_pRegistry(registry), m_hTarget(nullptr), m_dispatcherThread(0), m_ownerThread(GetCurrentThreadId())
{
}

CDispatcher::~CDispatcher()
{
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

bool CDispatcher::CreateDispatcherWindow()
{
    if (GetSafeHwnd() != nullptr)
        return true;
    // A class of this name registered by someone else is used as it is: the creation hook routes its
    // messages to this object all the same, so changes still arrive.
    if (!RegisterDispatcherClass())
        return false;
    if (!CreateEx(0, kDispatcherClassName, nullptr, WS_POPUP, kHiddenPositionPx, kHiddenPositionPx, 0, 0, nullptr,
                  nullptr))
        return false;
    WakeIfQueued();
    return true;
}

void CDispatcher::EnsureWindow()
{
    if (GetSafeHwnd() == nullptr && GetCurrentThreadId() == m_ownerThread)
        CreateDispatcherWindow();
}

void CDispatcher::WakeIfQueued()
{
    bool wake = false;
    {
        CScopedLock guard(m_queue.lock);
        wake = !m_queue.records.empty() && !m_queue.wakePending;
        if (wake)
            m_queue.wakePending = true;
    }
    if (wake && !PostWake())
    {
        CScopedLock guard(m_queue.lock);
        m_queue.wakePending = false;
    }
}

void CDispatcher::OnFieldsUpdated(const std::set<int>&, CDataObject*)
{
}

void CDispatcher::OnFieldUpdated(int id, CDataObject* object)
{
    PostUpdate(id, object);
}

void CDispatcher::OnObjectDestroyed(CDataObject* object)
{
    const HWND hWnd = m_hTarget;
    if (GetCurrentThreadId() == m_dispatcherThread || hWnd == nullptr)
    {
        // NOTE: without a window a removal runs on the destroying thread: rows must not outlive their object,
        // and no other path reaches the GUI thread synchronously.
        DeliverRemoval(object);
        return;
    }
    ::SendMessageA(hWnd, g_dispatcherSyncMessage, kRemoveObject, reinterpret_cast<LPARAM>(object));
}

void CDispatcher::PostUpdate(int fieldId, CDataObject* object)
{
    if (object == nullptr)
        return;
    bool wake = false;
    {
        CScopedLock guard(m_queue.lock);
        m_queue.records.push_back(UpdateRecord{object, fieldId});
        wake = !m_queue.wakePending;
        if (wake)
            m_queue.wakePending = true;
    }
    // A refused post (no window yet, or gone) keeps the change queued; the next successful wake-up takes it.
    if (wake && !PostWake())
    {
        CScopedLock guard(m_queue.lock);
        m_queue.wakePending = false;
    }
}

bool CDispatcher::PostWake()
{
    const HWND hWnd = m_hTarget;
    return hWnd != nullptr && ::PostMessageA(hWnd, g_dispatcherSyncMessage, kDrainChanges, 0) != FALSE;
}

void CDispatcher::DeliverQueued()
{
    {
        CScopedLock guard(m_queue.lock);
        m_queue.wakePending = false;
    }
    for (;;)
    {
        UpdateRecord record;
        {
            CScopedLock guard(m_queue.lock);
            if (m_queue.records.empty())
                return;
            record = m_queue.records.front();
            m_queue.records.pop_front();
        }
        // One change that fails (a row's object raising while it is re-sorted) must not hold up the rest.
        try
        {
            m_pRegistry->Dispatch(record);
        }
        catch (...)
        {
        }
    }
}

void CDispatcher::DeliverRemoval(CDataObject* object)
{
    if (object == nullptr)
        return;
    m_pRegistry->RemoveObject(object);
    // Its changes still queued would reach nothing; dropping them also keeps a later object at the same
    // address from receiving them.
    CScopedLock guard(m_queue.lock);
    std::deque<UpdateRecord>& records = m_queue.records;
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [object](const UpdateRecord& record) { return record.object == object; }),
                  records.end());
}

DWORD CDispatcher::GetDispatcherThread() const
{
    return m_dispatcherThread;
}

size_t CDispatcher::GetQueuedCount() const
{
    CScopedLock guard(m_queue.lock);
    return m_queue.records.size();
}

int CDispatcher::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    const int result = CWnd::OnCreate(lpCreateStruct);
    if (result == -1)
        return -1;
    m_dispatcherThread = GetCurrentThreadId();
    m_hTarget = GetSafeHwnd();
    return 0;
}

void CDispatcher::OnDestroy()
{
    m_hTarget = nullptr;
    CWnd::OnDestroy();
}

LRESULT CDispatcher::OnSyncMessage(WPARAM wParam, LPARAM lParam)
{
    // No exception may leave a window procedure.
    try
    {
        if (wParam == kDrainChanges)
            DeliverQueued();
        else if (wParam == kRemoveObject)
            DeliverRemoval(reinterpret_cast<CDataObject*>(lParam));
    }
    catch (...)
    {
    }
    return 0;
}

} // namespace GUI
} // namespace Quorix
