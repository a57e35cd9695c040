// The flat pointer set against std::set: a seeded random walk of inserts and erases that grows and shrinks the
// table many times, with the membership of every candidate and the iterated members checked as it goes.
#include "grid/rows/PointerSet.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace
{

using Quorix::GUI::CPointerSet;

struct Node
{
    double payload; // never read: the set must not touch what its members point to
};

TEST(PointerSet, AgreesWithAnOrderedSetThroughGrowthShrinkingAndBackwardShifts)
{
    // Candidates close together in memory, as rows allocated one after another are.
    std::vector<Node> pool(3000);
    std::mt19937 random(20261219);
    CPointerSet<Node> set;
    std::set<Node*> model;
    for (int step = 0; step < 40000; ++step)
    {
        // Phases that mostly add, then mostly remove, so the table grows and shrinks.
        const bool adding = (step / 5000) % 2 == 0 ? random() % 4 != 0 : random() % 4 == 0;
        Node* node = &pool[random() % pool.size()];
        if (adding)
            ASSERT_EQ(model.insert(node).second, set.Insert(node)) << "insert at step " << step;
        else
            ASSERT_EQ(model.erase(node) != 0, set.Erase(node)) << "erase at step " << step;
        ASSERT_EQ(model.size(), set.size());
        if (step % 997 == 0)
        {
            for (Node& candidate : pool)
                ASSERT_EQ(model.count(&candidate) != 0, set.Contains(&candidate)) << "step " << step;
            ASSERT_EQ(model, std::set<Node*>(set.begin(), set.end())) << "step " << step;
        }
    }
}

TEST(PointerSet, NullIsNeverAMemberAndAnEmptySetAnswersNo)
{
    CPointerSet<Node> set;
    Node node = {};
    EXPECT_FALSE(set.Contains(&node));
    EXPECT_FALSE(set.Erase(&node));
    EXPECT_FALSE(set.Insert(nullptr));
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_TRUE(set.Insert(&node));
    EXPECT_FALSE(set.Insert(&node)) << "a member is not added twice";
    EXPECT_EQ(1u, set.size());
    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_TRUE(set.begin() == set.end());
    EXPECT_FALSE(set.Contains(&node));
}

} // namespace
