// CChunkedSequence: an ordered sequence kept in chunks of a bounded size, so that inserting or erasing in the
// middle of a large sequence moves at most one chunk's elements instead of half the sequence.
#ifndef GRID_ROWS_CHUNKEDSEQUENCE_H
#define GRID_ROWS_CHUNKEDSEQUENCE_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace Quorix
{
namespace GUI
{

// The default placement: elements are not told which chunk holds them.
struct NoChunkPlacement
{
    template<typename T> static void Place(T&, const void*) {}
};

// Elements are values (pointers here). Placement::Place(element, chunk) is called whenever an element is put into
// a chunk, so an element may remember its chunk and be found by IndexOf without a search of the whole sequence.
// Chunk starts are numbered lazily: a change invalidates the starts after the changed chunk, and a look-up past
// the valid prefix renumbers forward only as far as it needs. Positions are element indexes; not thread-safe.
template<typename T, typename Placement = NoChunkPlacement> class CChunkedSequence
{
    struct Chunk
    {
        std::vector<T> items; // never empty while the chunk is in the sequence
        size_t start;         // index of the first item; trusted for chunks in the valid prefix
        size_t number;        // position among the chunks; trusted for chunks in the valid prefix
    };

public:
    static constexpr size_t kMaxChunk = 1024; // a chunk past this splits in two
    static constexpr size_t kFillChunk = 512; // chunk size when a run of elements is laid out anew

    class const_iterator
    {
    public:
        typedef std::bidirectional_iterator_tag iterator_category;
        typedef T value_type;
        typedef std::ptrdiff_t difference_type;
        typedef const T* pointer;
        typedef const T& reference;

        const_iterator() = default;
        reference operator*() const { return (*m_pChunks)[m_chunk]->items[m_offset]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++()
        {
            if (++m_offset == (*m_pChunks)[m_chunk]->items.size())
            {
                ++m_chunk;
                m_offset = 0;
            }
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        const_iterator& operator--()
        {
            if (m_offset == 0)
                m_offset = (*m_pChunks)[--m_chunk]->items.size();
            --m_offset;
            return *this;
        }
        const_iterator operator--(int)
        {
            const_iterator old = *this;
            --*this;
            return old;
        }
        bool operator==(const const_iterator& other) const
        {
            return m_chunk == other.m_chunk && m_offset == other.m_offset;
        }
        bool operator!=(const const_iterator& other) const { return !(*this == other); }

    private:
        friend class CChunkedSequence;
        const_iterator(const std::vector<Chunk*>* chunks, size_t chunk, size_t offset)
            : m_pChunks(chunks), m_chunk(chunk), m_offset(offset)
        {
        }
        const std::vector<Chunk*>* m_pChunks = nullptr; // not owned
        size_t m_chunk = 0;                             // the chunk's number; the chunk count at the end
        size_t m_offset = 0;                            // within the chunk; 0 at the end
    };
    typedef const_iterator iterator;
    typedef std::reverse_iterator<const_iterator> const_reverse_iterator;
    typedef T value_type;

    CChunkedSequence() = default;
    ~CChunkedSequence() { clear(); }
    CChunkedSequence(const CChunkedSequence&) = delete;
    CChunkedSequence& operator=(const CChunkedSequence&) = delete;

    size_t size() const { return m_pBody ? m_pBody->size : 0; }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return const_iterator(m_pBody ? &m_pBody->chunks : &NoChunks(), 0, 0); }
    const_iterator end() const
    {
        return m_pBody ? const_iterator(&m_pBody->chunks, m_pBody->chunks.size(), 0) : begin();
    }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    const T& front() const { return m_pBody->chunks.front()->items.front(); }
    const T& back() const { return m_pBody->chunks.back()->items.back(); }

    const T& operator[](size_t index) const
    {
        const size_t chunk = Locate(index);
        return m_pBody->chunks[chunk]->items[index - m_pBody->chunks[chunk]->start];
    }
    // Replaces the element at the index; the new one is placed in that chunk.
    void Set(size_t index, const T& value)
    {
        const size_t chunk = Locate(index);
        T& slot = m_pBody->chunks[chunk]->items[index - m_pBody->chunks[chunk]->start];
        slot = value;
        Placement::Place(slot, m_pBody->chunks[chunk]);
    }

    void clear()
    {
        if (!m_pBody)
            return;
        for (Chunk* chunk : m_pBody->chunks)
            delete chunk;
        m_pBody.reset();
    }

    void swap(CChunkedSequence& other) { m_pBody.swap(other.m_pBody); }

    void push_back(const T& value) { Insert(size(), value); }

    // Inserts before the index (the size appends).
    void Insert(size_t index, const T& value)
    {
        if (Make().chunks.empty())
        {
            AppendChunk(&value, &value + 1);
            return;
        }
        const size_t number = index == m_pBody->size ? m_pBody->chunks.size() - 1 : Locate(index);
        Chunk* chunk = m_pBody->chunks[number];
        const size_t offset = index - StartOf(number);
        chunk->items.insert(chunk->items.begin() + offset, value);
        Placement::Place(chunk->items[offset], chunk);
        ++m_pBody->size;
        Invalidate(number + 1);
        if (chunk->items.size() > kMaxChunk)
            Split(number);
    }

    // Inserts the elements of [first, last) before the index, in their order.
    template<typename It> void Insert(size_t index, It first, It last)
    {
        std::vector<T> added(first, last);
        if (added.empty())
            return;
        if (added.size() == 1)
        {
            Insert(index, added.front());
            return;
        }
        if (Make().chunks.empty() || index == m_pBody->size)
        {
            LayOut(m_pBody->chunks.size(), added);
            return;
        }
        // The chunk that holds the index is laid out again with the new elements inside it.
        const size_t number = Locate(index);
        Chunk* chunk = m_pBody->chunks[number];
        const size_t offset = index - chunk->start;
        std::vector<T> run;
        run.reserve(chunk->items.size() + added.size());
        run.insert(run.end(), chunk->items.begin(), chunk->items.begin() + offset);
        run.insert(run.end(), added.begin(), added.end());
        run.insert(run.end(), chunk->items.begin() + offset, chunk->items.end());
        m_pBody->size -= chunk->items.size();
        delete chunk;
        m_pBody->chunks.erase(m_pBody->chunks.begin() + number);
        Invalidate(number);
        LayOut(number, run);
    }

    // Erases the elements of [first, last).
    void Erase(size_t first, size_t last)
    {
        last = std::min(last, size());
        if (first >= last)
            return;
        if (last - first == m_pBody->size)
        {
            clear();
            return;
        }
        size_t number = Locate(first);
        size_t offset = first - m_pBody->chunks[number]->start;
        size_t count = last - first;
        const size_t changed = number;
        while (count > 0)
        {
            Chunk* chunk = m_pBody->chunks[number];
            const size_t taken = std::min(count, chunk->items.size() - offset);
            chunk->items.erase(chunk->items.begin() + offset, chunk->items.begin() + offset + taken);
            m_pBody->size -= taken;
            count -= taken;
            if (chunk->items.empty())
            {
                delete chunk;
                m_pBody->chunks.erase(m_pBody->chunks.begin() + number);
            }
            else
            {
                ++number;
            }
            offset = 0;
        }
        Invalidate(changed);
        // Neighbours that fit in one chunk are joined, so erasing keeps the chunk count near size / chunk size.
        const size_t from = changed > 0 ? changed - 1 : 0;
        for (size_t i = from; i + 1 < m_pBody->chunks.size() && i <= changed + 1;)
        {
            if (m_pBody->chunks[i]->items.size() + m_pBody->chunks[i + 1]->items.size() <= kMaxChunk)
                Join(i);
            else
                ++i;
        }
    }

    // Replaces the whole sequence by [first, last).
    template<typename It> void Assign(It first, It last)
    {
        clear();
        std::vector<T> run(first, last);
        if (!run.empty())
        {
            Make();
            LayOut(0, run);
        }
    }

    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }
    // The elements of [first, last) in order.
    std::vector<T> Copy(size_t first, size_t last) const
    {
        std::vector<T> out;
        if (first >= last || last > size())
            return out;
        out.reserve(last - first);
        const_iterator it = IteratorAt(first);
        for (size_t i = first; i < last; ++i, ++it)
            out.push_back(*it);
        return out;
    }
    const_iterator IteratorAt(size_t index) const
    {
        if (index >= size())
            return end();
        const size_t number = Locate(index);
        return const_iterator(&m_pBody->chunks, number, index - m_pBody->chunks[number]->start);
    }

    // std::rotate on [first, last) with middle becoming the first; the moved elements are placed again.
    void Rotate(size_t first, size_t middle, size_t last)
    {
        if (first >= middle || middle >= last || last > size())
            return;
        std::vector<T> run = Copy(first, last);
        std::rotate(run.begin(), run.begin() + (middle - first), run.end());
        size_t number = Locate(first);
        size_t offset = first - m_pBody->chunks[number]->start;
        for (const T& value : run)
        {
            if (offset == m_pBody->chunks[number]->items.size())
            {
                ++number;
                offset = 0;
            }
            T& slot = m_pBody->chunks[number]->items[offset++];
            slot = value;
            Placement::Place(slot, m_pBody->chunks[number]);
        }
    }

    // The first index in [first, last) whose element fails pred, where pred holds for a prefix of the range and
    // fails for the rest; last when it holds throughout. A binary search over the chunks, then within one.
    template<typename Pred> size_t PartitionPoint(size_t first, size_t last, Pred pred) const
    {
        last = std::min(last, size());
        if (first >= last)
            return last;
        const size_t firstChunk = Locate(first);
        const size_t lastChunk = Locate(last - 1);
        // The first chunk whose last element within the range fails pred holds the answer.
        size_t low = firstChunk;
        size_t high = lastChunk + 1;
        while (low < high)
        {
            const size_t mid = low + (high - low) / 2;
            const Chunk* chunk = m_pBody->chunks[mid];
            const size_t end = mid == lastChunk ? last - chunk->start : chunk->items.size();
            if (pred(chunk->items[end - 1]))
                low = mid + 1;
            else
                high = mid;
        }
        if (low > lastChunk)
            return last;
        const Chunk* chunk = m_pBody->chunks[low];
        const size_t begin = low == firstChunk ? first - chunk->start : 0;
        const size_t end = low == lastChunk ? last - chunk->start : chunk->items.size();
        const auto found = std::partition_point(chunk->items.begin() + begin, chunk->items.begin() + end, pred);
        return chunk->start + static_cast<size_t>(found - chunk->items.begin());
    }

    // The index of an element that Placement placed in chunk, trying hint first; size() when it is not there.
    size_t IndexOf(const T& value, const void* chunkTag, size_t hint) const
    {
        if (!m_pBody)
            return 0;
        const size_t number = NumberOf(static_cast<const Chunk*>(chunkTag));
        if (number == m_pBody->chunks.size())
            return m_pBody->size;
        const Chunk* chunk = m_pBody->chunks[number];
        if (hint >= chunk->start && hint - chunk->start < chunk->items.size() &&
            chunk->items[hint - chunk->start] == value)
            return hint;
        const auto found = std::find(chunk->items.begin(), chunk->items.end(), value);
        return found != chunk->items.end() ? chunk->start + static_cast<size_t>(found - chunk->items.begin())
                                           : m_pBody->size;
    }

private:
    // The chunk number holding the index (< size), numbering chunk starts forward as far as needed.
    size_t Locate(size_t index) const
    {
        if (m_pBody->validStarts > 0)
        {
            const Chunk* lastValid = m_pBody->chunks[m_pBody->validStarts - 1];
            if (index < lastValid->start + lastValid->items.size())
            {
                const auto it =
                    std::upper_bound(m_pBody->chunks.begin(), m_pBody->chunks.begin() + m_pBody->validStarts, index,
                                     [](size_t i, const Chunk* chunk) { return i < chunk->start; });
                return static_cast<size_t>(it - m_pBody->chunks.begin()) - 1;
            }
        }
        while (m_pBody->validStarts < m_pBody->chunks.size())
        {
            const size_t number = NumberNext();
            const Chunk* chunk = m_pBody->chunks[number];
            if (index < chunk->start + chunk->items.size())
                return number;
        }
        return m_pBody->chunks.size() - 1;
    }

    // Numbers the first chunk past the valid prefix and answers its number.
    size_t NumberNext() const
    {
        const size_t number = m_pBody->validStarts;
        Chunk* chunk = m_pBody->chunks[number];
        chunk->start = number == 0 ? 0 : m_pBody->chunks[number - 1]->start + m_pBody->chunks[number - 1]->items.size();
        chunk->number = number;
        ++m_pBody->validStarts;
        return number;
    }

    size_t StartOf(size_t number) const
    {
        while (m_pBody->validStarts <= number)
            NumberNext();
        return m_pBody->chunks[number]->start;
    }

    // The number of the chunk, or the chunk count when the sequence does not hold it.
    size_t NumberOf(const Chunk* chunk) const
    {
        if (chunk == nullptr)
            return m_pBody->chunks.size();
        if (chunk->number < m_pBody->validStarts && m_pBody->chunks[chunk->number] == chunk)
            return chunk->number;
        while (m_pBody->validStarts < m_pBody->chunks.size())
        {
            const size_t number = NumberNext();
            if (m_pBody->chunks[number] == chunk)
                return number;
        }
        return m_pBody->chunks.size();
    }

    void Invalidate(size_t number) { m_pBody->validStarts = std::min(m_pBody->validStarts, number); }

    void AppendChunk(const T* first, const T* last)
    {
        Chunk* chunk = new Chunk{std::vector<T>(first, last), 0, 0};
        for (T& item : chunk->items)
            Placement::Place(item, chunk);
        m_pBody->size += chunk->items.size();
        m_pBody->chunks.push_back(chunk);
    }

    // Lays the run out as new chunks of kFillChunk elements, inserted before chunk number.
    void LayOut(size_t number, const std::vector<T>& run)
    {
        std::vector<Chunk*> made;
        for (size_t i = 0; i < run.size(); i += kFillChunk)
        {
            const size_t end = std::min(run.size(), i + kFillChunk);
            Chunk* chunk = new Chunk{std::vector<T>(run.begin() + i, run.begin() + end), 0, 0};
            for (T& item : chunk->items)
                Placement::Place(item, chunk);
            made.push_back(chunk);
        }
        m_pBody->chunks.insert(m_pBody->chunks.begin() + number, made.begin(), made.end());
        m_pBody->size += run.size();
        Invalidate(number);
    }

    void Split(size_t number)
    {
        Chunk* chunk = m_pBody->chunks[number];
        const size_t half = chunk->items.size() / 2;
        Chunk* second = new Chunk{std::vector<T>(chunk->items.begin() + half, chunk->items.end()), 0, 0};
        chunk->items.resize(half);
        for (T& item : second->items)
            Placement::Place(item, second);
        m_pBody->chunks.insert(m_pBody->chunks.begin() + number + 1, second);
        Invalidate(number + 1);
    }

    // Moves chunk number + 1 into chunk number.
    void Join(size_t number)
    {
        Chunk* chunk = m_pBody->chunks[number];
        Chunk* next = m_pBody->chunks[number + 1];
        const size_t from = chunk->items.size();
        chunk->items.insert(chunk->items.end(), next->items.begin(), next->items.end());
        for (size_t i = from; i < chunk->items.size(); ++i)
            Placement::Place(chunk->items[i], chunk);
        delete next;
        m_pBody->chunks.erase(m_pBody->chunks.begin() + number + 1);
        Invalidate(number + 1);
    }

    // Out of line, so that an empty sequence (the children of a leaf row) costs one pointer.
    struct Body
    {
        std::vector<Chunk*> chunks; // owned, in order
        size_t size = 0;            // elements in all chunks
        size_t validStarts = 0;     // chunks [0, validStarts) carry their right start and number
    };
    static const std::vector<Chunk*>& NoChunks()
    {
        static const std::vector<Chunk*> none;
        return none;
    }
    Body& Make()
    {
        if (!m_pBody)
            m_pBody.reset(new Body);
        return *m_pBody;
    }

    std::unique_ptr<Body> m_pBody; // null while the sequence is empty
};

} // namespace GUI
} // namespace Quorix

#endif
