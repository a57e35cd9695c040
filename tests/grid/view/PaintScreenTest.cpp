// The painting loop with the default custom draw and paint formats: column headers handed back to the custom
// draw, scrolling by moved pixels matching a full repaint, and a screenshot of a test grid.
#include "PaintFixture.h"

#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "mfc/afxgdi.h"
#include "support/DibSection.h"
#include "support/PngWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quorix::GUI;
using namespace QxTest;

namespace
{

// The default drawing, counting the column headers the header paint format hands back.
class CColumnCountingDraw : public CCustomDraw
{
public:
    CColumnCountingDraw() : CCustomDraw(false) {}
    void DrawColumnHeader(const ColumnDrawContext& column, const GridDrawContext& grid, int flags) override
    {
        // Recorded before the default drawing runs, so the call is counted whatever that drawing
        // does with it.
        columns.push_back(column.column);
        CCustomDraw::DrawColumnHeader(column, grid, flags);
    }
    // Borrowed pointers in drawing order. The entry for the filler behind the last column is null,
    // so check before dereferencing.
    std::vector<CColumn*> columns;
};

// Installs the default-drawing custom draw with the fixture's row heights.
void UseDefaultDrawing(PaintWorld& world, ICustomDraw* draw)
{
    // The grid keeps using the draw object after this call. The tests declare theirs after the
    // world, so it is destroyed first, which is why they end with SetCustomDraw(nullptr). The row
    // heights are set last so that positions computed from kRowHeightPx hold during the paints
    // that follow.
    world.grid.SetCustomDraw(draw);
    world.Fixed().SetDefaultRowHeight(kRowHeightPx, true);
    world.Scrolling().SetDefaultRowHeight(kRowHeightPx, true);
}

bool SavePng(const std::vector<COLORREF>& pixels, const std::string& name)
{
    std::vector<std::uint8_t> rgba;
    for (COLORREF c : pixels)
    {
        // A COLORREF holds its bytes as red, green, blue and a zero. The channels are taken one by
        // one and the alpha is written as 255, because copying the zero would make the image fully
        // transparent.
        rgba.push_back(GetRValue(c));
        rgba.push_back(GetGValue(c));
        rgba.push_back(GetBValue(c));
        rgba.push_back(255);
    }
    return WritePng(ArtifactPath(name), kGridWidthPx, kGridHeightPx, rgba);
}

// Live GDI objects of the process: handle values probed with GetObjectType.
int CountGdiObjects()
{
    int count = 0;
    // GetObjectType answers 0 for a value that is no GDI handle, so a nonzero answer counts as one
    // object. The total also includes objects that exist before a test starts, so it means
    // something only when compared with an earlier count.
    for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0)
            ++count;
    return count;
}

// A data object whose reads raise, as an application's getter might.
class CRaisingObject : public Quorix::Common::CDynamicObject
{
public:
    CRaisingObject() : CDynamicObject(false) {}
    // All three overridden readers throw, so the drawing meets the exception whether it asks for
    // the value or for a text. The type is a standard exception and not an MFC CException pointer,
    // so a handler for the latter alone would not catch it.
    Quorix::Common::CValue GetValue(int) override { throw std::runtime_error("read refused"); }
    CString GetTextMfc(int, const Quorix::Common::CFormat*) override { throw std::runtime_error("read refused"); }
    std::string GetTextStl(int, const Quorix::Common::CFormat*) override { throw std::runtime_error("read refused"); }
};

} // namespace

TEST(PaintScreen, ARowWhoseObjectRaisesDoesNotBreakPainting)
{
    PaintWorld world;
    CCustomDraw draw(false);
    UseDefaultDrawing(world, &draw);
    world.Add(world.Scrolling(), 1);
    CRaisingObject raising;
    // The row starts out on the detached list and is then given the scrolling list before it goes
    // under that list's root. Index 1 places it between the rows with the values 1 and 3, so there
    // is a row on either side of the failure.
    CGridItem* row = new CGridItem(&CRowList::GetDetachedList(), &raising);
    row->SetRowList(&world.Scrolling());
    world.Scrolling().GetRoot()->InsertChild(row, 1, true);
    world.Add(world.Scrolling(), 3);
    // This paint runs the default drawing into the raising object. Reaching the next line already
    // shows that the exception did not leave the paint.
    world.Repaint();
    world.probe.colorShift = 0;
    world.grid.SetCustomDraw(&world.probe); // the probe after the default drawing: the rows go on
    world.Scrolling().SetDefaultRowHeight(kRowHeightPx, true);
    world.Repaint();
    const std::vector<COLORREF> pixels = world.CaptureScreen();
    // With a header of 20 and rows of 14, this probes y = 20 + 28 + 1 = 49, one pixel into the
    // third row.
    EXPECT_EQ(RowColor(ListScrolling, 3, false), At(pixels, 5, kHeaderHeightPx + 2 * kRowHeightPx + 1))
        << "the row after the raising one";
    // GetUpdateRect returns FALSE once no update region is left, so no further WM_PAINT is pending
    // for the failed row.
    EXPECT_FALSE(GetUpdateRect(world.grid.GetSafeHwnd(), nullptr, FALSE)) << "the paint ended";
    HDC dc = GetDC(world.grid.GetSafeHwnd());
    EXPECT_EQ(GetStockObject(SYSTEM_FONT), GetCurrentObject(dc, OBJ_FONT)) << "a fresh DC, fonts put back";
    ReleaseDC(world.grid.GetSafeHwnd(), dc);
    world.grid.SetCustomDraw(nullptr);
    // The order matters: the pointer to the local data object is dropped first, then the row is
    // unlinked from its parent, then deleted. Deleting a linked row would leave the tree with a
    // dangling pointer when the world is destroyed.
    row->ClearDataObjects();
    row->GetParent()->RemoveChild(row);
    delete row;
}

