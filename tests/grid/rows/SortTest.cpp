// Sort keys and levels: the keys a row holds, the key order, full sorts, the re-placement of an updated row, rows whose
// data object refuses reads, and the sort change of a header click.
#include "RowsFixture.h"

#include "grid/dispatch/UpdateRecord.h"
#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/rows/RowCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace QxTest
{
namespace
{

using namespace Quorix::GUI;
using Quorix::Common::CValue;

// The second argument of CSortInfo is the descending flag, so false means ascending. The names
// keep the case tables readable.
const bool kAscending = false;
const bool kDescending = true;

CValue Long(long value)
{
    return CValue(value);
}

// Goes through std::string because a raw const char* would convert to bool without a cast, and the
// value must hold text.
CValue Text(const char* text)
{
    return CValue(std::string(text));
}

// Key i of both sets is compared under levels[i], and the first level that differs decides. The
// direction turns around only the comparison of values of one type: 1 against 2 gives a positive
// result ascending and a negative one descending, while an empty key comes before 5 and a string
// before a long even when descending.
TEST(SortKeys, LevelsDecideInOrderWithTypesInAFixedPlace)
{
    struct Case
    {
        const char* name;
        CSortKeys a;
        CSortKeys b;
        std::vector<CSortInfo> levels;
        int expected; // sign: positive a first, negative b first, 0 same
    };
    // A NaN is neither less than nor greater than a number, so a plain < would make it equal to
    // all of them. The cases pin it to a place before the numbers, even before -1.0e300, and make
    // two NaNs equal.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In the case with equal first levels, 1 against 1 leaves the decision to "b" against "a", and
    // ascending order puts the second set first. In the case with one criterion, the second keys 1
    // and 9 differ but have no level, so the sets count as the same.
    const Case cases[] = {
        {"ascending puts the smaller first", {Long(1)}, {Long(2)}, {CSortInfo(1, kAscending)}, 1},
        {"descending puts the greater first", {Long(1)}, {Long(2)}, {CSortInfo(1, kDescending)}, -1},
        {"equal first level, second decides",
         {Long(1), Text("b")},
         {Long(1), Text("a")},
         {CSortInfo(1, kAscending), CSortInfo(2, kAscending)},
         -1},
        {"all levels equal",
         {Long(1), Long(2)},
         {Long(1), Long(2)},
         {CSortInfo(1, kAscending), CSortInfo(2, kDescending)},
         0},
        {"levels beyond the criteria are not read",
         {Long(1), Long(1)},
         {Long(1), Long(9)},
         {CSortInfo(1, kAscending)},
         0},
        {"empty key first, ascending", {CValue()}, {Long(5)}, {CSortInfo(1, kAscending)}, 1},
        {"empty key first, descending", {CValue()}, {Long(5)}, {CSortInfo(1, kDescending)}, 1},
        {"long after an empty one", {Long(5)}, {CValue()}, {CSortInfo(1, kDescending)}, -1},
        {"string type before long type, descending", {Text("z")}, {Long(1)}, {CSortInfo(1, kDescending)}, 1},
        {"type order decides before later levels",
         {Long(1), Long(9)},
         {Text("a"), Long(0)},
         {CSortInfo(1, kAscending), CSortInfo(2, kAscending)},
         -1},
        {"NaN before numbers", {CValue(nan)}, {CValue(-1.0e300)}, {CSortInfo(1, kAscending)}, 1},
        {"two NaNs are the same", {CValue(nan)}, {CValue(nan)}, {CSortInfo(1, kAscending)}, 0},
    };
    for (const Case& c : cases)
    {
        // CompareKeySets promises only the sign of its result, so the value is folded to 1, 0 or
        // -1 before the comparison. A result of 7 becomes 1 - 0 = 1 and one of -3 becomes 0 - 1 =
        // -1.
        const int order = CompareKeySets(c.a, c.b, c.levels);
        const int sign = (order > 0) - (order < 0);
        EXPECT_EQ(c.expected, sign) << c.name;
    }
}

// Texts for the keys: each owns a heap string, so a lost or doubly freed key shows under the heap checks too.
std::vector<CValue> Texts(size_t count, const char* stem)
{
    // The index makes the texts of one set differ and the stem keeps two sets apart, so a key that
    // lands in the wrong place or the wrong set is noticed. The tail makes the text too long for
    // the buffer inside a std::string.
    std::vector<CValue> texts;
    for (size_t i = 0; i < count; ++i)
        texts.push_back(Text((std::string(stem) + std::to_string(i) + " and a tail past the short form").c_str()));
    return texts;
}

// The size check must be an ASSERT, because the loop reads keys[i] for each expected index and
// would run past a shorter set. A fatal failure returns from this helper only, and the calling
// test goes on.
void ExpectKeys(const std::vector<CValue>& expected, const CSortKeys& keys, const std::string& what)
{
    ASSERT_EQ(expected.size(), keys.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(expected[i].IsEqual(keys[i])) << what << ", key " << i;
}

TEST(SortKeys, KeepTheirValuesInTheRowAndOnTheHeap)
{
    // Counts on both sides of the two keys held in place, up to the most levels and one beyond.
    for (size_t count : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(5), size_t(6)})
    {
        const std::string what = "count " + std::to_string(count);
        const std::vector<CValue> texts = Texts(count, "a");
        CSortKeys keys;
        // Pushes the full count even when it is above the capacity. The extra push has to be
        // dropped without disturbing the keys already held.
        for (const CValue& text : texts)
            keys.push_back(CValue(text));
        // What the set should hold is the texts cut off at the capacity. With six texts and room
        // for five, a0 to a4 stay and a5 is missing.
        const std::vector<CValue> held(texts.begin(), texts.begin() + std::min(count, CSortKeys::kCapacity));
        ExpectKeys(held, keys, what + ", pushed");

        // The source is copied again in the loop below, so a copy must duplicate the keys and
        // leave the source as it was.
        const CSortKeys copy(keys);
        ExpectKeys(held, copy, what + ", copied");

        // One key fits in place and four need the heap. Together with the outer counts this swaps
        // in-place with in-place, in-place with heap in both directions, and heap with heap. A
        // count of 2 against 4, for example, makes the two sides trade their kind of storage.
        for (size_t other : {size_t(1), size_t(4)})
        {
            const std::vector<CValue> otherTexts = Texts(other, "b");
            // Works on a fresh copy, so that keys still holds its texts for the second pass and
            // for the clear at the end.
            CSortKeys left(keys);
            CSortKeys right;
            for (const CValue& text : otherTexts)
                right.push_back(CValue(text));
            left.swap(right);
            ExpectKeys(otherTexts, left, what + ", swapped in " + std::to_string(other));
            ExpectKeys(held, right, what + ", swapped out against " + std::to_string(other));
            // Moving must hand over the keys and leave the source empty. If both kept the same
            // heap keys, they would be freed twice when the two sets are destroyed.
            CSortKeys moved(std::move(right));
            ExpectKeys(held, moved, what + ", moved");
            EXPECT_TRUE(right.empty()) << what;
            // At this point left still holds the other set's one or four texts, so the assignment
            // has to release them before it takes the new keys, which may need a different kind of
            // storage.
            left = moved;
            ExpectKeys(held, left, what + ", assigned");
        }

        // Clearing must reset the count as well as release the keys. The next push then goes to
        // index 0, also for a set that had moved its keys to the heap.
        keys.clear();
        EXPECT_TRUE(keys.empty()) << what;
        keys.push_back(Text("again"));
        ExpectKeys({Text("again")}, keys, what + ", refilled after clear");
    }
}

// Sorting algorithms such as std::sort require a strict weak ordering and have undefined behaviour
// without one. The test tries each triple of the pool, 12 * 12 * 12 = 1728 per direction, since
// mixing types is where such an order breaks most easily.
TEST(SortKeys, MixedKeysFormAStrictWeakOrdering)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The two threes, the two empty values and the two zeros of different sign give the equality
    // checks pairs beyond a value and itself. The NaN, the boolean and the strings bring in
    // comparisons across types.
    const std::vector<CValue> pool = {CValue(),    Long(3),     Long(-1),     Long(3),     Text("b"),    Text("a"),
                                      CValue(nan), CValue(2.5), CValue(-0.0), CValue(0.0), CValue(true), CValue()};
    for (bool descending : {false, true})
    {
        const std::vector<CSortInfo> levels = {CSortInfo(1, descending)};
        // Turns the three-way result into a "comes first" predicate: a positive result means x
        // goes before y. Each value becomes a key set with a single level.
        auto before = [&](const CValue& x, const CValue& y) { return CompareKeySets({x}, {y}, levels) > 0; };
        // Sameness is derived from the predicate, as a sorting algorithm does it: two values are
        // equivalent when neither goes before the other.
        auto same = [&](const CValue& x, const CValue& y) { return !before(x, y) && !before(y, x); };
        for (size_t i = 0; i < pool.size(); ++i)
        {
            EXPECT_FALSE(before(pool[i], pool[i])) << "irreflexive at " << i;
            for (size_t j = 0; j < pool.size(); ++j)
            {
                EXPECT_FALSE(before(pool[i], pool[j]) && before(pool[j], pool[i])) << "asymmetric " << i << j;
                for (size_t k = 0; k < pool.size(); ++k)
                {
                    if (before(pool[i], pool[j]) && before(pool[j], pool[k]))
                    {
                        EXPECT_TRUE(before(pool[i], pool[k])) << "transitive " << i << j << k;
                    }
                    // Equivalence must carry over too, or equal values do not form groups. With a
                    // plain < on doubles, 2.5 and NaN would be equivalent, and so would NaN and
                    // 0.0, yet 0.0 goes before 2.5.
                    if (same(pool[i], pool[j]) && same(pool[j], pool[k]))
                    {
                        EXPECT_TRUE(same(pool[i], pool[k])) << "incomparability transitive " << i << j << k;
                    }
                }
            }
        }
    }
}

// Rows of {value, group} appended to the scrolling root; mixed keys on the mixed field where given.
struct SortCase
{
    const char* name;
    std::vector<std::pair<long, long>> rows;
    std::vector<CSortInfo> levels;
    std::vector<long> expected; // values in display order
};

TEST(FullSort, OrdersEveryLevelAndKeepsTheDisplay)
{
    // The two-level case traced: group 0 holds the values 2 and 4, shown as 4, 2 because the
    // second level is descending. Group 1 follows with 3, 1, which gives 4, 2, 3, 1.
    const SortCase cases[] = {
        {"ascending", {{3, 0}, {1, 0}, {2, 0}}, {CSortInfo(kValueField, kAscending)}, {1, 2, 3}},
        {"descending", {{3, 0}, {1, 0}, {2, 0}}, {CSortInfo(kValueField, kDescending)}, {3, 2, 1}},
        {"group ascending, then value descending",
         {{1, 1}, {2, 0}, {3, 1}, {4, 0}},
         {CSortInfo(kGroupField, kAscending), CSortInfo(kValueField, kDescending)},
         {4, 2, 3, 1}},
        {"no levels keeps insertion order", {{3, 0}, {1, 0}, {2, 0}}, {}, {3, 1, 2}},
    };
    for (const SortCase& c : cases)
    {
        // Each case gets its own world, so neither rows nor criteria carry over from the case
        // before.
        RowWorld world;
        for (const auto& row : c.rows)
            world.Add(world.Scrolling().GetRoot(), row.first, row.second);
        // The criteria arrive after the rows, so the whole list has to be reordered. The
        // Reposition tests set them on an empty list instead, where each added row is placed by
        // its key.
        world.SetSort(world.Scrolling(), c.levels);
        EXPECT_EQ(c.expected, DisplayedValues(world.Scrolling())) << c.name;
        // CheckList answers with a text that is empty when it finds the list consistent, so a
        // failure prints what is wrong.
        EXPECT_EQ("", CheckList(world.Scrolling())) << c.name;
    }
}

TEST(FullSort, MixedTypesSortEmptyFirstThenByTypeInBothDirections)
{
    for (bool descending : {false, true})
    {
        RowWorld world;
        CGridItem* root = world.Scrolling().GetRoot();
        CGridItem* text = world.Add(root, 1);
        // Its mixed field is not written, so the row enters the sort with an empty key.
        CGridItem* empty = world.Add(root, 2);
        CGridItem* big = world.Add(root, 3);
        CGridItem* small = world.Add(root, 4);
        text->GetDataObject()->SetValue(kMixedField, Text("x"));
        big->GetDataObject()->SetValue(kMixedField, Long(9));
        small->GetDataObject()->SetValue(kMixedField, Long(1));
        (void)empty;
        world.SetSort(world.Scrolling(), {CSortInfo(kMixedField, descending)});
        // The empty row 2 and the text row 1 keep the first two places in both directions. Only
        // the two longs trade places: 9 in row 3 goes before 1 in row 4 when descending, and after
        // it when ascending.
        const std::vector<long> expected = descending ? std::vector<long>{2, 1, 3, 4} : std::vector<long>{2, 1, 4, 3};
        EXPECT_EQ(expected, DisplayedValues(world.Scrolling())) << (descending ? "descending" : "ascending");
    }
}

TEST(FullSort, ChildrenSortUnderTheirParentsAndSubtreesMoveWithThem)
{
    RowWorld world;
    CGridItem* root = world.Scrolling().GetRoot();
    CGridItem* b = world.Add(root, 20);
    CGridItem* a = world.Add(root, 10);
    world.Add(b, 22);
    world.Add(b, 21);
    world.Add(a, 11);
    // Both parents are expanded before the sort, so that their children are part of the display
    // and have to move with them.
    b->Expand(false);
    a->Expand(false);
    world.SetSort(world.Scrolling(), {CSortInfo(kValueField, kAscending)});
    // Siblings are compared only with each other: 10 goes before 20 among the parents, and 21
    // before 22 under the second one. Row 11 follows its parent 10.
    EXPECT_EQ((std::vector<long>{10, 11, 20, 21, 22}), DisplayedValues(world.Scrolling()));
    EXPECT_EQ("", CheckList(world.Scrolling()));
}

// Re-placement of one updated row among siblings sorted by group; the value field names the rows.
TEST(Reposition, MovesTheShortestDistanceAndKeepsEqualKeysInOrder)
{
    struct Case
    {
        const char* name;
        long changedValue; // the row whose group changes
        long newGroup;
        std::vector<long> expected;
        bool moved; // the focus is cleared
    };
    // Rows 1 (group 0), 2, 3, 4 (group 1), 5 (group 2).
    const Case cases[] = {
        {"unchanged key stays", 3, 1, {1, 2, 3, 4, 5}, false},
        {"up into equals stays after them", 5, 1, {1, 2, 3, 4, 5}, false},
        {"down into equals stays before them", 1, 1, {1, 2, 3, 4, 5}, false},
        {"down past greater keys, before an equal one", 1, 2, {2, 3, 4, 1, 5}, true},
        {"up past greater keys, after an equal one", 5, 0, {1, 5, 2, 3, 4}, true},
        {"middle row down", 2, 2, {1, 3, 4, 2, 5}, true},
        {"middle row up", 4, 0, {1, 4, 2, 3, 5}, true},
    };
    for (const Case& c : cases)
    {
        RowWorld world;
        CGridItem* root = world.Scrolling().GetRoot();
        // Set before the rows are added, so each one is placed on insertion. The groups arrive in
        // ascending order and equal ones line up behind each other, so every case starts from 1,
        // 2, 3, 4, 5.
        world.SetSort(world.Scrolling(), {CSortInfo(kGroupField, kAscending)});
        const long groups[] = {0, 1, 1, 1, 2};
        CGridItem* changed = nullptr;
        for (long value = 1; value <= 5; ++value)
        {
            CGridItem* row = world.Add(root, value, groups[value - 1]);
            if (value == c.changedValue)
                changed = row;
        }
        // The focus serves as a detector for a move. It sits on display row 0 and is expected to
        // become -1 after any real move, even one that leaves row 0 where it was.
        ASSERT_TRUE(world.impl.SetFocusRow(0, ListScrolling, false)) << c.name;
        // Writing to the data object changes the value alone. The row looks at its key again when
        // Update is called with a record that names the object and the changed field, so the two
        // calls belong together in this order.
        changed->GetDataObject()->SetLong(kGroupField, c.newGroup);
        changed->Update(UpdateRecord{changed->GetDataObject(), kGroupField});
        EXPECT_EQ(c.expected, DisplayedValues(world.Scrolling())) << c.name;
        EXPECT_EQ(c.moved ? -1 : 0, world.impl.m_focus.focusRow) << c.name;
        EXPECT_EQ("", CheckList(world.Scrolling())) << c.name;
    }
}

// Row 10 becomes 25 and moves between 20 and 30, and its children 11 and 12 come along directly
// behind it. Their own values are smaller than 20 but are not compared with rows of another
// parent.
TEST(Reposition, CarriesTheDisplayedSubtreeAlong)
{
    RowWorld world;
    CGridItem* root = world.Scrolling().GetRoot();
    world.SetSort(world.Scrolling(), {CSortInfo(kValueField, kAscending)});
    CGridItem* first = world.Add(root, 10);
    world.Add(first, 11);
    world.Add(first, 12);
    first->Expand(false);
    world.Add(root, 20);
    world.Add(root, 30);
    first->GetDataObject()->SetLong(kValueField, 25);
    first->Update(UpdateRecord{first->GetDataObject(), kValueField});
    EXPECT_EQ((std::vector<long>{20, 25, 11, 12, 30}), DisplayedValues(world.Scrolling()));
    EXPECT_EQ("", CheckList(world.Scrolling()));
}

TEST(Reposition, ARowWhoseReadRaisesKeepsItsPlaceAndTheListStaysConsistent)
{
    RowWorld world;
    CGridItem* root = world.Scrolling().GetRoot();
    world.SetSort(world.Scrolling(), {CSortInfo(kValueField, kAscending)});
    world.Add(root, 1);
    CGridItem* row = world.Add(root, 2);
    world.Add(root, 3);
    // The objects are stored in the order of the Add calls, so index 1 belongs to the row with
    // value 2.
    CTestObject* object = world.objects[1].get();
    // With the new value 9 the row would belong after 3. The read during the update raises, so the
    // new key is not obtained and the row must stay second.
    object->SetLong(kValueField, 9);
    object->m_throwOnRead = true;
    row->Update(UpdateRecord{object, kValueField});
    // Reading has to work again before the checks below ask the rows for their values.
    object->m_throwOnRead = false;
    object->SetLong(kValueField, 2); // the cached key is the old one again
    EXPECT_EQ((std::vector<long>{1, 2, 3}), DisplayedValues(world.Scrolling()));
    EXPECT_EQ("", CheckList(world.Scrolling()));
}

TEST(FullSort, ARowWhoseReadRaisesDropsTheCriteriaAndKeepsTheOrder)
{
    RowWorld world;
    CGridItem* root = world.Scrolling().GetRoot();
    world.Add(root, 3);
    world.Add(root, 1);
    world.Add(root, 2);
    // The object of the third row, the one with value 2, refuses its read. The sort therefore
    // fails while collecting keys although the other two rows can be read.
    world.objects[2]->m_throwOnRead = true;
    // Sets the level and calls Sort directly on the list, so that the result of the sort can be
    // checked.
    world.Scrolling().SetSortLevel(0, CSortInfo(kValueField, kAscending));
    EXPECT_FALSE(world.Scrolling().Sort());
    world.objects[2]->m_throwOnRead = false;
    // A failed sort must not leave criteria behind, because the list would then claim an order its
    // rows do not have. The rows stay in insertion order 3, 1, 2.
    EXPECT_FALSE(world.Scrolling().HasSortCriteria());
    EXPECT_EQ((std::vector<long>{3, 1, 2}), DisplayedValues(world.Scrolling()));
    EXPECT_EQ("", CheckList(world.Scrolling()));
}

TEST(FullSort, ClearingTheSortKeepsTheOrderAndAppendsNewRows)
{
    RowWorld world;
    CHeader* header = new CHeader(false);
    header->AddColumn(new CColumn(kValueField, "value", 50, 0, false, -1, -1, nullptr, nullptr, nullptr, ""));
    world.impl.InstallHeader(header);
    CGridItem* root = world.Scrolling().GetRoot();
    world.Add(root, 3);
    world.Add(root, 1);
    // The header only records the levels. ApplySort is what hands them to the lists, so it has to
    // follow.
    header->SetSortInfo(0, CSortInfo(kValueField, kDescending));
    world.impl.ApplySort();
    world.Add(root, 2);
    // Row 2 was added after the sort and still went between 3 and 1, which shows that the criteria
    // remain in force for new rows.
    EXPECT_EQ((std::vector<long>{3, 2, 1}), DisplayedValues(world.Scrolling()));
    world.impl.ClearSort(false);
    EXPECT_EQ(0, header->GetSortLevelCount());
    // Under the descending order 5 would come first. With the sort cleared it goes to the end, and
    // the earlier rows keep their sorted places.
    world.Add(root, 5);
    EXPECT_EQ((std::vector<long>{3, 2, 1, 5}), DisplayedValues(world.Scrolling()));
    // The header is taken out of the grid before it is deleted, so that the grid does not keep a
    // pointer to freed memory.
    world.impl.InstallHeader(nullptr);
    delete header;
}

TEST(HeaderClick, ChangesTheLevelsOfTheHeader)
{
    struct Case
    {
        const char* name;
        std::vector<CSortInfo> before;
        // The column's id, not its index: the ids start at 1, and a click with 1 creates a level
        // for column 1.
        int column;
        bool ctrl;
        bool answer;
        std::vector<CSortInfo> after;
    };
    // A plain click always leaves a single level. It reverses the direction only when the clicked
    // column was already the sole level; otherwise the direction in force is kept, so {1
    // descending, 2 ascending} with a click on 1 becomes {1 descending}. With ctrl, a sorted
    // column is reversed in its place and an unsorted one is appended with the direction of the
    // last level, up to five levels.
    const Case cases[] = {
        {"first click sorts ascending", {}, 1, false, true, {CSortInfo(1, kAscending)}},
        {"click on the only level toggles", {CSortInfo(1, kAscending)}, 1, false, true, {CSortInfo(1, kDescending)}},
        {"click elsewhere keeps the direction",
         {CSortInfo(1, kDescending)},
         2,
         false,
         true,
         {CSortInfo(2, kDescending)}},
        {"plain click on the first of two levels",
         {CSortInfo(1, kDescending), CSortInfo(2, kAscending)},
         1,
         false,
         true,
         {CSortInfo(1, kDescending)}},
        {"ctrl appends with the last direction",
         {CSortInfo(1, kAscending), CSortInfo(2, kDescending)},
         3,
         true,
         true,
         {CSortInfo(1, kAscending), CSortInfo(2, kDescending), CSortInfo(3, kDescending)}},
        {"ctrl on a sorted column reverses it",
         {CSortInfo(1, kAscending), CSortInfo(2, kAscending)},
         2,
         true,
         true,
         {CSortInfo(1, kAscending), CSortInfo(2, kDescending)}},
        {"ctrl on a sixth column is refused",
         {CSortInfo(1, kAscending), CSortInfo(2, kAscending), CSortInfo(3, kAscending), CSortInfo(4, kAscending),
          CSortInfo(5, kAscending)},
         6,
         true,
         false,
         {CSortInfo(1, kAscending), CSortInfo(2, kAscending), CSortInfo(3, kAscending), CSortInfo(4, kAscending),
          CSortInfo(5, kAscending)}},
    };
    for (const Case& c : cases)
    {
        RowWorld world;
        CHeader* header = new CHeader(false);
        // Six columns, one more than the levels a header accepts, so that the refused click still
        // names an existing column.
        for (int id = 1; id <= 6; ++id)
            header->AddColumn(new CColumn(id, "c", 50, 0, false, -1, -1, nullptr, nullptr, nullptr, ""));
        for (size_t i = 0; i < c.before.size(); ++i)
            header->SetSortInfo(static_cast<int>(i), c.before[i]);
        world.impl.InstallHeader(header);
        EXPECT_EQ(c.answer, world.impl.OnHeaderClick(c.column, c.ctrl)) << c.name;
        std::vector<CSortInfo> after;
        // The levels are read back from the header, because that is where a click records its
        // result. A refused click must leave them as they were.
        for (int i = 0; i < header->GetSortLevelCount(); ++i)
            after.push_back(header->GetSortInfo(i));
        EXPECT_TRUE(after == c.after) << c.name;
        world.impl.InstallHeader(nullptr);
        delete header;
    }
}

TEST(HeaderClick, RefusedWithoutAHeaderOrWithSortingOff)
{
    RowWorld world;
    EXPECT_FALSE(world.impl.OnHeaderClick(1, false));
    // The header is declared after the world and so is destroyed first. It has to be uninstalled
    // at the end of the test, or the world would be torn down with a pointer to a dead header.
    CHeader header(false);
    header.AddColumn(new CColumn(1, "c", 50, 0, false, -1, -1, nullptr, nullptr, nullptr, ""));
    header.EnableSort(false);
    world.impl.InstallHeader(&header);
    EXPECT_FALSE(world.impl.OnHeaderClick(1, false));
    EXPECT_EQ(0, header.GetSortLevelCount());
    world.impl.InstallHeader(nullptr);
}

} // namespace
} // namespace QxTest

