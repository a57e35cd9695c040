// What the painting loop puts into the header and grid contexts: pressed and drop-target column with the drop
// side, the header font rule, the rubber band, and the embedded controls it places and parks.
#include "PaintFixture.h"

#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/window/GridDefaults.h"
#include "mfc/afxgdi.h"
#include "presentation/edit/EmbeddedControlAdapter.h"

#include <gtest/gtest.h>

using namespace Quorix::GUI;
using namespace QxTest;

namespace
{

const int kColumnWidthPx = 60; // as the fixture's columns

// Remembers where it was put and whether it was parked.
class CRecordingAdapter : public CEmbeddedControlAdapter
{
public:
    void Reposition(const RECT& cell) override
    {
        placed = cell;
        ++repositions;
    }
    void Park() override { ++parks; }
    void Hide() override { ++hides; }
    RECT placed = {0, 0, 0, 0};
    int repositions = 0;
    int parks = 0;
    int hides = 0;
};

// Paints the header band with the cursor at client x of the grid.
void PaintHeaderWithCursorAt(PaintWorld& world, int x)
{
    // SetCursorPos takes screen coordinates, so the client point is converted first. y 5 lies
    // inside the 20 px header band.
    POINT screen = {x, 5};
    ClientToScreen(world.grid.GetSafeHwnd(), &screen);
    SetCursorPos(screen.x, screen.y);
    world.RenderDirect();
}

} // namespace

TEST(PaintContexts, ADraggedColumnNamesTheTargetAndTheSideOfIt)
{
    PaintWorld world;
    // The header hit-tests scrolling columns only where it can read the horizontal scroll position.
    SCROLLINFO scroll = {sizeof(SCROLLINFO), SIF_ALL, 0, 400, kGridWidthPx, 0, 0};
    // Position 0 keeps client x and column x equal, so the cases below can be written in plain
    // column widths.
    SetScrollInfo(world.grid.GetSafeHwnd(), SB_HORZ, &scroll, TRUE);
    // The drag state is set by hand instead of through mouse messages, so each paint has only this
    // state and the cursor position to go by.
    world.impl->m_header.draggedColumnId = 1;
    world.impl->m_header.columnDragging = 1;
    // The columns cover x 0 to 60 and 60 to 120, so the second one has its middle at 90. The
    // cursor at 70 gives side 1, at 100 side 2, and at exactly 90 side 2 as well. At 130 there is
    // no column, hence no target and side 0.
    struct Case
    {
        const char* name;
        int x;
        int targetId; // -2 none
        int side;
    } cases[] = {
        {"left half of the second column", kColumnWidthPx + 10, 2, 1},
        {"right half of the second column", kColumnWidthPx + 40, 2, 2},
        {"the middle counts as the right half", kColumnWidthPx + kColumnWidthPx / 2, 2, 2},
        {"left half of the first column", 5, 1, 1},
        {"beyond the last column", 2 * kColumnWidthPx + 10, -2, 0},
    };
    for (const Case& c : cases)
    {
        PaintHeaderWithCursorAt(world, c.x);
        // The probe overwrites this context on each DrawHeader, so it has to be read after the
        // paint of its own case.
        const HeaderDrawContext& header = world.probe.lastHeader;
        EXPECT_EQ(world.header->GetColumnById(1), header.pressedColumn) << c.name;
        CColumn* target = header.dropTargetColumn;
        // A missing target is mapped to -2, so one comparison covers both outcomes and a failure
        // prints ids instead of pointers.
        EXPECT_EQ(c.targetId, target != nullptr ? target->GetId() : -2) << c.name;
        EXPECT_EQ(c.side, header.dropSide) << c.name;
        EXPECT_EQ(0, header.pressedVariant) << c.name;
    }

    world.impl->m_header.columnDragging = 0; // resizing: pressed, but no target
    PaintHeaderWithCursorAt(world, kColumnWidthPx + 10);
    EXPECT_EQ(world.header->GetColumnById(1), world.probe.lastHeader.pressedColumn);
    EXPECT_EQ(nullptr, world.probe.lastHeader.dropTargetColumn);
    EXPECT_EQ(0, world.probe.lastHeader.dropSide);
    // With -2 as the dragged id the next paint finds no pressed column, although the cursor still
    // rests on the second one.
    world.impl->m_header.draggedColumnId = -2;
    world.RenderDirect();
    EXPECT_EQ(nullptr, world.probe.lastHeader.pressedColumn);
}

TEST(PaintContexts, HeaderFontIsTheHeadersElseTheGridsElseTheDefault)
{
    PaintWorld world;
    world.RenderDirect();
    // Neither the header nor the grid has been given a font yet, so the shared default is the only
    // one left to choose.
    EXPECT_EQ(CGridDefaults::Instance().GetFont(), world.probe.lastHeader.font) << "neither";
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), world.probe.lastHeader.textColor);

    LOGFONT logFont = {};
    logFont.lfHeight = -15;
    world.impl->SetGridFont(logFont);
    world.RenderDirect();
    EXPECT_EQ(world.impl->m_view.pFont, world.probe.lastHeader.font) << "the grid font";

    CFont own;
    ASSERT_TRUE(own.CreateFontIndirect(&logFont));
    world.header->SetFont(&own);
    // The grid font from the step before is still set, so this paint shows that the header's own
    // font wins over it and not merely over the default.
    world.RenderDirect();
    EXPECT_EQ(&own, world.probe.lastHeader.font) << "the header font";
    // The header keeps the pointer it was given, and own is destroyed before world because it was
    // declared later. Without this reset the header would be left with a dangling font.
    world.header->SetFont(nullptr);
}

