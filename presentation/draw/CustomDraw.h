// The default custom draw.
#ifndef PRESENTATION_DRAW_CUSTOMDRAW_H
#define PRESENTATION_DRAW_CUSTOMDRAW_H

#include "presentation/draw/ICustomDraw.h"

namespace Quorix
{
namespace GUI
{

// Default ICustomDraw: draws nothing itself but hands every call to the paint formats of CGridDefaults (or a
// column's own cell paint format). Holds only its auto-delete flag, so one instance serves any number of grids.
// Derive and override single operations to change the look. Grid thread only.
class CCustomDraw : public ICustomDraw
{
public:
    explicit CCustomDraw(bool autoDelete);

    void DrawHeader(const HeaderDrawContext& header, const GridDrawContext& grid, int flags) override;
    void DrawColumnHeader(const ColumnDrawContext& column, const GridDrawContext& grid, int flags) override;
    void DrawLine(const LineDrawContext& line, const GridDrawContext& grid, int flags) override;
    // Uses this class's own GetCellPaintFormat, not an override of it: overriding that changes MeasureCell only.
    void DrawCell(const CellDrawContext& cell, const GridDrawContext& grid, int flags) override;
    ILinePaintFormat* GetLinePaintFormat(Common::CDataObject* object, CGridItem* row, int listKind,
                                         int displayIndex) override;
    ICellPaintFormat* GetCellPaintFormat(CColumn* column, Common::CDataObject* object, CGridItem* row, int listKind,
                                         int displayIndex) override;
    // tmHeight + tmInternalLeading + 4 of the header font; 20 without a font or header, or when metrics fail.
    int GetHeaderHeight(const HeaderDrawContext& header, const GridDrawContext& grid, int flags) override;
    // tmHeight + tmInternalLeading / 2; 0 for a null font or DC, or when the metrics cannot be read.
    int GetLineHeight(CFont* font, CDC* dc) override;
    int MeasureCell(const CellDrawContext& cell, const GridDrawContext& grid, int flags) override;
    bool IsAutoDelete() const override;

private:
    bool m_autoDelete; // the grid that holds this object deletes it at its end
};

} // namespace GUI
} // namespace Quorix

#endif
