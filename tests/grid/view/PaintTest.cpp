// The painting loop through a real grid window: bands and separator in pixels, the rows it hands to the custom
// draw and in which order, selection neighbours, back buffer, update rectangles and the region fallback.
#include "PaintFixture.h"

#include "grid/dispatch/UpdateRecord.h"
#include "grid/header/SortInfo.h"
#include "grid/rows/IRowFilter.h"
#include "grid/window/GridDefaults.h"
#include "mfc/afxgdi.h"
#include "support/DibSection.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Quorix::GUI;
using namespace QxTest;

namespace
{

// Layout of the fixture with two fixed and three scrolling rows (client y): header 0-20, fixed rows 20-34 and
// 34-48, separator 48-52, scrolling rows 52-66, 66-80, 80-94, empty rows of 14 from 94 on.
void FillTwoAndThree(PaintWorld& world)
{
    // Rows are displayed in the order they are added, and the value doubles as the row's identity
    // in the colour checks. Adding a row here shifts the pixel positions used by the tests that
    // call this.
    world.Add(world.Fixed(), 1);
    world.Add(world.Fixed(), 2);
    world.Add(world.Scrolling(), 11);
    world.Add(world.Scrolling(), 12);
    world.Add(world.Scrolling(), 13);
}

class CValueFilter : public IRowFilter
{
public:
    bool IsFiltered(CGrid*, CGridItem*, Quorix::Common::CDataObject* object) override
    {
        // A row without a data object is not filtered. The null test has to come first, as the
        // value is read through the pointer.
        return object != nullptr && object->GetLong(kValueField) == hidden;
    }
    // The filter is a local variable of the test, so the grid must not delete it.
    bool IsAutoDelete() const override { return false; }
    // The tests add rows with positive values, so -1 matches none of them and the filter hides
    // nothing until a case sets it.
    long hidden = -1;
};

// Reduces the probe's log to the data rows of the scrolling list in drawing order. Calls with a
// negative value are the empty rows below the data and are left out.
std::vector<long> ScrollingValues(const PaintWorld& world)
{
    std::vector<long> values;
    for (const LineCall& call : world.probe.lines)
        if (call.listKind == ListScrolling && call.value >= 0)
            values.push_back(call.value);
    return values;
}

} // namespace

