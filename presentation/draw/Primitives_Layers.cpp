// The colour layers of a cell and the colours and content rectangle they make.
//   ComputeBackColor -> highlight back layer (when highlighting is on) -> selection -> sort column -> focus
//   ComputeTextColor -> highlight text layer (when highlighting is on)
#include "presentation/draw/Primitives.h"

#include "grid/header/Column.h"
#include "mfc/afxwin.h"
#include "presentation/draw/DrawContexts.h"
#include "presentation/draw/PaintQueries.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

namespace
{

// Goes to GetCellUpdateAge in place of a column id when the drawing context has no column, so a
// background can still be highlighted there.
const int kWholeRowId = -2;
const BYTE kOpaque = 255;

// The switches below compare these with what CHighlightSettings::GetStyle() returns, so the
// numbers must stay in step with it. Text styles leave the background layer transparent and back
// styles leave the text layer transparent.
enum HighlightStyle
{
    StyleSwap = 0,
    StyleText = 1,
    StyleBack = 2,
    StyleTextAndBack = 3,
    StyleBlendText = 4,
    StyleBlendBack = 5,
    StyleBlendBoth = 6,
    StyleFadeText = 7,
    StyleFadeBack = 8,
    StyleFadeBoth = 9
};

// A transparent layer has alpha 0 and gives the colour back unchanged, so callers can mix layers
// without asking whether they apply.
COLORREF Mix(COLORREF colour, const CAlphaColor& layer)
{
    return MixColors(colour, layer.GetColor(), layer.GetAlpha());
}

// Age of the cell's update when it still counts as highlighted; -1 otherwise.
int HighlightAge(const CellDrawContext& cell, const GridDrawContext& grid, int columnId)
{
    const int duration = cell.info.highlight.GetDuration();
    // A duration of zero or less turns highlighting off here, which also keeps Faded from dividing
    // by zero.
    if (cell.line == nullptr || duration <= 0)
        return -1;
    const int age = GetCellUpdateAge(grid, *cell.line, columnId);
    // The end is exclusive: with a duration of 500, age 499 still counts and age 500 gives -1.
    return age >= 0 && age < duration ? age : -1;
}

BYTE Faded(BYTE alpha, int age, int duration)
{
    // Multiplying before dividing keeps the integer fraction: alpha 200 at age 250 of 1000 gives
    // 750 * 200 / 1000 = 150. Age 0 gives the full alpha, and as HighlightAge keeps age below
    // duration the result stays within 0 to alpha.
    return static_cast<BYTE>((duration - age) * alpha / duration);
}

} // namespace

CAlphaColor SelectionLayer(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    if ((flags & PaintSelection) == 0 || cell.line == nullptr || !cell.line->IsSelected())
        return CAlphaColor();
    return GetPaintAppearance(grid).GetSelectionLayer();
}

CAlphaColor FocusLayer(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    // Both the list kind and the index must match, because an index alone does not tell rows of
    // different lists apart.
    if ((flags & PaintFocus) == 0 || cell.line == nullptr || cell.line->listKind != grid.focusList ||
        cell.line->index != grid.focusIndex)
        return CAlphaColor();
    return GetPaintAppearance(grid).GetFocusLayer();
}

CAlphaColor SortColumnLayer(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    // Any sort level from 0 up gets the same layer, so secondary sort columns are tinted like the
    // first.
    if ((flags & PaintSortColumn) == 0 || cell.column == nullptr || FindSortLevel(grid, cell.column->GetId()) < 0)
        return CAlphaColor();
    return GetPaintAppearance(grid).GetSortColumnLayer();
}

CAlphaColor HighlightTextLayer(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    // Unlike the background layer, this one needs a column and checks the highlighting switch
    // itself.
    if ((flags & PaintHighlight) == 0 || !IsHighlightingOn(grid) || cell.column == nullptr)
        return CAlphaColor();
    const int age = HighlightAge(cell, grid, cell.column->GetId());
    if (age < 0)
        return CAlphaColor();
    const CHighlightSettings& h = cell.info.highlight;
    switch (h.GetStyle())
    {
    // Swapping takes the unmixed colours of cell.info in both layers, so neither result depends on
    // which is computed first.
    case StyleSwap:
        return CAlphaColor(cell.info.backColor, kOpaque);
    case StyleText:
    case StyleTextAndBack:
        return CAlphaColor(h.GetTextColor(), kOpaque);
    case StyleBlendText:
    case StyleBlendBoth:
        return CAlphaColor(h.GetTextColor(), h.GetTextAlpha());
    case StyleFadeText:
    case StyleFadeBoth:
        return CAlphaColor(h.GetTextColor(), Faded(h.GetTextAlpha(), age, h.GetDuration()));
    default:
        return CAlphaColor();
    }
}

