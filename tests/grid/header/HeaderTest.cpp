// CHeader: adding and removing, show and hide, fixed columns, moves, sort levels, hit tests and rectangles,
// listeners and the lock discipline.
#include "grid/header/Header.h"

#include "HeaderTestSupport.h"

#include "grid/header/Column.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace QxTest;
using Quorix::GUI::CColumn;
using Quorix::GUI::CHeader;
using Quorix::GUI::CSortInfo;
namespace GUI = Quorix::GUI;

// Five columns, the second and the fifth hidden; each test adds its own twists.
const std::vector<ColumnSpec> kFiveColumns = {
    {1, 10, true}, {2, 20, false}, {3, 30, true}, {4, 40, true}, {5, 50, false}};

// A header filled with kFiveColumns and a recording listener advised after the filling.
struct HeaderFixture
{
    // The header is filled before the listener is advised, so a test's event list starts empty and
    // holds just what the test itself causes.
    HeaderFixture()
    {
        FillHeader(header, kFiveColumns);
        header.Advise(&listener);
    }
    // Members die in reverse order, the listener before the header. The header's destructor tells
    // its listeners about each column it removes, so the listener has to be unregistered here,
    // while both still exist.
    ~HeaderFixture() { header.Unadvise(&listener); }
    // False switches auto-delete off: the header is a member of the fixture and its lifetime
    // belongs to the fixture.
    CHeader header{false};
    CRecordingHeaderListener listener;
};

TEST(Header, DefaultsOfANewHeader)
{
    CHeader header;
    EXPECT_TRUE(header.IsAutoDelete());
    EXPECT_FALSE(CHeader(false).IsAutoDelete());
    EXPECT_EQ(20, header.GetHeight());
    EXPECT_EQ(0, header.GetFixedColumnCount());
    EXPECT_TRUE(header.IsSortEnabled());
    EXPECT_TRUE(header.IsMultiSortEnabled());
    EXPECT_TRUE(header.IsFixedColumnMoveEnabled());
    EXPECT_TRUE(header.IsScrollableColumnMoveEnabled());
    EXPECT_TRUE(header.GetSpareFlag());
    EXPECT_EQ(0, header.GetSearchColumn());
    // The tree column falls back to the first visible column, and an empty header has none to
    // offer.
    EXPECT_EQ(nullptr, header.GetTreeColumn());
    EXPECT_EQ(nullptr, header.GetFirstColumn());
    EXPECT_EQ(nullptr, header.GetLastVisibleColumn());
    // MFC creates the object with the default constructor, so auto-delete is on as for the local
    // header above. The caller owns the result and deletes it below.
    CObject* created = RUNTIME_CLASS(CHeader)->CreateObject();
    ASSERT_NE(nullptr, created);
    EXPECT_TRUE(dynamic_cast<CHeader*>(created)->IsAutoDelete()) << "a header created by class name auto-deletes";
    delete created;
}

// The header takes ownership of a column just when AddColumn returns true. Ids must be unique
// among visible and hidden columns alike, and the negative ids -1 and -2 are reserved.
TEST(Header, AddColumnRefusesWhatItCannotOwn)
{
    struct Case
    {
        const char* name;
        int id;
        bool expected;
    };
    const Case cases[] = {
        {"a new id", 9, true},
        {"the id of a visible column", 3, false},
        {"the id of a hidden column", 2, false},
        {"-1 names all fields", -1, false},
        {"-2 names no field", -2, false},
    };
    for (const Case& c : cases)
    {
        HeaderFixture f;
        // The pointer keeps the column until the header has accepted it. A refused column is then
        // deleted here, while an accepted one must be released, or it would be deleted twice.
        std::unique_ptr<CColumn> column(NewColumn(c.id, 10));
        const bool added = f.header.AddColumn(column.get());
        EXPECT_EQ(c.expected, added) << c.name;
        if (added)
        {
            column.release();
            EXPECT_EQ(std::vector<HeaderEvent>{Ev(c.id, GUI::HeaderColumnAdded)}, f.listener.Events()) << c.name;
            EXPECT_EQ("1 2 3 4 5 9", Order(f.header)) << c.name;
        }
        else
        {
            EXPECT_TRUE(f.listener.Events().empty()) << c.name << ": " << Describe(f.listener.Events());
            EXPECT_EQ("1 2 3 4 5", Order(f.header)) << c.name;
        }
    }
    HeaderFixture f;
    EXPECT_FALSE(f.header.AddColumn(nullptr));
    // The refused pointer still belongs to the header, so the test must not delete it after the
    // false result.
    EXPECT_FALSE(f.header.AddColumn(f.header.GetColumnById(4))) << "a column the header already owns";
    EXPECT_EQ(5, f.header.GetColumnCount());
}

