// Column geometry of a header over plain data: extents, hit testing and rectangles, no window needed.
#ifndef GRID_HEADER_HEADERGEOMETRY_H
#define GRID_HEADER_HEADERGEOMETRY_H

#include "mfc/afxtypes.h"

#include <map>
#include <vector>

namespace Quorix
{
namespace GUI
{

// One visible column as the geometry sees it.
struct ColumnSpan
{
    int id;    // column id
    int width; // pixels, never negative
};

// The horizontal extent of one visible column in header coordinates (x = 0 at the left edge of the first
// column, scrolling columns unscrolled).
struct ColumnExtent
{
    int visibleIndex; // position in the visible list
    int left;         // first pixel
    int right;        // one past the last pixel; equals left for a column of width 0
};

// Extents of the visible columns. Invariants: byId holds every visible column; idByRightEdge holds the
// columns of positive width only, keyed by their exclusive right edge (so the first key above x names the
// column under x); fixedWidth + scrollableWidth is the sum of all widths.
struct HeaderGeometry
{
    std::map<int, ColumnExtent> byId; // column id -> extent
    std::map<int, int> idByRightEdge; // exclusive right edge -> column id
    int fixedWidth = 0;               // pixels of the leading fixedCount visible columns
    int scrollableWidth = 0;          // pixels of the other visible columns
};

// Lays out the visible columns left to right; the first fixedCount of them are fixed (any count is taken:
// 0 or less fixes none, more than there are fixes all).
void ComputeHeaderGeometry(const std::vector<ColumnSpan>& visible, int fixedCount, HeaderGeometry& out);

// The id of the column under client x, or -2. Fixed columns are tested unscrolled; from the fixed width on,
// x is shifted by the horizontal scroll position, and without a known position (null) the answer is -2.
// A column's left edge belongs to it, its right edge to the next column.
int HitTestHeaderGeometry(const HeaderGeometry& geometry, int x, const int* horzScrollPos);

// Client rectangle {left, 0, right, height} of a visible column: a scrolling column (left at or beyond the
// fixed width) is shifted left by horzScrollPos; with keepRightOfFixed its edges are then raised to at least
// the fixed width, so a scrolled column never overlaps the fixed ones. A column that is not visible gives
// {0, 0, 0, height} and false.
bool GetHeaderGeometryRect(const HeaderGeometry& geometry, int id, int height, int horzScrollPos, bool keepRightOfFixed,
                           RECT& out);

} // namespace GUI
} // namespace Quorix

#endif // GRID_HEADER_HEADERGEOMETRY_H
