// The default paint formats on synthetic draw contexts: the cell steps gated by their flag bits, text
// alignment, image and text geometry, highlight repaint requests; the line and header walks with their filler,
// the drop bar, the sort marks and the caption.
#include "presentation/draw/CellPaintFormat.h"
#include "presentation/draw/ColumnPaintFormat.h"
#include "presentation/draw/HeaderPaintFormat.h"
#include "presentation/draw/LinePaintFormat.h"

#include "PaintFixture.h"
#include "grid/Milliseconds.h"
#include "grid/header/Column.h"
#include "grid/header/SortInfo.h"
#include "grid/view/BackgroundImage.h"
#include "grid/view/GridAppearance.h"
#include "grid/window/GridDefaults.h"
#include "presentation/draw/CustomDraw.h"
#include "presentation/draw/GdiCache.h"
#include "presentation/draw/Primitives.h"
#include "presentation/edit/IEditInPlace.h"
#include "support/PngWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Quorix::GUI;
using QxTest::PaintWorld;

// Draws with the default formats into a PaintWorld's bitmap and compares single pixels or counts
// of inked pixels with the expected colours. The usual path is to add rows, take the Grid, Line
// and Cell contexts in that order, draw, and read the DIB back. Changes to a line must come before
// Cell, which copies the line's info. For the line and header walks, CRecordingDraw sits between
// the walk and the default formats and keeps the order of the calls. This background colour
// differs from the paper, so a painted background can be told from an untouched bitmap.
const COLORREF kBack = RGB(250, 240, 200);

// Logs what the walks hand out and paints with the defaults.
class CRecordingDraw : public CCustomDraw
{
public:
    CRecordingDraw() : CCustomDraw(false) {}
    struct Call
    {
        int columnId; // -1 for the filler
        RECT visible;
        RECT full;
        int state;
    };
    // Each call is logged first and then passed to the shared default format, so a test can check
    // both the sequence and the pixels. A null column marks the filler and is logged as -1.
    void DrawCell(const CellDrawContext& cell, const GridDrawContext& grid, int flags) override
    {
        m_calls.push_back(
            Call{cell.column != nullptr ? cell.column->GetId() : -1, cell.info.visible, cell.info.full, 0});
        CGridDefaults::Instance().GetCellPaintFormat()->Draw(cell, grid, flags);
    }
    void DrawColumnHeader(const ColumnDrawContext& column, const GridDrawContext& grid, int flags) override
    {
        // Unlike a cell, a column header brings a state of its own, for example 1 while it is
        // pressed.
        m_calls.push_back(
            Call{column.column != nullptr ? column.column->GetId() : -1, column.visible, column.full, column.state});
        CGridDefaults::Instance().GetColumnPaintFormat()->Draw(column, grid, flags);
    }
    std::vector<Call> m_calls;
};

bool SameRect(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != 0;
}

// Writes the bitmap as a PNG to look at; no check depends on it. Pixels go row by row from the
// top, four bytes each, so 200 x 160 gives 128000 bytes. A COLORREF has no alpha, hence the
// constant 255.
void SaveArtifact(const QxTest::CDibSection& dib, const char* name)
{
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < dib.GetHeight(); ++y)
    {
        for (int x = 0; x < dib.GetWidth(); ++x)
        {
            const COLORREF c = dib.GetPixel(x, y);
            rgba.push_back(GetRValue(c));
            rgba.push_back(GetGValue(c));
            rgba.push_back(GetBValue(c));
            rgba.push_back(255);
        }
    }
    QxTest::WritePng(QxTest::ArtifactPath(name), dib.GetWidth(), dib.GetHeight(), rgba);
}