// Two index spaces run side by side, both starting at 0: one over the columns 1 2 3 4 5 and one
// over the visible columns 1 3 4. Column 4 therefore has index 3 but visible index 2. A lookup
// that finds nothing gives null or -1, and the scrollable width is 10 + 30 + 40 = 80.
TEST(Header, LookupsOverColumnsAndVisibleColumns)
{
    HeaderFixture f;
    CHeader& h = f.header;
    struct Case
    {
        const char* name;
        std::function<int()> actual;
        int expected;
    };
    // Turns a missing column into -99, an id no column here has, so that pointer lookups fit the
    // same table as the integer ones.
    auto idOf = [](CColumn* column) { return column == nullptr ? -99 : column->GetId(); };
    const Case cases[] = {
        {"column count", [&] { return h.GetColumnCount(); }, 5},
        {"visible count", [&] { return h.GetVisibleColumnCount(); }, 3},
        {"column 1", [&] { return idOf(h.GetColumn(1)); }, 2},
        {"column 5 is out of range", [&] { return idOf(h.GetColumn(5)); }, -99},
        {"column -1 is out of range", [&] { return idOf(h.GetColumn(-1)); }, -99},
        {"visible column 1", [&] { return idOf(h.GetVisibleColumn(1)); }, 3},
        {"visible column 3 is out of range", [&] { return idOf(h.GetVisibleColumn(3)); }, -99},
        {"by id finds a hidden column", [&] { return idOf(h.GetColumnById(5)); }, 5},
        {"visible by id skips a hidden column", [&] { return idOf(h.GetVisibleColumnById(5)); }, -99},
        {"index of 4", [&] { return h.GetColumnIndex(4); }, 3},
        {"index of an unknown id", [&] { return h.GetColumnIndex(77); }, -1},
        {"visible index of 4", [&] { return h.GetVisibleColumnIndex(4); }, 2},
        {"visible index of hidden 2", [&] { return h.GetVisibleColumnIndex(2); }, -1},
        {"first", [&] { return idOf(h.GetFirstColumn()); }, 1},
        {"last", [&] { return idOf(h.GetLastColumn()); }, 5},
        {"first visible", [&] { return idOf(h.GetFirstVisibleColumn()); }, 1},
        {"last visible", [&] { return idOf(h.GetLastVisibleColumn()); }, 4},
        {"tree column defaults to the first visible", [&] { return idOf(h.GetTreeColumn()); }, 1},
        {"fixed width without fixed columns", [&] { return h.GetFixedWidth(); }, 0},
        {"scrollable width sums the visible columns", [&] { return h.GetScrollableWidth(); }, 80},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.actual()) << c.name;
}

TEST(Header, RemoveColumnDeletesAfterTellingTheListeners)
{
    struct Case
    {
        const char* name;
        int id;
        bool expected;
        const char* order;
    };
    const Case cases[] = {
        {"a visible column", 3, true, "1 2 4 5"}, {"a hidden column", 5, true, "1 2 3 4"},
        {"an unknown id", 8, false, "1 2 3 4 5"}, {"-1", -1, false, "1 2 3 4 5"},
        {"-2", -2, false, "1 2 3 4 5"},
    };
    for (const Case& c : cases)
    {
        HeaderFixture f;
        // Stays false when no notification arrives, so one comparison with the expected result
        // covers both the successful and the refused removals.
        bool columnAliveInCallback = false;
        // The hook runs inside RemoveColumn. Reading the column's id here is valid just because
        // the header deletes the column after its listeners have returned.
        f.listener.m_hook = [&](CHeader* header, CColumn* column, int code)
        {
            // The column is already out of the header but not yet deleted.
            columnAliveInCallback =
                code == GUI::HeaderColumnRemoved && column->GetId() == c.id && header->GetColumnById(c.id) == nullptr;
        };
        EXPECT_EQ(c.expected, f.header.RemoveColumn(c.id)) << c.name;
        EXPECT_EQ(c.order, Order(f.header)) << c.name;
        EXPECT_EQ(c.expected, columnAliveInCallback) << c.name;
        EXPECT_EQ(c.expected ? 1u : 0u, f.listener.Events().size()) << c.name;
    }
}

