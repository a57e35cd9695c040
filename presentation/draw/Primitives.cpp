// Drawing primitives: msimg32 by name, colour mixing, blended fills, the image-strip loader and the parts of a
// cell. Every primitive frees what it creates and puts back what it selected before it returns.
// Pens and brushes come from the pass's CGdiCache when the grid draw context names one (made once per pass);
// without one they are made and freed per call.
#include "presentation/draw/Primitives.h"

#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "mfc/afxwin.h"
#include "presentation/draw/DrawContexts.h"
#include "presentation/draw/GdiCache.h"
#include "presentation/draw/PaintQueries.h"
#include "presentation/draw/ScopedSelect.h"

#include <algorithm>
#include <cstdlib>

namespace Quorix
{
namespace GUI
{

namespace
{

// Paints the parts of a cell with GDI, taking the DC, clip and drop state from the grid context
// and the geometry from the cell and its line. A primitive that lacks its DC, line or row returns
// without drawing. Pens and brushes come through CGdiFor and are declared before the CScopedSelect
// that uses them, so reverse destruction deselects an object before it can be freed. Blended fills
// and stretched images are first composed on a CMemoryCanvas and then copied through msimg32. The
// tree primitives share one layout, in which each level is indented by one row height.
typedef BOOL(WINAPI* AlphaBlendFn)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
typedef BOOL(WINAPI* TransparentBltFn)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);

const int kTreeButtonInsetLeftTopPx = 3;
const int kTreeButtonInsetRightBottomPx = 2;
const int kTreeButtonSignInsetPx = 2;
const int kDropArrowInsetPx = 2;
const BYTE kDropArrowPenBlend = 120;
const COLORREF kTreeButtonSignColor = RGB(0, 0, 0);
const int kConnectorButtonGapPx = 3; // the horizontal connector stops this far short of a tree button
const int kDropBarHeightPx = 2;      // the insertion bar drawn on top of the target row
const BYTE kOpaqueAlpha = 255;

// msimg32, looked up once. The entry points are null when the library or the name is missing.
struct MsimgLibrary
{
    // Declared first so that it is initialised before the constructor body looks up the entry
    // points in it.
    HMODULE module;                  // owned; null when msimg32 cannot be loaded
    AlphaBlendFn alphaBlend;         // null when missing
    TransparentBltFn transparentBlt; // null when missing

    MsimgLibrary() : module(LoadLibraryA("msimg32.dll")), alphaBlend(nullptr), transparentBlt(nullptr)
    {
        // With no module both pointers stay null, and the wrappers below then answer 0 instead of
        // calling through them.
        if (module == nullptr)
            return;
        // Through void* so the cast between function types stays explicit and warning-free.
        alphaBlend = reinterpret_cast<AlphaBlendFn>(reinterpret_cast<void*>(GetProcAddress(module, "AlphaBlend")));
        transparentBlt =
            reinterpret_cast<TransparentBltFn>(reinterpret_cast<void*>(GetProcAddress(module, "TransparentBlt")));
    }
    ~MsimgLibrary()
    {
        if (module != nullptr)
            FreeLibrary(module);
    }
    MsimgLibrary(const MsimgLibrary&) = delete;
    MsimgLibrary& operator=(const MsimgLibrary&) = delete;

    static const MsimgLibrary& Get()
    {
        // Loaded on the first call that needs it and released at exit, so the pointers stay valid
        // for every primitive in between.
        static MsimgLibrary library;
        return library;
    }
};

// A memory DC with a bitmap of the given size compatible with another DC; empty when either cannot be made.
class CMemoryCanvas
{
public:
    // The bitmap is made compatible with the source DC, not with the new memory DC: a fresh memory
    // DC holds a 1 by 1 monochrome bitmap, and a bitmap compatible with that would lose its
    // colours.
    CMemoryCanvas(HDC compatibleWith, int width, int height)
        : m_dc(CreateCompatibleDC(compatibleWith)), m_bitmap(CreateCompatibleBitmap(compatibleWith, width, height)),
          m_old(nullptr)
    {
        if (m_dc != nullptr && m_bitmap != nullptr)
            m_old = SelectObject(m_dc, m_bitmap);
    }
    ~CMemoryCanvas()
    {
        // The order matters: GDI does not delete a bitmap that is still selected into a DC, so the
        // first bitmap goes back before ours is deleted, and the DC goes last.
        if (m_old != nullptr)
            SelectObject(m_dc, m_old);
        if (m_bitmap != nullptr)
            DeleteObject(m_bitmap);
        if (m_dc != nullptr)
            DeleteDC(m_dc);
    }
    CMemoryCanvas(const CMemoryCanvas&) = delete;
    CMemoryCanvas& operator=(const CMemoryCanvas&) = delete;

