// Drawing primitives rendered into a DIB section: mixing and blends, frames of selection runs and the focus
// row, dotted grid lines, tree parts, drop marks, colour layers and cell images.
#include "presentation/draw/Primitives.h"

#include "PaintFixture.h"
#include "grid/header/SortInfo.h"
#include "grid/view/GridAppearance.h"

#include <gtest/gtest.h>

namespace
{

using namespace Quorix::GUI;
using QxTest::ColorsNear;
using QxTest::PaintWorld;

// The pixel tests compare or count this colour exactly, so it has to differ from kPaper and from
// kInk; otherwise an undrawn pixel could pass for a drawn one.
const COLORREF kLineColour = RGB(0, 128, 0);
const COLORREF kMarkColour = RGB(32, 128, 223);

TEST(Primitives, MixColorsBlendsEachChannelAndTruncates)
{
    struct Case
    {
        const char* name;
        COLORREF a;
        COLORREF b;
        // Weight of b out of 255, the rest going to a. At 51, red 255 against 0 gives 255 * 204 /
        // 255 = 204, green gives 51, and the equal blue values stay at 100.
        BYTE alpha;
        COLORREF expected;
    };
    const Case cases[] = {
        {"half of white over black", RGB(255, 255, 255), RGB(0, 0, 0), 128, RGB(127, 127, 127)},
        {"alpha 0 keeps the first colour", RGB(10, 20, 30), RGB(200, 100, 0), 0, RGB(10, 20, 30)},
        {"alpha 255 gives the second colour", RGB(10, 20, 30), RGB(200, 100, 0), 255, RGB(200, 100, 0)},
        {"channels mix separately", RGB(255, 0, 100), RGB(0, 255, 100), 51, RGB(204, 51, 100)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MixColors(c.a, c.b, c.alpha)) << c.name;
}

// Probes one pixel inside the fill and one just beyond each vertical side. The right edge is
// exclusive: with a rectangle from 10 to 20, x = 20 must still be paper, as must x = 9.
TEST(Primitives, AlphaFillRectBlendsInsideTheRectangleOnly)
{
    if (!IsMsimgAvailable())
        GTEST_SKIP() << "msimg32 is missing";
    PaintWorld world;
    EXPECT_TRUE(AlphaFillRect(world.dc.get(), RECT{10, 10, 20, 20}, RGB(255, 0, 0), 128));
    // The expected value comes from MixColors, while the fill is made by the system's blending,
    // whose rounding may differ slightly; hence a near comparison here and exact ones for the
    // untouched pixels.
    EXPECT_TRUE(ColorsNear(MixColors(QxTest::kPaper, RGB(255, 0, 0), 128), world.dib.GetPixel(15, 15)));
    EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(9, 15));
    EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(20, 15));
}

// The frame belongs to a whole run of selected rows, so a cell draws only the edges that lie on
// the outside of the run: top if the previous row is unselected, bottom if the next one is, left
// in the first cell and right where the cell ends at the line's visible right edge.
TEST(Primitives, SelectionFrameSurroundsARunOfSelectedRows)
{
    struct Case
    {
        const char* name;
        int columnId;
        bool previousSelected;
        bool nextSelected;
        bool top, bottom, left, right; // which edges show
    };
    // Line visible right is 160, the third column's right edge: that cell closes the frame on the right.
    const Case cases[] = {
        {"lone row, first cell", QxTest::kTextColumn, false, false, true, true, true, false},
        {"lone row, last cell", QxTest::kThirdColumn, false, false, true, true, false, true},
        {"inside a run, middle cell", QxTest::kNumberColumn, true, true, false, false, false, false},
        {"first row of a run", QxTest::kTextColumn, false, true, true, false, true, false},
    };
    const COLORREF selection = RGB(100, 100, 180);
    for (const Case& c : cases)
    {
        PaintWorld world;
        world.Add("a", 1);
        ASSERT_TRUE(world.Line(0).row != nullptr);
        // The selection must be set before the line context used for drawing is taken below,
        // because a row that is not selected gets no frame whatever the neighbour flags say.
        world.Line(0).row->SetSelected(true);
        ASSERT_TRUE(world.Line(0).IsSelected()) << c.name;
        LineDrawContext line = world.Line(0);
        // The context is a local copy, so the neighbours can be simulated by flags although the
        // world holds a single row, and nothing carries over to the next case.
        line.info.visible.right = 160;
        line.previousSelected = c.previousSelected;
        line.nextSelected = c.nextSelected;
        const CellDrawContext cell = world.Cell(line, c.columnId);
        DrawSelectionBorder(cell, selection, world.Grid());
        const RECT& r = cell.info.visible;
        // Edges are probed at their middle. A corner pixel belongs to two edges, so a probe there
        // would report an edge as present when only its neighbour was drawn.
        const int midX = (r.left + r.right) / 2;
        const int midY = (r.top + r.bottom) / 2;
        EXPECT_EQ(c.top, world.dib.GetPixel(midX, r.top) == selection) << c.name;
        // Rectangles exclude their right and bottom, so the last pixels that belong to the cell
        // are at bottom - 1 and right - 1.
        EXPECT_EQ(c.bottom, world.dib.GetPixel(midX, r.bottom - 1) == selection) << c.name;
        EXPECT_EQ(c.left, world.dib.GetPixel(r.left, midY) == selection) << c.name;
        EXPECT_EQ(c.right, world.dib.GetPixel(r.right - 1, midY) == selection) << c.name;
    }
}

