// The band walk of one paint rectangle: header, fixed rows, separator, scrolling rows, empty rows below.
#ifndef GRID_VIEW_PAINTLOOP_H
#define GRID_VIEW_PAINTLOOP_H

#include <windows.h>

namespace Quorix
{
namespace GUI
{

// What the walk asks about the rows and tells the painter. Rectangles are client coordinates.
class IPaintBands
{
public:
    virtual ~IPaintBands() {}
    virtual int GetDisplayedCount(int listKind) const = 0;
    virtual int GetRowHeight(int listKind, int index) const = 0; // pixels of a displayed row
    virtual void PaintHeaderBand(const RECT& band, const RECT& update) = 0;
    virtual void PaintSeparator(const RECT& band) = 0;
    // part: the row clipped to the update rectangle (never empty); visible: clipped to the client area; full:
    // the whole row. An index at or past the displayed count is an empty row of the scrolling list.
    virtual void PaintListRow(int listKind, int index, const RECT& part, const RECT& visible, const RECT& full) = 0;
};

// The numbers a walk needs besides the rows.
struct PaintBandLayout
{
    RECT client = {0, 0, 0, 0}; // client rectangle
    bool headerShown = false;   // a header is attached and shown
    int headerHeightPx = 0;     // its band's height
    bool separatorShown = true; // the band between fixed and scrolling rows
    int separatorHeightPx = 0;  // its height; only drawn while the fixed list displays rows
    int topRow = -1;            // first scrolling row painted; -1 from 0
    int emptyRowHeightPx = 0;   // height of the rows painted below the last row; 0 or less: one filler row
};

// Paints the update rectangle band by band, top down. Rows that do not meet what is left of the update
// rectangle are skipped, and the walk stops once that is empty, so the work follows the rows on screen.
void WalkPaintBands(const PaintBandLayout& layout, const RECT& update, IPaintBands& sink);

} // namespace GUI
} // namespace Quorix

#endif