    // The old bitmap is non-null only when the DC and bitmap were both made and the selection
    // succeeded, so this one test covers all three steps.
    bool IsValid() const { return m_old != nullptr; }
    HDC GetDC() const { return m_dc; }
    // Call only on a valid canvas, with the size it was built with; otherwise part of the bitmap
    // keeps undefined pixels.
    void Fill(int width, int height, COLORREF colour)
    {
        const RECT all = {0, 0, width, height};
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(m_dc, &all, brush);
        DeleteObject(brush);
    }

private:
    HDC m_dc;         // owned
    HBITMAP m_bitmap; // owned
    HGDIOBJ m_old;    // the memory DC's first bitmap; null while the canvas is not usable
};

HDC DcOf(const GridDrawContext& grid)
{
    return grid.dc != nullptr ? grid.dc->GetSafeHdc() : nullptr;
}

RECT Intersection(const RECT& a, const RECT& b)
{
    RECT out = {0, 0, 0, 0};
    // IntersectRect sets the result to an empty rectangle when the two do not overlap, which
    // callers detect with IsRectEmpty.
    IntersectRect(&out, &a, &b);
    return out;
}

int HeightOf(const RECT& r)
{
    return r.bottom - r.top;
}

int WidthOf(const RECT& r)
{
    return r.right - r.left;
}

// LineTo leaves out the end pixel: from x 0 to x 10 it paints 0 to 9. Callers can therefore pass a
// rectangle's exclusive right or bottom edge as the end point.
void Line(HDC dc, int x0, int y0, int x1, int y1)
{
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

// Outlines and fills a triangle with the pen and brush selected into dc.
void Triangle(HDC dc, POINT a, POINT b, POINT c)
{
    BeginPath(dc);
    MoveToEx(dc, a.x, a.y, nullptr);
    LineTo(dc, b.x, b.y);
    LineTo(dc, c.x, c.y);
    // Closing the figure adds the third side back to the first point; without it that side would
    // be filled but not outlined.
    CloseFigure(dc);
    EndPath(dc);
    StrokeAndFillPath(dc);
}

// List kind and index must both match, since the same index can occur in the fixed and in the
// scrolling list.
bool IsFocusLine(const LineDrawContext& line, const GridDrawContext& grid)
{
    return line.listKind == grid.focusList && line.index == grid.focusIndex;
}

// A pen or brush for one primitive: the pass's shared one, or one made for this call and freed with it.
class CGdiFor
{
public:
    // The second constructor argument records ownership: false for an object that stays in the
    // cache for later cells, true for one that dies with this wrapper.
    static CGdiFor Pen(const GridDrawContext& grid, CGdiCache::PenKind kind, COLORREF colour)
    {
        if (grid.gdiCache != nullptr)
            return CGdiFor(grid.gdiCache->GetPen(kind, colour), false);
        return CGdiFor(CGdiCache::CreatePen(kind, colour), true);
    }
    static CGdiFor Brush(const GridDrawContext& grid, COLORREF colour)
    {
        if (grid.gdiCache != nullptr)
            return CGdiFor(grid.gdiCache->GetSolidBrush(colour), false);
        return CGdiFor(CreateSolidBrush(colour), true);
    }
    // Emptying the source keeps its destructor from deleting the object that the new wrapper now
    // holds. The factories return by value and copying is deleted, so this move is what they rely
    // on.
    CGdiFor(CGdiFor&& other) : m_object(other.m_object), m_owned(other.m_owned) { other.m_object = nullptr; }
    // Deletes only an object made for this call. It must no longer be selected into a DC by then,
    // so keep each wrapper in a scope that outlives its CScopedSelect.
    ~CGdiFor()
    {
        if (m_owned && m_object != nullptr)
            DeleteObject(m_object);
    }
    CGdiFor(const CGdiFor&) = delete;
    CGdiFor& operator=(const CGdiFor&) = delete;
    HGDIOBJ Get() const { return m_object; }

private:
    CGdiFor(HGDIOBJ object, bool owned) : m_object(object), m_owned(owned) {}
    HGDIOBJ m_object; // owned when m_owned
    bool m_owned;     // made for this call
};

// One line in the dotted pen of colour; nothing without a DC.
void DottedLine(const GridDrawContext& grid, COLORREF colour, int x0, int y0, int x1, int y1)
{
    HDC dc = DcOf(grid);
    if (dc == nullptr)
        return;
    const CGdiFor pen = CGdiFor::Pen(grid, CGdiCache::DottedPen, colour);
    CScopedSelect select(dc, pen.Get());
    Line(dc, x0, y0, x1, y1);
}

} // namespace

// Tests the module alone; each entry point is checked separately by the wrapper that calls it.
bool IsMsimgAvailable()
{
    return MsimgLibrary::Get().module != nullptr;
}

BOOL MsimgAlphaBlend(HDC dest, int xDest, int yDest, int cxDest, int cyDest, HDC src, int xSrc, int ySrc, int cxSrc,
                     int cySrc, BLENDFUNCTION blend)
{
    const MsimgLibrary& library = MsimgLibrary::Get();
    // Answers 0, the same value the API gives on failure, so a caller handles a missing function
    // and a failed blend in one test.
    if (library.alphaBlend == nullptr)
        return 0;
    return library.alphaBlend(dest, xDest, yDest, cxDest, cyDest, src, xSrc, ySrc, cxSrc, cySrc, blend);
}

BOOL MsimgTransparentBlt(HDC dest, int xDest, int yDest, int cxDest, int cyDest, HDC src, int xSrc, int ySrc, int cxSrc,
                         int cySrc, UINT transparent)
{
    const MsimgLibrary& library = MsimgLibrary::Get();
    if (library.transparentBlt == nullptr)
        return 0;
    return library.transparentBlt(dest, xDest, yDest, cxDest, cyDest, src, xSrc, ySrc, cxSrc, cySrc, transparent);
}

// Alpha is the weight of b: 0 gives a and 255 gives b exactly. For channels 200 and 100 with alpha
// 120 the sum is 200 * 135 + 100 * 120 = 39000, and dividing by 255 truncates to 152.
COLORREF MixColors(COLORREF a, COLORREF b, BYTE alpha)
{
    const unsigned keep = 255u - alpha;
    const unsigned r = (GetRValue(a) * keep + GetRValue(b) * alpha) / 255u;
    const unsigned g = (GetGValue(a) * keep + GetGValue(b) * alpha) / 255u;
    const unsigned bl = (GetBValue(a) * keep + GetBValue(b) * alpha) / 255u;
    return RGB(r, g, bl);
}

// False means that blending is impossible here, for want of msimg32 or a DC. True means the
// request was dealt with, which includes an empty rectangle, or a canvas that could not be made
// and so painted nothing.
bool AlphaFillRect(CDC* dc, const RECT& rect, COLORREF colour, BYTE alpha)
{
    if (!IsMsimgAvailable() || dc == nullptr || dc->GetSafeHdc() == nullptr)
        return false;
    const int width = WidthOf(rect);
    const int height = HeightOf(rect);
    if (width <= 0 || height <= 0)
        return true;
    CMemoryCanvas canvas(dc->GetSafeHdc(), width, height);
    if (!canvas.IsValid())
        return true;
    canvas.Fill(width, height, colour);
    // The one alpha applies to the whole fill; the last field is 0 because the canvas bitmap
    // carries no alpha of its own per pixel.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, alpha, 0};
    MsimgAlphaBlend(dc->GetSafeHdc(), rect.left, rect.top, width, height, canvas.GetDC(), 0, 0, width, height, blend);
    return true;
}

bool LoadImageStrip(CImageList* list, UINT bitmapId, bool masked, COLORREF maskColour)
{
    if (list == nullptr)
        return false;
    // The old images go before anything is loaded, so a failure further down leaves the list
    // without a handle rather than with its former contents.
    if (list->GetSafeHandle() != nullptr)
        list->DeleteImageList();
    HINSTANCE resources = AfxGetResourceHandle();
    if (resources == nullptr)
        return false;
    HBITMAP loaded = static_cast<HBITMAP>(
        LoadImageA(resources, MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_DEFAULTSIZE));
    if (loaded == nullptr)
        return false;
    CBitmap bitmap;
    // From here the CBitmap owns the handle and frees it on every return path. The image list
    // copies the pixels, so nothing needs the bitmap afterwards.
    bitmap.Attach(loaded);
    BITMAP info = {};
    if (bitmap.GetBitmap(&info) == 0)
        return false;
    // Images are square, with the strip's height as their side. A strip 64 wide and 16 high yields
    // 64 / 16 = 4 images; one narrower than its height holds no complete image and is refused.
    const int side = std::abs(info.bmHeight);
    if (side == 0 || info.bmWidth < side)
        return false;
    const UINT flags = ILC_COLOR32 | (masked ? ILC_MASK : 0);
    if (!list->Create(side, side, flags, info.bmWidth / side, 1))
        return false;
    list->Add(&bitmap, maskColour);
    return true;
}

void FillRectClipped(const RECT& rect, COLORREF colour, const GridDrawContext& grid)
{
    HDC dc = DcOf(grid);
    // Only the part inside the update rectangle is painted; a rectangle wholly outside it costs no
    // brush.
    const RECT part = Intersection(rect, grid.update);
    if (dc == nullptr || IsRectEmpty(&part))
        return;
    const CGdiFor brush = CGdiFor::Brush(grid, colour);
    FillRect(dc, &part, static_cast<HBRUSH>(brush.Get()));
}

void DrawRubberBandPart(const RECT& cellRect, COLORREF fill, BYTE alpha, COLORREF pen, const GridDrawContext& grid)
{
    HDC dc = DcOf(grid);
    const RECT& band = grid.rubberBand;
    // The fill is limited to the overlap of cell, band and update area. Each cell thus tints only
    // its own share, and neighbouring cells do not blend the same pixels twice.
    const RECT part = Intersection(Intersection(cellRect, band), grid.update);
    if (dc == nullptr || IsRectEmpty(&band) || IsRectEmpty(&part))
        return;
    const CGdiFor penObject = CGdiFor::Pen(grid, CGdiCache::SolidPen, pen);
    CScopedSelect selectPen(dc, penObject.Get());
    // The opaque case needs no canvas and works without msimg32. In the blended case a false
    // result is ignored, so the band then shows as edges only.
    if (alpha == kOpaqueAlpha)
    {
        const CGdiFor brush = CGdiFor::Brush(grid, fill);
        FillRect(dc, &part, static_cast<HBRUSH>(brush.Get()));
    }
    else
        AlphaFillRect(grid.dc, part, fill, alpha);

    // The band's own edges, where they cross this cell.
    const int top = std::max(cellRect.top, band.top);
    // Clamping to the cell keeps each edge within it. With a cell spanning x 0 to 100 and a band
    // 40 to 160, the top edge runs from 40 to 99 and the next cell continues it.
    const int bottom = std::min(cellRect.bottom, band.bottom);
    const int left = std::max(cellRect.left, band.left);
    const int right = std::min(cellRect.right, band.right);
    // An edge is drawn only by a cell it passes through. In that example the left edge at 40
    // belongs to this cell, while the right edge beyond 100 is left to a later one.
    if (band.left >= cellRect.left && band.left <= cellRect.right)
        Line(dc, band.left, top, band.left, bottom);
    // The band's right and bottom are exclusive, so the last pixel column is right - 1; the bottom
    // edge below is shifted in the same way.
    if (band.right >= cellRect.left && band.right <= cellRect.right)
        Line(dc, band.right - 1, top, band.right - 1, bottom);
    if (band.top >= cellRect.top && band.top <= cellRect.bottom)
        Line(dc, left, band.top, right, band.top);
    if (band.bottom >= cellRect.top && band.bottom <= cellRect.bottom)
        Line(dc, left, band.bottom - 1, right, band.bottom - 1);
}

void DrawCellText(const std::string& text, COLORREF colour, const RECT& rect, UINT format, const CellDrawContext& cell,
                  const GridDrawContext& grid)
{
    HDC dc = DcOf(grid);
    if (dc == nullptr || text.empty())
        return;
    const COLORREF oldColour = SetTextColor(dc, colour);
    // Transparent mode keeps DrawTextA from painting a box in the DC's background colour over the
    // cell background already drawn.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    {
        // The inner block ends the font selection before the text mode and colour are put back.
        // DrawTextA takes a non-const rectangle, hence the copy of rect.
        CScopedSelect font(dc, cell.info.font != nullptr ? cell.info.font->GetSafeHandle() : nullptr);
        RECT r = rect;
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
    }
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColour);
}

