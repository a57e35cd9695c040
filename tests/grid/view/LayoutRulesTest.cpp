// The layout arithmetic on plain numbers: fitting rows, scroll targets, wheel steps, the wheel setting's value
// and background placement.
#include "grid/view/LayoutRules.h"
#include "grid/header/Column.h"
#include "grid/header/Header.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quorix::GUI;

namespace
{

// Captures a copy of the vector, so the function stays valid after a temporary argument is gone.
// The index is not checked here, so the code under test must stay within its row count.
RowHeightAt Heights(const std::vector<int>& heights)
{
    return [heights](int i) { return heights[static_cast<size_t>(i)]; };
}

} // namespace

TEST(LayoutRules, CountFittingRows)
{
    // Forward from row 0 the heights 20 + 20 + 30 fill 70 exactly and the next 10 would pass it,
    // so three rows fit. Backward from row 4, 50 + 10 fills 60, which gives two. A start outside
    // the five rows gives 0 without asking for a height.
    const std::vector<int> heights = {20, 20, 30, 10, 50};
    struct Case
    {
        const char* name;
        int start;
        bool forward;
        int height;
        int expected;
    } const kCases[] = {
        {"forward until the sum passes", 0, true, 70, 3},
        {"an exact fit counts", 0, true, 40, 2},
        {"backward from the last row", 4, false, 60, 2},
        {"the walk ends at the list's end", 3, true, 1000, 2},
        {"a first row taller than the height", 4, false, 40, 0},
        {"negative start", -1, true, 100, 0},
        {"start past the end", 5, true, 100, 0},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.expected, CountFittingRows(Heights(heights), 5, c.start, c.forward, c.height)) << c.name;
}

TEST(LayoutRules, VerticalScrollTargets)
{
    const std::vector<int> even(10, 20);  // ten rows of 20 px: five fit in 100 px, the largest top row is 5
    const std::vector<int> allFit(3, 20); // everything fits in 100 px
    // Row 1 alone is taller than the 100 px area, so no row is fully visible below it. Paging has
    // to keep the top row in that case.
    const std::vector<int> tall = {20, 150, 20, 20, 20, 20, 20};
    // Page down from 0 shows rows 0 to 4, and row 4 becomes the top; from 4 the step is cut to 5,
    // the largest top row. Page up from 6 fits rows 2 to 6 into 100 px, so 2 becomes the top. The
    // thumb is checked against the row indices instead: 7 is taken as it is, while 10 is ignored
    // for ten rows.
    struct Case
    {
        const char* name;
        const std::vector<int>* heights;
        UINT code;
        int top;
        int track;
        int expected;
    } const kCases[] = {
        {"line up at the top stays", &even, SB_LINEUP, 0, 0, 0},
        {"line down", &even, SB_LINEDOWN, 2, 0, 3},
        {"line down at the largest top row stays", &even, SB_LINEDOWN, 5, 0, 5},
        {"page down: the last fully visible row becomes the top", &even, SB_PAGEDOWN, 0, 0, 4},
        {"page down stops at the largest top row", &even, SB_PAGEDOWN, 4, 0, 5},
        {"page up: the old top becomes the last fully visible", &even, SB_PAGEUP, 6, 0, 2},
        {"thumb inside the range", &even, SB_THUMBTRACK, 0, 7, 7},
        {"thumb outside the range is ignored", &even, SB_THUMBPOSITION, 3, 10, 3},
        {"top", &even, SB_TOP, 6, 0, 0},
        {"bottom", &even, SB_BOTTOM, 0, 0, 5},
        {"all fit: line down keeps 0", &allFit, SB_LINEDOWN, 0, 0, 0},
        {"all fit: page down keeps 0", &allFit, SB_PAGEDOWN, 0, 0, 0},
        {"all fit: bottom keeps 0", &allFit, SB_BOTTOM, 0, 0, 0},
        {"a top row taller than the area: page down keeps it", &tall, SB_PAGEDOWN, 1, 0, 1},
        {"a top row taller than the area: page up keeps it", &tall, SB_PAGEUP, 1, 0, 1},
    };
    for (const Case& c : kCases)
    {
        const int count = static_cast<int>(c.heights->size());
        EXPECT_EQ(c.expected, VerticalScrollTarget(c.code, c.top, Heights(*c.heights), count, 100, c.track)) << c.name;
    }
}

