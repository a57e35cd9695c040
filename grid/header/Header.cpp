// CHeader: columns, order, visibility, moves, lookups, geometry and listeners.
//   AddColumn / RemoveColumn / RemoveAllColumns -> change the lists under the data lock -> RebuildLocked -> Fire
//   a column's SetWidth / SetVisible -> Impl::OnColumnChanged -> geometry or rebuild -> Fire
//   HitTest / GetColumnRect (window forms) -> read the scroll position -> the plain-data geometry functions
// Sorting and settings live in Header_Sort.cpp, the archive record in Header_Storage.cpp.
#include "grid/header/HeaderImpl.h"

#include "mfc/afxwin.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

using Common::CScopedLock;

namespace
{
// These two ids are reserved: a column that carries either one cannot be added or removed by id.
// The second is also the id of a default-constructed CColumn, and the starting value of targetId
// in the index-based moves.
const int kAllColumnsId = -1;
const int kNoColumnId = -2;
const int kLastPropertyChangeCode = 10; // column codes up to this one are property changes

// Rejects just -1 and -2; other negative ids, such as -3, pass. A default-constructed column,
// whose id is -2, is therefore refused until a record with a proper id has been loaded into it.
bool IsValidColumnId(int id)
{
    return id != kAllColumnsId && id != kNoColumnId;
}

// Looks up without inserting, so it works on const maps and a miss leaves the map as it was. The
// fallback's type comes from the map instead of being deduced from the argument, which lets
// callers pass a bare nullptr for a map of CColumn*.
template<typename Map> typename Map::mapped_type FindOr(const Map& map, int key, typename Map::mapped_type fallback)
{
    typename Map::const_iterator found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

// Tolerates an index out of range on either side. The "last column" lookups depend on this: on an
// empty list they pass 0 - 1 = -1 and get null.
CColumn* At(const std::vector<CColumn*>& columns, int index)
{
    if (index < 0 || index >= static_cast<int>(columns.size()))
        return nullptr;
    return columns[static_cast<size_t>(index)];
}

// The window's horizontal scroll position; false when there is no window or it has no horizontal scroll info.
bool ReadHorzScrollPos(CWnd* grid, int& pos)
{
    // On failure pos is left untouched, so a caller that ignores the result works with the value
    // it set beforehand.
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr)
        return false;
    SCROLLINFO info = {};
    if (!grid->GetScrollInfo(SB_HORZ, &info, SIF_POS))
        return false;
    pos = info.nPos;
    return true;
}
} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Impl

CHeader::Impl::Impl(CHeader* ownerHeader, bool autoDeleteFlag) : owner(ownerHeader), autoDelete(autoDeleteFlag)
{
}

// Derives visible, visibleById, indexById and the geometry from cols.columns, which holds the
// order. byId is not touched, so whoever adds or removes a column must update it as well. The
// caller holds the data lock. For columns 5, 7 (hidden) and 9, indexById becomes 5->0, 7->1, 9->2
// and visible becomes 5, 9.
void CHeader::Impl::RebuildLocked()
{
    cols.visible.clear();
    cols.visibleById.clear();
    cols.indexById.clear();
    for (size_t i = 0; i < cols.columns.size(); ++i)
    {
        CColumn* column = cols.columns[i];
        const int id = column->GetId();
        cols.indexById[id] = static_cast<int>(i);
        if (column->IsVisible())
        {
            cols.visible.push_back(column);
            cols.visibleById[id] = column;
        }
    }
    // Must come last: the geometry is computed from cols.visible, which the loop above has just
    // filled.
    RecomputeGeometryLocked();
}

// Feeds the id and width of each visible column, in display order, to ComputeHeaderGeometry
// together with the fixed count. Hidden columns contribute no span. Enough by itself when just a
// width changed; a change of order or visibility needs RebuildLocked.
void CHeader::Impl::RecomputeGeometryLocked()
{
    std::vector<ColumnSpan> spans;
    spans.reserve(cols.visible.size());
    for (CColumn* column : cols.visible)
        spans.push_back(ColumnSpan{column->GetId(), column->GetWidth()});
    ComputeHeaderGeometry(spans, settings.fixedCount, geometry);
}

