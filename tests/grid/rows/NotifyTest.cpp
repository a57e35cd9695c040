// Notifications through a real owner window: codes and record fields, the subtree order, the switch, detached
// rows, the focus pair, the update road's sequences, column and header records, record sizes.
#include "RowsFixture.h"

#include "grid/dispatch/UpdateRecord.h"
#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/window/GridNotifications.h"
#include "support/MessageRecorder.h"
#include "support/NotifyRecorder.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

#include <functional>

namespace QxTest
{
namespace
{

using namespace Quorix::GUI;

// The control id given to the window, which comes back in the idFrom field of the records.
const UINT kRowGridId = 1000;

// One row notification as the owner saw it.
struct SeenRow
{
    UINT code;
    CGridItem* row;
    int state;
    int listKind;
    int index;
};

// A grid window created as a child of the recorder (no explicit owner), with its rows driven directly.
struct NotifyWorld
{
    // Declared before the world, so it is destroyed after it and the owner window outlasts the
    // grid.
    CNotifyRecorder recorder;
    RowWorld world;
    // The row notifications in order of arrival. The last members below keep a full copy of the
    // latest record of their kind.
    std::vector<SeenRow> rows;
    GridRowNotify lastRow = {};
    GridColumnNotify lastColumn = {};
    GridHeaderNotify lastHeader = {};

    NotifyWorld()
    {
        const CRect rect(0, 0, 200, 200);
        // The result is stored, and the tests assert it before they go on, because a fatal gtest
        // assertion cannot be used in a constructor.
        created = world.grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, CWnd::FromHandle(recorder.GetHwnd()),
                                    kRowGridId) != FALSE;
        // The records are copied inside the callback, since a notification's data is only good
        // while the message is being handled. The lambda holds this, so a NotifyWorld must not be
        // copied or moved.
        recorder.SetInspector(
            [this](const NMHDR* header)
            {
                // The row codes run up to GridRowUpdated. The common Windows notifications are
                // negative numbers, which are very large as UINT, so they fall through all three
                // branches.
                if (header->code <= GridRowUpdated)
                {
                    // The cast relies on the NMHDR being the first member of the record.
                    lastRow = *reinterpret_cast<const GridRowNotify*>(header);
                    rows.push_back(
                        SeenRow{header->code, lastRow.row, lastRow.rowState, lastRow.listKind, lastRow.displayIndex});
                }
                else if (header->code >= GridColumnAdded && header->code <= GridColumnChanged)
                {
                    lastColumn = *reinterpret_cast<const GridColumnNotify*>(header);
                }
                else if (header->code == GridSortChanged)
                {
                    lastHeader = *reinterpret_cast<const GridHeaderNotify*>(header);
                }
            });
    }
    ~NotifyWorld()
    {
        // The window goes while the recorder and the vectors still exist, so a notification sent
        // during its destruction still has somewhere to go.
        if (created)
            world.grid.DestroyWindow();
    }
    // Empties the two logs but leaves lastRow, lastColumn and lastHeader, so these can still hold
    // a record from before the call.
    void Clear()
    {
        rows.clear();
        recorder.Clear();
    }
    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const SeenRow& seen : rows)
            codes.push_back(seen.code);
        return codes;
    }
    std::vector<CGridItem*> Rows() const
    {
        std::vector<CGridItem*> order;
        for (const SeenRow& seen : rows)
            order.push_back(seen.row);
        return order;
    }
    bool created = false;
};

