// The flat pointer table and the map on it: where entries sit in runs that wrap around the table end, what a
// backward shift does to them and their move-only values, and the map against std::map through growth and shrinking.
#include "common/base/PointerMap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Quorix::Common::CPointerMap;
using Quorix::Common::CPointerTable;

struct Node
{
    double payload; // never read: the table must not touch what its keys point to
};

// A move-only value that counts its destruction, so a test sees when the table lets a value go.
struct Token
{
    Token(int id, int* deaths) : id(id), deaths(deaths) {}
    ~Token() { ++*deaths; }
    int id;      // the label of the key it was stored under
    int* deaths; // not owned; the case's counter
};

typedef CPointerTable<Node, std::unique_ptr<Token>> TokenTable;

const size_t kFirstSlots = 16; // the size of a new table, which the layout cases stay within
const size_t kPoolNodes = 4096;

// The home slot of each pool node in a table of kFirstSlots, learned by placing the node alone.
std::vector<size_t> LearnHomes(std::vector<Node>& pool)
{
    std::vector<size_t> homes;
    for (Node& node : pool)
    {
        CPointerTable<Node, void> alone;
        bool inserted = false;
        homes.push_back(alone.Insert(&node, inserted));
    }
    return homes;
}

// Labels such as "15b": the second distinct node whose home is slot 15.
Node* NodeFor(const std::string& label, std::vector<Node>& pool, const std::vector<size_t>& homes)
{
    const size_t home = std::stoul(label.substr(0, label.size() - 1));
    int nth = label.back() - 'a';
    for (size_t i = 0; i < pool.size(); ++i)
    {
        if (homes[i] == home && nth-- == 0)
            return &pool[i];
    }
    return nullptr;
}

// Every entry must be reachable from its home without crossing a free slot, or lookups miss it.
void ExpectProbeInvariant(const TokenTable& table, std::vector<Node>& pool, const std::vector<size_t>& homes,
                          const std::string& where)
{
    ASSERT_EQ(kFirstSlots, table.SlotCount()) << where;
    for (size_t slot = 0; slot < table.SlotCount(); ++slot)
    {
        Node* key = table.KeyAt(slot);
        if (key == nullptr)
            continue;
        const size_t home = homes[static_cast<size_t>(key - pool.data())];
        for (size_t i = home; i != slot; i = (i + 1) % kFirstSlots)
            ASSERT_NE(nullptr, table.KeyAt(i))
                << where << ": free slot " << i << " between home " << home << " and slot " << slot;
    }
}

struct LayoutCase
{
    const char* name;
    const char* steps;  // "+15a" inserts the node, "-15a" erases it, in order
    const char* layout; // "slot:label" for every filled slot afterwards
};

const LayoutCase kLayoutCases[] = {
    {"a run past the end wraps to the start", "+15a +15b +15c", "15:15a 0:15b 1:15c"},
    {"erasing the head at the end pulls the wrapped run back", "+15a +15b +15c +0a -15a", "15:15b 0:15c 1:0a"},
    {"an entry already at its home stays when the slot before it frees", "+14a +15a +15b +1a -14a",
     "15:15a 0:15b 1:1a"},
    {"erasing inside a wrapped run moves only entries whose home allows it", "+15a +15b +0a +1a +0b -15b",
     "15:15a 0:0a 1:1a 2:0b"},
    {"an entry homed at the start stays while one homed at the end moves back across it", "+14a +14b +0a +15a -14a",
     "14:14b 15:15a 0:0a"},
    {"erasing the tail of a wrapped run leaves the others", "+15a +15b -15b", "15:15a"},
    {"an erased key inserted again goes to the end of its run", "+15a +15b -15a +15a", "15:15b 0:15a"},
    {"erasing an absent key changes nothing", "+15a +15b -0a -15c", "15:15a 0:15b"},
};