TEST(Primitives, UnselectedRowGetsNoSelectionFrame)
{
    PaintWorld world;
    world.Add("a", 1);
    const LineDrawContext line = world.Line(0);
    DrawSelectionBorder(world.Cell(line, QxTest::kTextColumn), RGB(100, 100, 180), world.Grid());
    // Counts the full width of the first 16-pixel row with tolerance 0, so a single stray pixel
    // anywhere in the line fails the test, not just one in the cell that was drawn.
    EXPECT_EQ(200 * 16, QxTest::CountNear(world.dib, RECT{0, 0, 200, 16}, QxTest::kPaper, 0));
}

// The dots are tied to even absolute coordinates instead of the cell's own left edge. Neighbouring
// cells therefore continue one pattern even when a column starts at an odd x: a cell from 61 has
// dots at 62, 64 and so on.
TEST(Primitives, FocusFrameDotsStartOnAnEvenColumn)
{
    PaintWorld world;
    world.Add("a", 1);
    GridDrawContext grid = world.Grid();
    // Focus is described only by the list and row index in the grid context; both are set here by
    // hand, so the row itself needs no focus state.
    grid.focusList = ListScrolling;
    grid.focusIndex = 0;
    const LineDrawContext line = world.Line(0);
    CellDrawContext cell = world.Cell(line, QxTest::kNumberColumn);
    cell.info.visible.left = 61; // odd: the pattern starts one pixel further right
    DrawFocusBorder(cell, kLineColour, grid);
    EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(61, 0)) << "no left edge inside the line, no dot at the odd x";
    EXPECT_EQ(kLineColour, world.dib.GetPixel(62, 0));
    EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(63, 0)) << "dotted";
    // Row 0 is 16 pixels high, so its last pixel row is y = 15. The bottom edge uses the same
    // horizontal start as the top one, which puts a dot at 62 again.
    EXPECT_EQ(kLineColour, world.dib.GetPixel(62, 15)) << "bottom edge";

    PaintWorld other;
    other.Add("a", 1);
    const LineDrawContext notFocused = other.Line(0);
    // A fresh grid context is passed with no focus index assigned, and the probe is the pixel that
    // held the first dot in the focused case.
    DrawFocusBorder(other.Cell(notFocused, QxTest::kNumberColumn), kLineColour, other.Grid());
    EXPECT_EQ(QxTest::kPaper, other.dib.GetPixel(62, 0)) << "only the focus row gets the frame";
}