TEST(Notify, RowRecordsNameTheGridTheRowAndItsState)
{
    NotifyWorld w;
    ASSERT_TRUE(w.created);
    CGridItem* root = w.world.Scrolling().GetRoot();
    CGridItem* row = w.world.Add(root, 1);
    // Adding a row to the expanded root sends one record, for its appearance on the display.
    ASSERT_EQ(1u, w.rows.size());
    // A reference, not a copy, so it would show whatever record arrives next.
    const GridRowNotify& record = w.lastRow;
    EXPECT_EQ(static_cast<UINT>(GridDisplayChanged), record.header.code);
    EXPECT_EQ(w.world.grid.m_hWnd, record.header.hwndFrom);
    EXPECT_EQ(kRowGridId, record.header.idFrom);
    EXPECT_EQ(GridDisplayChanged, record.code);
    EXPECT_EQ(&w.world.grid, record.grid);
    EXPECT_EQ(row, record.row);
    EXPECT_EQ(w.world.objects[0].get(), record.object);
    EXPECT_EQ(ListScrolling, record.listKind);
    EXPECT_EQ(0, record.displayIndex);
    EXPECT_EQ(RowStateDisplayed | RowStateInList, record.rowState);

    struct Step
    {
        const char* name;
        std::function<void()> act;
        std::vector<UINT> codes;
        int lastState;
    };
    CGridItem* child = nullptr;
    // The steps share one world and build on each other, so their order matters: the row selected
    // in the second step is still selected in the last one. lastState belongs to the final record
    // of a step. On expanding, the child's display change comes first and the row's own expand
    // change last, so the state is the row's.
    const Step steps[] = {
        {"a child under a collapsed row", [&] { child = w.world.Add(row, 2); }, {}, 0},
        {"selecting",
         [&] { row->SetSelected(true); },
         {GridSelectionChanged},
         RowStateSelected | RowStateDisplayed | RowStateInList},
        {"expanding shows the child after the expand notice",
         [&] { row->Expand(false); },
         {GridDisplayChanged, GridExpandChanged},
         RowStateSelected | RowStateDisplayed | RowStateExpanded | RowStateInList},
        {"filtering the child",
         [&]
         {
             // The child has the value 2 and fails the filter, while the row with 1 passes. The
             // final record is the child's, which is why Displayed is missing from its state.
             w.world.filter.m_modulo = 2;
             w.world.Scrolling().RefilterAll();
         },
         {GridDisplayChanged, GridFilterChanged},
         RowStateFiltered | RowStateInList},
        {"focus on the row",
         [&] { w.world.impl.SetFocusRow(0, ListScrolling, false); },
         {GridFocusChanged},
         RowStateSelected | RowStateFocused | RowStateDisplayed | RowStateExpanded | RowStateInList},
    };
    for (const Step& step : steps)
    {
        w.Clear();
        step.act();
        EXPECT_EQ(step.codes, w.Codes()) << step.name;
        // A step that sends nothing leaves the record of an earlier step in lastRow, so its state
        // says nothing about this one.
        if (!step.codes.empty())
        {
            EXPECT_EQ(step.lastState, w.lastRow.rowState) << step.name;
        }
    }
    EXPECT_NE(nullptr, child);
}

TEST(Notify, SubtreeOrderChildrenFirstOrParentFirst)
{
    NotifyWorld w;
    ASSERT_TRUE(w.created);
    CGridItem* root = w.world.Scrolling().GetRoot();
    CGridItem* row = w.world.Add(root, 1);
    CGridItem* first = w.world.Add(row, 2);
    CGridItem* second = w.world.Add(row, 3);
    CGridItem* grandchild = w.world.Add(first, 4);
    struct Case
    {
        const char* name;
        bool childrenFirst;
        std::vector<CGridItem*> expected;
    };
    // Rows 2 and 3 are children of 1, and 4 is a child of 2. Parent first gives 1, 2, 4, 3, and
    // children first gives exactly the reverse. Nothing is expanded here, so the walk follows the
    // tree and not the display.
    const Case cases[] = {
        {"children first, last child first", true, {second, grandchild, first, row}},
        {"parent first, first child first", false, {row, first, grandchild, second}},
    };
    for (const Case& c : cases)
    {
        w.Clear();
        w.world.impl.NotifySubtree(GridRowRemoved, row, c.childrenFirst);
        EXPECT_EQ(c.expected, w.Rows()) << c.name;
    }
    w.Clear();
    // Starting at the root, the walk still covers the four rows below it but sends no record for
    // the root.
    w.world.impl.NotifySubtree(GridRowRemoved, root, true);
    EXPECT_EQ((std::vector<CGridItem*>{second, grandchild, first, row}), w.Rows()) << "a root is never announced";
}

