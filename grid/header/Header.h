// CHeader: the column model of a grid, with its change codes and listener interface.
#ifndef GRID_HEADER_HEADER_H
#define GRID_HEADER_HEADER_H

#include "grid/IAutoDelete.h"
#include "grid/header/SortInfo.h"
#include "mfc/afxobj.h"

#include <memory>

class CFont;
class CImageList;
class CWnd;

namespace Quorix
{
namespace GUI
{

class CColumn;

// Change codes a header sends its listeners (8 is never sent). The column argument is the concerned column
// for codes 0-5 and null for the others.
enum HeaderChange
{
    HeaderColumnAdded = 0,
    HeaderColumnRemoved = 1,
    HeaderGeometryChanged = 2,   // a column's width changed
    HeaderColumnChanged = 3,     // a column reported another property change
    HeaderVisibilityChanged = 4, // a column was shown or hidden
    HeaderColumnMoved = 5,
    HeaderFixedCountChanged = 6,
    HeaderSortChanged = 7,
    HeaderHeightChanged = 9,
    HeaderFontChanged = 10,
    HeaderImageListChanged = 11
};

// Owns the columns in display order and knows which are visible, how many leading visible columns are
// fixed (they do not scroll), where each visible column lies, which column is under a point, up to five sort
// levels and the switches for sorting and moving columns; holds the height, font and image list (not owned),
// the tree column and the type-ahead search column. Listens to its columns and reports every change to its
// own listeners (not owned).
// Any thread may call it. A data lock guards the state and a listener lock the listener list; the data lock
// is released before the listener lock is taken, and listeners run with no header or column lock held, so a
// listener may call back into the header from any thread. Ids are column ids; -1 and -2 are never accepted.
class CHeader : public IAutoDelete, public CObject
{
    DECLARE_SERIAL(CHeader)

    class INotify
    {
    public:
        virtual ~INotify() {}
        virtual void OnHeaderChanged(CHeader* header, CColumn* column, int code) = 0; // code: HeaderChange
    };

    // Created by class name, a header is auto-deleted by the grid that holds it.
    explicit CHeader(bool autoDelete = true);
    // Removes and deletes every column as RemoveAllColumns does, telling the listeners.
    ~CHeader() override;

    bool IsAutoDelete() const override;

