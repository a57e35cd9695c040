// A list of rows.
#include "grid/rows/RowList.h"

namespace Quorix
{
namespace GUI
{

CRowList::CRowList(CGrid::CGridImpl* grid, int kind) : m_pGrid(grid), m_kind(kind)
{
}

int CRowList::GetKind() const
{
    return m_kind;
}

CGrid::CGridImpl* CRowList::GetGridImpl() const
{
    return m_pGrid;
}

CRowList& GetDetachedRowList()
{
    static CRowList detached(nullptr, 0);
    return detached;
}

} // namespace GUI
} // namespace Quorix
