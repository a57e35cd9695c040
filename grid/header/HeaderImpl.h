// CHeader's private record; included by the header's own sources only.
#ifndef GRID_HEADER_HEADERIMPL_H
#define GRID_HEADER_HEADERIMPL_H

#include "common/base/CritSection.h"
#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/header/HeaderGeometry.h"
#include "grid/header/detail/ListenerList.h"

#include <map>
#include <vector>

namespace Quorix
{
namespace GUI
{

// The columns and their derived views. Invariants: columns holds each column once, in header order; byId
// holds every column; visible is the visible subsequence of columns; visibleById and indexById mirror them.
// The derived members are refreshed by Impl::Rebuild after every change of columns or visibility.
struct ColumnSet
{
    std::vector<CColumn*> columns;       // owned; header order
    std::vector<CColumn*> visible;       // the visible columns in header order
    std::map<int, CColumn*> byId;        // every column by id
    std::map<int, CColumn*> visibleById; // the visible columns by id
    std::map<int, int> indexById;        // column id -> index in columns
};

// Sort levels and their switches. Invariant: levels are canonical (AreSortLevelsCanonical); with
// multiSortEnabled off there is at most one.
struct SortState
{
    std::vector<CSortInfo> levels; // level order, at most kMaxSortLevels
    bool sortEnabled = true;       // sorting allowed
    bool multiSortEnabled = true;  // more than one level allowed
};

// Settings that no other part of the record derives from, except fixedCount (geometry).
struct HeaderSettings
{
    int fixedCount = 0;                // leading visible columns that do not scroll; any value, <= 0 fixes none
    int height = 20;                   // header height in pixels, never negative
    bool fixedMoveEnabled = true;      // fixed columns may be moved
    bool scrollableMoveEnabled = true; // scrolling columns may be moved
    bool spare = true;                 // stored and restored only
    int searchColumn = 0;              // visible index of the type-ahead search column
    CFont* font = nullptr;             // not owned; null: the grid's font
    CImageList* imageList = nullptr;   // not owned; images for the header image indexes
    CColumn* treeColumn = nullptr;     // one of columns or null; the column showing the row hierarchy
};

// Everything of a header. Functions named ...Locked expect dataLock held by the caller; Fire must be called
// with no lock held.
class CHeader::Impl : public CColumn::INotify
{
public:
    Impl(CHeader* owner, bool autoDelete);

    // Refreshes the visible list, the maps and then the geometry.
    void RebuildLocked();
    void RecomputeGeometryLocked();
    // The header's column listener: turns a column's change into a header change.
    void OnColumnChanged(CColumn* column, int code) override;
    // Calls a copy of the listener list, in order.
    void Fire(CColumn* column, int code);

    // Takes the column out of every list (not deleted, not unadvised); false when it is not one of ours.
    bool DetachLocked(CColumn* column);
    // A visible column may move only when its kind (fixed or scrolling) may; hidden columns always may.
    bool MayMoveLocked(int id) const;
    // Moves id next to targetId; moved is set when the order changed.
    bool MoveLocked(int id, int targetId, bool after, CColumn*& moved);
    int VisibleIndexLocked(int id) const; // -1 when absent or hidden

    CHeader* const owner;                      // the public object, passed to the listeners
    const bool autoDelete;                     // answered by IsAutoDelete
    mutable Common::CCritSection dataLock;     // guards everything below except listeners
    ColumnSet cols;                            // the columns
    HeaderGeometry geometry;                   // extents of the visible columns
    SortState sort;                            // sort levels and switches
    HeaderSettings settings;                   // the rest
    CListenerList<CHeader::INotify> listeners; // its lock is never taken with dataLock held
};

} // namespace GUI
} // namespace Quorix

#endif // GRID_HEADER_HEADERIMPL_H