TEST(PaintContexts, RubberBandIsNormalizedAndStartsNoHigherThanTheScrollingArea)
{
    PaintWorld world;
    world.Add(world.Fixed(), 1);
    world.Add(world.Scrolling(), 2);
    // 20 px of header, one fixed row of 14 and the separator of 4 put the first scrolling row at y
    // 38. An anchor at y 25 therefore moves down to 38 for a scrolling band, but stays at 25 for a
    // fixed one.
    const int scrollingTop = kHeaderHeightPx + kRowHeightPx + world.impl->m_view.separatorHeightPx;
    struct Case
    {
        const char* name;
        bool active;
        int list;
        // A drag may run in any direction: from (90, 80) to (20, 60) the corners are sorted into
        // left 20, top 60, right 90, bottom 80.
        POINT anchor, current;
        RECT expected;
    } cases[] = {
        {"no band", false, 0, {-1, -1}, {-1, -1}, {-1, -1, -1, -1}},
        {"dragged up and left", true, ListScrolling, {90, 80}, {20, 60}, {20, 60, 90, 80}},
        {"anchor above the scrolling area", true, ListScrolling, {10, 25}, {50, 90}, {10, scrollingTop, 50, 90}},
        {"a fixed-list band keeps its anchor", true, ListFixed, {10, 25}, {50, 90}, {10, 25, 50, 90}},
    };
    for (const Case& c : cases)
    {
        world.impl->m_band.active = c.active;
        world.impl->m_band.list = c.list;
        world.impl->m_band.anchor = c.anchor;
        world.impl->m_band.current = c.current;
        world.RenderDirect();
        // The band is read from the first logged line, so an empty log has to end the test here
        // rather than index into nothing.
        ASSERT_FALSE(world.probe.lines.empty()) << c.name;
        EXPECT_TRUE(EqualRect(&c.expected, &world.probe.lines[0].rubberBand))
            << c.name << ": " << world.probe.lines[0].rubberBand.left << "," << world.probe.lines[0].rubberBand.top
            << "," << world.probe.lines[0].rubberBand.right << "," << world.probe.lines[0].rubberBand.bottom;
    }
    world.impl->m_band = RubberBandState();
}

TEST(PaintContexts, EmbeddedControlsArePlacedInTheirCellAndParkedWhenScrolledAway)
{
    PaintWorld world;
    CGridItem* first = world.Add(world.Scrolling(), 1);
    // Twelve rows of 14 px need 168 px, more than the 130 px under the header, so the list really
    // can scroll.
    for (long v = 2; v <= 12; ++v)
        world.Add(world.Scrolling(), v);
    CRecordingAdapter adapter;
    first->SetControlAdapter(2, &adapter);
    world.impl->m_layout.topRow = 0;
    world.RenderDirect();
    ASSERT_EQ(1, adapter.repositions);
    // With no fixed rows there is no separator offset either: the first row starts right under the
    // header, and its cell in the second column is 60, 20 to 120, 34.
    const RECT expected = {kColumnWidthPx, kHeaderHeightPx, 2 * kColumnWidthPx, kHeaderHeightPx + kRowHeightPx};
    EXPECT_TRUE(EqualRect(&expected, &adapter.placed)) << adapter.placed.left << "," << adapter.placed.top << ","
                                                       << adapter.placed.right << "," << adapter.placed.bottom;
    // embeddedRows holds the rows whose controls are on display. The paint adds a row when it
    // places its control and drops it again when the row scrolls out.
    EXPECT_EQ(1u, world.impl->m_edit.embeddedRows.count(first));

    // Top row 3 moves the first three rows above the scrolling area, the one with the control
    // among them.
    world.impl->m_layout.topRow = 3;
    world.Repaint();
    EXPECT_EQ(1, adapter.parks) << "the row above the top row";
    EXPECT_EQ(0u, world.impl->m_edit.embeddedRows.count(first));
    EXPECT_EQ(1, adapter.repositions) << "a row off screen is not placed";
    // The adapter is a local that dies before world does, so the row must give it up first.
    first->RemoveControlAdapter(2);
}

TEST(PaintContexts, RepositioningHidesTheControlsOfRowsThatLeftTheDisplay)
{
    PaintWorld world;
    CGridItem* parent = world.Add(world.Scrolling(), 1);
    CGridItem* child = world.Add(world.Scrolling(), parent, 2);
    // The child has to be displayed for the paint to place its control. Otherwise only the parent
    // would be counted below.
    parent->Expand(false);
    CRecordingAdapter parentAdapter;
    CRecordingAdapter childAdapter;
    parent->SetControlAdapter(1, &parentAdapter);
    child->SetControlAdapter(1, &childAdapter);
    world.RenderDirect();
    ASSERT_EQ(2u, world.impl->m_edit.embeddedRows.size());

    parent->Collapse(false);
    // Called directly, without a paint in between, so the hiding seen below is the work of this
    // call or of the collapse before it.
    world.impl->RepositionEmbeddedControls();
    // At least one hide is required, not exactly one, so hiding the same control again does not
    // fail the test.
    EXPECT_LE(1, childAdapter.hides) << "the collapsed child";
    EXPECT_EQ(0, parentAdapter.hides) << "the parent is still displayed";
    EXPECT_EQ(0u, world.impl->m_edit.embeddedRows.count(child));
    EXPECT_EQ(1u, world.impl->m_edit.embeddedRows.count(parent));
    // Both adapters are locals destroyed ahead of world, so they are taken off their rows before
    // that.
    child->RemoveControlAdapter(1);
    parent->RemoveControlAdapter(1);
}
