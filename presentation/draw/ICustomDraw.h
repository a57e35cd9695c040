// The hook through which a grid draws and measures what it shows.
#ifndef PRESENTATION_DRAW_ICUSTOMDRAW_H
#define PRESENTATION_DRAW_ICUSTOMDRAW_H

#include "grid/IAutoDelete.h"

class CDC;
class CFont;

namespace Quorix
{
namespace Common
{
class CDataObject;
} // namespace Common

namespace GUI
{

class CColumn;
class CGridItem;
class ICellPaintFormat;
class ILinePaintFormat;
struct CellDrawContext;
struct ColumnDrawContext;
struct GridDrawContext;
struct HeaderDrawContext;
struct LineDrawContext;

// Installed into a grid with CGrid::SetCustomDraw; without one the grid uses the default of CGridDefaults.
// flags is the grid's PaintFlags mask. Called on the grid's thread only, from painting and measuring.
class ICustomDraw : public virtual IAutoDelete
{
public:
    virtual void DrawHeader(const HeaderDrawContext& header, const GridDrawContext& grid, int flags) = 0;
    virtual void DrawColumnHeader(const ColumnDrawContext& column, const GridDrawContext& grid, int flags) = 0;
    virtual void DrawLine(const LineDrawContext& line, const GridDrawContext& grid, int flags) = 0;
    virtual void DrawCell(const CellDrawContext& cell, const GridDrawContext& grid, int flags) = 0;
    virtual ILinePaintFormat* GetLinePaintFormat(Common::CDataObject* object, CGridItem* row, int listKind,
                                                 int displayIndex) = 0;
    virtual ICellPaintFormat* GetCellPaintFormat(CColumn* column, Common::CDataObject* object, CGridItem* row,
                                                 int listKind, int displayIndex) = 0;
    // Pixels of the header band.
    virtual int GetHeaderHeight(const HeaderDrawContext& header, const GridDrawContext& grid, int flags) = 0;
    // Default pixels of a row in the font, measured on dc; 0 for a null font.
    virtual int GetLineHeight(CFont* font, CDC* dc) = 0;
    // Preferred pixels of a cell's width.
    virtual int MeasureCell(const CellDrawContext& cell, const GridDrawContext& grid, int flags) = 0;
};

} // namespace GUI
} // namespace Quorix

#endif