// GetTreeColumn answers with the first visible column when none is chosen. A cleared choice
// therefore shows up as column 1 and not as null.
TEST(Header, RemovingTheTreeColumnClearsIt)
{
    HeaderFixture f;
    EXPECT_TRUE(f.header.SetTreeColumn(3));
    EXPECT_EQ(3, f.header.GetTreeColumn()->GetId());
    // The failed call also discards the earlier choice of column 3; a caller cannot rely on the
    // old tree column surviving a refused change.
    EXPECT_FALSE(f.header.SetTreeColumn(2)) << "a hidden column cannot be the tree column";
    EXPECT_EQ(1, f.header.GetTreeColumn()->GetId()) << "the failed set leaves none, so the first visible shows";
    EXPECT_TRUE(f.header.SetTreeColumn(4));
    EXPECT_TRUE(f.header.RemoveColumn(4));
    EXPECT_EQ(1, f.header.GetTreeColumn()->GetId());
}

TEST(Header, RemoveAllColumnsAndDestructionTellEachColumn)
{
    // Declared outside the inner block so that it outlives the header and can record what the
    // header's destructor reports.
    CRecordingHeaderListener listener;
    {
        CHeader header(false);
        FillHeader(header, kFiveColumns);
        header.Advise(&listener);
        header.RemoveAllColumns();
        EXPECT_EQ(0, header.GetColumnCount());
        EXPECT_EQ(0, header.GetScrollableWidth());
        // Hidden columns 2 and 5 are reported too, in list order, with one event for each column
        // and none for the list as a whole.
        const std::vector<HeaderEvent> expected = {Ev(1, 1), Ev(2, 1), Ev(3, 1), Ev(4, 1), Ev(5, 1)};
        EXPECT_EQ(expected, listener.Events()) << Describe(listener.Events());
        listener.Clear();
        // An emptied header can be filled again. The events of this filling are cleared, so what
        // is left after the block comes from the destructor alone.
        FillHeader(header, {{6, 10, true}, {7, 10, true}});
        listener.Clear();
    }
    const std::vector<HeaderEvent> expected = {Ev(6, GUI::HeaderColumnRemoved), Ev(7, GUI::HeaderColumnRemoved)};
    EXPECT_EQ(expected, listener.Events()) << Describe(listener.Events());
}

// The result says whether the column exists, not whether anything changed: showing visible column
// 3 returns true and sends nothing, while the unknown id 9 returns false. Callers that need to
// know about a change have to listen for the event.
TEST(Header, ShowAndHideNotifyOnceWhenTheVisibilityChanges)
{
    struct Case
    {
        const char* name;
        bool show;
        int id;
        bool expected;
        std::vector<HeaderEvent> events;
        const char* visible;
    };
    const Case cases[] = {
        {"showing a visible column", true, 3, true, {}, "1 3 4"},
        {"showing a hidden column", true, 2, true, {Ev(2, GUI::HeaderVisibilityChanged)}, "1 2 3 4"},
        {"hiding a visible column", false, 4, true, {Ev(4, GUI::HeaderVisibilityChanged)}, "1 3"},
        {"hiding a hidden column", false, 5, true, {}, "1 3 4"},
        {"an unknown id", true, 9, false, {}, "1 3 4"},
        {"-2", false, -2, false, {}, "1 3 4"},
    };
    for (const Case& c : cases)
    {
        HeaderFixture f;
        EXPECT_EQ(c.expected, c.show ? f.header.ShowColumn(c.id) : f.header.HideColumn(c.id)) << c.name;
        EXPECT_EQ(c.events, f.listener.Events()) << c.name << ": " << Describe(f.listener.Events());
        EXPECT_EQ(c.visible, VisibleOrder(f.header)) << c.name;
    }
}

// The count is kept as given, even when it is negative or larger than the number of columns, and
// is applied to the visible columns from the left. With 2, hidden column 2 is passed over and
// columns 1 and 3 are fixed: 10 + 30 = 40 fixed, 40 left to scroll. The event depends on the
// stored number, so going from 0 to -3 notifies although nothing becomes fixed.
TEST(Header, FixedCountDecidesWhichVisibleColumnsAreFixed)
{
    struct Case
    {
        const char* name;
        int count;
        int fixedWidth;
        int scrollableWidth;
        const char* fixedIds; // which of 1..5 answer IsFixedColumn
        size_t events;
    };
    const Case cases[] = {
        {"unchanged count sends nothing", 0, 0, 80, "", 0},
        {"one fixed", 1, 10, 70, "1", 1},
        {"two fixed skip the hidden column", 2, 40, 40, "1 3", 1},
        {"more than there are fixes all", 10, 80, 0, "1 3 4", 1},
        {"a negative count fixes none", -3, 0, 80, "", 1},
    };
    for (const Case& c : cases)
    {
        HeaderFixture f;
        f.header.SetFixedColumnCount(c.count);
        EXPECT_EQ(c.count, f.header.GetFixedColumnCount()) << c.name;
        EXPECT_EQ(c.fixedWidth, f.header.GetFixedWidth()) << c.name;
        EXPECT_EQ(c.scrollableWidth, f.header.GetScrollableWidth()) << c.name;
        std::string fixed;
        // Asks about the hidden columns 2 and 5 as well; they are not fixed even when the count
        // exceeds the number of columns.
        for (int id = 1; id <= 5; ++id)
        {
            if (f.header.IsFixedColumn(id))
                fixed += (fixed.empty() ? "" : " ") + std::to_string(id);
        }
        EXPECT_EQ(c.fixedIds, fixed) << c.name;
        EXPECT_EQ(c.events, f.listener.Events().size()) << c.name;
        if (c.events == 1)
        {
            EXPECT_EQ(Ev(-2, GUI::HeaderFixedCountChanged), f.listener.Events()[0]) << c.name;
        }
    }
}