// Runs on the thread that changed the column, with no column lock held. That allows the header to
// take its own data lock first and the column's lock inside it, through GetId and GetWidth, which
// is the order used throughout this class.
void CHeader::Impl::OnColumnChanged(CColumn* column, int code)
{
    // Stays in force for property codes up to 10 other than width and visibility; the lists and
    // the geometry do not depend on those, so they are just passed on.
    int headerCode = HeaderColumnChanged;
    {
        CScopedLock guard(dataLock);
        // NOTE: a column deleted by someone else while the header still holds it would leave a dangling
        // pointer; the header lets go of it instead and reports it removed.
        if (code == ColumnDestroyed)
        {
            // Matched by pointer. A column the header does not hold produces no event.
            if (!DetachLocked(column))
                return;
            headerCode = HeaderColumnRemoved;
        }
        else if (code > kLastPropertyChangeCode)
        {
            return;
        }
        else if (FindOr(cols.byId, column->GetId(), nullptr) != column)
        {
            // Comparing the pointer, not just the id, keeps out a column that is not the one filed
            // here under that id.
            return; // no longer ours
        }
        else if (code == ColumnWidthChanged)
        {
            // A new width alters neither order nor visibility, so the lists can stay as they are.
            RecomputeGeometryLocked();
            headerCode = HeaderGeometryChanged;
        }
        else if (code == ColumnVisibilityChanged)
        {
            RebuildLocked();
            headerCode = HeaderVisibilityChanged;
        }
    }
    // Sent after the lock is released, so a listener may call back into the header. For
    // ColumnDestroyed the column is still inside its destructor: its getters work during this
    // call, but the pointer must not be kept.
    Fire(column, headerCode);
}

// Callers must have released the data lock. The column is null when the event concerns the header
// as a whole, as with HeaderFixedCountChanged. Listeners run on the calling thread, one after
// another.
void CHeader::Impl::Fire(CColumn* column, int code)
{
    for (CHeader::INotify* listener : listeners.Snapshot())
        listener->OnHeaderChanged(owner, column, code);
}

// Takes the column out of every list and rebuilds, but neither unsubscribes from it nor deletes
// it; that is left to the caller. False when the header does not hold it, with nothing changed.
bool CHeader::Impl::DetachLocked(CColumn* column)
{
    std::vector<CColumn*>::iterator found = std::find(cols.columns.begin(), cols.columns.end(), column);
    if (found == cols.columns.end())
        return false;
    cols.columns.erase(found);
    // Searched by pointer because loading a record can give a column a new id, while its entry
    // here keeps the id it was added under.
    for (std::map<int, CColumn*>::iterator it = cols.byId.begin(); it != cols.byId.end(); ++it)
    {
        if (it->second == column)
        {
            cols.byId.erase(it);
            // The erase has invalidated the iterator, so the loop may not advance it.
            break;
        }
    }
    // The tree column is a plain pointer into the same set and would dangle once the column is
    // deleted.
    if (settings.treeColumn == column)
        settings.treeColumn = nullptr;
    RebuildLocked();
    return true;
}

// Answers from the geometry, so it is as current as the last recompute. -1 stands for both a
// hidden column and an unknown id.
int CHeader::Impl::VisibleIndexLocked(int id) const
{
    std::map<int, ColumnExtent>::const_iterator found = geometry.byId.find(id);
    return found == geometry.byId.end() ? -1 : found->second.visibleIndex;
}

// A hidden column belongs to neither area and may move freely. A visible one obeys the switch of
// its area: with fixedCount 2, visible indexes 0 and 1 follow fixedMoveEnabled and the rest follow
// scrollableMoveEnabled.
bool CHeader::Impl::MayMoveLocked(int id) const
{
    const int visibleIndex = VisibleIndexLocked(id);
    if (visibleIndex < 0)
        return true;
    const bool fixed = visibleIndex < settings.fixedCount;
    return fixed ? settings.fixedMoveEnabled : settings.scrollableMoveEnabled;
}

