// A list of rows: the fixed and the scrolling list of a grid, and the process-wide list of detached rows.
#ifndef GRID_ROWS_ROWLIST_H
#define GRID_ROWS_ROWLIST_H

#include "grid/window/Grid.h"

namespace Quorix
{
namespace GUI
{

// Kinds: 0 the detached list (no grid), 1 a grid's fixed list, 2 its scrolling list.
// NOTE: holds no rows yet: it knows only its kind and its grid. Used on the GUI thread.
class CRowList
{
public:
    CRowList(CGrid::CGridImpl* grid, int kind);
    ~CRowList() = default;
    CRowList(const CRowList&) = delete;
    CRowList& operator=(const CRowList&) = delete;

    int GetKind() const;
    CGrid::CGridImpl* GetGridImpl() const; // null for the detached list

private:
    CGrid::CGridImpl* m_pGrid; // not owned; the grid that owns this list, null for the detached list
    int m_kind;                // 0 detached, 1 fixed, 2 scrolling
};

// The process-wide list of rows that belong to no grid (kind 0), built on first use, destroyed at exit.
CRowList& GetDetachedRowList();

} // namespace GUI
} // namespace Quorix

#endif
