// CCellPaintFormat: the default painter of one cell, a fixed order of flag-gated steps.
#ifndef PRESENTATION_DRAW_CELLPAINTFORMAT_H
#define PRESENTATION_DRAW_CELLPAINTFORMAT_H

#include "presentation/draw/PaintFormats.h"

namespace Quorix
{
namespace GUI
{

// Stateless: CGridDefaults keeps one instance for every grid, and a column may own its own. Draw runs the
// steps below in their declaration order (UpdateHighlight first, DrawEditMarks last), each checking its
// PaintFlags bit before any work, so a derived format can replace single steps. Grid-window thread only.
class CCellPaintFormat : public ICellPaintFormat
{
public:
    void Draw(const CellDrawContext& cell, const GridDrawContext& grid, int flags) override;
    COLORREF GetBackColor(const CellDrawContext& cell, const GridDrawContext& grid, int flags) override;
    COLORREF GetTextColor(const CellDrawContext& cell, const GridDrawContext& grid, int flags) override;
    // Text width in the cell's font plus both margins, the tree indent and the image.
    int GetPreferredWidth(const CellDrawContext& cell, const GridDrawContext& grid, int flags) override;
    // Past the tree indent; zero width without an image. Top and bottom are the full rectangle's.
    RECT GetImageRect(const CellDrawContext& cell, const GridDrawContext& grid, int flags) override;
    // Beside (or, centred, over) the image, inside the margins.
    RECT GetTextRect(const CellDrawContext& cell, const GridDrawContext& grid, int flags) override;
    ICellPaintFormat* Clone() const override;
    int GetVersion() const override;
    CString GetClassName() const override; // "GUI::CCellPaintFormat"
    void Serialize(CArchive& ar) override; // stores and loads nothing

    virtual void DrawBackground(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
    virtual void DrawRubberBand(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
    virtual void DrawText(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
    virtual void DrawImage(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
    virtual void DrawFocusFrame(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
    virtual void DrawSelectionFrame(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
    virtual void DrawTreeLines(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
    virtual void DrawDropMarker(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
    virtual void DrawDropTarget(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
    virtual void DrawVertLine(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
    virtual void DrawHorzLine(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
    virtual void DrawEditMarks(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
    // Asks the grid to repaint a highlighted cell when its highlight next changes.
    virtual void UpdateHighlight(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
};

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_CELLPAINTFORMAT_H
