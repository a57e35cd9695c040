// CRowPool: the memory of rows, in fixed-size blocks carved from large slabs and kept on a free list, so that
// making and deleting the rows of a large grid costs no heap call per row.
#ifndef GRID_ROWS_ROWPOOL_H
#define GRID_ROWS_ROWPOOL_H

#include <cstddef>

namespace Quorix
{
namespace GUI
{

// Blocks of one size (the row's) for every thread, under one lock; other sizes (rows of a derived class) go to
// the heap. Freed blocks are kept for later rows and the slabs are never given back: the pool lives until the
// process ends, as rows may be deleted during exit.
class CRowPool
{
public:
    static void* Allocate(size_t size);         // raises std::bad_alloc like operator new
    static void Free(void* block, size_t size); // size as allocated; null is ignored
    static size_t GetFreeCount();               // blocks on the free list, for tests

private:
    CRowPool() = delete;
};

} // namespace GUI
} // namespace Quorix

#endif
