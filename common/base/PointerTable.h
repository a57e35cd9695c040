// CPointerTable: the flat hash table behind the pointer sets and maps (open addressing, linear probing), keyed by
// address only, so a lookup never touches the pointed-to objects.
#ifndef COMMON_BASE_POINTERTABLE_H
#define COMMON_BASE_POINTERTABLE_H

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quorix
{
namespace Common
{
namespace detail
{

// The values of a table, one per slot in an array parallel to the keys; a free slot holds a default value.
// Moves must not throw: a move that failed halfway through a backward shift would lose an entry.
template<typename V> class CSlotValues
{
    static_assert(std::is_nothrow_default_constructible<V>::value, "values are default-constructed in free slots");
    static_assert(std::is_nothrow_move_assignable<V>::value, "values move between slots");

public:
    explicit CSlotValues(size_t slots = 0) : m_values(slots) {}
    void SwapValues(CSlotValues& other) noexcept { m_values.swap(other.m_values); }
    V& ValueAt(size_t slot) { return m_values[slot]; }
    const V& ValueAt(size_t slot) const { return m_values[slot]; }
    void MoveValue(size_t from, size_t to) { m_values[to] = std::move(m_values[from]); }
    void MoveValueFrom(CSlotValues& source, size_t from, size_t to) { m_values[to] = std::move(source.m_values[from]); }
    void ResetValue(size_t slot) { m_values[slot] = V(); }

private:
    std::vector<V> m_values; // as many as the table has slots
};

// A set: no value storage at all, so a member costs one key slot.
template<> class CSlotValues<void>
{
public:
    explicit CSlotValues(size_t = 0) {}
    void SwapValues(CSlotValues&) noexcept {}
    void MoveValue(size_t, size_t) {}
    void MoveValueFrom(CSlotValues&, size_t, size_t) {}
    void ResetValue(size_t) {}
};

} // namespace detail

// Keys of type K* (never null), each with a value of type V, or with none when V is void. The table is a power of
// two at most half full; erasing shifts the following run back, so no tombstones accumulate, and the table halves
// when it falls below an eighth full. Probing reads the key array only; a value is touched on a hit. Slots are
// addressed by index; inserting or erasing may move any entry to another slot. Growing either succeeds or leaves
// the table as it was. Not thread-safe.
template<typename K, typename V> class CPointerTable : private detail::CSlotValues<V>
{
    typedef detail::CSlotValues<V> Values;

public:
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    size_t SlotCount() const { return m_keys.size(); }
    K* const& KeyAt(size_t slot) const { return m_keys[slot]; } // null for a free slot

    // The first filled slot at or after slot, or SlotCount().
    size_t NextFilled(size_t slot) const
    {
        while (slot < m_keys.size() && m_keys[slot] == nullptr)
            ++slot;
        return slot;
    }

    template<typename W = V> typename std::enable_if<!std::is_void<W>::value, W&>::type ValueAt(size_t slot)
    {
        return Values::ValueAt(slot);
    }
    template<typename W = V> typename std::enable_if<!std::is_void<W>::value, const W&>::type ValueAt(size_t slot) const
    {
        return Values::ValueAt(slot);
    }

    // The key's slot, or kNoSlot when it is absent or null.
    size_t Find(const K* key) const
    {
        if (key == nullptr || m_keys.empty())
            return kNoSlot;
        for (size_t i = Home(key);; i = (i + 1) & Mask())
        {
            if (m_keys[i] == key)
                return i;
            if (m_keys[i] == nullptr)
                return kNoSlot;
        }
    }

    // The key's slot, placing the key with a default value when it is absent (inserted tells which); kNoSlot for a
    // null key. Placing may grow the table, which moves every entry.
    size_t Insert(K* key, bool& inserted)
    {
        inserted = false;
        if (key == nullptr)
            return kNoSlot;
        const size_t found = Find(key);
        if (found != kNoSlot)
            return found;
        if ((m_count + 1) * 2 > m_keys.size())
            Resize(m_keys.empty() ? kFirstSize : m_keys.size() * 2);
        const size_t slot = FreeSlotFor(key);
        m_keys[slot] = key;
        ++m_count;
        inserted = true;
        return slot;
    }

    // Removes the entry in a filled slot, its value with it.
    void EraseSlot(size_t hole)
    {
        // Entries after the hole whose home does not lie cyclically in (hole, i] move back into it.
        for (size_t i = (hole + 1) & Mask(); m_keys[i] != nullptr; i = (i + 1) & Mask())
        {
            const size_t home = Home(m_keys[i]);
            const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (!stays)
            {
                m_keys[hole] = m_keys[i];
                Values::MoveValue(i, hole);
                hole = i;
            }
        }
        m_keys[hole] = nullptr;
        Values::ResetValue(hole);
        --m_count;
        if (m_keys.size() > kFirstSize && m_count * 8 < m_keys.size())
            ShrinkIfPossible(m_keys.size() / 2);
    }

    // False when the key is absent or null.
    bool Erase(const K* key)
    {
        const size_t slot = Find(key);
        if (slot == kNoSlot)
            return false;
        EraseSlot(slot);
        return true;
    }

    void clear()
    {
        std::vector<K*>().swap(m_keys);
        Values none;
        Values::SwapValues(none);
        m_count = 0;
        m_bits = 0;
    }

private:
    static constexpr size_t kFirstSize = 16;

    size_t Mask() const { return m_keys.size() - 1; }

    // Fibonacci hashing of the address without its alignment bits, taking the product's top bits.
    size_t Home(const K* key) const
    {
        const std::uint64_t bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key) >> 3);
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - m_bits));
    }

    size_t FreeSlotFor(const K* key) const
    {
        size_t i = Home(key);
        while (m_keys[i] != nullptr)
            i = (i + 1) & Mask();
        return i;
    }

    // Both arrays are allocated before anything moves: a failed allocation leaves the table unchanged.
    void Resize(size_t slots)
    {
        std::vector<K*> keys(slots, nullptr);
        Values values(slots);
        keys.swap(m_keys);
        Values::SwapValues(values);
        m_bits = 0;
        while ((size_t(1) << m_bits) < slots)
            ++m_bits;
        for (size_t i = 0; i < keys.size(); ++i)
        {
            if (keys[i] == nullptr)
                continue;
            const size_t slot = FreeSlotFor(keys[i]);
            m_keys[slot] = keys[i];
            Values::MoveValueFrom(values, i, slot);
        }
    }

    // Shrinking only saves memory: when it cannot allocate, the larger table stays.
    void ShrinkIfPossible(size_t slots)
    {
        try
        {
            Resize(slots);
        }
        catch (const std::bad_alloc&)
        {
        }
    }

    std::vector<K*> m_keys; // a power of two in size, or empty; null marks a free slot
    size_t m_count = 0;     // filled slots
    int m_bits = 0;         // log2 of the table size
};

// Walks the filled slots of a table in slot order; Access::Get(table, slot) gives what the iterator shows, of
// type Access::Reference (a reference, or an entry made on access).
template<typename Table, typename Access> class CFilledSlotIterator
{
public:
    typedef typename Access::Category iterator_category;
    typedef typename Access::Value value_type;
    typedef std::ptrdiff_t difference_type;
    typedef const value_type* pointer;
    typedef typename Access::Reference reference;

    CFilledSlotIterator() = default;
    CFilledSlotIterator(const Table* table, size_t slot) : m_pTable(table), m_slot(table->NextFilled(slot)) {}
    reference operator*() const { return Access::Get(*m_pTable, m_slot); }
    CFilledSlotIterator& operator++()
    {
        m_slot = m_pTable->NextFilled(m_slot + 1);
        return *this;
    }
    CFilledSlotIterator operator++(int)
    {
        CFilledSlotIterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const CFilledSlotIterator& other) const { return m_slot == other.m_slot; }
    bool operator!=(const CFilledSlotIterator& other) const { return m_slot != other.m_slot; }

private:
    const Table* m_pTable = nullptr; // not owned
    size_t m_slot = 0;               // a filled slot, or the slot count at the end
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_POINTERTABLE_H