// A move returns true when the column ends up at the requested place, even if it already stood
// there; the event is sent just for a real change of order. Both the moved column and the target
// are checked against the switches, since placing column 4 before fixed column 1 would disturb the
// fixed part. Hidden columns count as neither fixed nor scrolling, so the switches do not hold
// them back.
TEST(Header, MovesObeyTheSwitchesAndAnswerWhereTheColumnStands)
{
    enum Op
    {
        Before,
        After,
        ToIndex,
        ToVisibleIndex
    };
    struct Case
    {
        const char* name;
        int fixedCount;
        bool fixedMove;
        bool scrollableMove;
        Op op;
        int id;
        // An index may equal the count, which means the end. For the visible index the end is
        // after the last visible column: moving column 1 to visible index 3 puts it behind column
        // 4 but before hidden column 5, giving 2 3 4 1 5. The plain index 5 gives 2 3 4 5 1.
        int target; // target id or index
        bool expected;
        const char* order;
        bool notified;
    };
    // Order 1 2h 3 4 5h; with fixedCount 1 column 1 is fixed.
    const Case cases[] = {
        {"before a column", 0, true, true, Before, 4, 1, true, "4 1 2 3 5", true},
        {"after a column", 0, true, true, After, 1, 4, true, "2 3 4 1 5", true},
        {"after the last", 0, true, true, After, 3, 5, true, "1 2 4 5 3", true},
        {"onto itself", 0, true, true, Before, 3, 3, false, "1 2 3 4 5", false},
        {"unknown column", 0, true, true, Before, 9, 1, false, "1 2 3 4 5", false},
        {"unknown target", 0, true, true, Before, 1, 9, false, "1 2 3 4 5", false},
        {"already in place", 0, true, true, Before, 1, 2, true, "1 2 3 4 5", false},
        {"fixed column while fixed moves are off", 1, false, true, After, 1, 4, false, "1 2 3 4 5", false},
        {"fixed target while fixed moves are off", 1, false, true, Before, 4, 1, false, "1 2 3 4 5", false},
        {"scrolling column while scrolling moves are off", 1, true, false, Before, 4, 1, false, "1 2 3 4 5", false},
        {"hidden columns always move", 0, false, false, After, 2, 5, true, "1 3 4 5 2", true},
        {"to index 0", 0, true, true, ToIndex, 4, 0, true, "4 1 2 3 5", true},
        {"to the column count moves to the end", 0, true, true, ToIndex, 1, 5, true, "2 3 4 5 1", true},
        {"past the column count", 0, true, true, ToIndex, 1, 6, false, "1 2 3 4 5", false},
        {"to a negative index", 0, true, true, ToIndex, 1, -1, false, "1 2 3 4 5", false},
        {"to visible index 1", 0, true, true, ToVisibleIndex, 4, 1, true, "1 2 4 3 5", true},
        {"to the visible count goes after the last visible", 0, true, true, ToVisibleIndex, 1, 3, true, "2 3 4 1 5",
         true},
        {"past the visible count", 0, true, true, ToVisibleIndex, 1, 4, false, "1 2 3 4 5", false},
    };
    for (const Case& c : cases)
    {
        HeaderFixture f;
        f.header.SetFixedColumnCount(c.fixedCount);
        f.header.EnableFixedColumnMove(c.fixedMove);
        f.header.EnableScrollableColumnMove(c.scrollableMove);
        // Setting a fixed count of 1 has already sent an event, which must not be counted as part
        // of the move.
        f.listener.Clear();
        bool result = false;
        switch (c.op)
        {
        case Before:
            result = f.header.MoveColumnBefore(c.id, c.target);
            break;
        case After:
            result = f.header.MoveColumnAfter(c.id, c.target);
            break;
        case ToIndex:
            result = f.header.MoveColumnToIndex(c.id, c.target);
            break;
        case ToVisibleIndex:
            result = f.header.MoveColumnToVisibleIndex(c.id, c.target);
            break;
        }
        EXPECT_EQ(c.expected, result) << c.name;
        EXPECT_EQ(c.order, Order(f.header)) << c.name;
        const std::vector<HeaderEvent> expected =
            c.notified ? std::vector<HeaderEvent>{Ev(c.id, GUI::HeaderColumnMoved)} : std::vector<HeaderEvent>{};
        EXPECT_EQ(expected, f.listener.Events()) << c.name << ": " << Describe(f.listener.Events());
    }
}

