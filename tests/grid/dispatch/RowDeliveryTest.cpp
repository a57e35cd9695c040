// Changes and removals reaching real rows: two grid windows under one recording owner, rows of the same data
// object in both, notification handlers that change the rows while a change is delivered, and objects
// destroyed on a worker thread.
#include "DispatchFixture.h"

#include "common/objects/DynamicObject.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/window/GridImpl.h"
#include "grid/window/GridNotifications.h"
#include "grid/window/GridRegistry.h"
#include "support/NotifyRecorder.h"
#include "support/PumpUntil.h"

#include <algorithm>
#include <functional>
#include <memory>

using namespace Quorix::GUI;
using Quorix::Common::CDataObject;
using Quorix::Common::CDynamicObject;

namespace QxTest
{
namespace
{

// Passed as the field id in each SetLong and GetFieldAge call here, so a row's age and the changes
// of its object speak of the same field.
const int kValueField = 1;
const UINT kFirstGridId = 1000;
const UINT kSecondGridId = 1001;
const unsigned kWorkerDeadlineMs = 60000;

// A data object that announces each change of its long value.
class CValueObject : public CDynamicObject
{
public:
    // The value is set before a row can be bound to the object, so this first SetLong queues
    // nothing and each test starts counting at its own changes.
    explicit CValueObject(long value) : CDynamicObject(true) { SetLong(kValueField, value); }
};

// One row notification as the owner saw it.
struct SeenRow
{
    UINT code;
    HWND grid;
    // Kept for comparing addresses; the row may have been removed from its grid by the time a test
    // looks at the list.
    CGridItem* row;
};

// Two grids with windows under one owner that records their row notifications; a handler may act on them.
class RowDeliveryTest : public DispatchTest
{
protected:
    // The base fixture comes first and the inspector last, after both windows exist. If a window
    // cannot be created, the ASSERT ends the setup and the test body does not run.
    void SetUp() override
    {
        DispatchTest::SetUp();
        ASSERT_TRUE(Create(m_first, kFirstGridId));
        ASSERT_TRUE(Create(m_second, kSecondGridId));
        m_owner.SetInspector(
            [this](const NMHDR* header)
            {
                // The cast is made before the code is known, but notify is read only after the
                // check below, because other notifications need not carry a GridRowNotify.
                const GridRowNotify* notify = reinterpret_cast<const GridRowNotify*>(header);
                if (header->code != GridRowUpdated && header->code != GridRowRemoved)
                    return;
                // Recorded before the handler runs, so notifications caused by the handler land
                // behind the one that set them off.
                m_seen.push_back(SeenRow{header->code, header->hwndFrom, notify->row});
                if (m_onRow)
                    m_onRow(*notify);
            });
    }
    void TearDown() override
    {
        // A handler captures locals of the test body by reference, and those are gone by now, so
        // it must not be callable during the rest of the teardown.
        m_onRow = nullptr;
        DispatchTest::TearDown();
    }

    // The owner's window is the parent, which makes it the receiver of the grid's WM_NOTIFY
    // messages and so feeds the inspector set in SetUp.
    bool Create(CGrid& grid, UINT id)
    {
        const CRect rect(0, 0, 200, 200);
        return grid.Create(nullptr, "", WS_VISIBLE, rect, CWnd::FromHandle(m_owner.GetHwnd()), id) != FALSE;
    }
    // Find's answer is dereferenced unchecked, so pass only a grid that the registry knows.
    static CGrid::CGridImpl& Impl(CGrid& grid) { return *CGridRegistry::Instance().Find(&grid); }
    static CRowList& Scrolling(CGrid& grid) { return *Impl(grid).m_pScrollingRows; }
    static CRowList& Fixed(CGrid& grid) { return *Impl(grid).m_pFixedRows; }

    // A new row of the object appended under parent (null: the list's root) and placed in the display.
    static CGridItem* AddRow(CRowList& list, CDataObject* object, CGridItem* parent = nullptr)
    {
        // The row is bound to its object from construction on, while still on the detached list;
        // the detached row in the GetItems test shows this. The order of AddRow calls is therefore
        // the pair order that tests expect. Using the child count as the index appends: with two
        // children present, the new row goes in at index 2.
        CGridItem* row = new CGridItem(&CRowList::GetDetachedList(), object);
        row->SetRowList(&list);
        CGridItem* under = parent != nullptr ? parent : list.GetRoot();
        under->InsertChild(row, under->GetChildren().size(), true);
        return row;
    }

