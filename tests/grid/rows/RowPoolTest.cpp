// Rows' memory: blocks of deleted rows serve new rows, from any thread, and rows of a derived class take the heap.
#include "RowsFixture.h"

#include "grid/rows/RowPool.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace QxTest
{
namespace
{

using namespace Quorix::GUI;

// A larger row, as an application may derive one.
class CTaggedRow : public CGridItem
{
public:
    CTaggedRow() : CGridItem(&CRowList::GetDetachedList(), nullptr) {}
    char tag[40] = {};
};

TEST(RowPool, DeletedRowsServeNewOnesAndDerivedRowsUseTheHeap)
{
    std::vector<CGridItem*> rows;
    for (int i = 0; i < 1000; ++i)
        rows.push_back(new CGridItem(&CRowList::GetDetachedList(), nullptr));
    const std::set<CGridItem*> first(rows.begin(), rows.end());
    const size_t freeBefore = CRowPool::GetFreeCount();
    for (CGridItem* row : rows)
        delete row;
    EXPECT_EQ(freeBefore + rows.size(), CRowPool::GetFreeCount());

    // Rows made and deleted on other threads share the same blocks.
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back(
            []
            {
                for (int i = 0; i < 2000; ++i)
                    delete new CGridItem(&CRowList::GetDetachedList(), nullptr);
            });
    for (std::thread& worker : workers)
        worker.join();

    size_t reused = 0;
    for (CGridItem*& row : rows)
    {
        row = new CGridItem(&CRowList::GetDetachedList(), nullptr);
        reused += first.count(row);
    }
    EXPECT_EQ(rows.size(), reused) << "every new row took a freed block";
    EXPECT_EQ(freeBefore, CRowPool::GetFreeCount());

    const size_t freeNow = CRowPool::GetFreeCount();
    CGridItem* tagged = new CTaggedRow;
    EXPECT_EQ(freeNow, CRowPool::GetFreeCount()) << "a larger row does not take a pool block";
    delete tagged;
    EXPECT_EQ(freeNow, CRowPool::GetFreeCount()) << "nor gives one back";
    for (CGridItem* row : rows)
        delete row;
}

} // namespace
} // namespace QxTest
