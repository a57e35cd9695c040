// The dispatcher tests' fixture and worker helper.
#include "DispatchFixture.h"

#include "grid/dispatch/DispatcherMessages.h"
#include "support/PumpUntil.h"

#include <windows.h>

#include <atomic>
#include <thread>

using namespace Quorix::GUI;

namespace QxTest
{

void DispatchTest::SetUp()
{
    Registry(); // built on this thread, which so becomes the dispatcher thread
    PumpPending();
    ASSERT_EQ(0u, Dispatcher().GetQueuedCount());
    Registry().SetDeliveryObserver(&m_log);
}

void DispatchTest::TearDown()
{
    PumpPending();
    Registry().SetDeliveryObserver(nullptr);
}

CDispatchRegistry& DispatchTest::Registry()
{
    return CDispatchRegistry::Instance();
}

CDispatcher& DispatchTest::Dispatcher()
{
    return CDispatchRegistry::Instance().GetDispatcher();
}

CWaitingWakeUps::CWaitingWakeUps(HWND hDispatcher)
{
    MSG msg;
    while (PeekMessageA(&msg, hDispatcher, g_dispatcherSyncMessage, g_dispatcherSyncMessage, PM_REMOVE))
        m_messages.push_back(msg);
}

void CWaitingWakeUps::Deliver()
{
    for (const MSG& msg : m_messages)
        DispatchMessageA(&msg);
    m_messages.clear();
}

bool RunWorkersPumping(const std::vector<std::function<void()>>& jobs, unsigned deadlineMs)
{
    std::atomic<int> running(static_cast<int>(jobs.size()));
    std::vector<std::thread> threads;
    for (const std::function<void()>& job : jobs)
    {
        threads.emplace_back(
            [&running, job]()
            {
                job();
                --running;
            });
    }
    const bool ended = PumpUntil([&running]() { return running == 0; }, deadlineMs);
    // A worker still blocked in a send needs this thread to pump until it can end.
    PumpUntil([&running]() { return running == 0; }, 60000);
    for (std::thread& thread : threads)
        thread.join();
    return ended;
}

} // namespace QxTest
