// The process-wide defaults that stand in for objects a grid was not given.
#include "grid/window/GridDefaults.h"

#include "exchange/clipboard/CopyPaste.h"
#include "exchange/clipboard/DragDrop.h"
#include "exchange/clipboard/LocalDataFormat.h"
#include "exchange/clipboard/TextClipboardFormat.h"
#include "grid/view/GridAppearance.h"
#include "mfc/afxwin.h"
#include "presentation/draw/CellPaintFormat.h"
#include "presentation/draw/ColumnPaintFormat.h"
#include "presentation/draw/CustomDraw.h"
#include "presentation/draw/HeaderPaintFormat.h"
#include "presentation/draw/InPlaceTooltipCtrl.h"
#include "presentation/draw/KeyManager.h"
#include "presentation/draw/LinePaintFormat.h"
#include "presentation/edit/EditInPlace.h"

#include <new>

namespace Quorix
{
namespace GUI
{

namespace
{

// Copies the stock GUI font's description into a new CFont instead of wrapping the stock handle,
// so the object belongs to CGridDefaults and its destructor can delete it. Any failure gives null,
// which GetFont then hands on to its callers.
CFont* CreateDefaultFont()
{
    LOGFONT logFont = {};
    // GetObjectA answers the number of bytes it stored, 0 on failure; anything but a full LOGFONT
    // counts as failure.
    if (GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont), &logFont) != sizeof(logFont))
        return nullptr;
    CFont* font = new CFont;
    // A CFont without a GDI handle is never returned, so callers need only the null test.
    if (!font->CreateFontIndirect(&logFont))
    {
        delete font;
        return nullptr;
    }
    return font;
}

} // namespace

CGridDefaults& CGridDefaults::Instance()
{
    // The language serialises this initialisation, so threads racing into the first call still get
    // one instance; the getters themselves take no lock.
    static CGridDefaults defaults;
    return defaults;
}

// The false arguments turn auto-delete off. CGridImpl's Release deletes an installed object whose
// flag is on, so with true a grid given one of these would delete it for every other grid.
CGridDefaults::CGridDefaults()
    : m_pFont(CreateDefaultFont()), m_pCustomDraw(new CCustomDraw(false)), m_pDragDrop(new CDragDrop(false)),
      m_pCopyPaste(new CCopyPaste(false)), m_pEditInPlace(new CEditInPlace(false)),
      m_pKeyManager(new CKeyManager(false)), m_pAppearance(new CGridAppearance),
      m_pCellPaintFormat(new CCellPaintFormat), m_pLinePaintFormat(new CLinePaintFormat),
      m_pColumnPaintFormat(new CColumnPaintFormat), m_pHeaderPaintFormat(new CHeaderPaintFormat)
{
    // Both handlers try the in-process row format first.
    m_pDragDrop->AddFormat(new CLocalDataFormat);
    m_pDragDrop->AddFormat(new CTextClipboardFormat);
    // New format objects, so the two handlers share no instance.
    m_pCopyPaste->AddFormat(new CLocalDataFormat);
    m_pCopyPaste->AddFormat(new CTextClipboardFormat);
}

// A static grid's CGridImpl calls Instance while it is constructed, so the defaults are complete
// before that grid and outlive it at exit.
CGridDefaults::~CGridDefaults()
{
    delete m_pHeaderPaintFormat;
    delete m_pColumnPaintFormat;
    delete m_pLinePaintFormat;
    delete m_pCellPaintFormat;
    delete m_pAppearance;
    delete m_pFont;
    delete m_pKeyManager;
    delete m_pEditInPlace;
    delete m_pCopyPaste;
    delete m_pDragDrop;
    delete m_pCustomDraw;
}

CFont* CGridDefaults::GetFont() const
{
    return m_pFont;
}

// CGridImpl copies this record when constructed; changing it later affects only grids made
// afterwards.
CGridAppearance* CGridDefaults::GetAppearance() const
{
    return m_pAppearance;
}

ICellPaintFormat* CGridDefaults::GetCellPaintFormat() const
{
    return m_pCellPaintFormat;
}

ILinePaintFormat* CGridDefaults::GetLinePaintFormat() const
{
    return m_pLinePaintFormat;
}

IColumnPaintFormat* CGridDefaults::GetColumnPaintFormat() const
{
    return m_pColumnPaintFormat;
}

IHeaderPaintFormat* CGridDefaults::GetHeaderPaintFormat() const
{
    return m_pHeaderPaintFormat;
}

CCustomDraw* CGridDefaults::GetCustomDraw() const
{
    return m_pCustomDraw;
}

CDragDrop* CGridDefaults::GetDragDrop() const
{
    return m_pDragDrop;
}

CCopyPaste* CGridDefaults::GetCopyPaste() const
{
    return m_pCopyPaste;
}

CEditInPlace* CGridDefaults::GetEditInPlace() const
{
    return m_pEditInPlace;
}

// GetKeyManagerInForce falls back to this without storing it in the grid, whose own slot stays
// null.
CKeyManager* CGridDefaults::GetKeyManager() const
{
    return m_pKeyManager;
}

// Each grid needs its own control because Initialize creates the control's window on that grid;
// with auto-delete on, the grid deletes it at its end.
ITooltipCtrl* CGridDefaults::CreateInPlaceTooltip()
{
    return new (std::nothrow) CInPlaceTooltipCtrl(true);
}

} // namespace GUI
} // namespace Quorix
