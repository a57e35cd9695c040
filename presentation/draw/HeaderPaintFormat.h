// CHeaderPaintFormat: the default walk over the visible column headers of the header band.
#ifndef PRESENTATION_DRAW_HEADERPAINTFORMAT_H
#define PRESENTATION_DRAW_HEADERPAINTFORMAT_H

#include "presentation/draw/PaintFormats.h"

namespace Quorix
{
namespace GUI
{

// Stateless; one instance in CGridDefaults serves every grid. Hands each visible column header and then the
// filler to the custom draw, fills the band right of the last column with the button face, and draws the drop
// bar of a dragged column. Grid-window thread only.
class CHeaderPaintFormat : public IHeaderPaintFormat
{
public:
    void Draw(const HeaderDrawContext& header, const GridDrawContext& grid, int flags,
              ICustomDraw* customDraw) override;
    int GetVersion() const override;
    CString GetClassName() const override; // "GUI::CHeaderPaintFormat"
    void Serialize(CArchive& ar) override; // stores and loads nothing
};

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_HEADERPAINTFORMAT_H
