// CGrid::CGridImpl: construction, destruction, window-side set-up and tear-down, installed-object ownership.
//   CGrid() -> CGridImpl(): members, remote format, row lists, resize cursor, wheel lines, print information
//   WM_CREATE / posted opInitialize -> Initialize; WM_DESTROY -> OnWindowDestroyed
//   ~CGrid -> ~CGridImpl: rows, installed objects (auto-delete ones deleted), font, cursor, print information
#include "grid/window/GridImpl.h"

#include "exchange/clipboard/ICopyPaste.h"
#include "exchange/clipboard/IDragDrop.h"
#include "grid/rows/IRowFilter.h"
#include "grid/rows/RowList.h"
#include "grid/window/GridDefaults.h"
#include "grid/window/GridMessages.h"
#include "mfc/afxprint.h"
#include "presentation/draw/ICustomDraw.h"
#include "presentation/draw/IKeyManager.h"
#include "presentation/draw/ITooltip.h"
#include "presentation/draw/ITooltipCtrl.h"
#include "presentation/draw/KeyManager.h"
#include "presentation/edit/IEditInPlace.h"

namespace Quorix
{
namespace GUI
{

namespace
{

const int kFixedListKind = 1;
const int kScrollingListKind = 2;
const int kInPlaceHoverTimeMs = 500;
const int kCursorSizePx = 32;
const int kCursorHotSpotPx = 16;
const int kEndEditReasonDestroy = 0;
const int kClearBothLists = 3;

// "Quorix.RemoteDataFormat": registered once, by the first grid; no data travels in it.
void RegisterRemoteDataFormat()
{
    static const UINT format = RegisterClipboardFormatA("Quorix.RemoteDataFormat");
    (void)format;
}

// The column-resize cursor: two vertical bars at x 14 and 17 (y 8-23) with arrowheads pointing outwards.
HCURSOR CreateResizeCursor()
{
    const int kBytesPerRow = kCursorSizePx / 8;
    BYTE andMask[kCursorSizePx * kBytesPerRow];
    BYTE xorMask[kCursorSizePx * kBytesPerRow] = {};
    for (BYTE& b : andMask)
        b = 0xFF;
    auto black = [&](int x, int y) { andMask[y * kBytesPerRow + x / 8] &= static_cast<BYTE>(~(0x80 >> (x % 8))); };
    for (int y = 8; y <= 23; ++y)
    {
        black(14, y);
        black(17, y);
    }
    // Arrowheads: widest (5 px plus the bar) at rows 15 and 16, narrowing by one each row to rows 12 and 19.
    for (int y = 12; y <= 19; ++y)
    {
        const int fromCentre = y <= 15 ? 15 - y : y - 16;
        const int width = 5 - fromCentre;
        for (int i = 0; i < width; ++i)
        {
            black(13 - i, y);
            black(18 + i, y);
        }
    }
    return CreateCursor(AfxGetInstanceHandle(), kCursorHotSpotPx, kCursorHotSpotPx, kCursorSizePx, kCursorSizePx,
                        andMask, xorMask);
}

CPrintInfo* CreatePrintInfo()
{
    try
    {
        return new CPrintInfo;
    }
    catch (...)
    {
        return nullptr;
    }
}

// Deletes the object when its flag says so; the slot is emptied either way.
template<class T> void Release(T*& slot)
{
    if (slot != nullptr && slot->IsAutoDelete())
        delete slot;
    slot = nullptr;
}

} // namespace

CGrid::CGridImpl::CGridImpl(CGrid* owner) : m_pFixedRows(nullptr), m_pScrollingRows(nullptr), m_pPrintInfo(nullptr)
{
    m_marshal.pOwner = owner;
    m_view.appearance = *CGridDefaults::Instance().GetAppearance();
    RegisterRemoteDataFormat();
    m_pFixedRows = new CRowList(this, kFixedListKind);
    m_pScrollingRows = new CRowList(this, kScrollingListKind);
    m_header.hResizeCursor = CreateResizeCursor();
    m_tooltips.inPlaceOptions.SetHoverTime(kInPlaceHoverTimeMs);
    ReadWheelLines();
    m_pPrintInfo = CreatePrintInfo();
}

CGrid::CGridImpl::~CGridImpl()
{
    m_focus.focusRow = -1;
    m_focus.focusList = 0;
    delete m_pScrollingRows;
    m_pScrollingRows = nullptr;
    delete m_pFixedRows;
    m_pFixedRows = nullptr;
    ReleaseInstalledObjects();
    delete m_view.pFont;
    m_view.pFont = nullptr;
    if (m_header.hResizeCursor != nullptr)
        DestroyCursor(m_header.hResizeCursor);
    delete m_pPrintInfo;
    // NOTE: a running row drag is ended here once drag and drop exists; there is none to end so far.
    FreeHeapRequests();
    delete m_header.pColumnDragImage;
    delete m_view.pRenderedBackground;
    delete m_view.pBackBuffer;
}

void CGrid::CGridImpl::ReleaseInstalledObjects()
{
    Release(m_installed.pFilter);
    if (m_header.pHeader != nullptr)
        m_header.pHeader->Unadvise(this);
    Release(m_header.pHeader);
    Release(m_installed.pCustomDraw);
    Release(m_installed.pDragDrop);
    Release(m_installed.pCopyPaste);
    Release(m_tooltips.pCellCtrl);
    Release(m_tooltips.pInPlaceCtrl);
    Release(m_tooltips.pProvider);
    Release(m_installed.pKeyManager);
    Release(m_installed.pEditInPlace);
}

void CGrid::CGridImpl::Initialize()
{
    if (m_marshal.initialized)
        return;
    m_marshal.initialized = true;
    CGrid* grid = m_marshal.pOwner;
    m_marshal.ownerThread = GetCurrentThreadId();
    m_marshal.window = grid->m_hWnd;
    try
    {
        m_exchange.dropTargetRegistered = Register(grid) != FALSE;
    }
    catch (...)
    {
        m_exchange.dropTargetRegistered = false;
    }
    RebuildBackground();
    // A window made again keeps its controls: they only get new windows.
    if (m_tooltips.pInPlaceCtrl == nullptr)
        m_tooltips.pInPlaceCtrl = CGridDefaults::CreateInPlaceTooltip();
    if (m_tooltips.pInPlaceCtrl != nullptr)
        m_tooltips.pInPlaceCtrl->Create(grid);
    if (m_tooltips.pCellCtrl != nullptr)
        m_tooltips.pCellCtrl->Create(grid);
}

void CGrid::CGridImpl::OnWindowDestroyed()
{
    // Foreign calls see no live window from here on.
    m_marshal.window = nullptr;
    m_view.wholeInvalidated = false;
    EndEdit(kEndEditReasonDestroy);
    if (m_exchange.dropTargetRegistered)
    {
        try
        {
            Revoke();
        }
        catch (...)
        {
        }
        m_exchange.dropTargetRegistered = false;
    }
    Clear(kClearBothLists);
    KillTimers();
    delete m_view.pRenderedBackground;
    m_view.pRenderedBackground = nullptr;
    delete m_view.pBackBuffer;
    m_view.pBackBuffer = nullptr;
    CancelColumnDrag();
    if (m_tooltips.pCellCtrl != nullptr)
        m_tooltips.pCellCtrl->Destroy();
    if (m_tooltips.pInPlaceCtrl != nullptr)
        m_tooltips.pInPlaceCtrl->Destroy();
    // Requests posted to this window die with its queue.
    FreeHeapRequests();
    // A window made again is set up again.
    m_marshal.initialized = false;
}

bool CGrid::CGridImpl::IsWindowLive() const
{
    const HWND hWnd = m_marshal.window.load();
    return hWnd != nullptr && ::IsWindow(hWnd);
}

bool CGrid::CGridImpl::PostHeapRequest(GridSyncOp op, HeapRequest* request)
{
    if (request == nullptr)
        return false;
    if (!IsWindowLive())
    {
        delete request;
        return false;
    }
    m_marshal.heapRequests.insert(request);
    if (!::PostMessageA(m_marshal.window.load(), g_gridSyncMessage, static_cast<WPARAM>(op),
                        reinterpret_cast<LPARAM>(request)))
    {
        m_marshal.heapRequests.erase(request);
        delete request;
        return false;
    }
    return true;
}

HeapRequest* CGrid::CGridImpl::TakeHeapRequest(LPARAM argument)
{
    HeapRequest* request = reinterpret_cast<HeapRequest*>(argument);
    return m_marshal.heapRequests.erase(request) == 1 ? request : nullptr;
}

void CGrid::CGridImpl::FreeHeapRequests()
{
    for (HeapRequest* request : m_marshal.heapRequests)
        delete request;
    m_marshal.heapRequests.clear();
}

IKeyManager* CGrid::CGridImpl::GetKeyManagerInForce() const
{
    if (m_installed.pKeyManager != nullptr)
        return m_installed.pKeyManager;
    return CGridDefaults::Instance().GetKeyManager();
}

void CGrid::CGridImpl::SetTooltipControl(ITooltipCtrl*& slot, ITooltipCtrl* control, ITooltipCtrl** previous)
{
    *previous = slot;
    if (control == slot)
        return;
    if (slot != nullptr)
        slot->Destroy();
    slot = control;
    if (control != nullptr && IsWindowLive())
        control->Create(m_marshal.pOwner);
}

} // namespace GUI
} // namespace Quorix
