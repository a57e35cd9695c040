// The WM_NOTIFY codes a grid sends to its owner window, their records and the row-state bits.
#ifndef GRID_WINDOW_GRIDNOTIFICATIONS_H
#define GRID_WINDOW_GRIDNOTIFICATIONS_H

#include <windows.h>

#include <cstddef>

class CWnd;

namespace Quorix
{
namespace Common
{
class CDataObject;
}

namespace GUI
{

class CColumn;
class CDragSource;
class CDropInfo;
class CGrid;
class CGridItem;
class CHeader;

// The code member of the record's NMHDR. Sent synchronously; the owner's answer changes nothing.
enum GridNotification
{
    GridRowAdded = 0,
    GridRowRemoved = 1,       // each removed row, children first
    GridRowMoved = 2,         // moved to a new sorted place after an update
    GridRowInserted = 3,      // a detached row was inserted
    GridRowDetached = 4,      // before the row leaves the grid
    GridFocusChanged = 5,     // once for the row losing the focus, once for the one gaining it
    GridSelectionChanged = 6, // the row's selected bit changed
    GridExpandChanged = 7,
    GridFilterChanged = 8,  // re-filtering changed whether the row is shown
    GridDisplayChanged = 9, // the row entered or left its list's display
    GridRowUpdated = 10,    // a change of the row's data object was delivered
    GridDragStarting = 11,
    GridDragFinished = 12,
    GridDropStarting = 13,
    GridDropFinished = 14,
    GridEditStarted = 15,
    GridEditEnded = 16,
    GridColumnAdded = 17,
    GridColumnRemoved = 18,
    GridColumnMoved = 19,
    GridColumnResized = 20,
    GridColumnChanged = 21,
    GridSortChanged = 22
};

// Bits of GridRowNotify::rowState.
enum RowState
{
    RowStateSelected = 1,
    RowStateFocused = 2,
    RowStateDisplayed = 4,
    RowStateExpanded = 8,
    RowStateFiltered = 16, // the grid's filter hides it
    RowStateInList = 32    // the row's list is a grid list
};

// Bits of GridColumnNotify::columnState.
enum ColumnState
{
    ColumnStateVisible = 1,
    ColumnStateFixed = 2,
    ColumnStateSorted = 4 // one of the header's sort levels names it
};

// Codes 0-10. Every record is valid only while the owner handles the message.
struct GridRowNotify
{
    NMHDR header;                // the grid window, its control id, the code
    int code;                    // the code again
    CGrid* grid;                 // the sender
    int rowState;                // RowState bits
    CGridItem* row;              // the row
    Common::CDataObject* object; // the row's data object
    int listKind;                // ListKind of the row's list
    int displayIndex;            // in its list; -1 not displayed
};

// Codes 11-14.
struct GridDragNotify
{
    NMHDR header;
    int code;
    CGrid* grid;
    CDragSource* source; // this grid's source (11, 12) or the process-wide current one (13, 14); may be null
    CDropInfo* dropInfo; // null for 11 and 12
    int effect;          // 0 for 11; the drag's result (12), the proposed effect (13), the drop's effect (14)
};

// Codes 15-16.
struct GridCellNotify
{
    NMHDR header;
    int code;
    CGrid* grid;
    CGridItem* row;
    Common::CDataObject* object;
    int listKind;
    int displayIndex; // -1 not displayed
    CColumn* column;
    CWnd* editor;     // the embedded editor's window; null none
    int startTrigger; // what started the edit
    int endReason;    // 0 for code 15
};

// Codes 17-21.
struct GridColumnNotify
{
    NMHDR header;
    int code;
    CGrid* grid;
    CHeader* columnHeader;
    CColumn* column;
    int columnState; // ColumnState bits
};

// Code 22.
struct GridHeaderNotify
{
    NMHDR header;
    int code;
    CGrid* grid;
    CHeader* columnHeader;
};

#if defined(_WIN32) && !defined(_WIN64)
// The records are read by owner windows compiled separately: their i686 layout is fixed.
static_assert(sizeof(NMHDR) == 12, "NMHDR layout");
static_assert(sizeof(GridRowNotify) == 40 && offsetof(GridRowNotify, code) == 12 &&
                  offsetof(GridRowNotify, rowState) == 20 && offsetof(GridRowNotify, row) == 24 &&
                  offsetof(GridRowNotify, listKind) == 32 && offsetof(GridRowNotify, displayIndex) == 36,
              "GridRowNotify layout");
static_assert(sizeof(GridDragNotify) == 32 && offsetof(GridDragNotify, source) == 20 &&
                  offsetof(GridDragNotify, effect) == 28,
              "GridDragNotify layout");
static_assert(sizeof(GridCellNotify) == 52 && offsetof(GridCellNotify, row) == 20 &&
                  offsetof(GridCellNotify, column) == 36 && offsetof(GridCellNotify, editor) == 40 &&
                  offsetof(GridCellNotify, endReason) == 48,
              "GridCellNotify layout");
static_assert(sizeof(GridColumnNotify) == 32 && offsetof(GridColumnNotify, column) == 24 &&
                  offsetof(GridColumnNotify, columnState) == 28,
              "GridColumnNotify layout");
static_assert(sizeof(GridHeaderNotify) == 24 && offsetof(GridHeaderNotify, columnHeader) == 20,
              "GridHeaderNotify layout");
#endif

} // namespace GUI
} // namespace Quorix

#endif
