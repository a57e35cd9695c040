// CGdiCache: the pens and brushes one paint pass shares among its cells.
#include "presentation/draw/GdiCache.h"

namespace Quorix
{
namespace GUI
{

namespace
{

// Keeps the pens and brushes of a paint pass in one list, searched by kind and colour; a miss
// creates the object and stores it. Brushes share the list under kind -1, which no PenKind uses.
// The destructor deletes everything, so no DC may still have one selected by then.
const int kBrushKind = -1;

} // namespace

CGdiCache::~CGdiCache()
{
    for (const Entry& entry : m_entries)
        DeleteObject(entry.object);
}

HPEN CGdiCache::CreatePen(PenKind kind, COLORREF colour)
{
    switch (kind)
    {
    case DottedPen:
    {
        LOGBRUSH brush = {BS_SOLID, colour, 0};
        return ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &brush, 0, nullptr);
    }
    case HairPen:
        // Width 0 stays one device pixel wide under any mapping or scaling.
        return ::CreatePen(PS_SOLID, 0, colour);
    default:
        return ::CreatePen(PS_SOLID, 1, colour);
    }
}

HGDIOBJ CGdiCache::Find(int kind, COLORREF colour) const
{
    for (const Entry& entry : m_entries)
    {
        if (entry.kind == kind && entry.colour == colour)
            return entry.object;
    }
    return nullptr;
}

HPEN CGdiCache::GetPen(PenKind kind, COLORREF colour)
{
    HGDIOBJ found = Find(kind, colour);
    if (found != nullptr)
        return static_cast<HPEN>(found);
    HPEN pen = CreatePen(kind, colour);
    // A failed creation is not stored, so the next request for that pen tries again.
    if (pen != nullptr)
        m_entries.push_back(Entry{kind, colour, pen});
    return pen;
}

HBRUSH CGdiCache::GetSolidBrush(COLORREF colour)
{
    HGDIOBJ found = Find(kBrushKind, colour);
    if (found != nullptr)
        return static_cast<HBRUSH>(found);
    HBRUSH brush = CreateSolidBrush(colour);
    if (brush != nullptr)
        m_entries.push_back(Entry{kBrushKind, colour, brush});
    return brush;
}

} // namespace GUI
} // namespace Quorix
