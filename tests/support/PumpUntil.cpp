// Message pumping with a deadline for tests.
#include "support/PumpUntil.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>

namespace QxTest
{

namespace
{
// Longest wait between two checks: conditions that no message announces (the screen, another thread's
// state) are still seen soon after they come true.
const DWORD kRecheckIntervalMs = 10;
} // namespace

void PumpPending()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& condition, unsigned deadlineMs)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        PumpPending();
        if (condition())
            return true;
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= deadlineMs)
            return condition();
        // Wakes on any new input, posted or sent message, and at the latest after the recheck interval.
        const DWORD left = deadlineMs - elapsed;
        MsgWaitForMultipleObjectsEx(0, nullptr, left < kRecheckIntervalMs ? left : kRecheckIntervalMs, QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
    }
}

void RunOnWorker(const std::function<void()>& work)
{
    std::atomic<bool> done{false};
    std::thread worker(
        [&]
        {
            work();
            done = true;
        });
    EXPECT_TRUE(PumpUntil([&] { return done.load(); }));
    worker.join();
}

} // namespace QxTest
