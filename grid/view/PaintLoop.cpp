// The band walk of one paint rectangle.
#include "grid/view/PaintLoop.h"

#include "grid/rows/RowTypes.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

namespace
{

bool IsEmpty(const RECT& r)
{
    return r.left >= r.right || r.top >= r.bottom;
}

RECT Intersect(const RECT& a, const RECT& b)
{
    RECT r = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
    if (IsEmpty(r))
        r = RECT{0, 0, 0, 0};
    return r;
}

// What is left to paint: the band below the painted part and the update rectangle within it.
struct Remaining
{
    RECT band;   // client width, from the next band's top to the client bottom
    RECT update; // the update rectangle's part inside band; empty once everything is painted

    bool IsDone() const { return IsEmpty(band) || IsEmpty(update); }
    void Advance(int heightPx)
    {
        band.top += std::max(heightPx, 0);
        update = Intersect(update, band);
    }
};

RECT RowRect(const RECT& band, int heightPx)
{
    return RECT{band.left, band.top, band.right, band.top + std::max(heightPx, 0)};
}

void WalkRows(int listKind, int first, IPaintBands& sink, const RECT& client, Remaining& left)
{
    const int count = sink.GetDisplayedCount(listKind);
    for (int i = std::max(first, 0); i < count && !left.IsDone(); ++i)
    {
        const int heightPx = sink.GetRowHeight(listKind, i);
        const RECT full = RowRect(left.band, heightPx);
        const RECT part = Intersect(full, left.update);
        if (!IsEmpty(part))
            sink.PaintListRow(listKind, i, part, Intersect(full, client), full);
        left.Advance(heightPx);
    }
}

} // namespace

void WalkPaintBands(const PaintBandLayout& layout, const RECT& update, IPaintBands& sink)
{
    Remaining left = {layout.client, Intersect(update, layout.client)};
    if (left.IsDone())
        return;
    if (layout.headerShown)
    {
        const RECT band = RowRect(left.band, layout.headerHeightPx);
        if (!IsEmpty(Intersect(band, left.update)))
            sink.PaintHeaderBand(band, left.update);
        left.Advance(layout.headerHeightPx);
    }
    WalkRows(ListFixed, 0, sink, layout.client, left);

    const bool separator =
        layout.separatorShown && layout.separatorHeightPx > 0 && sink.GetDisplayedCount(ListFixed) > 0;
    if (separator && !left.IsDone())
    {
        const RECT band = RowRect(left.band, layout.separatorHeightPx);
        if (!IsEmpty(Intersect(band, left.update)))
            sink.PaintSeparator(band);
        left.Advance(layout.separatorHeightPx);
    }
    WalkRows(ListScrolling, layout.topRow, sink, layout.client, left);

    // Empty rows keep counting display indexes so that the row colours go on alternating.
    int index = std::max(sink.GetDisplayedCount(ListScrolling), 0);
    while (!left.IsDone())
    {
        // A non-positive height would never reach the bottom: one row then fills the rest.
        const int heightPx = layout.emptyRowHeightPx > 0 ? layout.emptyRowHeightPx : left.band.bottom - left.band.top;
        const RECT full = RowRect(left.band, heightPx);
        const RECT part = Intersect(full, left.update);
        if (!IsEmpty(part))
            sink.PaintListRow(ListScrolling, index, part, Intersect(full, layout.client), full);
        left.Advance(heightPx);
        ++index;
    }
}

} // namespace GUI
} // namespace Quorix
