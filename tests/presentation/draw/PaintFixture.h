// The smallest world of the paint-format tests: a grid without a window, a header of three columns, rows in
// the grid's scrolling list, a 32-bpp DIB section to draw into and builders of the draw contexts.
#ifndef TESTS_PRESENTATION_DRAW_PAINTFIXTURE_H
#define TESTS_PRESENTATION_DRAW_PAINTFIXTURE_H

#include "common/objects/DynamicObject.h"
#include "grid/header/Header.h"
#include "grid/rows/GridItem.h"
#include "grid/window/Grid.h"
#include "mfc/afxwin.h"
#include "presentation/draw/DrawContexts.h"
#include "support/DibSection.h"

#include <memory>
#include <string>
#include <vector>

namespace QxTest
{

const int kTextColumn = 1;   // string values, 60 px
const int kNumberColumn = 2; // long values, 60 px
const int kThirdColumn = 3;  // string values, 40 px
const int kRowHeightPx = 16;
const COLORREF kPaper = RGB(255, 255, 255);
const COLORREF kInk = RGB(0, 0, 0);

struct PaintWorld
{
    PaintWorld();
    ~PaintWorld();

    // A row of a new object {text, number} appended under parent (null: the scrolling list's root).
    Quorix::GUI::CGridItem* Add(const std::string& text, long number, Quorix::GUI::CGridItem* parent = nullptr);
    Quorix::GUI::CColumn* Column(int id) const { return header.GetColumnById(id); }

    // Contexts over the DIB: the update area is the whole bitmap unless given.
    Quorix::GUI::GridDrawContext Grid() const;
    // Row index i of the scrolling list at y = i * kRowHeightPx, full width of the DIB; paper and ink colours.
    Quorix::GUI::LineDrawContext Line(int index) const;
    // The cell of the column in that line, rectangles from the header's geometry.
    Quorix::GUI::CellDrawContext Cell(const Quorix::GUI::LineDrawContext& line, int columnId) const;

    Quorix::GUI::CGrid grid;
    Quorix::GUI::CHeader header;
    CDibSection dib;
    std::unique_ptr<CDC> dc; // wraps the DIB's DC without owning it
    std::vector<std::unique_ptr<Quorix::Common::CDynamicObject>> objects;
};

// The number of pixels in the rectangle that are near the colour.
int CountNear(const CDibSection& dib, const RECT& area, COLORREF colour, int tolerance = 1);

} // namespace QxTest

#endif