TEST(Notify, NothingWhileSwitchedOffOrForDetachedRows)
{
    NotifyWorld w;
    ASSERT_TRUE(w.created);
    CGridItem* root = w.world.Scrolling().GetRoot();
    // Switched off before the first row is added, so none of the adding, expanding, announcing and
    // removing below may reach the owner.
    w.world.impl.m_edit.notificationsEnabled = false;
    CGridItem* row = w.world.Add(root, 1);
    w.world.Add(row, 2);
    row->Expand(true);
    w.world.impl.NotifySubtree(GridRowRemoved, row, true);
    w.world.Remove(row);
    EXPECT_TRUE(w.recorder.GetRecords().empty()) << "switched off";

    // Back on, so the silence in the second half comes from the rows being detached and not from
    // the switch.
    w.world.impl.m_edit.notificationsEnabled = true;
    CGridItem* detached = new CGridItem(&CRowList::GetDetachedList(), w.world.NewObject(3));
    CGridItem* detachedChild = new CGridItem(&CRowList::GetDetachedList(), w.world.NewObject(4));
    detached->InsertChild(detachedChild, 0, true);
    detached->Expand(true);
    detached->SetSelected(true);
    detached->Collapse(true);
    // Called on this world's own grid, yet the row belongs to no list of it, so nothing is sent
    // and the answer is 0.
    EXPECT_EQ(0, w.world.impl.NotifyRow(GridRowUpdated, detached));
    w.world.impl.NotifySubtree(GridRowRemoved, detached, true);
    EXPECT_TRUE(w.recorder.GetRecords().empty()) << "detached rows";
    // A detached row is not displayed anywhere, so the earlier request to select it had no effect.
    EXPECT_FALSE(detached->IsSelected());
    delete detached;
    EXPECT_EQ(0, w.world.impl.NotifyRow(GridRowUpdated, nullptr));
}

TEST(Notify, FocusMoveSendsTheLosingRowThenTheGainingRow)
{
    NotifyWorld w;
    ASSERT_TRUE(w.created);
    CGridItem* root = w.world.Scrolling().GetRoot();
    CGridItem* a = w.world.Add(root, 1);
    CGridItem* b = w.world.Add(root, 2);
    // Gives the first row the focus and then clears the log, so what follows shows the move alone.
    w.world.impl.SetFocusRow(0, ListScrolling, true);
    w.Clear();
    EXPECT_TRUE(w.world.impl.SetFocusRow(1, ListScrolling, true));
    ASSERT_EQ(2u, w.rows.size());
    EXPECT_EQ(a, w.rows[0].row);
    // The losing row's record is sent after its focus has been taken, so its state no longer has
    // the focus bit.
    EXPECT_EQ(0, w.rows[0].state & RowStateFocused) << "the losing row";
    EXPECT_EQ(b, w.rows[1].row);
    EXPECT_EQ(RowStateFocused, w.rows[1].state & RowStateFocused) << "the gaining row";
    w.Clear();
    // With only the fixed list allowed to take the focus, a request for the scrolling list fails
    // and neither row is told of anything.
    w.world.impl.m_focus.focusableLists = MaskFixed;
    EXPECT_FALSE(w.world.impl.SetFocusRow(0, ListScrolling, true)) << "a list that takes no focus";
    EXPECT_TRUE(w.rows.empty());
}