// Places column id directly before or after targetId in the full order, hidden columns included.
// True means the column stands where it was asked to be; moved is set only if the order really
// changed, which tells the caller whether to fire an event.
bool CHeader::Impl::MoveLocked(int id, int targetId, bool after, CColumn*& moved)
{
    moved = nullptr;
    if (id == targetId)
        return false;
    const int from = FindOr(cols.indexById, id, -1);
    int to = FindOr(cols.indexById, targetId, -1);
    if (from < 0 || to < 0)
        return false;
    // The target's area counts too: with fixedMoveEnabled off, a scrollable column cannot be
    // placed by naming a fixed column as its target.
    if (!MayMoveLocked(id) || !MayMoveLocked(targetId))
        return false;
    CColumn* column = cols.columns[static_cast<size_t>(from)];
    cols.columns.erase(cols.columns.begin() + from);
    // Erasing shifted everything behind from one place to the left. In A B C D, moving A after C
    // gives to = 2, then 1 here, then 2 for after, and the insert yields B C A D.
    if (from < to)
        --to;
    if (after)
        ++to;
    cols.columns.insert(cols.columns.begin() + to, column);
    // Equal indexes mean the insert restored the old order, as when A is moved before B in A B C.
    // The lists are still valid, and the result is true with no event.
    if (to != from)
    {
        RebuildLocked();
        moved = column;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Construction and columns

IMPLEMENT_SERIAL(CHeader, CObject, 1)

CHeader::CHeader(bool autoDelete) : m_pImpl(new Impl(this, autoDelete))
{
}

CHeader::~CHeader()
{
    // Runs while m_pImpl is still alive, so listeners still subscribed get a HeaderColumnRemoved
    // for each column during destruction. They should be ready for a header that is going away.
    CHeader::RemoveAllColumns();
}

// Just reports the flag given at construction. RemoveColumn and RemoveAllColumns delete the
// columns whatever it says.
bool CHeader::IsAutoDelete() const
{
    return m_pImpl->autoDelete;
}

// On success the header owns the column and will delete it; on false the caller keeps it. Null, a
// reserved id, an id already in use and a column already held are refused.
bool CHeader::AddColumn(CColumn* column)
{
    if (column == nullptr)
        return false;
    const int id = column->GetId();
    if (!IsValidColumnId(id))
        return false;
    {
        CScopedLock guard(m_pImpl->dataLock);
        ColumnSet& cols = m_pImpl->cols;
        // The pointer search is not redundant: a held column whose id was changed by a load would
        // pass the id check and be listed twice.
        if (cols.byId.count(id) != 0 ||
            std::find(cols.columns.begin(), cols.columns.end(), column) != cols.columns.end())
            return false;
        cols.columns.push_back(column);
        cols.byId[id] = column;
        m_pImpl->RebuildLocked();
        // Advised under the lock, so no change of the new column can slip by between adding and listening.
        column->Advise(m_pImpl.get());
    }
    m_pImpl->Fire(column, HeaderColumnAdded);
    return true;
}

// Detaches under the lock, then notifies, then deletes, in that order, so listeners receive a
// column that still exists but that the header no longer lists.
bool CHeader::RemoveColumn(int id)
{
    if (!IsValidColumnId(id))
        return false;
    CColumn* column = nullptr;
    {
        CScopedLock guard(m_pImpl->dataLock);
        column = FindOr(m_pImpl->cols.byId, id, nullptr);
        if (column == nullptr)
            return false;
        m_pImpl->DetachLocked(column);
        // Without this, the delete below would send ColumnDestroyed back to this header.
        column->Unadvise(m_pImpl.get());
    }
    m_pImpl->Fire(column, HeaderColumnRemoved);
    delete column;
    return true;
}

void CHeader::RemoveAllColumns()
{
    // The whole list is taken out in one step, so the header is already empty when the first
    // removal is reported. Columns later in the list are still alive at that point and are deleted
    // one by one, each after its own event.
    std::vector<CColumn*> removed;
    {
        CScopedLock guard(m_pImpl->dataLock);
        ColumnSet& cols = m_pImpl->cols;
        removed.swap(cols.columns);
        cols.byId.clear();
        m_pImpl->settings.treeColumn = nullptr;
        m_pImpl->RebuildLocked();
        for (CColumn* column : removed)
            column->Unadvise(m_pImpl.get());
    }
    for (CColumn* column : removed)
    {
        m_pImpl->Fire(column, HeaderColumnRemoved);
        delete column;
    }
}

int CHeader::GetColumnCount() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return static_cast<int>(m_pImpl->cols.columns.size());
}

int CHeader::GetVisibleColumnCount() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return static_cast<int>(m_pImpl->cols.visible.size());
}

// The count refers to visible columns and is stored unchecked. IsFixedColumn copes with extremes:
// a negative count makes no column fixed, one beyond the visible count makes all visible columns
// fixed. Setting the same value again fires nothing.
void CHeader::SetFixedColumnCount(int count)
{
    {
        CScopedLock guard(m_pImpl->dataLock);
        if (m_pImpl->settings.fixedCount == count)
            return;
        m_pImpl->settings.fixedCount = count;
        m_pImpl->RebuildLocked();
    }
    m_pImpl->Fire(nullptr, HeaderFixedCountChanged);
}