// Checks the start, the gaps and the position of both line directions. No rows are added, so the
// lines must also be drawn for contexts without a grid item.
TEST(Primitives, GridLinesAreDottedFromAnEvenCoordinate)
{
    struct Case
    {
        const char* name;
        int top;
        int firstDot;
    };
    const Case cases[] = {{"even top", 16, 16}, {"odd top", 17, 18}};
    for (const Case& c : cases)
    {
        PaintWorld world;
        LineDrawContext line = world.Line(0);
        CellDrawContext cell = world.Cell(line, QxTest::kTextColumn);
        // Only the full rectangle is replaced, and the expected pixels follow it: the line takes
        // its place and its dot phase from there. A top of 17 is odd, so the first dot moves to
        // 18.
        cell.info.full = RECT{0, c.top, 60, c.top + 16};
        DrawVertGridLine(cell, kLineColour, world.Grid());
        // The rectangle ends at 60, exclusive, so the vertical line occupies x = 59, the last
        // column inside the cell.
        EXPECT_EQ(kLineColour, world.dib.GetPixel(59, c.firstDot)) << c.name;
        EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(59, c.firstDot + 1)) << c.name;
        EXPECT_EQ(kLineColour, world.dib.GetPixel(59, c.firstDot + 2)) << c.name;
        // For the even top this pixel, y = 15, lies above the cell; for the odd top it is y = 17,
        // the cell's own first pixel, which must stay empty.
        EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(59, c.firstDot - 1)) << c.name;
    }
    PaintWorld world;
    LineDrawContext line = world.Line(1);
    CellDrawContext cell = world.Cell(line, QxTest::kNumberColumn);
    cell.info.full.left = 61;
    DrawHorzGridLine(cell, kLineColour, world.Grid());
    EXPECT_EQ(kLineColour, world.dib.GetPixel(62, 31));
    EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(63, 31));
    EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(61, 31));
    EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(62, 30)) << "on the cell's last row only";
}

// Both states draw the box and the horizontal stroke of the sign; the vertical stroke alone tells
// plus from minus. The box takes the line colour passed in, while the sign is in the ink colour.
TEST(Primitives, TreeButtonShowsPlusWhenCollapsedAndMinusWhenExpanded)
{
    struct Case
    {
        const char* name;
        bool expanded;
    };
    const Case cases[] = {{"collapsed", false}, {"expanded", true}};
    for (const Case& c : cases)
    {
        PaintWorld world;
        CGridItem* parent = world.Add("parent", 1);
        world.Add("child", 2, parent);
        // Calling Expand opens the node whatever is passed here; false is not the wanted state.
        // Without the call the parent stays collapsed and shows a plus.
        if (c.expanded)
            parent->Expand(false);
        const LineDrawContext line = world.Line(0);
        ASSERT_TRUE(HasTreeButton(line, world.Grid())) << c.name;
        DrawTreeButton(world.Cell(line, QxTest::kTextColumn), kLineColour, world.Grid());
        // h 16: the box is {3, 3, 14, 14}, the sign box {5, 5, 12, 12}, its centre (8, 8).
        EXPECT_EQ(kLineColour, world.dib.GetPixel(3, 3)) << c.name;
        // The box excludes its right and bottom of 14, so its far corner pixel is (13, 13).
        EXPECT_EQ(kLineColour, world.dib.GetPixel(13, 13)) << c.name;
        EXPECT_EQ(QxTest::kInk, world.dib.GetPixel(6, 8)) << c.name << ": minus";
        // x = 8 is the centre column and y = 6 lies above the horizontal stroke at y = 8, so this
        // pixel has ink only when the vertical stroke is drawn.
        EXPECT_EQ(!c.expanded, world.dib.GetPixel(8, 6) == QxTest::kInk) << c.name << ": vertical stroke";
        // (4, 4) lies between the box outline at 3 and the sign box from 5, a gap that must keep
        // the background.
        EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(4, 4)) << c.name;
    }
}

TEST(Primitives, TreeButtonNeedsADisplayedChild)
{
    PaintWorld world;
    CGridItem* lone = world.Add("lone", 1);
    const LineDrawContext line = world.Line(0);
    EXPECT_EQ(lone, line.row);
    EXPECT_FALSE(HasTreeButton(line, world.Grid())) << "no children";
    LineDrawContext empty = world.Line(5);
    EXPECT_FALSE(HasTreeButton(empty, world.Grid())) << "no row";
}

