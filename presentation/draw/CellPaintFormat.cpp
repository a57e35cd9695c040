// CCellPaintFormat: the default cell painter.
//   Draw -> AdjustPaintFlags (while editing is on) -> UpdateHighlight -> DrawBackground -> DrawRubberBand
//        -> DrawText -> DrawImage -> DrawFocusFrame -> DrawSelectionFrame -> DrawTreeLines -> DrawDropMarker
//        -> DrawDropTarget -> DrawVertLine -> DrawHorzLine -> embedded adapter's SetContext -> DrawEditMarks
#include "presentation/draw/CellPaintFormat.h"

#include "common/base/Value.h"
#include "grid/header/Column.h"
#include "grid/rows/GridItem.h"
#include "grid/view/EditSettings.h"
#include "grid/view/GridAppearance.h"
#include "grid/window/Grid.h"
#include "mfc/afxwin.h"
#include "presentation/draw/DrawContexts.h"
#include "presentation/draw/PaintFormatRegistry.h"
#include "presentation/draw/PaintQueries.h"
#include "presentation/draw/Primitives.h"
#include "presentation/draw/ScopedSelect.h"
#include "presentation/edit/EmbeddedControlAdapter.h"
#include "presentation/edit/IEditInPlace.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

namespace
{

const int kFormatVersion = 1;
// DT_VCENTER takes effect only together with DT_SINGLELINE, so the two flags must stay paired in
// all three formats.
const UINT kTextLeft = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const UINT kTextRight = DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const UINT kTextCentre = DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
// Compared with the column's GetImagePosition. A value that is neither this nor kImageCentre
// places the image at the left.
const int kImageRight = 1;
const int kFirstFadingStyle = 7; // styles 7-9 fade over the duration and repaint every interval
const int kLastFadingStyle = 9;
// At this blend the cell colour would hide the background picture completely, so DrawBackground
// takes its plain fill instead.
const int kOpaqueBlend = 255;
const int kImageCentre = 2;

// Passed by address to the registry below. The name registered with it has to equal what
// GetClassName answers, or a stored name would not lead back to this class.
ICellPaintFormat* CreateCellPaintFormat()
{
    return new CCellPaintFormat;
}

// Registered before the application runs, so stored columns can name the class.
const bool kRegistered =
    CPaintFormatRegistry::Instance().RegisterCellPaintFormat("GUI::CCellPaintFormat", &CreateCellPaintFormat);

CGridItem* RowOf(const CellDrawContext& cell)
{
    // Null both for a cell without a line and for a line without a row. A non-null answer
    // therefore also proves that cell.line can be dereferenced.
    return cell.line != nullptr ? cell.line->row : nullptr;
}

bool IsInTree(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    // The row test comes first for a reason: callers go on to TreeIndent, which reads cell.line
    // without checking it.
    return (flags & PaintTree) != 0 && RowOf(cell) != nullptr && grid.header != nullptr && cell.column != nullptr &&
           cell.column == GetTreeColumn(grid);
}

// The cell's image size when it has one to draw; false otherwise.
bool GetImageSize(const CellDrawContext& cell, int flags, int& width, int& height)
{
    // The index is checked against the image count before the list is asked about it, so a stale
    // or negative index simply means no image.
    if ((flags & PaintImage) == 0 || RowOf(cell) == nullptr || cell.imageList == nullptr || cell.imageIndex < 0 ||
        cell.imageIndex >= cell.imageList->GetImageCount())
        return false;
    IMAGEINFO info = {};
    // Refusing an empty rectangle guarantees a positive width and height on success. ImageWidthIn
    // divides by that height.
    if (!cell.imageList->GetImageInfo(cell.imageIndex, &info) || IsRectEmpty(&info.rcImage))
        return false;
    width = info.rcImage.right - info.rcImage.left;
    height = info.rcImage.bottom - info.rcImage.top;
    return true;
}

// Width the image takes in a cell h pixels high.
int ImageWidthIn(const CellDrawContext& cell, int h, int width, int height)
{
    // Stretching keeps the proportions: a 32 by 16 image in a cell 20 high takes 20 * 32 / 16 = 40
    // pixels. Without stretching the image gets a square of the cell's height, here 20, whatever
    // its own size.
    return cell.stretchImages ? h * width / height : h;
}

int TreeIndent(const CellDrawContext& cell, int h)
{
    // Level 0 is already indented by one cell height. In a cell 20 high, level 2 gives (2 + 1) *
    // 20 = 60 pixels.
    return (cell.line->GetLevel() + 1) * h;
}

bool IsNumberType(int type)
{
    // The range test relies on the order of the enumerators: a type added between TypeChar and
    // TypeInt64 counts as a number and becomes right-aligned under AlignAuto.
    return (type >= Common::TypeChar && type <= Common::TypeInt64) || type == Common::TypeFloat ||
           type == Common::TypeDouble;
}

// Needs a non-null column, which DrawText checks before calling. AlignAuto decides by the value of
// the single cell, so one column can hold left- and right-aligned cells.
UINT TextFormatOf(const CellDrawContext& cell)
{
    switch (cell.column->GetAlignment())
    {
    case AlignRight:
        return kTextRight;
    case AlignCenter:
        return kTextCentre;
    case AlignAuto:
        return IsNumberType(cell.GetValue().GetType()) ? kTextRight : kTextLeft;
    default:
        return kTextLeft;
    }
}

void BlendOver(CDC* dc, const RECT& rect, const CAlphaColor& layer)
{
    if (layer.GetAlpha() > 0)
        AlphaFillRect(dc, rect, layer.GetColor(), layer.GetAlpha());
}

} // namespace