    // Takes ownership on success (HeaderColumnAdded). false, ownership staying with the caller, for null, for
    // ids -1 and -2 and for an id that a column of this header (visible or hidden) already has.
    virtual bool AddColumn(CColumn* column);
    // Deletes the column after HeaderColumnRemoved; false when no column has the id.
    virtual bool RemoveColumn(int id);
    // HeaderColumnRemoved for each column in order, each deleted after its notification.
    virtual void RemoveAllColumns();
    virtual int GetColumnCount() const;
    virtual int GetVisibleColumnCount() const;
    // Any count is stored (0 or less fixes none); HeaderFixedCountChanged when it changed.
    virtual void SetFixedColumnCount(int count);
    virtual int GetFixedColumnCount() const;
    virtual bool IsFixedColumn(int id) const; // visible, and its visible index is below the fixed count
    // true when the id exists; one HeaderVisibilityChanged when the visibility changed.
    virtual bool ShowColumn(int id);
    virtual bool HideColumn(int id);
    virtual bool IsFixedColumnMoveEnabled() const;
    virtual bool IsScrollableColumnMoveEnabled() const;
    virtual bool GetSpareFlag() const;
    virtual void EnableFixedColumnMove(bool enable);
    virtual void EnableScrollableColumnMove(bool enable);
    virtual void SetSpareFlag(bool flag);
    // Moves a column next to another in header order. false for the same id, an unknown id, or a visible
    // moved or target column whose kind (fixed or scrolling) may not move. true when the column stands where
    // asked; HeaderColumnMoved only when the order changed.
    virtual bool MoveColumnBefore(int id, int targetId);
    virtual bool MoveColumnAfter(int id, int targetId);
    // Before the column at index; index equal to the count means after the last column; otherwise false.
    virtual bool MoveColumnToIndex(int id, int index);
    // The same over the visible list.
    virtual bool MoveColumnToVisibleIndex(int id, int visibleIndex);
    // Lookups: null or -1 for an index out of range or an absent (or, for the visible forms, hidden) column.
    virtual CColumn* GetColumn(int index) const;
    virtual CColumn* GetVisibleColumn(int visibleIndex) const;
    virtual CColumn* GetColumnById(int id) const;
    virtual CColumn* GetVisibleColumnById(int id) const;
    virtual int GetColumnIndex(int id) const;
    virtual int GetVisibleColumnIndex(int id) const;
    virtual CColumn* GetFirstColumn() const;
    virtual CColumn* GetFirstVisibleColumn() const;
    virtual CColumn* GetLastColumn() const;
    virtual CColumn* GetLastVisibleColumn() const;
    // The column under client x of the grid window (y is not used), reading the window's horizontal scroll
    // position; null beyond the last column, and right of the fixed columns when the position cannot be read.
    virtual CColumn* HitTest(CWnd* grid, int x, int y) const;
    // Client rectangle {left, 0, right, height} of a visible column, scrolling columns shifted by the grid
    // window's horizontal scroll position (unshifted when it cannot be read); {0, 0, 0, height} otherwise.
    virtual void GetColumnRect(RECT& out, CWnd* grid, int id) const;
    // The same, with a scrolling column's edges kept at or right of the fixed width.
    virtual void GetVisibleColumnRect(RECT& out, CWnd* grid, int id) const;
    virtual int GetHeight() const;
    // A negative height is refused; HeaderHeightChanged when the height changed.
    virtual void SetHeight(int height);
    virtual int GetFixedWidth() const;      // pixels of the fixed columns
    virtual int GetScrollableWidth() const; // pixels of the other visible columns
    virtual void SetSearchColumn(int visibleIndex);
    virtual int GetSearchColumn() const;
    // The tree column when one is set and visible, else the first visible column; null without one.
    virtual CColumn* GetTreeColumn() const;
    // The visible column with the id becomes the tree column (none when absent or hidden); true when found.
    virtual bool SetTreeColumn(int id);
    // Switching sorting off clears the levels (HeaderSortChanged when there were any).
    virtual void EnableSort(bool enable);
    virtual bool IsSortEnabled() const;
    // Switching multi-sort off with more than one level clears the levels.
    virtual void EnableMultiSort(bool enable);
    virtual bool IsMultiSortEnabled() const;
    // Replaces level (when the column or direction differ) or, at level == count, appends it;
    // HeaderSortChanged when something changed. Nothing while sorting is off, for a level above 0 while
    // multi-sort is off, for a level outside 0..4 or above the count, and for a change that would leave the
    // levels naming an invalid column (-1, -2) or one column twice.
    virtual void SetSortInfo(int level, const CSortInfo& info);
    virtual CSortInfo GetSortInfo(int level) const; // CSortInfo(-2, ascending) out of range
    virtual int GetSortLevelCount() const;          // 0 to 5
    virtual void ClearSort();                       // HeaderSortChanged when there were levels
    // Stores the font (not owned) and answers the previous one; HeaderFontChanged, also when unchanged.
    virtual CFont* SetFont(CFont* font);
    virtual CFont* GetFont() const;
    // Stores the list (not owned) and answers the previous one; HeaderImageListChanged, also when unchanged.
    virtual CImageList* SetImageList(CImageList* imageList);
    virtual CImageList* GetImageList() const;

    // The forms of HitTest, GetColumnRect and GetVisibleColumnRect for a known horizontal scroll position
    // (pixels), with no window involved.
    CColumn* HitTestAt(int x, int horzScrollPos) const;
    void GetColumnRectAt(RECT& out, int id, int horzScrollPos) const;
    void GetVisibleColumnRectAt(RECT& out, int id, int horzScrollPos) const;

    // A listener is added once; null is ignored.
    void Advise(INotify* listener);
    void Unadvise(INotify* listener);

    // The header record with its columns and sort levels (font, image list, tree column and listeners are not
    // stored). Loading reads the whole record before it changes anything: a newer version raises badSchema
    // and a record cut short raises too, both leaving the header as it was; version 0 or less changes
    // nothing. A loaded record replaces the columns (listeners are told of each removal and addition), then
    // the settings, then applies the levels one by one through SetSortInfo.
    void Serialize(CArchive& ar) override;

private:
    class Impl;
    std::unique_ptr<Impl> m_pImpl; // the private record
};

} // namespace GUI
} // namespace Quorix

#endif // GRID_HEADER_HEADER_H