// Draws the connectors of a leaf two levels deep. An ancestor's column carries a vertical line
// through the leaf's row only if that ancestor has another sibling further down; the leaf's own
// column stops at the middle because the leaf is the last child.
TEST(Primitives, TreeConnectorsContinueOnlyForAncestorsWithLaterSiblings)
{
    struct Case
    {
        const char* name;
        bool parentHasLaterSibling;
    };
    const Case cases[] = {{"parent is the last child", false}, {"parent has a later sibling", true}};
    for (const Case& c : cases)
    {
        PaintWorld world;
        CGridItem* top = world.Add("top", 1);
        CGridItem* parent = world.Add("parent", 2, top);
        world.Add("leaf", 3, parent);
        if (c.parentHasLaterSibling)
            world.Add("sibling", 4, top);
        top->Expand(false);
        parent->Expand(false);
        const LineDrawContext line = world.Line(2); // the leaf, level 2
        ASSERT_EQ(2, line.GetLevel()) << c.name;
        DrawTreeConnectors(world.Cell(line, QxTest::kTextColumn), kLineColour, world.Grid());
        const RECT parentColumn = {8, 32, 9, 48}; // x = (1 - 1) * 16 + 8
        const RECT ownColumn = {24, 32, 25, 40};  // x = (2 - 1) * 16 + 8, down to the middle: the last child
        // Starts at 41 instead of 40, leaving the pixel just below the middle unchecked, so the
        // test does not depend on which side of the centre the vertical part ends.
        const RECT belowMiddle = {24, 41, 25, 48};
        // Tests for more than zero pixels instead of a full column, so the result does not depend
        // on how densely the connector is dotted.
        EXPECT_EQ(c.parentHasLaterSibling, QxTest::CountNear(world.dib, parentColumn, kLineColour, 0) > 0) << c.name;
        EXPECT_GT(QxTest::CountNear(world.dib, ownColumn, kLineColour, 0), 0) << c.name;
        EXPECT_EQ(0, QxTest::CountNear(world.dib, belowMiddle, kLineColour, 0)) << c.name;
        // The strip begins at x = 25, right of the vertical line at 24, so that line cannot
        // satisfy the check for the horizontal part.
        EXPECT_GT(QxTest::CountNear(world.dib, RECT{25, 39, 48, 40}, kLineColour, 0), 0) << c.name << ": horizontal";
    }
}

// For a drop after row 4 the bar is y = 79 and 80, across the border at 5 * 16 = 80. Each of the
// two rows draws both pixels, so repainting either one alone leaves a complete bar. A drop before
// row 4 gives y = 64 and 65, wholly inside the target, and no other row takes part.
TEST(Primitives, DropMarkerBarSitsBetweenTheTwoRowsOrOnTopOfTheTarget)
{
    struct Case
    {
        const char* name;
        bool after;
        int drawnRow;
        int firstY; // -1: nothing drawn
    };
    const Case cases[] = {
        {"after: the target row draws its bottom pixel and one below", true, 4, 79},
        {"after: the next row draws one above and its top pixel", true, 5, 79},
        {"before: the target draws two pixels at its top", false, 4, 64},
        {"before: the next row draws nothing", false, 5, -1},
        {"a row away from the position draws nothing", true, 2, -1},
    };
    for (const Case& c : cases)
    {
        PaintWorld world;
        for (int i = 0; i < 7; ++i)
            world.Add("r", i);
        GridDrawContext grid = world.Grid();
        grid.dropPosition = CDropPosition(ListScrolling, 4, c.after, -1);
        const LineDrawContext line = world.Line(c.drawnRow);
        DrawDropMarkerBar(world.Cell(line, QxTest::kTextColumn), kMarkColour, grid);
        // Counts over the whole bitmap, because an after bar reaches outside the drawn row and a
        // probe limited to that row would miss half of it.
        const int drawn = QxTest::CountNear(world.dib, RECT{0, 0, 200, 160}, kMarkColour, 0);
        if (c.firstY < 0)
        {
            EXPECT_EQ(0, drawn) << c.name;
            continue;
        }
        // Two pixel rows across the 60-pixel first column make 120. An exact count also rules out
        // extra pixels elsewhere, so the two probes below only have to fix the height.
        EXPECT_EQ(2 * 60, drawn) << c.name;
        EXPECT_EQ(kMarkColour, world.dib.GetPixel(30, c.firstY)) << c.name;
        EXPECT_EQ(kMarkColour, world.dib.GetPixel(30, c.firstY + 1)) << c.name;
    }
}

