// CPointerMap: values keyed by pointer in one flat table, for lookups that must not allocate a node per key.
#ifndef COMMON_BASE_POINTERMAP_H
#define COMMON_BASE_POINTERMAP_H

#include "common/base/PointerTable.h"

#include <cstddef>
#include <iterator>

namespace Quorix
{
namespace Common
{

// Maps non-null K* to V (default-constructible, moves must not throw; may be move-only). A null key is never
// present. Inserting or erasing moves entries between slots: it invalidates iterators and every value pointer or
// reference taken before. Iteration order is unspecified. Not thread-safe.
template<typename K, typename V> class CPointerMap
{
    typedef CPointerTable<K, V> Table;

public:
    // One entry as the iterator shows it.
    struct Entry
    {
        K* key;         // never null
        const V& value; // in the map, valid until the next insert or erase
    };

    // Entries are made on access, not referenced, so the iterator is an input iterator.
    struct EntryAccess
    {
        typedef std::input_iterator_tag Category;
        typedef Entry Value;
        typedef Entry Reference;
        static Entry Get(const Table& table, size_t slot) { return Entry{table.KeyAt(slot), table.ValueAt(slot)}; }
    };
    typedef CFilledSlotIterator<Table, EntryAccess> const_iterator;

    size_t size() const { return m_table.size(); }
    bool empty() const { return m_table.empty(); }
    const_iterator begin() const { return const_iterator(&m_table, 0); }
    const_iterator end() const { return const_iterator(&m_table, m_table.SlotCount()); }

    // The key's value, or null when the key is absent or null.
    V* Find(const K* key)
    {
        const size_t slot = m_table.Find(key);
        return slot == Table::kNoSlot ? nullptr : &m_table.ValueAt(slot);
    }
    const V* Find(const K* key) const
    {
        const size_t slot = m_table.Find(key);
        return slot == Table::kNoSlot ? nullptr : &m_table.ValueAt(slot);
    }
    bool Contains(const K* key) const { return m_table.Find(key) != Table::kNoSlot; }

    // The key's value, a default one added first when the key is absent; null for a null key.
    V* FindOrInsert(K* key)
    {
        bool inserted = false;
        const size_t slot = m_table.Insert(key, inserted);
        return slot == Table::kNoSlot ? nullptr : &m_table.ValueAt(slot);
    }

    // Removes the key and destroys its value; false when the key is absent or null.
    bool Erase(const K* key) { return m_table.Erase(key); }

    void clear() { m_table.clear(); }

private:
    Table m_table;
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_POINTERMAP_H