// Every case is drawn twice: with its bit alone, which must be enough to show the probe colour,
// and with the other bits but not this one, which must not show it. Together the runs prove that
// the step depends on its own bit and on no other.
TEST(CellPaintFormat, EachStepDrawsOnlyWithItsBit)
{
    struct Case
    {
        const char* name;
        // May combine bits, as the tree button does; the run without it then clears them all.
        int bit;
        // Puts the world or the grid context into the state the step needs; null when the plain
        // world will do.
        std::function<void(PaintWorld&, GridDrawContext&)> arrange;
        POINT probe;       // in the number cell {60, 16, 120, 32} of row 1
        COLORREF expected; // what the probe shows with the bit
    };
    // Asked from the system because the tree button follows the user's colour scheme, while the
    // other expected colours are fixed values.
    const COLORREF sysGray = GetSysColor(COLOR_GRAYTEXT);
    const Case cases[] = {
        {"background", PaintBackground, nullptr, {90, 20}, kBack},
        {"selection frame",
         PaintSelectionFrame,
         [](PaintWorld& w, GridDrawContext&) { w.Line(1).row->SetSelected(true); },
         {90, 16},
         RGB(100, 100, 180)},
        {"focus frame",
         PaintFocusFrame,
         [](PaintWorld&, GridDrawContext& g)
         {
             // Focus is not a property of the row: the context names it by list and index, here
             // the second row.
             g.focusList = ListScrolling;
             g.focusIndex = 1;
         },
         {90, 16},
         RGB(100, 100, 180)},
        {"vertical grid line",
         PaintVertLines,
         [](PaintWorld& w, GridDrawContext&) { w.grid.GetAppearance()->ShowVertLines(true); },
         {119, 16},
         RGB(128, 128, 128)},
        {"horizontal grid line",
         PaintHorzLines,
         [](PaintWorld& w, GridDrawContext&) { w.grid.GetAppearance()->ShowHorzLines(true); },
         {60, 31},
         RGB(128, 128, 128)},
        {"drop marker",
         PaintDropMarker,
         [](PaintWorld&, GridDrawContext& g) { g.dropPosition = CDropPosition(ListScrolling, 1, false, -1); },
         {90, 16},
         RGB(32, 128, 223)},
        {"rubber band outline",
         PaintRubberBand,
         [](PaintWorld&, GridDrawContext& g) {
             // The band spans y 10 to 40 and row 1 only 16 to 32, so just its left and right edges
             // cross the row. The probe at x = 80 sits on the left one.
             g.rubberBand = RECT{80, 10, 100, 40};
         },
         {80, 20},
         RGB(180, 180, 180)},
        {"tree button in the tree column",
         PaintTree | PaintTreeButtons,
         [](PaintWorld& w, GridDrawContext&)
         {
             // The button needs a row with children, and the tree must move to the number column
             // because that is the cell being drawn. The child comes after its parent, so row 1
             // keeps its index.
             w.Add("child", 9, w.Line(1).row);
             w.header.SetTreeColumn(QxTest::kNumberColumn);
         },
         {63, 19},
         sysGray},
    };
    for (const Case& c : cases)
    {
        for (const bool on : {true, false})
        {
            // A new world for each run: pixels or row state left by the run with the bit would
            // spoil the one without it.
            PaintWorld world;
            world.Add("zero", 0);
            world.Add("one", 1);
            GridDrawContext grid = world.Grid();
            if (c.arrange)
                c.arrange(world, grid);
            LineDrawContext line = world.Line(1);
            // Set before Cell is called, since the cell takes a copy of the line's info.
            line.info.backColor = kBack;
            const CellDrawContext cell = world.Cell(line, QxTest::kNumberColumn);
            CCellPaintFormat format;
            // Without the bit everything else still paints, except the background (whose colour would hide the
            // probe's paper) when the probe is not the background itself.
            const int others = c.bit == PaintBackground ? kPaintAll : kPaintAll & ~PaintBackground;
            // For the selection frame the first run passes PaintSelectionFrame alone, the second
            // kPaintAll without PaintBackground and PaintSelectionFrame.
            format.Draw(cell, grid, on ? c.bit : others & ~c.bit);
            const COLORREF seen = world.dib.GetPixel(c.probe.x, c.probe.y);
            if (on)
            {
                EXPECT_EQ(c.expected, seen) << c.name << " with its bit";
            }
            else
            {
                EXPECT_NE(c.expected, seen) << c.name << " without its bit";
            }
        }
    }
}

TEST(CellPaintFormat, NoFlagsDrawNothingAndTheDefaultsDrawBackTextAndLines)
{
    PaintWorld world;
    world.Add("text", 42);
    world.grid.GetAppearance()->ShowHorzLines(true);
    world.grid.GetAppearance()->ShowVertLines(true);
    LineDrawContext line = world.Line(0);
    line.info.backColor = kBack;
    const CellDrawContext cell = world.Cell(line, QxTest::kNumberColumn);
    CCellPaintFormat format;
    format.Draw(cell, world.Grid(), 0);
    // Tolerance 0 over all 32000 pixels: a single changed one fails.
    EXPECT_EQ(200 * 160, QxTest::CountNear(world.dib, RECT{0, 0, 200, 160}, QxTest::kPaper, 0));

    format.Draw(cell, world.Grid(), kPaintAll);
    // Close to the cell's left edge, which the right-aligned number leaves free.
    EXPECT_EQ(kBack, world.dib.GetPixel(62, 2));
    // The area stops above the horizontal line at y = 15 but includes the vertical one at x = 119.
    // Its grey of 128 is further from black than the tolerance of 100, so it does not count as
    // text, while softened glyph edges still may.
    EXPECT_GT(QxTest::CountNear(world.dib, RECT{60, 0, 120, 15}, QxTest::kInk, 100), 0) << "the text";
    // Grid lines lie inside the cell on its last pixels: y = 16 - 1 and x = 120 - 1.
    EXPECT_EQ(RGB(128, 128, 128), world.dib.GetPixel(60, 15)) << "horizontal grid line";
    EXPECT_EQ(RGB(128, 128, 128), world.dib.GetPixel(119, 0)) << "vertical grid line";
    EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(30, 5)) << "other cells untouched";
    SaveArtifact(world.dib, "presentation_draw_default_cell.png");
}

