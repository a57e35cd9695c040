// The grid window: the control applications create and call, from any thread.
#ifndef GRID_WINDOW_GRID_H
#define GRID_WINDOW_GRID_H

#include "grid/rows/RowTypes.h"
#include "grid/window/GridSyncOp.h"
#include "mfc/afxwin.h"

#include <cstdint>
#include <string>
#include <vector>

class CPrintInfo;

namespace Quorix
{
namespace Common
{
class CDataObject;
class CFormat;
class CValue;
} // namespace Common
} // namespace Quorix

namespace Quorix
{
namespace GUI
{

class CBackgroundImage;
class CColumn;
class CDragOptions;
class CEditSettings;
class CEmbeddedControlAdapter;
class CGridAppearance;
class CGridItem;
class CHeader;
class CPrintSettings;
class CSortInfo;
class CHighlightSettings;
class CPasteOptions;
class CTooltipOptions;
class ICopyPaste;
class ICustomDraw;
class IDragDrop;
class IEditInPlace;
class IKeyManager;
class IRowFilter;
class IRowVisitor;
class ITooltip;
class ITooltipCtrl;

// A handle value in the place of a row argument (RootScrollable, RootFixed, PositionFirst, PositionLast).
inline CGridItem* AsItem(RowHandle handle)
{
    return reinterpret_cast<CGridItem*>(static_cast<std::uintptr_t>(handle));
}

// The grid window. Owns its implementation CGridImpl (all state, created with the object, not with the window).
// Every public operation follows one rule: on the grid's own thread, and on any thread before the window exists,
// it runs directly; on another thread it is sent to the window as "Quorix.Grid.SyncMessage" (code in wParam, the
// argument or the address of a record in lParam) and runs on the grid's thread while the caller waits; once the
// window is gone such a call returns its empty result at once. A call on a grid object that was deleted, or is
// being deleted, also returns its empty result: the destructor waits for the calls in flight.
// Installed objects (header, filter, custom draw, ...): a setter returns the previous object without deleting it;
// the grid deletes at its end those whose IsAutoDelete answers true.
class CGrid : public CWnd
{
    DECLARE_DYNCREATE(CGrid)

public:
    class CGridImpl;

    CGrid();
    ~CGrid() override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The registered id of "Quorix.Grid.SyncMessage".
    static UINT GetSyncMessage();

    // Installed objects: each setter returns the previous object (not deleted); null uninstalls.
    CHeader* SetHeader(CHeader* header);
    CHeader* GetHeader() const;
    IRowFilter* SetFilter(IRowFilter* filter);
    IRowFilter* GetFilter() const;
    ICustomDraw* SetCustomDraw(ICustomDraw* customDraw);
    ICustomDraw* GetCustomDraw() const; // null when none is installed (the default is used then)
    ICopyPaste* SetCopyPaste(ICopyPaste* copyPaste);
    ICopyPaste* GetCopyPaste() const;
    IDragDrop* SetDragDrop(IDragDrop* dragDrop);
    IDragDrop* GetDragDrop() const;
    IKeyManager* SetKeyManager(IKeyManager* keyManager);
    IKeyManager* GetKeyManager() const;
    IEditInPlace* SetEditInPlace(IEditInPlace* editInPlace);
    IEditInPlace* GetEditInPlace() const;
    ITooltip* SetTooltip(ITooltip* tooltip);
    ITooltip* GetTooltip() const;
    // The previous control loses its window, the new one gets one on the grid when the window exists.
    ITooltipCtrl* SetTooltipCtrl(ITooltipCtrl* control);
    ITooltipCtrl* GetTooltipCtrl() const;
    ITooltipCtrl* SetInPlaceTooltipCtrl(ITooltipCtrl* control);
    ITooltipCtrl* GetInPlaceTooltipCtrl() const;