void DrawSelectionBorder(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid)
{
    HDC dc = DcOf(grid);
    if (dc == nullptr || cell.line == nullptr || !cell.line->IsSelected())
        return;
    const RECT& r = cell.info.visible;
    const RECT& lineVisible = cell.line->info.visible;
    const CGdiFor pen = CGdiFor::Pen(grid, CGdiCache::SolidPen, colour);
    CScopedSelect select(dc, pen.Get());
    // A run of selected rows shares one frame: inner edges between selected rows are left out.
    if (!cell.line->previousSelected)
        Line(dc, r.left, r.top, r.right, r.top);
    if (!cell.line->nextSelected)
        Line(dc, r.left, r.bottom - 1, r.right, r.bottom - 1);
    // The sides belong to the row, not the cell: only cells touching the line's visible left or
    // right end draw them, so no vertical strokes appear between columns.
    if (r.left == lineVisible.left)
        Line(dc, r.left, r.top, r.left, r.bottom);
    if (r.right == lineVisible.right)
        Line(dc, r.right - 1, r.top, r.right - 1, r.bottom);
}

void DrawFocusBorder(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid)
{
    HDC dc = DcOf(grid);
    if (dc == nullptr || cell.line == nullptr || !IsFocusLine(*cell.line, grid))
        return;
    const RECT& r = cell.info.visible;
    const RECT& lineVisible = cell.line->info.visible;
    const CGdiFor pen = CGdiFor::Pen(grid, CGdiCache::DottedPen, colour);
    CScopedSelect select(dc, pen.Get());
    // Rounds the start to an even x, so 7 becomes 8 and 8 stays. The dots of neighbouring cells
    // then begin on the same parity and do not shift where an odd column starts.
    const int x0 = r.left + r.left % 2;
    Line(dc, x0, r.top, r.right, r.top);
    Line(dc, x0, r.bottom - 1, r.right, r.bottom - 1);
    if (r.left == lineVisible.left)
        Line(dc, r.left, r.top, r.left, r.bottom);
    if (r.right == lineVisible.right)
        Line(dc, r.right - 1, r.top, r.right - 1, r.bottom);
}