// Only PaintText is passed, so any ink in the cell is text. The cell is 60 pixels wide and the
// texts are short enough to stay in one 30-pixel half.
TEST(CellPaintFormat, AutomaticAlignmentFollowsTheValueType)
{
    struct Case
    {
        const char* name;
        int columnId;
        bool rightAligned;
    };
    const Case cases[] = {
        {"a long is right-aligned", QxTest::kNumberColumn, true},
        {"a string is left-aligned", QxTest::kTextColumn, false},
    };
    for (const Case& c : cases)
    {
        PaintWorld world;
        world.Add("ab", 7);
        const LineDrawContext line = world.Line(0);
        const CellDrawContext cell = world.Cell(line, c.columnId);
        CCellPaintFormat format;
        format.Draw(cell, world.Grid(), PaintText);
        const RECT& r = cell.info.full;
        const RECT leftHalf = {r.left, r.top, r.left + 30, r.bottom};
        const RECT rightHalf = {r.left + 30, r.top, r.right, r.bottom};
        const int left = QxTest::CountNear(world.dib, leftHalf, QxTest::kInk, 100);
        const int right = QxTest::CountNear(world.dib, rightHalf, QxTest::kInk, 100);
        // Both checks are needed: if no text were drawn at all, a left-aligned case would pass the
        // first and fail the second, and a right-aligned case the other way round.
        EXPECT_EQ(c.rightAligned, right > 0 && left == 0) << c.name << " left " << left << " right " << right;
        EXPECT_EQ(!c.rightAligned, left > 0 && right == 0) << c.name << " left " << left << " right " << right;
    }
}

// Geometry adds up from the left: 32 pixels of tree indent at level 1, then the image if there is
// one, then a margin of 2 before the text. Without an image the text starts at 32 + 2 = 34, with
// the 16-pixel image at 32 + 16 + 2 = 50.
TEST(CellPaintFormat, TreeIndentAndImageShapeTheGeometry)
{
    PaintWorld world;
    CGridItem* parent = world.Add("parent", 1);
    world.Add("child", 2, parent);
    // Must come before Line(1), which is to return the child.
    parent->Expand(false);
    CImageList images;
    images.Create(16, 16, ILC_COLOR32, 1, 1);
    // The bitmap is made compatible with the screen because a fresh memory DC would give a
    // monochrome one. The screen DC is needed only for that call and goes back at once.
    HDC screen = GetDC(nullptr);
    CBitmap bitmap;
    bitmap.Attach(CreateCompatibleBitmap(screen, 16, 16));
    ReleaseDC(nullptr, screen);
    images.Add(&bitmap, static_cast<CBitmap*>(nullptr));

    const LineDrawContext line = world.Line(1); // level 1, 16 pixels high, tree column = first column
    CellDrawContext cell = world.Cell(line, QxTest::kTextColumn);
    CCellPaintFormat format;
    const GridDrawContext grid = world.Grid();
    EXPECT_EQ(32, format.GetImageRect(cell, grid, kPaintAll).left);
    EXPECT_EQ(32, format.GetImageRect(cell, grid, kPaintAll).right) << "no image: zero width";
    EXPECT_EQ(34, format.GetTextRect(cell, grid, kPaintAll).left) << "after the indent and the margin";
    // The width without the indent serves as the base, so the text's own width, which depends on
    // the font, never appears as a number in the checks.
    const int plain = format.GetPreferredWidth(cell, grid, kPaintAll & ~PaintTree);
    EXPECT_EQ(plain + 32, format.GetPreferredWidth(cell, grid, kPaintAll));
    // Changes the cell alone; line and grid contexts stay as they were, so any difference from
    // here on comes from the image.
    cell.imageList = &images;
    cell.imageIndex = 0;
    EXPECT_EQ(48, format.GetImageRect(cell, grid, kPaintAll).right);
    EXPECT_EQ(50, format.GetTextRect(cell, grid, kPaintAll).left);
    // Indent and image add independently: 32 + 16 = 48 with both, 16 without PaintTree, 32 without
    // PaintImage.
    EXPECT_EQ(plain + 48, format.GetPreferredWidth(cell, grid, kPaintAll));
    EXPECT_EQ(plain + 16, format.GetPreferredWidth(cell, grid, kPaintAll & ~PaintTree));
    EXPECT_EQ(plain + 32, format.GetPreferredWidth(cell, grid, kPaintAll & ~PaintImage));
}

// UpdateHighlight draws nothing that is checked here; its result is the expiry time it leaves on
// the row. The first two calls must leave -1, so the last one starts from a row without a request
// and its value can only be its own.
TEST(CellPaintFormat, FadingHighlightAsksForARepaintAfterTheInterval)
{
    PaintWorld world;
    CGridItem* row = world.Add("a", 1);
    world.grid.EnableHighlighting(true);
    const LineDrawContext line = world.Line(0);
    const CellDrawContext cell = world.Cell(line, QxTest::kNumberColumn);
    CCellPaintFormat format;
    format.UpdateHighlight(cell, world.Grid(), kPaintAll);
    EXPECT_EQ(-1, row->GetNextExpiry()) << "never updated: no request";

    row->MarkFieldUpdated(QxTest::kNumberColumn);
    // Pins the highlight settings that the limits below are derived from: if the default style or
    // interval changes, the test stops here instead of failing on a puzzling time.
    ASSERT_EQ(8, cell.info.highlight.GetStyle());
    ASSERT_EQ(30, cell.info.highlight.GetRepaintInterval());
    format.UpdateHighlight(cell, world.Grid(), kPaintAll & ~PaintHighlight);
    EXPECT_EQ(-1, row->GetNextExpiry()) << "without PaintHighlight";
    format.UpdateHighlight(cell, world.Grid(), kPaintAll);
    // The expiry is a point on the GetMilliseconds clock, not a duration. Time that passes between
    // the call and this line only shortens the difference, so 30 is a firm upper limit.
    const int wait = row->GetNextExpiry() - Quorix::GUI::GetMilliseconds();
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, 30) << "a fading style repaints every interval";
}