int CHeader::GetFixedColumnCount() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->settings.fixedCount;
}

bool CHeader::IsFixedColumn(int id) const
{
    CScopedLock guard(m_pImpl->dataLock);
    const int visibleIndex = m_pImpl->VisibleIndexLocked(id);
    return visibleIndex >= 0 && visibleIndex < m_pImpl->settings.fixedCount;
}

namespace
{
// The column's own SetVisible reaches the header as a column change, which rebuilds and notifies once.
bool SetColumnVisibility(CHeader& header, int id, bool visible)
{
    CColumn* column = header.GetColumnById(id);
    if (column == nullptr)
        return false;
    // Called with no header lock held, since the column calls straight back into OnColumnChanged,
    // which takes it. True means the column exists, even if its visibility was already as asked.
    column->SetVisible(visible);
    return true;
}
} // namespace

bool CHeader::ShowColumn(int id)
{
    return SetColumnVisibility(*this, id, true);
}

bool CHeader::HideColumn(int id)
{
    return SetColumnVisibility(*this, id, false);
}

// False for an unknown id, for a column named as its own target and for a move the area switches
// forbid. True without an event when the column already stands there.
bool CHeader::MoveColumnBefore(int id, int targetId)
{
    CColumn* moved = nullptr;
    bool placed = false;
    {
        CScopedLock guard(m_pImpl->dataLock);
        placed = m_pImpl->MoveLocked(id, targetId, false, moved);
    }
    if (moved != nullptr)
        m_pImpl->Fire(moved, HeaderColumnMoved);
    return placed;
}

bool CHeader::MoveColumnAfter(int id, int targetId)
{
    CColumn* moved = nullptr;
    bool placed = false;
    {
        CScopedLock guard(m_pImpl->dataLock);
        placed = m_pImpl->MoveLocked(id, targetId, true, moved);
    }
    if (moved != nullptr)
        m_pImpl->Fire(moved, HeaderColumnMoved);
    return placed;
}

namespace
{
// Before the column at index, or after the last one when index equals the count; false otherwise.
bool PickMoveTarget(const std::vector<CColumn*>& list, int index, int& targetId, bool& after)
{
    // The index names a gap in the list as it is before the move. With three columns, 1 means
    // before the second and 3 means after the third; 4 or an empty list is refused.
    const int count = static_cast<int>(list.size());
    if (index < 0 || index > count || count == 0)
        return false;
    after = index == count;
    targetId = list[static_cast<size_t>(after ? count - 1 : index)]->GetId();
    return true;
}
} // namespace

// The index counts the moving column as well. In A B C D, moving A to index 2 targets C and gives
// B A C D, so A ends at index 1. Asking for a column's own index makes it its own target and
// returns false.
bool CHeader::MoveColumnToIndex(int id, int index)
{
    CColumn* moved = nullptr;
    bool placed = false;
    {
        CScopedLock guard(m_pImpl->dataLock);
        int targetId = kNoColumnId;
        bool after = false;
        placed = PickMoveTarget(m_pImpl->cols.columns, index, targetId, after) &&
                 m_pImpl->MoveLocked(id, targetId, after, moved);
    }
    if (moved != nullptr)
        m_pImpl->Fire(moved, HeaderColumnMoved);
    return placed;
}

// The index picks a visible neighbour, but the move happens in the full order, so hidden columns
// keep their places around it. In A B h with h hidden, moving A to visible index 2 means after B
// and gives B A h.
bool CHeader::MoveColumnToVisibleIndex(int id, int visibleIndex)
{
    CColumn* moved = nullptr;
    bool placed = false;
    {
        CScopedLock guard(m_pImpl->dataLock);
        int targetId = kNoColumnId;
        bool after = false;
        placed = PickMoveTarget(m_pImpl->cols.visible, visibleIndex, targetId, after) &&
                 m_pImpl->MoveLocked(id, targetId, after, moved);
    }
    if (moved != nullptr)
        m_pImpl->Fire(moved, HeaderColumnMoved);
    return placed;
}

// ---------------------------------------------------------------------------------------------------------------
// Lookups

CColumn* CHeader::GetColumn(int index) const
{
    // The lock covers the lookup, not the use of the result. This and the other lookups return a
    // pointer the header still owns, which ends with RemoveColumn or RemoveAllColumns.
    CScopedLock guard(m_pImpl->dataLock);
    return At(m_pImpl->cols.columns, index);
}