int CCellPaintFormat::GetVersion() const
{
    return kFormatVersion;
}

CString CCellPaintFormat::GetClassName() const
{
    return CString("GUI::CCellPaintFormat");
}

void CCellPaintFormat::Serialize(CArchive&)
{
}

ICellPaintFormat* CCellPaintFormat::Clone() const
{
    // A new object is a complete copy because the class has no fields. A derived format that adds
    // state or behaviour has to override this, or its clones fall back to the plain painter.
    return new CCellPaintFormat;
}

// Later steps paint over earlier ones, so the order decides what stays visible: the background
// must come before text and image, and frames and grid lines follow them. The steps are virtual
// calls, so an override in a derived format takes effect here.
void CCellPaintFormat::Draw(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    const CEditSettings& editing = GetPaintEditSettings(grid);
    IEditInPlace* handler = GetPaintEditHandler(grid);
    // The handler's answer replaces the flags for every step below, including the adapter and the
    // edit marks. It can thus switch single steps on or off for this cell.
    if (editing.IsEditingEnabled() && handler != nullptr)
        flags = handler->AdjustPaintFlags(cell, grid, flags);
    UpdateHighlight(cell, grid, flags);
    DrawBackground(cell, grid, flags);
    DrawRubberBand(cell, grid, flags);
    DrawText(cell, grid, flags);
    DrawImage(cell, grid, flags);
    DrawFocusFrame(cell, grid, flags);
    DrawSelectionFrame(cell, grid, flags);
    DrawTreeLines(cell, grid, flags);
    DrawDropMarker(cell, grid, flags);
    DrawDropTarget(cell, grid, flags);
    DrawVertLine(cell, grid, flags);
    DrawHorzLine(cell, grid, flags);
    // The adapter gets a copy, so whatever it does to the colours stays away from the edit marks.
    if ((flags & PaintEmbedded) != 0 && cell.column != nullptr && RowOf(cell) != nullptr)
    {
        CEmbeddedControlAdapter* adapter = RowOf(cell)->GetControlAdapter(cell.column->GetId());
        if (adapter != nullptr)
        {
            const CellDrawContext copy = cell;
            adapter->SetContext(copy, grid, flags);
        }
    }
    DrawEditMarks(cell, grid, flags);
}

