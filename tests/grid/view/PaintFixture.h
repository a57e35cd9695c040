// The smallest world of the painting tests: a shown parent with one grid, a header of two columns, rows of
// tiny objects in both lists, and a custom draw that fills known colours and logs what it was asked to draw.
#ifndef TESTS_GRID_VIEW_PAINTFIXTURE_H
#define TESTS_GRID_VIEW_PAINTFIXTURE_H

#include "common/objects/DynamicObject.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/window/Grid.h"
#include "grid/window/GridImpl.h"
#include "presentation/draw/CustomDraw.h"
#include "presentation/draw/DrawContexts.h"

#include <memory>
#include <vector>

namespace QxTest
{

const int kValueField = 1;
const int kGridWidthPx = 160;
const int kGridHeightPx = 150;
const int kHeaderHeightPx = 20;
const int kRowHeightPx = 14;
const COLORREF kHeaderColor = RGB(40, 50, 60);

// The fixture's appearance: row back colours by parity.
const COLORREF kEvenBackColor = RGB(0, 0, 30);
const COLORREF kOddBackColor = RGB(0, 0, 60);

// The colour the probe fills a row with: real rows by value, list and selection; empty rows with the back colour
// the loop gave them, which the fixture's appearance sets by the parity of the display index.
COLORREF RowColor(int listKind, long value, bool selected);
COLORREF EmptyRowColor(int index);

// The pixel at client (x, y) of a picture of the grid's client area.
inline COLORREF At(const std::vector<COLORREF>& pixels, int x, int y)
{
    return pixels.at(static_cast<size_t>(y) * kGridWidthPx + x);
}

// One DrawLine call as the probe saw it.
struct LineCall
{
    int listKind;
    int index;
    long value; // the row's value field; -1 for an empty row
    bool previousSelected;
    bool nextSelected;
    RECT full;
    RECT rubberBand; // the grid context's
};

// Fills the header band and each row's update part with the colours above; logs the lines.
class CProbeDraw : public Quorix::GUI::CCustomDraw
{
public:
    CProbeDraw() : CCustomDraw(false) {}
    void DrawHeader(const Quorix::GUI::HeaderDrawContext& header, const Quorix::GUI::GridDrawContext& grid,
                    int flags) override;
    void DrawLine(const Quorix::GUI::LineDrawContext& line, const Quorix::GUI::GridDrawContext& grid,
                  int flags) override;
    int MeasureCell(const Quorix::GUI::CellDrawContext& cell, const Quorix::GUI::GridDrawContext& grid,
                    int flags) override;

    std::vector<LineCall> lines;
    int headerCalls = 0;
    Quorix::GUI::HeaderDrawContext lastHeader;          // the context of the last DrawHeader
    std::vector<Quorix::GUI::CColumn*> measuredColumns; // column of each MeasureCell; null for none
    long colorShift = 0;                                // added to every row colour's red channel
};

struct PaintWorld
{
    PaintWorld();
    ~PaintWorld();

    // A new row of an object with the value appended under parent (a list root or a row) and placed.
    Quorix::GUI::CGridItem* Add(Quorix::GUI::CRowList& list, Quorix::GUI::CGridItem* parent, long value);
    Quorix::GUI::CGridItem* Add(Quorix::GUI::CRowList& list, long value) { return Add(list, list.GetRoot(), value); }
    // Repaints the whole client area through WM_PAINT now.
    void Repaint();
    // The values of the real rows the probe drew, in drawing order; -1 for empty rows.
    std::vector<long> DrawnValues() const;
    // Paints the client area through the loop into a fresh DIB-section-sized pixel copy.
    std::vector<COLORREF> RenderDirect();
    std::vector<COLORREF> CaptureScreen();

    // Declared before the grid, so they outlive its rows.
    std::vector<std::unique_ptr<Quorix::Common::CDynamicObject>> objects;
    CProbeDraw probe;
    CWnd parent;
    Quorix::GUI::CGrid grid;
    Quorix::GUI::CGrid::CGridImpl* impl;
    Quorix::GUI::CHeader* header; // owned by the grid

    Quorix::GUI::CRowList& Fixed() { return *impl->m_pFixedRows; }
    Quorix::GUI::CRowList& Scrolling() { return *impl->m_pScrollingRows; }
};

} // namespace QxTest

#endif