TEST(CellPaintFormat, SteadyHighlightAsksForARepaintWhenItEnds)
{
    PaintWorld world;
    CGridItem* row = world.Add("a", 1);
    world.grid.EnableHighlighting(true);
    row->MarkFieldUpdated(QxTest::kNumberColumn);
    LineDrawContext line = world.Line(0);
    // Style and duration are set on the line before Cell copies them. Style 2 is steady, unlike
    // the fading style 8 of the test above.
    line.info.highlight.SetStyle(2);
    line.info.highlight.SetDuration(1000);
    const CellDrawContext cell = world.Cell(line, QxTest::kNumberColumn);
    CCellPaintFormat().UpdateHighlight(cell, world.Grid(), kPaintAll);
    // The row was marked a moment ago, so nearly the whole second should remain; anything up to 30
    // would mean that the fading interval was used.
    const int wait = row->GetNextExpiry() - Quorix::GUI::GetMilliseconds();
    EXPECT_GT(wait, 30) << "the rest of the highlight, not the fading styles' interval";
    EXPECT_LE(wait, 1000);
}

TEST(LinePaintFormat, FillerFollowsTheLastColumnOnlyInsideTheUpdateArea)
{
    struct Case
    {
        const char* name;
        RECT update;
        std::vector<int> columns; // ids in call order, -1 the filler
        RECT filler;              // its full rectangle when there is one
    };
    // The columns cover x 0 to 60, 60 to 120 and 120 to 160. An update area ending at 100 never
    // reaches the third column, and one from 70 to 110 lies within the second. The filler starts
    // at 160 or at the update area's left edge, whichever is further right, so the last case
    // begins at 170.
    const Case cases[] = {
        {"columns end left of the update's right edge", {0, 0, 200, 160}, {1, 2, 3, -1}, {160, 0, 200, 16}},
        {"columns reach past the update area", {0, 0, 100, 160}, {1, 2}, {}},
        {"an update area inside one column", {70, 0, 110, 160}, {2}, {}},
        {"an update area right of every column", {170, 0, 200, 160}, {-1}, {170, 0, 200, 16}},
    };
    for (const Case& c : cases)
    {
        PaintWorld world;
        world.header.SetFixedColumnCount(3); // a grid without a window has no scroll position for the others
        world.Add("a", 1);
        GridDrawContext grid = world.Grid();
        grid.update = c.update;
        CRecordingDraw draw;
        CLinePaintFormat format;
        format.Draw(world.Line(0), grid, kPaintAll, &draw);
        std::vector<int> seen;
        for (const CRecordingDraw::Call& call : draw.m_calls)
            seen.push_back(call.columnId);
        // Comparing whole vectors checks the order as well as the set of columns. A missing or
        // unexpected filler already fails here, which is why the rectangle is looked at only when
        // the last call was the filler.
        EXPECT_EQ(c.columns, seen) << c.name;
        if (!draw.m_calls.empty() && draw.m_calls.back().columnId == -1)
        {
            EXPECT_TRUE(SameRect(c.filler, draw.m_calls.back().full)) << c.name;
        }
    }
}

// Without a header there are no columns to walk, and the filler is left out too.
TEST(LinePaintFormat, NothingWithoutAHeader)
{
    PaintWorld world;
    world.Add("a", 1);
    GridDrawContext grid = world.Grid();
    grid.header = nullptr;
    CRecordingDraw draw;
    CLinePaintFormat().Draw(world.Line(0), grid, kPaintAll, &draw);
    EXPECT_TRUE(draw.m_calls.empty());
}