COLORREF CCellPaintFormat::GetBackColor(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    // DrawBackground uses this colour where it fills opaquely. Over a background picture it blends
    // the separate layers itself, so an override changes nothing there.
    return ComputeBackColor(cell, grid, flags);
}

COLORREF CCellPaintFormat::GetTextColor(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    return ComputeTextColor(cell, grid, flags);
}

// Sums the same parts that GetImageRect and GetTextRect lay out. With margins of 3 and 3, text 40
// wide, level 1 and a square image in a cell 20 high: 6 + 40 + 40 + 20 = 106.
int CCellPaintFormat::GetPreferredWidth(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    const RECT& full = cell.info.full;
    const int h = full.bottom - full.top;
    int width = cell.info.leftMargin + cell.info.rightMargin;
    const std::string text = cell.GetText();
    // Without a usable device context the text cannot be measured and adds nothing; margins,
    // indent and image still count.
    if (!text.empty() && grid.dc != nullptr && grid.dc->GetSafeHdc() != nullptr)
    {
        HDC dc = grid.dc->GetSafeHdc();
        // The cell's font has to be selected while measuring, since the extent depends on the font
        // current in the device context.
        CScopedSelect font(dc, cell.info.font != nullptr ? cell.info.font->GetSafeHandle() : nullptr);
        SIZE extent = {0, 0};
        if (GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent))
            width += extent.cx;
    }
    if (IsInTree(cell, grid, flags))
        width += TreeIndent(cell, h);
    int imageWidth = 0;
    int imageHeight = 0;
    if (GetImageSize(cell, flags, imageWidth, imageHeight))
        width += ImageWidthIn(cell, h, imageWidth, imageHeight);
    return width;
}

RECT CCellPaintFormat::GetImageRect(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    const RECT& full = cell.info.full;
    const int h = full.bottom - full.top;
    int left = full.left;
    if (IsInTree(cell, grid, flags))
        left += TreeIndent(cell, h);
    // Starts with zero width just past the tree indent. Returned like this when there is no image,
    // it still tells GetTextRect where left-aligned content begins.
    RECT r = {left, full.top, left, full.bottom};
    int imageWidth = 0;
    int imageHeight = 0;
    if (!GetImageSize(cell, flags, imageWidth, imageHeight))
        return r;
    const int width = ImageWidthIn(cell, h, imageWidth, imageHeight);
    r.right = left + width;
    const int position = cell.column != nullptr ? cell.column->GetImagePosition() : 0;
    const int space = full.right - left;
    // The image moves only when there is room to spare; otherwise it stays at the left. With free
    // space from 20 to 120 and a width of 20, right gives 100 to 120 and centre gives 60 to 80.
    if (position == kImageRight && space > width)
    {
        r.right = full.right;
        r.left = full.right - width;
    }
    else if (position == kImageCentre && space > width)
    {
        r.left = left + (space - width) / 2;
        r.right = r.left + width;
    }
    return r;
}

RECT CCellPaintFormat::GetTextRect(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    const RECT& full = cell.info.full;
    RECT r = full;
    const RECT image = GetImageRect(cell, grid, flags);
    const int position = cell.column != nullptr ? cell.column->GetImagePosition() : 0;
    if (position == kImageRight)
    {
        // A missing image is a zero-width rectangle at the left, and ending the text there would
        // leave it no room. The second test keeps a deep indent from pushing the text's right edge
        // beyond the cell.
        if (image.right - image.left > 0 && full.right >= image.left)
            r.right = image.left;
    }
    else if (position != kImageCentre)
        r.left = std::max(full.left, image.right);
    // Margins come off after the image. In a cell from 0 to 100 with a 20 pixel image at the left
    // and margins of 3, the text runs from 23 to 97.
    r.left += cell.info.leftMargin;
    r.right -= cell.info.rightMargin;
    return r;
}

