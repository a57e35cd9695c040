// CGdiCache: the pens and brushes one paint pass shares among its cells.
#ifndef PRESENTATION_DRAW_GDICACHE_H
#define PRESENTATION_DRAW_GDICACHE_H

#include <windows.h>

#include <vector>

namespace Quorix
{
namespace GUI
{

// Made by the painter for one pass (on its stack) and named by the grid draw context, so the primitives
// create each pen and brush once per pass instead of once per cell. Owns what it made and deletes it with
// itself; a handle it gave out stays valid until then and must not be deleted by the caller. Grid-window
// thread only.
class CGdiCache
{
public:
    enum PenKind
    {
        SolidPen = 0,  // PS_SOLID, width 1
        DottedPen = 1, // cosmetic PS_ALTERNATE, every other pixel
        HairPen = 2    // PS_SOLID, width 0
    };

    CGdiCache() = default;
    ~CGdiCache();
    CGdiCache(const CGdiCache&) = delete;
    CGdiCache& operator=(const CGdiCache&) = delete;

    HPEN GetPen(PenKind kind, COLORREF colour); // null when the pen cannot be made
    HBRUSH GetSolidBrush(COLORREF colour);      // null when the brush cannot be made
    size_t GetObjectCount() const { return m_entries.size(); }

    // A new pen or brush of the kind, owned by the caller: what the cache stores, and what the primitives make
    // for themselves when a context names no cache.
    static HPEN CreatePen(PenKind kind, COLORREF colour);

private:
    struct Entry
    {
        int kind; // PenKind, or kBrushKind
        COLORREF colour;
        HGDIOBJ object; // owned
    };
    HGDIOBJ Find(int kind, COLORREF colour) const;

    std::vector<Entry> m_entries; // a pass uses a handful; a linear search beats a map here
};

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_GDICACHE_H