TEST(LayoutRules, EnsureVisibleTargets)
{
    // With a top row of 0, row 6 is below the area. Rows 2 to 6 fill the 100 px exactly, so 2 is
    // the smallest move that shows it fully. Row 7 cannot fit at all and goes to the top, where as
    // much of it as possible is seen.
    const std::vector<int> heights = {20, 20, 20, 20, 20, 20, 20, 150, 20, 20};
    struct Case
    {
        const char* name;
        int index;
        int top;
        int expected;
    } const kCases[] = {
        {"above the top row becomes the top row", 1, 3, 1},
        {"visible stays", 4, 2, 2},
        {"below becomes the last fully visible row", 6, 0, 2},
        {"a row taller than the area becomes the top row", 7, 0, 7},
        {"out of range changes nothing", 12, 3, 3},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.expected, EnsureVisibleTarget(c.index, c.top, Heights(heights), 10, 100)) << c.name;
}

TEST(LayoutRules, WheelSteps)
{
    // One notch is a delta of 120. Half a notch with three lines is 60 * 3 / 120 = 1.5, cut to one
    // line. A line count of -1 selects whole pages, where half a notch is cut to 0 and -240 gives
    // two pages down.
    struct Case
    {
        const char* name;
        int delta;
        int lines;
        UINT code;
        int count;
    } const kCases[] = {
        {"one notch up, three lines", 120, 3, SB_LINEUP, 3},
        {"one notch down, three lines", -120, 3, SB_LINEDOWN, 3},
        {"half a notch with three lines scrolls one line", 60, 3, SB_LINEUP, 1},
        {"half a notch in page mode scrolls nothing", 60, -1, SB_PAGEUP, 0},
        {"two notches down in page mode", -240, -1, SB_PAGEDOWN, 2},
    };
    for (const Case& c : kCases)
    {
        const WheelSteps steps = WheelStepsFor(c.delta, c.lines);
        EXPECT_EQ(c.count, steps.count) << c.name;
        // When nothing is to be scrolled the code has no meaning, so it is not compared.
        if (c.count > 0)
        {
            EXPECT_EQ(c.code, steps.code) << c.name;
        }
    }
}

TEST(LayoutRules, WheelSettingIsReadByItsType)
{
    const DWORD five = 5;
    // The case passes a size of 1, so the answer must be 1. A read that went on to the second
    // character would give 12.
    const char unterminated[] = {'1', '2'}; // no terminator: the size bounds the read
    struct Case
    {
        const char* name;
        DWORD type;
        const void* data;
        DWORD size;
        bool ok;
        int lines;
    } const kCases[] = {
        {"text", REG_SZ, "7", 2, true, 7},
        {"text -1 selects pages", REG_SZ, "-1", 3, true, -1},
        {"unterminated text ends at its size", REG_SZ, unterminated, 1, true, 1},
        {"a number", REG_DWORD, &five, 4, true, 5},
        {"a short number is refused", REG_DWORD, &five, 2, false, 0},
        {"text without digits", REG_SZ, "abc", 4, false, 0},
        {"empty data", REG_SZ, "", 0, false, 0},
        {"binary data is refused", REG_BINARY, "3", 2, false, 0},
    };
    for (const Case& c : kCases)
    {
        // Compared only after a successful parse; for refused data just the return value counts.
        int lines = 0;
        EXPECT_EQ(c.ok, ParseWheelLines(c.type, static_cast<const BYTE*>(c.data), c.size, &lines)) << c.name;
        if (c.ok)
        {
            EXPECT_EQ(c.lines, lines) << c.name;
        }
    }
}

