// Sibling order under long runs of inserts at one place (the labels that order siblings run out of room there
// and are spread again), and the full sort's fast path for text keys against a plain ordering of the texts.
#include "RowsFixture.h"

#include "grid/rows/RowCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace QxTest
{
namespace
{

using namespace Quorix::GUI;
using Quorix::Common::CValue;

const int kInserts = 2000;
const int kCheckEvery = 97;

CGridItem* NewRow(RowWorld& world, CRowList& list, long value, long group = 0)
{
    CGridItem* row = new CGridItem(&CRowList::GetDetachedList(), world.NewObject(value, group));
    row->SetRowList(&list);
    return row;
}

TEST(SiblingOrder, InsertPatternsKeepPositionsAndTheDisplayInStep)
{
    struct Case
    {
        const char* name;
        bool underARow; // the rows go below an expanded top-level row that has siblings on both sides
        std::function<size_t(size_t i, size_t size)> position;
    };
    const Case cases[] = {
        {"always first", false, [](size_t, size_t) { return size_t(0); }},
        {"always last", false, [](size_t, size_t size) { return size; }},
        {"always second: one gap split again and again", false,
         [](size_t, size_t size) { return std::min<size_t>(1, size); }},
        {"always before the last", false, [](size_t, size_t size) { return size > 0 ? size - 1 : 0; }},
        {"the middle", false, [](size_t, size_t size) { return size / 2; }},
        {"scattered", false, [](size_t i, size_t size) { return (i * 7919u + 13u) % (size + 1); }},
        {"always second below a row", true, [](size_t, size_t size) { return std::min<size_t>(1, size); }},
    };
    for (const Case& c : cases)
    {
        RowWorld world;
        CRowList& list = world.Scrolling();
        CGridItem* root = list.GetRoot();
        CGridItem* parent = root;
        std::vector<long> expected; // the parent's children in order
        if (c.underARow)
        {
            world.Add(root, -1);
            parent = world.Add(root, -2);
            world.Add(root, -3);
            parent->Expand(false);
        }
        for (int i = 0; i < kInserts; ++i)
        {
            const size_t at = c.position(size_t(i), expected.size());
            parent->InsertChild(NewRow(world, list, i), at, true);
            expected.insert(expected.begin() + long(at), i);
            if (i % kCheckEvery == 0)
            {
                ASSERT_EQ("", CheckList(list)) << c.name << " after " << i;
            }
        }
        std::vector<long> shown = DisplayedValues(list);
        if (c.underARow)
        {
            expected.insert(expected.begin(), -2);
            expected.insert(expected.begin(), -1);
            expected.push_back(-3);
        }
        EXPECT_EQ(expected, shown) << c.name;
        EXPECT_EQ("", CheckList(list)) << c.name;
    }
}

TEST(SiblingOrder, EqualKeysBetweenTwoOthersKeepTheirArrivalOrder)
{
    RowWorld world;
    CRowList& list = world.Scrolling();
    CGridItem* root = list.GetRoot();
    world.SetSort(list, {CSortInfo(kValueField, false)});
    world.Add(root, 0, -1);
    world.Add(root, 10, -2);
    for (int i = 0; i < kInserts; ++i)
        world.Add(root, 5, i); // every one lands in the same gap, after the earlier fives
    std::vector<long> groups;
    for (int i = 0; i < list.GetRowCount(); ++i)
        groups.push_back(list.GetRow(i)->GetDataObject()->GetLong(kGroupField));
    std::vector<long> expected{-1};
    for (int i = 0; i < kInserts; ++i)
        expected.push_back(i);
    expected.push_back(-2);
    EXPECT_EQ(expected, groups);
    EXPECT_EQ("", CheckList(list));
    for (int i = 0; i < list.GetRowCount(); i += kCheckEvery)
        EXPECT_EQ(i, list.GetRowIndex(list.GetRow(i)));
}

// Text fields for the sort levels of the text tests, then the value field as the last level.
const int kTextFields[] = {kMixedField, 4};

// Rows whose text fields hold keys[i] (one text per level) and whose value is i, added to the list one by one at
// their sorted place (inserted) or added unsorted and then sorted in full. Answers the values in the order the
// grid must show: level by level as bytes (descending where asked), then by value.
std::vector<long> AddTextRows(RowWorld& world, CRowList& list, const std::vector<std::vector<std::string>>& keys,
                              const std::vector<bool>& descending, bool inserted)
{
    std::vector<CSortInfo> levels;
    for (size_t level = 0; level < descending.size(); ++level)
        levels.push_back(CSortInfo(kTextFields[level], descending[level]));
    levels.push_back(CSortInfo(kValueField, false));
    if (inserted)
        world.SetSort(list, levels);
    for (size_t i = 0; i < keys.size(); ++i)
    {
        CGridItem* row = new CGridItem(&CRowList::GetDetachedList(), world.NewObject(long(i)));
        for (size_t level = 0; level < keys[i].size(); ++level)
            row->GetDataObject()->SetValue(kTextFields[level], CValue(keys[i][level]));
        row->SetRowList(&list);
        list.GetRoot()->InsertChild(row, 0, true);
    }
    if (!inserted)
        world.SetSort(list, levels);
    std::vector<long> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = long(i);
    std::sort(order.begin(), order.end(),
              [&](long a, long b)
              {
                  for (size_t level = 0; level < descending.size(); ++level)
                  {
                      const std::string& x = keys[size_t(a)][level];
                      const std::string& y = keys[size_t(b)][level];
                      if (x != y)
                          return descending[level] ? x > y : x < y;
                  }
                  return a < b;
              });
    return order;
}

// Each row is inserted at its sorted place (the sibling comparison), or all are sorted at once (the full sort).
TEST(FullSort, TextKeysSortAsTheirBytesWhateverTheirCommonStart)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"differ within the first eight bytes", {"pear", "apple", "fig", "banana", "apple"}},
        {"differ only after eight bytes", {"abcdefgh2", "abcdefgh10", "abcdefgh", "abcdefgh1", "abcdefgh"}},
        {"empty and one-byte texts", {"b", "", "a", "", "ab"}},
        {"zero bytes inside", {std::string("ab\0c", 4), "ab", std::string("ab\0", 3), std::string("\0", 1), ""}},
        {"bytes above 127 after the others",
         {"\xff", "z",
          "\x80"
          "a",
          "a\xff", "a"}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::vector<std::string>> keys;
        for (const std::string& text : c.texts)
            keys.push_back({text});
        for (const bool descending : {false, true})
        {
            for (const bool inserted : {false, true})
            {
                RowWorld world;
                CRowList& list = world.Scrolling();
                const std::vector<long> expected = AddTextRows(world, list, keys, {descending}, inserted);
                EXPECT_EQ(expected, DisplayedValues(list))
                    << c.name << (descending ? " descending" : " ascending") << (inserted ? " inserted" : " sorted");
                EXPECT_EQ("", CheckList(list)) << c.name;
            }
        }
    }
}