    // Settings records. The getters return the address of the grid's own record on every thread; only the grid's
    // thread changes a record in place, other threads use the setters.
    CPasteOptions* GetPasteOptions() const;
    void SetPasteOptions(const CPasteOptions& options);
    CDragOptions* GetDragOptions() const;
    void SetDragOptions(const CDragOptions& options);
    CTooltipOptions* GetTooltipOptions() const;
    void SetTooltipOptions(const CTooltipOptions& options);
    CTooltipOptions* GetInPlaceTooltipOptions() const; // null from a foreign call without a live window
    void SetInPlaceTooltipOptions(const CTooltipOptions& options);
    CGridAppearance* GetAppearance() const;
    CEditSettings* GetEditSettings() const;
    CHighlightSettings* GetHighlightSettings() const; // null from a foreign call without a live window
    void SetHighlightSettings(const CHighlightSettings& settings);

    // Switches and masks. ListKind: 1 fixed, 2 scrolling; ListMask: bit 1 fixed, bit 2 scrolling.
    void SetPaintFlags(int flags);
    int GetPaintFlags() const;
    bool IsDoubleBuffering() const;
    CImageList* SetImageList(CImageList* imageList, bool stretch); // returns the list now installed
    CImageList* GetImageList() const;
    void SetStretchImages(bool stretch);
    bool GetStretchImages() const;
    void SetSpareOption(bool on);
    bool GetSpareOption() const;
    void EnableSelection(bool enable);
    bool IsSelectionEnabled() const;
    void EnableMultiSelection(bool enable);
    bool IsMultiSelectionEnabled() const;
    void SetSelectableLists(int listMask);
    bool IsSelectableList(int listKind) const;
    bool IsFocusableList(int listKind) const;
    void SetNavigableLists(int listMask);
    bool IsNavigableList(int listKind) const;
    void EnableHighlighting(bool enable);
    bool IsHighlightingEnabled() const;
    void ShowSeparator(bool show);
    bool IsSeparatorVisible() const;
    void SetSeparatorHeight(int heightPx);
    int GetSeparatorHeight() const;
    void EnablePaste(bool enable);
    bool IsPasteEnabled() const;
    void EnableDragDrop(bool enable);
    bool IsDragDropEnabled() const;
    void EnableNotifications(bool enable);
    bool AreNotificationsEnabled() const;
    bool IsTreeButtonAlwaysShown() const; // read directly on any thread; no operation sets it

    // Sorting switches of the installed header; without a header they do nothing and answer false.
    void EnableSort(bool enable);
    bool IsSortEnabled() const;
    void EnableMultiSort(bool enable);
    bool IsMultiSortEnabled() const;