TEST(Notify, UpdateRoadSequences)
{
    struct Case
    {
        const char* name;
        long newValue;
        int modulo;
        std::vector<UINT> codes;
    };
    // The rows are sorted as 1, 2, 3 and the middle one changes. With 9 it moves behind 3, and the
    // move is reported before the update. With 5 it is filtered out, and no GridRowMoved is
    // expected although 5 also sorts behind 3.
    const Case cases[] = {
        {"key unchanged", 2, 0, {GridRowUpdated}},
        {"moves to a new place", 9, 0, {GridRowMoved, GridRowUpdated}},
        {"filtered out", 5, 5, {GridDisplayChanged, GridFilterChanged, GridRowUpdated}},
    };
    for (const Case& c : cases)
    {
        NotifyWorld w;
        ASSERT_TRUE(w.created);
        CGridItem* root = w.world.Scrolling().GetRoot();
        // Sorting is on before the rows are added, so the changed field is the sort key in each
        // case.
        w.world.SetSort(w.world.Scrolling(), {CSortInfo(kValueField, false)});
        w.world.Add(root, 1);
        CGridItem* row = w.world.Add(root, 2);
        w.world.Add(root, 3);
        // Set without a re-filter. The values 1, 2 and 3 all pass modulo 5, so the display is
        // right until the update.
        w.world.filter.m_modulo = c.modulo;
        w.Clear();
        row->GetDataObject()->SetLong(kValueField, c.newValue);
        row->Update(UpdateRecord{row->GetDataObject(), kValueField});
        EXPECT_EQ(c.codes, w.Codes()) << c.name;
        // GridRowUpdated closes each sequence, so the last record must name the changed row. The
        // guard avoids calling back on an empty vector when the comparison above has already
        // failed.
        if (!w.rows.empty())
        {
            EXPECT_EQ(row, w.rows.back().row) << c.name;
        }
    }
}

TEST(Notify, ColumnAndHeaderRecords)
{
    NotifyWorld w;
    ASSERT_TRUE(w.created);
    // A header of the test's own, passed to the notifier as an argument. The grid supplies the
    // window that sends.
    CHeader header(false);
    header.AddColumn(new CColumn(1, "a", 50, 0, false, -1, -1, nullptr, nullptr, nullptr, ""));
    header.AddColumn(new CColumn(2, "b", 50, 0, false, -1, -1, nullptr, nullptr, nullptr, ""));
    header.AddColumn(new CColumn(3, "c", 50, 0, false, -1, -1, nullptr, nullptr, nullptr, ""));
    header.SetFixedColumnCount(1);
    header.SetSortInfo(0, CSortInfo(1, false));
    header.HideColumn(3);
    struct Case
    {
        const char* name;
        int id;
        int state;
    };
    // Column 2 is merely visible, which shows that visible is worth 1. Column 1 is also fixed and
    // the first sort level, and these two bits add the remaining 6. Column 3 is hidden and has
    // neither of the others.
    const Case cases[] = {
        {"visible fixed column of the first sort level", 1, 7},
        {"visible scrolling column", 2, 1},
        {"hidden column", 3, 0},
    };
    for (const Case& c : cases)
    {
        w.Clear();
        w.world.impl.NotifyColumn(GridColumnChanged, &header, header.GetColumnById(c.id));
        ASSERT_EQ(1u, w.recorder.GetRecords().size()) << c.name;
        EXPECT_EQ(c.state, w.lastColumn.columnState) << c.name;
        EXPECT_EQ(header.GetColumnById(c.id), w.lastColumn.column) << c.name;
        EXPECT_EQ(&header, w.lastColumn.columnHeader) << c.name;
    }
    w.Clear();
    // A missing header or column sends nothing at all, not a record with a null field.
    w.world.impl.NotifyColumn(GridColumnChanged, &header, nullptr);
    w.world.impl.NotifyColumn(GridColumnChanged, nullptr, header.GetColumnById(1));
    w.world.impl.NotifyHeader(GridSortChanged, nullptr);
    EXPECT_TRUE(w.recorder.GetRecords().empty()) << "null header or column";
    w.world.impl.NotifyHeader(GridSortChanged, &header);
    ASSERT_EQ(1u, w.recorder.GetRecords().size());
    EXPECT_EQ(&header, w.lastHeader.columnHeader);
    EXPECT_EQ(&w.world.grid, w.lastHeader.grid);
}

