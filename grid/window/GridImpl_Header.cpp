// CGrid::CGridImpl: the attached header: attaching, listening, the reactions to its changes and the header-band
// services of the mouse handling.
//   CHeader change (any thread) -> OnHeaderChanged -> SendMessage(opHandleHeaderChange) -> HandleHeaderChange
//     -> NotifyColumn / NotifyHeader, relayout (now, or timer 5 for widths), ApplySort, repaint
//   CGrid::SetHeader -> InstallHeader -> Unadvise old, ApplySort, Advise new, measured height, relayout
//   EnsureColumnVisible -> column rectangle against the client rectangle -> horizontal scroll position
#include "grid/window/GridImpl.h"

#include "grid/header/Column.h"
#include "grid/window/GridMessages.h"
#include "grid/window/GridNotifications.h"
#include "presentation/draw/DrawContexts.h"
#include "presentation/draw/ICustomDraw.h"

namespace Quorix
{
namespace GUI
{

using Impl = CGrid::CGridImpl;

namespace
{

// SetTimer with an id that is already running restarts that timer, so during a burst of width
// changes the relayout waits until ten milliseconds have passed without another change.
const UINT kHeaderRelayoutDelayMs = 10;
// The drag bitmap is filled with this colour and the image list masks it out, so a header pixel
// painted in exactly this colour also turns transparent.
const COLORREF kDragImageTransparent = RGB(237, 238, 234);
const int kEdgeSnapPx = 3;  // a pointer this close right of a boundary belongs to the column left of it
const int kEdgeReachPx = 4; // half the width of the band around a right edge that resizes
const int kAllLists = 3;
const int kUnsentChange = 8; // a change code no header sends; handled as a column change

} // namespace

// Blocks the calling thread until the grid's thread has handled the change. A caller on another
// thread must not hold a lock that the grid's thread could wait for, or both stop. Without a
// window the change is dropped.
void Impl::OnHeaderChanged(CHeader* header, CColumn* column, int code)
{
    // Sent on every thread, also this one, so the grid reads the header only on its own thread.
    const HWND hWnd = m_marshal.window.load();
    // The handle is read once into a local, so the test and the send below use the same value even
    // if another thread changes the member in between.
    if (hWnd == nullptr || !::IsWindow(hWnd))
        return;
    // This lives on the caller's stack and only its address travels. That works because
    // SendMessage returns after the handler is done; a posted message would find a dead pointer.
    HeaderChangeArgs change{header, column, code};
    ::SendMessageA(hWnd, g_gridSyncMessage, static_cast<WPARAM>(opHandleHeaderChange),
                   reinterpret_cast<LPARAM>(&change));
}

// Each case sends its notification and sets two flags, and the layout and paint work follows once
// at the end. An unknown code ends with both flags false and does nothing.
void Impl::HandleHeaderChange(const HeaderChangeArgs& change)
{
    // A header that is no longer attached may still have had a change under way.
    if (change.header == nullptr || change.header != m_header.pHeader)
        return;
    CHeader* header = change.header;
    bool relayout = false;
    bool repaint = true;
    switch (change.code)
    {
    case HeaderColumnAdded:
        NotifyColumn(GridColumnAdded, header, change.column);
        relayout = true;
        break;
    case HeaderColumnRemoved:
        NotifyColumn(GridColumnRemoved, header, change.column);
        relayout = true;
        break;
    case HeaderGeometryChanged:
        // The notification goes out right away, before the delayed relayout, so the scroll ranges
        // still belong to the old widths at that moment.
        NotifyColumn(GridColumnResized, header, change.column);
        // Several width changes within the delay cost one relayout.
        if (IsWindowLive())
            m_marshal.pOwner->SetTimer(TimerHeaderRelayout, kHeaderRelayoutDelayMs, nullptr);
        repaint = false;
        break;
    case HeaderColumnChanged:
    case HeaderImageListChanged:
    case kUnsentChange:
        NotifyColumn(GridColumnChanged, header, change.column);
        break;
    // Listeners get the same code as for a plain column change, but here the relayout is needed as
    // well because the horizontal range is built from the header's widths.
    case HeaderVisibilityChanged:
        NotifyColumn(GridColumnChanged, header, change.column);
        relayout = true;
        break;
    case HeaderColumnMoved:
        NotifyColumn(GridColumnMoved, header, change.column);
        relayout = true;
        break;
    case HeaderFixedCountChanged:
        break;
    // ApplySort is called ahead of the notification, so a listener reacts to rows that have
    // already been through it.
    case HeaderSortChanged:
        ApplySort();
        NotifyHeader(GridSortChanged, header);
        repaint = false;
        break;
    case HeaderHeightChanged:
        relayout = true;
        break;
    // The member is read and tested again after NotifyColumn instead of using the local pointer,
    // because a listener could have replaced or detached the header by then.
    case HeaderFontChanged:
        NotifyColumn(GridColumnChanged, header, change.column);
        // The new height comes back as a height change of its own.
        if (m_header.pHeader != nullptr)
            m_header.pHeader->SetHeight(MeasureHeaderHeight());
        relayout = true;
        break;
    default:
        repaint = false;
        break;
    }
    // UpdateLayout invalidates scrolling rows from the lowest changed index on. The header band
    // and the rows above that index still need the full invalidation that follows.
    if (relayout)
        UpdateLayout();
    if (repaint)
        InvalidateAll();
}

// Hands the previous header back without deleting it, so its fate is up to the caller. Null
// detaches the current header. Installing the same header again is fine for the registration: it
// is removed first and then added once.
CHeader* Impl::InstallHeader(CHeader* header)
{
    CHeader* previous = m_header.pHeader;
    if (previous != nullptr)
        previous->Unadvise(this);
    m_header.pHeader = header;
    if (header != nullptr)
    {
        // Sorting comes before Advise, so nothing ApplySort does to the header can return here as
        // a change event.
        ApplySort();
        header->Advise(this);
        // By now the header is both stored and listened to, so a height change it reports passes
        // the identity test in HandleHeaderChange.
        if (IsWindowLive())
            header->SetHeight(MeasureHeaderHeight());
    }
    if (IsWindowLive())
    {
        UpdateLayout();
        InvalidateAll();
    }
    return previous;
}

// Without args.apply this method does not sort by itself. A sort change reported by the header
// still reaches ApplySort through HandleHeaderChange.
void Impl::SetSortLevel(const SetSortLevelArgs& args)
{
    if (m_header.pHeader == nullptr)
        return;
    m_header.pHeader->SetSortInfo(args.level, args.info);
    if (args.apply)
        ApplySort();
}

// Without a header args.result keeps what the caller put there, so it has to be preset.
void Impl::GetSortLevel(GetSortLevelArgs& args) const
{
    if (m_header.pHeader != nullptr)
        args.result = m_header.pHeader->GetSortInfo(args.level);
}

int Impl::GetSortLevelCount() const
{
    return m_header.pHeader != nullptr ? m_header.pHeader->GetSortLevelCount() : 0;
}

void Impl::ShowHeader(bool show)
{
    if (show == m_header.headerShown)
        return;
    m_header.headerShown = show;
    InvalidateAll();
}

void Impl::ShowHeaderConfigurationDialog()
{
    // NOTE: there is no header configuration dialog yet, so there is nothing to show.
}

// Takes a column id, while AutoFitVisibleColumn takes a position among the visible columns. If no
// column is found the widths stay as they are, and only the repaint happens.
void Impl::AutoFitColumn(int columnId)
{
    CHeader* header = m_header.pHeader;
    if (header == nullptr)
        return;
    CColumn* column = header->GetColumnById(columnId);
    if (column != nullptr)
        column->SetWidth(GetOptimalColumnWidth(-1, kAllLists, columnId));
    InvalidateAll();
}

void Impl::AutoFitVisibleColumn(int visibleIndex)
{
    CHeader* header = m_header.pHeader;
    if (header == nullptr)
        return;
    CColumn* column = header->GetVisibleColumn(visibleIndex);
    if (column != nullptr)
        column->SetWidth(GetOptimalColumnWidth(-1, kAllLists, column->GetId()));
    InvalidateAll();
}

void Impl::AutoFitColumns()
{
    CHeader* header = m_header.pHeader;
    if (header == nullptr)
        return;
    // The count is read again on each pass and the column is tested for null, so the loop copes
    // with a column list that changes while widths are being set.
    for (int i = 0; i < header->GetVisibleColumnCount(); ++i)
    {
        CColumn* column = header->GetVisibleColumn(i);
        if (column != nullptr)
            column->SetWidth(GetOptimalColumnWidth(-1, kAllLists, column->GetId()));
    }
    InvalidateAll();
}

CColumn* Impl::HitTestColumn(int x, int y) const
{
    return m_header.pHeader != nullptr ? m_header.pHeader->HitTest(m_marshal.pOwner, x, y) : nullptr;
}

// The header's search column is a position among the visible columns, not an id, hence the lookup
// by visible index.
CColumn* Impl::GetSearchColumn() const
{
    CHeader* header = m_header.pHeader;
    return header != nullptr ? header->GetVisibleColumn(header->GetSearchColumn()) : nullptr;
}

CColumn* Impl::GetTreeColumn() const
{
    CHeader* header = m_header.pHeader;
    if (header == nullptr || header->GetVisibleColumnCount() == 0)
        return nullptr;
    return header->GetTreeColumn();
}

// Scrolls by just the distance that is missing. With a client of 0 to 500, a column at 450 to 600
// moves the position by +100, and one starting at -40 moves it by -40. The position is not limited
// here before it goes to SetScrollPos.
void Impl::EnsureColumnVisible(int columnId)
{
    CHeader* header = m_header.pHeader;
    if (header == nullptr || header->GetColumnById(columnId) == nullptr || !IsWindowLive())
        return;
    CGrid* grid = m_marshal.pOwner;
    RECT column = {};
    header->GetColumnRect(column, grid, columnId);
    RECT client = {};
    grid->GetClientRect(&client);
    const bool fixed = header->IsFixedColumn(columnId);
    int position = GetScrollPos();
    // A fixed column passes both tests whatever its rectangle is, since scrolling would not move
    // it.
    if (column.left >= client.left || fixed)
    {
        if (column.right <= client.right || fixed)
            return;
        position += column.right - client.right;
    }
    else
    {
        position += column.left - client.left;
    }
    SetScrollPos(position);
    InvalidateAll();
}

// Finds the column whose right edge is being grabbed. With A at 0 to 100 and B at 100 to 200, x =
// 102 hits B but lies within 3 pixels of its left edge, so A is taken and 96 < 102 < 104 confirms
// it. At x = 150 the result is null.
CColumn* Impl::HitTestColumnEdge(int x, int y) const
{
    CHeader* header = m_header.pHeader;
    if (header == nullptr)
        return nullptr;
    CGrid* grid = m_marshal.pOwner;
    CColumn* column = header->HitTest(grid, x, y);
    if (column == nullptr)
        return nullptr;
    RECT rect = {};
    header->GetColumnRect(rect, grid, column->GetId());
    const int visibleIndex = header->GetVisibleColumnIndex(column->GetId());
    // The first visible column has no left neighbour, so near its left edge it stays the candidate
    // and is then judged by its own right edge.
    if (x <= rect.left + kEdgeSnapPx && visibleIndex > 0)
    {
        column = header->GetVisibleColumn(visibleIndex - 1);
        if (column == nullptr)
            return nullptr;
        // The rectangle must follow the switch to the neighbour, because the final test uses its
        // right edge.
        header->GetColumnRect(rect, grid, column->GetId());
    }
    return rect.right - kEdgeReachPx < x && x < rect.right + kEdgeReachPx ? column : nullptr;
}

// On success the image belongs to m_header and is deleted by the next call or by CancelColumnDrag.
// Every failure returns false with the pointer null. Starting the drag itself is left to the
// caller.
bool Impl::CreateColumnDragImage(CColumn* column)
{
    // The running drag is ended before the image list it shows is deleted.
    if (m_header.pColumnDragImage != nullptr)
    {
        CImageList::EndDrag();
        delete m_header.pColumnDragImage;
        m_header.pColumnDragImage = nullptr;
    }
    CHeader* header = m_header.pHeader;
    if (column == nullptr || header == nullptr || !IsWindowLive())
        return false;
    CGrid* grid = m_marshal.pOwner;
    RECT rect = {};
    header->GetColumnRect(rect, grid, column->GetId());
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // CreateCompatibleBitmap gives a one-pixel bitmap for a zero size instead of failing, so an
    // empty column has to be caught here.
    if (width <= 0 || height <= 0)
        return false;
    CClientDC clientDC(grid);
    CDC memoryDC;
    CBitmap bitmap;
    if (!memoryDC.CreateCompatibleDC(&clientDC) || !bitmap.CreateCompatibleBitmap(&clientDC, width, height))
        return false;
    CBitmap* old = memoryDC.SelectObject(&bitmap);
    memoryDC.FillSolidRect(0, 0, width, height, kDragImageTransparent);
    // The column's header as the band paints it, moved to the image's origin.
    if (ICustomDraw* customDraw = GetCustomDrawInForce())
    {
        const RECT image = {0, 0, width, height};
        GridDrawContext gridContext;
        FillGridContext(gridContext, header, image, &memoryDC);
        HeaderDrawContext headerContext;
        FillHeaderContext(headerContext, header);
        ColumnDrawContext columnContext;
        // The contexts point to each other and to locals of this block, so the drawing code may
        // use them only during the call.
        columnContext.header = &headerContext;
        columnContext.column = column;
        columnContext.visible = image;
        columnContext.full = image;
        columnContext.font = headerContext.font;
        columnContext.imageIndex = column->GetHeaderImageIndex();
        columnContext.textColor = headerContext.textColor;
        customDraw->DrawColumnHeader(columnContext, gridContext, m_view.paintFlags);
    }
    // The bitmap has to leave the memory DC before the image list can take it, and the DC needs
    // its old bitmap back before it is destroyed.
    memoryDC.SelectObject(old);
    CImageList* image = new CImageList;
    if (!image->Create(width, height, ILC_COLOR32 | ILC_MASK, 1, 0) || image->Add(&bitmap, kDragImageTransparent) < 0)
    {
        delete image;
        return false;
    }
    m_header.pColumnDragImage = image;
    return true;
}

// Can also be called when no drag is running: the state is reset again and the image part is
// skipped.
void Impl::CancelColumnDrag()
{
    m_header.draggedColumnId = -2;
    m_header.columnDragging = 0;
    if (m_header.pColumnDragImage != nullptr)
    {
        CImageList::EndDrag();
        delete m_header.pColumnDragImage;
        m_header.pColumnDragImage = nullptr;
    }
    InvalidateHeaderBand();
}

void Impl::InvalidateHeaderBand()
{
    CHeader* header = m_header.pHeader;
    if (!m_header.headerShown || header == nullptr || !IsWindowLive())
        return;
    RECT band = {};
    m_marshal.pOwner->GetClientRect(&band);
    // The band is not limited to the client's height, which does no harm because Windows clips an
    // invalid rectangle to the client area.
    band.bottom = band.top + header->GetHeight();
    InvalidateClient(&band);
}

} // namespace GUI
} // namespace Quorix