// The arrows mark the row that would become the parent, given as the last argument of the drop
// position, and not the row the position itself refers to. Here the position is after row 2 with
// parent row 1, so row 2 stays empty.
TEST(Primitives, DropTargetArrowsPointInwardOnTheParentRowsFirstCell)
{
    struct Case
    {
        const char* name;
        int row;
        int columnId;
        bool drawn;
    };
    const Case cases[] = {
        {"first cell of the parent row", 1, QxTest::kTextColumn, true},
        {"another cell of the parent row", 1, QxTest::kNumberColumn, false},
        {"another row", 2, QxTest::kTextColumn, false},
    };
    for (const Case& c : cases)
    {
        PaintWorld world;
        for (int i = 0; i < 3; ++i)
            world.Add("r", i);
        GridDrawContext grid = world.Grid();
        grid.dropPosition = CDropPosition(ListScrolling, 2, true, 1);
        const LineDrawContext line = world.Line(c.row);
        const CellDrawContext cell = world.Cell(line, c.columnId);
        DrawDropTargetArrows(cell, kMarkColour, grid);
        // Row 1, column {0, 60}: the right-pointing triangle in {4, 18, 16, 30}, the left-pointing one in
        // {44, 18, 56, 30}.
        EXPECT_EQ(c.drawn, world.dib.GetPixel(6, 24) == kMarkColour) << c.name;
        // Mirror image of the left probe: the arrows are inset 4 pixels from each side, so x = 6
        // and x = 54 both lie near the broad base of their triangle.
        EXPECT_EQ(c.drawn, world.dib.GetPixel(54, 24) == kMarkColour) << c.name;
        if (c.drawn)
        {
            // (15, 19) is inside the right-pointing arrow's bounding box but above the slope, so a
            // filled rectangle in place of a triangle would fail.
            EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(15, 19)) << c.name << ": outside the tip's slope";
            EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(30, 24)) << c.name << ": between the arrows";
        }
        else
        {
            EXPECT_EQ(200 * 160, QxTest::CountNear(world.dib, RECT{0, 0, 200, 160}, QxTest::kPaper, 0)) << c.name;
        }
    }
}

// Layers are mixed one over the other, selection first, then sort, then focus. The order changes
// the result, as each later layer dims the earlier ones: selection enters with 60 of 255 and is
// left with about 60 * 205 / 255 * 225 / 255, or 43, once sort (50) and focus (30) lie on top.
TEST(Primitives, ColourLayersMixInTheirOrder)
{
    PaintWorld world;
    world.Add("a", 1);
    world.Add("b", 2);
    world.header.EnableSort(true);
    // Two sort levels have to exist side by side for the second-level case; the count asserted
    // below stops the test early if the header kept only one.
    world.header.EnableMultiSort(true);
    world.header.SetSortInfo(0, CSortInfo(QxTest::kNumberColumn, false));
    world.header.SetSortInfo(1, CSortInfo(QxTest::kThirdColumn, true));
    ASSERT_EQ(2, world.header.GetSortLevelCount());
    world.Line(1).row->SetSelected(true);
    ASSERT_TRUE(world.Line(1).IsSelected());

    const CGridAppearance& look = *world.grid.GetAppearance();
    const COLORREF selected = MixColors(QxTest::kPaper, look.GetSelectionLayer().GetColor(), 60);
    struct Case
    {
        const char* name;
        int index;
        int columnId;
        bool focus;
        // Each paint flag switches one layer. Clearing the selection bit makes a selected row come
        // out as plain paper although the row remains selected.
        int flags;
        COLORREF expected;
    };
    const Case cases[] = {
        {"plain cell", 0, QxTest::kTextColumn, false, kPaintAll, QxTest::kPaper},
        {"selected row", 1, QxTest::kTextColumn, false, kPaintAll, selected},
        {"selected row without the bit", 1, QxTest::kTextColumn, false, kPaintAll & ~PaintSelection, QxTest::kPaper},
        {"first sort level", 0, QxTest::kNumberColumn, false, kPaintAll,
         MixColors(QxTest::kPaper, RGB(180, 150, 180), 50)},
        {"second sort level marks its column too", 0, QxTest::kThirdColumn, false, kPaintAll,
         MixColors(QxTest::kPaper, RGB(180, 150, 180), 50)},
        {"focus row", 0, QxTest::kTextColumn, true, kPaintAll, MixColors(QxTest::kPaper, RGB(100, 100, 180), 30)},
        {"selected, sorted and focused", 1, QxTest::kNumberColumn, true, kPaintAll,
         MixColors(MixColors(selected, RGB(180, 150, 180), 50), RGB(100, 100, 180), 30)},
    };
    for (const Case& c : cases)
    {
        GridDrawContext grid = world.Grid();
        // Focus is set per case in a new grid context, so a focused case does not colour the ones
        // after it.
        if (c.focus)
        {
            grid.focusList = ListScrolling;
            grid.focusIndex = c.index;
        }
        const LineDrawContext line = world.Line(c.index);
        EXPECT_EQ(c.expected, ComputeBackColor(world.Cell(line, c.columnId), grid, c.flags)) << c.name;
    }
}

