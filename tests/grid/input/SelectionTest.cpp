// Selection over both lists, the focus row and the type-ahead search, through the public grid operations.
#include "InputFixture.h"

#include "grid/rows/RowTypes.h"
#include "grid/window/GridNotifications.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quorix::GUI;
using QxTest::InputWorld;

namespace
{

// The key kind that Type hands to HandleKey with each character.
const int kTypeAheadKind = 6;

// The time the type-ahead search sees. It is global because the clock is a plain function pointer
// without context, so the fixture resets it before each test.
DWORD g_nowMs = 0;
// Stands in for the real clock, so pauses between keys are exact and cost no waiting time.
DWORD FakeClock()
{
    return g_nowMs;
}

// The update rectangle of the grid after the action, with everything validated before it.
RECT UpdateRectAfter(InputWorld& world, const std::function<void()>& action)
{
    // Hidden windows keep no update region.
    ShowWindow(world.owner.GetHwnd(), SW_SHOWNOACTIVATE);
    // Showing the window causes painting of its own. Pumping until no update region is left keeps
    // that out of the measured rectangle.
    const bool settled = QxTest::PumpUntil([&] { return !GetUpdateRect(world.grid.m_hWnd, nullptr, FALSE); });
    EXPECT_TRUE(settled);
    ValidateRect(world.grid.m_hWnd, nullptr);
    action();
    RECT rect = {};
    // Read straight after the action without pumping, since a paint message would validate the
    // region first. The result is the bounding rectangle of all that was invalidated, and it stays
    // empty when the action invalidated nothing.
    GetUpdateRect(world.grid.m_hWnd, &rect, FALSE);
    return rect;
}

// RECT has no comparison operator. Checking edge by edge also shows in a failure which side is
// wrong.
void ExpectRect(const RECT& expected, const RECT& actual)
{
    EXPECT_EQ(expected.left, actual.left);
    EXPECT_EQ(expected.top, actual.top);
    EXPECT_EQ(expected.right, actual.right);
    EXPECT_EQ(expected.bottom, actual.bottom);
}

} // namespace

// Unlike a Ctrl click, which replaces the selected row, SelectRow refuses a second one and leaves
// the first alone. Selecting the same row again counts as success.
TEST(Selection, MultipleSelectionOffRefusesOnlyASecondRow)
{
    InputWorld world;
    world.AddRows(4);
    world.grid.EnableMultiSelection(false);
    EXPECT_TRUE(world.grid.SelectRow(1, ListScrolling, true));
    EXPECT_TRUE(world.grid.SelectRow(1, ListScrolling, true)); // the only selected row stays selected
    EXPECT_FALSE(world.grid.SelectRow(2, ListScrolling, true));
    EXPECT_FALSE(world.grid.IsRowSelected(2, ListScrolling));
    EXPECT_TRUE(world.grid.IsRowSelected(1, ListScrolling));
    EXPECT_EQ(1, world.grid.GetSelectedCount());
}

// Refusals are told by the return value only. The notification count at the end covers the whole
// test, so a notice sent by one of the refused calls would push it above two.
TEST(Selection, SwitchesAndMasksRefuseSilently)
{
    InputWorld world;
    world.AddRows(3);
    world.Add(100, "fixed", ListFixed);
    world.grid.SetSelectableLists(MaskScrolling);
    EXPECT_FALSE(world.grid.SelectRow(0, ListFixed, true));
    // List kind 0 names neither list.
    EXPECT_FALSE(world.grid.SelectRow(0, 0, true));
    // Only indexes 0 to 2 exist in the scrolling list.
    EXPECT_FALSE(world.grid.SelectRow(7, ListScrolling, true));
    EXPECT_TRUE(world.grid.SelectRow(0, ListScrolling, true));
    // Switching selection off also deselects what is selected, which sends the second
    // notification.
    world.grid.EnableSelection(false);
    EXPECT_EQ(0, world.grid.GetSelectedCount());
    EXPECT_FALSE(world.grid.SelectRow(1, ListScrolling, true));
    EXPECT_TRUE(world.Seen(GridSelectionChanged).size() == 2); // selected, then cleared by the switch
}

// An item must be a displayed row to be selected. The child fails because its parent is collapsed,
// and the root marker fails because it is an item value that stands for a whole list and not for a
// row.
TEST(Selection, RowsNotDisplayedOrNotOfTheGridAreRefused)
{
    InputWorld world;
    CGridItem* parent = world.Add(1, "parent");
    CGridItem* child = world.Add(2, "child", ListScrolling, parent);
    world.grid.Collapse(parent, false);
    EXPECT_FALSE(world.grid.SelectItem(child, true));
    EXPECT_FALSE(world.grid.IsItemSelected(child));
    EXPECT_FALSE(world.grid.SelectItem(nullptr, true));
    EXPECT_FALSE(world.grid.SelectItem(AsItem(RootScrollable), true));
    EXPECT_TRUE(world.grid.SelectItem(parent, true));
    EXPECT_TRUE(world.grid.IsItemSelected(parent));
}

