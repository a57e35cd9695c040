// Private header of CGrid: its implementation record, one class split over files by concern. Only the grid's own
// sources and their tests include it.
//   GridImpl.cpp          construction, destruction, Initialize, window destruction
//   GridImpl_Sync.cpp     OnSyncMessage and the operations it carries out itself
//   GridImpl_Timers.cpp   timer 0 arming and the timer entry
//   GridImpl_Window.cpp   the window-side entry points (size, input, editor routing)
//   GridImpl_Paint.cpp    the painting loop, draw contexts, embedded-control placement, measurements
//   GridImpl_Rows.cpp     focus and top row as the rows move them, display bookkeeping, sorting and filtering
//   GridImpl_Notify.cpp   the WM_NOTIFY builders
//   GridImpl_RowOps.cpp   row operations: add, insert, detach, move, remove, find, walk, cells
//   GridImpl_RemoveItem.cpp  removal of one row with its subtree
//   GridImpl_Header.cpp   the attached header: listening, reactions, header-band services
//   GridImpl_Pending.cpp  the operations of input, editing, exchange, printing and storage in the form
//                         they have now
//   GridImpl_Layout.cpp   areas, row and cell rectangles, relayout, the invalidation funnel
//   GridImpl_Scroll.cpp   top row, scroll bars, ensure-visible, the mouse wheel
//   GridImpl_Appearance.cpp  appearance, background picture, back buffer, font, highlights
//   GridImpl_Mouse.cpp    mouse input: row clicks, tree button, rubber band, auto-scroll, header interaction
#ifndef GRID_WINDOW_GRIDIMPL_H
#define GRID_WINDOW_GRIDIMPL_H

#include "grid/header/Header.h"
#include "grid/input/UserInputHelper.h"
#include "grid/options/DragOptions.h"
#include "grid/options/DropPosition.h"
#include "grid/options/PasteOptions.h"
#include "grid/options/TooltipOptions.h"
#include "grid/view/BackgroundImage.h"
#include "grid/view/EditSettings.h"
#include "grid/view/GridAppearance.h"
#include "grid/view/HighlightSettings.h"
#include "grid/window/Grid.h"
#include "grid/window/GridSyncArgs.h"
#include "mfc/afxole.h"
#include "presentation/edit/EmbeddedControlAdapter.h"

#include <atomic>
#include <list>
#include <set>
#include <string>
#include <vector>

class CArchive;
class CPrintInfo;

