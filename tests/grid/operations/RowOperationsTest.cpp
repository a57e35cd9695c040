// Row operations through the public grid: positions given by handles, moving, detaching and inserting again,
// removing subtrees, finding, walking and the cells.
#include "OpsFixture.h"

#include "common/numeric/IntegerFormat.h"
#include "grid/header/SortInfo.h"
#include "grid/rows/GridItem.h"
#include "grid/window/GridImpl.h"
#include "grid/window/GridNotifications.h"
#include "grid/window/GridRegistry.h"
#include "grid/window/IRowVisitor.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

using namespace Quorix::GUI;
using QxTest::OpsWorld;

namespace
{

// Scrolling: 1, 2 (with 21, which holds 211), 3. Fixed: 10.
struct Tree
{
    // The order of the adds fixes the indexes in world.objects: 0 to 5 hold 1, 2, 3, 21, 211 and
    // 10. The adds also leave their notifications in world.seen, so a test that counts them clears
    // it after building the tree.
    explicit Tree(OpsWorld& world)
    {
        a = world.Add(1);
        b = world.Add(2);
        c = world.Add(3);
        b1 = world.Add(21, b);
        b11 = world.Add(211, b1);
        f = world.Add(10, AsItem(RootFixed));
        // With true the expansion reaches below 21 as well, so the scrolling list displays 1, 2,
        // 21, 211, 3. The row indexes used by the tests rest on this.
        world.grid.Expand(b, true);
    }
    CGridItem* a;
    CGridItem* b;
    CGridItem* c;
    CGridItem* b1;
    CGridItem* b11;
    CGridItem* f;
};

// Records the value of each visited row and stops after `limit` rows (0: never).
class CRecordingVisitor : public IRowVisitor
{
public:
    explicit CRecordingVisitor(OpsWorld& world, size_t limit = 0) : m_world(world), m_limit(limit) {}
    bool Visit(CGrid*, CGridItem* row, Quorix::Common::CDataObject*) override
    {
        values.push_back(m_world.ValueOf(row));
        // The row is recorded before the limit is checked, so a limit of 2 leaves two values: the
        // first visit answers true (1 < 2), the second false.
        return m_limit == 0 || values.size() < m_limit;
    }
    std::vector<long> values;

private:
    OpsWorld& m_world;
    size_t m_limit;
};

} // namespace