// Few selected rows of a long list take the sorting road, many of a short list the scanning road; both answer the
// displayed selected rows, fixed first, in display order.
TEST(Selection, SelectedItemsComeInDisplayOrderWhicheverWayTheyAreCollected)
{
    struct Case
    {
        int rows;
        std::vector<int> selectOrder;
    };
    // Three of 300 rows are few, four of 10 are many, so the two cases take different ways. Both
    // select out of order: 150, 3, 77 must come back as 3, 77, 150 after the two fixed rows.
    const Case cases[] = {{300, {150, 3, 77}}, {10, {7, 2, 5, 0}}};
    for (const Case& c : cases)
    {
        InputWorld world;
        world.AddRows(c.rows);
        CGridItem* fixed0 = world.Add(-1, "f0", ListFixed);
        CGridItem* fixed1 = world.Add(-2, "f1", ListFixed);
        CGridItem* parent = world.grid.GetRow(1, ListScrolling);
        CGridItem* child = world.Add(99, "hidden child", ListScrolling, parent);
        world.grid.Expand(parent, false);
        // The child must be selected while its parent is expanded, since a hidden row is refused.
        // After the collapse it must be missing from the answers, and the indexes below count
        // without it.
        ASSERT_TRUE(world.grid.SelectItem(child, true));
        world.grid.Collapse(parent, false);
        for (int index : c.selectOrder)
            ASSERT_TRUE(world.grid.SelectRow(index, ListScrolling, true));
        // The fixed rows are selected last and in reverse, so an answer in order of selection
        // would fail.
        ASSERT_TRUE(world.grid.SelectItem(fixed1, true));
        ASSERT_TRUE(world.grid.SelectItem(fixed0, true));

        std::vector<int> sorted = c.selectOrder;
        std::sort(sorted.begin(), sorted.end());
        std::vector<CGridItem*> expected = {fixed0, fixed1};
        for (int index : sorted)
            expected.push_back(world.grid.GetRow(index, ListScrolling));
        EXPECT_EQ(expected, world.grid.GetSelectedItems(MaskBoth)) << c.rows << " rows";
        // Drops the two fixed rows, which stand first, to leave what the scrolling mask alone must
        // answer.
        expected.erase(expected.begin(), expected.begin() + 2);
        EXPECT_EQ(expected, world.grid.GetSelectedItems(MaskScrolling)) << c.rows << " rows";
    }
}

// Row 2 joins selected rows 1 and 3, so the border lines next to it change as well: the repainted
// area reaches one pixel into the row above and one into the row below.
TEST(Selection, SelectingBetweenSelectedNeighboursRepaintsTheSharedBorders)
{
    InputWorld world;
    world.AddRows(5);
    world.grid.SelectRow(1, ListScrolling, true);
    world.grid.SelectRow(3, ListScrolling, true);
    CGrid::CGridImpl& impl = world.Impl();
    RECT row = {};
    impl.GetRowRect(impl.GetListOfKind(ListScrolling), 2, row);
    ASSERT_GT(row.bottom, row.top);
    const RECT update = UpdateRectAfter(world, [&] { world.grid.SelectRow(2, ListScrolling, true); });
    ExpectRect(RECT{row.left, row.top - 1, row.right, row.bottom + 1}, update);

    // A lone row repaints just itself.
    impl.GetRowRect(impl.GetListOfKind(ListScrolling), 4, row);
    const RECT lone = UpdateRectAfter(world, [&] { world.grid.SelectRow(4, ListScrolling, false); });
    EXPECT_TRUE(IsRectEmpty(&lone)); // already unselected: nothing to do
    // Row 3 is still selected here and would widen the repaint of row 4 upwards. Clearing first
    // leaves row 4 without selected neighbours.
    world.grid.ClearSelection();
    const RECT single = UpdateRectAfter(world, [&] { world.grid.SelectRow(4, ListScrolling, true); });
    ExpectRect(row, single);
}

