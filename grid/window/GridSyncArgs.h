// Argument records of the grid's synchronous message: what lParam points to for the record-based codes.
// A sent record lives on the caller's stack for the call; its out fields start at the empty result.
#ifndef GRID_WINDOW_GRIDSYNCARGS_H
#define GRID_WINDOW_GRIDSYNCARGS_H

#include "common/base/Value.h"
#include "grid/header/SortInfo.h"
#include "mfc/afxstr.h"

#include <string>
#include <vector>

class CImageList;
class CPrintInfo;
class CWnd;

namespace Quorix
{
namespace Common
{
class CDataObject;
class CFormat;
} // namespace Common

namespace GUI
{

class CColumn;
class CEmbeddedControlAdapter;
class CGridItem;
class CHeader;
class CPrintSettings;
class IRowFilter;
class IRowVisitor;

// Rows travel as CGridItem pointers; where a record says "or handle" a RowHandle value may stand in its place.

// opAddObject (3).
struct AddObjectArgs
{
    Common::CDataObject* object; // not owned
    CGridItem* parent;           // a row, RootFixed or RootScrollable
    CGridItem* position;         // a row, PositionFirst, PositionLast or 0 (last)
    CGridItem* result = nullptr; // out: the new row; null on failure
    bool marshalled = false;     // set by a foreign caller: the relayout waits for timer 3
    void* snapshots = nullptr;   // value snapshots; always null
};

// opRemoveRow (7); answers in the message result.
struct RemoveRowArgs
{
    int index;    // display index
    int listMask; // ListMask
};

// opFindItems (9).
struct FindItemsArgs
{
    Common::CDataObject* object;
    std::vector<CGridItem*>* out; // appended to, not emptied
    bool displayedOnly;
    int listMask;
};

// opGetAllItems (10).
struct GetAllItemsArgs
{
    int listMask;
    std::vector<CGridItem*>* out; // appended to, fixed rows first, each list in tree pre-order
};

// opGetCellValue (11), opSetCellValue (14).
struct CellValueArgs
{
    CGridItem* row;
    int columnId;         // the field id
    Common::CValue value; // out for 11, in for 14
};

// Cell text record of opGetCellText (12), opGetCellTextMfc (13), opSetCellText (15), opSetCellTextMfc (16).
// 12 and 15 use text, 13 and 16 textMfc; setters answer in the message result.
struct CellTextArgs
{
    CGridItem* row;
    int columnId;
    std::string text;
    CString textMfc;
    bool notify;                   // kept for the record's layout; a committed text is always announced
    const Common::CFormat* format; // null: the column's format, else the field's
};

// opInsertDetachedItem (17).
struct InsertDetachedArgs
{
    CGridItem* row;
    CGridItem* parent;   // or handle
    CGridItem* position; // or handle
    bool result = false; // out
};

// opGetChildren (22).
struct GetChildrenArgs
{
    CGridItem* parent;            // or handle
    std::vector<CGridItem*>* out; // emptied first
    bool displayedOnly;
};

// opExpandCollapse (26).
struct ExpandCollapseArgs
{
    bool collapse;
    CGridItem* row; // or handle
    bool recursive;
};

// opGetRow (28), opIsRowSelected (61), opSetFocusRow (65).
struct RowAtArgs
{
    int index;    // display index
    int listKind; // ListKind
};

// opGetItemFromPoint (30), opHitTestColumn (115): client coordinates.
struct PointArgs
{
    int x;
    int y;
};

// opGetPrevRow (31), opGetNextRow (32).
struct AdjacentRowArgs
{
    CGridItem* row;
    bool crossLists;             // step between the fixed and the scrolling list
    CGridItem* result = nullptr; // out
};

// opGetDataObject (33): the row form passes index -1 and list 0, the index form a null row.
struct DataObjectArgs
{
    CGridItem* row;
    int index;
    int listKind;
};

// opVisitItems (36), opVisitRows (37).
struct VisitArgs
{
    IRowVisitor* visitor; // the caller's
    CGridItem* start;     // a row, a handle or 0
};

// opMoveItem (38).
struct MoveItemArgs
{
    CGridItem* row;
    CGridItem* sibling;  // a row, PositionFirst or PositionLast
    CGridItem* parent;   // a row, a root handle, or null for the row's present parent
    bool before;         // MoveItemBefore
    bool result = false; // out
};

// opGetListRect (39).
struct ListRectArgs
{
    RECT rect; // out, client coordinates
    int listKind;
};

// opGetItemRect (41), opGetItemFullRect (42).
struct ItemRectArgs
{
    RECT rect; // out, client coordinates
    CGridItem* row;
};

// opGetCellRect (43), opGetCellFullRect (44).
struct CellRectArgs
{
    RECT rect; // out, client coordinates
    CGridItem* row;
    int columnId;
};

// opSetItemHeight (47).
struct ItemHeightArgs
{
    CGridItem* row;
    int heightPx;
};

// opEnsureVisible (53): the row form passes index -1.
struct EnsureVisibleArgs
{
    int index; // scrolling display index
    CGridItem* row;
};

// opIsRowVisible (54); answers in the message result.
struct RowVisibleArgs
{
    int index;
    int listKind;
    CGridItem* row; // the public form passes none
};

// opGetSelectedItems (58).
struct SelectedItemsArgs
{
    std::vector<CGridItem*>* out;
    int listMask;
};

// Selection record of opSelectItem (59) and opSelectRow (60): the row form passes index -1 and list 0, the
// index form a null row.
struct SelectionArgs
{
    int index;
    int listKind;
    CGridItem* row;
    bool select;
    bool result = false; // out
};

// opHighlightRow (80).
struct HighlightRowArgs
{
    int index;
    int listKind;
    CGridItem* row; // or null: the row at index
    int durationMs;
};

// opHighlightCell (81): the row form passes index -1 and list 0.
struct HighlightCellArgs
{
    int index;
    int listKind;
    CGridItem* row;
    int columnId;
    int durationMs;
};

// opGetUpdateAge (83); answers in the message result (-1 never updated).
struct UpdateAgeArgs
{
    int index;
    int listKind;
    CGridItem* row; // the public form passes none
    int columnId;
};

// opHandleHeaderChange (107).
struct HeaderChangeArgs
{
    CHeader* header;
    CColumn* column; // may be null
    int code;        // HeaderChange
};

// opPasteAt (136); answers in the message result.
struct PasteAtArgs
{
    CGridItem* parent;   // or handle
    CGridItem* position; // or handle
};

// opCreateDragImage (143).
struct CreateDragImageArgs
{
    std::vector<CGridItem*>* rows;
    int listKind;
    CHeader* header;                 // the header the row painter uses
    CImageList* imageList = nullptr; // out; the caller owns it
    int hotSpotX = 0;                // out
    int hotSpotY = 0;                // out
};

// opSetSortLevel (157).
struct SetSortLevelArgs
{
    int level;
    CSortInfo info;
    bool apply; // re-sort now
};

// opGetSortLevel (158).
struct GetSortLevelArgs
{
    int level;
    CSortInfo result; // out; preset to column id -2, ascending
};

// opGetOptimalColumnWidth (173); answers in the message result. Index -1: all rows.
struct OptimalWidthArgs
{
    int index;
    int listKind;
    int columnId;
};

// opPrint (174).
struct PrintArgs
{
    CPrintSettings* settings;
    CPrintInfo* printInfo; // null: the grid's own
};

// opEmbedControl (177).
struct EmbedControlArgs
{
    CWnd* control;
    CGridItem* row;
    int columnId;
    int layout;                                // ControlLayout bits
    CEmbeddedControlAdapter* result = nullptr; // out
};

// opHasEmbeddedControl (180): the row form passes index -1 and list 0.
struct HasEmbeddedArgs
{
    CGridItem* row;
    int index;
    int listKind;
    int columnId;
    bool result = false; // out
};

// opCanStartEdit (183): the public form passes index -1 and list 0.
struct CanStartEditArgs
{
    CGridItem* row;
    int index;
    int listKind;
    int columnId;
    int trigger;         // EditTrigger
    bool result = false; // out
};

// opBeginEdit (184).
struct BeginEditArgs
{
    CGridItem* row;
    int columnId;
    int trigger;
    bool result = false; // out
};

// opSetImageList (84).
struct SetImageListArgs
{
    CImageList* imageList; // not owned
    bool stretch;          // stretch cell images
};

// opSetFilter (161).
struct SetFilterArgs
{
    IRowFilter* filter;             // the new filter, null uninstalls
    IRowFilter* previous = nullptr; // out: the filter installed before
};

// opHandleKey (176).
struct HandleKeyArgs
{
    int kind;                // the key action
    unsigned char shift;     // 0 or 1
    unsigned char control;   // 0 or 1
    unsigned char character; // the typed character for kind 6
};

// A heap record of a posted request (codes 4, 82, 187). The grid keeps every record it posted until its handler
// frees it or the window goes, so a request lost with the window's queue leaks nothing.
struct HeapRequest
{
    virtual ~HeapRequest() {}
};

// opAddObjectPosted (4): the parent is given as a data object; its row in this grid is the parent.
struct AddObjectRequest : HeapRequest
{
    Common::CDataObject* object = nullptr;
    Common::CDataObject* parentObject = nullptr; // null, or without a row here: the scrolling root
    CGridItem* position = nullptr;
    bool marshalled = false;
};

// opUpdateItem (82).
struct UpdateItemRequest : HeapRequest
{
    int index = -1;
    int listKind = 0;
    CGridItem* row = nullptr; // or null: the row at index
    int fieldId = -1;
};

// opOnEditEvent (187): an editor event to end the edit with.
struct EditEventRequest : HeapRequest
{
    CGridItem* row = nullptr;  // not owned
    CColumn* column = nullptr; // not owned
    int event = 0;             // EditEvent code
};

} // namespace GUI
} // namespace Quorix

#endif