// Follows one field from never updated, through a fresh update, to highlighting switched off for
// the grid. The same cell and grid contexts serve throughout, so the update and the switch must be
// looked up when a colour is computed, not when the contexts are built.
TEST(Primitives, HighlightLayersFollowTheStyleWhileTheUpdateIsFresh)
{
    PaintWorld world;
    CGridItem* row = world.Add("a", 1);
    world.grid.EnableHighlighting(true);
    ASSERT_TRUE(world.grid.IsHighlightingEnabled());
    const LineDrawContext line = world.Line(0);
    const CellDrawContext cell = world.Cell(line, QxTest::kNumberColumn);
    const GridDrawContext grid = world.Grid();
    EXPECT_EQ(QxTest::kPaper, ComputeBackColor(cell, grid, kPaintAll)) << "never updated";

    row->MarkFieldUpdated(QxTest::kNumberColumn);
    const CHighlightSettings& h = cell.info.highlight; // defaults: style 8, fading back colour over 2000 ms
    ASSERT_EQ(8, h.GetStyle());
    // Some time passes between the mark and this call and the layer fades meanwhile, so the colour
    // can be slightly weaker than the full alpha and is compared loosely.
    EXPECT_TRUE(ColorsNear(MixColors(QxTest::kPaper, h.GetBackColor(), h.GetBackAlpha()),
                           ComputeBackColor(cell, grid, kPaintAll)))
        << "fresh update: nearly the full back alpha";
    EXPECT_EQ(QxTest::kInk, ComputeTextColor(cell, grid, kPaintAll)) << "style 8 leaves the text";
    // Removing the highlight bit must give paper even though the update is still fresh; this
    // separates the flag from the age of the update.
    EXPECT_EQ(QxTest::kPaper, ComputeBackColor(cell, grid, kPaintAll & ~PaintHighlight));
    EXPECT_EQ(QxTest::kPaper, ComputeBackColor(world.Cell(line, QxTest::kTextColumn), grid, kPaintAll))
        << "another field of the row was not updated";

    world.grid.EnableHighlighting(false);
    EXPECT_EQ(QxTest::kPaper, ComputeBackColor(cell, grid, kPaintAll)) << "the grid's switch is off";
}

// Expected layers by style: 0 swaps the line's text and back colours, 1 to 3 set text, back or
// both at full strength, and 4 to 6 and 7 to 9 do the same with the configured alphas of 100 and
// 150. The values just outside, -1 and 10, must give no layers.
TEST(Primitives, HighlightStylesPickTheirTextAndBackLayers)
{
    const COLORREF text = RGB(10, 20, 30);
    const COLORREF back = RGB(200, 210, 220);
    const COLORREF hiText = RGB(255, 0, 0);
    const COLORREF hiBack = RGB(0, 0, 255);
    struct Case
    {
        int style;
        COLORREF textColour;
        int textAlpha; // 0: no layer
        COLORREF backColour;
        int backAlpha;
    };
    // A fresh update of a long highlight: the fading styles are still at (nearly) their full alpha.
    const Case cases[] = {
        {0, back, 255, text, 255},     {1, hiText, 255, 0, 0}, {2, 0, 0, hiBack, 255},
        {3, hiText, 255, hiBack, 255}, {4, hiText, 100, 0, 0}, {5, 0, 0, hiBack, 150},
        {6, hiText, 100, hiBack, 150}, {7, hiText, 100, 0, 0}, {8, 0, 0, hiBack, 150},
        {9, hiText, 100, hiBack, 150}, {10, 0, 0, 0, 0},       {-1, 0, 0, 0, 0},
    };
    PaintWorld world;
    CGridItem* row = world.Add("a", 1);
    world.grid.EnableHighlighting(true);
    // One mark serves the whole table, so the later cases read an update that is already slightly
    // older.
    row->MarkFieldUpdated(QxTest::kNumberColumn);
    for (const Case& c : cases)
    {
        // A new copy for each case, changed before the cell is built from it, so that the cell
        // receives this case's colours and highlight settings.
        LineDrawContext line = world.Line(0);
        line.info.textColor = text;
        line.info.backColor = back;
        // Much longer than the default, so the time spent in the loop costs a fading style at most
        // the one alpha step that the comparisons allow.
        line.info.highlight.SetDuration(1000000);
        line.info.highlight.SetStyle(c.style);
        line.info.highlight.SetTextColor(hiText);
        line.info.highlight.SetBackColor(hiBack);
        line.info.highlight.SetTextAlpha(100);
        line.info.highlight.SetBackAlpha(150);
        const CellDrawContext cell = world.Cell(line, QxTest::kNumberColumn);
        const CAlphaColor textLayer = HighlightTextLayer(cell, world.Grid(), kPaintAll);
        const CAlphaColor backLayer = HighlightBackLayer(cell, world.Grid(), kPaintAll);
        EXPECT_NEAR(c.textAlpha, textLayer.GetAlpha(), 1) << "style " << c.style;
        EXPECT_NEAR(c.backAlpha, backLayer.GetAlpha(), 1) << "style " << c.style;
        // With alpha 0 there is no layer and its colour has no meaning; the zeros in the table are
        // only fillers and must not be compared.
        if (c.textAlpha != 0)
        {
            EXPECT_EQ(c.textColour, textLayer.GetColor()) << "style " << c.style;
        }
        if (c.backAlpha != 0)
        {
            EXPECT_EQ(c.backColour, backLayer.GetColor()) << "style " << c.style;
        }
    }
}

