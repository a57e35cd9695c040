// Two threads change one data object while a third adds and removes sinks: every sink gets each change
// it was entitled to exactly once, in the order each thread made them.
#include "common/objects/DataObject.h"

#include "common/base/CritSection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace Quorix::Common;

namespace
{

const int kChangerCount = 2;
const long kChangesPerThread = 20000;
const int kIdStride = 1000000; // notification id = (changer + 1) * kIdStride + change number
const int kMaxWindows = 4000;  // sink windows of the churning thread, to bound what it keeps
const int kSinksPerWindow = 3;
const long kChangesPerWindow = 16; // each window stays open until every changer made this many more

// Each changer stores its change number under the object's own lock, then notifies.
class CChangingObject : public CDataObject
{
public:
    void Change(int changer, long number)
    {
        {
            CScopedLock guard(m_lock);
            m_latest[changer] = number;
        }
        NotifyUpdate((changer + 1) * kIdStride + static_cast<int>(number));
    }

private:
    CCritSection m_lock;               // guards m_latest
    long m_latest[kChangerCount] = {}; // the last change number of each changer
};

// Called from both changers at once.
class CCollectingSink final : public CDataObject::ISink
{
public:
    void OnFieldUpdated(int id, CDataObject*) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        received[id / kIdStride - 1].push_back(id % kIdStride);
    }

    std::vector<long> received[kChangerCount]; // change numbers per changer, in order of arrival

private:
    std::mutex m_mutex;
};

// What the churning thread knew around one add/remove window, per changer.
struct Window
{
    std::unique_ptr<CCollectingSink> sinks[kSinksPerWindow];
    long completedBeforeAdd[kChangerCount]; // changes finished before the sinks were added: never seen
    long startedAfterAdd[kChangerCount];    // changes begun after: seen when finished before removal
    long completedBeforeRemove[kChangerCount];
    long startedAfterRemove[kChangerCount]; // changes begun after removal: never seen
};

TEST(DataObjectThreads, ConcurrentChangesAndSinkChurnLoseAndRepeatNothing)
{
    CChangingObject object;
    CCollectingSink steady;
    object.AddSink(&steady);

    std::atomic<long> started[kChangerCount];
    std::atomic<long> completed[kChangerCount];
    for (int i = 0; i < kChangerCount; ++i)
    {
        started[i] = 0;
        completed[i] = 0;
    }
    std::atomic<bool> churnRunning(false);
    std::atomic<int> changersDone(0);
    std::vector<std::unique_ptr<Window>> windows;

    std::thread churn(
        [&]
        {
            churnRunning = true;
            while (changersDone.load() < kChangerCount && static_cast<int>(windows.size()) < kMaxWindows)
            {
                std::unique_ptr<Window> window(new Window);
                for (int c = 0; c < kChangerCount; ++c)
                    window->completedBeforeAdd[c] = completed[c].load();
                for (std::unique_ptr<CCollectingSink>& sink : window->sinks)
                {
                    sink.reset(new CCollectingSink);
                    object.AddSink(sink.get());
                }
                for (int c = 0; c < kChangerCount; ++c)
                    window->startedAfterAdd[c] = started[c].load();
                for (int c = 0; c < kChangerCount; ++c)
                {
                    while (completed[c].load() < window->startedAfterAdd[c] + kChangesPerWindow &&
                           changersDone.load() < kChangerCount)
                        std::this_thread::yield();
                }
                for (int c = 0; c < kChangerCount; ++c)
                    window->completedBeforeRemove[c] = completed[c].load();
                for (std::unique_ptr<CCollectingSink>& sink : window->sinks)
                    object.RemoveSink(sink.get());
                for (int c = 0; c < kChangerCount; ++c)
                    window->startedAfterRemove[c] = started[c].load();
                windows.push_back(std::move(window));
            }
        });

    std::vector<std::thread> changers;
    for (int c = 0; c < kChangerCount; ++c)
    {
        changers.emplace_back(
            [&, c]
            {
                while (!churnRunning.load())
                    std::this_thread::yield();
                for (long number = 1; number <= kChangesPerThread; ++number)
                {
                    started[c] = number;
                    object.Change(c, number);
                    completed[c] = number;
                }
                ++changersDone;
            });
    }
    for (std::thread& changer : changers)
        changer.join();
    churn.join();
    object.RemoveSink(&steady);

    for (int c = 0; c < kChangerCount; ++c)
    {
        ASSERT_EQ(static_cast<size_t>(kChangesPerThread), steady.received[c].size()) << "steady sink, changer " << c;
        for (long number = 1; number <= kChangesPerThread; ++number)
            ASSERT_EQ(number, steady.received[c][static_cast<size_t>(number - 1)]) << "steady sink, changer " << c;
    }

    ASSERT_FALSE(windows.empty());
    for (size_t w = 0; w < windows.size(); ++w)
    {
        const Window& window = *windows[w];
        for (const std::unique_ptr<CCollectingSink>& sink : window.sinks)
        {
            for (int c = 0; c < kChangerCount; ++c)
            {
                const std::vector<long>& got = sink->received[c];
                for (size_t i = 1; i < got.size(); ++i)
                    ASSERT_LT(got[i - 1], got[i]) << "window " << w << ", changer " << c << ": repeated or reordered";
                for (long number : got)
                {
                    ASSERT_GT(number, window.completedBeforeAdd[c]) << "window " << w << ": seen before added";
                    ASSERT_LE(number, window.startedAfterRemove[c]) << "window " << w << ": seen after removed";
                }
                // Every change begun after the add and finished before the removal was delivered.
                for (long number = window.startedAfterAdd[c] + 1; number <= window.completedBeforeRemove[c]; ++number)
                {
                    bool seen = false;
                    for (long received : got)
                        seen = seen || received == number;
                    ASSERT_TRUE(seen) << "window " << w << ", changer " << c << ": change " << number << " lost";
                }
            }
        }
    }
}

} // namespace
