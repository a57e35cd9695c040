// The grid through real windows with a worker thread: changes made while the grid's thread does not pump arrive
// in order, header changes arrive before the worker's call returns, an object destroyed on a worker leaves every
// grid before its destructor returns, and public operations from a worker run on the grid's thread and answer
// their empty results once the window is gone.
#include "OpsFixture.h"

#include "grid/header/Column.h"
#include "grid/header/SortInfo.h"
#include "grid/window/GridNotifications.h"
#include "support/MessageRecorder.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

using namespace Quorix::GUI;
using QxTest::OpsWorld;
using QxTest::PumpUntil;
using QxTest::RunOnWorker;

namespace
{

// The entries are equal, as a recorded message does not tell its row. The order of the rows is
// checked separately from the notices the owner has seen.
const QxTest::ExpectedMessage kThreeRowUpdates[] = {
    {WM_NOTIFY, QxTest::kParent, GridRowUpdated, QxTest::kSent},
    {WM_NOTIFY, QxTest::kParent, GridRowUpdated, QxTest::kSent},
    {WM_NOTIFY, QxTest::kParent, GridRowUpdated, QxTest::kSent},
};

} // namespace

// Row updates do not wait for the grid's thread. If they did, the worker could not finish before
// the join, because this thread pumps no messages until later.
TEST(CrossThread, ChangesMadeWhileTheGridDoesNotPumpArriveInOrder)
{
    OpsWorld world;
    CGridItem* rows[] = {world.Add(1), world.Add(2), world.Add(3)};
    PumpUntil([] { return false; }, 50); // the relayout requests of the additions
    QxTest::CMessageRecorder recorder(world.grid.m_hWnd, world.owner.GetHwnd());
    recorder.RecordOnly({WM_NOTIFY});
    world.seen.clear();
    // The worker runs to its end before this thread pumps once.
    std::thread worker(
        [&]
        {
            // The order differs from the display order, so notices delivered sorted by row would
            // fail the check below.
            for (int i : {2, 0, 1})
            {
                world.objects[i]->SetLong(QxTest::kValueField, 100 + i);
                world.objects[i]->NotifyUpdate(QxTest::kValueField);
            }
        });
    worker.join();
    EXPECT_EQ(0u, world.Count(GridRowUpdated)) << "nothing arrives before the grid's thread pumps";
    EXPECT_TRUE(PumpUntil([&] { return world.Count(GridRowUpdated) == 3; }));
    EXPECT_MESSAGE_SEQUENCE(recorder, kThreeRowUpdates);
    std::vector<CGridItem*> order;
    for (const QxTest::SeenNotify& each : world.Seen(GridRowUpdated))
    {
        order.push_back(each.row);
        // The worker makes the change, but the parent must be notified on the thread that owns the
        // grid.
        EXPECT_EQ(GetCurrentThreadId(), each.threadId);
    }
    EXPECT_EQ((std::vector<CGridItem*>{rows[2], rows[0], rows[1]}), order);
    // Object 0 was set to 100 + 0, and the cell shows it in hexadecimal: 100 is 0x64.
    EXPECT_EQ("0x64", world.grid.GetCellText(rows[0], QxTest::kValueField));
}

// The flag is raised only after both header calls are back. Each notice stores the flag's value at
// its arrival, so two false entries prove that the grid had been told before the worker went on.
TEST(CrossThread, HeaderChangesFromAWorkerArriveBeforeItsCallReturns)
{
    OpsWorld world;
    world.Add(2);
    world.Add(1);
    std::atomic<bool> returned{false};
    std::vector<bool> returnedAtNotice;
    // The inspector runs on the grid's thread. It fills world.seen itself, so that Count and Seen
    // have something to report afterwards.
    world.owner.SetInspector(
        [&](const NMHDR* header)
        {
            if (header->code == GridColumnAdded || header->code == GridSortChanged)
                returnedAtNotice.push_back(returned.load());
            world.seen.push_back(QxTest::SeenNotify{header->code, nullptr, GetCurrentThreadId()});
        });
    // Both calls need the grid's thread to handle them before they return, so a plain join without
    // pumping would block both threads.
    RunOnWorker(
        [&]
        {
            world.header->AddColumn(new CColumn(3, "third", 40, 0, false, -1, -1, nullptr, nullptr, nullptr, ""));
            world.header->SetSortInfo(0, CSortInfo(QxTest::kValueField, false));
            returned = true;
        });
    EXPECT_EQ((std::vector<bool>{false, false}), returnedAtNotice);
    ASSERT_EQ(1u, world.Count(GridColumnAdded));
    EXPECT_EQ(GetCurrentThreadId(), world.Seen(GridColumnAdded)[0].threadId);
    // The rows were added as 2, 1. Their new order shows that the sort level took effect and was
    // not merely announced.
    EXPECT_EQ((std::vector<long>{1, 2}), world.DisplayedValues(ListScrolling)) << "sorted by the worker's level";
}