TEST(Notify, RecordSizesAreFixed)
{
    struct Case
    {
        const char* name;
        size_t expected;
        size_t actual;
    };
    // The owner casts the NMHDR it receives to these structures, so their layout is a contract.
    // With 4-byte pointers NMHDR takes 12 bytes, and the seven further fields of GridRowNotify
    // (code, grid, row, object, listKind, displayIndex, rowState) take 4 each, 40 in all. Adding
    // or widening a field fails here.
    const Case cases[] = {
        {"GridRowNotify", 40, sizeof(GridRowNotify)},       {"GridDragNotify", 32, sizeof(GridDragNotify)},
        {"GridCellNotify", 52, sizeof(GridCellNotify)},     {"GridColumnNotify", 32, sizeof(GridColumnNotify)},
        {"GridHeaderNotify", 24, sizeof(GridHeaderNotify)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.actual) << c.name;
}

TEST(Notify, NothingWithoutAWindow)
{
    CNotifyRecorder recorder;
    // This world's grid never gets a window, so there is nothing to send from or to, and the
    // answer is 0.
    RowWorld world;
    world.Add(world.Scrolling().GetRoot(), 1);
    EXPECT_EQ(0, world.impl.NotifySubtree(GridRowRemoved, world.Scrolling().GetRoot(), true));
    EXPECT_TRUE(recorder.GetRecords().empty());
}

} // namespace
} // namespace QxTest

namespace QxTest
{
namespace
{

using namespace Quorix::GUI;

// Removing a row with two children: the owner hears of the second child, the first child and the row, then of
// each leaving the display, last entry first.
const ExpectedMessage kRemoveSubtreeSequence[] = {
    {WM_NOTIFY, kParent, GridRowRemoved, kSent},     {WM_NOTIFY, kParent, GridRowRemoved, kSent},
    {WM_NOTIFY, kParent, GridRowRemoved, kSent},     {WM_NOTIFY, kParent, GridDisplayChanged, kSent},
    {WM_NOTIFY, kParent, GridDisplayChanged, kSent}, {WM_NOTIFY, kParent, GridDisplayChanged, kSent},
};

TEST(NotifySequence, RemovingASubtreeAnnouncesChildrenFirst)
{
    NotifyWorld w;
    ASSERT_TRUE(w.created);
    CGridItem* row = w.world.Add(w.world.Scrolling().GetRoot(), 1);
    CGridItem* first = w.world.Add(row, 2);
    CGridItem* second = w.world.Add(row, 3);
    // Expanded so that all three rows are on display. Under a collapsed row the children would
    // have no display change to report when they leave.
    row->Expand(false);
    // Watches the grid and its parent, since the notifications go to the parent.
    CMessageRecorder recorder(w.world.grid.m_hWnd, w.recorder.GetHwnd());
    recorder.RecordOnly({WM_NOTIFY});
    w.Clear();
    EXPECT_TRUE(w.world.impl.RemoveItem(&w.world.Scrolling(), row));
    EXPECT_TRUE(recorder.Matches(kRemoveSubtreeSequence, "kRemoveSubtreeSequence"));
    // The message sequence compares codes only, so the rows are checked here. Each half runs 3, 2,
    // 1: first the removals, then the display changes from index 2 down to 0.
    EXPECT_EQ((std::vector<CGridItem*>{second, first, row, second, first, row}), w.Rows());
}

TEST(NotifySequence, ABurstOfRowsPostsOneDeferredRelayout)
{
    NotifyWorld w;
    ASSERT_TRUE(w.created);
    // Handles what creating the window may have left in the queue, so it is not counted with the
    // burst.
    PumpPending();
    CMessageRecorder recorder(w.world.grid.m_hWnd);
    const UINT sync = recorder.RegisterMessage("Quorix.Grid.SyncMessage");
    recorder.RecordOnly({sync});
    for (long value = 0; value < 10; ++value)
        w.world.Add(w.world.Scrolling().GetRoot(), value);
    // The first added row sets the mark, and the nine after it find it set and post nothing more.
    EXPECT_EQ(1, w.world.impl.m_layout.relayoutPending);
    // The posted message is handled only when the queue is pumped. The wait ends once the relayout
    // has taken the mark back.
    ASSERT_TRUE(PumpUntil([&] { return w.world.impl.m_layout.relayoutPending == 0; }));
    const ExpectedMessage kBurstSequence[] = {{sync, kControl, 0, kPosted | kWParam, opDeferredLayout}};
    EXPECT_TRUE(recorder.Matches(kBurstSequence, "kBurstSequence"));
    // The rows have the indexes 0 to 9, so 10 lies past the last one and no row is left marked as
    // changed.
    EXPECT_EQ(10, w.world.impl.m_layout.lowestChangedIndex) << "the relayout ran";
}

} // namespace
} // namespace QxTest