// Rectangles follow the current order: after the move column 4 takes 0 to 40 and column 1 starts
// where it ends, at 40 to 50. Positions kept from before the move would fail here.
TEST(Header, MovedColumnsTakeTheirGeometryAlong)
{
    HeaderFixture f;
    ASSERT_TRUE(f.header.MoveColumnBefore(4, 1));
    RECT rect = {};
    f.header.GetColumnRectAt(rect, 4, 0);
    EXPECT_EQ(0, rect.left);
    EXPECT_EQ(40, rect.right);
    f.header.GetColumnRectAt(rect, 1, 0);
    EXPECT_EQ(40, rect.left);
    EXPECT_EQ(50, rect.right);
}

// The levels form a list without gaps, without a column used twice and with at most five entries.
// A level below the count is replaced, a level equal to the count is appended, and a higher one is
// ignored: with two levels set, level 2 is accepted and level 3 is not. Refused or unchanged
// settings send no event. Ids are not checked against the columns, as level 4 accepts id 6, which
// the fixture does not contain.
TEST(Header, SortLevelsStayCanonical)
{
    struct Case
    {
        const char* name;
        std::function<void(CHeader&)> act;
        const char* levels;
        size_t events; // HeaderSortChanged count after the setup
    };
    // The returned function runs long after this call has ended, so it captures level, id and
    // direction by value.
    auto set = [](int level, int id, bool descending)
    { return [=](CHeader& h) { h.SetSortInfo(level, CSortInfo(id, descending)); }; };
    // Chains two actions into one table entry. Both are captured by value because the parameters
    // are gone when the chain runs.
    auto then = [](std::function<void(CHeader&)> a, std::function<void(CHeader&)> b)
    {
        return [=](CHeader& h)
        {
            a(h);
            b(h);
        };
    };
    // Every case starts from the two levels "1+ 3-".
    const Case cases[] = {
        {"a third level appends", set(2, 4, false), "1+ 3- 4+", 1},
        {"a level beyond the count is ignored", set(3, 4, false), "1+ 3-", 0},
        {"a negative level is ignored", set(-1, 4, false), "1+ 3-", 0},
        {"replacing a level", set(1, 4, true), "1+ 4-", 1},
        {"reversing a level", set(0, 1, true), "1- 3-", 1},
        {"setting the same level again sends nothing", set(1, 3, true), "1+ 3-", 0},
        {"a column already sorted on another level is refused", set(2, 1, true), "1+ 3-", 0},
        {"replacing with a column of another level is refused", set(0, 3, false), "1+ 3-", 0},
        {"the missing column is refused", set(2, -2, false), "1+ 3-", 0},
        {"all columns is refused", set(0, -1, false), "1+ 3-", 0},
        {"at most five levels",
         then(then(set(2, 4, false), set(3, 5, false)), then(set(4, 6, false), set(5, 7, false))), "1+ 3- 4+ 5+ 6+", 3},
        {"clearing", [](CHeader& h) { h.ClearSort(); }, "", 1},
        {"clearing twice sends once", then([](CHeader& h) { h.ClearSort(); }, [](CHeader& h) { h.ClearSort(); }), "",
         1},
        {"switching multi-sort off with two levels clears both", [](CHeader& h) { h.EnableMultiSort(false); }, "", 1},
        {"without multi-sort level 1 is ignored", then([](CHeader& h) { h.EnableMultiSort(false); }, set(1, 4, false)),
         "", 1},
        {"without multi-sort level 0 still works", then([](CHeader& h) { h.EnableMultiSort(false); }, set(0, 4, false)),
         "4+", 2},
        {"switching sorting off clears and blocks", then([](CHeader& h) { h.EnableSort(false); }, set(0, 4, false)), "",
         1},
    };
    for (const Case& c : cases)
    {
        HeaderFixture f;
        // Level 0 must exist before level 1 can be appended. The two events this setup sends are
        // cleared below, so the table counts just the events of the action itself.
        f.header.SetSortInfo(0, CSortInfo(1, false));
        f.header.SetSortInfo(1, CSortInfo(3, true));
        ASSERT_EQ("1+ 3-", Levels(f.header)) << c.name;
        f.listener.Clear();
        c.act(f.header);
        EXPECT_EQ(c.levels, Levels(f.header)) << c.name;
        const std::vector<HeaderEvent> events = f.listener.Events();
        EXPECT_EQ(c.events, events.size()) << c.name << ": " << Describe(events);
        for (const HeaderEvent& e : events)
            EXPECT_EQ(Ev(-2, GUI::HeaderSortChanged), e) << c.name;
    }
}