    // Rows. A parent is a row or RootFixed/RootScrollable (AsItem); a position is a row (the new row goes after
    // it, or after the parent's child that holds it), PositionFirst, PositionLast or 0 (last). A row that does not
    // belong to the grid makes an operation do nothing and answer its empty result.
    CGridItem* AddObject(Common::CDataObject* object, CGridItem* parent, CGridItem* position);
    bool RemoveItem(CGridItem* row);    // with its subtree, RowRemoved children first
    bool RemoveRow(int index, int listMask);
    bool Clear(int listMask);
    bool InsertDetachedItem(CGridItem* row, CGridItem* parent, CGridItem* position);
    bool DetachItem(CGridItem* row);    // the row keeps its object and may be inserted again
    // The sibling is a row of the parent (null parent: the row's present one), or PositionFirst/PositionLast.
    bool MoveItemBefore(CGridItem* row, CGridItem* parent, CGridItem* sibling);
    bool MoveItemAfter(CGridItem* row, CGridItem* parent, CGridItem* sibling);
    void Expand(CGridItem* row, bool recursive);
    void Collapse(CGridItem* row, bool recursive);
    // out is appended to.
    void FindItems(Common::CDataObject* object, std::vector<CGridItem*>* out, bool displayedOnly, int listMask) const;
    void GetAllItems(int listMask, std::vector<CGridItem*>* out) const;
    CGridItem* FindItem(Common::CDataObject* object) const; // a fixed row first, then the lowest index
    bool IsValidItem(CGridItem* row) const;
    int GetListKind(CGridItem* row) const;
    bool IsItemDisplayed(CGridItem* row) const;
    bool IsExpanded(CGridItem* row) const;
    std::vector<CGridItem*> GetChildren(CGridItem* parent, bool displayedOnly) const;
    bool HasChildren(CGridItem* row) const;
    int GetLevel(CGridItem* row) const;           // 0 top level; -1 a root or no row of the grid
    CGridItem* GetParentItem(CGridItem* row) const; // RootFixed/RootScrollable for a top-level row
    int GetRowIndex(CGridItem* row) const;        // display index; -1 not displayed
    CGridItem* GetRow(int index, int listKind) const;
    int GetRowCount(int listKind) const;          // displayed rows
    CGridItem* GetItemFromPoint(int x, int y) const;
    CGridItem* GetPrevRow(CGridItem* row, bool crossLists) const;
    CGridItem* GetNextRow(CGridItem* row, bool crossLists) const;
    Common::CDataObject* GetDataObject(CGridItem* row) const;
    Common::CDataObject* GetDataObject(int index, int listKind) const;
    // Tree pre-order from start (a row, RootFixed, RootScrollable, PositionFirst or 0), collapsed rows included;
    // a start in the fixed list goes on into the scrolling list. The visitor's false ends the walk.
    void VisitItems(IRowVisitor* visitor, CGridItem* start);
    // Displayed rows in display order from start.
    void VisitRows(IRowVisitor* visitor, CGridItem* start);

    // Cells: the column id is the field id; without a format the header's column gives it. A value or text
    // taken by the data object is announced like any other change (the row shows, re-sorts and re-filters it);
    // text the format refuses answers false and changes nothing.
    Common::CValue GetCellValue(CGridItem* row, int columnId) const;
    std::string GetCellText(CGridItem* row, int columnId, const Common::CFormat* format = nullptr) const;
    CString GetCellTextMfc(CGridItem* row, int columnId, const Common::CFormat* format = nullptr) const;
    bool SetCellValue(CGridItem* row, int columnId, const Common::CValue& value);
    bool SetCellText(CGridItem* row, int columnId, const std::string& text, const Common::CFormat* format = nullptr);
    bool SetCellTextMfc(CGridItem* row, int columnId, const CString& text, const Common::CFormat* format = nullptr);

    // Layout and scrolling.
    CRect GetListRect(int listKind) const;
    CRect GetItemRect(CGridItem* row) const;
    CRect GetItemFullRect(CGridItem* row) const;
    CRect GetCellRect(CGridItem* row, int columnId) const;
    CRect GetCellFullRect(CGridItem* row, int columnId) const;
    int GetRowsPerPage(bool forward) const;
    int GetItemHeight(CGridItem* row) const;
    void SetItemHeight(CGridItem* row, int heightPx);
    void UpdateLayout();
    int GetLastVisibleIndex(int listKind) const; // -1 none
    void EnsureVisible(int index);
    void EnsureVisible(CGridItem* row);
    bool IsRowVisible(int index, int listKind) const;
    void SetTopRow(int index);
    void SetTopItem(CGridItem* row);

    // Selection and focus.
    int GetSelectedCount() const;
    std::vector<CGridItem*> GetSelectedItems(int listMask) const;
    bool SelectItem(CGridItem* row, bool select);
    bool SelectRow(int index, int listKind, bool select);
    bool IsRowSelected(int index, int listKind) const;
    bool IsItemSelected(CGridItem* row) const;
    void SelectAll();
    void ClearSelection();
    bool SetFocusRow(int index, int listKind);
    void SetFocusableLists(int listMask);

    // Appearance and highlighting.
    void SetAppearance(const CGridAppearance& appearance);
    CBackgroundImage* GetBackgroundImage() const;
    void SetBackgroundImage(const CBackgroundImage& image);
    void EnableDoubleBuffering(bool enable);
    void HighlightRow(int index, int listKind, CGridItem* row, int durationMs);
    void HighlightCell(int index, int listKind, int columnId, int durationMs);
    void HighlightCell(CGridItem* row, int columnId, int durationMs);
    int GetUpdateAge(int index, int listKind, int columnId) const; // ms; -1 never updated

