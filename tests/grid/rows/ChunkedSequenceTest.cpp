// The chunked sequence against a plain vector: a seeded random walk of inserts, range inserts, erases,
// rotations and look-ups large enough to split and join chunks many times.
#include "grid/rows/ChunkedSequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{

using Quorix::GUI::CChunkedSequence;

// An element that remembers the chunk it was placed in, as display entries do.
struct Item
{
    int value;
    const void* chunk;
    size_t position; // in the model, as of the last check
};

struct ItemPlacement
{
    static void Place(Item* item, const void* chunk) { item->chunk = chunk; }
};

typedef CChunkedSequence<Item*, ItemPlacement> Sequence;

class ChunkedSequenceWalk : public ::testing::Test
{
protected:
    ~ChunkedSequenceWalk() override
    {
        for (Item* item : owned)
            delete item;
    }
    Item* Make()
    {
        owned.push_back(new Item{next++, nullptr, 0});
        return owned.back();
    }
    // Every element in order, every element found from its chunk, partition points agree with the model's.
    void Check(const char* step)
    {
        ASSERT_EQ(model.size(), sequence.size()) << step;
        ASSERT_EQ(model, sequence.ToVector()) << step;
        for (size_t i = 0; i < model.size(); i += 1 + model.size() / 50)
        {
            ASSERT_EQ(model[i], sequence[i]) << step << " at " << i;
            ASSERT_EQ(i, sequence.IndexOf(model[i], model[i]->chunk, 0)) << step << " index of " << i;
        }
        // A predicate true for the model's first `split` elements.
        for (size_t i = 0; i < model.size(); ++i)
            model[i]->position = i;
        const size_t split = random() % (model.size() + 1);
        const size_t first = random() % (model.size() + 1);
        const size_t last = first + random() % (model.size() - first + 1);
        const size_t expected = std::max(first, std::min(last, split));
        EXPECT_EQ(expected, sequence.PartitionPoint(first, last, [&](Item* item) { return item->position < split; }))
            << step << " partition point in [" << first << ", " << last << ")";
    }

    std::mt19937 random{20261219};
    std::vector<Item*> owned;
    std::vector<Item*> model;
    Sequence sequence;
    int next = 0;
};

TEST_F(ChunkedSequenceWalk, AgreesWithAVectorThroughSplitsAndJoins)
{
    for (int step = 0; step < 2000; ++step)
    {
        const size_t size = model.size();
        // Sizes stay between a few and some ten chunks.
        const unsigned op = size > 12000 ? 7 : random() % 10;
        if (op < 4 || size < 10)
        {
            const size_t at = random() % (size + 1);
            Item* item = Make();
            model.insert(model.begin() + at, item);
            sequence.Insert(at, item);
            Check("insert");
        }
        else if (op < 6)
        {
            const size_t at = random() % (size + 1);
            std::vector<Item*> run(random() % 1500 + 2);
            for (Item*& item : run)
                item = Make();
            model.insert(model.begin() + at, run.begin(), run.end());
            sequence.Insert(at, run.begin(), run.end());
            Check("insert run");
        }
        else if (op < 8)
        {
            const size_t first = random() % size;
            const size_t last = first + random() % std::min<size_t>(size - first + 1, op == 6 ? 3 : 2500);
            model.erase(model.begin() + first, model.begin() + last);
            sequence.Erase(first, last);
            Check("erase");
        }
        else if (op == 8)
        {
            const size_t first = random() % size;
            const size_t last = first + random() % (size - first + 1);
            const size_t middle = first + (last > first ? random() % (last - first) : 0);
            if (first < middle && middle < last)
            {
                std::rotate(model.begin() + first, model.begin() + middle, model.begin() + last);
                sequence.Rotate(first, middle, last);
            }
            Check("rotate");
        }
        else
        {
            const size_t at = random() % size;
            Item* item = Make();
            model[at] = item;
            sequence.Set(at, item);
            Check("set");
        }
    }
}

TEST(ChunkedSequence, PartitionPointFindsTheSplitAcrossChunks)
{
    // Sorted values over many chunks: the partition point of "less than v" is the lower bound of v.
    CChunkedSequence<int> sequence;
    std::vector<int> model;
    for (int i = 0; i < 10000; ++i)
        model.push_back(i * 2);
    for (size_t i = 0; i < model.size(); ++i)
        sequence.Insert(i / 2, model[i]); // built out of order, then checked below
    sequence.Assign(model.begin(), model.end());
    for (int v : {-1, 0, 1, 2, 1023, 1024, 1025, 10001, 19998, 19999, 20000})
    {
        const size_t expected = size_t(std::lower_bound(model.begin(), model.end(), v) - model.begin());
        EXPECT_EQ(expected, sequence.PartitionPoint(0, sequence.size(), [v](int x) { return x < v; })) << v;
        EXPECT_EQ(std::min<size_t>(std::max<size_t>(expected, 3000), 7000),
                  sequence.PartitionPoint(3000, 7000, [v](int x) { return x < v; }))
            << v;
    }
    EXPECT_EQ(5u, sequence.PartitionPoint(5, 5, [](int) { return true; })) << "an empty range answers its end";
}

TEST(ChunkedSequence, ReverseIterationAndEnds)
{
    CChunkedSequence<int> sequence;
    for (int i = 0; i < 3000; ++i)
        sequence.push_back(i);
    EXPECT_EQ(0, sequence.front());
    EXPECT_EQ(2999, sequence.back());
    int expected = 2999;
    for (auto it = sequence.rbegin(); it != sequence.rend(); ++it)
        ASSERT_EQ(expected--, *it);
    EXPECT_EQ(-1, expected);
    sequence.Erase(0, sequence.size());
    EXPECT_TRUE(sequence.empty());
    EXPECT_TRUE(sequence.begin() == sequence.end());
}

} // namespace