TEST(HeaderPaintFormat, EveryVisibleColumnThenTheFillerAndTheFace)
{
    PaintWorld world;
    world.header.SetFixedColumnCount(3); // a grid without a window has no scroll position for the others
    world.header.SetHeight(20);
    HeaderDrawContext header;
    // The second column is pressed, so its neighbours show that the state does not spread.
    header.pressedColumn = world.Column(QxTest::kNumberColumn);
    header.textColor = GetSysColor(COLOR_WINDOWTEXT);
    CRecordingDraw draw;
    CHeaderPaintFormat().Draw(header, world.Grid(), kPaintAll, &draw);
    // Stops the test on a wrong count, because the lines below index the calls directly.
    ASSERT_EQ(4u, draw.m_calls.size());
    EXPECT_EQ(1, draw.m_calls[0].columnId);
    EXPECT_EQ(0, draw.m_calls[0].state);
    EXPECT_EQ(2, draw.m_calls[1].columnId);
    EXPECT_EQ(1, draw.m_calls[1].state) << "pressed";
    EXPECT_EQ(3, draw.m_calls[2].columnId);
    EXPECT_EQ(-1, draw.m_calls[3].columnId);
    // The left edge 160 lies beyond the right edge 0, so nothing can be drawn through this
    // rectangle. The face seen at x = 180 therefore comes from the walk itself and not from the
    // filler call. The line walk, by contrast, gives its filler a real rectangle.
    EXPECT_TRUE(SameRect(RECT{160, 0, 0, 20}, draw.m_calls[3].full)) << "the filler's rectangles are empty";
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), world.dib.GetPixel(180, 10)) << "right of the last column";
    EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(180, 25)) << "below the band";
    // The first column ends at x = 60 and the band at y = 20, so this is its bottom right pixel.
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), world.dib.GetPixel(59, 19)) << "column frame";
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), world.dib.GetPixel(55, 3)) << "face";
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), world.dib.GetPixel(115, 3)) << "pressed face";
    SaveArtifact(world.dib, "presentation_draw_header.png");
}

// The bar is three pixels wide and centred on an edge of the target column. For the right half of
// the text column the edge is 60: x 59 to 61 carry the bar, 58 and 62 do not. The update area
// starts at 150, so the bar must appear although its place was not asked to be redrawn.
TEST(HeaderPaintFormat, DropBarCentresOnTheTargetEdgeOutsideTheUpdateArea)
{
    struct Case
    {
        const char* name;
        int side;
        int edge;
    };
    const Case cases[] = {{"right half", 2, 60}, {"left half", 1, 0}};
    const COLORREF bar = RGB(128, 128, 255);
    for (const Case& c : cases)
    {
        PaintWorld world;
        world.header.SetFixedColumnCount(3);
        world.header.SetHeight(20);
        HeaderDrawContext header;
        header.dropTargetColumn = world.Column(QxTest::kTextColumn);
        header.dropSide = c.side;
        GridDrawContext grid = world.Grid();
        grid.update = RECT{150, 0, 200, 20};
        CRecordingDraw draw;
        CHeaderPaintFormat().Draw(header, grid, kPaintAll, &draw);
        for (int x = c.edge - 1; x <= c.edge + 1; ++x)
        {
            // At edge 0 the bar's first pixel would be x = -1, outside the bitmap, so only 0 and 1
            // can be read.
            if (x >= 0)
            {
                EXPECT_EQ(bar, world.dib.GetPixel(x, 10)) << c.name << " x " << x;
            }
        }
        EXPECT_NE(bar, world.dib.GetPixel(c.edge + 2, 10)) << c.name;
        // Left of edge 0 there is no pixel to compare.
        if (c.edge >= 2)
        {
            EXPECT_NE(bar, world.dib.GetPixel(c.edge - 2, 10)) << c.name;
        }
    }
}

// The number column is placed on a given sort level by filling the levels before it with other
// columns. The band is 20 high, so the mark's base line is y = 10 - 1 = 9; with boxes the triangle
// moves down to 13.
TEST(ColumnPaintFormat, SortMarkShowsLevelBoxesAboveTheTriangle)
{
    struct Case
    {
        const char* name;
        int levels; // the number column sorts on level levels - 1
        int triangleY;
        bool boxes;
    };
    const Case cases[] = {
        {"level 0: the triangle alone, one pixel above the middle", 1, 9, false},
        {"level 2: two filled and two white boxes, the triangle 4 lower", 3, 13, true},
    };
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    for (const Case& c : cases)
    {
        PaintWorld world;
        world.header.SetHeight(20);
        world.header.EnableSort(true);
        world.header.EnableMultiSort(true);
        const int order[] = {QxTest::kTextColumn, QxTest::kThirdColumn};
        // With one level the loop does nothing and the number column becomes level 0. With three,
        // the text and third columns take levels 0 and 1 first.
        for (int i = 0; i + 1 < c.levels; ++i)
            world.header.SetSortInfo(i, CSortInfo(order[i], false));
        world.header.SetSortInfo(c.levels - 1, CSortInfo(QxTest::kNumberColumn, false));
        ASSERT_EQ(c.levels, world.header.GetSortLevelCount()) << c.name;
        HeaderDrawContext header;
        ColumnDrawContext column;
        column.header = &header;
        column.column = world.Column(QxTest::kNumberColumn);
        column.full = RECT{60, 0, 120, 20};
        column.visible = column.full;
        CColumnPaintFormat format;
        // The face has to be drawn first: the bare bitmap is white, and without boxes the check of
        // box 2 would take the paper for a white box.
        format.DrawFace(column, world.Grid(), kPaintAll);
        format.DrawSortMark(column, world.Grid(), kPaintAll);
        // x = 120 - 12 = 108; ascending points down: the top edge at y - 2, the tip at y + 2.
        EXPECT_EQ(shadow, world.dib.GetPixel(112, c.triangleY - 1)) << c.name << ": inside the triangle";
        EXPECT_EQ(shadow, world.dib.GetPixel(108, c.triangleY - 2)) << c.name << ": its top edge";
        EXPECT_NE(shadow, world.dib.GetPixel(112, c.triangleY + 3)) << c.name << ": below its tip";
        // Boxes i = 0..3 at x = 108 + 2i, 3 wide, from y - 4 to y with y = 9.
        EXPECT_EQ(c.boxes, world.dib.GetPixel(109, 6) == shadow) << c.name << ": box 0 filled";
        // Neighbouring boxes share a pixel column: box 0 covers x 108 to 110, box 1 110 to 112,
        // box 2 112 to 114 and box 3 114 to 116. Pixels 109, 111 and 113 are the middles of the
        // first three, and 116 is the right edge of the last.
        EXPECT_EQ(c.boxes, world.dib.GetPixel(111, 6) == shadow) << c.name << ": box 1 filled";
        EXPECT_EQ(c.boxes, world.dib.GetPixel(113, 6) == RGB(255, 255, 255)) << c.name << ": box 2 white";
        EXPECT_EQ(c.boxes, world.dib.GetPixel(116, 5) == shadow) << c.name << ": box 3 outlined";
    }
}

