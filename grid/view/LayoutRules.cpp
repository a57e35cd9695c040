// The arithmetic of the grid's layout and scrolling over plain numbers.
#include "grid/view/LayoutRules.h"

#include "grid/header/Column.h"
#include "grid/header/Header.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

namespace
{

const int kWheelDelta = 120; // one notch

// The scrolling column left of column id in the header's order, skipping hidden ones; null when there is none.
CColumn* PreviousScrollingColumn(const CHeader& header, int id)
{
    for (int index = header.GetColumnIndex(id) - 1; index >= 0; --index)
    {
        CColumn* column = header.GetColumn(index);
        // A fixed column ends the search just like a missing one. HorizontalScrollTarget then
        // keeps the rectangle of the column it started from.
        if (column == nullptr || header.IsFixedColumn(column->GetId()))
            return nullptr;
        if (column->IsVisible())
            return column;
    }
    return nullptr;
}

} // namespace

int CountFittingRows(const RowHeightAt& heightAt, int count, int start, bool forward, int height)
{
    if (start < 0 || start >= count)
        return 0;
    int fitting = 0;
    int sum = 0;
    for (int i = start; i >= 0 && i < count; i += forward ? 1 : -1)
    {
        // Negative heights count as 0, so the sum never falls while walking. The row that pushes
        // it past height is not counted: with rows of 20 px and a height of 50, the sums 20, 40,
        // 60 give 2.
        sum += std::max(heightAt(i), 0);
        if (sum > height)
            break;
        ++fitting;
    }
    return fitting;
}

int LargestTopRow(const RowHeightAt& heightAt, int count, int height)
{
    if (count <= 0)
        return 0;
    // Ten rows of 20 px in an area of 50 px give 10 - 2 = 8, so rows 8 and 9 are the last full
    // view.
    return count - CountFittingRows(heightAt, count, count - 1, false, height);
}

int VerticalScrollTarget(UINT code, int topRow, const RowHeightAt& heightAt, int count, int height, int trackPos)
{
    // The clamped value serves the arithmetic only. Codes that move nothing return topRow itself,
    // so a negative top row stays as it was.
    const int top = std::max(topRow, 0);
    const int largest = LargestTopRow(heightAt, count, height);
    switch (code)
    {
    case SB_LINEUP:
        return top > 0 ? top - 1 : topRow;
    case SB_LINEDOWN:
        // When the last row alone is taller than the area, largest equals count. The second test
        // then keeps the result a valid row index.
        return top < largest && top + 1 < count ? top + 1 : topRow;
    case SB_PAGEUP:
    {
        // The count includes the top row itself, so one is taken off to keep that row in view as
        // the last one. From row 10 with five rows fitting, c becomes 4 and the target is 6, which
        // shows rows 6 to 10.
        int c = CountFittingRows(heightAt, count, top, false, height);
        if (c > 0)
            --c;
        return std::max(top - c, 0);
    }
    case SB_PAGEDOWN:
    {
        // Mirrors the page up: the last fully visible row becomes the new top. From row 10 with
        // five rows fitting the target is 14, unless largest is smaller.
        int c = CountFittingRows(heightAt, count, top, true, height);
        if (c > 0)
            --c;
        // Never backwards: a top row already past the largest one stays.
        return top + c > largest ? std::max(largest, top) : top + c;
    }
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // The thumb position is taken directly as a row index, and one outside the list is
        // ignored.
        return trackPos >= 0 && trackPos < count ? trackPos : topRow;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return count > 1 ? largest : topRow;
    default:
        return topRow;
    }
}

int EnsureVisibleTarget(int index, int topRow, const RowHeightAt& heightAt, int count, int height)
{
    if (index < 0 || index >= count)
        return topRow;
    if (index < topRow)
        return index;
    // Counts backwards from the wanted row, because with varying heights only the rows just above
    // it decide how far up the top row may be.
    const int c = CountFittingRows(heightAt, count, index, false, height);
    // With index 12 and c = 5, a top row of 7 moves to 8, while a top row of 8 already shows the
    // row and stays. The first test leaves the top row alone even when it is too tall to fit.
    if (index > topRow && index >= topRow + c)
        return c > 0 ? index - (c - 1) : index;
    return topRow;
}

