/*
 * Hands out row-sized blocks, first from a free list threaded through the freed blocks themselves,
 * then by cutting the next piece off the newest slab. Free pushes onto the front of that list, so
 * the block freed last is reused first. Both tell pool blocks from heap blocks by size alone, so a
 * block must come back with the size it was allocated with.
 */
#include "grid/rows/RowPool.h"

#include "common/base/CritSection.h"
#include "grid/rows/GridItem.h"

#include <new>

namespace Quorix
{
namespace GUI
{

namespace
{

const size_t kSlabBytes = 64 * 1024;
const size_t kBlockAlignment = 8;
// Rounded up so that consecutive blocks in a slab stay aligned: a row of 100 bytes would take (100
// + 7) / 8 * 8 = 104.
const size_t kBlockBytes = (sizeof(CGridItem) + kBlockAlignment - 1) / kBlockAlignment * kBlockAlignment;

struct FreeBlock
{
    FreeBlock* next;
};

struct PoolState
{
    Common::CCritSection lock;     // guards the rest
    FreeBlock* freeList = nullptr; // blocks ready for rows
    char* slabNext = nullptr;      // the unused part of the newest slab
    char* slabEnd = nullptr;
    size_t freeCount = 0;
};

// Made once and never destroyed: rows may be freed after static destruction began.
PoolState& State()
{
    static PoolState* state = new PoolState;
    return *state;
}

} // namespace

void* CRowPool::Allocate(size_t size)
{
    if (size != sizeof(CGridItem))
        return ::operator new(size);
    PoolState& state = State();
    Common::CScopedLock guard(state.lock);
    if (state.freeList != nullptr)
    {
        FreeBlock* block = state.freeList;
        state.freeList = block->next;
        --state.freeCount;
        return block;
    }
    // A tail too short for one block is abandoned when the next slab replaces it.
    if (state.slabNext == nullptr || state.slabEnd - state.slabNext < static_cast<std::ptrdiff_t>(kBlockBytes))
    {
        // If this raises, the slab pointers are still unchanged and the guard releases the lock.
        state.slabNext = static_cast<char*>(::operator new(kSlabBytes));
        state.slabEnd = state.slabNext + kSlabBytes;
    }
    void* block = state.slabNext;
    state.slabNext += kBlockBytes;
    return block;
}

void CRowPool::Free(void* block, size_t size)
{
    if (block == nullptr)
        return;
    if (size != sizeof(CGridItem))
    {
        ::operator delete(block);
        return;
    }
    PoolState& state = State();
    Common::CScopedLock guard(state.lock);
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    freed->next = state.freeList;
    state.freeList = freed;
    ++state.freeCount;
}

size_t CRowPool::GetFreeCount()
{
    PoolState& state = State();
    Common::CScopedLock guard(state.lock);
    return state.freeCount;
}

} // namespace GUI
} // namespace Quorix