// The selected neighbour below fixed row 1 is scrolling row 0, on the other side of the separator.
// The repaint therefore covers the separator and one pixel of that row. It does not grow upwards,
// because fixed row 0 is not selected.
TEST(Selection, LastFixedRowRepaintsDownOverTheSeparator)
{
    InputWorld world;
    world.AddRows(3);
    world.Add(100, "f0", ListFixed);
    world.Add(101, "f1", ListFixed);
    world.grid.SelectRow(0, ListScrolling, true);
    CGrid::CGridImpl& impl = world.Impl();
    RECT row = {};
    impl.GetRowRect(impl.GetListOfKind(ListFixed), 1, row);
    const int separatorPx = impl.m_view.separatorHeightPx;
    const RECT update = UpdateRectAfter(world, [&] { world.grid.SelectRow(1, ListFixed, true); });
    ExpectRect(RECT{row.left, row.top, row.right, row.bottom + separatorPx + 1}, update);
}

TEST(Selection, FocusMovesSendOneNotificationPerRow)
{
    InputWorld world;
    world.AddRows(5);
    ASSERT_TRUE(world.grid.SetFocusRow(2, ListScrolling));
    // Drops the notices of the first focus move, so the counts below start from zero.
    world.seen.clear();
    EXPECT_TRUE(world.grid.SetFocusRow(2, ListScrolling));
    EXPECT_TRUE(world.Seen(GridFocusChanged).empty());
    EXPECT_TRUE(world.grid.SetFocusRow(3, ListScrolling));
    const std::vector<QxTest::SeenRow> moved = world.Seen(GridFocusChanged);
    ASSERT_EQ(2u, moved.size());
    EXPECT_EQ(world.grid.GetRow(2, ListScrolling), moved[0].row); // the loser first
    EXPECT_EQ(world.grid.GetRow(3, ListScrolling), moved[1].row);
    EXPECT_FALSE(world.grid.SetFocusRow(9, ListScrolling));
    EXPECT_EQ(3, world.grid.GetFocusRow());

    // The focused scrolling row is no longer allowed to hold the focus, so it is cleared and not
    // moved to a fixed row.
    world.grid.SetFocusableLists(MaskFixed);
    EXPECT_EQ(-1, world.grid.GetFocusRow());
    EXPECT_EQ(0, world.grid.GetFocusList());
}

// Column 0 holds numbers and column 1 texts. The rows are cherry 0, apple 1, abacus 2, banana 3,
// the text "1 234" 4, and at index 5 the row whose number is 1234. The tests rely on these
// indexes, so a new row belongs at the end.
class TypeAhead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* text : {"cherry", "apple", "abacus", "banana", "1 234"})
            world.Add(0, text);
        world.Add(1234, "number");
        world.header->SetSearchColumn(1); // the text column
        world.Impl().m_edit.typeAheadClock = &FakeClock;
        g_nowMs = 50000;
    }
    // The clock advances before the key is handled, so afterMs is the pause since the previous
    // key.
    void Type(char c, DWORD afterMs)
    {
        g_nowMs += afterMs;
        world.grid.HandleKey(kTypeAheadKind, false, false, c);
    }
    InputWorld world;
};

// A finds apple; B 900 ms later makes the search AB and moves on to abacus. After 1500 ms the next
// B stands alone and finds banana, whereas ABB would match no row. The timeout must lie between
// those two pauses.
TEST_F(TypeAhead, KeysWithinTheTimeoutExtendTheSearch)
{
    Type('A', 0);
    EXPECT_EQ(1, world.grid.GetFocusRow()); // apple
    Type('B', 900);
    EXPECT_EQ(2, world.grid.GetFocusRow()); // abacus
    EXPECT_TRUE(world.grid.IsRowSelected(2, ListScrolling));
    EXPECT_EQ(1, world.grid.GetSelectedCount());
    Type('B', 1500);
    EXPECT_EQ(3, world.grid.GetFocusRow()); // banana: the pause started a new search
}

// Blanks are ignored only for number columns. Typing 12 fails on the text "1 234", because its
// second character is a blank, but finds the number 1234, which is shown with the same blank.
TEST_F(TypeAhead, NumbersMatchWithoutTheirBlanksTextDoesNot)
{
    Type('1', 0);
    EXPECT_EQ(4, world.grid.GetFocusRow()); // the text "1 234" starts with 1
    Type('2', 10);
    EXPECT_EQ(4, world.grid.GetFocusRow()); // "12" does not match the text "1 234": nothing moves
    world.header->SetSearchColumn(0);       // the number column shows 1234 as "1 234" (0 for the others)
    // Moves the focus away from row 4, so that reaching row 5 is the work of the new search.
    world.grid.SetFocusRow(0, ListScrolling);
    Type('1', 2000);
    Type('2', 10);
    EXPECT_EQ(5, world.grid.GetFocusRow());
}

