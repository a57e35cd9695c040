// Drawing primitives of the paint formats: the run-time link to msimg32, colour mixing, blended fills, the
// image-strip loader, the parts of a cell (frames, tree parts, drop marks, grid lines, image) and the colour
// layers that make a cell's effective colours.
#ifndef PRESENTATION_DRAW_PRIMITIVES_H
#define PRESENTATION_DRAW_PRIMITIVES_H

#include "grid/view/GridAppearance.h"

#include <windows.h>

#include <string>

class CDC;
class CImageList;

namespace Quorix
{
namespace GUI
{

class CGridItem;
struct CellDrawContext;
struct GridDrawContext;
struct LineDrawContext;

// Images are drawn onto a bitmap of this colour first and copied with it transparent, so an image pixel of
// exactly this colour does not show.
const COLORREF kImageKeyColor = RGB(237, 238, 234);

// msimg32 is looked up by name once, on first use, and freed at exit. Without it the two calls answer 0 and
// blended fills and scaled transparent images are skipped. Grid-window thread only.
bool IsMsimgAvailable();
BOOL MsimgAlphaBlend(HDC dest, int xDest, int yDest, int cxDest, int cyDest, HDC src, int xSrc, int ySrc, int cxSrc,
                     int cySrc, BLENDFUNCTION blend);
BOOL MsimgTransparentBlt(HDC dest, int xDest, int yDest, int cxDest, int cyDest, HDC src, int xSrc, int ySrc, int cxSrc,
                         int cySrc, UINT transparent);

// Per channel (a * (255 - alpha) + b * alpha) / 255, truncating: alpha 0 gives a, 255 gives b.
COLORREF MixColors(COLORREF a, COLORREF b, BYTE alpha);
// Blends a solid colour over the rectangle with constant alpha. False, drawing nothing, without msimg32.
bool AlphaFillRect(CDC* dc, const RECT& rect, COLORREF colour, BYTE alpha);
// Replaces the list's images with the square images (side = bitmap height) of a bitmap resource of the
// module's resource handle. False, with the list emptied, when the bitmap is missing, empty or narrower than
// it is high.
bool LoadImageStrip(CImageList* list, UINT bitmapId, bool masked, COLORREF maskColour);

// Cell primitives. Each draws into grid.dc, frees what it creates and puts back what it selected.
void FillRectClipped(const RECT& rect, COLORREF colour, const GridDrawContext& grid);
void DrawRubberBandPart(const RECT& cellRect, COLORREF fill, BYTE alpha, COLORREF pen, const GridDrawContext& grid);
void DrawCellText(const std::string& text, COLORREF colour, const RECT& rect, UINT format, const CellDrawContext& cell,
                  const GridDrawContext& grid);
void DrawSelectionBorder(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid);
void DrawFocusBorder(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid);
void DrawTreeButton(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid);
void DrawTreeConnectors(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid);
void DrawDropMarkerBar(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid);
void DrawDropTargetArrows(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid);
void DrawVertGridLine(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid);
void DrawHorzGridLine(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid);
void DrawCellImage(const CellDrawContext& cell, const GridDrawContext& grid, const RECT& rect);

// The row shows an expand/collapse button: it has displayed children (or the grid always shows buttons and
// it has children at all).
bool HasTreeButton(const LineDrawContext& line, const GridDrawContext& grid);
// The row is the last displayed child of its parent.
bool IsLastDisplayedChild(CGridItem* row);

// Colour layers; one that does not apply is the transparent default.
CAlphaColor SelectionLayer(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
CAlphaColor FocusLayer(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
CAlphaColor SortColumnLayer(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
CAlphaColor HighlightTextLayer(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
// The caller checks the grid's highlighting switch.
CAlphaColor HighlightBackLayer(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
COLORREF ComputeBackColor(const CellDrawContext& cell, const GridDrawContext& grid, int flags);
COLORREF ComputeTextColor(const CellDrawContext& cell, const GridDrawContext& grid, int flags);

// The full rectangle with its left edge past the tree indent and the image.
RECT GetCellContentRect(const CellDrawContext& cell, const GridDrawContext& grid, int flags);

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_PRIMITIVES_H