    std::vector<CGridItem*> Seen(UINT code) const
    {
        std::vector<CGridItem*> rows;
        for (const SeenRow& seen : m_seen)
        {
            if (seen.code == code)
                rows.push_back(seen.row);
        }
        return rows;
    }
    // The count is the total since the test began, not the number of new deliveries: a test that
    // waited for 1 waits for 2 next. A change counts once however many rows it reaches. Pumping on
    // afterwards lets surplus deliveries arrive, so that they show up in the comparisons.
    bool WaitForDeliveries(size_t count)
    {
        const bool done = PumpUntil([&]() { return m_log.records.size() >= count; });
        PumpPending();
        return done;
    }

    CNotifyRecorder m_owner;
    CGrid m_first;
    CGrid m_second;
    std::vector<SeenRow> m_seen;
    std::function<void(const GridRowNotify&)> m_onRow; // runs inside the owner's WM_NOTIFY
};

TEST_F(RowDeliveryTest, AChangeReachesEveryRowOfTheObjectInEveryGridInPairOrder)
{
    CValueObject object(1);
    CValueObject other(2);
    CGridItem* inFirst = AddRow(Scrolling(m_first), &object);
    CGridItem* inSecond = AddRow(Scrolling(m_second), &object);
    // Made last on purpose: pair order puts this row of the first grid behind the second grid's
    // row, so a delivery sorted by grid or by list would fail.
    CGridItem* fixed = AddRow(Fixed(m_first), &object);
    AddRow(Scrolling(m_first), &other);

    object.SetLong(kValueField, 5);
    EXPECT_TRUE(Seen(GridRowUpdated).empty()) << "the change waits for the message loop";
    // The age is still -1 although the constructor and the call above both set the field, because
    // the row learns of a change only on delivery.
    EXPECT_EQ(-1, inFirst->GetFieldAge(kValueField));
    ASSERT_TRUE(WaitForDeliveries(1));

    EXPECT_EQ((std::vector<CGridItem*>{inFirst, inSecond, fixed}), Seen(GridRowUpdated));
    EXPECT_EQ(m_first.GetSafeHwnd(), m_seen[0].grid);
    EXPECT_EQ(m_second.GetSafeHwnd(), m_seen[1].grid);
    EXPECT_NE(-1, inSecond->GetFieldAge(kValueField)) << "the row records when its field changed";
}

TEST_F(RowDeliveryTest, TenChangesBetweenTwoLoopRunsAreTenDeliveries)
{
    CValueObject object(0);
    CGridItem* row = AddRow(Scrolling(m_first), &object);
    // Starting at 1 makes each call a real change, since the object begins with 0.
    for (long value = 1; value <= 10; ++value)
        object.SetLong(kValueField, value);
    ASSERT_TRUE(WaitForDeliveries(10));
    // Ten entries of the same row: repeated changes of one field are not merged into the latest.
    EXPECT_EQ(std::vector<CGridItem*>(10, row), Seen(GridRowUpdated));
}

TEST_F(RowDeliveryTest, TwoRowsInTwoGridsMakeTheDispatcherASinkOnceUntilTheLastGoes)
{
    CValueObject object(0);
    CGridItem* inFirst = AddRow(Scrolling(m_first), &object);
    CGridItem* inSecond = AddRow(Scrolling(m_second), &object);
    object.SetLong(kValueField, 1);
    // Two rows but one queued change: the dispatcher is a sink once per object, and the fan-out to
    // rows happens on delivery.
    EXPECT_EQ(1u, Dispatcher().GetQueuedCount());
    ASSERT_TRUE(WaitForDeliveries(1));

    ASSERT_TRUE(Impl(m_first).RemoveItem(&Scrolling(m_first), inFirst));
    object.SetLong(kValueField, 2);
    EXPECT_EQ(1u, Dispatcher().GetQueuedCount()) << "the second row keeps the sink";
    ASSERT_TRUE(WaitForDeliveries(2));

    ASSERT_TRUE(Impl(m_second).RemoveItem(&Scrolling(m_second), inSecond));
    // With the last pair gone the object must have no sink either, which the next change proves by
    // leaving the queue empty.
    EXPECT_FALSE(Registry().HasSubscribers(&object));
    object.SetLong(kValueField, 3);
    EXPECT_EQ(0u, Dispatcher().GetQueuedCount()) << "the last row took the sink away";
}

TEST_F(RowDeliveryTest, GetItemsAnswersGridRowsInPairOrderPerGridAndSkipsDetachedRows)
{
    CValueObject object(0);
    CGridItem* inFirst = AddRow(Scrolling(m_first), &object);
    // No grid owns this row, so the test does. Its pair lies between those of the two grids, so
    // skipping it must not disturb the order of the others.
    std::unique_ptr<CGridItem> detached(new CGridItem(&CRowList::GetDetachedList(), &object));
    CGridItem* inSecond = AddRow(Fixed(m_second), &object);
    CGridItem* alsoFirst = AddRow(Fixed(m_first), &object);

    struct Case
    {
        const char* name;
        CWnd* grid;
        std::vector<CGridItem*> expected;
    };
    const Case cases[] = {
        {"any grid", nullptr, {inFirst, inSecond, alsoFirst}},
        {"the first grid", &m_first, {inFirst, alsoFirst}},
        {"the second grid", &m_second, {inSecond}},
        {"a window that is no grid", CWnd::FromHandle(m_owner.GetHwnd()), {}},
    };
    for (const Case& c : cases)
    {
        // The null stands for earlier content. If GetItems cleared the vector, the erase below
        // would take a real row instead and the comparison would fail.
        std::vector<CGridItem*> items(1, nullptr); // appended to, never cleared
        Registry().GetItems(&object, &items, c.grid);
        items.erase(items.begin());
        EXPECT_EQ(c.expected, items) << c.name;
    }
    // GetItems leaves the detached row out of its answer, yet the pair itself is still in the
    // registry.
    EXPECT_TRUE(Registry().IsSubscribed(&object, detached.get()));
}

TEST_F(RowDeliveryTest, AHandlerRemovingTheUpdatedRowDoesNotStopDeliveryToTheOthers)
{
    CValueObject object(0);
    CGridItem* first = AddRow(Scrolling(m_first), &object);
    CGridItem* second = AddRow(Scrolling(m_first), &object);
    CGridItem* third = AddRow(Scrolling(m_second), &object);
    CValueObject late(0);
    m_onRow = [&](const GridRowNotify& notify)
    {
        // RemoveItem sends GridRowRemoved through this same handler while it is running; the test
        // on the code makes those nested calls return at once.
        if (notify.code != GridRowUpdated || notify.row != first)
            return;
        // Re-entrant: the registry's lock is held by this very thread.
        Impl(m_first).RemoveItem(&Scrolling(m_first), second); // a row not reached yet: gets nothing
        Impl(m_first).RemoveItem(&Scrolling(m_first), first);  // the row being updated
        AddRow(Scrolling(m_second), &late);                    // a subscription made during the walk
    };
    object.SetLong(kValueField, 1);
    ASSERT_TRUE(WaitForDeliveries(1));
    // The second row was removed before the walk got to it, and the third is still reached
    // although the row being updated vanished. The new row belongs to another object and hears
    // nothing.
    EXPECT_EQ((std::vector<CGridItem*>{first, third}), Seen(GridRowUpdated));
    EXPECT_EQ((std::vector<CGridItem*>{second, first}), Seen(GridRowRemoved));
    EXPECT_FALSE(Registry().IsSubscribed(&object, first));
    EXPECT_TRUE(Registry().IsSubscribed(&object, third));
    EXPECT_TRUE(Registry().HasSubscribers(&late));
}

// The object is destroyed on a worker while its rows are shown: a parent with its child in the first grid, a
// row in the second grid and a detached row. All are gone when delete returns, none twice.
TEST_F(RowDeliveryTest, AnObjectDestroyedOnAWorkerLosesAllItsRowsInEveryGridBeforeDeleteReturns)
{
    CValueObject* object = new CValueObject(0);
    CValueObject survivor(1);
    CGridItem* parent = AddRow(Scrolling(m_first), object);
    CGridItem* child = AddRow(Scrolling(m_first), object, parent);
    // This row shows the surviving object but hangs under a doomed parent, so it has to go with
    // the subtree.
    CGridItem* otherChild = AddRow(Scrolling(m_first), &survivor, parent);
    parent->Expand(false);
    CGridItem* inSecond = AddRow(Fixed(m_second), object);
    CGridItem* kept = AddRow(Fixed(m_second), &survivor);
    // Not held by a unique_ptr as in the GetItems test, because removing the object takes this row
    // as well.
    CGridItem* detached = new CGridItem(&CRowList::GetDetachedList(), object);
    object->SetLong(kValueField, 2); // a change still queued when the object goes
    // Holding back the wake-up keeps the change above in the queue until Deliver, so the removal
    // meets a change that is still waiting.
    CWaitingWakeUps held(Dispatcher().GetSafeHwnd());

    bool subscribedAfterDelete = true;
    std::vector<CGridItem*> itemsAfterDelete(1, nullptr);
    // This thread has to pump while the worker runs: the removal is a message sent to a window of
    // this thread, and the worker's delete waits until it is handled.
    ASSERT_TRUE(RunWorkersPumping({[&]()
                                   {
                                       // Converted to the base pointer while the object exists;
                                       // after the delete it serves only as a key for the lookups.
                                       CDataObject* gone = object;
                                       delete object;
                                       subscribedAfterDelete = Registry().HasSubscribers(gone);
                                       Registry().GetItems(gone, &itemsAfterDelete, nullptr);
                                   }},
                                  kWorkerDeadlineMs));
    EXPECT_FALSE(subscribedAfterDelete);
    // Only the null put in beforehand is left, so GetItems found no row.
    EXPECT_EQ(1u, itemsAfterDelete.size());

    const std::vector<CGridItem*> removed = Seen(GridRowRemoved);
    // The parent's children go from last to first, then the parent, then the second grid's row.
    // The child has a pair of its own with the object, but it left with its parent and is not
    // reported again. The detached row sends no notification.
    EXPECT_EQ((std::vector<CGridItem*>{otherChild, child, parent, inSecond}), removed)
        << "the subtree goes children first, the child only once";
    for (CGridItem* row : {parent, child, otherChild, inSecond, detached})
    {
        EXPECT_FALSE(Scrolling(m_first).Contains(row));
        EXPECT_FALSE(Fixed(m_second).Contains(row));
        EXPECT_FALSE(CRowList::GetDetachedList().Contains(row));
    }
    EXPECT_TRUE(Fixed(m_second).Contains(kept));
    EXPECT_EQ(1, Fixed(m_second).GetRowCount());
    EXPECT_EQ(0, Scrolling(m_first).GetRowCount());
    EXPECT_FALSE(Registry().IsSubscribed(&survivor, otherChild)) << "the removed subtree is unbound";
    EXPECT_TRUE(Registry().IsSubscribed(&survivor, kept));

    held.Deliver();
    EXPECT_TRUE(m_log.records.empty()) << "the destroyed object's queued change was dropped";
    // The log is empty up to here, so this is delivery number 1. Had the removed otherChild kept
    // its pair with the survivor, it would show up beside the kept row.
    survivor.SetLong(kValueField, 3);
    ASSERT_TRUE(WaitForDeliveries(1));
    EXPECT_EQ(std::vector<CGridItem*>{kept}, Seen(GridRowUpdated));
}

TEST_F(RowDeliveryTest, AnObjectDestroyedOnTheGuiThreadLosesItsRowsAtOnce)
{
    std::unique_ptr<CValueObject> object(new CValueObject(0));
    AddRow(Scrolling(m_first), object.get());
    AddRow(Scrolling(m_second), object.get());
    // Nothing is pumped between this and the checks, so on the GUI thread the removal has to be
    // complete when the destructor returns.
    object.reset();
    EXPECT_EQ(2u, Seen(GridRowRemoved).size());
    EXPECT_EQ(0, Scrolling(m_first).GetRowCount());
    EXPECT_EQ(0, Scrolling(m_second).GetRowCount());
}

} // namespace
} // namespace QxTest