TEST(ColumnPaintFormat, CaptionWithAutomaticAlignmentIsLeftAligned)
{
    PaintWorld world;
    world.header.SetHeight(20);
    HeaderDrawContext header;
    ColumnDrawContext column;
    column.header = &header;
    column.column = world.Column(QxTest::kNumberColumn); // its numeric cells are right-aligned
    // Twice the column's real width, so the caption fits into the left part and the right 50
    // pixels must stay empty unless it is aligned to the right.
    column.full = RECT{60, 0, 180, 20};
    column.visible = column.full;
    column.textColor = QxTest::kInk;
    CColumnPaintFormat().DrawCaption(column, world.Grid(), kPaintAll);
    EXPECT_GT(QxTest::CountNear(world.dib, RECT{60, 0, 110, 20}, QxTest::kInk, 100), 0);
    EXPECT_EQ(0, QxTest::CountNear(world.dib, RECT{130, 0, 180, 20}, QxTest::kInk, 100));
}

// The names are checked letter by letter because they are the keys the registry is asked for and
// the text a stored column contains.
TEST(PaintFormats, DefaultsNameTheirClassesAndCloneThemselves)
{
    CCellPaintFormat cell;
    CColumnPaintFormat column;
    EXPECT_EQ(1, cell.GetVersion());
    EXPECT_STREQ("GUI::CCellPaintFormat", static_cast<LPCSTR>(cell.GetClassName()));
    EXPECT_STREQ("GUI::CLinePaintFormat", static_cast<LPCSTR>(CLinePaintFormat().GetClassName()));
    EXPECT_STREQ("GUI::CHeaderPaintFormat", static_cast<LPCSTR>(CHeaderPaintFormat().GetClassName()));
    EXPECT_STREQ("GUI::CColumnPaintFormat", static_cast<LPCSTR>(column.GetClassName()));
    EXPECT_EQ(12, column.GetSortMarkWidth());
    // Clone returns a new object that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<ICellPaintFormat> cellCopy(cell.Clone());
    EXPECT_NE(nullptr, dynamic_cast<CCellPaintFormat*>(cellCopy.get()));
    std::unique_ptr<IColumnPaintFormat> columnCopy(column.Clone());
    EXPECT_NE(nullptr, dynamic_cast<CColumnPaintFormat*>(columnCopy.get()));
}

// Where a picture lies under the cell, background and selection are blended over it one after the
// other; elsewhere the background is opaque. The picture ends at y = 20, inside row 1, so a single
// cell shows both: y = 18 is over the picture, y = 25 below it.
TEST(CellPaintFormat, BackgroundPictureShowsThroughTheBlendedLayers)
{
    if (!IsMsimgAvailable())
        GTEST_SKIP() << "msimg32 is missing";
    PaintWorld world;
    world.Add("zero", 0);
    world.Add("one", 1);
    // Selects the row itself, so the line contexts made afterwards report it as selected.
    world.Line(1).row->SetSelected(true);
    ASSERT_TRUE(world.Line(1).IsSelected());
    CBitmap picture; // only its presence matters: the rendered picture is already in the DIB
    picture.CreateBitmap(1, 1, 1, 32, nullptr);
    CBackgroundImage image;
    image.SetBitmap(&picture);
    image.SetBlend(125);
    world.grid.SetBackgroundImage(image);
    ASSERT_EQ(125, world.grid.GetBackgroundImage()->GetBlend());

    const COLORREF pictureColour = RGB(0, 160, 0);
    const RECT pictureRect = {0, 0, 200, 20}; // covers the top 4 pixel rows of row 1 {16, 32}
    // Painting the green area by hand plays the part of the rendered picture; it must be in the
    // DIB before the background step blends over it.
    HBRUSH brush = CreateSolidBrush(pictureColour);
    FillRect(world.dib.GetDC(), &pictureRect, brush);
    DeleteObject(brush);
    GridDrawContext grid = world.Grid();
    grid.background = &picture;
    grid.backgroundRect = pictureRect;
    LineDrawContext line = world.Line(1);
    line.info.backColor = kBack;
    const CellDrawContext cell = world.Cell(line, QxTest::kTextColumn);
    // The step is called directly, so no text, frame or grid line can cover the sampled pixels.
    CCellPaintFormat().DrawBackground(cell, grid, PaintBackground | PaintSelection);

    const COLORREF selection = RGB(100, 100, 180);
    // The order matters: the background goes over the picture with 125 first, then the selection
    // over that result with 60.
    const COLORREF blended = MixColors(MixColors(pictureColour, kBack, 125), selection, 60);
    // Two blends in a row may each round differently from MixColors, so a difference of 2 is
    // allowed; outside the picture the colour must match exactly.
    EXPECT_TRUE(QxTest::ColorsNear(blended, world.dib.GetPixel(30, 18), 2))
        << std::hex << blended << " vs " << world.dib.GetPixel(30, 18);
    EXPECT_EQ(MixColors(kBack, selection, 60), world.dib.GetPixel(30, 25)) << "opaque outside the picture";
    EXPECT_EQ(pictureColour, world.dib.GetPixel(90, 18)) << "other cells untouched";
}

