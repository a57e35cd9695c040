// The small records and codes shared by rows, row lists and the row operations.
#ifndef GRID_ROWS_ROWTYPES_H
#define GRID_ROWS_ROWTYPES_H

#include <cstdint>

namespace Quorix
{
namespace GUI
{

class CGridItem;

// Values the row operations accept in place of a row. No row list ever holds one.
enum RowHandle : std::uint32_t
{
    RootScrollable = 0xFFFF0000u, // the scrolling list's root, as a parent
    RootFixed = 0xFFFF0001u,      // the fixed list's root, as a parent
    PositionFirst = 0xFFFF0002u,  // insert first
    PositionLast = 0xFFFF0003u    // insert last (0 means last as well)
};

// True for the four handle values.
inline bool IsRowHandle(const CGridItem* row)
{
    const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(row);
    return value >= RootScrollable && value <= PositionLast;
}

// A list by kind.
enum ListKind
{
    ListDetached = 0, // the detached list, or not in this grid
    ListFixed = 1,    // fixed rows under the header
    ListScrolling = 2 // scrolling rows
};

// A set of grid lists as bits.
enum ListMask
{
    MaskFixed = 1,
    MaskScrolling = 2,
    MaskBoth = 3
};

// One displayed row; part of its row, listed by its list's display vector while the row is shown.
struct DisplayEntry
{
    int index;         // cached display index; trusted when the entry really sits there
    CGridItem* row;    // the row that holds this entry while it is displayed; null otherwise
    const void* chunk; // the display's chunk that holds the entry (set by the display); null before it is placed
};

// When one field of a row's data object last changed, and its highlight expiry. Times in GetMilliseconds.
struct FieldUpdateEntry
{
    int fieldId;        // the field (column) id
    int updateTimeMs;   // last change
    int highlightEndMs; // when the field's highlight ends; -1 none
};

} // namespace GUI
} // namespace Quorix

#endif
