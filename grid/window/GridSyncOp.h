// The operation codes of the grid's synchronous message and what the protocol knows of each.
#ifndef GRID_WINDOW_GRIDSYNCOP_H
#define GRID_WINDOW_GRIDSYNCOP_H

namespace Quorix
{
namespace GUI
{

// wParam of "Quorix.Grid.SyncMessage". Codes 2, 6, 50, 75, 88, 178 and 179 have no constant and no operation.
enum GridSyncOp
{
    opInitialize = 1,
    opAddObject = 3,
    opAddObjectPosted = 4,
    opRemoveItem = 5,
    opRemoveRow = 7,
    opClear = 8,
    opFindItems = 9,
    opGetAllItems = 10,
    opGetCellValue = 11,
    opGetCellText = 12,
    opGetCellTextMfc = 13,
    opSetCellValue = 14,
    opSetCellText = 15,
    opSetCellTextMfc = 16,
    opInsertDetachedItem = 17,
    opDetachItem = 18,
    opGetListKind = 19,
    opIsItemDisplayed = 20,
    opIsExpanded = 21,
    opGetChildren = 22,
    opHasChildren = 23,
    opGetLevel = 24,
    opGetParentItem = 25,
    opExpandCollapse = 26,
    opGetRowIndex = 27,
    opGetRow = 28,
    opFindItem = 29,
    opGetItemFromPoint = 30,
    opGetPrevRow = 31,
    opGetNextRow = 32,
    opGetDataObject = 33,
    opIsValidItem = 34,
    opGetRowCount = 35,
    opVisitItems = 36,
    opVisitRows = 37,
    opMoveItem = 38,
    opGetListRect = 39,
    opReserved40 = 40,
    opGetItemRect = 41,
    opGetItemFullRect = 42,
    opGetCellRect = 43,
    opGetCellFullRect = 44,
    opGetRowsPerPage = 45,
    opGetItemHeight = 46,
    opSetItemHeight = 47,
    opUpdateLayout = 48,
    opDeferredLayout = 49,
    opGetTopRow = 51,
    opGetLastVisibleIndex = 52,
    opEnsureVisible = 53,
    opIsRowVisible = 54,
    opSetTopRow = 55,
    opSetTopItem = 56,
    opGetSelectedCount = 57,
    opGetSelectedItems = 58,
    opSelectItem = 59,
    opSelectRow = 60,
    opIsRowSelected = 61,
    opIsItemSelected = 62,
    opSelectAll = 63,
    opClearSelection = 64,
    opSetFocusRow = 65,
    opGetFocusRow = 66,
    opGetFocusList = 67,
    opSetFocusableLists = 68,
    opIsFocusableList = 69,
    opGetAppearance = 70,
    opSetAppearance = 71,
    opGetBackgroundImage = 72,
    opSetBackgroundImage = 73,
    opRebuildBackground = 74,
    opSetPaintFlags = 76,
    opGetPaintFlags = 77,
    opEnableDoubleBuffering = 78,
    opIsDoubleBuffering = 79,
    opHighlightRow = 80,
    opHighlightCell = 81,
    opUpdateItem = 82,
    opGetUpdateAge = 83,
    opSetImageList = 84,
    opGetImageList = 85,
    opSetStretchImages = 86,
    opGetStretchImages = 87,
    opSetSpareOption = 89,
    opGetSpareOption = 90,
    opEnableSelection = 91,
    opIsSelectionEnabled = 92,
    opEnableMultiSelection = 93,
    opIsMultiSelectionEnabled = 94,
    opSetSelectableLists = 95,
    opIsSelectableList = 96,
    opEnableHighlighting = 97,
    opIsHighlightingEnabled = 98,
    opGetHighlightSettings = 99,
    opSetHighlightSettings = 100,
    opShowSeparator = 101,
    opIsSeparatorVisible = 102,
    opSetSeparatorHeight = 103,
    opGetSeparatorHeight = 104,
    opSetHeader = 105,
    opGetHeader = 106,
    opHandleHeaderChange = 107,
    opShowHeader = 108,
    opIsHeaderVisible = 109,
    opShowHeaderConfigurationDialog = 110,
    opAutoFitColumn = 111,
    opAutoFitVisibleColumn = 112,
    opAutoFitColumns = 113,
    opMeasureHeaderHeight = 114,
    opHitTestColumn = 115,
    opGetSearchColumn = 116,
    opGetTreeColumn = 117,
    opEnsureColumnVisible = 118,
    opEnableTooltip = 119,
    opIsTooltipEnabled = 120,
    opGetTooltip = 121,
    opSetTooltip = 122,
    opGetTooltipCtrl = 123,
    opSetTooltipCtrl = 124,
    opGetTooltipOptions = 125,
    opSetTooltipOptions = 126,
    opEnableInPlaceTooltip = 127,
    opIsInPlaceTooltipEnabled = 128,
    opGetInPlaceTooltipOptions = 129,
    opSetInPlaceTooltipOptions = 130,
    opGetInPlaceTooltipCtrl = 131,
    opSetInPlaceTooltipCtrl = 132,
    opCopy = 133,
    opCut = 134,
    opPaste = 135,
    opPasteAt = 136,
    opSetCopyPaste = 137,
    opGetCopyPaste = 138,
    opGetPasteOptions = 139,
    opSetPasteOptions = 140,
    opEnablePaste = 141,
    opIsPasteEnabled = 142,
    opCreateDragImage = 143,
    opSetDragDrop = 144,
    opGetDragDrop = 145,
    opGetDragOptions = 146,
    opSetDragOptions = 147,
    opEnableDragDrop = 148,
    opIsDragDropEnabled = 149,
    opSetSortableLists = 150,
    opGetSortableLists = 151,
    opEnableSort = 152,
    opIsSortEnabled = 153,
    opEnableMultiSort = 154,
    opIsMultiSortEnabled = 155,
    opClearSort = 156,
    opSetSortLevel = 157,
    opGetSortLevel = 158,
    opApplySort = 159,
    opGetSortLevelCount = 160,
    opSetFilter = 161,
    opGetFilter = 162,
    opRefilter = 163,
    opSetKeyManager = 164,
    opGetKeyManager = 165,
    opSetNavigableLists = 166,
    opIsNavigableList = 167,
    opEnableNotifications = 168,
    opAreNotificationsEnabled = 169,
    opSetCustomDraw = 170,
    opGetCustomDraw = 171,
    opMeasureRowHeight = 172,
    opGetOptimalColumnWidth = 173,
    opPrint = 174,
    opPrintPreview = 175,
    opHandleKey = 176,
    opEmbedControl = 177,
    opHasEmbeddedControl = 180,
    opSetEditInPlace = 181,
    opGetEditInPlace = 182,
    opCanStartEdit = 183,
    opBeginEdit = 184,
    opEndEdit = 185,
    opGetEditorWindow = 186,
    opOnEditEvent = 187,
    opGetEditSettings = 188,
    opSetEditSettings = 189,
    opSerialize = 190,
};

const int kFirstSyncOp = 1;
const int kLastSyncOp = 190;

// What a code is: no operation (answers 0), a public CGrid operation, or an internal request of the grid itself.
enum class SyncOpKind
{
    None,
    Public,
    Internal,
};

// What lParam carries: nothing (0), one scalar (a bool as 0 or 1, an int, a pointer), the address of an argument
// record on the caller's stack, or a heap record that the handler frees.
enum class SyncArg
{
    None,
    Scalar,
    Record,
    HeapRecord,
};

// How the request travels: sent (the caller waits), posted (runs when the loop reaches it), or either.
enum class SyncDelivery
{
    Sent,
    Posted,
    SentOrPosted,
};

// What a foreign call answers when the window is not live: nothing (no result), 0 (also false and null), -1
// (index queries), the fields preset in its record, or the address of the grid's own settings record (taken on
// the calling thread).
enum class SyncEmpty
{
    None,
    Zero,
    MinusOne,
    InRecord,
    OwnAddress,
};

struct SyncOpInfo
{
    int code;              // 1-190
    const char* name;      // the constant's name; null for codes without an operation
    SyncOpKind kind;       // see SyncOpKind
    SyncArg arg;           // what lParam carries
    SyncDelivery delivery; // sent or posted
    SyncEmpty empty;       // the answer without a live window
    bool built;            // the grid carries the operation out now; false: the code answers 0 so far
};

// The entry of a code; codes outside 1-190 get a shared entry of kind None.
const SyncOpInfo& GetSyncOpInfo(int code);

} // namespace GUI
} // namespace Quorix

#endif
