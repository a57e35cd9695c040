// The shared test helpers do what later tests rely on.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/NotifyRecorder.h"
#include "support/PumpUntil.h"

namespace
{

const UINT kTestCode = 4711;
const char kTickProp[] = "QxTest.Ticks";

// Counts ticks in a window property, so the count lives with the window and not in a static.
void CALLBACK CountTick(HWND hWnd, UINT, UINT_PTR, DWORD)
{
    SetPropA(hWnd, kTickProp, reinterpret_cast<HANDLE>(reinterpret_cast<UINT_PTR>(GetPropA(hWnd, kTickProp)) + 1));
}

UINT_PTR TickCount(HWND hWnd)
{
    return reinterpret_cast<UINT_PTR>(GetPropA(hWnd, kTickProp));
}

TEST(NotifyRecorder, RecordsNotificationOnOwnerThreadAndAnswers)
{
    QxTest::CNotifyRecorder recorder;
    ASSERT_NE(nullptr, recorder.GetHwnd());
    recorder.SetAnswer(kTestCode, 7);

    std::atomic<LRESULT> answer(-1);
    const HWND target = recorder.GetHwnd();
    // A notification sent from another thread is handled on the recorder's thread while it pumps.
    std::thread sender([&] {
        NMHDR hdr = {reinterpret_cast<HWND>(0x1234), 1000, kTestCode};
        answer = SendMessageA(target, WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&hdr));
    });
    EXPECT_TRUE(QxTest::PumpUntil([&] { return recorder.Count(kTestCode) == 1; }));
    sender.join();

    ASSERT_EQ(1u, recorder.GetRecords().size());
    const QxTest::NotifyRecord& r = recorder.GetRecords()[0];
    EXPECT_EQ(GetCurrentThreadId(), r.threadId);
    EXPECT_EQ(UINT_PTR(1000), r.idFrom);
    EXPECT_EQ(reinterpret_cast<HWND>(0x1234), r.hwndFrom);
    EXPECT_EQ(7, answer.load());
}

TEST(PumpUntil, RunsTimersAndGivesUpAtDeadline)
{
    QxTest::CNotifyRecorder window;
    const HWND hWnd = window.GetHwnd();
    const UINT_PTR id = SetTimer(hWnd, 1, 10, &CountTick);
    ASSERT_NE(UINT_PTR(0), id);
    EXPECT_TRUE(QxTest::PumpUntil([&] { return TickCount(hWnd) >= 2; }));
    KillTimer(hWnd, id);
    RemovePropA(hWnd, kTickProp);

    const DWORD start = GetTickCount();
    EXPECT_FALSE(QxTest::PumpUntil([] { return false; }, 50));
    EXPECT_GE(GetTickCount() - start, 50u);
}

} // namespace
