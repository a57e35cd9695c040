// The dispatcher window and its change queue: the window itself, changes from the GUI thread and from
// workers, bursts that never fill the thread's message queue, order across threads, removal sent from a
// worker, and a dispatcher that gets its window late.
#include "DispatchFixture.h"

#include "common/base/CritSection.h"
#include "grid/dispatch/DispatcherMessages.h"
#include "support/MessageRecorder.h"
#include "support/PumpUntil.h"

#include <windows.h>

#include <map>
#include <thread>
#include <utility>

using namespace Quorix::GUI;
using Quorix::Common::CCritSection;
using Quorix::Common::CScopedLock;

namespace QxTest
{
namespace
{

const unsigned kWorkerDeadlineMs = 60000;

std::vector<int> FieldIds(const std::vector<UpdateRecord>& records)
{
    std::vector<int> ids;
    for (const UpdateRecord& record : records)
        ids.push_back(record.fieldId);
    return ids;
}

std::vector<int> Sequence(int count)
{
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(i);
    return ids;
}

} // namespace

TEST_F(DispatchTest, TheDispatcherIsAHiddenZeroSizePopupOnTheGuiThread)
{
    const HWND hWnd = Dispatcher().GetSafeHwnd();
    ASSERT_NE(nullptr, hWnd);
    char className[64] = {};
    GetClassNameA(hWnd, className, sizeof(className));
    EXPECT_STREQ("Quorix.Grid.Dispatcher", className);
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    EXPECT_EQ(static_cast<LONG>(WS_POPUP), style & ~(WS_CLIPSIBLINGS | WS_CLIPCHILDREN)) << std::hex << style;
    EXPECT_FALSE(IsWindowVisible(hWnd));
    EXPECT_EQ(0, GetWindowLongA(hWnd, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE);
    EXPECT_EQ(nullptr, GetParent(hWnd));
    RECT rect = {};
    GetWindowRect(hWnd, &rect);
    EXPECT_EQ(-1000, rect.left);
    EXPECT_EQ(-1000, rect.top);
    EXPECT_EQ(0, rect.right - rect.left);
    EXPECT_EQ(0, rect.bottom - rect.top);
    EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(hWnd, nullptr));
    EXPECT_EQ(GetCurrentThreadId(), Dispatcher().GetDispatcherThread());
    EXPECT_NE(0u, g_dispatcherSyncMessage);
    EXPECT_EQ(g_dispatcherSyncMessage, RegisterWindowMessageA("Quorix.Grid.Dispatcher.SyncMessage"));
}

TEST_F(DispatchTest, ChangesOnTheGuiThreadWaitForTheMessageLoopAndEachIsDelivered)
{
    CPlainObject object;
    object.AddSink(&Dispatcher());
    for (int id = 0; id < 10; ++id)
        object.NotifyUpdate(id);
    EXPECT_TRUE(m_log.records.empty()) << "a change must not be delivered while its setter runs";
    EXPECT_EQ(10u, Dispatcher().GetQueuedCount());

    ASSERT_TRUE(PumpUntil([&]() { return m_log.records.size() >= 10; }));
    PumpPending();
    EXPECT_EQ(Sequence(10), FieldIds(m_log.records));
    for (const UpdateRecord& record : m_log.records)
        EXPECT_EQ(&object, record.object);
    object.RemoveSink(&Dispatcher());
}

TEST_F(DispatchTest, SpecialFieldIdsTravelAndFieldSetsAreIgnored)
{
    CPlainObject object;
    object.AddSink(&Dispatcher());
    object.NotifyUpdate(Quorix::Common::CDataObject::kAllFieldsId);
    Dispatcher().OnFieldsUpdated({1, 2, 3}, &object); // grids react to single fields only
    object.NotifyUpdate(Quorix::Common::CDataObject::kNoFieldId);
    Dispatcher().PostUpdate(4, nullptr); // no object: nothing queued
    EXPECT_EQ(2u, Dispatcher().GetQueuedCount());
    ASSERT_TRUE(PumpUntil([&]() { return m_log.records.size() >= 2; }));
    PumpPending();
    EXPECT_EQ((std::vector<int>{-1, -2}), FieldIds(m_log.records));
    object.RemoveSink(&Dispatcher());
}

// Windows refuses posts past 10,000 waiting messages per thread (Wine does not), so a design that posts per
// change loses changes in a burst; the dispatcher must leave a single wake-up waiting.
TEST_F(DispatchTest, ABurstOfChangesWhileTheGuiThreadIsBusyLeavesOneWakeUpAndLosesNothing)
{
    const int kChanges = 20000;
    CPlainObject object;
    object.AddSink(&Dispatcher());
    std::thread worker(
        [&]()
        {
            for (int id = 0; id < kChanges; ++id)
                object.NotifyUpdate(id);
        });
    worker.join(); // this thread does not pump meanwhile

    CWaitingWakeUps waiting(Dispatcher().GetSafeHwnd());
    EXPECT_EQ(1u, waiting.Count());
    EXPECT_EQ(static_cast<size_t>(kChanges), Dispatcher().GetQueuedCount());
    EXPECT_TRUE(m_log.records.empty());

    waiting.Deliver();
    EXPECT_EQ(0u, Dispatcher().GetQueuedCount());
    EXPECT_EQ(Sequence(kChanges), FieldIds(m_log.records));
    MSG msg;
    EXPECT_FALSE(
        PeekMessageA(&msg, Dispatcher().GetSafeHwnd(), g_dispatcherSyncMessage, g_dispatcherSyncMessage, PM_NOREMOVE))
        << "a delivered queue leaves no wake-up behind";
    object.RemoveSink(&Dispatcher());
}

TEST_F(DispatchTest, TwoWorkersSharingASequenceNumberAreDeliveredInPostingOrder)
{
    const int kChangesPerWorker = 5000;
    CPlainObject object;
    object.AddSink(&Dispatcher());
    CCritSection sequenceLock;
    int next = 0;
    const std::function<void()> job = [&]()
    {
        for (int i = 0; i < kChangesPerWorker; ++i)
        {
            CScopedLock guard(sequenceLock);
            object.NotifyUpdate(next++);
        }
    };
    ASSERT_TRUE(RunWorkersPumping({job, job}, kWorkerDeadlineMs));
    ASSERT_TRUE(PumpUntil([&]() { return Dispatcher().GetQueuedCount() == 0; }));
    PumpPending();
    EXPECT_EQ(Sequence(2 * kChangesPerWorker), FieldIds(m_log.records));
    object.RemoveSink(&Dispatcher());
}

// Four workers change eight objects round robin while this thread delivers; each change carries its worker
// and its number, so the recording shows any change lost, doubled or overtaken.
TEST_F(DispatchTest, FourWorkersChangingSharedObjectsLoseAndReorderNone)
{
    const int kWorkers = 4;
    const int kChangesPerWorker = 25000;
    const int kObjects = 8;
    const int kWorkerStride = 1000000; // field id = worker * stride + change number
    std::vector<CPlainObject> objects(kObjects);
    for (CPlainObject& object : objects)
        object.AddSink(&Dispatcher());
    std::vector<std::function<void()>> jobs;
    for (int w = 0; w < kWorkers; ++w)
    {
        jobs.push_back(
            [&objects, w]()
            {
                for (int i = 0; i < kChangesPerWorker; ++i)
                    objects[i % kObjects].NotifyUpdate(w * kWorkerStride + i);
            });
    }
    ASSERT_TRUE(RunWorkersPumping(jobs, kWorkerDeadlineMs));
    ASSERT_TRUE(PumpUntil([&]() { return Dispatcher().GetQueuedCount() == 0; }));
    PumpPending();

    ASSERT_EQ(static_cast<size_t>(kWorkers * kChangesPerWorker), m_log.records.size());
    // Per object and worker: exactly that worker's changes of that object, in the order it made them.
    std::map<std::pair<const void*, int>, std::vector<int>> seen;
    for (const UpdateRecord& record : m_log.records)
        seen[{record.object, record.fieldId / kWorkerStride}].push_back(record.fieldId % kWorkerStride);
    for (int o = 0; o < kObjects; ++o)
    {
        std::vector<int> expected;
        for (int i = o; i < kChangesPerWorker; i += kObjects)
            expected.push_back(i);
        for (int w = 0; w < kWorkers; ++w)
            EXPECT_EQ(expected, (seen[{&objects[o], w}])) << "object " << o << ", worker " << w;
    }
    for (CPlainObject& object : objects)
        object.RemoveSink(&Dispatcher());
}

TEST_F(DispatchTest, AnObjectDestroyedOnAWorkerIsRemovedOnTheGuiThreadBeforeDeleteReturns)
{
    CPlainObject* object = new CPlainObject;
    object->AddSink(&Dispatcher());
    CPlainObject other;
    other.AddSink(&Dispatcher());
    object->NotifyUpdate(1);
    other.NotifyUpdate(2);
    object->NotifyUpdate(3);
    CWaitingWakeUps held(Dispatcher().GetSafeHwnd()); // the changes stay queued while the worker runs
    ASSERT_EQ(1u, held.Count());
    size_t queuedAfterDelete = 99;
    ASSERT_TRUE(RunWorkersPumping({[&]()
                                   {
                                       delete object;
                                       queuedAfterDelete = Dispatcher().GetQueuedCount();
                                   }},
                                  kWorkerDeadlineMs));
    EXPECT_EQ(1u, queuedAfterDelete) << "the destroyed object's changes are dropped before delete returns";
    held.Deliver();
    ASSERT_EQ(1u, m_log.records.size());
    EXPECT_EQ(&other, m_log.records[0].object);
    other.RemoveSink(&Dispatcher());
}

// What the dispatcher window receives: a removal sent from the destroying worker, and one posted wake-up for a
// run of changes, however many.
TEST_F(DispatchTest, TheWindowGetsARemovalSentFromTheWorkerAndOneWakeUpPerRunOfChanges)
{
    CMessageRecorder recorder(Dispatcher().GetSafeHwnd());
    recorder.RecordOnly({g_dispatcherSyncMessage});
    recorder.RegisterMessage("Quorix.Grid.Dispatcher.SyncMessage");
    CPlainObject kept;
    kept.AddSink(&Dispatcher());
    CPlainObject* destroyed = new CPlainObject;
    destroyed->AddSink(&Dispatcher());
    for (int id = 0; id < 3; ++id)
        kept.NotifyUpdate(id);
    CWaitingWakeUps held(Dispatcher().GetSafeHwnd());
    ASSERT_TRUE(RunWorkersPumping({[&]() { delete destroyed; }}, kWorkerDeadlineMs));
    held.Deliver();
    PumpPending();

    const ExpectedMessage kRemovalThenWakeUp[] = {
        {g_dispatcherSyncMessage, kControl, 0, kFromOtherThread | kWParam, kRemoveObject},
        {g_dispatcherSyncMessage, kControl, 0, kPosted | kWParam | kLParam, kDrainChanges, 0},
    };
    EXPECT_TRUE(recorder.Matches(kRemovalThenWakeUp, "kRemovalThenWakeUp"));
    EXPECT_EQ(Sequence(3), FieldIds(m_log.records));
    kept.RemoveSink(&Dispatcher());
}

TEST_F(DispatchTest, ADispatcherWithoutAWindowKeepsChangesUntilItGetsOne)
{
    CDispatcher late(&Registry());
    ASSERT_EQ(nullptr, late.GetSafeHwnd());
    CPlainObject object;
    object.AddSink(&late);
    object.NotifyUpdate(5);
    object.NotifyUpdate(6);
    PumpPending();
    EXPECT_EQ(2u, late.GetQueuedCount()) << "a refused wake-up must not drop changes";
    EXPECT_TRUE(m_log.records.empty());

    // The class is registered already (by the process's dispatcher); the late one uses it as it is.
    ASSERT_TRUE(late.CreateDispatcherWindow());
    ASSERT_TRUE(PumpUntil([&]() { return m_log.records.size() >= 2; }));
    EXPECT_EQ((std::vector<int>{5, 6}), FieldIds(m_log.records));
    EXPECT_EQ(GetCurrentThreadId(), late.GetDispatcherThread());
    object.RemoveSink(&late);
}

TEST_F(DispatchTest, UnknownSyncCodesAreIgnored)
{
    CPlainObject object;
    object.AddSink(&Dispatcher());
    object.NotifyUpdate(1);
    EXPECT_EQ(0, SendMessageA(Dispatcher().GetSafeHwnd(), g_dispatcherSyncMessage, 7, 0));
    EXPECT_EQ(0, SendMessageA(Dispatcher().GetSafeHwnd(), g_dispatcherSyncMessage, kRemoveObject, 0));
    EXPECT_EQ(1u, Dispatcher().GetQueuedCount());
    object.RemoveSink(&Dispatcher());
}

} // namespace QxTest