// Switching multi-sort off touches the levels just when there is more than one. A single level
// already satisfies the new rule, so it stays and no event is sent. With two levels both are
// cleared, including the first.
TEST(Header, MultiSortOffKeepsASingleLevel)
{
    HeaderFixture f;
    f.header.SetSortInfo(0, CSortInfo(4, true));
    f.listener.Clear();
    f.header.EnableMultiSort(false);
    EXPECT_EQ("4-", Levels(f.header));
    EXPECT_TRUE(f.listener.Events().empty());
    f.header.SetSortInfo(1, CSortInfo(3, false));
    EXPECT_EQ("4-", Levels(f.header));
    // Asking for a level that is not set gives an info with column id -2, the id for no field, so
    // callers can test the id without checking the level count first.
    EXPECT_EQ(-2, f.header.GetSortInfo(1).m_columnId);
    EXPECT_FALSE(f.header.GetSortInfo(-1).m_descending);
}

// Visible columns 1 (50), 2 (0), 3 (30), 5 (40), 6 (60); 4 is hidden; the first two visible ones are fixed, so
// the fixed width is 50 and the scrolling columns run 50-80, 80-120, 120-180 unscrolled.
struct GeometryFixture
{
    GeometryFixture()
    {
        // Column 2 has width 0 but is visible, so it uses up the second fixed place without adding
        // to the fixed width.
        FillHeader(header, {{1, 50, true}, {2, 0, true}, {3, 30, true}, {4, 20, false}, {5, 40, true}, {6, 60, true}});
        header.SetFixedColumnCount(2);
    }
    CHeader header{false};
};

// Each column covers its left edge but not its right edge, so x 50 belongs to column 3, and column
// 2 with its empty range 50 to 50 cannot be hit. An x inside the fixed width is used as it is;
// from 50 on the scroll offset is added first. For x 55 and scroll 30 that gives 85, which lies in
// 80 to 120 and hits column 5.
TEST(HeaderGeometry, HitTestsOverPlainData)
{
    GeometryFixture f;
    ASSERT_EQ(50, f.header.GetFixedWidth());
    ASSERT_EQ(130, f.header.GetScrollableWidth());
    struct Case
    {
        const char* name;
        int x;
        int scroll;
        int expected; // column id, -99 for none
    };
    const Case cases[] = {
        {"first pixel", 0, 0, 1},
        {"last pixel of the first column", 49, 0, 1},
        {"a right edge belongs to the next column", 50, 0, 3},
        {"a zero-width column is never hit", 50, 0, 3},
        {"left edge of a scrolling column", 80, 0, 5},
        {"last pixel", 179, 0, 6},
        {"beyond the last column", 180, 0, -99},
        {"fixed columns do not scroll", 10, 25, 1},
        {"scrolling part shifted", 50, 25, 3},
        {"scrolled onto the next column", 55, 30, 5},
        {"scrolled past the end", 150, 30, -99},
    };
    for (const Case& c : cases)
    {
        CColumn* column = f.header.HitTestAt(c.x, c.scroll);
        EXPECT_EQ(c.expected, column == nullptr ? -99 : column->GetId()) << c.name;
    }
}

// The full rectangle of a scrolling column is its unscrolled place minus the offset, and the
// visible one is cut off at the fixed width 50. Column 3 at scroll 20 goes from 50-80 to 30-60 and
// shows 50-60. At scroll 40 it becomes 10-40, and both visible edges end at 50, an empty
// rectangle. Hidden and unknown columns get zero width but still the header's height.
TEST(HeaderGeometry, RectanglesOverPlainData)
{
    GeometryFixture f;
    f.header.SetHeight(24);
    struct Case
    {
        const char* name;
        int id;
        int scroll;
        RECT full;
        RECT visible;
    };
    const Case cases[] = {
        {"fixed column ignores scrolling", 1, 40, {0, 0, 50, 24}, {0, 0, 50, 24}},
        {"scrolling column unscrolled", 3, 0, {50, 0, 80, 24}, {50, 0, 80, 24}},
        {"partly under the fixed columns", 3, 20, {30, 0, 60, 24}, {50, 0, 60, 24}},
        {"wholly under the fixed columns", 3, 40, {10, 0, 40, 24}, {50, 0, 50, 24}},
        {"later scrolling column", 6, 30, {90, 0, 150, 24}, {90, 0, 150, 24}},
        {"hidden column", 4, 0, {0, 0, 0, 24}, {0, 0, 0, 24}},
        {"unknown column", 99, 0, {0, 0, 0, 24}, {0, 0, 0, 24}},
    };
    for (const Case& c : cases)
    {
        // No expected rectangle contains -1, so a call that left its output untouched would be
        // noticed.
        RECT full = {-1, -1, -1, -1};
        RECT visible = {-1, -1, -1, -1};
        f.header.GetColumnRectAt(full, c.id, c.scroll);
        f.header.GetVisibleColumnRectAt(visible, c.id, c.scroll);
        EXPECT_TRUE(EqualRect(&c.full, &full))
            << c.name << ": full " << full.left << "," << full.top << "," << full.right << "," << full.bottom;
        EXPECT_TRUE(EqualRect(&c.visible, &visible)) << c.name << ": visible " << visible.left << "," << visible.top
                                                     << "," << visible.right << "," << visible.bottom;
    }
}