bool HasTreeButton(const LineDrawContext& line, const GridDrawContext& grid)
{
    CGridItem* row = line.row;
    if (row == nullptr)
        return false;
    // The switch wins over the row's state, so even a childless row gets a button; only a line
    // without a row is excluded before it.
    if (IsTreeButtonAlwaysOn(grid))
        return true;
    if (row->GetChildren().empty())
        return false;
    // A collapsed row with children gets a button without looking at the display, because its
    // children have no displayed rows to check.
    if (!row->IsExpanded())
        return true;
    // Expanded: only when a child is really shown (all of them may be filtered out).
    CRowList* list = row->GetRowList();
    if (list == nullptr)
        return false;
    // A displayed child directly follows its parent, so looking at the one next row is enough. A
    // row that is not in the list has a negative index and gets no button.
    const int index = list->GetRowIndex(row);
    CGridItem* next = index >= 0 ? list->GetRow(index + 1) : nullptr;
    return next != nullptr && next->GetParent() == row;
}

// A row without a parent is never a last child here. Filtered-out siblings do not count, since the
// parent is asked for its last displayed child.
bool IsLastDisplayedChild(CGridItem* row)
{
    return row != nullptr && row->GetParent() != nullptr && row->GetParent()->GetLastDisplayedChild() == row;
}

