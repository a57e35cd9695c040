// CHeader's window forms: hit tests and rectangles read the grid window's horizontal scroll position.
#include "grid/header/Header.h"

#include "HeaderTestSupport.h"

#include "grid/header/Column.h"
#include "mfc/afxwin.h"

#include <gtest/gtest.h>

namespace
{

using namespace QxTest;
using Quorix::GUI::CColumn;
using Quorix::GUI::CHeader;

// Columns 1 (50, fixed), 2 (30), 3 (40) and a plain popup window with a horizontal scroll range 0-500.
struct WindowFixture
{
    // The widths place the columns at 0-50, 50-80 and 80-120 when nothing is scrolled; the
    // expected rectangles below derive from these edges.
    WindowFixture()
    {
        FillHeader(header, {{1, 50, true}, {2, 30, true}, {3, 40, true}});
        header.SetFixedColumnCount(1);
        scrolled.CreateEx(0, "STATIC", "", WS_POPUP | WS_HSCROLL, 0, 0, 200, 100, nullptr, nullptr);
        // Windows clamps a scroll position to the range, so the range has to include the largest
        // position used below, 100.
        scrolled.SetScrollRange(SB_HORZ, 0, 500, FALSE);
    }
    ~WindowFixture()
    {
        if (scrolled.GetSafeHwnd() != nullptr)
            scrolled.DestroyWindow();
    }
    // The y of 7 lies inside the header's 0-20 height, so only x decides. A miss returns -99,
    // which is no column's id here.
    int IdAt(CWnd* grid, int x) const
    {
        CColumn* column = header.HitTest(grid, x, 7);
        return column == nullptr ? -99 : column->GetId();
    }
    CHeader header{false};
    CWnd scrolled;
};

TEST(HeaderWindow, HitTestsAndRectanglesFollowTheScrollPosition)
{
    WindowFixture f;
    ASSERT_NE(nullptr, f.scrolled.GetSafeHwnd());
    struct Case
    {
        const char* name;
        int scroll;
        int x;
        int expectedId;
        int rectId;
        RECT full;
        RECT visible;
    };
    // At scroll 25, column 2 moves from 50-80 to 25-55, and the fixed column covers it up to 50,
    // leaving 50-55 visible. There x 60 means 60 + 25 = 85, inside column 3. At scroll 100, x 80
    // means 180, beyond the last edge at 120; column 3 lies at -20 to 20, wholly under the fixed
    // column, so its visible rectangle shrinks to zero width at 50.
    const Case cases[] = {
        {"unscrolled", 0, 50, 2, 2, {50, 0, 80, 20}, {50, 0, 80, 20}},
        {"fixed column stays", 25, 10, 1, 1, {0, 0, 50, 20}, {0, 0, 50, 20}},
        {"scrolled by 25", 25, 60, 3, 2, {25, 0, 55, 20}, {50, 0, 55, 20}},
        {"scrolled past the end", 100, 80, -99, 3, {-20, 0, 20, 20}, {50, 0, 50, 20}},
    };
    for (const Case& c : cases)
    {
        f.scrolled.SetScrollPos(SB_HORZ, c.scroll, FALSE);
        // Confirms that the window took the position, so a failure below points at the header's
        // arithmetic and not at the scroll bar.
        ASSERT_EQ(c.scroll, f.scrolled.GetScrollPos(SB_HORZ)) << c.name;
        EXPECT_EQ(c.expectedId, f.IdAt(&f.scrolled, c.x)) << c.name;
        RECT full = {};
        RECT visible = {};
        f.header.GetColumnRect(full, &f.scrolled, c.rectId);
        f.header.GetVisibleColumnRect(visible, &f.scrolled, c.rectId);
        EXPECT_TRUE(EqualRect(&c.full, &full)) << c.name << ": " << full.left << "-" << full.right;
        EXPECT_TRUE(EqualRect(&c.visible, &visible)) << c.name << ": " << visible.left << "-" << visible.right;
    }
}

TEST(HeaderWindow, WithoutScrollInformationOnlyFixedColumnsAreHit)
{
    WindowFixture f;
    CWnd noWindow;
    // Neither a null pointer nor a CWnd without a handle can supply a scroll position.
    CWnd* const grids[] = {nullptr, &noWindow};
    for (CWnd* grid : grids)
    {
        const char* name = grid == nullptr ? "null grid" : "grid object without a window";
        EXPECT_EQ(1, f.IdAt(grid, 10)) << name;
        EXPECT_EQ(-99, f.IdAt(grid, 60)) << name << ": the scroll position is unknown";
        RECT full = {};
        f.header.GetColumnRect(full, grid, 2);
        // Without a scroll position the rectangle is still filled in, at its unscrolled place,
        // although the hit test at x 60 finds no column.
        const RECT unshifted = {50, 0, 80, 20};
        EXPECT_TRUE(EqualRect(&unshifted, &full)) << name;
    }
}

} // namespace