// The header listens to its own columns and translates their codes: width becomes a geometry
// change, visibility stays a visibility change, another property code such as 5 becomes a general
// column change, and code 12 is dropped. Header settings report with column id -2. Font and image
// list notify even when the value is the same, while height does so just for a real change.
TEST(Header, ColumnChangesBecomeHeaderChanges)
{
    struct Case
    {
        const char* name;
        std::function<void(CHeader&)> act;
        std::vector<HeaderEvent> events;
    };
    const Case cases[] = {
        {"width", [](CHeader& h) { h.GetColumnById(3)->SetWidth(33); }, {Ev(3, GUI::HeaderGeometryChanged)}},
        {"same width", [](CHeader& h) { h.GetColumnById(3)->SetWidth(30); }, {}},
        {"visibility", [](CHeader& h) { h.GetColumnById(5)->SetVisible(true); }, {Ev(5, GUI::HeaderVisibilityChanged)}},
        {"another property code", [](CHeader& h) { h.GetColumnById(4)->Notify(5); }, {Ev(4, GUI::HeaderColumnChanged)}},
        {"a code above the property codes", [](CHeader& h) { h.GetColumnById(4)->Notify(12); }, {}},
        {"a column deleted behind the header's back is let go",
         [](CHeader& h) { delete h.GetColumnById(4); },
         {Ev(4, GUI::HeaderColumnRemoved)}},
        {"height", [](CHeader& h) { h.SetHeight(30); }, {Ev(-2, GUI::HeaderHeightChanged)}},
        {"same height", [](CHeader& h) { h.SetHeight(20); }, {}},
        {"negative height is refused", [](CHeader& h) { h.SetHeight(-5); }, {}},
        {"font, also when unchanged", [](CHeader& h) { h.SetFont(nullptr); }, {Ev(-2, GUI::HeaderFontChanged)}},
        {"image list, also when unchanged",
         [](CHeader& h) { h.SetImageList(nullptr); },
         {Ev(-2, GUI::HeaderImageListChanged)}},
        {"switches send nothing",
         [](CHeader& h)
         {
             h.EnableFixedColumnMove(false);
             h.EnableScrollableColumnMove(false);
             h.SetSpareFlag(false);
             h.SetSearchColumn(2);
             h.SetTreeColumn(3);
         },
         {}},
    };
    for (const Case& c : cases)
    {
        HeaderFixture f;
        c.act(f.header);
        EXPECT_EQ(c.events, f.listener.Events()) << c.name << ": " << Describe(f.listener.Events());
    }

    // A second fixture checks the state behind the events. After the width change the visible
    // columns sum to 10 + 33 + 40 = 83.
    HeaderFixture f;
    f.header.GetColumnById(3)->SetWidth(33);
    EXPECT_EQ(83, f.header.GetScrollableWidth()) << "the geometry follows the width";
    f.header.GetColumnById(5)->SetVisible(true);
    EXPECT_EQ("1 3 4 5", VisibleOrder(f.header));
    // The header has to drop its pointer when a column is deleted directly. Otherwise the
    // fixture's destructor would delete column 4 a second time.
    delete f.header.GetColumnById(4);
    EXPECT_EQ("1 2 3 5", Order(f.header));
}