// A 16 x 16 image list with one solid image.
struct ImageFixture
{
    ImageFixture()
    {
        list.Create(16, 16, ILC_COLOR32, 1, 1);
        HDC screen = GetDC(nullptr);
        // Made compatible with the screen, not with the memory DC, which starts out with a
        // monochrome bitmap and would yield a monochrome image.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
        HDC memory = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(memory, bitmap);
        const RECT all = {0, 0, 16, 16};
        HBRUSH brush = CreateSolidBrush(kImage);
        FillRect(memory, &all, brush);
        DeleteObject(brush);
        // The bitmap has to be out of the DC before the DC is deleted and before the image list
        // reads it.
        SelectObject(memory, old);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        CBitmap wrapper;
        // The wrapper takes ownership and deletes the bitmap when the constructor ends. That is
        // fine for the list, because adding an image copies its pixels.
        wrapper.Attach(bitmap);
        list.Add(&wrapper, static_cast<CBitmap*>(nullptr));
    }
    static constexpr COLORREF kImage = RGB(20, 40, 200);
    CImageList list;
};

// The image is one solid colour, so the probes show which area is covered but not which part of
// the image lands there. Points come in pairs on both sides of the expected edges.
TEST(Primitives, CellImageStretchesIntoItsRectangleOrKeepsItsSize)
{
    struct Case
    {
        const char* name;
        bool stretch;
        RECT rect;
        POINT inside[2];
        POINT outside[2];
    };
    const Case cases[] = {
        {"stretched into the rectangle less one pixel", true, {0, 0, 20, 20}, {{1, 1}, {18, 18}}, {{0, 0}, {19, 19}}},
        {"natural size, centred: top plus 2", false, {0, 0, 20, 20}, {{0, 2}, {15, 17}}, {{0, 1}, {16, 10}}},
        {"natural size cut by a 14-pixel rectangle", false, {0, 0, 14, 14}, {{0, 0}, {13, 13}}, {{14, 5}, {5, 14}}},
    };
    for (const Case& c : cases)
    {
        // Only the stretched case needs the library, so it is passed over and the natural-size
        // cases still run, instead of skipping the whole test.
        if (c.stretch && !IsMsimgAvailable())
            continue;
        PaintWorld world;
        ImageFixture images;
        ASSERT_EQ(1, images.list.GetImageCount());
        world.Add("a", 1);
        const LineDrawContext line = world.Line(0);
        CellDrawContext cell = world.Cell(line, QxTest::kTextColumn);
        // The cell holds only a pointer to the list, so the fixture must live until the drawing is
        // done.
        cell.imageList = &images.list;
        cell.imageIndex = 0;
        cell.stretchImages = c.stretch ? 1 : 0;
        DrawCellImage(cell, world.Grid(), c.rect);
        for (const POINT& p : c.inside)
            EXPECT_EQ(ImageFixture::kImage, world.dib.GetPixel(p.x, p.y)) << c.name << " at " << p.x << "," << p.y;
        for (const POINT& p : c.outside)
            EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(p.x, p.y)) << c.name << " at " << p.x << "," << p.y;
    }
}

