// The row filter a grid may hold.
#ifndef GRID_ROWS_IROWFILTER_H
#define GRID_ROWS_IROWFILTER_H

#include "grid/IAutoDelete.h"

namespace Quorix
{
namespace Common
{
class CDataObject;
}

namespace GUI
{

class CGrid;
class CGridItem;

// Hides rows: true from IsFiltered hides the row. Installed with CGrid::SetFilter; there is no default filter.
class IRowFilter : public virtual IAutoDelete
{
public:
    virtual bool IsFiltered(CGrid* grid, CGridItem* row, Common::CDataObject* object) = 0;
};

} // namespace GUI
} // namespace Quorix

#endif