// A listener that, on every notification, has another thread call into the header and its columns: the
// other thread only gets through when no header or column lock is held.
TEST(HeaderLocks, ListenersRunWithNoLockHeld)
{
    HeaderFixture f;
    std::vector<std::string> blocked;
    CRecordingHeaderListener extra;
    f.listener.m_hook = [&](CHeader* header, CColumn*, int code)
    {
        // The calls come from another thread because a lock that admits its owner again would let
        // the notifying thread through and hide the problem. A false result means the other thread
        // did not get done.
        const bool finished = RunOnOtherThread(
            [&]
            {
                header->GetColumnCount();
                header->GetSortLevelCount();
                // Null is expected here for the last column of RemoveAllColumns, which is already
                // out of the list when its event arrives.
                CColumn* first = header->GetFirstColumn();
                if (first != nullptr)
                    first->GetWidth();
                // Registering and removing a listener in the middle of a notification shows that
                // the listener list is not locked either. The pair leaves the list as it was.
                header->Advise(&extra);
                header->Unadvise(&extra);
            });
        if (!finished)
            blocked.push_back(std::to_string(code));
    };
    CHeader& h = f.header;
    h.AddColumn(NewColumn(8, 10));
    h.GetColumnById(8)->SetWidth(12);
    h.ShowColumn(2);
    h.MoveColumnBefore(8, 1);
    h.SetFixedColumnCount(1);
    h.SetSortInfo(0, CSortInfo(3, false));
    h.ClearSort();
    h.SetHeight(25);
    h.SetFont(nullptr);
    h.SetImageList(nullptr);
    h.RemoveColumn(8);
    h.RemoveAllColumns();
    // Eleven calls send one event each, from AddColumn to RemoveColumn, and RemoveAllColumns sends
    // five more for columns 1 to 5, which makes 16. The count also proves that the hook ran for
    // each step.
    EXPECT_EQ(16u, f.listener.Events().size()) << Describe(f.listener.Events());
    EXPECT_TRUE(blocked.empty()) << "a lock was held while codes ran: " << ::testing::PrintToString(blocked);
}

// Calling back into the header from the listener, on the notifying thread, changes it without trouble.
TEST(HeaderLocks, ListenerMayChangeTheHeaderWhileNotified)
{
    HeaderFixture f;
    // RemoveColumn notifies as well, so this hook is entered a second time while the first call is
    // still running. The test on code and id makes the inner call do nothing and ends the
    // recursion.
    f.listener.m_hook = [&](CHeader* header, CColumn* column, int code)
    {
        if (code == GUI::HeaderColumnAdded && column->GetId() == 8)
            header->RemoveColumn(1);
    };
    EXPECT_TRUE(f.header.AddColumn(NewColumn(8, 10)));
    EXPECT_EQ("2 3 4 5 8", Order(f.header));
    // The removal is reported from inside the notification of the addition, yet it stands second,
    // because the listener records an event before it runs its hook.
    const std::vector<HeaderEvent> expected = {Ev(8, GUI::HeaderColumnAdded), Ev(1, GUI::HeaderColumnRemoved)};
    EXPECT_EQ(expected, f.listener.Events()) << Describe(f.listener.Events());
}

// Notifications are made directly by the thread that changes the header and are not passed to the
// thread that created it. Listeners must expect to be called on a foreign thread.
TEST(HeaderLocks, ChangesOnAnotherThreadNotifyOnThatThread)
{
    HeaderFixture f;
    DWORD worker = 0;
    // The assertion stops the test if the worker has not finished, because the lines below read
    // the thread id and the events it wrote.
    ASSERT_TRUE(RunOnOtherThread(
        [&]
        {
            worker = GetCurrentThreadId();
            f.header.AddColumn(NewColumn(8, 10));
            f.header.GetColumnById(8)->SetWidth(20);
            f.header.HideColumn(8);
        }));
    const std::vector<HeaderEvent> events = f.listener.Events();
    const std::vector<HeaderEvent> expected = {Ev(8, GUI::HeaderColumnAdded), Ev(8, GUI::HeaderGeometryChanged),
                                               Ev(8, GUI::HeaderVisibilityChanged)};
    EXPECT_EQ(expected, events) << Describe(events);
    // The comparison above does not tell the threads apart, so the recorded thread id is checked
    // for each event on its own.
    for (const HeaderEvent& e : events)
        EXPECT_EQ(worker, e.threadId) << "code " << e.code;
    // Without two different threads the loop above would prove nothing.
    EXPECT_NE(GetCurrentThreadId(), worker);
}

// A second Advise of the same listener and an Advise of null both leave the list unchanged, so one
// change gives one event. A single Unadvise is then enough, and the fixture's destructor repeats
// it for a listener that is no longer registered.
TEST(HeaderLocks, ListenersAreAddedOnce)
{
    HeaderFixture f;
    f.header.Advise(&f.listener);
    f.header.Advise(nullptr);
    f.header.SetHeight(40);
    EXPECT_EQ(1u, f.listener.Events().size());
    f.header.Unadvise(&f.listener);
    // The height must differ from 40, since setting the same height sends nothing even to a
    // registered listener.
    f.header.SetHeight(41);
    EXPECT_EQ(1u, f.listener.Events().size());
}

} // namespace
