// CPointerSet: a set of pointers in one flat table (open addressing, linear probing), for membership tests that
// must not touch the pointed-to objects: one probe run in one array instead of a bucket and a node.
#ifndef GRID_ROWS_POINTERSET_H
#define GRID_ROWS_POINTERSET_H

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace Quorix
{
namespace GUI
{

// Null is never a member. The table is a power of two at most half full; erasing shifts the following run back,
// so no tombstones accumulate. Not thread-safe; iteration order is unspecified, and inserting or erasing
// invalidates iterators.
template<typename T> class CPointerSet
{
public:
    class const_iterator
    {
    public:
        typedef std::forward_iterator_tag iterator_category;
        typedef T* value_type;
        typedef std::ptrdiff_t difference_type;
        typedef T* const* pointer;
        typedef T* const& reference;

        const_iterator() = default;
        reference operator*() const { return (*m_pSlots)[m_index]; }
        const_iterator& operator++()
        {
            ++m_index;
            SkipEmpty();
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }
        bool operator!=(const const_iterator& other) const { return m_index != other.m_index; }

    private:
        friend class CPointerSet;
        const_iterator(const std::vector<T*>* slots, size_t index) : m_pSlots(slots), m_index(index) { SkipEmpty(); }
        void SkipEmpty()
        {
            while (m_index < m_pSlots->size() && (*m_pSlots)[m_index] == nullptr)
                ++m_index;
        }
        const std::vector<T*>* m_pSlots = nullptr; // not owned
        size_t m_index = 0;                        // a filled slot, or the table size at the end
    };

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const_iterator begin() const { return const_iterator(&m_slots, 0); }
    const_iterator end() const { return const_iterator(&m_slots, m_slots.size()); }

    bool Contains(const T* pointer) const
    {
        if (pointer == nullptr || m_slots.empty())
            return false;
        for (size_t i = Home(pointer);; i = (i + 1) & Mask())
        {
            if (m_slots[i] == pointer)
                return true;
            if (m_slots[i] == nullptr)
                return false;
        }
    }

    // False when the pointer is null or already a member.
    bool Insert(T* pointer)
    {
        if (pointer == nullptr || Contains(pointer))
            return false;
        if ((m_count + 1) * 2 > m_slots.size())
            Resize(m_slots.empty() ? kFirstSize : m_slots.size() * 2);
        Place(pointer);
        ++m_count;
        return true;
    }

    // False when the pointer is not a member.
    bool Erase(const T* pointer)
    {
        if (pointer == nullptr || m_slots.empty())
            return false;
        size_t hole = Home(pointer);
        while (m_slots[hole] != pointer)
        {
            if (m_slots[hole] == nullptr)
                return false;
            hole = (hole + 1) & Mask();
        }
        // Members after the hole whose home does not lie cyclically in (hole, i] move back into it.
        for (size_t i = (hole + 1) & Mask(); m_slots[i] != nullptr; i = (i + 1) & Mask())
        {
            const size_t home = Home(m_slots[i]);
            const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (!stays)
            {
                m_slots[hole] = m_slots[i];
                hole = i;
            }
        }
        m_slots[hole] = nullptr;
        --m_count;
        if (m_slots.size() > kFirstSize && m_count * 8 < m_slots.size())
            Resize(m_slots.size() / 2);
        return true;
    }

    void clear()
    {
        m_slots.clear();
        m_slots.shrink_to_fit();
        m_count = 0;
    }

private:
    static constexpr size_t kFirstSize = 16;

    size_t Mask() const { return m_slots.size() - 1; }

    // Fibonacci hashing of the address without its alignment bits, taking the product's top bits.
    size_t Home(const T* pointer) const
    {
        const std::uint64_t key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer) >> 3);
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - m_bits));
    }

    void Place(T* pointer)
    {
        size_t i = Home(pointer);
        while (m_slots[i] != nullptr)
            i = (i + 1) & Mask();
        m_slots[i] = pointer;
    }

    void Resize(size_t slots)
    {
        std::vector<T*> old;
        old.swap(m_slots);
        m_slots.assign(slots, nullptr);
        m_bits = 0;
        while ((size_t(1) << m_bits) < slots)
            ++m_bits;
        for (T* pointer : old)
        {
            if (pointer != nullptr)
                Place(pointer);
        }
    }

    std::vector<T*> m_slots; // a power of two in size, or empty; null marks a free slot
    size_t m_count = 0;      // members
    int m_bits = 0;          // log2 of the table size
};

} // namespace GUI
} // namespace Quorix

#endif
