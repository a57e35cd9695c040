// COrderCustomDraw: the document's line, fonts and colours per order, the unit-price animation, fixed row height.
#include "demo/OrderCustomDraw.h"

#include "demo/Order.h"
#include "demo/TavolinDoc.h"
#include "demo/res/resource.h"

#include "grid/header/Column.h"
#include "presentation/draw/DrawContexts.h"
#include "presentation/draw/Primitives.h"

#include <cstdio>

using Quorix::Common::CDataObject;
using Quorix::GUI::CCustomDraw;
using Quorix::GUI::CellDrawContext;
using Quorix::GUI::GridDrawContext;
using Quorix::GUI::LineDrawContext;

namespace
{

// Draws the grid's rows by adjusting copies of the drawing contexts and handing them to the
// default custom draw. DrawLine first separates the document's row from the orders by object type.
// DrawCell then picks font, text colour and animation frame from the column id and the order's
// status, while MeasureCell applies the same font rules so that measured widths fit what is drawn.
// The colour and icon switches are read on every call, so a change shows at the next repaint.
const COLORREF kIconMask = RGB(255, 255, 255);
const int kLineHeightPx = 16;
const int kProductFontPt = 12;
const int kPointsPerInch = 72;
const LONG kBoldWeight = 600;
const char kUnitPriceFace[] = "Arial";
const int kAnimationPeriodMs = 1740;
const int kAnimationFrameMs = 300;
const int kAnimationShiftMs = 30; // per display index
const int kAnimationFrames = 6;
const int kRefreshMs = 30;
const UINT kDocumentLineFormat = DT_CENTER | DT_END_ELLIPSIS;
const char kDocumentLineText[] = "This non-scrollable line represents the document with %ld orders";
const long kDocumentObjectType = 0;

// Text colours by order status.
const COLORREF kStatusColors[COrder::kStatusCount] = {
    RGB(202, 0, 2),   // ordered
    RGB(0, 66, 118),  // payed
    RGB(0, 153, 0),   // refunded
    RGB(100, 27, 27), // cancelled
};

CDataObject* RowObject(const CellDrawContext& cell)
{
    return cell.line != nullptr ? cell.line->GetDataObject() : nullptr;
}

// Column ids are the COrder field ids. The -2 for a missing column equals none of them, so the
// per-column rules do not apply.
int ColumnId(const CellDrawContext& cell)
{
    return cell.column != nullptr ? cell.column->GetId() : -2;
}

} // namespace

COrderCustomDraw::COrderCustomDraw(bool autoDelete) : CCustomDraw(autoDelete), m_showColors(true), m_showIcons(true)
{
    Quorix::GUI::LoadImageStrip(&m_iconStrip, IDB_PRICE_ANIMATION, true, kIconMask);
}

COrderCustomDraw::~COrderCustomDraw()
{
    if (m_iconStrip.GetSafeHandle() != nullptr)
        m_iconStrip.DeleteImageList();
}

void COrderCustomDraw::ShowColors(bool show)
{
    m_showColors = show;
}

bool COrderCustomDraw::IsShowingColors() const
{
    return m_showColors;
}

void COrderCustomDraw::ShowIcons(bool show)
{
    m_showIcons = show;
}

bool COrderCustomDraw::IsShowingIcons() const
{
    return m_showIcons;
}

CImageList* COrderCustomDraw::GetIconStrip()
{
    return &m_iconStrip;
}

// At tick 5000 and index 3 the phase is 5000 % 1740 - 90 = 1430, which gives frame 1430 / 300 = 4.
// When the shift exceeds the remainder, the subtraction wraps: remainder 0 at index 1 becomes
// 4294967266, which gives frame 5. The last modulo keeps even such a phase within the six frames.
// A phase that has not wrapped ends at 1739, so frame 5 lasts 240 ms instead of 300.
int COrderCustomDraw::GetAnimationFrame(unsigned tickCount, int displayIndex)
{
    const unsigned phase = tickCount % kAnimationPeriodMs - kAnimationShiftMs * static_cast<unsigned>(displayIndex);
    return static_cast<int>(phase / kAnimationFrameMs % kAnimationFrames);
}