TEST(PaintLoopWindow, BandsSeparatorAndEmptyRowsInPixels)
{
    PaintWorld world;
    FillTwoAndThree(world);
    const std::vector<COLORREF> pixels = world.RenderDirect();

    struct Probe
    {
        const char* name;
        int x, y;
        COLORREF expected;
    } probes[] = {
        {"header band", 10, 10, kHeaderColor},
        {"first fixed row", 10, 25, RowColor(ListFixed, 1, false)},
        {"second fixed row", 10, 47, RowColor(ListFixed, 2, false)},
        {"separator top edge", 10, 48, GetSysColor(COLOR_BTNHIGHLIGHT)},
        {"separator left edge", 0, 50, GetSysColor(COLOR_BTNHIGHLIGHT)},
        {"separator inside", 10, 50, GetSysColor(COLOR_BTNFACE)},
        {"separator bottom edge", 10, 51, GetSysColor(COLOR_BTNSHADOW)},
        {"separator right edge", kGridWidthPx - 1, 50, GetSysColor(COLOR_BTNSHADOW)},
        {"first scrolling row", 10, 52, RowColor(ListScrolling, 11, false)},
        {"last scrolling row", kGridWidthPx - 1, 93, RowColor(ListScrolling, 13, false)},
        {"first empty row (index 3)", 10, 94, EmptyRowColor(3)},
        {"second empty row (index 4)", 10, 108, EmptyRowColor(4)},
        {"last empty row, cut by the client bottom (index 6)", 10, kGridHeightPx - 1, EmptyRowColor(6)},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(p.expected, At(pixels, p.x, p.y)) << p.name;

    // A negative value marks an empty row in the log.
    std::vector<int> emptyIndexes;
    for (const LineCall& call : world.probe.lines)
        if (call.value < 0)
            emptyIndexes.push_back(call.index);
    // Three scrolling rows use the indexes 0 to 2, so the first empty row is 3. The empty rows
    // start at 94, 108, 122 and 136, and the fourth of them reaches the client bottom, which ends
    // the list at index 6.
    EXPECT_EQ((std::vector<int>{3, 4, 5, 6}), emptyIndexes) << "empty rows continue the display index";
    EXPECT_EQ(1, world.probe.headerCalls);
}

TEST(PaintLoopWindow, WithoutFixedRowsNoSeparatorAndEmptyRowsStartAtTheCount)
{
    PaintWorld world;
    world.Add(world.Scrolling(), 11);
    const std::vector<COLORREF> pixels = world.RenderDirect();
    EXPECT_EQ(RowColor(ListScrolling, 11, false), At(pixels, 10, kHeaderHeightPx)) << "row right under the header";
    // The separator takes no space without fixed rows, so the single row covers 20 to 34 and the
    // empty row with index 1 begins at 34.
    EXPECT_EQ(EmptyRowColor(1), At(pixels, 10, kHeaderHeightPx + kRowHeightPx));
    ASSERT_FALSE(world.probe.lines.empty());
    EXPECT_EQ(1, world.probe.lines[1].index);
}

TEST(PaintLoopWindow, ADefaultRowHeightOfZeroStillEndsThePaint)
{
    // Without a guard, a default height of 0 would not move the walk forward, and a negative one
    // would move it back up.
    for (int height : {0, -3})
    {
        PaintWorld world;
        world.Add(world.Scrolling(), 11);
        // Set after the row was added. The two expected lines rely on that row keeping a height of
        // its own, since the walk skips rows of height 0.
        world.Scrolling().SetDefaultRowHeight(height, false);
        const std::vector<COLORREF> pixels = world.RenderDirect();
        EXPECT_EQ(2u, world.probe.lines.size()) << "the row, then one filler row; height " << height;
        // The filler row takes all the remaining height, so the last client line already has its
        // colour.
        EXPECT_EQ(EmptyRowColor(1), At(pixels, 10, kGridHeightPx - 1)) << height;
    }
}

TEST(PaintLoopWindow, WithoutHeaderOnlyTheWindowColour)
{
    PaintWorld world;
    FillTwoAndThree(world);
    // SetHeader hands back the header that was installed. It is kept and put back at the end, so
    // the world is torn down with the header it was built with.
    CHeader* header = world.grid.SetHeader(nullptr);
    world.Repaint();
    const std::vector<COLORREF> pixels = world.CaptureScreen();
    EXPECT_TRUE(world.probe.lines.empty());
    EXPECT_EQ(0, world.probe.headerCalls);
    // Sampling every seventh pixel is enough here: a row is 14 high, so a row that was painted
    // after all would be hit by two sample lines.
    for (int y = 0; y < kGridHeightPx; y += 7)
        for (int x = 0; x < kGridWidthPx; x += 7)
            ASSERT_EQ(GetSysColor(COLOR_WINDOW), At(pixels, x, y)) << "at " << x << "," << y;
    world.grid.SetHeader(header);
}

TEST(PaintLoopWindow, RowsInDisplayOrderAfterSortUpdateFilterAndExpand)
{
    // The action receives the world, the three rows in the order they were added (values 30, 10,
    // 20) and the filter. It changes the lists before the one repaint whose calls are compared.
    struct Case
    {
        const char* name;
        std::function<void(PaintWorld&, std::vector<CGridItem*>&, CValueFilter&)> act;
        std::vector<long> expected;
    } cases[] = {
        {"as added", [](PaintWorld&, std::vector<CGridItem*>&, CValueFilter&) {}, {30, 10, 20}},
        {"sorted ascending",
         [](PaintWorld& w, std::vector<CGridItem*>&, CValueFilter&)
         {
             // The second argument of CSortInfo chooses the direction: false sorts ascending, true
             // descending. Setting the level is followed by an explicit Sort.
             w.Scrolling().SetSortLevel(0, CSortInfo(kValueField, false));
             w.Scrolling().Sort();
         },
         {10, 20, 30}},
        {"sorted descending",
         [](PaintWorld& w, std::vector<CGridItem*>&, CValueFilter&)
         {
             w.Scrolling().SetSortLevel(0, CSortInfo(kValueField, true));
             w.Scrolling().Sort();
         },
         {30, 20, 10}},
        {"an updated row re-placed in the sorted list",
         [](PaintWorld& w, std::vector<CGridItem*>& rows, CValueFilter&)
         {
             w.Scrolling().SetSortLevel(0, CSortInfo(kValueField, false));
             w.Scrolling().Sort();
             // The value changes in the data object first, then Update tells the row which field
             // changed. The row at 10 becomes 40 and moves from the front of the sorted list to
             // its end.
             rows[1]->GetDataObject()->SetLong(kValueField, 40);
             rows[1]->Update(UpdateRecord{rows[1]->GetDataObject(), kValueField});
         },
         {20, 30, 40}},
        {"a filtered row is not drawn",
         [](PaintWorld& w, std::vector<CGridItem*>&, CValueFilter& filter)
         {
             filter.hidden = 10;
             w.impl->m_installed.pFilter = &filter;
             // The rows were added before the filter was installed, so they have to be put through
             // it again.
             w.Scrolling().RefilterAll();
         },
         {30, 20}},
        {"children drawn after their expanded parent",
         [](PaintWorld& w, std::vector<CGridItem*>& rows, CValueFilter&)
         {
             w.Add(w.Scrolling(), rows[0], 31);
             w.Add(w.Scrolling(), rows[0], 32);
             // The children come after rows[0], which holds 30, and not at the end of the list,
             // because display order follows the tree.
             rows[0]->Expand(false);
         },
         {30, 31, 32, 10, 20}},
        {"children hidden under a collapsed parent",
         [](PaintWorld& w, std::vector<CGridItem*>& rows, CValueFilter&)
         {
             w.Add(w.Scrolling(), rows[0], 31);
             rows[0]->Expand(false);
             // Expands first and collapses after, so the child has been displayed once and must be
             // taken out of the display again.
             rows[0]->Collapse(false);
         },
         {30, 10, 20}},
    };
    for (const Case& c : cases)
    {
        PaintWorld world;
        // Declared after the world and therefore destroyed before it, so the pointer installed by
        // the filter case is reset at the end of the loop body.
        CValueFilter filter;
        std::vector<CGridItem*> rows = {world.Add(world.Scrolling(), 30), world.Add(world.Scrolling(), 10),
                                        world.Add(world.Scrolling(), 20)};
        c.act(world, rows, filter);
        world.Repaint();
        EXPECT_EQ(c.expected, ScrollingValues(world)) << c.name;
        const std::vector<COLORREF> pixels = world.CaptureScreen();
        // Checks the screen as well as the call log: the first expected row must be the one
        // directly under the header.
        EXPECT_EQ(RowColor(ListScrolling, c.expected[0], false), At(pixels, 5, kHeaderHeightPx + 1)) << c.name;
        world.impl->m_installed.pFilter = nullptr;
    }
}

TEST(PaintLoopWindow, SelectionOfTheNeighbourAcrossTheSeparator)
{
    PaintWorld world;
    FillTwoAndThree(world);
    // Selects the last fixed and the first scrolling row, the two rows that touch the separator.
    world.Fixed().GetRow(1)->SetSelected(true);
    world.Scrolling().GetRow(0)->SetSelected(true);
    world.RenderDirect();
    // The neighbour flags cross the separator: fixed row 1 sees scrolling row 0 as its selected
    // next row, and scrolling row 0 sees fixed row 1 as its selected previous row. A row's own
    // selection does not count, so scrolling row 1 has a selected previous row and no selected
    // next one. The last entry, scrolling index 3, is an empty row.
    struct Expect
    {
        int kind, index;
        bool previous, next;
    } expected[] = {{ListFixed, 0, false, true},      {ListFixed, 1, false, true},
                    {ListScrolling, 0, true, false},  {ListScrolling, 1, true, false},
                    {ListScrolling, 2, false, false}, {ListScrolling, 3, false, false}};
    // Guards the indexing below. The log may be longer, as more empty rows follow down to the
    // client bottom.
    ASSERT_GE(world.probe.lines.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
    {
        const LineCall& call = world.probe.lines[i];
        EXPECT_EQ(expected[i].kind, call.listKind) << "call " << i;
        EXPECT_EQ(expected[i].index, call.index) << "call " << i;
        EXPECT_EQ(expected[i].previous, call.previousSelected) << "call " << i;
        EXPECT_EQ(expected[i].next, call.nextSelected) << "call " << i;
    }
}

TEST(PaintLoopWindow, BackBufferOnAndOffGiveTheSameImage)
{
    PaintWorld world;
    FillTwoAndThree(world);
    world.impl->EnableDoubleBuffering(true);
    world.Repaint();
    // The buffer is looked at after the repaint, when a buffered paint has taken place. Once
    // buffering is off it must be gone again after the next one.
    EXPECT_NE(nullptr, world.impl->m_view.pBackBuffer);
    const std::vector<COLORREF> buffered = world.CaptureScreen();
    world.impl->EnableDoubleBuffering(false);
    world.Repaint();
    EXPECT_EQ(nullptr, world.impl->m_view.pBackBuffer);
    const std::vector<COLORREF> direct = world.CaptureScreen();
    EXPECT_TRUE(buffered == direct);
    EXPECT_TRUE(buffered == world.RenderDirect()) << "the screen shows what the loop paints";
    EXPECT_EQ(RowColor(ListScrolling, 12, false), At(direct, 10, 70));
}

TEST(PaintLoopWindow, OnlyTheInvalidatedRectangleChanges)
{
    // Runs with and without the back buffer, since both ways of painting have to respect the
    // update rectangle.
    for (bool buffered : {true, false})
    {
        PaintWorld world;
        FillTwoAndThree(world);
        world.impl->EnableDoubleBuffering(buffered);
        world.Repaint();
        const std::vector<COLORREF> before = world.CaptureScreen();
        // Shifts the probe's colours so that a repainted pixel differs from the old one. With
        // unchanged colours, painting too much or too little would go unnoticed.
        world.probe.colorShift = 5;
        // The rectangle cuts through all three scrolling rows and the first empty row, and starts
        // and ends inside a row.
        const RECT changed = {30, 60, 90, 100};
        world.grid.InvalidateRect(&changed, FALSE);
        world.grid.UpdateWindow();
        const std::vector<COLORREF> after = world.CaptureScreen();
        int differing = 0;
        for (int y = 0; y < kGridHeightPx; ++y)
            for (int x = 0; x < kGridWidthPx; ++x)
            {
                const POINT p = {x, y};
                const bool inside = PtInRect(&changed, p) != FALSE;
                // Pixels outside must be untouched, and those inside that changed are counted.
                if (!inside)
                    ASSERT_EQ(At(before, x, y), At(after, x, y)) << x << "," << y << " buffered " << buffered;
                else if (At(before, x, y) != At(after, x, y))
                    ++differing;
            }
        // The count must equal the area, 60 * 40 = 2400, so no pixel of the rectangle was left
        // with its old colour.
        EXPECT_EQ((changed.right - changed.left) * (changed.bottom - changed.top), differing) << buffered;
    }
}

TEST(PaintLoopWindow, ACompositeUpdateRegionPaintsLikeOneFullRepaint)
{
    PaintWorld world;
    for (long v = 1; v <= 12; ++v)
        world.Add(world.Scrolling(), v);
    // Sets the field directly, so nothing is scrolled and the repaint below simply starts at the
    // third row.
    world.impl->m_layout.topRow = 2;
    world.Repaint();
    world.probe.colorShift = 7;
    // Two overlapping rectangles make a region of three bands; the two remaining corners come after.
    CRgn region;
    CRgn second;
    // The union splits into horizontal bands: y 0 to 40 with x 0 to 100, y 40 to 60 over the full
    // width, and from y 60 down with x from 60 to the right edge.
    region.CreateRectRgn(0, 0, 100, 60);
    second.CreateRectRgn(60, 40, kGridWidthPx, kGridHeightPx);
    region.CombineRgn(&region, &second, RGN_OR);
    world.grid.InvalidateRgn(&region, FALSE);
    // Called by hand while the region is still pending, because the rectangles have to be
    // inspected before UpdateWindow paints and validates them.
    world.impl->CaptureUpdateRegion();
    EXPECT_EQ(3u, world.impl->m_view.updateRects.size()) << "one rectangle per band of the region";
    world.grid.UpdateWindow();
    // The lower left and upper right areas that the region does not cover. With them the whole
    // client area has been repainted in the shifted colours, which the comparison with a direct
    // rendering needs.
    const RECT corners[] = {{0, 60, 60, kGridHeightPx}, {100, 0, kGridWidthPx, 40}};
    for (const RECT& corner : corners)
        world.grid.InvalidateRect(&corner, FALSE);
    world.grid.UpdateWindow();
    const std::vector<COLORREF> pieces = world.CaptureScreen();
    EXPECT_TRUE(pieces == world.RenderDirect());
    // The red part is 10 plus the value 3 plus the colour shift 7. Top row 2 holds the value 3
    // because values start at 1.
    EXPECT_EQ(RGB(10 + 3 + 7, 200, 0), At(pieces, 5, kHeaderHeightPx + 1)) << "the top row is the third row";
}

TEST(PaintLoopWindow, ALargeUpdateRegionIsPaintedAsItsBoundingBox)
{
    PaintWorld world;
    // Empties the update region first, so that the dots are the only thing in it.
    world.Repaint();
    // Spaced single pixels: each stays its own rectangle in the region.
    const int kSmallCount = 3;
    for (int i = 0; i < kSmallCount; ++i)
    {
        // The dots lie at (0,0), (10,30) and (20,60) and share no line or edge, so the region
        // cannot merge them.
        const RECT dot = {10 * i, 30 * i, 10 * i + 1, 30 * i + 1};
        world.grid.InvalidateRect(&dot, FALSE);
    }
    world.impl->CaptureUpdateRegion();
    EXPECT_EQ(static_cast<size_t>(kSmallCount), world.impl->m_view.updateRects.size());
    world.grid.UpdateWindow();

    // 16 bytes per rectangle: 400 of them need more than 4096 bytes of region data.
    for (int i = 0; i < 400; ++i)
    {
        // Twenty dots per line and twenty lines, 7 pixels apart, starting at (5,3). The gaps keep
        // them separate, so the region data needs 400 * 16 = 6400 bytes for the rectangles alone.
        const int x = (i % 20) * 7 + 5;
        const int y = (i / 20) * 7 + 3;
        const RECT dot = {x, y, x + 1, y + 1};
        world.grid.InvalidateRect(&dot, FALSE);
    }
    world.impl->CaptureUpdateRegion();
    // Past the size limit the single rectangle left is the bounding box. Painting it covers more
    // than was invalidated but leaves nothing out.
    ASSERT_EQ(1u, world.impl->m_view.updateRects.size());
    const RECT box = world.impl->m_view.updateRects.front();
    EXPECT_EQ(5, box.left);
    EXPECT_EQ(3, box.top);
    // The last dot starts at x = 19 * 7 + 5 = 138 and is one pixel wide, so the exclusive right
    // edge is 139. In the same way the bottom edge is 137.
    EXPECT_EQ(19 * 7 + 6, box.right);
    EXPECT_EQ(19 * 7 + 4, box.bottom);
    world.grid.UpdateWindow();
}

TEST(PaintLoopWindow, NoUpdateRectanglesPaintNothingButValidate)
{
    PaintWorld world;
    FillTwoAndThree(world);
    world.Repaint();
    // Drops the calls of the repaint above, so anything logged from here on comes from the message
    // sent next.
    world.probe.lines.clear();
    // Sent directly, since the system would not post a WM_PAINT for a window with an empty update
    // region.
    world.grid.SendMessage(WM_PAINT, 0, 0);
    EXPECT_TRUE(world.probe.lines.empty());
    EXPECT_FALSE(GetUpdateRect(world.grid.GetSafeHwnd(), nullptr, FALSE));
}

TEST(PaintLoopWindow, OptimalColumnWidthIsTheWidestMeasuredCell)
{
    PaintWorld world;
    EXPECT_EQ(0, world.impl->GetOptimalColumnWidth(-1, ListScrolling, 1)) << "no rows";
    world.Add(world.Fixed(), 5);
    world.Add(world.Scrolling(), 30);
    world.Add(world.Scrolling(), 12);
    // In this fixture a cell measures as wide as its row's value, so the rows 5, 30 and 12 give
    // 30. The index -1 stands for all rows, a real index for that one row.
    EXPECT_EQ(30, world.impl->GetOptimalColumnWidth(-1, 0, 1));
    EXPECT_EQ(12, world.impl->GetOptimalColumnWidth(1, ListScrolling, 1));
    EXPECT_EQ(0, world.impl->GetOptimalColumnWidth(2, ListScrolling, 1)) << "index past the list";
    EXPECT_EQ(0, world.impl->GetOptimalColumnWidth(0, 3, 1)) << "no such list";
    // The log is cleared once, so the next two calls leave their columns at the positions 0 and 1.
    world.probe.measuredColumns.clear();
    world.impl->GetOptimalColumnWidth(0, ListFixed, 99);
    ASSERT_EQ(1u, world.probe.measuredColumns.size());
    // An unknown column id does not stop the measuring: the cell is still measured, with a null
    // column, so a custom draw has to cope with that.
    EXPECT_EQ(nullptr, world.probe.measuredColumns[0]) << "unknown column id";
    world.impl->GetOptimalColumnWidth(0, ListFixed, 2);
    ASSERT_EQ(2u, world.probe.measuredColumns.size());
    EXPECT_EQ(world.header->GetColumnById(2), world.probe.measuredColumns[1]);
}

TEST(PaintLoopWindow, MeasuredRowAndHeaderHeightsFollowTheFonts)
{
    PaintWorld world;
    CFont* font = CGridDefaults::Instance().GetFont();
    ASSERT_NE(nullptr, font);
    CClientDC dc(&world.grid);
    // The old font goes back in before the DC is released, as a font still selected into a DC must
    // not be deleted.
    CFont* previous = dc.SelectObject(font);
    TEXTMETRIC metrics = {};
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    dc.SelectObject(previous);
    // Half the internal leading is an integer division. A font of height 16 with a leading of 3
    // gives a row of 16 + 1 = 17 and a header of 16 + 3 + 4 = 23.
    EXPECT_EQ(metrics.tmHeight + metrics.tmInternalLeading / 2, world.impl->MeasureRowHeight(ListScrolling));
    EXPECT_EQ(metrics.tmHeight + metrics.tmInternalLeading + 4, world.impl->MeasureHeaderHeight());
    EXPECT_EQ(0, world.impl->MeasureRowHeight(0)) << "no such list";
    // Taken out for one check and put back afterwards, so the world ends with its own header.
    CHeader* header = world.grid.SetHeader(nullptr);
    EXPECT_EQ(0, world.impl->MeasureHeaderHeight()) << "no header";
    world.grid.SetHeader(header);
}
