// CGrid::CGridImpl: the painting loop, the draw contexts it fills and the measurements through the custom draw.
//   WM_PAINT  -> CaptureUpdateRegion (before the default handling) -> OnPaint -> per update rectangle:
//                background copy -> PaintArea -> WalkPaintBands -> PaintHeader / PaintRow / separator
//                -> back buffer to screen;  ClearUpdateRegion afterwards
//   PaintRow  -> ICustomDraw::DrawLine (which draws the cells);  PaintHeader -> ICustomDraw::DrawHeader
//   MeasureRowHeight, MeasureHeaderHeight, GetOptimalColumnWidth -> the custom draw's measurements
#include "grid/window/GridImpl.h"

#include "common/objects/DataObject.h"
#include "grid/header/Column.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/view/PaintLoop.h"
#include "grid/window/GridDefaults.h"
#include "mfc/afxgdi.h"
#include "presentation/draw/CustomDraw.h"
#include "presentation/draw/DrawContexts.h"
#include "presentation/draw/GdiCache.h"
#include "presentation/draw/ScopedSelect.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Quorix
{
namespace GUI
{

using Impl = CGrid::CGridImpl;

namespace
{

// Region data past this size are painted as their bounding box.
const DWORD kMaxRegionDataBytes = 4096;
// FillLineContext puts this one value into both margins, so painting a row and measuring a cell
// hand the custom draw the same text space.
const int kTextMarginPx = 2;
// OnPaint compares it with the low byte of the background's blend; when they are equal the
// background copy is left out.
const BYTE kOpaqueBlend = 255;

// Orders each coordinate on its own, so a drag in any direction gives left <= right and top <=
// bottom: (50,10) and (20,40) become {20,10,50,40}.
RECT Normalized(POINT a, POINT b)
{
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Rectangles that only share an edge do not intersect, nor does an empty one: {0,0,10,20} and
// {0,20,10,40} give false.
bool Intersects(const RECT& a, const RECT& b)
{
    RECT r;
    return IntersectRect(&r, &a, &b) != FALSE;
}

// The fields of a line context that painting a row and measuring one of its cells fill alike; the colours and
// the update rectangle are the caller's.
void FillLineContext(LineDrawContext& line, const RECT& visible, const RECT& full, CFont* font,
                     const CHighlightSettings& highlight, const CRowList& list, int index, CGridItem* row)
{
    line.info.visible = visible;
    line.info.full = full;
    line.info.font = font;
    line.info.leftMargin = kTextMarginPx;
    line.info.rightMargin = kTextMarginPx;
    line.info.highlight = highlight;
    line.listKind = list.GetKind();
    line.index = index;
    line.row = row;
}

// Names the pass's pen and brush cache for the draw contexts while the pass runs, also when it ends by an exception.
class CPaintCacheScope
{
public:
    // The slot's old pointer is read in the initialiser list, before the body overwrites it, so
    // the destructor can put it back.
    CPaintCacheScope(CGdiCache*& slot, CGdiCache* cache) : m_slot(slot), m_previous(slot) { m_slot = cache; }
    ~CPaintCacheScope() { m_slot = m_previous; }
    CPaintCacheScope(const CPaintCacheScope&) = delete;
    CPaintCacheScope& operator=(const CPaintCacheScope&) = delete;

private:
    // A reference to the owner's own field, so the scope must end before that owner does.
    CGdiCache*& m_slot;
    CGdiCache* m_previous;
};

// A memory DC holding a bitmap of the grid for one paint pass.
class CBitmapDC
{
public:
    // m_pPrevious doubles as the success flag. It stays null when there is no bitmap, when the DC
    // cannot be created or when the bitmap cannot be selected; Get() then answers null and the
    // caller paints without this DC.
    CBitmapDC(CDC* screen, CBitmap* bitmap) : m_pPrevious(nullptr)
    {
        if (bitmap != nullptr && m_dc.CreateCompatibleDC(screen))
            m_pPrevious = m_dc.SelectObject(bitmap);
    }
    ~CBitmapDC()
    {
        // The old bitmap goes back before the member DC is destroyed; GDI does not delete a bitmap
        // that is still selected into a DC.
        if (m_pPrevious != nullptr)
            m_dc.SelectObject(m_pPrevious);
    }
    CBitmapDC(const CBitmapDC&) = delete;
    CBitmapDC& operator=(const CBitmapDC&) = delete;

    CDC* Get() { return m_pPrevious != nullptr ? &m_dc : nullptr; }

private:
    CDC m_dc;
    CBitmap* m_pPrevious; // what the DC held before; null when the bitmap could not be selected
};

// Hands the band walk's calls to the grid's painters for one rectangle.
class CGridBandPainter : public IPaintBands
{
public:
    CGridBandPainter(Impl& grid, CDC* dc, int flags) : m_grid(grid), m_pDC(dc), m_flags(flags) {}

    // A kind without a list counts as zero rows, so the walk finds nothing to paint there.
    int GetDisplayedCount(int listKind) const override
    {
        CRowList* list = m_grid.GetListOfKind(listKind);
        return list != nullptr ? list->GetRowCount() : 0;
    }
    int GetRowHeight(int listKind, int index) const override
    {
        // The list is used without a check: the kind must be one that GetListOfKind knows. A
        // missing row has height 0.
        CGridItem* row = m_grid.GetListOfKind(listKind)->GetRow(index);
        return row != nullptr ? row->GetHeight() : 0;
    }
    void PaintHeaderBand(const RECT& band, const RECT& update) override
    {
        m_grid.PaintHeader(m_grid.m_header.pHeader, band, update, m_pDC, m_flags);
    }
    void PaintSeparator(const RECT& band) override
    {
        // FillSolidRect leaves its colour behind as the DC's background colour, and Draw3dRect is
        // built on it; both colours are therefore kept and put back for the rows painted next.
        const COLORREF back = m_pDC->GetBkColor();
        const COLORREF text = m_pDC->GetTextColor();
        m_pDC->Draw3dRect(&band, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        // The face fills what the one-pixel edge leaves. A band of {0,20,100,22} shrinks to
        // {1,21,99,21}, which is empty, so only the edge is drawn.
        RECT inside = band;
        InflateRect(&inside, -1, -1);
        if (!IsRectEmpty(&inside))
            m_pDC->FillSolidRect(&inside, GetSysColor(COLOR_BTNFACE));
        m_pDC->SetBkColor(back);
        m_pDC->SetTextColor(text);
    }
    void PaintListRow(int listKind, int index, const RECT& part, const RECT& visible, const RECT& full) override
    {
        CRowList* list = m_grid.GetListOfKind(listKind);
        CGridItem* row = list->GetRow(index);
        CHeader* header = m_grid.m_header.pHeader;
        // Must come before PaintRow: it takes the rectangles of visible controls out of the clip
        // region, so the row is not drawn over them. PaintRow saves the DC only afterwards, so the
        // exclusion outlives the row and ends with the RestoreDC in OnPaint.
        if (row != nullptr)
            m_grid.PositionEmbeddedControls(row, header, full, m_pDC);
        // A null row is passed on as well: PaintRow puts it into the line context and leaves its
        // look to the custom draw.
        m_grid.PaintRow(index, row, header, part, visible, full, m_pDC, list, m_flags);
    }

private:
    Impl& m_grid;
    CDC* m_pDC;  // not owned; the target
    int m_flags; // PaintFlags
};

// The column's value format, else the field's own format of the row's object; null without either.
Common::CFormat* FormatOfCell(CColumn* column, CGridItem* row)
{
    if (column == nullptr)
        return nullptr;
    if (column->GetFormat() != nullptr)
        return column->GetFormat();
    // Row and object may both be missing; the answer is then null, as for a column that is null.
    Common::CDataObject* object = row != nullptr ? row->GetDataObject() : nullptr;
    return object != nullptr ? object->GetFieldFormat(column->GetId()) : nullptr;
}

// Restoring to the given level also drops further levels that the interrupted drawing saved and
// left open, together with its clip and selected objects. Only then is the row's part of the
// update rectangle filled, and the background colour that FillSolidRect changes is put back.
void RestoreAfterFailedRow(CDC* dc, int saved, const RECT& update, COLORREF back)
{
    dc->RestoreDC(saved);
    const COLORREF previous = dc->GetBkColor();
    dc->FillSolidRect(&update, back);
    dc->SetBkColor(previous);
}

} // namespace

// The custom draw installed on this grid wins over the shared default. Both can be missing, so the
// callers here test the result for null before they use it.
ICustomDraw* Impl::GetCustomDrawInForce() const
{
    if (m_installed.pCustomDraw != nullptr)
        return m_installed.pCustomDraw;
    return CGridDefaults::Instance().GetCustomDraw();
}

// Chosen at each call, so a changed font takes effect with the next paint or measurement without
// anything to refresh.
CFont* Impl::GetFontInForce() const
{
    return m_view.pFont != nullptr ? m_view.pFont : CGridDefaults::Instance().GetFont();
}

// Has to run before BeginPaint, which validates the update region and would leave nothing to read.
// The list is emptied first, so each early return leaves no rectangles and OnPaint then draws no
// rows.
void Impl::CaptureUpdateRegion()
{
    m_view.wholeInvalidated = false;
    m_view.updateRects.clear();
    CRgn region;
    // GetUpdateRgn copies into a region that already exists, hence the empty one made here.
    if (!region.CreateRectRgn(0, 0, 0, 0))
        return;
    const int type = m_marshal.pOwner->GetUpdateRgn(&region, FALSE);
    if (type != SIMPLEREGION && type != COMPLEXREGION)
        return;
    // The first call passes no buffer and only asks for the size in bytes.
    const int size = region.GetRegionData(nullptr, 0);
    // The region header takes 32 bytes and each rectangle 16, so the limit of 4096 admits 254
    // rectangles (32 + 254 * 16). With 255 the bounding box is painted once, which costs some
    // extra area but spares many small passes.
    if (size <= 0 || static_cast<DWORD>(size) > kMaxRegionDataBytes)
    {
        RECT box = {};
        if (region.GetRgnBox(&box) != NULLREGION && !IsRectEmpty(&box))
            m_view.updateRects.push_back(box);
        return;
    }
    // DWORD storage gives RGNDATA its alignment, and the division rounds up so the buffer is not
    // too short: 80 bytes need (80 + 3) / 4 = 20 elements, 81 bytes would need 21.
    std::vector<DWORD> storage((size + sizeof(DWORD) - 1) / sizeof(DWORD));
    RGNDATA* data = reinterpret_cast<RGNDATA*>(storage.data());
    if (region.GetRegionData(data, size) == 0)
        return;
    const RECT* rects = reinterpret_cast<const RECT*>(data->Buffer);
    // Copied out, because the buffer that the rectangles lie in ends with this method.
    for (DWORD i = 0; i < data->rdh.nCount; ++i)
        m_view.updateRects.push_back(rects[i]);
}

// Without a new capture a later OnPaint finds the list empty and paints no rows from old
// rectangles.
void Impl::ClearUpdateRegion()
{
    m_view.updateRects.clear();
}

void Impl::OnPaint()
{
    CWnd* window = m_marshal.pOwner;
    // Set ahead of the early returns, so a paint that draws no rows counts too.
    m_layout.paintedSinceScroll = 1;
    // Constructed before any return: its BeginPaint validates the window, and without that Windows
    // would go on sending WM_PAINT.
    CPaintDC paintDC(window);
    RECT client = {};
    window->GetClientRect(&client);
    if (m_header.pHeader == nullptr)
    {
        paintDC.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
        return;
    }
    if (!IsWindowLive() || m_view.updateRects.empty())
        return;
    CFontSelection screenFont(&paintDC, GetFontInForce());
    // Done before the rows are painted, because painting adds rows to the same set of embedded
    // rows that is thinned out here.
    HideOffscreenControls();

    // Three conditions must hold: a rendered picture exists, its place is not empty, and the
    // blend's low byte is not 255. The mask makes a blend of 0x1FF count as 255.
    const bool copyBackground = m_view.pRenderedBackground != nullptr && !IsRectEmpty(&m_view.renderedRect) &&
                                (m_view.background.GetBlend() & 0xFF) != kOpaqueBlend;
    // When no copy is wanted the bitmap is null, Get() answers null and the loop below skips the
    // BitBlt.
    CBitmapDC backgroundDC(&paintDC, copyBackground ? m_view.pRenderedBackground : nullptr);
    CBitmapDC bufferDC(&paintDC, m_view.pBackBuffer); // exists while double buffering or a picture is on
    CDC* buffer = bufferDC.Get();
    // Declared after bufferDC and so destroyed before it, while the DC it was built on still
    // exists.
    std::unique_ptr<CFontSelection> bufferFont;
    if (buffer != nullptr)
        bufferFont.reset(new CFontSelection(buffer, GetFontInForce()));
    // One set of pens and brushes for every cell of this pass.
    CGdiCache cache;
    // Declared after the cache, so the slot is set back before the cache is destroyed and is not
    // left pointing at a dead object.
    CPaintCacheScope cacheScope(m_view.pPaintCache, &cache);

    for (const RECT& update : m_view.updateRects)
    {
        CDC* target = buffer != nullptr ? buffer : &paintDC;
        // Each rectangle has its own save level. The restore below removes its clip and the
        // control rectangles excluded on the way, which would otherwise cut into the next
        // rectangle.
        const int saved = target->SaveDC();
        target->IntersectClipRect(&update);
        RECT part = {};
        // The source position is relative to the picture's own corner: with renderedRect.left =
        // 100 and part.left = 120 the copy starts at x = 20 of the bitmap. Only the overlap is
        // copied.
        if (backgroundDC.Get() != nullptr && IntersectRect(&part, &update, &m_view.renderedRect))
            target->BitBlt(part.left, part.top, part.right - part.left, part.bottom - part.top, backgroundDC.Get(),
                           part.left - m_view.renderedRect.left, part.top - m_view.renderedRect.top, SRCCOPY);
        PaintArea(client, update, target, m_view.paintFlags);
        target->RestoreDC(saved);
        if (buffer != nullptr)
            paintDC.BitBlt(update.left, update.top, update.right - update.left, update.bottom - update.top, buffer,
                           update.left, update.top, SRCCOPY);
    }
    if (m_header.pColumnDragImage != nullptr && m_header.columnDragging != 0)
    {
        POINT cursor = {};
        if (GetCursorPos(&cursor))
            ImageList_DragMove(cursor.x, cursor.y);
    }
}

// Gathers the measures into a layout and lets WalkPaintBands decide which bands the update
// touches; the walk calls back into CGridBandPainter, which leads to PaintHeader and PaintRow.
void Impl::PaintArea(const RECT& client, const RECT& update, CDC* dc, int flags)
{
    if (dc == nullptr || m_pFixedRows == nullptr || m_pScrollingRows == nullptr)
        return;
    PaintBandLayout layout;
    layout.client = client;
    layout.headerShown = m_header.pHeader != nullptr && m_header.headerShown;
    // The height is filled in even while the header is hidden; headerShown is what tells the walk
    // about that.
    layout.headerHeightPx = m_header.pHeader != nullptr ? m_header.pHeader->GetHeight() : 0;
    layout.separatorShown = m_view.separatorShown;
    layout.separatorHeightPx = m_view.separatorHeightPx;
    layout.topRow = m_layout.topRow;
    layout.emptyRowHeightPx = m_pScrollingRows->GetDefaultRowHeight();
    CGridBandPainter painter(*this, dc, flags);
    WalkPaintBands(layout, update, painter);
}

// The context only borrows its pointers, so it must not be kept beyond the call it is filled for.
// The rubber band starts empty, and PaintRow replaces it.
void Impl::FillGridContext(GridDrawContext& context, CHeader* header, const RECT& update, CDC* dc) const
{
    context.grid = m_marshal.pOwner;
    context.header = header;
    context.update = update;
    context.dc = dc;
    context.dropPosition = m_exchange.dropPosition;
    context.rubberBand = RECT{0, 0, 0, 0};
    context.focusList = m_focus.focusList;
    context.focusIndex = m_focus.focusRow;
    context.imageList = m_view.pImageList;
    context.stretchImages = m_view.stretchImages ? 1 : 0;
    context.background = m_view.pRenderedBackground;
    context.backgroundRect = m_view.renderedRect;
    // This is the running pass's cache as named by CPaintCacheScope; a measurement outside a pass
    // gets whatever the slot holds then.
    context.gdiCache = m_view.pPaintCache;
}

// The header must not be null, which both callers check first. Its own font wins over the grid's.
void Impl::FillHeaderContext(HeaderDrawContext& context, CHeader* header) const
{
    CFont* font = header->GetFont();
    context.font = font != nullptr ? font : GetFontInForce();
    context.imageList = header->GetImageList();
    context.textColor = GetSysColor(COLOR_WINDOWTEXT);
}

void Impl::PaintHeader(CHeader* header, const RECT& band, const RECT& update, CDC* dc, int flags)
{
    if (header == nullptr || dc == nullptr)
        return;
    // The height comes from the header, not from the band's bottom, and a header outside the
    // update rectangle costs no further work.
    const RECT bandRect = {band.left, band.top, band.right, band.top + header->GetHeight()};
    if (!Intersects(bandRect, update))
        return;
    GridDrawContext grid;
    FillGridContext(grid, header, update, dc);
    HeaderDrawContext context;
    FillHeaderContext(context, header);
    // Any id other than -2 makes that column the pressed one. A drop target is looked up only
    // while columnDragging is set as well and the cursor position can be read.
    if (m_header.draggedColumnId != -2)
    {
        context.pressedColumn = header->GetColumnById(m_header.draggedColumnId);
        POINT cursor = {};
        if (m_header.columnDragging != 0 && GetCursorPos(&cursor))
        {
            m_marshal.pOwner->ScreenToClient(&cursor);
            context.dropTargetColumn = header->HitTest(m_marshal.pOwner, cursor.x, cursor.y);
            if (context.dropTargetColumn != nullptr)
            {
                RECT target = {};
                header->GetVisibleColumnRect(target, m_marshal.pOwner, context.dropTargetColumn->GetId());
                // Side 1 is the left half and 2 the right half: for a column from 100 to 200 the
                // middle is 150, so x = 149 gives 1 and x = 150 gives 2.
                context.dropSide = cursor.x < target.left + (target.right - target.left) / 2 ? 1 : 2;
            }
        }
    }
    ICustomDraw* customDraw = GetCustomDrawInForce();
    if (customDraw != nullptr)
        customDraw->DrawHeader(context, grid, flags);
}

// Without an active band the answer is an empty rectangle at -1, so the custom draw can be given
// the result in either case.
RECT Impl::GetRubberBandRect() const
{
    if (!m_band.active)
        return RECT{-1, -1, -1, -1};
    POINT anchor = m_band.anchor;
    if (m_band.list == ListScrolling)
    {
        RECT area = {};
        GetScrollableArea(area);
        // After scrolling the anchor may lie above the list's area; it is held at the edge, so
        // with area.top = 40 an anchor at y = -200 counts as 40. The current point is taken as it
        // is.
        anchor.y = std::max(anchor.y, area.top);
    }
    return Normalized(anchor, m_band.current);
}

// The colours follow from the index alone, so they are available for a null row too.
void Impl::ParityColors(int index, COLORREF& text, COLORREF& back) const
{
    text = m_view.appearance.GetTextColor(index);
    back = m_view.appearance.GetBackColor(index);
}

void Impl::PaintRow(int index, CGridItem* row, CHeader* header, const RECT& update, const RECT& visible,
                    const RECT& full, CDC* dc, CRowList* list, int flags)
{
    if (dc == nullptr || list == nullptr)
        return;
    LineDrawContext line;
    ParityColors(index, line.info.textColor, line.info.backColor);
    FillLineContext(line, visible, full, GetFontInForce(), m_view.highlight, *list, index, row);
    line.info.update = update;

    // The two lists are treated as one run of rows for the neighbours' selection. With two fixed
    // rows, fixed row 1 has scrolling row 0 as its next and that row has fixed row 1 as its
    // previous. This relies on GetRow answering null for an index outside the list, such as -1.
    CGridItem* previous = list->GetRow(index - 1);
    if (index == 0 && list == m_pScrollingRows)
        previous = m_pFixedRows->GetRow(m_pFixedRows->GetRowCount() - 1);
    CGridItem* next = list->GetRow(index + 1);
    if (list == m_pFixedRows && index == m_pFixedRows->GetRowCount() - 1)
        next = m_pScrollingRows->GetRow(0);
    line.previousSelected = previous != nullptr && previous->IsSelected() ? 1 : 0;
    line.nextSelected = next != nullptr && next->IsSelected() ? 1 : 0;

    GridDrawContext grid;
    FillGridContext(grid, header, update, dc);
    grid.rubberBand = GetRubberBandRect();
    ICustomDraw* customDraw = GetCustomDrawInForce();
    // Returns before SaveDC, so no save level is left open.
    if (customDraw == nullptr)
        return;
    // A row whose object raises while it is read shows as an empty row; the rows after it are still painted.
    const int saved = dc->SaveDC();
    try
    {
        customDraw->DrawLine(line, grid, flags);
    }
    catch (CException* e)
    {
        // MFC exceptions are thrown by pointer and belong to the catcher; Delete frees those that
        // live on the heap and leaves static ones alone.
        e->Delete();
        RestoreAfterFailedRow(dc, saved, update, line.info.backColor);
        return;
    }
    catch (...)
    {
        RestoreAfterFailedRow(dc, saved, update, line.info.backColor);
        return;
    }
    // Undoes whatever the custom draw selected or clipped, so each row starts from the same DC
    // state.
    dc->RestoreDC(saved);
}

// The header gives a cell its left and right, the row its top and bottom. The caller passes the
// full row rectangle, so a control in a partly visible row keeps its whole height.
void Impl::PositionEmbeddedControls(CGridItem* row, CHeader* header, const RECT& rowRect, CDC* dc)
{
    if (row == nullptr || header == nullptr || dc == nullptr)
        return;
    for (int i = 0; i < header->GetColumnCount(); ++i)
    {
        CColumn* column = header->GetColumn(i);
        CEmbeddedControlAdapter* adapter = column != nullptr ? row->GetControlAdapter(column->GetId()) : nullptr;
        if (adapter == nullptr)
            continue;
        RECT cell = {};
        header->GetColumnRect(cell, m_marshal.pOwner, column->GetId());
        cell.top = rowRect.top;
        cell.bottom = rowRect.bottom;
        // Registering the row is what lets HideOffscreenControls and RepositionEmbeddedControls
        // find it later; in a set, several controls in one row still make one entry.
        m_edit.embeddedRows.insert(row);
        adapter->Reposition(cell);
        CWnd* control = adapter->GetWnd();
        if (control == nullptr || !control->IsWindowVisible())
            continue;
        RECT placed = {};
        control->GetWindowRect(&placed);
        // GetWindowRect answers in screen coordinates, while the clip region needs those of the
        // grid's client area.
        m_marshal.pOwner->ScreenToClient(&placed);
        dc->ExcludeClipRect(&placed);
        if (adapter->RepaintsWithCell())
            control->Invalidate(FALSE);
    }
}

// Parks the controls of scrolling rows that have left the visible range and drops those rows from
// the set; PositionEmbeddedControls enters them again when they are next painted. Rows of another
// list are kept. The set must hold only living rows, since each is read here.
void Impl::HideOffscreenControls()
{
    // Held at 0 or above, so a row that is not displayed, whose index is -1, falls below the range
    // and is parked too.
    const int top = std::max(m_layout.topRow, 0);
    const int last = GetLastVisibleIndexOf(m_pScrollingRows);
    for (auto it = m_edit.embeddedRows.begin(); it != m_edit.embeddedRows.end();)
    {
        CGridItem* row = *it;
        if (row->GetRowList() != m_pScrollingRows)
        {
            ++it;
            continue;
        }
        const int index = m_pScrollingRows->GetRowIndex(row);
        if (index >= top && index <= last)
        {
            ++it;
            continue;
        }
        // erase hands back the next valid iterator; the row pointer was copied before and is still
        // needed for the loop below.
        it = m_edit.embeddedRows.erase(it);
        CHeader* header = m_header.pHeader;
        for (int i = 0; header != nullptr && i < header->GetColumnCount(); ++i)
        {
            CEmbeddedControlAdapter* adapter = row->GetControlAdapter(header->GetColumn(i)->GetId());
            if (adapter != nullptr)
                adapter->Park();
        }
    }
}

// Moves no control itself: a displayed row is invalidated, and the paint that follows places its
// controls through PositionEmbeddedControls. Controls of rows no longer displayed are hidden at
// once.
void Impl::RepositionEmbeddedControls()
{
    CHeader* header = m_header.pHeader;
    for (auto it = m_edit.embeddedRows.begin(); it != m_edit.embeddedRows.end();)
    {
        CGridItem* row = *it;
        const bool displayed = row->IsDisplayed();
        if (displayed)
            InvalidateItem(row, -1);
        for (int i = 0; header != nullptr && i < header->GetColumnCount(); ++i)
        {
            CEmbeddedControlAdapter* adapter = row->GetControlAdapter(header->GetColumn(i)->GetId());
            if (adapter == nullptr)
                continue;
            CWnd* control = adapter->GetWnd();
            if (!displayed)
                adapter->Hide();
            else if (control != nullptr && adapter->RepaintsWithCell())
                control->Invalidate(FALSE);
        }
        // A row that left the display is placed again when it is painted again.
        it = displayed ? std::next(it) : m_edit.embeddedRows.erase(it);
    }
}

// An answer of 0 means that nothing could be measured: unknown list, no live window, no custom
// draw, no font or no DC.
int Impl::MeasureRowHeight(int listKind) const
{
    if (GetListOfKind(listKind) == nullptr || !IsWindowLive())
        return 0;
    ICustomDraw* customDraw = GetCustomDrawInForce();
    CFont* font = GetFontInForce();
    if (customDraw == nullptr || font == nullptr)
        return 0;
    CClientDC dc(m_marshal.pOwner);
    if (dc.GetSafeHdc() == nullptr)
        return 0;
    return customDraw->GetLineHeight(font, &dc);
}

int Impl::MeasureHeaderHeight() const
{
    CHeader* header = m_header.pHeader;
    ICustomDraw* customDraw = GetCustomDrawInForce();
    if (header == nullptr || customDraw == nullptr || !IsWindowLive())
        return 0;
    CClientDC dc(m_marshal.pOwner);
    if (dc.GetSafeHdc() == nullptr)
        return 0;
    RECT client = {};
    m_marshal.pOwner->GetClientRect(&client);
    const RECT band = {client.left, client.top, client.right, header->GetHeight()};
    GridDrawContext grid;
    FillGridContext(grid, header, band, &dc);
    // No list and no row has the focus in this context, so the measured height does not vary with
    // it.
    grid.focusList = 0;
    grid.focusIndex = -1;
    HeaderDrawContext context;
    FillHeaderContext(context, header);
    return customDraw->GetHeaderHeight(context, grid, m_view.paintFlags);
}

int Impl::GetOptimalColumnWidth(int index, int listKind, int columnId) const
{
    // Index -1 asks for the widest cell of the column over the rows of both lists; listKind is
    // then ignored. Widths of 40, 75 and 60 give 75, and without rows the answer is 0. Each row
    // goes through the single-row path below with its own DC, so the cost grows with the row
    // count.
    if (index == -1)
    {
        int widest = 0;
        for (CRowList* list : {m_pFixedRows, m_pScrollingRows})
            for (int i = 0; i < list->GetRowCount(); ++i)
                widest = std::max(widest, GetOptimalColumnWidth(i, list->GetKind(), columnId));
        return widest;
    }
    CRowList* list = GetListOfKind(listKind);
    CGridItem* row = list != nullptr ? list->GetRow(index) : nullptr;
    ICustomDraw* customDraw = GetCustomDrawInForce();
    if (row == nullptr || customDraw == nullptr || !IsWindowLive())
        return 0;
    CClientDC dc(m_marshal.pOwner);
    if (dc.GetSafeHdc() == nullptr)
        return 0;
    CFontSelection font(&dc, GetFontInForce());
    RECT rowRect = {0, 0, 0, 0};
    GetRowRect(list, index, rowRect);
    LineDrawContext line;
    ParityColors(index, line.info.textColor, line.info.backColor);
    // Nothing is clipped while measuring, so the visible and the full rectangle are the same.
    FillLineContext(line, rowRect, rowRect, GetFontInForce(), m_view.highlight, *list, index, row);
    GridDrawContext grid;
    FillGridContext(grid, m_header.pHeader, RECT{0, 0, 0, 0}, &dc);
    CellDrawContext cell;
    // A copy of the line's values, so the line context has to be complete before this point.
    cell.info = line.info;
    cell.line = &line;
    // An unknown column id leaves the column null; the image index is then -1 and FormatOfCell
    // answers null.
    cell.column = m_header.pHeader != nullptr ? m_header.pHeader->GetColumnById(columnId) : nullptr;
    cell.imageList = m_view.pImageList;
    cell.imageIndex = cell.column != nullptr ? cell.column->GetImageIndex() : -1;
    cell.stretchImages = m_view.stretchImages ? 1 : 0;
    cell.format = FormatOfCell(cell.column, row);
    return customDraw->MeasureCell(cell, grid, m_view.paintFlags);
}

} // namespace GUI
} // namespace Quorix
