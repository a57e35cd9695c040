// The line and header walks on a grid window scrolled sideways: a scrolled column partly under the fixed
// column keeps its full rectangle but is clipped right of the fixed width.
#include "presentation/draw/HeaderPaintFormat.h"
#include "presentation/draw/LinePaintFormat.h"

#include "PaintFixture.h"
#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "presentation/draw/CustomDraw.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using namespace Quorix::GUI;

// Indexed by column id minus one, so ids 1 to 3 take the first three colours; the fourth is for
// calls that carry no column.
const COLORREF kColumnColours[] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(90, 90, 90)};
const int kScrollPx = 30;

// Fills each cell's and column header's whole rectangle, ignoring its visible part, in a colour per column.
class CFloodDraw : public CCustomDraw
{
public:
    // Both draw methods feed Flood, so the line test and the header test share one log and one
    // colour rule.
    CFloodDraw() : CCustomDraw(false) {}
    void DrawCell(const CellDrawContext& cell, const GridDrawContext& grid, int) override
    {
        Flood(cell.column, cell.info.full, cell.info.visible, grid);
    }
    void DrawColumnHeader(const ColumnDrawContext& column, const GridDrawContext& grid, int) override
    {
        Flood(column.column, column.full, column.visible, grid);
    }
    void Flood(CColumn* column, const RECT& full, const RECT& visible, const GridDrawContext& grid)
    {
        // A null column marks the filler and takes index 3; a column with id 2 takes index 1, the
        // green.
        const int index = column != nullptr ? column->GetId() - 1 : 3;
        // Both rectangles are stored before the empty check, so the filler counts as an entry even
        // when nothing is filled.
        m_full.push_back(full);
        m_visible.push_back(visible);
        if (!IsRectEmpty(&full)) // the header filler's rectangles are empty
            grid.dc->FillSolidRect(&full, kColumnColours[index]);
    }
    std::vector<RECT> m_full;
    std::vector<RECT> m_visible;
};

// A grid window scrolled right by kScrollPx, with one fixed column.
struct ScrolledWorld
{
    ScrolledWorld()
    {
        // The parent must exist first because a WS_CHILD window cannot be created without one.
        parent.CreateEx(0, nullptr, "scrolled parent", WS_POPUP, 0, 0, 240, 200, nullptr, nullptr);
        window.Create(nullptr, "", WS_CHILD | WS_HSCROLL, CRect(0, 0, 200, 160), &parent, 1000);
        // The range 0 to 300 with a page of 100 allows positions up to 201, so Windows keeps 30
        // unclamped.
        SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 300, 100, kScrollPx, 0};
        SetScrollInfo(window.GetSafeHwnd(), SB_HORZ, &info, FALSE);
        world.header.SetFixedColumnCount(1);
    }
    ~ScrolledWorld()
    {
        // The child goes before its parent, while both CWnd members still exist.
        window.DestroyWindow();
        parent.DestroyWindow();
    }
    GridDrawContext Grid()
    {
        GridDrawContext grid = world.Grid();
        // The fixture's context is kept except for the window, which is replaced by the one
        // holding the scroll position.
        grid.grid = &window;
        return grid;
    }
    QxTest::PaintWorld world;
    CWnd parent;
    CGrid window;
};

TEST(LinePaintFormat, ScrolledColumnIsClippedRightOfTheFixedColumn)
{
    ScrolledWorld w;
    int pos = 0;
    SCROLLINFO info = {sizeof(info), SIF_POS, 0, 0, 0, 0, 0};
    // Reading the position back proves that the scroll took effect; at position 0 the columns
    // would not overlap and the clip would go untested.
    ASSERT_TRUE(GetScrollInfo(w.window.GetSafeHwnd(), SB_HORZ, &info));
    pos = info.nPos;
    ASSERT_EQ(kScrollPx, pos);
    w.world.Add("a", 1);
    CFloodDraw draw;
    CLinePaintFormat().Draw(w.world.Line(0), w.Grid(), kPaintAll, &draw);
    ASSERT_EQ(4u, draw.m_full.size()) << "three columns and the filler";
    // Unscrolled, this column would start at 60, where the fixed one ends; the scroll of 30 moves
    // it to 30.
    EXPECT_EQ(30, draw.m_full[1].left) << "the scrolled column keeps its full rectangle";
    EXPECT_EQ(60, draw.m_visible[1].left) << "its visible part starts at the fixed width";
    // Pixel 45 lies in the fixed column and also in the flooded rectangle that starts at 30, so
    // only clipping by the caller keeps it red.
    EXPECT_EQ(kColumnColours[0], w.world.dib.GetPixel(45, 8)) << "the fixed column is not overdrawn";
    EXPECT_EQ(kColumnColours[1], w.world.dib.GetPixel(75, 8));
    EXPECT_EQ(kColumnColours[2], w.world.dib.GetPixel(100, 8));
    EXPECT_EQ(kColumnColours[3], w.world.dib.GetPixel(150, 8)) << "the filler from the last column on";
}

TEST(HeaderPaintFormat, ScrolledColumnHeaderIsClippedRightOfTheFixedColumn)
{
    ScrolledWorld w;
    // The sampled row y = 8 has to fall inside the header.
    w.world.header.SetHeight(20);
    HeaderDrawContext header;
    CFloodDraw draw;
    CHeaderPaintFormat().Draw(header, w.Grid(), kPaintAll, &draw);
    ASSERT_EQ(4u, draw.m_full.size());
    EXPECT_EQ(kColumnColours[0], w.world.dib.GetPixel(45, 8));
    EXPECT_EQ(kColumnColours[1], w.world.dib.GetPixel(75, 8));
    // The filler's callback fills nothing here, so this colour must come from the header painting
    // itself.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), w.world.dib.GetPixel(150, 8)) << "the face right of the last column";
}

} // namespace