void DrawTreeButton(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid)
{
    HDC dc = DcOf(grid);
    if (dc == nullptr || cell.line == nullptr || !HasTreeButton(*cell.line, grid))
        return;
    const RECT& full = cell.info.full;
    const int h = HeightOf(full);
    // The button's square is one row height wide and indented by level. With a left edge of 0,
    // height 18 and level 2 it spans x 36 to 54, and the insets below narrow it to 39 to 52.
    RECT box = {full.left + h * cell.line->GetLevel(), full.top, 0, full.bottom};
    box.right = box.left + h;
    box.left += kTreeButtonInsetLeftTopPx;
    box.top += kTreeButtonInsetLeftTopPx;
    box.right -= kTreeButtonInsetRightBottomPx;
    box.bottom -= kTreeButtonInsetRightBottomPx;
    {
        const CGdiFor pen = CGdiFor::Pen(grid, CGdiCache::SolidPen, colour);
        CScopedSelect select(dc, pen.Get());
        // Four chained segments make an unfilled outline. Each segment omits its end pixel, but
        // the next one starts there, so all corners are painted.
        MoveToEx(dc, box.left, box.top, nullptr);
        LineTo(dc, box.right - 1, box.top);
        LineTo(dc, box.right - 1, box.bottom - 1);
        LineTo(dc, box.left, box.bottom - 1);
        LineTo(dc, box.left, box.top);
    }
    // The sign sits inside the outline: 39 to 52 shrinks to 41 to 50, which puts the vertical
    // stroke at x 45.
    InflateRect(&box, -kTreeButtonSignInsetPx, -kTreeButtonSignInsetPx);
    const CGdiFor pen = CGdiFor::Pen(grid, CGdiCache::SolidPen, kTreeButtonSignColor);
    CScopedSelect select(dc, pen.Get());
    const int y = (box.top + box.bottom) / 2;
    // The horizontal stroke alone is the minus of an expanded row; a collapsed row gets the
    // vertical stroke as well, making a plus.
    Line(dc, box.left, y, box.right, y);
    if (!cell.line->IsExpanded())
    {
        const int x = (box.left + box.right) / 2;
        Line(dc, x, box.top, x, box.bottom);
    }
}

