// The grid window: the control applications create and call, from any thread.
#ifndef GRID_WINDOW_GRID_H
#define GRID_WINDOW_GRID_H

#include "grid/rows/RowTypes.h"
#include "grid/window/GridSyncOp.h"
#include "mfc/afxwin.h"

#include <cstdint>

namespace Quorix
{
namespace GUI
{

class CDragOptions;
class CEditSettings;
class CGridAppearance;
class CHeader;
class CHighlightSettings;
class CPasteOptions;
class CTooltipOptions;
class ICopyPaste;
class ICustomDraw;
class IDragDrop;
class IEditInPlace;
class IKeyManager;
class IRowFilter;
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