namespace Quorix
{
namespace GUI
{

class CDragSource;
class CGdiCache;
class CDropInfo;
class CRowList;
struct GridDrawContext;
struct HeaderDrawContext;
class IRowVisitor;

// The six timers of a grid window.
enum GridTimer
{
    TimerHighlight = 0,
    TimerAutoScroll = 1,
    TimerTooltip = 2,
    TimerMarshalledRelayout = 3,
    TimerEnsureVisible = 4,
    TimerHeaderRelayout = 5,
};

// ListMask of both lists.
const int kBothLists = 3;

// Cross-thread bookkeeping. ownerThread and window are the only members other threads read (atomically); the
// rest is the grid thread's. heapRequests holds exactly the posted heap records whose handler has not run.
struct MarshalState
{
    bool initialized = false;            // Initialize ran for the current window; cleared by WM_DESTROY
    CGrid* pOwner = nullptr;             // not owned; the window that owns the implementation
    bool marshal = true;                 // the cross-thread rule applies; never changed
    std::atomic<DWORD> ownerThread{0};   // the grid's own thread; 0 until the window is attached
    std::atomic<HWND> window{nullptr};   // the live window; null before creation and from WM_DESTROY on
    std::set<HeapRequest*> heapRequests; // owned; posted and not yet handled
};

// Focus and the list switches. Masks: bit 1 fixed list, bit 2 scrolling list.
struct FocusState
{
    int focusRow = -1;                // display index of the focus row; -1 none
    int focusList = 0;                // ListKind of the focus row; 0 none
    int focusableLists = kBothLists;  // ListMask
    bool selectionEnabled = true;     // rows may be selected
    bool multiSelection = true;       // more than one row may be selected
    int selectableLists = kBothLists; // ListMask
    int navigableLists = kBothLists;  // ListMask the key manager moves through
    int sortableLists = kBothLists;   // ListMask
    bool spareOption = true;          // stored with the grid, no behaviour
};

// The rubber band of a mouse selection (client coordinates; -1 while inactive).
struct RubberBandState
{
    bool active = false;      // a band is being drawn
    POINT anchor = {-1, -1};  // where the press was
    int list = 0;             // ListKind under the press; 0 none
    POINT current = {-1, -1}; // the mouse now
    bool autoScroll = false;  // timer 1 runs
};

// How the grid looks: settings records, cached GDI objects and the invalidation queue.
struct ViewState
{
    CGridAppearance appearance;             // copy of the defaults' scheme at construction
    CBackgroundImage background;            // the picture; its bitmap belongs to the application
    CBitmap* pRenderedBackground = nullptr; // owned; the picture rendered for the client size; null none
    RECT renderedRect = {0, 0, 0, 0};       // client rectangle it was rendered for
    CBitmap* pBackBuffer = nullptr;         // owned; null until painting needs it
    int paintFlags = 0x7FFFF;               // PaintFlags mask
    bool doubleBuffering = true;            // paint through the back buffer
    CFont* pFont = nullptr;                 // owned; null: the defaults' font is used
    CImageList* pImageList = nullptr;       // not owned; cell images
    bool stretchImages = false;             // stretch cell images to the row height
    std::list<RECT> updateRects;            // client rectangles of the WM_PAINT being handled
    bool wholeInvalidated = false;          // the whole client area awaits its WM_PAINT
    CGdiCache* pPaintCache = nullptr;       // not owned; the pens and brushes of the WM_PAINT being handled
    bool highlightingEnabled = false;       // value-change highlighting
    CHighlightSettings highlight;           // how updated cells are marked
    bool separatorShown = true;             // the band between fixed and scrolling rows
    int separatorHeightPx = 2;              // its height
    bool treeButtonAlways = false;          // no operation sets it
};

// Vertical layout bookkeeping.
struct LayoutState
{
    int relayoutPending = 0;                 // relayout requests not yet run
    int lowestChangedIndex = 0;              // lowest display index changed since the last relayout
    int topRow = -1;                         // first displayed scrolling row (display index); -1 empty list
    int wheelLines = 3;                      // rows per wheel notch, then the system setting
    int paintedSinceScroll = 1;              // a paint happened since the last scroll
    int deferredEnsureIndex = -1;            // timer 4 brings this display index into view; -1 none
    CGridItem* pDeferredEnsureRow = nullptr; // not owned; or this row; null none
};

// The header band and column interaction.
struct HeaderState
{
    CHeader* pHeader = nullptr;             // installed; deleted at the end when auto-delete
    bool headerShown = true;                // the header band is shown
    int columnDragging = 0;                 // a column is being moved
    int draggedColumnId = -2;               // -2 none
    CImageList* pColumnDragImage = nullptr; // owned; null none
    HCURSOR hResizeCursor = nullptr;        // owned; made by the constructor
};

// What the left button is doing in the header band; HeaderState::columnDragging holds it.
enum MouseMode
{
    MouseIdle = 0,
    MouseResizingColumn = 1,
    MouseMovingColumn = 2,
    MouseHeaderPressed = 3, // a click, or the start of a move
};

// Header interaction of the mouse besides the mode and the pressed column (kept in HeaderState).
struct MouseState
{
    int dropIndex = -1;            // visible index before which the moved column would land; -1 none
    DWORD lastHeaderRepaintMs = 0; // GetTickCount of the last timed header repaint during a column move
    POINT pressPoint = {0, 0};     // client point where the header was pressed
};

// Tooltips. Controls are installed objects; the in-place control is made by Initialize.
struct TooltipState
{
    int trackingState = 0;                // kind last tracked by the mouse: 0 none, 1 cell, 2 in-place
    bool cellEnabled = false;             // cell tooltips on
    bool cellShown = false;               // the cell tooltip is showing
    ITooltipCtrl* pCellCtrl = nullptr;    // installed; null none
    POINT lastMouse = {0, 0};             // client point of the last mouse move
    ITooltip* pProvider = nullptr;        // installed; null: the control's default provider
    CTooltipOptions cellOptions;          // the cell tooltip's options
    bool inPlaceEnabled = true;           // in-place tooltips on
    bool inPlaceShown = false;            // the in-place tooltip is showing
    CTooltipOptions inPlaceOptions;       // hover time 500 ms
    ITooltipCtrl* pInPlaceCtrl = nullptr; // installed or made by Initialize (auto-delete on)
};

// The installed behaviour objects without a state of their own here; null: the defaults are used (no filter).
struct InstalledState
{
    IRowFilter* pFilter = nullptr;
    ICustomDraw* pCustomDraw = nullptr;
    ICopyPaste* pCopyPaste = nullptr;
    IDragDrop* pDragDrop = nullptr;
    IKeyManager* pKeyManager = nullptr;
    IEditInPlace* pEditInPlace = nullptr;
};

// Copy, paste, drag and drop.
struct ExchangeState
{
    CPasteOptions pasteOptions;         // what copy, cut and paste may take
    bool pasteEnabled = true;           // paste allowed
    bool dropTargetRegistered = false;  // the window is registered as OLE drop target
    CDragOptions dragOptions;           // what a row drag may take
    bool dragDropEnabled = false;       // row drags allowed
    CDragSource* pDragSource = nullptr; // owned; the running row drag; null none
    void* pDragRows = nullptr;          // not owned; the drag's row record; null none
    bool dragOver = false;              // a drag is over the window
    CDropPosition dropPosition;         // where a drop would go now
};

// In-place editing and type-ahead search.
struct EditState
{
    std::set<CGridItem*> embeddedRows;   // not owned; rows holding embedded controls
    CGridItem* pRow = nullptr;           // not owned; the cell being edited; null none
    CColumn* pColumn = nullptr;          // not owned
    int trigger = 0;                     // EditTrigger of the running edit
    CEditSettings settings;              // the grid's editing settings
    CGridItem* pHoverRow = nullptr;      // not owned; cell under the mouse for the edit frame
    int hoverColumnId = -2;              // -2 none
    int typeAheadLastKeyMs = 0;          // clock reading of the last typed key
    std::string typeAheadText;           // typed so far
    int typeAheadTimeoutMs = 1000;       // a pause longer than this starts a new search
    DWORD (*typeAheadClock)() = nullptr; // ms clock of the type-ahead; null: GetTickCount (tests set their own)
    bool notificationsEnabled = true;    // notifications reach the parent
};

// Timer 0: start is the clock reading when it was armed (any value, 0 included), elapse its length in ms.
struct TimerState
{
    int highlightStartMs = 0;   // GetMilliseconds when armed; meaningless while elapse is -1
    int highlightElapseMs = -1; // length of the pending timer 0; -1 when none is pending
};

// What arming timer 0 does for a requested elapse: run the handler now, arm for a (clamped) elapse, or keep the
// pending timer. Pure, so the rule is tested without windows.
struct HighlightTimerPlan
{
    bool runNow;  // the elapse was 0 or less
    bool arm;     // (re)arm with elapseMs
    int elapseMs; // at least 10
};
// Remaining ms of the pending timer 0 (elapse -1: none pending, answers -1); an overdue timer that has not been
// delivered yet answers 0. Clock readings are compared by their difference, so a wrapped clock works.
int RemainingHighlightMs(int startMs, int elapseMs, int nowMs);
HighlightTimerPlan PlanHighlightTimer(int startMs, int elapseMs, int nowMs, int requestedMs);

// The top row after a resize: with n displayed scrolling rows of which k fit from the last row backwards, a top
// row at or past n - k becomes n - k; -1 when it stays (also for lists of one row or none).
int PulledBackTopRow(int topRow, int displayedCount, int fittingCount);

// The character of a key for the type-ahead search: letters and digits (keypad digits as digits) without Shift
// and Control; 0 for every other key.
char TypeAheadCharacter(UINT virtualKey, bool shift, bool control);

// The whole state of one grid. Bases: the window's drop target, the input dispatcher, the editor sink and the
// installed header's listener.
// Owns its row lists, settings records, font, cursor, print information, and the installed objects whose
// auto-delete flag is set (deleted at the end, never when replaced). Used on the grid's thread only; before the
// window exists on whichever thread calls.
class CGrid::CGridImpl : public COleDropTarget,
                         public CUserInputHelper,
                         public CEmbeddedControlAdapter::ISink,
                         public CHeader::INotify
{
public:
    explicit CGridImpl(CGrid* owner);
    ~CGridImpl() override;

    // Window-side set-up, once per window: owner thread, drop target, background, in-place tooltip.
    void Initialize();
    // The grid part of WM_DESTROY, before CWnd's own.
    void OnWindowDestroyed();

    // One case per code of the table; codes without an operation answer 0.
    LRESULT OnSyncMessage(int code, LPARAM argument);

    // Posts a heap request to the window; the grid owns the record until its handler ran or the window went.
    // False (and the record freed) when there is no live window or posting failed.
    bool PostHeapRequest(GridSyncOp op, HeapRequest* request);
    // Takes a posted record back for its handler; null for a record this grid did not post (or null).
    HeapRequest* TakeHeapRequest(LPARAM argument);
    void FreeHeapRequests();

    // Timer 0 (the highlight expiry).
    void ScheduleHighlightTimer(int elapseMs);
    void OnHighlightTimer();
    void OnRelayoutTimer(UINT_PTR id);
    void OnEnsureVisibleTimer();
    void OnTimer(UINT_PTR id);
    void KillTimers();

    // Painting (GridImpl_Paint.cpp). The update list is filled before WM_PAINT's default handling and emptied
    // after it; OnPaint paints each stored rectangle through the back buffer when there is one.
    void CaptureUpdateRegion();
    void ClearUpdateRegion();
    void OnPaint();
    // Paints one update rectangle band by band into dc; also the page renderer's entry.
    void PaintArea(const RECT& client, const RECT& update, CDC* dc, int flags);
    void PaintHeader(CHeader* header, const RECT& band, const RECT& update, CDC* dc, int flags);
    // update: the row's part to paint; visible: clipped to the client area; full: the whole row. row is null
    // for the empty rows below the last one.
    void PaintRow(int index, CGridItem* row, CHeader* header, const RECT& update, const RECT& visible, const RECT& full,
                  CDC* dc, CRowList* list, int flags);
    void PositionEmbeddedControls(CGridItem* row, CHeader* header, const RECT& rowRect, CDC* dc);
    void HideOffscreenControls();
    ICustomDraw* GetCustomDrawInForce() const; // the installed one, else the default
    CFont* GetFontInForce() const;             // the grid font, else the default; null when neither exists
    // Window entry points. NOTE: input does nothing yet beyond what is listed.
    void HideTooltips();
    void RouteEditorCommand(WPARAM wParam, LPARAM lParam);
    bool OnInputMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    void OnResized();
    void OnMouseWheel(int delta);
    void OnHScroll(UINT code);
    void OnVScroll(UINT code);
    void SetGridFont(const LOGFONT& logFont);
    // The custom draw's line height for the grid font becomes both lists' default row height when it is above 0
    // and differs (every row takes it), then relayout.
    void RemeasureDefaultRowHeight();
    CWnd* GetEditorWindow() const; // null: no edit runs
    void CancelColumnDrag();
    bool EndEdit(int reason);
    void HandleKey(const HandleKeyArgs& key);
    void InvalidateAll();
    bool IsWindowLive() const;

    // The operations of the later concerns, in their present form (GridImpl_Pending.cpp).
    CRowList* GetRowList(int x, int y) const; // the list whose area holds the client point; else the detached
    void GetItemRect(CGridItem* row, RECT& out, bool full) const;
    void GetCellRect(CGridItem* row, int columnId, RECT& out, bool full) const;
    int GetRowsPerPage(bool forward) const;
    int GetItemHeight(const CGridItem* row) const;
    void SetItemHeight(CGridItem* row, int heightPx);
    int GetLastVisibleIndex(int listKind) const;
    void EnsureVisible(int index, CGridItem* row);
    bool IsRowVisible(int index, int listKind, CGridItem* row) const;
    void SetTopItem(CGridItem* row);
    int GetSelectedCount() const;
    void GetSelectedItems(const SelectedItemsArgs& args) const; // fixed rows first, each list in display order
    void Select(SelectionArgs& args);                           // codes 59 and 60
    bool IsRowSelected(int index, int listKind) const;
    bool IsItemSelected(const CGridItem* row) const;
    void SelectAll();
    void ClearSelection();
    void SetSelectableLists(int listMask);
    void SetFocusableLists(int listMask);
    // Selection of one displayed row under the grid's switches (GridImpl_Selection.cpp); repaints the row with
    // the borders it shares with selected neighbours. False when refused or there is no such row.
    bool SelectRowAt(int index, int listKind, bool select);
    // The rows between two positions in screen order (fixed rows first), each through SelectRowAt.
    void SelectRange(int startIndex, int startKind, int endIndex, int endKind, bool select);
    // Type-ahead search for one typed letter or digit (GridImpl_Keys.cpp).
    void TypeAhead(char character);
    void SetAppearance(const CGridAppearance& appearance);
    void SetBackgroundImage(const CBackgroundImage& image); // posts opRebuildBackground
    void RebuildBackground();                               // the picture rendered for the client size
    void RebuildBackBuffer();                               // a 32-bpp client-sized bitmap when needed
    void EnableDoubleBuffering(bool enable);
    void HighlightRow(const HighlightRowArgs& args);
    void HighlightCell(const HighlightCellArgs& args);
    void UpdateItem(const UpdateItemRequest& request);
    int GetUpdateAge(const UpdateAgeArgs& args) const; // -1 never updated or no such row
    // Measurements through the custom draw on a window DC (GridImpl_Paint.cpp); 0 without a window, DC, font
    // or header. GetOptimalColumnWidth: the widest MeasureCell of the row at (index, listKind), or of every row of
    // both lists for index -1.
    int MeasureHeaderHeight() const;
    int MeasureRowHeight(int listKind) const;
    int GetOptimalColumnWidth(int index, int listKind, int columnId) const;
    void EnableTooltip(bool enable);
    void EnableInPlaceTooltip(bool enable);
    void EmbedControl(EmbedControlArgs& args);
    void HasEmbeddedControl(HasEmbeddedArgs& args) const;
    void CanStartEdit(CanStartEditArgs& args) const;
    void BeginEdit(BeginEditArgs& args);
    void SetEditSettings(const CEditSettings& settings);
    bool Copy();
    bool Cut();
    bool Paste();
    bool PasteAt(CGridItem* parent, CGridItem* position);
    void CreateDragImage(CreateDragImageArgs& args);
    void Print(CPrintSettings* settings, CPrintInfo* printInfo);
    void PrintPreview(CPrintSettings* settings);
    void Serialize(CArchive& ar);

    // Sort levels through the attached header (GridImpl_Header.cpp).
    void SetSortLevel(const SetSortLevelArgs& args);
    void GetSortLevel(GetSortLevelArgs& args) const;
    int GetSortLevelCount() const;

    // The key manager in force: the installed one, else the default.
    IKeyManager* GetKeyManagerInForce() const;

    MarshalState m_marshal;
    CRowList* m_pFixedRows;     // owned; kind 1
    CRowList* m_pScrollingRows; // owned; kind 2
    FocusState m_focus;
    RubberBandState m_band;
    ViewState m_view;
    LayoutState m_layout;
    HeaderState m_header;
    MouseState m_mouse;
    TooltipState m_tooltips;
    InstalledState m_installed;
    ExchangeState m_exchange;
    EditState m_edit;
    TimerState m_timers;
    CPrintInfo* m_pPrintInfo; // owned; null when its construction failed

    // The header binding (GridImpl_Header.cpp). Every header change travels as a sent opHandleHeaderChange to
    // the window, from any thread (also this one), and returns once the grid handled it; before the window
    // exists, and after it is gone, a change reaches nothing.
    void OnHeaderChanged(CHeader* header, CColumn* column, int code) override;
    void HandleHeaderChange(const HeaderChangeArgs& change);
    // Installs a header: the previous one loses the grid as listener (and is handed back, not deleted); the new
    // one gives both lists its sort levels, gains the grid as listener and, with a live window, the measured
    // height; then relayout and repaint.
    CHeader* InstallHeader(CHeader* header);
    void ShowHeader(bool show);
    bool IsHeaderVisible() const { return m_header.headerShown; }
    void ShowHeaderConfigurationDialog();
    void AutoFitColumn(int columnId);
    void AutoFitVisibleColumn(int visibleIndex);
    void AutoFitColumns();
    CColumn* HitTestColumn(int x, int y) const;
    CColumn* GetSearchColumn() const;
    CColumn* GetTreeColumn() const;
    // Scrolls horizontally until the column's edges are in view; fixed columns never scroll.
    void EnsureColumnVisible(int columnId);
    // The column whose right edge lies within 4 px of x (a pointer within 3 px right of an edge answers the
    // column left of it); null without a header or a column under the point.
    CColumn* HitTestColumnEdge(int x, int y) const;
    bool CreateColumnDragImage(CColumn* column);
    void InvalidateHeaderBand();
    // Stores the horizontal scroll position on the scroll bar, with redraw.
    void SetScrollPos(int position);
    int GetScrollPos() const;

    // Installs a tooltip control: the previous one loses its window, the new one gets one when the window is live.
    void SetTooltipControl(ITooltipCtrl*& slot, ITooltipCtrl* control, ITooltipCtrl** previous);

    // Rows: what the row lists ask of the grid (GridImpl_Rows.cpp).
    CRowList* GetListOfKind(int kind) const; // null for kinds other than 1 and 2
    CGridItem* GetFocusItem() const;         // the row at the focus index of the focus list; null none
    // Moves the focus to (index, kind); -1 (or kind 0) clears it. Sends FocusChanged for the row that lost it,
    // then for the row that gained it. False for an invalid index or kind or a list that takes no focus.
    bool SetFocusRow(int index, int kind, bool repaint);
    bool SetTopRow(int index, bool repaint); // nothing without a window
    // Areas in client coordinates, computed afresh on every call; empty without a window. The list area is the
    // fixed area for kind 1, the scrolling area for kind 2, empty for other kinds.
    int GetHeaderBandHeight() const; // 0 without an attached, shown header
    void GetFixedArea(RECT& out) const;
    void GetScrollableArea(RECT& out) const;
    void GetListArea(int listKind, RECT& out) const;
    // The part of a displayed row inside its list's area; all zero before the first laid row, below the area or
    // outside the display.
    void GetRowRect(CRowList* list, int index, RECT& out) const;
    // The row's whole rectangle, also above the top row or below the area; false for a row not displayed.
    bool GetRowFullRect(CRowList* list, int index, RECT& out) const;
    // The height of the empty rows painted below the last row: the scrolling list's default row height, at least
    // 1 px, so that a default of 0 or less (set or loaded) cannot stall a loop that fills the area with them.
    int GetEmptyRowHeight() const;
    // Rows of the scrolling list from start whose heights sum to at most height; 0 for a start out of range.
    int CountFittingRows(int start, bool forward, int height) const;
    // Repaints from the top of the row at index down to the bottom of the list's area.
    void InvalidateRowsFrom(CRowList* list, int index);
    // The cells of a row for the column ids; nothing without a header or for a row off screen.
    void InvalidateCells(CGridItem* row, const std::vector<int>& columnIds);
    // The one caller of InvalidateRect (never erasing); null: the client area.
    void InvalidateClient(const RECT* rect);

    // Scrolling (GridImpl_Scroll.cpp). Bars are SB_VERT or SB_HORZ; tracking reads the thumb's track position.
    void SetScrollPos(int bar, int position, bool redraw);
    int GetScrollPos(int bar, bool tracking) const; // 0 when the bar cannot be read
    // Makes the scrolling row at index the last fully visible one (or the top row); true when the top row moved.
    bool BringRowIntoView(int index);
    // Reads "WheelScrollLines" from the user's desktop settings; keeps the present value on any failure.
    void ReadWheelLines();
    // Rows entered or left the list's display from index on; posts one deferred relayout per burst.
    void OnDisplayCountChanged(CRowList* list, int index, bool clampTop);
    void RequestRelayout();
    void OnDeferredLayout(); // opDeferredLayout
    void UpdateLayout();
    int GetLastVisibleIndexOf(CRowList* list) const;
    void InvalidateItem(CGridItem* row, int fieldId); // -1, -2: the whole row
    void InvalidateRowAt(CRowList* list, int index, bool withBorders);
    void RepositionEmbeddedControls();
    bool IsAnyRowSelected() const;      // in either list
    bool IsRowFiltered(CGridItem* row); // the installed filter hides it
    // Removes the row of this grid's list with its subtree (GridImpl_RemoveItem.cpp): clears the focus when the list
    // holds it, sends RowRemoved children first, unbinds and deletes the subtree; posts one relayout when the
    // scrolling display shrank. False for a row without a parent or not of that list.
    bool RemoveItem(CRowList* list, CGridItem* row);
    // The rows with embedded controls forget the subtree's rows (before they are deleted).
    void ForgetEmbeddedRows(CGridItem* top);

    // Row operations (GridImpl_RowOps.cpp). A row that does not belong to one of the two lists gives the
    // operation's empty answer; handle values stand for roots and positions where said.
    bool IsValidItem(const CGridItem* row) const;
    CRowList* GetListOfItem(const CGridItem* row) const; // the grid list holding the row; null
    // The parent a handle or row names: RootScrollable, RootFixed and the roots themselves give the roots; a
    // valid row gives itself; anything else null.
    CGridItem* ResolveParent(CGridItem* parent) const;
    // The row is not this grid's (the callers check or made it); it joins under parent at position.
    bool InsertItem(CGridItem* row, CGridItem* parent, CGridItem* position, bool place, bool marshalled);
    void AddObject(AddObjectArgs& args);
    void AddObjectPosted(const AddObjectRequest& request);
    void InsertDetachedItem(InsertDetachedArgs& args);
    bool DetachItem(CGridItem* row);
    void MoveItem(MoveItemArgs& args);
    bool RemoveGridItem(CGridItem* row);
    bool RemoveRow(int index, int listMask);
    bool Clear(int listMask);
    CGridItem* FindItem(Common::CDataObject* object) const;
    void FindItems(const FindItemsArgs& args) const;
    void GetAllItems(const GetAllItemsArgs& args) const;
    CGridItem* GetItemFromPoint(int x, int y) const;
    int GetListKind(const CGridItem* row) const;
    bool IsItemDisplayed(const CGridItem* row) const;
    bool IsExpanded(const CGridItem* row) const;
    void GetChildren(const GetChildrenArgs& args) const;
    bool HasChildren(CGridItem* rowOrRoot) const;
    int GetLevel(const CGridItem* row) const;
    CGridItem* GetParentItem(const CGridItem* row) const;
    int GetRowIndex(CGridItem* row) const;
    CGridItem* GetRowAt(int index, int listKind) const;
    int GetRowCount(int listKind) const;
    CGridItem* GetPrevRow(CGridItem* row, bool crossLists) const;
    CGridItem* FindNextRow(CGridItem* row, bool crossLists) const;
    Common::CDataObject* GetDataObject(const DataObjectArgs& args) const;
    bool IsSubscribed(Common::CDataObject* object, CGridItem* row) const;
    void VisitItems(IRowVisitor* visitor, CGridItem* start);
    void VisitRows(IRowVisitor* visitor, CGridItem* start);
    void ExpandCollapse(const ExpandCollapseArgs& args);
    // Cells: the column id is the field id; without a format in the record the header's column gives one.
    // A committed value or text is announced through the object's NotifyUpdate, so it comes back through the
    // dispatcher like any other change; a refused one changes and announces nothing.
    void GetCellValue(CellValueArgs& args) const;
    void GetCellText(CellTextArgs& args) const;
    void GetCellTextMfc(CellTextArgs& args) const;
    bool SetCellValue(const CellValueArgs& args);
    bool SetCellText(const CellTextArgs& args);
    bool SetCellTextMfc(const CellTextArgs& args);
    const Common::CFormat* GetCellFormat(const Common::CFormat* format, int columnId) const;
    // Sorting and filtering.
    void CopySortLevels(CRowList* list);
    void ApplySort();
    void ClearSort(bool repaint);
    void Refilter();
    IRowFilter* SetFilter(IRowFilter* filter); // answers the previous filter, then re-filters
    bool OnHeaderClick(int columnId, bool ctrl);

    // Mouse input (GridImpl_Mouse.cpp). The handlers run after the window's default handling; all answer false
    // (the message goes on as handled by default) except where a press started an edit.
    bool OnMouseMove(UINT flags, int x, int y, LRESULT* result) override;
    bool OnLButtonDown(UINT flags, int x, int y, LRESULT* result) override;
    bool OnLButtonUp(UINT flags, int x, int y, LRESULT* result) override;
    bool OnLButtonDblClk(UINT flags, int x, int y, LRESULT* result) override;
    bool OnRButtonUp(UINT flags, int x, int y, LRESULT* result) override;
    bool OnCaptureChanged(HWND capturing, LRESULT* result) override;
    bool OnMouseLeave(LRESULT* result) override;
    bool OnMouseHover(LRESULT* result) override;
    // Timer 1 (100 ms) while the button is held outside the rows or a band is dragged.
    void StartAutoScroll();
    void StopAutoScroll();
    void OnAutoScrollTimer();
    // The band's rectangle (clipped to the client area) is repainted and the band state reset.
    void EndRubberBand();
    // Both lists' selections become the rows under the band from the anchor to the cursor.
    void UpdateRubberBandSelection();
    // The cursor, clamped into the client area, becomes the band's current point; the changed strips repaint.
    void MoveRubberBand();
    void SelectRowsInBand(CRowList* list, const RECT& band);
    void TrackHoverCell(int x, int y);
    // Toggles the tree button under the point; false when the point is on no tree button.
    bool ClickTreeButton(CRowList* list, int x, int y);
    // Placeholders of the editing and exchange concerns: no edit starts and no row drag runs (both answer false).
    bool StartEditAtPoint(int x, int y, int trigger);
    bool RunRowDrag(CRowList* list, CGridItem* row);

    // Notifications to the owner window (GridImpl_Notify.cpp): one builder per record; each answers the
    // receiver's reply (which changes nothing) or 0 when nothing was sent. The receiver runs before the grid
    // goes on and may call grid operations; nothing is sent while notifications are off or without a window.
    LRESULT NotifyRow(int code, CGridItem* row); // only rows of this grid's two lists, never a root
    LRESULT NotifySubtree(int code, CGridItem* row, bool childrenFirst);
    LRESULT NotifyDrag(int code, CDragSource* source, CDropInfo* dropInfo, int effect);
    LRESULT NotifyCell(int code, CGridItem* row, CColumn* column, CEmbeddedControlAdapter* editor, int startTrigger,
                       int endReason);
    LRESULT NotifyColumn(int code, CHeader* header, CColumn* column);
    LRESULT NotifyHeader(int code, CHeader* header);
    int GetRowState(CGridItem* row) const; // RowState bits; 0 for null
    HWND FindNotifyReceiver() const;       // the owner, else the parent; null without a window

private:
    void ReleaseInstalledObjects();
    // Painting helpers (GridImpl_Paint.cpp).
    void FillGridContext(GridDrawContext& context, CHeader* header, const RECT& update, CDC* dc) const;
    void FillHeaderContext(HeaderDrawContext& context, CHeader* header) const;
    RECT GetRubberBandRect() const; // normalized; {-1, -1, -1, -1} without an active band
    void ParityColors(int index, COLORREF& text, COLORREF& back) const;
};

} // namespace GUI
} // namespace Quorix

#endif
