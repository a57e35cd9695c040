// CRowList: one band of rows (a grid's fixed or scrolling list, or the process-wide detached list).
#ifndef GRID_ROWS_ROWLIST_H
#define GRID_ROWS_ROWLIST_H

#include "grid/header/SortInfo.h"
#include "grid/rows/ChunkedSequence.h"
#include "grid/rows/PointerSet.h"
#include "grid/rows/RowTypes.h"
#include "grid/window/Grid.h"

#include <memory>
#include <set>
#include <vector>

class CArchive;

namespace Quorix
{
namespace GUI
{

struct UpdateRecord;

// Tells a display entry the chunk that holds it.
struct DisplayPlacement
{
    static void Place(DisplayEntry* entry, const void* chunk) { entry->chunk = chunk; }
};

// The displayed rows of a list in tree pre-order, in chunks: an entry's position is its chunk's start plus its
// place in the chunk, so rows entering or leaving the middle of a large display move one chunk's entries.
struct DisplayVector
{
    CChunkedSequence<DisplayEntry*, DisplayPlacement> entries; // not owned: each is part of its row

    // The entry's position, its cached index updated; -1 when it is not in the vector.
    int IndexOf(DisplayEntry* entry);
};

// Owns its root row (and through it every row of the tree), the display entries and the row sets; points to
// the grid that owns it (null for the detached list). Kinds: 0 detached, 1 fixed, 2 scrolling. A list with
// sort criteria keeps every children vector ordered by the sibling comparison. Used on the grid's thread.
class CRowList
{
public:
    static constexpr int kDefaultRowHeightPx = 14;

    CRowList(CGrid::CGridImpl* grid, int kind);
    ~CRowList();
    CRowList(const CRowList&) = delete;
    CRowList& operator=(const CRowList&) = delete;

    // The process-wide detached list (kind 0), built on first use, destroyed at exit.
    static CRowList& GetDetachedList();

    int GetKind() const { return m_kind; }
    CGrid::CGridImpl* GetGridImpl() const { return m_pGrid; } // null for the detached list
    CGrid* GetGrid() const;                                   // null for the detached list
    CGridItem* GetRoot() const { return m_pRoot; }
    DisplayVector& GetDisplay() { return *m_pDisplay; }

    bool Contains(const CGridItem* row) const;
    void RegisterRow(CGridItem* row); // handle values ignored
    bool UnregisterRow(CGridItem* row, bool withSubtree);
    const CPointerSet<CGridItem>& GetAllRows() const { return m_allRows; } // in no particular order
    const std::set<CGridItem*>& GetSelectedRows() const { return m_selected; }

    CGridItem* GetRow(int index) const; // null outside the display
    int GetRowIndex(CGridItem* row);    // -1: null, a root, or not displayed
    int GetRowCount() const;

    int GetDefaultRowHeight() const { return m_defaultRowHeightPx; }
    void SetDefaultRowHeight(int heightPx, bool applyToAll);

    // Sort criteria: at most five; level == count appends, a lower level replaces, others are ignored.
    const std::vector<CSortInfo>& GetSortCriteria() const { return m_criteria; }
    bool HasSortCriteria() const { return !m_criteria.empty(); }
    void SetSortLevel(int level, const CSortInfo& info);
    void ClearSortCriteria() { m_criteria.clear(); }
    // Full re-sort after the criteria changed. When a data object raises while the keys are read, the list
    // drops its criteria (rows keep their order) and answers false.
    bool Sort();

    // The update road; re-filters, re-places and repaints the row, then sends RowUpdated.
    void OnItemUpdated(CGridItem* row, const UpdateRecord& record);
    // Re-places the child at the position of its parent after its keys changed: binary searches among its
    // siblings, one rotation of the children and of its display block. Every exception ends it with the list
    // consistent (a row whose keys cannot be read keeps its place and old keys).
    void Reposition(CGridItem* parent, size_t position);
    void Refilter(CGridItem* row);
    void RefilterAll(); // every row reachable through displayed rows

    void ClearSelection();
    void SelectAll();

    // The list record: int version 1, int default row height. A newer version raises badSchema.
    void Serialize(CArchive& ar);

    // Rebuilds the displayed block under top (a root or a displayed row) from the tree: mayAdd shows rows that
    // qualify, judgeDisplayed asks the filter again for rows already shown, descendIntoDisplayed walks below
    // rows already shown. One vector operation however many rows come and go; then the counts, the focus, the
    // layout request and the notifications (DisplayChanged, and FilterChanged when judging).
    void RebuildDisplayBlock(CGridItem* top, bool mayAdd, bool judgeDisplayed, bool descendIntoDisplayed);
    // Takes every displayed row below top (a root or a displayed row) out of the display in one operation.
    void EraseDisplayBlock(CGridItem* top);

private:
    struct BlockWalk;
    int WalkBlock(CGridItem* node, bool parentStable, BlockWalk& walk);

    CGrid::CGridImpl* m_pGrid;                 // not owned; null for the detached list
    CGridItem* m_pRoot;                        // owned; expanded, never displayed
    std::unique_ptr<DisplayVector> m_pDisplay; // owned
    int m_defaultRowHeightPx;                  // given to rows joining the list
    std::vector<CSortInfo> m_criteria;         // at most five; empty: unsorted
    std::set<CGridItem*> m_selected;           // not owned; the selected rows (kinds 1 and 2)
    CPointerSet<CGridItem> m_allRows;          // not owned; every row but the root (kinds 1 and 2); hashed, as
                                               // every operation asks it whether a pointer is a row
    int m_kind;                                // ListKind

    friend class CGridItem;
};

} // namespace GUI
} // namespace Quorix

#endif