// Keeps a highlight going by chained requests: each repaint runs Draw, which comes back here and
// asks for the next one until the age reaches the duration.
void CCellPaintFormat::UpdateHighlight(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    if ((flags & PaintHighlight) == 0 || !IsHighlightingOn(grid) || cell.column == nullptr || cell.line == nullptr)
        return;
    const CHighlightSettings& settings = cell.info.highlight;
    const int duration = settings.GetDuration();
    const int age = GetCellUpdateAge(grid, *cell.line, cell.column->GetId());
    if (duration <= 0 || age < 0 || age >= duration)
        return;
    // With duration 1000 and age 300, a style that does not fade asks for one repaint after 700,
    // when the highlight ends. A fading style with interval 50 asks again after 50.
    int remaining = duration - age;
    const int style = settings.GetStyle();
    const bool fades = style >= kFirstFadingStyle && style <= kLastFadingStyle;
    if (fades && settings.GetRepaintInterval() > 0)
        remaining = std::min(remaining, settings.GetRepaintInterval());
    if (grid.grid != nullptr)
        grid.grid->HighlightCell(cell.line->index, cell.line->listKind, cell.column->GetId(), remaining);
    else
        RequestCellRepaint(*cell.line, cell.column->GetId(), remaining);
}

void CCellPaintFormat::DrawBackground(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    if ((flags & PaintBackground) == 0)
        return;
    const COLORREF back = GetBackColor(cell, grid, flags);
    const RECT& visible = cell.info.visible;
    RECT picture = {0, 0, 0, 0};
    IntersectRect(&picture, &visible, &grid.backgroundRect);
    const int blend = GetBackgroundBlend(grid);
    // Three cases need no blending: no picture, a picture that misses the visible part of the
    // cell, and a blend that would cover it.
    if (grid.background == nullptr || IsRectEmpty(&picture) || blend >= kOpaqueBlend)
    {
        FillRectClipped(cell.info.update, back, grid);
        return;
    }
    // Opaque around the picture, blended over it so the picture shows through every layer.
    const RECT parts[] = {
        {visible.left, visible.top, visible.right, std::min(visible.bottom, picture.top)},
        {visible.left, std::max(visible.top, picture.bottom), visible.right, visible.bottom},
        {std::max(visible.left, picture.right), visible.top, visible.right, visible.bottom},
        {visible.left, visible.top, std::min(visible.right, picture.left), visible.bottom},
    };
    // For a cell 0 to 100 wide whose picture covers 40 to 100 at full height, only the left strip,
    // 0 to 40, is not empty. Strips may overlap at the corners, which is harmless because the fill
    // is opaque.
    for (const RECT& part : parts)
    {
        if (!IsRectEmpty(&part))
            FillRectClipped(part, back, grid);
    }
    RECT over = {0, 0, 0, 0};
    // Blending mixes with the pixels already there, so it is confined to the area being updated.
    if (!IntersectRect(&over, &picture, &grid.update))
        return;
    // The base colour goes first, then highlight, selection, sort column and focus. Each layer
    // mixes with the result so far, so changing the order changes the final colour.
    BlendOver(grid.dc, over, CAlphaColor(cell.info.backColor, static_cast<BYTE>(blend)));
    if (IsHighlightingOn(grid))
        BlendOver(grid.dc, over, HighlightBackLayer(cell, grid, flags));
    BlendOver(grid.dc, over, SelectionLayer(cell, grid, flags));
    BlendOver(grid.dc, over, SortColumnLayer(cell, grid, flags));
    BlendOver(grid.dc, over, FocusLayer(cell, grid, flags));
}

void CCellPaintFormat::DrawRubberBand(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    if ((flags & PaintRubberBand) == 0)
        return;
    const CAlphaColor& band = GetPaintAppearance(grid).GetRubberBandLayer();
    DrawRubberBandPart(cell.info.update, band.GetColor(), band.GetAlpha(), band.GetColor(), grid);
}