void DrawTreeConnectors(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid)
{
    HDC dc = DcOf(grid);
    if (dc == nullptr || cell.line == nullptr || cell.line->row == nullptr)
        return;
    const int level = cell.line->GetLevel();
    // Top-level rows have no parent column to connect to; for them the column formula below would
    // land left of the cell.
    if (level <= 0)
        return;
    CGridItem* row = cell.line->row;
    const RECT& full = cell.info.full;
    const int h = HeightOf(full);
    const int half = h / 2;
    const CGdiFor pen = CGdiFor::Pen(grid, CGdiCache::DottedPen, colour);
    CScopedSelect select(dc, pen.Get());

    // The vertical runs through the middle of the parent's level column: with a left edge of 0,
    // level 2 and height 18, x is 18 + 9 = 27.
    const int x = full.left + (level - 1) * h + half;
    const bool last = IsLastDisplayedChild(row);
    // The last child's vertical ends at the row's middle, where the horizontal leaves it; other
    // children carry it on down to meet the row below.
    Line(dc, x, full.top, x, full.top + (last ? half : h) - 1);
    const int y = full.top + half - 1;
    // A row without a button has its line drawn on through the empty button square. With height 18
    // and level 2 it starts at 27 and ends before 53.
    Line(dc, x, y, HasTreeButton(*cell.line, grid) ? x + h - kConnectorButtonGapPx : x + h + half - 1, y);

    // Continuation lines of the ancestors that have siblings still to come below.
    CGridItem* root = row->GetRowList() != nullptr ? row->GetRowList()->GetRoot() : nullptr;
    // Climbs from the parent towards the root and stops at the top-level ancestor, which has no
    // connector column of its own.
    for (CGridItem* p = row->GetParent(); p != nullptr; p = p->GetParent())
    {
        if (p->GetParent() == nullptr || p->GetParent() == root)
            break;
        // An ancestor that is its parent's last displayed child has already ended its vertical
        // higher up, so its column stays blank. Otherwise the column uses the same formula as x,
        // with the ancestor's depth as the level.
        if (!IsLastDisplayedChild(p))
        {
            const int px = full.left + (p->GetDepth() - 1) * h + half;
            Line(dc, px, full.top, px, full.top + h - 1);
        }
    }
}

