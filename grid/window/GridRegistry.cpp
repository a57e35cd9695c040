// The process-wide registry of live grids.
#include "grid/window/GridRegistry.h"

#include "grid/window/GridImpl.h"

namespace Quorix
{
namespace GUI
{

namespace
{

// Backstop of the destructor's wait: the wake-up event is shared by all grids, so a waiter rechecks this often.
const DWORD kDrainRecheckMs = 10;

} // namespace

CGridRegistry& CGridRegistry::Instance()
{
    static CGridRegistry registry;
    return registry;
}

// Manual-reset, so one signal can wake all threads waiting in Unregister, whichever grid each
// waits for.
CGridRegistry::CGridRegistry() : m_hLeft(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
}

CGridRegistry::~CGridRegistry()
{
    if (m_hLeft != nullptr)
        CloseHandle(m_hLeft);
}

bool CGridRegistry::Register(CGrid* grid, CGrid::CGridImpl* impl)
{
    Common::CScopedLock lock(m_lock);
    return m_grids.emplace(grid, Entry{impl, GetCurrentThreadId(), 0, false}).second;
}

bool CGridRegistry::Unregister(CGrid* grid)
{
    {
        Common::CScopedLock lock(m_lock);
        auto it = m_grids.find(grid);
        if (it == m_grids.end())
            return false;
        // Once closing is set, Enter refuses, so inFlight can only fall while the loop below
        // waits.
        it->second.closing = true;
    }
    for (;;)
    {
        {
            Common::CScopedLock lock(m_lock);
            auto it = m_grids.find(grid);
            if (it->second.inFlight == 0)
            {
                m_grids.erase(it);
                return true;
            }
            // Leave signals under the same lock, so a departure after this reset still wakes the
            // wait. The reset may swallow another grid's signal; the timed recheck covers that.
            ResetEvent(m_hLeft);
        }
        // A caller in flight may wait for this very thread to run its sent message.
        MsgWaitForMultipleObjects(1, &m_hLeft, FALSE, kDrainRecheckMs, QS_SENDMESSAGE);
        MSG msg;
        // The peek runs the pending sent messages; PM_NOREMOVE leaves posted ones queued, and msg
        // is not used.
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

CGrid::CGridImpl* CGridRegistry::Find(CWnd* window) const
{
    Common::CScopedLock lock(m_lock);
    auto it = m_grids.find(window);
    return it != m_grids.end() && !it->second.closing ? it->second.impl : nullptr;
}

CGrid::CGridImpl* CGridRegistry::Enter(const CGrid* grid, bool* counted)
{
    *counted = false;
    Common::CScopedLock lock(m_lock);
    auto it = m_grids.find(grid);
    if (it == m_grids.end() || it->second.closing)
        return nullptr;
    Entry& entry = it->second;
    const DWORD caller = GetCurrentThreadId();
    const DWORD owner = entry.impl->m_marshal.ownerThread.load();
    // The grid's own thread is not counted, since Unregister there would wait for its own call.
    // With creator 100 and owner 0, thread 200 is counted; once the owner is 200, thread 100 is.
    if (owner != 0 ? caller != owner : caller != entry.creatorThread)
    {
        ++entry.inFlight;
        *counted = true;
    }
    return entry.impl;
}

void CGridRegistry::Leave(const CGrid* grid)
{
    Common::CScopedLock lock(m_lock);
    auto it = m_grids.find(grid);
    if (it == m_grids.end())
        return;
    // Only the last one out signals: 2 to 1 is silent, 1 to 0 on a closing grid wakes Unregister.
    if (--it->second.inFlight == 0 && it->second.closing)
        SetEvent(m_hLeft);
}

} // namespace GUI
} // namespace Quorix