TEST(PaintScreen, RepaintingLeavesNoGdiObjectsBehind)
{
    PaintWorld world;
    CCustomDraw draw(false);
    UseDefaultDrawing(world, &draw);
    for (long v = 1; v <= 8; ++v)
        world.Add(world.Scrolling(), v);
    world.Add(world.Fixed(), 20);
    // One paint runs before the first count, so objects that are created once and then kept are
    // part of the baseline and do not look like a leak.
    world.Repaint();
    const int before = CountGdiObjects();
    for (int i = 0; i < 5; ++i)
    {
        // Five rounds of painting and both measuring paths. An object lost per round would raise
        // the count by five.
        world.Repaint();
        world.impl->GetOptimalColumnWidth(-1, 0, 1);
        world.impl->MeasureHeaderHeight();
    }
    EXPECT_EQ(before, CountGdiObjects());
    world.grid.SetCustomDraw(nullptr);
}

TEST(PaintScreen, EachVisibleColumnHeaderAndTheFillerGoBackToTheCustomDraw)
{
    PaintWorld world;
    CColumnCountingDraw draw;
    UseDefaultDrawing(world, &draw);
    // Hiding column 1 leaves column 2 as the one visible column. The list of recorded headers is
    // not cleared anywhere, so the count of two also shows that neither header was drawn twice.
    world.header->HideColumn(1);
    world.Repaint();
    ASSERT_EQ(2u, draw.columns.size()) << "the visible column, then the filler";
    EXPECT_EQ(world.header->GetColumnById(2), draw.columns[0]);
    EXPECT_EQ(nullptr, draw.columns[1]);
    world.grid.SetCustomDraw(nullptr);
}

TEST(PaintScreen, AScrolledImageEqualsAFullRepaint)
{
    // One row forward, two rows forward and one row back, so pixels move in both directions and by
    // more than one row height. Each distance gets its own world.
    for (int distance : {1, 2, -1})
    {
        PaintWorld world;
        for (long v = 1; v <= 30; ++v)
            world.Add(world.Scrolling(), v);
        world.Add(world.Fixed(), 90);
        world.impl->UpdateLayout();
        world.impl->SetTopRow(3, false);
        // The screen has to be fully painted before scrolling, since the moved pixels are taken
        // from it.
        world.Repaint();
        ASSERT_TRUE(world.impl->SetTopRow(3 + distance, true)) << distance;
        // Paints what the scroll left invalid. The capture after it therefore mixes moved and
        // newly painted pixels, and the later full repaint is the reference.
        world.grid.UpdateWindow();
        const std::vector<COLORREF> scrolled = world.CaptureScreen();
        world.Repaint();
        const std::vector<COLORREF> full = world.CaptureScreen();
        EXPECT_TRUE(scrolled == full) << "scrolled by " << distance;
        // The scrolling rows begin below the header, the single fixed row and the separator.
        const int firstRowY = kHeaderHeightPx + kRowHeightPx + world.impl->m_view.separatorHeightPx;
        // Values count from 1 and row indexes from 0, so top row 3 + distance holds the value 4 +
        // distance. For -1 that is index 2 with value 3. This check catches the case where both
        // images agree but show the wrong rows.
        EXPECT_EQ(RowColor(ListScrolling, 4 + distance, false), At(full, 5, firstRowY)) << distance;
    }
}

TEST(PaintScreen, ScreenshotOfATestGrid)
{
    PaintWorld world;
    CCustomDraw draw(false);
    UseDefaultDrawing(world, &draw);
    world.impl->m_view.appearance.SetEvenBackColor(RGB(255, 255, 255));
    world.impl->m_view.appearance.SetOddBackColor(RGB(238, 243, 250));
    world.header->SetTreeColumn(1);
    CGridItem* parent = world.Add(world.Fixed(), 1);
    world.Add(world.Fixed(), parent, 2);
    world.Add(world.Fixed(), parent, 3);
    // Expanding the parent displays its two children, which makes three fixed rows. The separator
    // position computed below depends on that number.
    parent->Expand(false);
    for (long v = 10; v < 16; ++v)
        world.Add(world.Scrolling(), v);
    world.Scrolling().GetRow(1)->SetSelected(true);
    world.grid.EnableHighlighting(true);
    world.grid.HighlightCell(world.Scrolling().GetRow(3), 2, 60000);
    world.Repaint();
    const std::vector<COLORREF> pixels = world.CaptureScreen();
    EXPECT_TRUE(SavePng(pixels, "paint_test_grid.png"));

    // With a header of 20 and three rows of 14 the separator starts at 62. It is 4 pixels high, so
    // its bottom edge is the line at 62 + 3 = 65.
    const int separatorTop = kHeaderHeightPx + 3 * kRowHeightPx;
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), At(pixels, 10, separatorTop)) << "separator top edge";
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), At(pixels, 10, separatorTop + 3)) << "separator bottom edge";
    world.grid.SetCustomDraw(nullptr);
}