// Here CCustomDraw runs the whole chain from the line down to cells and filler. The row is both
// selected and focused, so each sample must show the paper mixed with the selection at 60 and then
// with the focus at 30.
TEST(CustomDraw, DefaultChainBlendsSelectionAndFocusIntoEveryCellOfTheRow)
{
    PaintWorld world;
    world.header.SetFixedColumnCount(3);
    world.Add("zero", 0);
    world.Add("one", 1);
    world.Line(1).row->SetSelected(true);
    GridDrawContext grid = world.Grid();
    grid.focusList = ListScrolling;
    grid.focusIndex = 1;
    const LineDrawContext line = world.Line(1);
    CCustomDraw draw(false);
    draw.DrawLine(line, grid, kPaintAll);
    const COLORREF expected = MixColors(MixColors(QxTest::kPaper, RGB(100, 100, 180), 60), RGB(100, 100, 180), 30);
    const POINT samples[] = {{50, 25}, {115, 25}, {190, 25}}; // away from text and frames; the last in the filler
    for (const POINT& p : samples)
        EXPECT_TRUE(QxTest::ColorsNear(expected, world.dib.GetPixel(p.x, p.y)))
            << p.x << ": " << std::hex << world.dib.GetPixel(p.x, p.y);
    EXPECT_EQ(QxTest::kPaper, world.dib.GetPixel(50, 10)) << "the row above is untouched";
    SaveArtifact(world.dib, "presentation_draw_selected_focus_row.png");
}

// An edit policy whose reflector takes the text away, as the check-box reflector does.
class CNoTextPolicy : public IEditInPlace
{
public:
    // Counts its calls, so the test can tell that the format asks once per cell and not once per
    // step.
    int AdjustPaintFlags(const CellDrawContext&, const GridDrawContext&, int flags) override
    {
        ++m_adjusted;
        return flags & ~PaintText;
    }
    void DrawEditable(const CellDrawContext&, const GridDrawContext&, int flags) override { m_marksFlags = flags; }
    // False because the tests keep the policy as a local object, which nobody may delete.
    bool IsAutoDelete() const override { return false; }
    int m_adjusted = 0;
    int m_marksFlags = -1; // the flags DrawEditable received; -1 not called
};

// The policy removes PaintText, and two things must follow: no ink in the cell, and the reduced
// flags arriving at the later DrawEditable call.
TEST(CellPaintFormat, EditPolicyAdjustsTheFlagsOfEveryLaterStep)
{
    PaintWorld world;
    world.Add("text", 5);
    CNoTextPolicy policy;
    ASSERT_EQ(nullptr, world.grid.SetEditInPlace(&policy));
    const LineDrawContext line = world.Line(0);
    const CellDrawContext cell = world.Cell(line, QxTest::kTextColumn);
    CCellPaintFormat().Draw(cell, world.Grid(), kPaintAll);
    EXPECT_EQ(1, policy.m_adjusted);
    EXPECT_EQ(0, QxTest::CountNear(world.dib, RECT{0, 0, 60, 16}, QxTest::kInk, 100)) << "no text";
    EXPECT_EQ(kPaintAll & ~PaintText, policy.m_marksFlags) << "the edit marks see the adjusted flags";
    // The policy is declared after the world and so dies before it; the grid must give up the
    // pointer while it is still valid.
    world.grid.SetEditInPlace(nullptr);

    // The same cell without a policy, as a control: it shows that the missing text above was the
    // policy's doing and not a cell that never has text.
    PaintWorld plain;
    plain.Add("text", 5);
    const LineDrawContext plainLine = plain.Line(0);
    CCellPaintFormat().Draw(plain.Cell(plainLine, QxTest::kTextColumn), plain.Grid(), kPaintAll);
    EXPECT_GT(QxTest::CountNear(plain.dib, RECT{0, 0, 60, 16}, QxTest::kInk, 100), 0) << "the default keeps the text";
}