// The content starts after whatever is drawn to its left. For a level 1 row 16 pixels high the
// tree takes (1 + 1) * 16 = 32, and a 16-pixel image moves the start to 48. Leaving out the tree
// flag gives the indent back to the content.
TEST(Primitives, ContentRectangleSkipsTreeIndentAndImage)
{
    PaintWorld world;
    ImageFixture images;
    CGridItem* parent = world.Add("parent", 1);
    world.Add("child", 2, parent);
    parent->Expand(false);
    world.header.SetTreeColumn(QxTest::kTextColumn);
    const LineDrawContext line = world.Line(1); // level 1
    CellDrawContext cell = world.Cell(line, QxTest::kTextColumn);
    EXPECT_EQ(32, GetCellContentRect(cell, world.Grid(), kPaintAll).left) << "(level + 1) * h";
    EXPECT_EQ(0, GetCellContentRect(cell, world.Grid(), kPaintAll & ~PaintTree).left);
    cell.imageList = &images.list;
    cell.imageIndex = 0;
    EXPECT_EQ(48, GetCellContentRect(cell, world.Grid(), kPaintAll).left) << "plus the image";
    // The list holds one image, so 0 is the only valid index and 1 is the first one out of range.
    cell.imageIndex = 1;
    EXPECT_EQ(32, GetCellContentRect(cell, world.Grid(), kPaintAll).left) << "an index out of range has no image";
    const CellDrawContext other = world.Cell(line, QxTest::kNumberColumn);
    // The number column begins at x = 60 and gets no indent, although the row is on level 1: only
    // the tree column pays for the tree.
    EXPECT_EQ(60, GetCellContentRect(other, world.Grid(), kPaintAll).left) << "not the tree column";
}

TEST(Primitives, ImageStripFromAMissingResourceIsRefused)
{
    CImageList list;
    // The list is created first so that it has a handle to lose. A failed load must not leave the
    // caller with the earlier images.
    list.Create(8, 8, ILC_COLOR32, 1, 1);
    EXPECT_FALSE(LoadImageStrip(&list, 65000, true, RGB(255, 0, 255)));
    EXPECT_EQ(nullptr, list.GetSafeHandle()) << "the old images are gone";
    EXPECT_FALSE(LoadImageStrip(nullptr, 65000, false, 0));
}

// The strip is cut into images as wide as the bitmap is high: three squares of 16 pixels. The list
// is not created beforehand, so the loader has to set it up itself.
TEST(Primitives, ImageStripCutsABitmapResourceIntoSquares)
{
    const UINT kStripId = 101; // ImageStrip.rc: red, green, blue inside magenta
    const COLORREF magenta = RGB(255, 0, 255);
    struct Case
    {
        const char* name;
        bool masked;
        COLORREF corner; // the blue image's corner, drawn transparently onto paper
    };
    const Case cases[] = {{"masked: the mask colour is transparent", true, QxTest::kPaper},
                          {"unmasked: the mask colour turns black", false, RGB(0, 0, 0)}};
    for (const Case& c : cases)
    {
        PaintWorld world;
        CImageList list;
        ASSERT_TRUE(LoadImageStrip(&list, kStripId, c.masked, magenta)) << c.name;
        ASSERT_EQ(3, list.GetImageCount()) << c.name;
        IMAGEINFO info = {};
        ASSERT_TRUE(list.GetImageInfo(0, &info));
        EXPECT_EQ(16, info.rcImage.right - info.rcImage.left) << c.name;
        EXPECT_EQ(16, info.rcImage.bottom - info.rcImage.top) << c.name;
        ImageList_Draw(list.GetSafeHandle(), 0, world.dib.GetDC(), 0, 0, ILD_TRANSPARENT);
        // Drawn at x = 20, clear of the first image, which ends at 16, so the corner at (20, 0)
        // shows either this image or the paper beneath it.
        ImageList_Draw(list.GetSafeHandle(), 2, world.dib.GetDC(), 20, 0, ILD_TRANSPARENT);
        EXPECT_EQ(RGB(255, 0, 0), world.dib.GetPixel(8, 8)) << c.name;
        EXPECT_EQ(RGB(0, 0, 255), world.dib.GetPixel(28, 8)) << c.name;
        EXPECT_EQ(c.corner, world.dib.GetPixel(20, 0)) << c.name;
        // Loading into a list that is already filled has to start over; if it appended, the count
        // would be 6 instead of 3.
        EXPECT_TRUE(LoadImageStrip(&list, kStripId, c.masked, magenta)) << c.name << ": loading again replaces";
        EXPECT_EQ(3, list.GetImageCount()) << c.name;
    }
}

} // namespace
