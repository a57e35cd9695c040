// CLinePaintFormat: the default walk over the visible cells of one row.
#ifndef PRESENTATION_DRAW_LINEPAINTFORMAT_H
#define PRESENTATION_DRAW_LINEPAINTFORMAT_H

#include "presentation/draw/PaintFormats.h"

namespace Quorix
{
namespace GUI
{

// Stateless; one instance in CGridDefaults serves every grid. Builds a cell context per visible column and a
// filler cell right of the last column when the columns end inside the update area; a scrolled column's strip
// under the fixed columns is clipped out while it is drawn. Grid-window thread only.
class CLinePaintFormat : public ILinePaintFormat
{
public:
    void Draw(const LineDrawContext& line, const GridDrawContext& grid, int flags, ICustomDraw* customDraw) override;
    int GetVersion() const override;
    CString GetClassName() const override; // "GUI::CLinePaintFormat"
    void Serialize(CArchive& ar) override; // stores and loads nothing
};

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_LINEPAINTFORMAT_H