// Nothing follows row 5, so C is found only by going on from the top. The pause before X starts a
// new search; otherwise the failed text would be CX.
TEST_F(TypeAhead, FromTheLastRowTheSearchWrapsToTheFirst)
{
    world.grid.SetFocusRow(5, ListScrolling);
    Type('C', 0);
    EXPECT_EQ(0, world.grid.GetFocusRow());
    Type('X', 2000);
    EXPECT_EQ(0, world.grid.GetFocusRow()); // no match: focus and selection stay
    EXPECT_TRUE(world.grid.IsRowSelected(0, ListScrolling));
}

TEST(Selection, RangesRunInScreenOrderAcrossTheSeparator)
{
    struct Case
    {
        const char* name;
        int a, ka, b, kb;
        std::vector<int> fixed;
        std::vector<int> scrolling;
    };
    // With three fixed and four scrolling rows, a range from fixed 1 to scrolling 2 covers fixed 1
    // and 2, then scrolling 0 to 2, in either direction. Index 4 is one past the last scrolling
    // row: such a range selects nothing at all and is not cut to fit.
    const Case cases[] = {
        {"fixed to scrolling", 1, ListFixed, 2, ListScrolling, {1, 2}, {0, 1, 2}},
        {"scrolling to fixed", 2, ListScrolling, 1, ListFixed, {1, 2}, {0, 1, 2}},
        {"backwards in one list", 3, ListScrolling, 1, ListScrolling, {}, {1, 2, 3}},
        {"an index outside its list", 0, ListFixed, 4, ListScrolling, {}, {}},
        {"list kind 0", 0, 0, 1, ListScrolling, {}, {}},
    };
    for (const Case& c : cases)
    {
        InputWorld world;
        world.AddRows(4);
        for (int i = 0; i < 3; ++i)
            world.Add(100 + i, "f", ListFixed);
        world.Impl().SelectRange(c.a, c.ka, c.b, c.kb, true);
        std::vector<int> fixed;
        std::vector<int> scrolling;
        // Four passes cover the longer list. Fixed index 3 does not exist and simply reads as not
        // selected.
        for (int i = 0; i < 4; ++i)
        {
            if (world.grid.IsRowSelected(i, ListFixed))
                fixed.push_back(i);
            if (world.grid.IsRowSelected(i, ListScrolling))
                scrolling.push_back(i);
        }
        EXPECT_EQ(c.fixed, fixed) << c.name;
        EXPECT_EQ(c.scrolling, scrolling) << c.name;
    }
}

// The focus belongs to a row, not to an index. Collapsing hides two children above it, so index 3
// becomes 1, and expanding brings it back to 3. When the focus row itself is hidden, the focus is
// lost and does not pass to the parent.
TEST(Selection, TheFocusStaysOnItsRowAsRowsComeAndGo)
{
    InputWorld world;
    CGridItem* parent = world.Add(0, "parent");
    world.Add(1, "child a", ListScrolling, parent);
    world.Add(2, "child b", ListScrolling, parent);
    CGridItem* focusRow = world.Add(3, "after");
    world.grid.Expand(parent, false);
    ASSERT_EQ(3, world.grid.GetRowIndex(focusRow));
    ASSERT_TRUE(world.grid.SetFocusRow(3, ListScrolling));
    world.grid.Collapse(parent, false);
    EXPECT_EQ(1, world.grid.GetFocusRow());
    world.grid.Expand(parent, false);
    EXPECT_EQ(3, world.grid.GetFocusRow());
    EXPECT_EQ(focusRow, world.grid.GetRow(world.grid.GetFocusRow(), ListScrolling));

    ASSERT_TRUE(world.grid.SetFocusRow(2, ListScrolling)); // child b
    world.grid.Collapse(parent, false);
    EXPECT_EQ(-1, world.grid.GetFocusRow()); // the focus row left the display
    EXPECT_EQ(0, world.grid.GetFocusList());
}

TEST(Selection, TakingAListOutOfTheMaskDeselectsItsRowsOnly)
{
    InputWorld world;
    world.AddRows(3);
    world.Add(100, "f0", ListFixed);
    world.grid.SelectAll();
    EXPECT_EQ(4, world.grid.GetSelectedCount());
    world.grid.SetSelectableLists(MaskScrolling);
    EXPECT_FALSE(world.grid.IsRowSelected(0, ListFixed));
    EXPECT_EQ(3, world.grid.GetSelectedCount());
    world.grid.SetSelectableLists(MaskBoth); // adding a list selects nothing
    EXPECT_EQ(3, world.grid.GetSelectedCount());

    // After both calls nothing is selected: neither the three rows from before nor a single row
    // picked by SelectAll.
    world.grid.EnableMultiSelection(false);
    world.grid.SelectAll(); // needs multiple selection
    EXPECT_EQ(0, world.grid.GetSelectedCount());
}
