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
        for (const bool descending : {false, true})
            for (const bool inserted : {false, true})
            {
                RowWorld world;
                CRowList& list = world.Scrolling();
                const std::vector<CSortInfo> levels = {CSortInfo(kMixedField, descending),
                                                       CSortInfo(kValueField, false)};
                if (inserted)
                    world.SetSort(list, levels);
                long value = 0;
                for (const std::string& text : c.texts)
                {
                    CGridItem* row = new CGridItem(&CRowList::GetDetachedList(), world.NewObject(value++));
                    row->GetDataObject()->SetValue(kMixedField, CValue(text));
                    row->SetRowList(&list);
                    list.GetRoot()->InsertChild(row, 0, true);
                }
                if (!inserted)
                    world.SetSort(list, levels);

                std::vector<std::pair<std::string, long>> expected;
                value = 0;
                for (const std::string& text : c.texts)
                    expected.emplace_back(text, value++);
                std::sort(expected.begin(), expected.end(),
                          [&](const std::pair<std::string, long>& a, const std::pair<std::string, long>& b)
                          {
                              if (a.first != b.first)
                                  return descending ? a.first > b.first : a.first < b.first;
                              return a.second < b.second;
                          });
                std::vector<long> order;
                for (const auto& entry : expected)
                    order.push_back(entry.second);
                EXPECT_EQ(order, DisplayedValues(list))
                    << c.name << (descending ? " descending" : " ascending") << (inserted ? " inserted" : " sorted");
                EXPECT_EQ("", CheckList(list)) << c.name;
            }
    }
}

// Two text levels: the first level's texts are equal in whole (short), equal in their first eight bytes only, or
// carry zero bytes, so that every way of deciding a level by its prefix or by the whole key is taken.
TEST(SiblingOrder, TwoTextLevelsOrderAsTheWholeKeysWhateverTheirPrefixes)
{
    const int kSecondTextField = 4;
    const std::vector<std::string> pool = {
        "", "Anchor", "Anchors", "abcdefgh", "abcdefgh1", "abcdefgh2", std::string("ab\0", 3), "ab", "\xff",
    };
    for (const bool firstDescending : {false, true})
    {
        for (const bool secondDescending : {false, true})
        {
            RowWorld world;
            CRowList& list = world.Scrolling();
            world.SetSort(list, {CSortInfo(kMixedField, firstDescending), CSortInfo(kSecondTextField, secondDescending),
                                 CSortInfo(kValueField, false)});
            struct Expected
            {
                std::string first;
                std::string second;
                long value;
            };
            std::vector<Expected> expected;
            long value = 0;
            for (size_t i = 0; i < pool.size() * pool.size(); ++i)
            {
                // A scrambled arrival order of every pair of texts.
                const size_t pair = (i * 7 + 3) % (pool.size() * pool.size());
                const std::string& first = pool[pair / pool.size()];
                const std::string& second = pool[pair % pool.size()];
                CGridItem* row = new CGridItem(&CRowList::GetDetachedList(), world.NewObject(value));
                row->GetDataObject()->SetValue(kMixedField, CValue(first));
                row->GetDataObject()->SetValue(kSecondTextField, CValue(second));
                row->SetRowList(&list);
                list.GetRoot()->InsertChild(row, 0, true);
                expected.push_back({first, second, value++});
            }
            std::sort(expected.begin(), expected.end(),
                      [&](const Expected& a, const Expected& b)
                      {
                          if (a.first != b.first)
                              return firstDescending ? a.first > b.first : a.first < b.first;
                          if (a.second != b.second)
                              return secondDescending ? a.second > b.second : a.second < b.second;
                          return a.value < b.value;
                      });
            std::vector<long> order;
            for (const Expected& entry : expected)
                order.push_back(entry.value);
            EXPECT_EQ(order, DisplayedValues(list)) << firstDescending << secondDescending;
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
