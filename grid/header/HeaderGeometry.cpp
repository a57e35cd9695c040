// Column geometry of a header: layout, hit testing and rectangles over plain data.
#include "grid/header/HeaderGeometry.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

namespace
{
// Turns the widths of the visible columns into running left and right edges, then answers point
// and rectangle queries from those stored edges alone. ComputeHeaderGeometry must run again after
// a change of width, visibility, order or fixed count, because both queries see only what it last
// wrote. Nothing here takes a lock.
const int kNoColumnId = -2;

int LookUp(const HeaderGeometry& geometry, int x)
{
    std::map<int, int>::const_iterator found = geometry.idByRightEdge.upper_bound(x);
    return found == geometry.idByRightEdge.end() ? kNoColumnId : found->second;
}
} // namespace

void ComputeHeaderGeometry(const std::vector<ColumnSpan>& visible, int fixedCount, HeaderGeometry& out)
{
    out.byId.clear();
    out.idByRightEdge.clear();
    out.fixedWidth = 0;
    out.scrollableWidth = 0;
    int x = 0;
    for (size_t i = 0; i < visible.size(); ++i)
    {
        const int index = static_cast<int>(i);
        const int width = std::max(0, visible[i].width);
        out.byId[visible[i].id] = ColumnExtent{index, x, x + width};
        if (width > 0)
        {
            x += width;
            // A column of width 0 would share its right edge with the column before it and replace
            // that entry. Widths 50, 0, 30 give the keys 50 and 80, so x = 49 finds the first
            // column and x = 50 the third.
            out.idByRightEdge[x] = visible[i].id;
        }
        if (index < fixedCount)
            out.fixedWidth += width;
        else
            out.scrollableWidth += width;
    }
}

int HitTestHeaderGeometry(const HeaderGeometry& geometry, int x, const int* horzScrollPos)
{
    if (x < geometry.fixedWidth)
        return LookUp(geometry, x);
    if (horzScrollPos == nullptr)
        return kNoColumnId;
    return LookUp(geometry, x + *horzScrollPos);
}

bool GetHeaderGeometryRect(const HeaderGeometry& geometry, int id, int height, int horzScrollPos, bool keepRightOfFixed,
                           RECT& out)
{
    std::map<int, ColumnExtent>::const_iterator found = geometry.byId.find(id);
    if (found == geometry.byId.end())
    {
        out = RECT{0, 0, 0, height};
        return false;
    }
    int left = found->second.left;
    int right = found->second.right;
    if (left >= geometry.fixedWidth)
    {
        left -= horzScrollPos;
        right -= horzScrollPos;
        if (keepRightOfFixed)
        {
            // Both edges are raised, not only the left one: with a fixed width of 50, a column at
            // 50..80 scrolled by 40 becomes 10..40 and ends as the empty 50..50.
            left = std::max(left, geometry.fixedWidth);
            right = std::max(right, geometry.fixedWidth);
        }
    }
    out = RECT{left, 0, right, height};
    return true;
}

} // namespace GUI
} // namespace Quorix