bool HorizontalScrollTarget(const CHeader& header, UINT code, int pos, int clientWidth, int trackPos, int* target)
{
    const int fixed = header.GetFixedWidth();
    RECT rect = {};
    switch (code)
    {
    case SB_LINELEFT:
    case SB_LINERIGHT:
    case SB_PAGELEFT:
    case SB_PAGERIGHT:
    {
        CColumn* column = header.HitTestAt(code == SB_PAGERIGHT ? fixed + clientWidth - 1 : fixed, pos);
        if (column == nullptr)
            return false;
        header.GetColumnRectAt(rect, column->GetId(), pos);
        if (code == SB_LINELEFT)
        {
            // A column cut off at the left edge is first brought fully into view. Only when it
            // already starts exactly there does the step go to the previous column, and without
            // one the target works out as pos.
            if (rect.left == fixed)
            {
                CColumn* previous = PreviousScrollingColumn(header, column->GetId());
                if (previous != nullptr)
                    header.GetColumnRectAt(rect, previous->GetId(), pos);
            }
            *target = rect.left + pos - fixed;
            return true;
        }
        if (rect.right <= 0)
            return false;
        // Adding pos - fixed turns a client x into the position that puts this x at the edge of
        // the fixed columns. With fixed 100, pos 50 and a right edge at 180, the target is 130.
        if (code == SB_LINERIGHT)
            *target = rect.right + pos - fixed;
        else if (code == SB_PAGELEFT)
            *target = rect.right + pos - fixed - clientWidth;
        else
            *target = rect.left + pos - fixed;
        return true;
    }
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        *target = trackPos;
        return true;
    case SB_LEFT:
        *target = 0;
        return true;
    case SB_RIGHT:
        *target = header.GetFixedWidth() + header.GetScrollableWidth();
        return true;
    default:
        return false;
    }
}

WheelSteps WheelStepsFor(int delta, int wheelLines)
{
    if (wheelLines == -1)
    {
        // Division truncates towards zero, so a delta of 60 gives no page and -240 gives
        // SB_PAGEDOWN twice. For n = 0 the code is a down code, but the count of 0 makes it
        // meaningless.
        const int n = delta / kWheelDelta;
        return {static_cast<UINT>(n > 0 ? SB_PAGEUP : SB_PAGEDOWN), n > 0 ? n : -n};
    }
    // Multiplying before dividing lets part of a notch count: 60 with 3 lines gives 1. The product
    // is 64-bit because wheelLines can be any int.
    const long long n = static_cast<long long>(delta) * wheelLines / kWheelDelta;
    return {static_cast<UINT>(n > 0 ? SB_LINEUP : SB_LINEDOWN), static_cast<int>(n > 0 ? n : -n)};
}

bool ParseWheelLines(DWORD type, const BYTE* data, DWORD size, int* lines)
{
    if (data == nullptr || size == 0)
        return false;
    if (type == REG_DWORD)
    {
        if (size < sizeof(DWORD))
            return false;
        DWORD value = 0;
        // Copied bytewise because data carries no alignment guarantee for a DWORD. A value of
        // 0xFFFFFFFF becomes -1, the page setting of WheelStepsFor.
        CopyMemory(&value, data, sizeof(value));
        *lines = static_cast<int>(value);
        return true;
    }
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return false;
    // The text need not be terminated: it ends at the first NUL or after size bytes.
    DWORD i = 0;
    while (i < size && (data[i] == ' ' || data[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < size && (data[i] == '-' || data[i] == '+'))
        negative = data[i++] == '-';
    // Unsigned, so that a long number wraps modulo 2^32 instead of overflowing a signed type.
    unsigned int value = 0;
    bool digits = false;
    for (; i < size && data[i] >= '0' && data[i] <= '9'; ++i)
    {
        value = value * 10u + static_cast<unsigned int>(data[i] - '0');
        digits = true;
    }
    if (!digits)
        return false;
    // As an unsigned conversion: a minus sign negates modulo 2^32.
    *lines = static_cast<int>(negative ? 0u - value : value);
    return true;
}

RECT CentredPictureRect(const RECT& client, int y0, int w, int h)
{
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    const int x = client.left + (width - w) / 2;
    // Centres in the area below y0: a height of 300, y0 of 20 and h of 100 give an offset of 110,
    // with 90 px free on both sides.
    const int y = client.top + y0 + (height - h - y0) / 2;
    return RECT{x, y, x + w, y + h};
}

std::vector<POINT> TiledPicturePositions(const RECT& client, int y0, int w, int h)
{
    std::vector<POINT> positions;
    // A step of zero or less would keep the loops below from ever ending.
    if (w <= 0 || h <= 0)
        return positions;
    for (int y = client.top + y0; y <= client.bottom; y += h)
    {
        for (int x = client.left; x <= client.right; x += w)
            positions.push_back(POINT{x, y});
    }
    return positions;
}

} // namespace GUI
} // namespace Quorix
