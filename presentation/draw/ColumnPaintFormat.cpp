// CColumnPaintFormat: the default column-header painter.
#include "presentation/draw/ColumnPaintFormat.h"

#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/header/SortInfo.h"
#include "mfc/afxwin.h"
#include "presentation/draw/DrawContexts.h"
#include "presentation/draw/GdiCache.h"
#include "presentation/draw/PaintFormatRegistry.h"
#include "presentation/draw/Primitives.h"
#include "presentation/draw/ScopedSelect.h"

#include <string>

namespace Quorix
{
namespace GUI
{

namespace
{

// Paints one column header in layers: face with a 3D frame, sort mark, caption, then the header
// image. Draw runs the layers as virtual steps over the same two contexts, so a derived format can
// replace one step and keep the rest. Sort mark and caption both depend on the column's sort level
// and on GetSortMarkWidth, and have to agree on them or the text would run under the mark. No
// state survives a call. A factory is registered under the class name during static
// initialisation.
const int kFormatVersion = 1;

IColumnPaintFormat* CreateColumnPaintFormat()
{
    return new CColumnPaintFormat;
}

// Registered before the application runs, so stored columns can name the class.
const bool kRegistered =
    CPaintFormatRegistry::Instance().RegisterColumnPaintFormat("GUI::CColumnPaintFormat", &CreateColumnPaintFormat);

const int kSortMarkWidthPx = 12;
const int kImageInsetPx = 2;
const int kCaptionLeftInsetPx = 2;
const int kCaptionRightInsetPx = 4;
const int kLevelBoxCount = 4;
const int kLevelBoxStepPx = 2;
const int kLevelBoxSizePx = 3;
const int kLevelBoxHeightPx = 4;
const int kTriangleWidthPx = 8;
const int kTriangleHalfHeightPx = 2;
const int kTrianglePoints = 3;
const UINT kCaptionLeft = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const UINT kCaptionRight = DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const UINT kCaptionCentre = DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;

CHeader* HeaderOf(const GridDrawContext& grid)
{
    return grid.header;
}

// The first sort level naming the column; -1 none.
int SortLevelOf(CHeader* header, int columnId)
{
    const int count = header->GetSortLevelCount();
    for (int level = 0; level < count; ++level)
    {
        if (header->GetSortInfo(level).m_columnId == columnId)
            return level;
    }
    return -1;
}

} // namespace

int CColumnPaintFormat::GetVersion() const
{
    return kFormatVersion;
}

// The same text as in the registration above; change both together, or the name an object reports
// no longer leads to its factory.
CString CColumnPaintFormat::GetClassName() const
{
    return CString("GUI::CColumnPaintFormat");
}

void CColumnPaintFormat::Serialize(CArchive&)
{
}

// There is no state to copy, so a fresh object is a full clone. A derived class has to override
// this, or its clone is a plain CColumnPaintFormat.
IColumnPaintFormat* CColumnPaintFormat::Clone() const
{
    return new CColumnPaintFormat;
}

void CColumnPaintFormat::Draw(const ColumnDrawContext& column, const GridDrawContext& grid, int flags)
{
    // The face goes first because it fills the whole visible part and would wipe out a mark or
    // caption drawn before it.
    DrawFace(column, grid, flags);
    DrawSortMark(column, grid, flags);
    DrawCaption(column, grid, flags);
    if ((flags & PaintHeaderImages) == 0 || grid.header == nullptr || column.column == nullptr)
        return;
    const RECT& full = column.full;
    // The image gets a square as wide as the header is high, at the left end. A header of 100..180
    // by 0..20 gives 100..120, and after the inset 102..118 by 2..18. DrawCaption leaves the same
    // square free.
    RECT square = {full.left, full.top, full.left + (full.bottom - full.top), full.bottom};
    InflateRect(&square, -kImageInsetPx, -kImageInsetPx);
    DrawImage(grid.header->GetImageList(), column.column->GetHeaderImageIndex(), square, grid.dc);
}

int CColumnPaintFormat::GetSortMarkWidth()
{
    return kSortMarkWidthPx;
}

void CColumnPaintFormat::DrawFace(const ColumnDrawContext& column, const GridDrawContext& grid, int)
{
    if (grid.dc == nullptr)
        return;
    // The two pressed states look alike here; a derived format may tell them apart.
    const COLORREF face = GetSysColor(column.state == 0 ? COLOR_BTNFACE : COLOR_BTNHIGHLIGHT);
    FillRectClipped(column.visible, face, grid);
    // The header filler's rectangles are empty (right edge 0): a frame of them would cross the whole band.
    if (!IsRectEmpty(&column.full))
        grid.dc->Draw3dRect(&column.full, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void CColumnPaintFormat::DrawSortMark(const ColumnDrawContext& column, const GridDrawContext& grid, int)
{
    CHeader* header = HeaderOf(grid);
    if (column.column == nullptr || header == nullptr || grid.dc == nullptr)
        return;
    // Level 0 is the first sort column and gets a triangle alone; -1 means the column does not
    // sort.
    const int level = SortLevelOf(header, column.column->GetId());
    if (level < 0)
        return;
    const bool descending = header->GetSortInfo(level).m_descending;
    HDC dc = grid.dc->GetSafeHdc();
    // A pen from the cache belongs to the cache, while one made here belongs to this call, which
    // is why the DeleteObject at the end runs only without a cache.
    HPEN pen = grid.gdiCache != nullptr ? grid.gdiCache->GetPen(CGdiCache::HairPen, GetSysColor(COLOR_BTNSHADOW))
                                        : CGdiCache::CreatePen(CGdiCache::HairPen, GetSysColor(COLOR_BTNSHADOW));
    {
        // The selections live in an inner scope so that they end before the pen is deleted; GDI
        // does not delete a pen that is still selected into a DC.
        CScopedSelect selectPen(dc, pen);
        CScopedSelect selectBrush(dc, GetSysColorBrush(COLOR_BTNSHADOW));
        const int x = column.full.right - GetSortMarkWidth();
        // For a header from 0 to 20, y is 9. With level boxes these span 5 to 9, y moves on to 13
        // and the triangle spans 11 to 15; without them it spans 7 to 11.
        int y = (column.full.top + column.full.bottom) / 2 - 1;
        if (level > 0)
        {
            // One filled box per level beyond the first.
            for (int i = 0; i < kLevelBoxCount; ++i)
            {
                // Level 1 fills one box, level 2 two, and from level 4 on all four are filled, so
                // deeper levels look alike. System and stock brushes are not owned here and need
                // no delete.
                SelectObject(dc, i <= level - 1 ? GetSysColorBrush(COLOR_BTNSHADOW) : GetStockObject(WHITE_BRUSH));
                // The step is one pixel less than the box size, so neighbouring boxes share a
                // border line and the four take 9 pixels in all.
                const int left = x + kLevelBoxStepPx * i;
                Rectangle(dc, left, y - kLevelBoxHeightPx, left + kLevelBoxSizePx, y);
            }
            y += kLevelBoxHeightPx;
        }
        POINT triangle[kTrianglePoints];
        // Descending puts the base below and the tip above, ascending the reverse; y is the middle
        // of the triangle in both cases.
        if (descending)
        {
            triangle[0] = POINT{x, y + kTriangleHalfHeightPx};
            triangle[1] = POINT{x + kTriangleWidthPx, y + kTriangleHalfHeightPx};
            triangle[2] = POINT{x + kTriangleWidthPx / 2, y - kTriangleHalfHeightPx};
        }
        else
        {
            triangle[0] = POINT{x, y - kTriangleHalfHeightPx};
            triangle[1] = POINT{x + kTriangleWidthPx, y - kTriangleHalfHeightPx};
            triangle[2] = POINT{x + kTriangleWidthPx / 2, y + kTriangleHalfHeightPx};
        }
        // The box loop leaves the white brush selected at levels 1 to 3, so the fill brush is
        // selected again for the triangle.
        SelectObject(dc, GetSysColorBrush(COLOR_BTNSHADOW));
        Polygon(dc, triangle, kTrianglePoints);
    }
    if (grid.gdiCache == nullptr)
        DeleteObject(pen);
}

void CColumnPaintFormat::DrawCaption(const ColumnDrawContext& column, const GridDrawContext& grid, int flags)
{
    CHeader* header = HeaderOf(grid);
    if (column.column == nullptr || header == nullptr || grid.dc == nullptr)
        return;
    RECT rect = column.full;
    // The same level test as in DrawSortMark, so room is kept exactly for columns that sort. With
    // the right edge at 180, the caption ends at 164 beside a mark and at 176 without one.
    if (SortLevelOf(header, column.column->GetId()) >= 0)
        rect.right -= GetSortMarkWidth();
    if ((flags & PaintHeaderImages) != 0 && header->GetImageList() != nullptr && column.imageIndex >= 0)
        rect.left += column.full.bottom - column.full.top;
    rect.left += kCaptionLeftInsetPx;
    rect.right -= kCaptionRightInsetPx;
    UINT format = kCaptionLeft;
    if (column.column->GetAlignment() == AlignRight)
        format = kCaptionRight;
    else if (column.column->GetAlignment() == AlignCenter)
        format = kCaptionCentre;
    HDC dc = grid.dc->GetSafeHdc();
    const COLORREF oldColour = SetTextColor(dc, column.textColor);
    // The text must not paint a background box over the face. Mode and colour are put back below
    // because the DC is shared with the other drawing steps.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    {
        CScopedSelect font(dc, column.font != nullptr ? column.font->GetSafeHandle() : nullptr);
        const std::string caption = column.column->GetCaption();
        DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &rect, format);
    }
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColour);
}

void CColumnPaintFormat::DrawImage(CImageList* list, int index, RECT rect, CDC* dc)
{
    if (list == nullptr || list->GetSafeHandle() == nullptr || index < 0 || IsRectEmpty(&rect) || dc == nullptr)
        return;
    IMAGEINFO info = {};
    if (!list->GetImageInfo(index, &info))
        return;
    const int w = info.rcImage.right - info.rcImage.left;
    const int h = info.rcImage.bottom - info.rcImage.top;
    HDC target = dc->GetSafeHdc();
    // The image is drawn at its own size into a memory bitmap first, since the final copy both
    // scales it and drops the key colour.
    HDC memory = CreateCompatibleDC(target);
    // Made compatible with the target, not with the memory DC: a new memory DC holds a monochrome
    // bitmap, and a bitmap compatible with it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(target, w, h);
    if (memory != nullptr && bitmap != nullptr)
    {
        CScopedSelect selectBitmap(memory, bitmap);
        const RECT all = {0, 0, w, h};
        HBRUSH key = CreateSolidBrush(kImageKeyColor);
        // The key colour has to be laid down before the image: the pixels ILD_TRANSPARENT leaves
        // untouched keep it, and the blit then skips them. Image pixels of exactly that colour
        // vanish too.
        FillRect(memory, &all, key);
        DeleteObject(key);
        ImageList_Draw(list->GetSafeHandle(), index, memory, 0, 0, ILD_TRANSPARENT);
        MsimgTransparentBlt(target, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, memory, 0, 0,
                            w, h, kImageKeyColor);
    }
    // Deleted after the scope above has ended, since a bitmap still selected into a DC cannot be
    // deleted. Each handle is tested alone because either creation may have failed.
    if (bitmap != nullptr)
        DeleteObject(bitmap);
    if (memory != nullptr)
        DeleteDC(memory);
}

} // namespace GUI
} // namespace Quorix