TEST(PointerTable, WrappedRunsAndBackwardShiftsKeepEntriesReachableAndValuesWithTheirKeys)
{
    std::vector<Node> pool(kPoolNodes);
    const std::vector<size_t> homes = LearnHomes(pool);
    for (const LayoutCase& c : kLayoutCases)
    {
        SCOPED_TRACE(c.name);
        int deaths = 0;
        int erased = 0;
        std::map<Node*, int> model; // key -> label id of its value
        std::vector<std::string> labels;
        TokenTable table;
        std::istringstream steps(c.steps);
        std::string step;
        while (steps >> step)
        {
            const std::string label = step.substr(1);
            Node* key = NodeFor(label, pool, homes);
            ASSERT_NE(nullptr, key) << "no pool node for " << label;
            if (step[0] == '+')
            {
                bool inserted = false;
                const size_t slot = table.Insert(key, inserted);
                ASSERT_TRUE(inserted) << step;
                labels.push_back(label);
                table.ValueAt(slot).reset(new Token(static_cast<int>(labels.size() - 1), &deaths));
                model[key] = static_cast<int>(labels.size() - 1);
            }
            else
            {
                const bool present = model.erase(key) != 0;
                ASSERT_EQ(present, table.Erase(key)) << step;
                erased += present ? 1 : 0;
            }
            ASSERT_EQ(erased, deaths) << "after " << step << ": a value must die with its key and only then";
            ASSERT_EQ(model.size(), table.size()) << step;
            ExpectProbeInvariant(table, pool, homes, "after " + step);
            for (const auto& entry : model)
            {
                const size_t slot = table.Find(entry.first);
                ASSERT_NE(TokenTable::kNoSlot, slot) << "after " << step << ": lost " << labels[entry.second];
                ASSERT_TRUE(table.ValueAt(slot)) << "after " << step << ": empty value";
                EXPECT_EQ(entry.second, table.ValueAt(slot)->id) << "after " << step << ": value moved apart";
            }
        }
        std::ostringstream layout;
        for (size_t slot : {14, 15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        {
            Node* key = table.KeyAt(slot);
            if (key == nullptr)
            {
                EXPECT_FALSE(table.ValueAt(slot)) << "free slot " << slot << " still holds a value";
                continue;
            }
            for (const auto& entry : model)
            {
                if (entry.first == key)
                    layout << (layout.tellp() > 0 ? " " : "") << slot << ":" << labels[entry.second];
            }
        }
        EXPECT_EQ(c.layout, layout.str());
    }
}

TEST(PointerMap, FindOrInsertGetsTheSameValueAndNullKeysAreRefused)
{
    CPointerMap<Node, std::unique_ptr<int>> map;
    Node a = {};
    Node b = {};
    EXPECT_EQ(nullptr, map.Find(&a)) << "an empty map has nothing";
    EXPECT_FALSE(map.Erase(&a));
    EXPECT_EQ(nullptr, map.FindOrInsert(nullptr));
    EXPECT_EQ(nullptr, map.Find(nullptr));
    EXPECT_FALSE(map.Erase(nullptr));
    EXPECT_TRUE(map.empty());

    std::unique_ptr<int>* value = map.FindOrInsert(&a);
    ASSERT_NE(nullptr, value);
    EXPECT_FALSE(*value) << "a new entry starts with a default value";
    value->reset(new int(7));
    ASSERT_NE(nullptr, map.FindOrInsert(&a));
    ASSERT_TRUE(*map.FindOrInsert(&a)) << "an existing entry is returned, not replaced";
    EXPECT_EQ(7, **map.FindOrInsert(&a));
    map.FindOrInsert(&b)->reset(new int(8));
    EXPECT_EQ(2u, map.size());
    EXPECT_TRUE(map.Contains(&b));

    std::map<Node*, int> seen;
    for (const auto entry : map)
        seen[entry.key] = *entry.value;
    EXPECT_EQ((std::map<Node*, int>{{&a, 7}, {&b, 8}}), seen);

    EXPECT_TRUE(map.Erase(&a));
    EXPECT_EQ(nullptr, map.Find(&a));
    EXPECT_EQ(8, **map.Find(&b));
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(map.begin() == map.end());
    EXPECT_EQ(nullptr, map.Find(&b));
}

TEST(PointerMap, AgreesWithAnOrderedMapThroughGrowthShrinkingAndBackwardShifts)
{
    std::vector<Node> pool(3000);
    std::mt19937 random(20261220);
    CPointerMap<Node, std::unique_ptr<int>> map;
    std::map<Node*, int> model;
    for (int step = 0; step < 40000; ++step)
    {
        // Phases that mostly add, then mostly remove, so the table grows and shrinks many times.
        const bool adding = (step / 5000) % 2 == 0 ? random() % 4 != 0 : random() % 4 == 0;
        Node* node = &pool[random() % pool.size()];
        if (adding)
        {
            std::unique_ptr<int>* value = map.FindOrInsert(node);
            ASSERT_NE(nullptr, value) << "step " << step;
            if (!*value)
                value->reset(new int(step));
            model.insert(std::make_pair(node, step));
        }
        else
        {
            ASSERT_EQ(model.erase(node) != 0, map.Erase(node)) << "erase at step " << step;
        }
        ASSERT_EQ(model.size(), map.size());
        if (step % 997 == 0)
        {
            for (Node& candidate : pool)
            {
                const auto it = model.find(&candidate);
                const std::unique_ptr<int>* value = map.Find(&candidate);
                ASSERT_EQ(it != model.end(), value != nullptr) << "step " << step;
                if (value != nullptr)
                {
                    ASSERT_TRUE(*value) << "step " << step << ": value lost";
                    ASSERT_EQ(it->second, **value) << "step " << step << ": value lost its key";
                }
            }
            std::map<Node*, int> listed;
            for (const auto entry : map)
                listed[entry.key] = entry.value ? *entry.value : -1;
            ASSERT_EQ(model, listed) << "step " << step;
        }
    }
}

} // namespace
