// CGrid::CGridImpl: how the grid looks: appearance, background picture, back buffer, font and highlights.
//   opSetBackgroundImage -> posted opRebuildBackground -> RebuildBackground -> RebuildBackBuffer -> repaint
//   Initialize, WM_SIZE -> RebuildBackground
//   WM_SETFONT -> SetGridFont -> header height, RemeasureDefaultRowHeight -> UpdateLayout
//   opUpdateItem -> CGridItem::Update (stamp, re-place, repaint)
//   opHighlightRow / opHighlightCell -> expiry on the row -> ScheduleHighlightTimer (GridImpl_Timers.cpp)
#include "grid/window/GridImpl.h"

#include "grid/dispatch/UpdateRecord.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/view/LayoutRules.h"
#include "grid/window/GridMessages.h"

namespace Quorix
{
namespace GUI
{

using Impl = CGrid::CGridImpl;

namespace
{

const UINT kBackBufferPlanes = 1;
const UINT kBackBufferBitsPerPixel = 32;

// The values are matched directly against what GetMode of the background image returns, so
// renumbering them changes how stored pictures are placed.
enum BackgroundMode
{
    BackgroundCentred = 0,
    BackgroundStretched = 1,
    BackgroundTiled = 2,
};

} // namespace

// Replaces the whole appearance and asks only for a repaint; row heights and layout are not
// recomputed here.
void Impl::SetAppearance(const CGridAppearance& appearance)
{
    m_view.appearance = appearance;
    InvalidateAll();
}

void Impl::SetBackgroundImage(const CBackgroundImage& image)
{
    m_view.background = image;
    // Posting lets the caller return at once, and the rendering runs when the window handles the
    // message. Without a live window only the image is stored.
    if (IsWindowLive())
        ::PostMessageA(m_marshal.window.load(), CGrid::GetSyncMessage(), static_cast<WPARAM>(opRebuildBackground), 0);
}

// Renders the picture once into a bitmap of client size, so painting does not have to scale or
// tile it again. The result depends on the client size and the header band, so a change in either
// calls for another run.
void Impl::RebuildBackground()
{
    // The pointer and rectangle are cleared right after the delete, so the early returns below
    // cannot leave a freed bitmap behind.
    delete m_view.pRenderedBackground;
    m_view.pRenderedBackground = nullptr;
    m_view.renderedRect = RECT{0, 0, 0, 0};
    CBitmap* picture = m_view.background.GetBitmap();
    if (picture != nullptr && IsWindowLive())
    {
        RECT client = {};
        m_marshal.pOwner->GetClientRect(&client);
        // The picture starts below the header band: with a client height of 400 and a band of 24,
        // the stretched picture is 376 high.
        const int y0 = GetHeaderBandHeight();
        BITMAP info = {};
        if (picture->GetBitmap(&info) == 0 || info.bmWidth == 0 || info.bmHeight == 0)
            return;
        const int w = info.bmWidth;
        const int h = info.bmHeight;
        const int width = client.right - client.left;
        const int height = client.bottom - client.top;
        // A bitmap of the screen's format: a DDB of another depth could not be selected next to the back buffer.
        CClientDC screen(m_marshal.pOwner);
        CBitmap* rendered = new CBitmap;
        // An empty client area is raised to 1 by 1, because GDI answers a zero size with a
        // monochrome bitmap instead of one in the screen's format.
        if (!rendered->CreateCompatibleBitmap(&screen, std::max(width, 1), std::max(height, 1)))
        {
            delete rendered;
            return;
        }
        CDC source;
        CDC target;
        if (source.CreateCompatibleDC(&screen) && target.CreateCompatibleDC(&screen))
        {
            CBitmap* oldSource = source.SelectObject(picture);
            CBitmap* oldTarget = target.SelectObject(rendered);
            // Stretched and tiled pictures report the whole client area as their rectangle; only
            // the centred mode narrows it to the picture itself.
            RECT placed = client;
            switch (m_view.background.GetMode())
            {
            case BackgroundStretched:
                target.SetStretchBltMode(COLORONCOLOR);
                target.StretchBlt(0, y0, width, height - y0, &source, 0, 0, w, h, SRCCOPY);
                break;
            case BackgroundCentred:
                placed = CentredPictureRect(client, y0, w, h);
                target.BitBlt(placed.left, placed.top, w, h, &source, 0, 0, SRCCOPY);
                break;
            case BackgroundTiled:
                for (const POINT& at : TiledPicturePositions(client, y0, w, h))
                    target.BitBlt(at.x, at.y, w, h, &source, 0, 0, SRCCOPY);
                break;
            default:
                break;
            }
            // Both bitmaps must leave their contexts before these are destroyed: GDI allows a
            // bitmap in only one context at a time, and both are used again later.
            target.SelectObject(oldTarget);
            source.SelectObject(oldSource);
            m_view.renderedRect = placed;
        }
        m_view.pRenderedBackground = rendered;
    }
    RebuildBackBuffer();
    InvalidateAll();
}

// A buffer exists if a picture is set or double buffering is on, so switching double buffering off
// keeps it while there is a picture. When creation fails the pointer stays null.
void Impl::RebuildBackBuffer()
{
    delete m_view.pBackBuffer;
    m_view.pBackBuffer = nullptr;
    if (!IsWindowLive() || (m_view.background.GetBitmap() == nullptr && !m_view.doubleBuffering))
        return;
    RECT client = {};
    m_marshal.pOwner->GetClientRect(&client);
    CBitmap* buffer = new CBitmap;
    if (buffer->CreateBitmap(std::max(static_cast<int>(client.right - client.left), 1),
                             std::max(static_cast<int>(client.bottom - client.top), 1), kBackBufferPlanes,
                             kBackBufferBitsPerPixel, nullptr))
        m_view.pBackBuffer = buffer;
    else
        delete buffer;
}

void Impl::EnableDoubleBuffering(bool enable)
{
    m_view.doubleBuffering = enable;
    RebuildBackBuffer();
    InvalidateAll();
}

// The font.

void Impl::SetGridFont(const LOGFONT& logFont)
{
    CFont* font = new CFont;
    if (!font->CreateFontIndirect(&logFont))
    {
        delete font;
        return;
    }
    // The old font is deleted only once the new one exists, so a failed creation leaves the grid
    // with its former font.
    delete m_view.pFont;
    m_view.pFont = font;
    if (m_header.pHeader != nullptr)
        m_header.pHeader->SetHeight(MeasureHeaderHeight());
    RemeasureDefaultRowHeight();
    InvalidateAll();
}

void Impl::RemeasureDefaultRowHeight()
{
    for (CRowList* list : {m_pFixedRows, m_pScrollingRows})
    {
        // Each list is measured by its own kind. A height of 0 or one equal to the current default
        // leaves that list alone.
        const int height = MeasureRowHeight(list->GetKind());
        if (height > 0 && height != list->GetDefaultRowHeight())
            list->SetDefaultRowHeight(height, true);
    }
    // Index 0 marks the rows from the first one on as changed before the layout is updated.
    m_layout.lowestChangedIndex = 0;
    UpdateLayout();
}

// Highlights.

void Impl::HighlightRow(const HighlightRowArgs& args)
{
    CGridItem* row = args.row;
    // A row given by the caller must pass IsValidItem; only a null row is looked up by index and
    // list kind, and the assignment happens inside the condition. With a null row and index 5, row
    // becomes the result of GetRowAt, and a null result ends the call quietly.
    if (row != nullptr ? !IsValidItem(row) : (row = GetRowAt(args.index, args.listKind)) == nullptr)
        return;
    if (args.durationMs > 0)
    {
        row->SetHighlight(args.durationMs);
        InvalidateItem(row, -1);
        ScheduleHighlightTimer(args.durationMs);
        return;
    }
    // A duration of zero or less sets no highlight and starts no timer; the row is just repainted.
    CRowList* list = GetListOfItem(row);
    InvalidateRowAt(list, list->GetRowIndex(row), false);
}

void Impl::HighlightCell(const HighlightCellArgs& args)
{
    CGridItem* row = args.row;
    if (row != nullptr ? !IsValidItem(row) : (row = GetRowAt(args.index, args.listKind)) == nullptr)
        return;
    // Both -1 and -2 address the row as a whole; any other value is passed on as the field to
    // highlight.
    const bool wholeRow = args.columnId == -1 || args.columnId == -2;
    if (args.durationMs > 0)
    {
        if (wholeRow)
            row->SetHighlight(args.durationMs);
        else
            row->SetFieldHighlight(args.columnId, args.durationMs);
        // No repaint now: the cell paint format asks for this while it paints, and timer 0 repaints at expiry.
        ScheduleHighlightTimer(args.durationMs);
        return;
    }
    InvalidateItem(row, args.columnId);
}

void Impl::UpdateItem(const UpdateItemRequest& request)
{
    CGridItem* row = request.row;
    if (row != nullptr ? !IsValidItem(row) : (row = GetRowAt(request.index, request.listKind)) == nullptr)
        return;
    // The same road as a change from the dispatcher: the row stamps the time and its list re-places and repaints.
    row->Update(UpdateRecord{row->GetDataObject(), request.fieldId});
}

// Returns -1 when no row is found; otherwise the age comes from the row, or from one field when
// columnId is neither -1 nor -2.
int Impl::GetUpdateAge(const UpdateAgeArgs& args) const
{
    CGridItem* row = args.row;
    if (row != nullptr ? !IsValidItem(row) : (row = GetRowAt(args.index, args.listKind)) == nullptr)
        return -1;
    if (args.columnId == -1 || args.columnId == -2)
        return row->GetAge();
    return row->GetFieldAge(args.columnId);
}

} // namespace GUI
} // namespace Quorix
