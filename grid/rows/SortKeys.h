// CSortKeys: the sort keys a row caches, one per sort level. Most grids sort on one or two levels, so two keys
// live in the row itself and binding a row costs no heap call for them.
#ifndef GRID_ROWS_SORTKEYS_H
#define GRID_ROWS_SORTKEYS_H

#include "common/base/Value.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace Quorix
{
namespace GUI
{

// Up to kCapacity keys. Past two, all keys move to one heap block of kCapacity that the keys keep until they are
// destroyed, so a row that took them once takes them again without a heap call. Moving and swapping never raise.
class CSortKeys
{
public:
    static constexpr size_t kCapacity = 5; // the most sort levels

    CSortKeys() noexcept = default;
    // Delegating, so that the destructor frees the heap block when a copy raises.
    CSortKeys(std::initializer_list<Common::CValue> keys) : CSortKeys() // the first kCapacity
    {
        for (const Common::CValue& key : keys)
        {
            if (m_count == kCapacity)
                break;
            push_back(Common::CValue(key));
        }
    }
    CSortKeys(const CSortKeys& other) : CSortKeys()
    {
        for (const Common::CValue& key : other)
            push_back(Common::CValue(key));
    }
    CSortKeys(CSortKeys&& other) noexcept { swap(other); }
    CSortKeys& operator=(CSortKeys other) noexcept
    {
        swap(other);
        return *this;
    }
    ~CSortKeys() { delete[] m_pHeap; }

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const Common::CValue& operator[](size_t i) const { return Data()[i]; }
    const Common::CValue* begin() const { return Data(); }
    const Common::CValue* end() const { return Data() + m_count; }

    // Ignored when kCapacity keys are held; may raise std::bad_alloc on the way past two keys, then nothing
    // changed.
    void push_back(Common::CValue&& key)
    {
        if (m_count == kCapacity)
            return;
        if (m_pHeap == nullptr && m_count == kInline)
        {
            m_pHeap = new Common::CValue[kCapacity];
            for (size_t i = 0; i < kInline; ++i)
                m_pHeap[i] = std::move(m_inline[i]);
        }
        Data()[m_count++] = std::move(key);
    }

    void clear() noexcept
    {
        Common::CValue* keys = Data();
        for (size_t i = 0; i < m_count; ++i)
            keys[i] = Common::CValue();
        m_count = 0;
    }

    void swap(CSortKeys& other) noexcept
    {
        for (size_t i = 0; i < kInline; ++i)
            std::swap(m_inline[i], other.m_inline[i]);
        std::swap(m_pHeap, other.m_pHeap);
        std::swap(m_count, other.m_count);
    }

private:
    static constexpr size_t kInline = 2;

    Common::CValue* Data() { return m_pHeap != nullptr ? m_pHeap : m_inline; }
    const Common::CValue* Data() const { return m_pHeap != nullptr ? m_pHeap : m_inline; }

    Common::CValue m_inline[kInline];  // the keys while there is no heap block; empty values after
    Common::CValue* m_pHeap = nullptr; // owned; kCapacity values, the keys first, once more than two were held
    std::uint32_t m_count = 0;         // keys held
};

} // namespace GUI
} // namespace Quorix

#endif
