// CPointerSet: a set of pointers in one flat table (open addressing, linear probing), for membership tests that
// must not touch the pointed-to objects: one probe run in one array instead of a bucket and a node.
#ifndef GRID_ROWS_POINTERSET_H
#define GRID_ROWS_POINTERSET_H

#include "common/base/PointerTable.h"

#include <cstddef>
#include <iterator>

namespace Quorix
{
namespace GUI
{

// The shared pointer table without values: a member costs one slot of one pointer. Null is never a member. The
// table is a power of two at most half full; erasing shifts the following run back, so no tombstones accumulate.
// Not thread-safe; iteration order is unspecified, and inserting or erasing invalidates iterators.
template<typename T> class CPointerSet
{
    typedef Common::CPointerTable<T, void> Table;

public:
    struct KeyAccess
    {
        typedef std::forward_iterator_tag Category;
        typedef T* Value;
        typedef T* const& Reference;
        static Reference Get(const Table& table, size_t slot) { return table.KeyAt(slot); }
    };
    typedef Common::CFilledSlotIterator<Table, KeyAccess> const_iterator;

    size_t size() const { return m_table.size(); }
    bool empty() const { return m_table.empty(); }
    const_iterator begin() const { return const_iterator(&m_table, 0); }
    const_iterator end() const { return const_iterator(&m_table, m_table.SlotCount()); }

    bool Contains(const T* pointer) const { return m_table.Find(pointer) != Table::kNoSlot; }

    // False when the pointer is null or already a member.
    bool Insert(T* pointer)
    {
        bool inserted = false;
        m_table.Insert(pointer, inserted);
        return inserted;
    }

    // False when the pointer is not a member.
    bool Erase(const T* pointer) { return m_table.Erase(pointer); }

    void clear() { m_table.clear(); }

private:
    Table m_table;
};

} // namespace GUI
} // namespace Quorix

#endif
