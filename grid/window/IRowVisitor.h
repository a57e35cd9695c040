// The visitor that the grid's row walks call for each row.
#ifndef GRID_WINDOW_IROWVISITOR_H
#define GRID_WINDOW_IROWVISITOR_H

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

// Called once per row by CGrid::VisitItems and CGrid::VisitRows, on the grid's thread; false ends the walk. The
// visitor belongs to its caller. It should not add or remove rows while the walk runs.
class IRowVisitor
{
public:
    virtual ~IRowVisitor() {}
    virtual bool Visit(CGrid* grid, CGridItem* row, Common::CDataObject* object) = 0;
};

} // namespace GUI
} // namespace Quorix

#endif