CColumn* CHeader::GetVisibleColumn(int visibleIndex) const
{
    CScopedLock guard(m_pImpl->dataLock);
    return At(m_pImpl->cols.visible, visibleIndex);
}

CColumn* CHeader::GetColumnById(int id) const
{
    CScopedLock guard(m_pImpl->dataLock);
    return FindOr(m_pImpl->cols.byId, id, nullptr);
}

CColumn* CHeader::GetVisibleColumnById(int id) const
{
    CScopedLock guard(m_pImpl->dataLock);
    return FindOr(m_pImpl->cols.visibleById, id, nullptr);
}

int CHeader::GetColumnIndex(int id) const
{
    CScopedLock guard(m_pImpl->dataLock);
    return FindOr(m_pImpl->cols.indexById, id, -1);
}

int CHeader::GetVisibleColumnIndex(int id) const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->VisibleIndexLocked(id);
}

CColumn* CHeader::GetFirstColumn() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return At(m_pImpl->cols.columns, 0);
}

CColumn* CHeader::GetFirstVisibleColumn() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return At(m_pImpl->cols.visible, 0);
}

CColumn* CHeader::GetLastColumn() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return At(m_pImpl->cols.columns, static_cast<int>(m_pImpl->cols.columns.size()) - 1);
}

CColumn* CHeader::GetLastVisibleColumn() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return At(m_pImpl->cols.visible, static_cast<int>(m_pImpl->cols.visible.size()) - 1);
}

// ---------------------------------------------------------------------------------------------------------------
// Geometry

CColumn* CHeader::HitTest(CWnd* grid, int x, int /*y*/) const
{
    int scrollPos = 0;
    // The window is queried before the data lock is taken, so no window call runs under it.
    const bool known = ReadHorzScrollPos(grid, scrollPos);
    CScopedLock guard(m_pImpl->dataLock);
    // A null pointer, not 0, is passed when the position could not be read, so the geometry
    // function can tell "unknown" from "scrolled to the start".
    const int id = HitTestHeaderGeometry(m_pImpl->geometry, x, known ? &scrollPos : nullptr);
    return FindOr(m_pImpl->cols.visibleById, id, nullptr);
}

void CHeader::GetColumnRect(RECT& out, CWnd* grid, int id) const
{
    int scrollPos = 0;
    // The result is ignored on purpose of the starting value: without a usable window the
    // rectangle is computed for scroll position 0, unlike HitTest, which passes the position on as
    // unknown.
    ReadHorzScrollPos(grid, scrollPos);
    GetColumnRectAt(out, id, scrollPos);
}

void CHeader::GetVisibleColumnRect(RECT& out, CWnd* grid, int id) const
{
    int scrollPos = 0;
    ReadHorzScrollPos(grid, scrollPos);
    GetVisibleColumnRectAt(out, id, scrollPos);
}

// Needs no window, as the caller supplies the scroll position. The hit id is resolved through
// visibleById, so an id that no visible column has gives null.
CColumn* CHeader::HitTestAt(int x, int horzScrollPos) const
{
    CScopedLock guard(m_pImpl->dataLock);
    const int id = HitTestHeaderGeometry(m_pImpl->geometry, x, &horzScrollPos);
    return FindOr(m_pImpl->cols.visibleById, id, nullptr);
}

void CHeader::GetColumnRectAt(RECT& out, int id, int horzScrollPos) const
{
    CScopedLock guard(m_pImpl->dataLock);
    GetHeaderGeometryRect(m_pImpl->geometry, id, m_pImpl->settings.height, horzScrollPos, false, out);
}

void CHeader::GetVisibleColumnRectAt(RECT& out, int id, int horzScrollPos) const
{
    CScopedLock guard(m_pImpl->dataLock);
    GetHeaderGeometryRect(m_pImpl->geometry, id, m_pImpl->settings.height, horzScrollPos, true, out);
}

int CHeader::GetFixedWidth() const
{
    CScopedLock guard(m_pImpl->dataLock);
    // Cached by the last recompute; nothing is added up here.
    return m_pImpl->geometry.fixedWidth;
}

int CHeader::GetScrollableWidth() const
{
    CScopedLock guard(m_pImpl->dataLock);
    return m_pImpl->geometry.scrollableWidth;
}

// ---------------------------------------------------------------------------------------------------------------
// Listeners

void CHeader::Advise(INotify* listener)
{
    m_pImpl->listeners.Add(listener);
}

void CHeader::Unadvise(INotify* listener)
{
    m_pImpl->listeners.Remove(listener);
}

} // namespace GUI
} // namespace Quorix