bool COrderCustomDraw::MakeCellFont(const CellDrawContext& cell, const GridDrawContext& grid, bool bold, CFont& font)
{
    if (cell.info.font == nullptr)
        return false;
    LOGFONT lf = {};
    if (cell.info.font->GetLogFont(&lf) == 0)
        return false;
    const int column = ColumnId(cell);
    // A negative height asks GDI for a character height rather than a cell height: 12 points at 96
    // dpi give -16.
    if (column == COrder::kProductField && grid.dc != nullptr)
        lf.lfHeight = -MulDiv(kProductFontPt, grid.dc->GetDeviceCaps(LOGPIXELSY), kPointsPerInch);
    if (column == COrder::kUnitPriceField)
    {
        lstrcpynA(lf.lfFaceName, kUnitPriceFace, LF_FACESIZE);
        lf.lfItalic = TRUE;
        lf.lfWeight = kBoldWeight;
    }
    // The unit-price column is already bold, so this matters for the other columns.
    if (bold)
        lf.lfWeight = kBoldWeight;
    return font.CreateFontIndirect(&lf) != FALSE;
}

void COrderCustomDraw::DrawLine(const LineDrawContext& line, const GridDrawContext& grid, int flags)
{
    CDataObject* object = line.GetDataObject();
    // COrder and CTavolinDoc both use field id 0 for the object type, so one query works on either
    // kind of row.
    if (object == nullptr || object->GetLong(COrder::kObjectTypeField) != kDocumentObjectType)
    {
        CCustomDraw::DrawLine(line, grid, flags);
        return;
    }
    // The document: its row's background, selection, focus and lines, but one sentence instead of its cells.
    CCustomDraw::DrawLine(line, grid, flags & ~(Quorix::GUI::PaintText | Quorix::GUI::PaintImage));
    if (grid.dc == nullptr)
        return;
    char text[128];
    std::snprintf(text, sizeof(text), kDocumentLineText, object->GetLong(CTavolinDoc::kOrdersCountField));
    // DrawText takes a writable rectangle, while the context is const, hence the copy.
    RECT rect = line.info.visible;
    const int oldMode = grid.dc->SetBkMode(TRANSPARENT);
    grid.dc->DrawText(text, -1, &rect, kDocumentLineFormat);
    grid.dc->SetBkMode(oldMode);
}

void COrderCustomDraw::DrawCell(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    CDataObject* object = RowObject(cell);
    CellDrawContext changed = cell; // the changes hold for this cell only
    // Declared at function level because changed.info.font may point to it until the base class
    // has finished drawing.
    CFont font;
    if (m_showColors && cell.info.font != nullptr)
    {
        const bool payed = object != nullptr && object->GetLong(COrder::kStatusField) == COrder::kPayed;
        if (MakeCellFont(cell, grid, payed, font))
            changed.info.font = &font;
    }
    if (m_showColors && cell.column != nullptr && object != nullptr)
    {
        const long status = object->GetLong(COrder::kStatusField);
        // The status indexes kStatusColors directly. A value outside 0 to 3 keeps the cell's own
        // text colour.
        if (status >= 0 && status < COrder::kStatusCount)
            changed.info.textColor = kStatusColors[status];
    }
    if (m_showIcons && ColumnId(cell) == COrder::kUnitPriceField && object != nullptr)
    {
        changed.imageList = &m_iconStrip;
        changed.stretchImages = 0;
        // A non-null object implies a non-null line, as RowObject shows, so the index can be read
        // here.
        changed.imageIndex = GetAnimationFrame(GetTickCount(), cell.line->index);
        // Each drawing asks for the next one, which keeps the animation running. With icons off,
        // no further request is made and it stops.
        cell.RefreshAfter(kRefreshMs);
    }
    CCustomDraw::DrawCell(changed, grid, flags);
}

int COrderCustomDraw::GetLineHeight(CFont*, CDC*)
{
    return kLineHeightPx;
}

int COrderCustomDraw::MeasureCell(const CellDrawContext& cell, const GridDrawContext& grid, int flags)
{
    CellDrawContext changed = cell;
    CFont font;
    if (m_showColors && cell.info.font != nullptr && MakeCellFont(cell, grid, true, font))
        changed.info.font = &font;
    const bool icon = m_showIcons && ColumnId(cell) == COrder::kUnitPriceField;
    // The icon is as wide as the cell is high, so a cell 16 pixels high adds 16 to the text's
    // width.
    const int extra = icon ? cell.info.full.bottom - cell.info.full.top : 0;
    return CCustomDraw::MeasureCell(changed, grid, flags) + extra;
}
