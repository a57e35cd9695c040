// The default custom draw: every call goes to a paint format, the measurements read text metrics.
#include "presentation/draw/CustomDraw.h"

#include "grid/header/Column.h"
#include "grid/window/GridDefaults.h"
#include "mfc/afxgdi.h"
#include "presentation/draw/DrawContexts.h"
#include "presentation/draw/PaintFormats.h"
#include "presentation/draw/ScopedSelect.h"

namespace Quorix
{
namespace GUI
{

namespace
{

// Routes each drawing request of a grid to a paint format and works out header and row heights
// from font metrics. The header and row formats also receive this object, so the calls they make
// back reach the overrides of a derived class. A cell format is looked up first on the column and
// then in CGridDefaults. Heights and widths fall back to fixed values when there is nothing to
// measure with.
const int kFallbackHeaderHeightPx = 20;
const int kHeaderPaddingPx = 4;

bool ReadMetrics(CDC* dc, CFont* font, TEXTMETRIC& metrics)
{
    // GetTextMetrics reports on the font selected in the DC, so the selection has to last until
    // the query is done.
    CFontSelection selection(dc, font);
    return dc->GetTextMetrics(&metrics) != FALSE;
}

} // namespace

CCustomDraw::CCustomDraw(bool autoDelete) : m_autoDelete(autoDelete)
{
}

void CCustomDraw::DrawHeader(const HeaderDrawContext& header, const GridDrawContext& grid, int flags)
{
    CGridDefaults::Instance().GetHeaderPaintFormat()->Draw(header, grid, flags, this);
}

void CCustomDraw::DrawColumnHeader(const ColumnDrawContext& column, const GridDrawContext& grid, int flags)
{
    CGridDefaults::Instance().GetColumnPaintFormat()->Draw(column, grid, flags);
}

void CCustomDraw::DrawLine(const LineDrawContext& line, const GridDrawContext& grid, int flags)
{
    // A virtual lookup, so an override can choose a format by data object, row, list or index, or
    // return null to leave the row undrawn.
    ILinePaintFormat* format = GetLinePaintFormat(line.GetDataObject(), line.row, line.listKind, line.index);
    if (format != nullptr)
        format->Draw(line, grid, flags, this);
}

void CCustomDraw::DrawCell(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    const LineDrawContext* line = cell.line;
    ICellPaintFormat* format = line != nullptr ? CCustomDraw::GetCellPaintFormat(cell.column, line->GetDataObject(),
                                                                                 line->row, line->listKind, line->index)
                                               : CCustomDraw::GetCellPaintFormat(cell.column, nullptr, nullptr, 0, -1);
    if (format != nullptr)
        format->Draw(cell, grid, flags);
}

ILinePaintFormat* CCustomDraw::GetLinePaintFormat(Common::CDataObject*, CGridItem*, int, int)
{
    return CGridDefaults::Instance().GetLinePaintFormat();
}

ICellPaintFormat* CCustomDraw::GetCellPaintFormat(CColumn* column, Common::CDataObject*, CGridItem*, int, int)
{
    // The column's own format wins. Object, row, list kind and index are ignored here, so all rows
    // of a column share one format; those arguments serve overrides.
    if (column != nullptr && column->GetCellPaintFormat() != nullptr)
        return column->GetCellPaintFormat();
    return CGridDefaults::Instance().GetCellPaintFormat();
}

int CCustomDraw::GetHeaderHeight(const HeaderDrawContext& header, const GridDrawContext& grid, int)
{
    if (header.font == nullptr || grid.header == nullptr || grid.dc == nullptr)
        return kFallbackHeaderHeightPx;
    TEXTMETRIC metrics = {};
    if (!ReadMetrics(grid.dc, header.font, metrics))
        return kFallbackHeaderHeightPx;
    // A font with tmHeight 16 and tmInternalLeading 3 gives 16 + 3 + 4 = 23 pixels.
    return metrics.tmHeight + metrics.tmInternalLeading + kHeaderPaddingPx;
}

int CCustomDraw::GetLineHeight(CFont* font, CDC* dc)
{
    // NOTE: a failed metrics query gives 0 like a missing font; the grid then guards its row loops itself.
    if (font == nullptr || dc == nullptr)
        return 0;
    TEXTMETRIC metrics = {};
    if (!ReadMetrics(dc, font, metrics))
        return 0;
    // Integer division rounds the half leading down: height 16 with leading 3 gives 17 pixels.
    return metrics.tmHeight + metrics.tmInternalLeading / 2;
}

int CCustomDraw::MeasureCell(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    const LineDrawContext* line = cell.line;
    ICellPaintFormat* format =
        line != nullptr ? GetCellPaintFormat(cell.column, line->GetDataObject(), line->row, line->listKind, line->index)
                        : GetCellPaintFormat(cell.column, nullptr, nullptr, 0, -1);
    // Width 0 stands for a cell that no format can measure, which happens when an override returns
    // null.
    return format != nullptr ? format->GetPreferredWidth(cell, grid, flags) : 0;
}

bool CCustomDraw::IsAutoDelete() const
{
    return m_autoDelete;
}

} // namespace GUI
} // namespace Quorix