void DrawDropMarkerBar(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid)
{
    if (grid.dc == nullptr || cell.line == nullptr)
        return;
    const LineDrawContext& line = *cell.line;
    const CDropPosition& pos = grid.dropPosition;
    const int target = pos.GetIndex();
    // The target must be a displayed row of this line's own list. Without a grid the row count is
    // 0, so no bar is drawn.
    if (line.listKind != pos.GetList() || target < 0 || target >= GetListRowCount(grid, pos.GetList()))
        return;
    // Only the target and the row below it touch the insertion point after the target, so other
    // lines leave early.
    if (line.index != target && line.index != target + 1)
        return;
    RECT r = cell.info.visible;
    r.bottom = std::max(cell.info.visible.bottom, cell.info.full.bottom);
    // The rows either side of the insertion point each draw their half of one 2-pixel bar.
    if (pos.IsAfter())
    {
        if (line.index == target)
        {
            // Top is set from the old bottom before bottom moves. For rows meeting at y 40 this
            // gives 39 to 41, and the other branch gives the same from its top at 40, so the bar
            // survives whichever row is painted last.
            r.top = r.bottom - 1;
            r.bottom = r.bottom + 1;
        }
        else
        {
            r.bottom = r.top + 1;
            r.top = r.top - 1;
        }
    }
    else
    {
        // Inserting before the target needs one row only: the bar lies wholly inside the target's
        // top edge, and the following row draws nothing.
        if (line.index != target)
            return;
        r.bottom = r.top + kDropBarHeightPx;
    }
    grid.dc->FillSolidRect(&r, colour);
}

void DrawDropTargetArrows(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid)
{
    HDC dc = DcOf(grid);
    if (dc == nullptr || cell.line == nullptr)
        return;
    const LineDrawContext& line = *cell.line;
    const CDropPosition& pos = grid.dropPosition;
    const int parent = pos.GetParentIndex();
    // Arrows mark the row that would become the parent of the dropped rows, so the parent index is
    // compared here rather than the insertion index.
    if (parent != line.index || line.listKind != pos.GetList() || parent < 0 ||
        parent >= GetListRowCount(grid, pos.GetList()))
        return;
    // Only the cell at the line's visible left end draws, and it draws both arrows, one at each
    // end of its own full rectangle.
    if (cell.info.visible.left != line.info.visible.left)
        return;
    const RECT& full = cell.info.full;
    const int h = HeightOf(full);
    // Each arrow gets a square of row height. For a cell 0 to 200 wide and 20 high the left one
    // spans 2 to 22, then 4 to 20 after the inset; the right one ends up at 180 to 196.
    RECT a = {full.left + kDropArrowInsetPx, full.top, full.left + kDropArrowInsetPx + h, full.bottom};
    RECT c = {full.right - kDropArrowInsetPx - h, full.top, full.right - kDropArrowInsetPx, full.bottom};
    InflateRect(&a, -kDropArrowInsetPx, -kDropArrowInsetPx);
    InflateRect(&c, -kDropArrowInsetPx, -kDropArrowInsetPx);
    // The outline is mixed 120/255 of the way towards the cell's background, which softens the
    // edge of the solid triangle.
    const CGdiFor pen =
        CGdiFor::Pen(grid, CGdiCache::SolidPen, MixColors(colour, cell.info.backColor, kDropArrowPenBlend));
    const CGdiFor brush = CGdiFor::Brush(grid, colour);
    CScopedSelect selectPen(dc, pen.Get());
    CScopedSelect selectBrush(dc, brush.Get());
    const int aMiddle = a.top + (a.bottom - a.top) / 2;
    // The tip is at the right, so this arrow points into the row; the second is its mirror image
    // and points left.
    Triangle(dc, POINT{a.left, a.top}, POINT{a.right, aMiddle}, POINT{a.left, a.bottom});
    const int cMiddle = c.top + (c.bottom - c.top) / 2;
    Triangle(dc, POINT{c.right, c.top}, POINT{c.left, cMiddle}, POINT{c.right, c.bottom});
}