CAlphaColor HighlightBackLayer(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    if ((flags & PaintHighlight) == 0)
        return CAlphaColor();
    const int age = HighlightAge(cell, grid, cell.column != nullptr ? cell.column->GetId() : kWholeRowId);
    if (age < 0)
        return CAlphaColor();
    const CHighlightSettings& h = cell.info.highlight;
    switch (h.GetStyle())
    {
    case StyleSwap:
        return CAlphaColor(cell.info.textColor, kOpaque);
    case StyleBack:
    case StyleTextAndBack:
        return CAlphaColor(h.GetBackColor(), kOpaque);
    case StyleBlendBack:
    case StyleBlendBoth:
        return CAlphaColor(h.GetBackColor(), h.GetBackAlpha());
    case StyleFadeBack:
    case StyleFadeBoth:
        return CAlphaColor(h.GetBackColor(), Faded(h.GetBackAlpha(), age, h.GetDuration()));
    default:
        return CAlphaColor();
    }
}

COLORREF ComputeBackColor(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    // Each layer is mixed over the result so far, so order matters: a channel of 100 under a
    // selection of 200 with alpha 128 becomes 38300 / 255 = 150, and an opaque focus layer would
    // then hide everything beneath it.
    COLORREF colour = cell.info.backColor;
    if (IsHighlightingOn(grid))
        colour = Mix(colour, HighlightBackLayer(cell, grid, flags));
    colour = Mix(colour, SelectionLayer(cell, grid, flags));
    colour = Mix(colour, SortColumnLayer(cell, grid, flags));
    return Mix(colour, FocusLayer(cell, grid, flags));
}

COLORREF ComputeTextColor(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    // Selection, sort and focus change only the background; the text colour answers to
    // highlighting alone.
    COLORREF colour = cell.info.textColor;
    if (IsHighlightingOn(grid))
        colour = Mix(colour, HighlightTextLayer(cell, grid, flags));
    return colour;
}

RECT GetCellContentRect(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    const RECT& full = cell.info.full;
    const int h = full.bottom - full.top;
    CGridItem* row = cell.line != nullptr ? cell.line->row : nullptr;
    int left = full.left;
    // Indent is counted in row heights, with one extra for the row's own level: level 2 in a row
    // 20 high moves the edge by 60.
    if ((flags & PaintTree) != 0 && row != nullptr && grid.header != nullptr && cell.column != nullptr &&
        cell.column == GetTreeColumn(grid))
        left += (cell.line->GetLevel() + 1) * h;
    if ((flags & PaintImage) != 0 && row != nullptr && cell.imageList != nullptr && cell.imageIndex >= 0 &&
        cell.imageIndex < cell.imageList->GetImageCount())
    {
        IMAGEINFO info = {};
        // An empty image rectangle is rejected because its height is the divisor below.
        if (cell.imageList->GetImageInfo(cell.imageIndex, &info) && !IsRectEmpty(&info.rcImage))
        {
            const int w = info.rcImage.right - info.rcImage.left;
            const int himg = info.rcImage.bottom - info.rcImage.top;
            // A stretched image fills the row height and keeps its proportions: 32 by 16 in a row
            // 20 high takes 20 * 32 / 16 = 40. Otherwise a square of the row height is reserved,
            // whatever the image's size.
            left += cell.stretchImages ? h * w / himg : h;
        }
    }
    // A deep indent or wide image in a narrow column is capped at the right edge, leaving zero
    // width instead of a reversed rectangle.
    return RECT{std::min(left, static_cast<int>(full.right)), full.top, full.right, full.bottom};
}

} // namespace GUI
} // namespace Quorix
