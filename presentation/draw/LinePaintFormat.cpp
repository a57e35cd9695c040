// CLinePaintFormat: the default walk over a row's cells.
#include "presentation/draw/LinePaintFormat.h"

#include "common/objects/DataObject.h"
#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/window/Grid.h"
#include "grid/window/GridDefaults.h"
#include "mfc/afxwin.h"
#include "presentation/draw/CustomDraw.h"
#include "presentation/draw/DrawContexts.h"
#include "presentation/draw/HiddenStrip.h"
#include "presentation/draw/PaintFormatRegistry.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

namespace
{

const int kFormatVersion = 1;

// Gives a new object on each call, unlike the shared instance of CGridDefaults.
ILinePaintFormat* CreateLinePaintFormat()
{
    return new CLinePaintFormat;
}

// Registered before the application runs, so stored columns can name the class.
const bool kRegistered =
    CPaintFormatRegistry::Instance().RegisterLinePaintFormat("GUI::CLinePaintFormat", &CreateLinePaintFormat);

// IntersectRect yields an empty rectangle when the two do not overlap, so callers can test the
// result with IsRectEmpty.
RECT Intersection(const RECT& a, const RECT& b)
{
    RECT out = {0, 0, 0, 0};
    IntersectRect(&out, &a, &b);
    return out;
}

} // namespace

int CLinePaintFormat::GetVersion() const
{
    return kFormatVersion;
}

// Must stay the same as the name registered above, or a stored name would not lead back to this
// class.
CString CLinePaintFormat::GetClassName() const
{
    return CString("GUI::CLinePaintFormat");
}

void CLinePaintFormat::Serialize(CArchive&)
{
}

void CLinePaintFormat::Draw(const LineDrawContext& line, const GridDrawContext& grid, int flags,
                            ICustomDraw* customDraw)
{
    if (grid.header == nullptr)
        return;
    if (customDraw == nullptr)
        customDraw = CGridDefaults::Instance().GetCustomDraw();
    if (customDraw == nullptr)
        return;
    CHeader* header = grid.header;
    const int fixed = header->GetFixedWidth();
    // Starting at the left edge of the update area skips the columns before it; x then moves from
    // column edge to column edge.
    int x = grid.update.left;
    CColumn* column = header->HitTest(grid.grid, x, 0);
    while (column != nullptr)
    {
        // The update area is covered, so the filler, which would start further right, is not
        // needed either.
        if (x >= grid.update.right)
            return;
        RECT r = {0, 0, 0, 0};
        header->GetColumnRect(r, grid.grid, column->GetId());
        r.top = line.info.full.top;
        r.bottom = line.info.full.bottom;
        // The hit test can return a column that already ends at or before x; moving on by one
        // pixel keeps the loop from asking about the same point forever.
        if (x >= r.right)
        {
            x = x + 1;
            column = header->HitTest(grid.grid, x, 0);
            continue;
        }
        RECT visible = r;
        // A scrolled column may begin under the fixed ones: with a fixed width of 100 and a column
        // from 60 to 160, the visible part is 100 to 160 while the full rectangle stays 60 to 160.
        if (r.right >= fixed && !header->IsFixedColumn(column->GetId()))
            visible.left = std::max(static_cast<int>(visible.left), fixed);
        visible.top = std::max(visible.top, line.info.visible.top);
        visible.bottom = std::min(visible.bottom, line.info.visible.bottom);

        CellDrawContext cell;
        cell.info = line.info;
        cell.line = &line;
        cell.column = column;
        cell.imageList = grid.imageList;
        cell.imageIndex = column->GetImageIndex();
        cell.stretchImages = grid.stretchImages;
        cell.format = column->GetFormat();
        Common::CDataObject* object = line.GetDataObject();
        // The column's own format wins; the data object is asked only when the column has none.
        if (cell.format == nullptr && object != nullptr)
            cell.format = object->GetFieldFormat(column->GetId());
        cell.info.visible = visible;
        cell.info.full = r;
        cell.info.update = Intersection(visible, grid.update);
        if (IsRectEmpty(&cell.info.update))
            break;
        {
            // The part under the fixed columns, 60 to 100 in that example. The inner block ends
            // the exclusion right after DrawCell, before the next column is drawn.
            const RECT strip = {r.left, visible.top, visible.left, visible.bottom};
            CHiddenStrip hidden(grid.dc, Intersection(strip, grid.update));
            customDraw->DrawCell(cell, grid, flags);
        }
        x = r.right;
        column = header->HitTest(grid.grid, x, 0);
    }

    // The filler from the end of the last column to the row's right edge.
    CellDrawContext filler;
    // Takes over the row's state but names no column; it begins at x, where the column walk
    // stopped.
    filler.info = line.info;
    filler.line = &line;
    filler.info.visible = RECT{x, line.info.visible.top, line.info.visible.right, line.info.visible.bottom};
    filler.info.full = RECT{x, line.info.full.top, line.info.full.right, line.info.full.bottom};
    filler.info.update = Intersection(filler.info.visible, grid.update);
    // Columns that fill the update area leave nothing here, and no filler is drawn.
    if (!IsRectEmpty(&filler.info.update))
        customDraw->DrawCell(filler, grid, flags);
}

} // namespace GUI
} // namespace Quorix