void CCellPaintFormat::DrawText(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    if ((flags & PaintText) == 0 || cell.column == nullptr || RowOf(cell) == nullptr)
        return;
    const std::string text = cell.GetText();
    if (text.empty())
        return;
    // Colour and rectangle come from the virtual getters, so a derived format can change either
    // without replacing this step.
    DrawCellText(text, GetTextColor(cell, grid, flags), GetTextRect(cell, grid, flags), TextFormatOf(cell), cell, grid);
}

void CCellPaintFormat::DrawImage(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    // The PaintImage bit is tested inside GetImageRect, which answers an empty rectangle when it
    // is clear. An override of GetImageRect must keep that, or images appear without the flag.
    const RECT rect = GetImageRect(cell, grid, flags);
    if (!IsRectEmpty(&rect))
        DrawCellImage(cell, grid, rect);
}

void CCellPaintFormat::DrawFocusFrame(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    if ((flags & PaintFocusFrame) != 0)
        DrawFocusBorder(cell, GetPaintAppearance(grid).GetFocusLayer().GetColor(), grid);
}

void CCellPaintFormat::DrawSelectionFrame(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    // The flag alone is not enough: the line itself must be selected. Only the colour of the
    // selection layer is used here, not its alpha.
    if ((flags & PaintSelectionFrame) != 0 && cell.line != nullptr && cell.line->IsSelected())
        DrawSelectionBorder(cell, GetPaintAppearance(grid).GetSelectionLayer().GetColor(), grid);
}

void CCellPaintFormat::DrawTreeLines(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    // Buttons and connecting lines have their own bits, but both also need PaintTree and the tree
    // column.
    if (!IsInTree(cell, grid, flags))
        return;
    if ((flags & PaintTreeButtons) != 0)
        DrawTreeButton(cell, GetSysColor(COLOR_GRAYTEXT), grid);
    if ((flags & PaintTreeLines) != 0)
        DrawTreeConnectors(cell, GetSysColor(COLOR_GRAYTEXT), grid);
}

void CCellPaintFormat::DrawDropMarker(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    if ((flags & PaintDropMarker) != 0)
        DrawDropMarkerBar(cell, GetDropMarkerColor(grid), grid);
}

void CCellPaintFormat::DrawDropTarget(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    if ((flags & PaintDropTarget) != 0)
        DrawDropTargetArrows(cell, GetDropMarkerColor(grid), grid);
}

void CCellPaintFormat::DrawVertLine(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    const CGridAppearance& appearance = GetPaintAppearance(grid);
    // Both the caller's flag and the appearance setting must agree. Unlike the horizontal line,
    // this one also needs a column.
    if ((flags & PaintVertLines) != 0 && appearance.AreVertLinesShown() && cell.column != nullptr)
        DrawVertGridLine(cell, appearance.GetVertLineColor(), grid);
}

void CCellPaintFormat::DrawHorzLine(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    const CGridAppearance& appearance = GetPaintAppearance(grid);
    if ((flags & PaintHorzLines) != 0 && appearance.AreHorzLinesShown())
        DrawHorzGridLine(cell, appearance.GetHorzLineColor(), grid);
}

void CCellPaintFormat::DrawEditMarks(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    const CEditSettings& editing = GetPaintEditSettings(grid);
    if (!editing.IsEditingEnabled())
        return;
    // With all three options off there is nothing to mark, so the handler is not called. Otherwise
    // it receives the flags as adjusted at the start of Draw.
    if (!editing.FramesHoveredCell() && !editing.ShowsMarksOnHoveredCell() && !editing.ShowsMarksOnEveryCell())
        return;
    IEditInPlace* handler = GetPaintEditHandler(grid);
    if (handler != nullptr)
        handler->DrawEditable(cell, grid, flags);
}

} // namespace GUI
} // namespace Quorix