namespace QxTest
{
namespace
{

using namespace Quorix::GUI;

// Both lists start as 2, 1, and the mask of sortable lists decides which of them ApplySort
// touches. With MaskFixed only the fixed list becomes 1, 2, and the other gets no criteria at all.
TEST(GridSortOperations, FollowTheHeaderForTheSortableListsOnly)
{
    RowWorld world;
    CHeader* header = new CHeader(false);
    header->AddColumn(new CColumn(kValueField, "value", 50, 0, false, -1, -1, nullptr, nullptr, nullptr, ""));
    world.impl.InstallHeader(header);
    for (CGridItem* root : {world.Scrolling().GetRoot(), world.Fixed().GetRoot()})
    {
        world.Add(root, 2);
        world.Add(root, 1);
    }
    header->SetSortInfo(0, CSortInfo(kValueField, false));
    world.impl.m_focus.sortableLists = MaskFixed;
    world.impl.ApplySort();
    EXPECT_EQ((std::vector<long>{1, 2}), DisplayedValues(world.Fixed())) << "sortable";
    EXPECT_EQ((std::vector<long>{2, 1}), DisplayedValues(world.Scrolling())) << "not sortable";
    EXPECT_FALSE(world.Scrolling().HasSortCriteria());
    world.impl.m_focus.sortableLists = MaskBoth;
    // The header's level has not changed; applying it again under the wider mask is enough to sort
    // the scrolling list.
    world.impl.ApplySort();
    EXPECT_EQ((std::vector<long>{1, 2}), DisplayedValues(world.Scrolling()));
    // Clearing empties the header's levels as well as the criteria of both lists.
    world.impl.ClearSort(false);
    EXPECT_EQ(0, header->GetSortLevelCount());
    EXPECT_FALSE(world.Fixed().HasSortCriteria() || world.Scrolling().HasSortCriteria());
    // Gives the header a level again before it is uninstalled, so the missing criteria afterwards
    // come from the missing header and not from an empty set of levels.
    header->SetSortInfo(0, CSortInfo(kValueField, true));
    world.impl.InstallHeader(nullptr);
    world.impl.ApplySort();
    EXPECT_FALSE(world.Fixed().HasSortCriteria() || world.Scrolling().HasSortCriteria()) << "without a header";
    delete header;
}

TEST(GridSortOperations, InstallingAFilterRefiltersAndClearsTheFocus)
{
    RowWorld world;
    // Starts with no filter, so that SetFilter below answers null as the filter it replaced.
    world.impl.m_installed.pFilter = nullptr;
    world.Add(world.Scrolling().GetRoot(), 3);
    world.Add(world.Scrolling().GetRoot(), 4);
    world.Add(world.Fixed().GetRoot(), 6);
    // The focus goes to the row with value 4, which is the one that stays displayed. It must be
    // cleared all the same.
    ASSERT_TRUE(world.impl.SetFocusRow(1, ListScrolling, false));
    // The expected lists show that a row is hidden when its value is divisible by this number.
    // With 3, the values 3 and 6 go and 4 stays; with 2, both 4 and 6 go and 3 stays.
    world.filter.m_modulo = 3;
    EXPECT_EQ(nullptr, world.grid.SetFilter(&world.filter));
    EXPECT_EQ((std::vector<long>{4}), DisplayedValues(world.Scrolling()));
    EXPECT_EQ((std::vector<long>{}), DisplayedValues(world.Fixed()));
    EXPECT_EQ(-1, world.impl.m_focus.focusRow);
    world.filter.m_modulo = 2;
    // Changing the filter's own setting does not reach the grid, so the lists have to be evaluated
    // again by an explicit call.
    world.impl.Refilter();
    EXPECT_EQ((std::vector<long>{3}), DisplayedValues(world.Scrolling()));
    // Removing the filter answers with the one that was installed and brings the hidden rows back
    // in their old order.
    EXPECT_EQ(&world.filter, world.grid.SetFilter(nullptr));
    EXPECT_EQ((std::vector<long>{3, 4}), DisplayedValues(world.Scrolling()));
    EXPECT_EQ((std::vector<long>{6}), DisplayedValues(world.Fixed()));
}

} // namespace
} // namespace QxTest