void DrawVertGridLine(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid)
{
    const RECT& full = cell.info.full;
    const int x = full.right - 1;
    // Drawn on the cell's last pixel column, starting at an even y: a top of 21 starts at 22. The
    // dots thus keep step from row to row.
    DottedLine(grid, colour, x, full.top + full.top % 2, x, full.bottom);
}

void DrawHorzGridLine(const CellDrawContext& cell, COLORREF colour, const GridDrawContext& grid)
{
    const RECT& full = cell.info.full;
    const int y = full.bottom - 1;
    // The same even start applied to x keeps the dots in step across columns of odd width.
    DottedLine(grid, colour, full.left + full.left % 2, y, full.right, y);
}

void DrawCellImage(const CellDrawContext& cell, const GridDrawContext& grid, const RECT& rect)
{
    HDC dc = DcOf(grid);
    if (dc == nullptr || cell.imageList == nullptr || cell.imageList->GetSafeHandle() == nullptr)
        return;
    HIMAGELIST list = cell.imageList->GetSafeHandle();
    IMAGEINFO info = {};
    // Fails for an index the list does not hold, and then nothing is drawn. On success the
    // rectangle gives the image's natural size.
    if (!ImageList_GetImageInfo(list, cell.imageIndex, &info))
        return;
    const int w = WidthOf(info.rcImage);
    const int h = HeightOf(info.rcImage);
    if (cell.stretchImages)
    {
        RECT dest = rect;
        // Leaves a one-pixel margin on each side of the stretched image.
        InflateRect(&dest, -1, -1);
        CMemoryCanvas canvas(dc, w, h);
        if (canvas.IsValid())
        {
            // The canvas is filled with the same key colour that the copy below treats as
            // transparent. Pixels the image leaves clear keep that colour and are skipped, so the
            // cell background shows through.
            canvas.Fill(w, h, kImageKeyColor);
            ImageList_Draw(list, cell.imageIndex, canvas.GetDC(), 0, 0, ILD_TRANSPARENT);
            // Success ends the method. If the canvas or the copy fails, control falls through and
            // the image is drawn unstretched instead.
            if (MsimgTransparentBlt(dc, dest.left, dest.top, WidthOf(dest), HeightOf(dest), canvas.GetDC(), 0, 0, w, h,
                                    kImageKeyColor) != 0)
                return;
        }
    }
    // Natural size, centred vertically when the rectangle is taller, cut at its right and bottom.
    const int rectH = HeightOf(rect);
    IMAGELISTDRAWPARAMS params = {};
    // ImageList_DrawIndirect needs the structure's size set, and fails without it.
    params.cbSize = sizeof(params);
    params.himl = list;
    params.i = cell.imageIndex;
    params.hdcDst = dc;
    params.x = rect.left;
    // An image 16 high in a rectangle 20 high is moved down by 2; in one only 12 high it starts at
    // the top and cy cuts it to 12.
    params.y = rectH > h ? rect.top + (rectH - h) / 2 : rect.top;
    params.cx = std::min(WidthOf(rect), w);
    params.cy = std::min(rectH, h);
    params.rgbBk = CLR_DEFAULT;
    params.rgbFg = CLR_DEFAULT;
    params.fStyle = ILD_TRANSPARENT;
    params.dwRop = SRCCOPY;
    ImageList_DrawIndirect(&params);
}

} // namespace GUI
} // namespace Quorix
