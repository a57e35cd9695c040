// The records a grid hands to its custom draw and paint formats: grid-wide, row, cell, header and column
// contexts, the cell-naming record and the paint-flag bits.
#ifndef PRESENTATION_DRAW_DRAWCONTEXTS_H
#define PRESENTATION_DRAW_DRAWCONTEXTS_H

#include "common/base/Value.h"
#include "grid/options/DropPosition.h"
#include "grid/view/HighlightSettings.h"

#include <windows.h>

#include <string>

class CBitmap;
class CDC;
class CFont;
class CImageList;

namespace Quorix
{
namespace Common
{
class CDataObject;
class CFormat;
} // namespace Common

namespace GUI
{

class CColumn;
class CGdiCache;
class CGrid;
class CGridItem;
class CHeader;

// What a paint format draws; a grid's mask defaults to kPaintAll. The painting loop passes the mask to every
// drawing call; the edit policy and the page renderer may clear bits per cell or per job.
enum PaintFlags
{
    PaintText = 0x1,
    PaintImage = 0x2,
    PaintHeaderImages = 0x4,
    PaintBackground = 0x8,
    PaintSelection = 0x10,
    PaintSelectionFrame = 0x20,
    PaintSortColumn = 0x40,
    PaintRubberBand = 0x80,
    PaintFocus = 0x100,
    PaintFocusFrame = 0x200,
    PaintHighlight = 0x400,
    PaintDropMarker = 0x800,
    PaintDropTarget = 0x1000,
    PaintTree = 0x2000, // tree indent; gates the two tree bits below and the click on a tree button
    PaintTreeButtons = 0x4000,
    PaintTreeLines = 0x8000,
    PaintHorzLines = 0x10000, // also needs the appearance's switch
    PaintVertLines = 0x20000, // also needs the appearance's switch
    PaintEmbedded = 0x40000,
    kPaintAll = 0x7FFFF
};

// The grid-wide half of every drawing call. Built on the stack per call and copied whole; nothing keeps a
// pointer to it past the call. Rectangles are in the coordinates of dc (client coordinates on screen).
struct GridDrawContext
{
    CGrid* grid = nullptr;              // not owned; the grid window; may be null for measuring and tests
    CHeader* header = nullptr;          // not owned; the attached header; null none
    RECT update = {0, 0, 0, 0};         // the part being painted; empty when measuring
    CDC* dc = nullptr;                  // not owned; where to draw (back buffer, screen, printer, measuring DC)
    CDropPosition dropPosition;         // copy of where a drag would insert now
    RECT rubberBand = {0, 0, 0, 0};     // normalized; all zero without one, {-1,-1,-1,-1} when none is active
    int focusList = 0;                  // ListKind of the focus row; 0 none
    int focusIndex = -1;                // display index of the focus row; -1 none
    CImageList* imageList = nullptr;    // not owned; the cell image list; null none
    BYTE stretchImages = 0;             // images drawn to the cell's height instead of their own size
    CBitmap* background = nullptr;      // not owned; the rendered background picture; null none
    RECT backgroundRect = {0, 0, 0, 0}; // where the rendered picture lies, client coordinates
    CGdiCache* gdiCache = nullptr;      // not owned; pens and brushes shared by one paint pass; null: per call
};

// Drawing state shared by a row and each of its cells; copied whole.
struct DrawInfo
{
    COLORREF textColor = 0;        // the row's text colour by parity
    COLORREF backColor = 0xFFFFFF; // the row's back colour by parity
    RECT visible = {0, 0, 0, 0};   // the row's (cell's) rectangle clipped to the client area
    RECT full = {0, 0, 0, 0};      // the whole rectangle
    RECT update = {0, 0, 0, 0};    // what must be painted; empty when measuring
    CFont* font = nullptr;         // not owned; the grid font or the default font
    int leftMargin = 2;            // text margin, pixels
    int rightMargin = 2;           // text margin, pixels
    CHighlightSettings highlight;  // copy of the grid's highlight settings
};

// One row, passed to ICustomDraw::DrawLine.
struct LineDrawContext
{
    DrawInfo info;
    int listKind = 0;          // ListKind of the row's list
    int index = -1;            // display index; past the last row for the empty rows below it
    CGridItem* row = nullptr;  // not owned; null for an empty row
    BYTE previousSelected = 0; // the row painted above is selected
    BYTE nextSelected = 0;     // the row painted below is selected

    bool IsSelected() const;                    // false without a row
    bool IsExpanded() const;                    // false without a row
    int GetLevel() const;                       // 0 top-level (and without a row), +1 per ancestor
    Common::CDataObject* GetDataObject() const; // null without a row
};

// One cell, passed to ICustomDraw::DrawCell and MeasureCell.
struct CellDrawContext
{
    DrawInfo info;                         // the cell's own colours and rectangles
    const LineDrawContext* line = nullptr; // not owned; its row
    CColumn* column = nullptr;             // not owned; null for the filler right of the last column
    CImageList* imageList = nullptr;       // not owned
    int imageIndex = -1;                   // the column's cell image index; -1 none
    BYTE stretchImages = 0;                // images drawn to the cell's height
    Common::CFormat* format = nullptr;     // not owned; column's format, else the field's; null none

    // The cell's value as text through the context's format; empty without row, column or data object.
    std::string GetText() const;
    // The cell's value; empty without row, column or data object.
    Common::CValue GetValue() const;
    // For a row in one of a grid's lists: asks the grid to repaint this cell after ms (at once for 0 or less).
    void RefreshAfter(int ms) const;
};

// The header band, passed to ICustomDraw::DrawHeader and GetHeaderHeight.
struct HeaderDrawContext
{
    CColumn* pressedColumn = nullptr;    // not owned; resized or moved with the mouse; null none
    CColumn* dropTargetColumn = nullptr; // not owned; the column under a dragged one; null none
    int dropSide = 0;                    // 0 none, 1 left half of the target, 2 right half
    int pressedVariant = 0;              // 0 from the grid; other values are the header format's business
    CFont* font = nullptr;               // not owned; header font, else grid font, else the default font
    CImageList* imageList = nullptr;     // not owned; the header's image list
    COLORREF textColor = 0;              // COLOR_WINDOWTEXT as the grid fills it
};

// One column header, built by the header paint format (and by the grid for a dragged column's image).
struct ColumnDrawContext
{
    const HeaderDrawContext* header = nullptr; // not owned; the band it belongs to
    CColumn* column = nullptr;                 // not owned; null for the filler right of the last column
    RECT visible = {0, 0, 0, 0};               // the part not hidden under the fixed columns
    RECT full = {0, 0, 0, 0};                  // the whole column header
    int state = 0;                             // 0 normal, 1 pressed, 2 pressed with the pressed variant on
    CFont* font = nullptr;                     // not owned
    int imageIndex = -1;                       // the column's header image index
    COLORREF textColor = 0;
};

// Names one cell for the edit policy, the reflectors, tooltip text providers and the title print bar.
struct CellArgs
{
    CGrid* grid = nullptr;                 // not owned
    CGridItem* row = nullptr;              // not owned
    Common::CDataObject* object = nullptr; // not owned
    CColumn* column = nullptr;             // not owned
};

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_DRAWCONTEXTS_H