TEST(PaintFormats, ColumnRecordNamesTheDefaultFormatsAndLoadsThemBack)
{
    CColumn stored(7, "Seven", 50, AlignLeft, false, -1, -1, nullptr, new CCellPaintFormat, new CColumnPaintFormat, "");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        stored.Serialize(ar);
        // Close flushes the archive's buffer into the memory file; before that the length read
        // below could be too short.
        ar.Close();
    }
    // A string built with an explicit length keeps the zero bytes of the binary record, so find
    // searches all of it.
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(&bytes[0], static_cast<UINT>(bytes.size()));
    EXPECT_NE(std::string::npos, bytes.find("GUI::CCellPaintFormat"));
    EXPECT_NE(std::string::npos, bytes.find("GUI::CColumnPaintFormat"));

    // The file reads straight from the string's buffer without copying it, so bytes must stay
    // alive and unchanged until loading is done.
    CMemFile input(reinterpret_cast<BYTE*>(&bytes[0]), static_cast<UINT>(bytes.size()));
    CArchive ar(&input, CArchive::load);
    CColumn loaded;
    loaded.Serialize(ar);
    EXPECT_NE(nullptr, dynamic_cast<CCellPaintFormat*>(loaded.GetCellPaintFormat()));
    EXPECT_NE(nullptr, dynamic_cast<CColumnPaintFormat*>(loaded.GetColumnPaintFormat()));
}

// The same scene is drawn twice, first without and then with a cache, and all pixels are compared.
// The selected and the focused row are different ones, so both kinds of frame and blend occur next
// to the grid lines.
TEST(CustomDraw, PassCacheSharesPensAndBrushesWithoutChangingPixels)
{
    // Two grids render the same rows, one making its pens and brushes per call, one sharing a pass's cache.
    std::vector<COLORREF> pixels[2];
    size_t cached = 0;
    for (int withCache = 0; withCache < 2; ++withCache)
    {
        PaintWorld world;
        world.header.SetFixedColumnCount(3);
        world.grid.GetAppearance()->ShowHorzLines(true);
        world.grid.GetAppearance()->ShowVertLines(true);
        for (int i = 0; i < 4; ++i)
            world.Add("row", i);
        world.Line(2).row->SetSelected(true);
        CGdiCache cache;
        GridDrawContext grid = world.Grid();
        grid.focusList = ListScrolling;
        grid.focusIndex = 1;
        // In the first run the cache exists but is not handed over, so it stays empty.
        grid.gdiCache = withCache != 0 ? &cache : nullptr;
        CCustomDraw draw(false);
        for (int i = 0; i < 4; ++i)
            draw.DrawLine(world.Line(i), grid, kPaintAll);
        // Four rows of 16 pixels make 64 lines, the full height that was drawn on.
        for (int y = 0; y < 64; ++y)
        {
            for (int x = 0; x < 200; ++x)
                pixels[withCache].push_back(world.dib.GetPixel(x, y));
        }
        // Read inside the loop because the cache ends with it. The second run overwrites the first
        // one's value, so the checks below see the count of the run that used the cache.
        cached = cache.GetObjectCount();
    }
    EXPECT_TRUE(pixels[0] == pixels[1]) << "the cache changes nothing on screen";
    EXPECT_GT(cached, 0u) << "the primitives take their pens and brushes from the cache";
    EXPECT_LE(cached, 8u) << "one object per kind and colour, not one per cell";
}

// Selection, focus, drop position and rubber band are all switched on, so that as many drawing
// steps as possible meet the null device context. Each must return without crashing, and the
// bitmap must stay as it was.
TEST(PaintFormats, ContextWithoutADeviceContextIsRefusedQuietly)
{
    PaintWorld world;
    world.header.SetFixedColumnCount(3);
    world.header.SetHeight(20);
    CGridItem* row = world.Add("text", 1);
    row->SetSelected(true);
    GridDrawContext grid = world.Grid();
    grid.dc = nullptr;
    grid.focusList = ListScrolling;
    grid.focusIndex = 0;
    grid.dropPosition = CDropPosition(ListScrolling, 0, true, 0);
    grid.rubberBand = RECT{0, 0, 100, 100};
    const LineDrawContext line = world.Line(0);
    const CellDrawContext cell = world.Cell(line, QxTest::kTextColumn);
    CCustomDraw draw(false);
    draw.DrawLine(line, grid, kPaintAll);
    HeaderDrawContext header;
    draw.DrawHeader(header, grid, kPaintAll);
    // Text cannot be measured without a device context and counts as zero, which leaves the
    // margins of 2 pixels on each side.
    EXPECT_EQ(4, CCellPaintFormat().GetPreferredWidth(cell, grid, kPaintAll & ~PaintTree)) << "margins only";
    EXPECT_FALSE(AlphaFillRect(nullptr, RECT{0, 0, 10, 10}, 0, 128));
    EXPECT_EQ(200 * 160, QxTest::CountNear(world.dib, RECT{0, 0, 200, 160}, QxTest::kPaper, 0));
}

} // namespace
