// CChunkedSequence: an ordered sequence kept in chunks of a bounded size, so that inserting or erasing in the
// middle of a large sequence moves at most one chunk's elements instead of half the sequence.
#ifndef GRID_ROWS_CHUNKEDSEQUENCE_H
#define GRID_ROWS_CHUNKEDSEQUENCE_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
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
// A Fenwick tree over the chunk sizes turns an index into a chunk and a chunk into its start in O(log chunks);
// splitting and joining chunks rebuilds it, which happens once per hundreds of single changes. Positions are
// element indexes; not thread-safe.
template<typename T, typename Placement = NoChunkPlacement> class CChunkedSequence
{
    struct Chunk
    {
        std::vector<T> items; // never empty while the chunk is in the sequence
        size_t number;        // position among the chunks
    };

public:
    static constexpr size_t kMaxChunk = 1024; // a chunk past this splits in two
    static constexpr size_t kFillChunk = 512; // chunk size when a run of elements is laid out anew
    static constexpr size_t kMinChunk = 128;  // a chunk below this joins a neighbour when the two fit in one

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
        const Place place = Locate(index);
        return m_pBody->chunks[place.number]->items[place.offset];
    }
    // Replaces the element at the index; the new one is placed in that chunk.
    void Set(size_t index, const T& value)
    {
        const Place place = Locate(index);
        Chunk* chunk = m_pBody->chunks[place.number];
        chunk->items[place.offset] = value;
        Placement::Place(chunk->items[place.offset], chunk);
        m_pBody->lasts[place.number] = chunk->items.back();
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
            LayOut(0, std::vector<T>(1, value));
            Rebuild();
            return;
        }
        Place place;
        if (index >= m_pBody->size)
            place = Place{m_pBody->chunks.size() - 1, m_pBody->chunks.back()->items.size()};
        else
            place = Locate(index);
        Chunk* chunk = m_pBody->chunks[place.number];
        chunk->items.insert(chunk->items.begin() + place.offset, value);
        Placement::Place(chunk->items[place.offset], chunk);
        if (chunk->items.size() > kMaxChunk)
        {
            Split(place.number);
            Rebuild();
        }
        else
        {
            Grow(place.number, 1);
            m_pBody->lasts[place.number] = chunk->items.back();
        }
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
        if (Make().chunks.empty() || index >= m_pBody->size)
        {
            LayOut(m_pBody->chunks.size(), added);
            Rebuild();
            return;
        }
        // The chunk that holds the index is laid out again with the new elements inside it.
        const Place place = Locate(index);
        Chunk* chunk = m_pBody->chunks[place.number];
        std::vector<T> run;
        run.reserve(chunk->items.size() + added.size());
        run.insert(run.end(), chunk->items.begin(), chunk->items.begin() + place.offset);
        run.insert(run.end(), added.begin(), added.end());
        run.insert(run.end(), chunk->items.begin() + place.offset, chunk->items.end());
        delete chunk;
        m_pBody->chunks.erase(m_pBody->chunks.begin() + place.number);
        LayOut(place.number, run);
        Rebuild();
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
        Place place = Locate(first);
        size_t count = last - first;
        const size_t changed = place.number;
        bool reshaped = false;
        while (count > 0)
        {
            Chunk* chunk = m_pBody->chunks[place.number];
            const size_t taken = std::min(count, chunk->items.size() - place.offset);
            chunk->items.erase(chunk->items.begin() + place.offset, chunk->items.begin() + place.offset + taken);
            count -= taken;
            if (chunk->items.empty())
            {
                delete chunk;
                m_pBody->chunks.erase(m_pBody->chunks.begin() + place.number);
                reshaped = true;
            }
            else
            {
                if (!reshaped)
                {
                    Grow(place.number, -static_cast<std::ptrdiff_t>(taken));
                    m_pBody->lasts[place.number] = chunk->items.back();
                }
                ++place.number;
            }
            place.offset = 0;
        }
        // A small chunk joins a neighbour, so erasing keeps the chunk count near size / chunk size.
        const size_t from = changed > 0 ? changed - 1 : 0;
        for (size_t i = from; i + 1 < m_pBody->chunks.size() && i <= changed + 1; ++i)
        {
            const size_t a = m_pBody->chunks[i]->items.size();
            const size_t b = m_pBody->chunks[i + 1]->items.size();
            if ((a < kMinChunk || b < kMinChunk) && a + b <= kMaxChunk)
            {
                Join(i);
                reshaped = true;
            }
        }
        if (reshaped)
            Rebuild();
    }

    // Replaces the whole sequence by [first, last).
    template<typename It> void Assign(It first, It last)
    {
        clear();
        std::vector<T> run(first, last);
        if (run.empty())
            return;
        Make();
        LayOut(0, run);
        Rebuild();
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
        const Place place = Locate(index);
        return const_iterator(&m_pBody->chunks, place.number, place.offset);
    }

    // std::rotate on [first, last) with middle becoming the first; the moved elements are placed again.
    void Rotate(size_t first, size_t middle, size_t last)
    {
        if (first >= middle || middle >= last || last > size())
            return;
        std::vector<T> run = Copy(first, last);
        std::rotate(run.begin(), run.begin() + (middle - first), run.end());
        Place place = Locate(first);
        for (const T& value : run)
        {
            if (place.offset == m_pBody->chunks[place.number]->items.size())
                place = Place{place.number + 1, 0};
            Chunk* chunk = m_pBody->chunks[place.number];
            chunk->items[place.offset] = value;
            Placement::Place(chunk->items[place.offset++], chunk);
            m_pBody->lasts[place.number] = chunk->items.back();
        }
    }

    // The first index in [first, last) whose element fails pred, where pred holds for a prefix of the range and
    // fails for the rest; last when it holds throughout. A binary search over the chunks, then within one.
    template<typename Pred> size_t PartitionPoint(size_t first, size_t last, Pred pred) const
    {
        last = std::min(last, size());
        if (first >= last)
            return last;
        const Place from = Locate(first);
        const Place to = Locate(last - 1);
        // The first chunk whose last element within the range fails pred holds the answer; whole chunks are
        // judged by the copy of their last element, without reaching the chunk.
        const size_t whole = to.number - from.number;
        const size_t chunk = from.number + FirstFailing(m_pBody->lasts.data() + from.number, whole, pred);
        if (chunk == to.number && pred(m_pBody->chunks[chunk]->items[to.offset]))
            return last;
        const std::vector<T>& items = m_pBody->chunks[chunk]->items;
        const size_t begin = chunk == from.number ? from.offset : 0;
        const size_t end = chunk == to.number ? to.offset + 1 : items.size();
        return StartOf(chunk) + begin + FirstFailing(items.data() + begin, end - begin, pred);
    }

    // The index of an element that Placement placed in chunk, trying hint first; size() when it is not there.
    size_t IndexOf(const T& value, const void* chunkTag, size_t hint) const
    {
        const Chunk* chunk = static_cast<const Chunk*>(chunkTag);
        if (!m_pBody || chunk == nullptr || chunk->number >= m_pBody->chunks.size() ||
            m_pBody->chunks[chunk->number] != chunk)
            return size();
        const size_t start = StartOf(chunk->number);
        if (hint >= start && hint - start < chunk->items.size() && chunk->items[hint - start] == value)
            return hint;
        const auto found = std::find(chunk->items.begin(), chunk->items.end(), value);
        return found != chunk->items.end() ? start + static_cast<size_t>(found - chunk->items.begin()) : size();
    }