// Each case adds one object of value 99 to a fresh tree and compares the children of one parent.
// Position handles and rows are both accepted as positions, but only a root or a row works as a
// parent.
TEST(RowOperations, AddObjectPlacesTheRowWhereTheHandlesSay)
{
    enum Parent
    {
        kScrolling,
        kFixed,
        kRowB,
        kFirstHandle,
        kNull
    };
    // The enumerators index the positions array below, so both must keep the same order.
    enum Position
    {
        kZero,
        kFirst,
        kLast,
        kAfterA,
        kAfterGrandchild,
        kParentItself,
        kFixedRow
    };
    struct Case
    {
        const char* name;
        Parent parent;
        Position position;
        bool added;
        // The parent whose children are compared. It differs from the parent asked for when the
        // add is refused, because null and a position handle have no children to list; the
        // scrolling root must then be unchanged.
        Parent listed;
        std::vector<long> children;
    };
    const Case cases[] = {
        {"first under the scrolling root", kScrolling, kFirst, true, kScrolling, {99, 1, 2, 3}},
        {"0 means last", kScrolling, kZero, true, kScrolling, {1, 2, 3, 99}},
        {"PositionLast", kScrolling, kLast, true, kScrolling, {1, 2, 3, 99}},
        {"after a row", kScrolling, kAfterA, true, kScrolling, {1, 99, 2, 3}},
        {"after a grandchild: after the child holding it",
         kScrolling,
         kAfterGrandchild,
         true,
         kScrolling,
         {1, 2, 99, 3}},
        {"the parent as position is first", kRowB, kParentItself, true, kRowB, {99, 21}},
        {"under the fixed root, last", kFixed, kZero, true, kFixed, {10, 99}},
        {"a position in another list gives the end", kFixed, kAfterA, true, kFixed, {10, 99}},
        {"under a row, last", kRowB, kLast, true, kRowB, {21, 99}},
        {"a null parent adds nothing", kNull, kZero, false, kScrolling, {1, 2, 3}},
        {"a position handle is no parent", kFirstHandle, kZero, false, kScrolling, {1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        OpsWorld world;
        Tree tree(world);
        // Handles and rows share one pointer type, so the case table names parents by enumerator
        // and they are resolved here, once the tree of this case exists.
        auto parentOf = [&](Parent p) -> CGridItem*
        {
            switch (p)
            {
            case kScrolling:
                return AsItem(RootScrollable);
            case kFixed:
                return AsItem(RootFixed);
            case kRowB:
                return tree.b;
            case kFirstHandle:
                return AsItem(PositionFirst);
            default:
                return nullptr;
            }
        };
        CGridItem* positions[] = {nullptr, AsItem(PositionFirst), AsItem(PositionLast), tree.a, tree.b11, tree.b,
                                  tree.f};
        // Drops the six adds of the tree, so that the count below is 1 for an accepted add and 0
        // for a refused one.
        world.seen.clear();
        CGridItem* row = world.grid.AddObject(world.NewObject(99), parentOf(c.parent), positions[c.position]);
        EXPECT_EQ(c.added, row != nullptr) << c.name;
        EXPECT_EQ(c.children, world.ChildValues(parentOf(c.listed))) << c.name;
        EXPECT_EQ(c.added ? 1u : 0u, world.Count(GridRowAdded)) << c.name;
        if (row != nullptr)
        {
            EXPECT_EQ(row, world.Seen(GridRowAdded)[0].row) << c.name;
        }
    }
}

// The parent is a real row, but of another grid, so a test for null alone would not catch it. Both
// refusals must leave the list empty and announce nothing.
TEST(RowOperations, AddObjectRefusesARowOfAnotherGridAsParentAndANullObject)
{
    OpsWorld world;
    // The second world has its own owner window, so adding the foreign row does not show up in the
    // notifications of the first.
    OpsWorld other;
    CGridItem* foreign = other.Add(5);
    EXPECT_EQ(nullptr, world.grid.AddObject(world.NewObject(1), foreign, nullptr));
    EXPECT_EQ(nullptr, world.grid.AddObject(nullptr, AsItem(RootScrollable), nullptr));
    EXPECT_EQ(0, world.grid.GetRowCount(ListScrolling));
    EXPECT_EQ(0u, world.Count(GridRowAdded));
}

// Both calls take a parent and a sibling and must agree with each other. A null parent leaves the
// row among its present siblings here, which is why b1, a child of b, is refused as a sibling of
// a. A move that changes nothing still answers true.
TEST(RowOperations, MoveItemBeforeAndAfter)
{
    enum Sibling
    {
        kNone,
        kFirst,
        kLast,
        kA,
        kB,
        kC,
        kB1
    };
    struct Case
    {
        const char* name;
        int row; // index into {a, b, c}
        bool before;
        bool toFixed;
        Sibling sibling;
        // The expected answer, not whether the order changes: placing 1 before 2, where it already
        // is, counts as moved.
        bool moved;
        std::vector<long> scrolling;
        std::vector<long> fixed;
    };
    const Case cases[] = {
        {"after PositionFirst: first child", 2, false, false, kFirst, true, {3, 1, 2}, {10}},
        {"before its own next sibling: unchanged", 0, true, false, kB, true, {1, 2, 3}, {10}},
        {"after the last sibling", 0, false, false, kC, true, {2, 3, 1}, {10}},
        {"next to itself: unchanged", 1, false, false, kB, true, {1, 2, 3}, {10}},
        {"before the first sibling", 2, true, false, kA, true, {3, 1, 2}, {10}},
        {"into the fixed list, last", 0, false, true, kLast, true, {2, 3}, {10, 1}},
        {"a sibling of another parent is refused", 0, true, false, kB1, false, {1, 2, 3}, {10}},
        {"no sibling is refused", 0, true, false, kNone, false, {1, 2, 3}, {10}},
    };
    for (const Case& c : cases)
    {
        OpsWorld world;
        Tree tree(world);
        CGridItem* rows[] = {tree.a, tree.b, tree.c};
        CGridItem* siblings[] = {nullptr, AsItem(PositionFirst), AsItem(PositionLast), tree.a, tree.b, tree.c, tree.b1};
        // Only the move into the fixed list names its parent; the other cases pass null.
        CGridItem* parent = c.toFixed ? AsItem(RootFixed) : nullptr;
        CGridItem* row = rows[c.row];
        const bool moved = c.before ? world.grid.MoveItemBefore(row, parent, siblings[c.sibling])
                                    : world.grid.MoveItemAfter(row, parent, siblings[c.sibling]);
        EXPECT_EQ(c.moved, moved) << c.name;
        EXPECT_EQ(c.scrolling, world.ChildValues(AsItem(RootScrollable))) << c.name;
        EXPECT_EQ(c.fixed, world.ChildValues(AsItem(RootFixed))) << c.name;
        // Holds for refused moves too: a row must not end up outside the grid because its target
        // was wrong.
        EXPECT_TRUE(world.grid.IsValidItem(row)) << c.name;
    }
}

// Row 2 holds 21, which holds 211. Putting 2 under 211, or under itself, would close a loop and
// cut the subtree off from its root, so the grid has to refuse.
TEST(RowOperations, MovingUnderItsOwnDescendantChangesNothing)
{
    OpsWorld world;
    Tree tree(world);
    world.seen.clear();
    EXPECT_FALSE(world.grid.MoveItemAfter(tree.b, tree.b11, AsItem(PositionLast)));
    EXPECT_FALSE(world.grid.MoveItemAfter(tree.b, tree.b, AsItem(PositionLast)));
    EXPECT_EQ((std::vector<long>{1, 2, 3}), world.ChildValues(AsItem(RootScrollable)));
    EXPECT_EQ(tree.b1, world.grid.GetParentItem(tree.b11));
    // An unchanged tree would not show a row that was taken out and put back; the empty record
    // does, so the check must come before the detaching.
    EXPECT_TRUE(world.seen.empty()) << "nothing was detached";
}

// Detaching takes the whole subtree out of the grid without destroying it, so the same pointers
// are used again for the insertion. Between the two calls the rows belong to neither list, and the
// grid treats them as not its own.
TEST(RowOperations, DetachedRowKeepsItsObjectAndSubtreeAndComesBackOnce)
{
    OpsWorld world;
    Tree tree(world);
    // Index 1 is row 2, the one about to be detached.
    world.grid.SetFocusRow(1, ListScrolling);
    world.seen.clear();
    ASSERT_TRUE(world.grid.DetachItem(tree.b));
    EXPECT_EQ(1u, world.Count(GridRowDetached));
    EXPECT_EQ(-1, world.grid.GetFocusRow()) << "detaching clears the focus";
    EXPECT_FALSE(world.grid.IsValidItem(tree.b));
    EXPECT_FALSE(world.grid.IsValidItem(tree.b11));
    // 0 is neither ListScrolling nor ListFixed.
    EXPECT_EQ(0, world.grid.GetListKind(tree.b));
    EXPECT_EQ((std::vector<long>{1, 3}), world.DisplayedValues(ListScrolling));
    EXPECT_FALSE(world.grid.DetachItem(tree.b)) << "a detached row is not the grid's";

    ASSERT_TRUE(world.grid.InsertDetachedItem(tree.b, AsItem(RootFixed), AsItem(PositionFirst)));
    EXPECT_EQ(1u, world.Count(GridRowInserted));
    EXPECT_EQ(ListFixed, world.grid.GetListKind(tree.b11));
    // The subtree comes back still expanded: 21 and 211 are displayed with no new call to Expand,
    // ahead of 10 because of PositionFirst.
    EXPECT_EQ((std::vector<long>{2, 21, 211, 10}), world.DisplayedValues(ListFixed));
    // objects[1] is the second object the tree created, the one with value 2.
    EXPECT_EQ(world.objects[1].get(), world.grid.GetDataObject(tree.b));
    EXPECT_FALSE(world.grid.InsertDetachedItem(tree.b, AsItem(RootScrollable), nullptr)) << "already inserted";
    EXPECT_FALSE(world.grid.InsertDetachedItem(nullptr, AsItem(RootScrollable), nullptr));
    EXPECT_FALSE(world.grid.InsertDetachedItem(AsItem(PositionFirst), AsItem(RootScrollable), nullptr));
}

// Rows are announced from the last child back and each one after its own children. With 22 added
// behind 21 the order is 22, 211, 21, 2, so a listener hears of a parent only when its children
// have been announced.
TEST(RowOperations, RemovingASubtreeAnnouncesChildrenFirstAndClearsTheFocus)
{
    OpsWorld world;
    Tree tree(world);
    CGridItem* b2 = world.Add(22, tree.b);
    // Index 0 is row 1, outside the subtree. The focus is cleared all the same, so code that
    // removes a row must not expect it to stay on another one.
    world.grid.SetFocusRow(0, ListScrolling);
    world.seen.clear();
    ASSERT_TRUE(world.grid.RemoveItem(tree.b));
    // The rows are gone by now, so their pointers are only compared, not asked for their values.
    std::vector<CGridItem*> removed;
    for (const QxTest::SeenNotify& each : world.Seen(GridRowRemoved))
        removed.push_back(each.row);
    EXPECT_EQ((std::vector<CGridItem*>{b2, tree.b11, tree.b1, tree.b}), removed);
    EXPECT_EQ(-1, world.grid.GetFocusRow());
    EXPECT_EQ((std::vector<long>{1, 3}), world.DisplayedValues(ListScrolling));
    EXPECT_FALSE(world.grid.RemoveItem(tree.b)) << "gone";
    EXPECT_FALSE(world.grid.RemoveItem(AsItem(RootScrollable)));
    EXPECT_FALSE(world.grid.RemoveItem(nullptr));
}

// The index is applied to each list in the mask separately: index 0 with MaskBoth removes 1 from
// the scrolling list and 10 from the fixed one. An index that fits no list, or an empty mask,
// answers false and changes nothing.
TEST(RowOperations, RemoveRowAndClearByMask)
{
    struct Case
    {
        const char* name;
        bool clear;
        // Read only by RemoveRow; the clearing cases leave it at 0.
        int index;
        int mask;
        bool answer;
        std::vector<long> scrolling;
        std::vector<long> fixed;
    };
    const Case cases[] = {
        {"row 0 of both lists", false, 0, MaskBoth, true, {2, 21, 211, 3}, {}},
        {"row 0 of the fixed list", false, 0, MaskFixed, true, {1, 2, 21, 211, 3}, {}},
        {"an index past the end", false, 9, MaskBoth, false, {1, 2, 21, 211, 3}, {10}},
        {"clear the scrolling list", true, 0, MaskScrolling, true, {}, {10}},
        {"clear both", true, 0, MaskBoth, true, {}, {}},
        {"clear nothing", true, 0, 0, false, {1, 2, 21, 211, 3}, {10}},
    };
    for (const Case& c : cases)
    {
        OpsWorld world;
        Tree tree(world);
        const bool answer = c.clear ? world.grid.Clear(c.mask) : world.grid.RemoveRow(c.index, c.mask);
        EXPECT_EQ(c.answer, answer) << c.name;
        EXPECT_EQ(c.scrolling, world.DisplayedValues(ListScrolling)) << c.name;
        EXPECT_EQ(c.fixed, world.DisplayedValues(ListFixed)) << c.name;
    }
}

// One object may stand behind several rows, here under a parent, at the top of the scrolling list
// and in the fixed list. FindItem has to choose one of them, while FindItems reports those that
// pass its mask and its displayed-only flag.
TEST(RowOperations, FindPrefersTheFixedRowAndFindItemsFilters)
{
    OpsWorld world;
    QxTest::COpsObject* shared = world.NewObject(7);
    CGridItem* parent = world.Add(1);
    CGridItem* hidden = world.grid.AddObject(shared, parent, nullptr);
    CGridItem* scrolling = world.grid.AddObject(shared, AsItem(RootScrollable), nullptr);
    CGridItem* fixed = world.grid.AddObject(shared, AsItem(RootFixed), nullptr);
    EXPECT_EQ(fixed, world.grid.FindItem(shared));
    world.grid.RemoveItem(fixed);
    // Takes the child row out of the display, so that it and the top-level row can be told apart
    // by the flag of FindItems.
    world.grid.Collapse(parent, false);
    EXPECT_EQ(hidden, world.grid.FindItem(shared)) << "a row that is not displayed wins within its list";
    std::vector<CGridItem*> found;
    world.grid.FindItems(shared, &found, true, MaskBoth);
    EXPECT_EQ((std::vector<CGridItem*>{scrolling}), found);
    world.grid.FindItems(shared, &found, false, MaskScrolling);
    // The vector is not emptied by the call: the first entry is left from the search before, the
    // other two are new. A caller that reuses a vector has to clear it, as is done next.
    EXPECT_EQ((std::vector<CGridItem*>{scrolling, hidden, scrolling}), found) << "appended, in pair order";
    found.clear();
    world.grid.FindItems(shared, &found, false, MaskFixed);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(nullptr, world.grid.FindItem(world.NewObject(8)));
}

// VisitItems follows the tree, so collapsed rows are included; VisitRows follows the displayed
// lists. In both, the start is where the walk begins, not a subtree to stay in: from 211 the item
// walk climbs past 21 and 2 and goes on to 3.
TEST(RowOperations, VisitorsWalkInOrderAndStopOnFalse)
{
    struct Case
    {
        const char* name;
        bool rows; // VisitRows, else VisitItems
        int start; // -1 null, -2 RootScrollable, -3 RootFixed, else index into {a, b, c, b1, b11, f}
        size_t limit;
        std::vector<long> visited;
    };
    const Case cases[] = {
        {"items from the start: fixed tree, then scrolling with collapsed rows", false, -1, 0, {10, 1, 2, 21, 211, 3}},
        {"items from a fixed row go on into the scrolling tree", false, 5, 0, {10, 1, 2, 21, 211, 3}},
        {"items from a grandchild climb to the following siblings", false, 4, 0, {211, 3}},
        {"items of the scrolling root", false, -2, 0, {1, 2, 21, 211, 3}},
        {"items stop on false", false, -1, 2, {10, 1}},
        {"rows skip collapsed ones", true, -1, 0, {10, 1, 2, 3}},
        {"rows from a displayed row", true, 1, 0, {2, 3}},
        {"rows from a row not displayed: nothing", true, 3, 0, {}},
        {"rows stop on false", true, -2, 1, {1}},
        {"rows of the fixed root go on into the scrolling list", true, -3, 0, {10, 1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        OpsWorld world;
        Tree tree(world);
        // Hides 21 and 211, which is what separates the two kinds of walk: items give 10, 1, 2,
        // 21, 211, 3 and rows give 10, 1, 2, 3.
        world.grid.Collapse(tree.b, false);
        CGridItem* rows[] = {tree.a, tree.b, tree.c, tree.b1, tree.b11, tree.f};
        // The negative codes must be sorted out first, as only 0 to 5 are valid indexes into rows.
        CGridItem* start = c.start == -1   ? nullptr
                           : c.start == -2 ? AsItem(RootScrollable)
                           : c.start == -3 ? AsItem(RootFixed)
                                           : rows[c.start];
        CRecordingVisitor visitor(world, c.limit);
        if (c.rows)
            world.grid.VisitRows(&visitor, start);
        else
            world.grid.VisitItems(&visitor, start);
        EXPECT_EQ(c.visited, visitor.values) << c.name;
    }
}

// Lookups by tree and by displayed list can disagree: a collapsed row keeps its parent but has no
// row index and no next row. The fixed list counts as lying before the scrolling one.
TEST(RowOperations, LookupsOfTreeAndLists)
{
    OpsWorld world;
    Tree tree(world);
    EXPECT_EQ(AsItem(RootScrollable), world.grid.GetParentItem(tree.a));
    EXPECT_EQ(AsItem(RootFixed), world.grid.GetParentItem(tree.f));
    EXPECT_EQ(tree.b1, world.grid.GetParentItem(tree.b11));
    // Top-level rows are level 0, so 21 is 1 and 211 is 2; a root lies one above them at -1.
    EXPECT_EQ(2, world.grid.GetLevel(tree.b11));
    EXPECT_EQ(-1, world.grid.GetLevel(AsItem(RootScrollable)));
    EXPECT_TRUE(world.grid.HasChildren(AsItem(RootFixed)));
    EXPECT_FALSE(world.grid.HasChildren(tree.a));
    EXPECT_EQ(tree.f, world.grid.GetPrevRow(tree.a, true)) << "across into the fixed list";
    EXPECT_EQ(nullptr, world.grid.GetPrevRow(tree.a, false));
    EXPECT_EQ(tree.a, world.grid.GetNextRow(tree.f, true));
    EXPECT_EQ(nullptr, world.grid.GetNextRow(tree.f, false));
    EXPECT_EQ(tree.b1, world.grid.GetNextRow(tree.b, false));
    // Given a root, the call works on the rows below it; the top-level rows stay displayed.
    world.grid.Collapse(AsItem(RootScrollable), true);
    EXPECT_EQ((std::vector<long>{1, 2, 3}), world.DisplayedValues(ListScrolling));
    EXPECT_EQ(-1, world.grid.GetRowIndex(tree.b1));
    EXPECT_EQ(nullptr, world.grid.GetNextRow(tree.b1, true)) << "not displayed";
    world.grid.Expand(tree.b, true);
    EXPECT_EQ((std::vector<long>{1, 2, 21, 211, 3}), world.DisplayedValues(ListScrolling));
    EXPECT_EQ(world.objects[0].get(), world.grid.GetDataObject(0, ListScrolling));
    EXPECT_EQ(nullptr, world.grid.GetDataObject(9, ListScrolling));
    std::vector<CGridItem*> all;
    world.grid.GetAllItems(MaskBoth, &all);
    EXPECT_EQ((std::vector<CGridItem*>{tree.f, tree.a, tree.b, tree.b1, tree.b11, tree.c}), all);
}

// The column's hexadecimal format turns 255 into 0xFF, and a format passed by the caller takes its
// place for that call only. A row of another grid reads as empty text or a value of TypeNone.
TEST(RowOperations, CellsReadThroughTheColumnFormatOrTheOneGiven)
{
    OpsWorld world;
    CGridItem* row = world.Add(255);
    world.objects[0]->SetStlString(QxTest::kNameField, "pear");
    const Quorix::Common::CValue value = world.grid.GetCellValue(row, QxTest::kValueField);
    EXPECT_EQ(255, value.GetLong());
    EXPECT_EQ("0xFF", world.grid.GetCellText(row, QxTest::kValueField));
    EXPECT_EQ(CString("0xFF"), world.grid.GetCellTextMfc(row, QxTest::kValueField));
    Quorix::Common::CLongFormat decimal;
    EXPECT_EQ("255", world.grid.GetCellText(row, QxTest::kValueField, &decimal));
    EXPECT_EQ("pear", world.grid.GetCellText(row, QxTest::kNameField));
    OpsWorld other;
    CGridItem* foreign = other.Add(5);
    EXPECT_EQ("", world.grid.GetCellText(foreign, QxTest::kValueField)) << "a row of another grid";
    EXPECT_EQ(Quorix::Common::TypeNone, world.grid.GetCellValue(foreign, QxTest::kValueField).GetType());
    EXPECT_FALSE(world.grid.SetCellText(foreign, QxTest::kValueField, "0x10"));
    // Read from the object itself, since the refusal must also leave the other grid's data alone.
    EXPECT_EQ(5, other.objects[0]->GetLong(QxTest::kValueField));
}

// The data objects do not announce their own changes, so each GridRowUpdated comes from the grid's
// commit. It may arrive after the call has returned, hence the pumping before the count.
TEST(RowOperations, CommittedCellsAreAnnouncedAndRefusedTextIsNot)
{
    struct Case
    {
        const char* name;
        bool asValue;
        const char* text;
        bool committed;
        long after;
    };
    const Case cases[] = {
        {"a value", true, nullptr, true, 42},
        {"text through the column's format", false, "0x2A", true, 42},
        {"text the format refuses", false, "pear", false, 7},
    };
    for (const Case& c : cases)
    {
        OpsWorld world;
        CGridItem* row = world.Add(7);
        CGridItem* other = world.Add(8);
        world.seen.clear();
        const bool committed = c.asValue
                                   ? world.grid.SetCellValue(row, QxTest::kValueField, Quorix::Common::CValue(42L))
                                   : world.grid.SetCellText(row, QxTest::kValueField, c.text);
        EXPECT_EQ(c.committed, committed) << c.name;
        // The object is checked before any messages are pumped: the value is stored by the time
        // the call returns, and only the announcement may lag.
        EXPECT_EQ(c.after, world.objects[0]->GetLong(QxTest::kValueField)) << c.name;
        // A later change of another row marks the end of what the first one announced.
        world.grid.SetCellValue(other, QxTest::kValueField, Quorix::Common::CValue(9L));
        EXPECT_TRUE(QxTest::PumpUntil(
            [&]
            {
                std::vector<QxTest::SeenNotify> updated = world.Seen(GridRowUpdated);
                return !updated.empty() && updated.back().row == other;
            }))
            << c.name;
        // One update belongs to the marker row. A committed cell adds one more; refused text must
        // not, or the count would be 2 there too.
        EXPECT_EQ(c.committed ? 2u : 1u, world.Count(GridRowUpdated)) << c.name;
        EXPECT_EQ(c.committed ? "0x2A" : "0x7", world.grid.GetCellText(row, QxTest::kValueField)) << c.name;
    }
}

// The sort level is set before the rows are added. Changing 1 to 7 must move the row between 5 and
// 9 without the test asking for a new sort.
TEST(RowOperations, CommittedValuesReSortTheRow)
{
    OpsWorld world;
    world.grid.SetSortLevel(0, CSortInfo(QxTest::kValueField, false), true);
    CGridItem* row = world.Add(1);
    world.Add(5);
    world.Add(9);
    EXPECT_EQ((std::vector<long>{1, 5, 9}), world.DisplayedValues(ListScrolling));
    ASSERT_TRUE(world.grid.SetCellValue(row, QxTest::kValueField, Quorix::Common::CValue(7L)));
    // The order is read only after the update has been seen, as it need not be settled when
    // SetCellValue returns.
    EXPECT_TRUE(QxTest::PumpUntil([&] { return world.Count(GridRowUpdated) == 1; }));
    EXPECT_EQ((std::vector<long>{5, 7, 9}), world.DisplayedValues(ListScrolling));
}

// The header already sorts by the value column, so a Ctrl click on the name column asks for a
// second level. With multi-sort off the click answers false and the count stays at 1; with it on,
// the same click raises the count to 2.
TEST(RowOperations, CtrlClickRefusedByTheHeaderAnswersFalse)
{
    OpsWorld world;
    world.header->EnableMultiSort(false);
    world.header->SetSortInfo(0, CSortInfo(QxTest::kValueField, false));
    // The registry leads from the grid to its implementation, so the click handler can be called
    // directly and its answer checked, with no mouse message involved.
    CGrid::CGridImpl& impl = *CGridRegistry::Instance().Find(&world.grid);
    EXPECT_FALSE(impl.OnHeaderClick(QxTest::kNameField, true));
    EXPECT_EQ(1, world.grid.GetSortLevelCount());
    world.header->EnableMultiSort(true);
    EXPECT_TRUE(impl.OnHeaderClick(QxTest::kNameField, true));
    EXPECT_EQ(2, world.grid.GetSortLevelCount());
}
