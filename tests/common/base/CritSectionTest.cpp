// CCritSection and CScopedLock: re-entrancy for the owner, exclusion for the others.
#include "common/base/CritSection.h"

#include <gtest/gtest.h>

#include <windows.h>

using Quorix::Common::CCritSection;
using Quorix::Common::CScopedLock;

namespace
{

// Drives one lock from two threads to show that its owner may enter repeatedly and that others get
// in only after the matching number of leaves. The first test watches a contender through an event
// and a flag; the second has two threads raise a shared counter under nested guards. Waits carry a
// deadline, so a deadlock in a worker thread fails the test instead of hanging it.
const DWORD kThreadDeadlineMs = 10000;
const int kIncrementsPerThread = 20000;
const int kYieldsBeforeCheck = 200;

struct Contender
{
    CCritSection* lock;
    HANDLE started; // set just before the contender enters the lock
    LONG acquired;  // 1 once the contender holds the lock
};

DWORD WINAPI ContendLock(void* param)
{
    Contender* contender = static_cast<Contender*>(param);
    SetEvent(contender->started);
    contender->lock->Enter();
    InterlockedExchange(&contender->acquired, 1);
    contender->lock->Leave();
    return 0;
}

TEST(CritSection, OwnerReentersAndOthersWaitForTheLastLeave)
{
    CCritSection lock;
    lock.Enter();
    lock.Enter(); // must not deadlock

    Contender contender = {&lock, CreateEventA(nullptr, TRUE, FALSE, nullptr), 0};
    HANDLE thread = CreateThread(nullptr, 0, ContendLock, &contender, 0, nullptr);
    ASSERT_NE(nullptr, thread);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(contender.started, kThreadDeadlineMs));

    // Two enters and one leave still leave the lock held once, so the contender must stay outside.
    lock.Leave();
    // Yielding gives a wrongly admitted contender time to set its flag; it can't prove that the
    // thread is blocked.
    for (int i = 0; i < kYieldsBeforeCheck; ++i)
        SwitchToThread();
    // Exchanging 0 for 0 changes nothing and serves as an atomic read.
    EXPECT_EQ(0, InterlockedCompareExchange(&contender.acquired, 0, 0)) << "entered while held once more";

    lock.Leave();
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, kThreadDeadlineMs));
    EXPECT_EQ(1, contender.acquired);
    CloseHandle(thread);
    CloseHandle(contender.started);
}

struct Counter
{
    CCritSection lock;
    int value = 0; // guarded by lock
};

DWORD WINAPI IncrementUnderLock(void* param)
{
    Counter* counter = static_cast<Counter*>(param);
    for (int i = 0; i < kIncrementsPerThread; ++i)
    {
        CScopedLock guard(counter->lock);
        CScopedLock again(counter->lock);
        // Without the lock, two threads could read the same value and lose an increment, leaving
        // less than 40000.
        counter->value = counter->value + 1;
    }
    return 0;
}

TEST(CritSection, ScopedLocksSerialiseTwoThreads)
{
    Counter counter;
    HANDLE threads[2] = {CreateThread(nullptr, 0, IncrementUnderLock, &counter, 0, nullptr),
                         CreateThread(nullptr, 0, IncrementUnderLock, &counter, 0, nullptr)};
    ASSERT_NE(nullptr, threads[0]);
    ASSERT_NE(nullptr, threads[1]);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(2, threads, TRUE, kThreadDeadlineMs));
    CloseHandle(threads[0]);
    CloseHandle(threads[1]);
    CScopedLock guard(counter.lock);
    EXPECT_EQ(2 * kIncrementsPerThread, counter.value);
}

} // namespace