    // The header band.
    void ShowHeader(bool show);
    void HideHeader();
    bool IsHeaderVisible() const;
    virtual void ShowHeaderConfigurationDialog();
    void AutoFitColumn(int columnId);
    void AutoFitVisibleColumn(int visibleIndex);
    void AutoFitColumns();
    int MeasureHeaderHeight() const;
    CColumn* HitTestColumn(int x, int y) const;
    CColumn* GetSearchColumn() const;
    CColumn* GetTreeColumn() const;
    void EnsureColumnVisible(int columnId); // fixed columns never scroll

    // Sorting and filtering.
    void SetSortableLists(int listMask);
    int GetSortableLists() const;
    void ClearSort(bool repaint);
    void SetSortLevel(int level, const CSortInfo& info, bool apply);
    CSortInfo GetSortLevel(int level) const; // column id -2, ascending when there is none
    void ApplySort();
    int GetSortLevelCount() const;
    void Refilter();

    // Painting measures.
    int MeasureRowHeight(int listKind) const;
    int GetOptimalColumnWidth(int index, int listKind, int columnId) const; // index -1: all rows
    int GetOptimalColumnWidth(int listKind, int columnId) const;

    // Tooltips, editing, exchange, printing.
    void EnableTooltip(bool enable);
    bool IsTooltipEnabled() const;
    void EnableInPlaceTooltip(bool enable);
    bool IsInPlaceTooltipEnabled() const;
    CEmbeddedControlAdapter* EmbedControl(CWnd* control, CGridItem* row, int columnId, int layout);
    bool HasEmbeddedControl(CGridItem* row, int columnId) const;
    bool HasEmbeddedControl(int index, int listKind, int columnId) const;
    bool CanStartEdit(CGridItem* row, int columnId, int trigger) const;
    bool BeginEdit(CGridItem* row, int columnId, int trigger);
    CWnd* GetEditorWindow() const;
    void SetEditSettings(const CEditSettings& settings);
    bool Copy();
    bool Cut();
    bool Paste();
    bool PasteAt(CGridItem* parent, CGridItem* position);
    // The image is the caller's; the hot spot is written when hotSpot is given.
    CImageList* CreateDragImage(std::vector<CGridItem*>* rows, int listKind, CHeader* header, POINT* hotSpot);
    void Print(CPrintSettings* settings, CPrintInfo* printInfo);
    void PrintPreview(CPrintSettings* settings);
    void Serialize(CArchive& ar) override;

    int GetTopRow() const;   // -1 when nothing is displayed, and from a foreign call without a live window
    int GetFocusRow() const; // display index; -1 none
    int GetFocusList() const;
    // kind 6 with a character runs the type-ahead search.
    void HandleKey(int kind, bool shift, bool control, char character);
    // async: posts the request (from any thread) and answers whether it was posted; false before the window
    // exists or after it is gone.
    bool EndEdit(int reason, bool async);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnSyncMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    friend class CGridImpl;

    // The marshalling rule for one call. True when the operation ran (directly or on the grid's thread) and
    // *result holds its answer; false when it did not run (no live window for a foreign call, the grid object
    // gone); the caller then answers the empty result. Never dereferences `this` before the grid registry has
    // vouched for it.
    bool Dispatch(GridSyncOp op, LPARAM arg, LRESULT* result) const;
    // One-line wrappers: a scalar call with its result converted, or a record call returning the record.
    template<class Result> Result Call(GridSyncOp op, LPARAM arg = 0) const;
    template<class Record> Record CallRecord(GridSyncOp op, Record record) const;

    CGridImpl* m_pImpl; // owned; lives exactly as long as this object
};

} // namespace GUI
} // namespace Quorix

#endif