// One object has three rows in two grids, and one of them has a child of another object. Deleting
// the object must remove all four rows, the child going with its parent.
TEST(CrossThread, AnObjectDestroyedOnAWorkerLeavesBothGridsBeforeItsDestructorReturns)
{
    OpsWorld first;
    OpsWorld second;
    // Not handed to a world, because the worker deletes it itself.
    QxTest::COpsObject* doomed = new QxTest::COpsObject(5);
    CGridItem* parent = first.grid.AddObject(doomed, AsItem(RootScrollable), nullptr);
    CGridItem* child = first.Add(6, parent);
    CGridItem* other = second.grid.AddObject(doomed, AsItem(RootFixed), nullptr);
    CGridItem* keptChild = first.grid.AddObject(doomed, AsItem(RootFixed), nullptr);
    std::atomic<bool> deleted{false};
    std::vector<std::pair<CGridItem*, bool>> removals;
    // Both owners share this inspector, so the removals of the two grids end up in one list and
    // their order across grids can be checked. The cast to the row notice is made only after the
    // code has shown its kind.
    auto inspect = [&](const NMHDR* header)
    {
        if (header->code == GridRowRemoved)
            removals.push_back({reinterpret_cast<const GridRowNotify*>(header)->row, deleted.load()});
    };
    first.owner.SetInspector(inspect);
    second.owner.SetInspector(inspect);
    RunOnWorker(
        [&]
        {
            delete doomed;
            deleted = true;
        });
    ASSERT_EQ(4u, removals.size());
    // Pair order of the object's rows: the scrolling parent (its child first), then the other grid's, then the
    // fixed row of the first grid.
    EXPECT_EQ(child, removals[0].first);
    EXPECT_EQ(parent, removals[1].first);
    EXPECT_EQ(other, removals[2].first);
    EXPECT_EQ(keptChild, removals[3].first);
    for (const auto& removal : removals)
        EXPECT_FALSE(removal.second) << "removed before delete returned";
    EXPECT_EQ(0, first.grid.GetRowCount(ListScrolling));
    EXPECT_EQ(0, first.grid.GetRowCount(ListFixed));
    EXPECT_EQ(0, second.grid.GetRowCount(ListFixed));
}

TEST(CrossThread, OperationsFromAWorkerRunOnTheGridsThreadAndAnswerEmptyOnceTheWindowIsGone)
{
    OpsWorld world;
    QxTest::COpsObject* object = world.NewObject(31);
    CGridItem* added = nullptr;
    CGridItem* found = nullptr;
    std::string text;
    int count = 0;
    RunOnWorker(
        [&]
        {
            added = world.grid.AddObject(object, AsItem(RootScrollable), nullptr);
            found = world.grid.FindItem(object);
            text = world.grid.GetCellText(added, QxTest::kValueField);
            count = world.grid.GetRowCount(ListScrolling);
        });
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(added, found);
    EXPECT_EQ("0x1F", text);
    EXPECT_EQ(1, count);
    ASSERT_EQ(1u, world.Count(GridRowAdded));
    EXPECT_EQ(GetCurrentThreadId(), world.Seen(GridRowAdded)[0].threadId);

    CGridItem* kept = world.Add(32);
    world.grid.DestroyWindow();
    // Apart from the default-constructed level, each member starts with a value other than the
    // expected answer. A call that never wrote its result would therefore be noticed.
    struct Answers
    {
        CGridItem* added = reinterpret_cast<CGridItem*>(1);
        int index = 0;
        int count = -5;
        std::string text = "x";
        bool removed = true;
        CSortInfo level;
        std::vector<CGridItem*> children{nullptr};
        int age = 0;
    } answers;
    // No pumping: a call that waited for this thread would hang the worker.
    std::thread worker(
        [&]
        {
            answers.added = world.grid.AddObject(object, AsItem(RootScrollable), nullptr);
            answers.index = world.grid.GetRowIndex(kept);
            answers.count = world.grid.GetRowCount(ListScrolling);
            answers.text = world.grid.GetCellText(kept, QxTest::kValueField);
            answers.removed = world.grid.RemoveItem(kept);
            answers.level = world.grid.GetSortLevel(0);
            answers.children = world.grid.GetChildren(AsItem(RootScrollable), false);
            answers.age = world.grid.GetUpdateAge(0, ListScrolling, QxTest::kValueField);
        });
    // The answers may be read only after the join, when the worker has finished writing them.
    worker.join();
    EXPECT_EQ(nullptr, answers.added);
    EXPECT_EQ(-1, answers.index);
    EXPECT_EQ(0, answers.count);
    EXPECT_EQ("", answers.text);
    EXPECT_FALSE(answers.removed);
    // A column id of -2 marks the empty sort level.
    EXPECT_EQ(-2, answers.level.m_columnId);
    EXPECT_TRUE(answers.children.empty());
    EXPECT_EQ(-1, answers.age);
}