// Two text levels: the first level's texts are equal in whole (short), equal in their first eight bytes only, or
// carry zero bytes, so that every way of deciding a level by its prefix or by the whole key is taken.
TEST(SiblingOrder, TwoTextLevelsOrderAsTheWholeKeysWhateverTheirPrefixes)
{
    const std::vector<std::string> pool = {
        "", "Anchor", "Anchors", "abcdefgh", "abcdefgh1", "abcdefgh2", std::string("ab\0", 3), "ab", "\xff",
    };
    // Every pair of texts, in a scrambled arrival order.
    std::vector<std::vector<std::string>> keys;
    for (size_t i = 0; i < pool.size() * pool.size(); ++i)
    {
        const size_t pair = (i * 7 + 3) % (pool.size() * pool.size());
        keys.push_back({pool[pair / pool.size()], pool[pair % pool.size()]});
    }
    for (const bool firstDescending : {false, true})
    {
        for (const bool secondDescending : {false, true})
        {
            RowWorld world;
            CRowList& list = world.Scrolling();
            const std::vector<long> expected =
                AddTextRows(world, list, keys, {firstDescending, secondDescending}, true);
            EXPECT_EQ(expected, DisplayedValues(list)) << firstDescending << secondDescending;
            EXPECT_EQ("", CheckList(list));
        }
    }
}

TEST(FullSort, ATextLevelWithAnotherTypeAmongItKeepsTheTypeOrder)
{
    RowWorld world;
    CRowList& list = world.Scrolling();
    CGridItem* root = list.GetRoot();
    world.Add(root, 0)->GetDataObject()->SetValue(kMixedField, CValue(std::string("b")));
    world.Add(root, 1)->GetDataObject()->SetLong(kMixedField, 7);
    world.Add(root, 2)->GetDataObject()->SetValue(kMixedField, CValue(std::string("a")));
    world.Add(root, 3); // no value: empty first
    world.SetSort(list, {CSortInfo(kMixedField, true)});
    // Empty first, then by type code (text before long), the texts descending among themselves.
    EXPECT_EQ((std::vector<long>{3, 0, 2, 1}), DisplayedValues(list));
    EXPECT_EQ("", CheckList(list));
}

} // namespace
} // namespace QxTest