private:
    // The first of the count elements that fails pred (count when none does), by binary search. Elements that
    // are pointers have the targets of every probe up to kLookahead steps ahead fetched before pred judges the
    // middle one: a probe's memory was asked for that many steps earlier, so a search among rows spread over a
    // large heap waits about a kLookahead-th of a memory access per step instead of a whole one.
    template<typename Pred> static size_t FirstFailing(const T* items, size_t count, Pred pred)
    {
        size_t first = 0;
        while (count > 0)
        {
            const size_t half = count / 2;
            if constexpr (std::is_pointer<T>::value)
                PrefetchProbes<kLookahead>(items, first, half, count);
            if (pred(items[first + half]))
            {
                first += half + 1;
                count -= half + 1;
            }
            else
            {
                count = half;
            }
        }
        return first;
    }

    static constexpr int kLookahead = 3;

    // The probes of both outcomes of the step at (first, count), whose middle is half, and of the steps after
    // them, Depth steps deep.
    template<int Depth> static void PrefetchProbes(const T* items, size_t first, size_t half, size_t count)
    {
        if constexpr (Depth > 0)
        {
            const size_t below = half;
            const size_t above = count - half - 1;
            if (below > 0)
            {
                __builtin_prefetch(items[first + below / 2]);
                PrefetchProbes<Depth - 1>(items, first, below / 2, below);
            }
            if (above > 0)
            {
                __builtin_prefetch(items[first + half + 1 + above / 2]);
                PrefetchProbes<Depth - 1>(items, first + half + 1, above / 2, above);
            }
        }
    }

    struct Place
    {
        size_t number; // the chunk
        size_t offset; // within it
    };

    // The chunk and offset of an index below the size: a descent of the tree.
    Place Locate(size_t index) const
    {
        const std::vector<size_t>& tree = m_pBody->tree;
        const size_t count = m_pBody->chunks.size();
        size_t position = 0;
        size_t rest = index;
        for (size_t step = m_pBody->topStep; step > 0; step >>= 1)
        {
            if (position + step <= count && tree[position + step] <= rest)
            {
                position += step;
                rest -= tree[position];
            }
        }
        return Place{position, rest};
    }

    // The index of the chunk's first element.
    size_t StartOf(size_t number) const
    {
        size_t start = 0;
        for (size_t i = number; i > 0; i -= i & (~i + 1))
            start += m_pBody->tree[i];
        return start;
    }

    // The chunk's size changed by delta.
    void Grow(size_t number, std::ptrdiff_t delta)
    {
        const size_t count = m_pBody->chunks.size();
        for (size_t i = number + 1; i <= count; i += i & (~i + 1))
            m_pBody->tree[i] += static_cast<size_t>(delta);
        m_pBody->size += static_cast<size_t>(delta);
    }

    // After chunks came or went: numbers, the tree and the size anew.
    void Rebuild()
    {
        Body& body = *m_pBody;
        const size_t count = body.chunks.size();
        body.tree.assign(count + 1, 0);
        body.lasts.resize(count);
        body.size = 0;
        body.topStep = 1;
        while (body.topStep * 2 <= count)
            body.topStep *= 2;
        for (size_t i = 1; i <= count; ++i)
        {
            Chunk* chunk = body.chunks[i - 1];
            chunk->number = i - 1;
            body.lasts[i - 1] = chunk->items.back();
            body.tree[i] += chunk->items.size();
            body.size += chunk->items.size();
            const size_t parent = i + (i & (~i + 1));
            if (parent <= count)
                body.tree[parent] += body.tree[i];
        }
    }

    // Lays the run out as new chunks of kFillChunk elements, inserted before chunk number; Rebuild follows.
    void LayOut(size_t number, const std::vector<T>& run)
    {
        std::vector<Chunk*> made;
        for (size_t i = 0; i < run.size(); i += kFillChunk)
        {
            const size_t end = std::min(run.size(), i + kFillChunk);
            Chunk* chunk = new Chunk{std::vector<T>(run.begin() + i, run.begin() + end), 0};
            for (T& item : chunk->items)
                Placement::Place(item, chunk);
            made.push_back(chunk);
        }
        m_pBody->chunks.insert(m_pBody->chunks.begin() + number, made.begin(), made.end());
    }

    // Moves the second half of the chunk into a new chunk after it; Rebuild follows.
    void Split(size_t number)
    {
        Chunk* chunk = m_pBody->chunks[number];
        const size_t half = chunk->items.size() / 2;
        Chunk* second = new Chunk{std::vector<T>(chunk->items.begin() + half, chunk->items.end()), 0};
        chunk->items.resize(half);
        for (T& item : second->items)
            Placement::Place(item, second);
        m_pBody->chunks.insert(m_pBody->chunks.begin() + number + 1, second);
    }

    // Moves chunk number + 1 into chunk number; Rebuild follows.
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
    }

    // Out of line, so that an empty sequence (the children of a leaf row) costs one pointer.
    struct Body
    {
        std::vector<Chunk*> chunks; // owned, in order
        std::vector<size_t> tree;   // 1-based Fenwick tree over the chunk sizes
        std::vector<T> lasts;       // each chunk's last element, for searches over the chunks
        size_t size = 0;            // elements in all chunks
        size_t topStep = 1;         // the largest power of two not above the chunk count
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