TEST(LayoutRules, BackgroundPlacement)
{
    const RECT client = {0, 0, 250, 120};
    // The area starts below a 20 px header, and the picture is 100 by 50. The limits are
    // inclusive: x runs 0, 100, 200, and y runs 20, 70, 120, where 120 is exactly the client's
    // bottom.
    const std::vector<POINT> tiles = TiledPicturePositions(client, 20, 100, 50);
    std::vector<int> xs;
    std::vector<int> ys;
    for (const POINT& p : tiles)
    {
        // The columns are collected from the first row of copies and the rows from the first
        // column, so each position appears once.
        if (p.y == 20)
            xs.push_back(p.x);
        if (p.x == 0)
            ys.push_back(p.y);
    }
    EXPECT_EQ((std::vector<int>{0, 100, 200}), xs) << "copies while x <= the client's right";
    EXPECT_EQ((std::vector<int>{20, 70, 120}), ys) << "rows from the header's bottom while y <= the client's bottom";
    // A picture without width gives no positions. Stepping by 0 would never reach the right edge.
    EXPECT_TRUE(TiledPicturePositions(client, 0, 0, 50).empty());

    // Horizontally (250 - 300) / 2 = -25, and the right edge is -25 + 300 = 275. Vertically the
    // picture is centred in the part below the header: 20 + (120 - 200 - 20) / 2 = -30.
    const RECT centred = CentredPictureRect(client, 20, 300, 200);
    EXPECT_EQ(-25, centred.left) << "a picture wider than the client starts left of it";
    EXPECT_EQ(20 + (120 - 200 - 20) / 2, centred.top);
    EXPECT_EQ(275, centred.right);
}

TEST(LayoutRules, HorizontalScrollTargetsStepByColumns)
{
    // One fixed column of 50 px, then scrolling columns of 80, 300 and 60 px; a 200 px client.
    CHeader header(false);
    const int widths[] = {50, 80, 300, 60};
    for (int id = 0; id < 4; ++id)
        ASSERT_TRUE(
            header.AddColumn(new CColumn(id, "c", widths[id], 0, false, -1, -1, nullptr, nullptr, nullptr, "")));
    header.SetFixedColumnCount(1);
    // The scrolling columns start at 0, 80 and 380, counted without the fixed column, and line
    // steps land on these starts. From 80 one step right passes the 300 px column and lands on
    // 380; from 100 a step left returns to 80 to align the cut column. The far right is the total
    // width, 50 + 80 + 300 + 60 = 490.
    struct Case
    {
        const char* name;
        UINT code;
        int pos;
        bool found;
        int expected;
    } const kCases[] = {
        {"line right scrolls the left column out", SB_LINERIGHT, 0, true, 80},
        {"line right past a column wider than the part, in one step", SB_LINERIGHT, 80, true, 380},
        {"line left aligns a cut column", SB_LINELEFT, 100, true, 80},
        {"line left from an aligned column takes the one before", SB_LINELEFT, 80, true, 0},
        {"page right: the column at the right edge becomes the first", SB_PAGERIGHT, 0, true, 80},
        {"page left: the left column ends at the client's right edge", SB_PAGELEFT, 380, true, 440 - 200},
        {"left", SB_LEFT, 120, true, 0},
        {"right", SB_RIGHT, 0, true, 490},
        {"beyond the last column nothing is found", SB_LINERIGHT, 440, false, 0},
    };
    for (const Case& c : kCases)
    {
        // A value that no case expects, so a target left unwritten after a reported success is
        // noticed.
        int target = -99;
        EXPECT_EQ(c.found, HorizontalScrollTarget(header, c.code, c.pos, 200, 0, &target)) << c.name;
        if (c.found)
        {
            EXPECT_EQ(c.expected, target) << c.name;
        }
    }
}
