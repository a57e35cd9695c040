// The header band under the mouse: resizing, auto-fit, caption clicks that sort, and column moves.
#include "MouseFixture.h"

#include "grid/header/Column.h"
#include "grid/header/SortInfo.h"
#include "support/PngWriter.h"
#include "support/PumpUntil.h"

#include <commctrl.h>

#include <vector>

namespace QxTest
{

using namespace Quorix::GUI;

namespace
{

// Half of the 20 px band, y 10, so a press at this height is well inside the header.
const int kHeaderY = kMouseHeaderHeightPx / 2;

// Lists column ids from left to right. The fixture adds ids 1, 2, 3 in that order, so {2, 1, 3}
// means column 1 now stands second.
std::vector<int> VisibleOrder(const CHeader& header)
{
    std::vector<int> ids;
    for (int i = 0; i < header.GetVisibleColumnCount(); ++i)
        ids.push_back(header.GetVisibleColumn(i)->GetId());
    return ids;
}

// The pixels of an image-list bitmap, top-down 32-bit.
std::vector<DWORD> BitmapPixels(HBITMAP bitmap, int width, int height)
{
    // One DWORD per pixel; at 32 bits a row needs no padding, so pixel (x, y) is at y * width + x.
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height asks for the top row first. With a positive one the rows would come bottom
    // up and the y values used by the tests would be mirrored.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return pixels;
}

} // namespace

// The width follows the cursor itself, not the distance moved: column 1 starts at x 0 and is
// grabbed at 62, yet moving to 100 gives a width of 100, not 98.
TEST_F(MouseTest, PressRightOfAnEdgeResizesAndKeepsTwoPixels)
{
    CColumn* first = m_header->GetColumnById(1);
    Press(kMouseColumnWidthPx + 2, kHeaderY);
    EXPECT_EQ(MouseResizingColumn, m_impl->m_header.columnDragging) << "2 px right of the edge";
    EXPECT_EQ(1, m_impl->m_header.draggedColumnId) << "the column left of the edge";
    MoveTo(100, kHeaderY);
    EXPECT_EQ(100, first->GetWidth());
    EXPECT_EQ(m_impl->m_header.hResizeCursor, GetCursor());
    // The button is still down and the grid holds the capture, so a point left of the client area
    // still reaches it. The width stops at 2 instead of going negative.
    MoveTo(-6, kHeaderY);
    EXPECT_EQ(2, first->GetWidth()) << "left of the left edge + 2";
    Release(-6, kHeaderY);
    EXPECT_EQ(MouseIdle, m_impl->m_header.columnDragging);
    // The id returns to -2 once no column is being dragged.
    EXPECT_EQ(-2, m_impl->m_header.draggedColumnId);
    EXPECT_EQ(std::vector<int>({1, 2, 3}), VisibleOrder(*m_header)) << "a resize moves nothing";
}

TEST_F(MouseTest, ResizeCursorIsTwoBarsWithOutwardArrowheads)
{
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(m_impl->m_header.hResizeCursor, &info));
    EXPECT_FALSE(info.fIcon);
    // The hotspot is the centre of the 32 x 32 cursor, between the two bars.
    EXPECT_EQ(16u, info.xHotspot);
    EXPECT_EQ(16u, info.yHotspot);
    ASSERT_EQ(nullptr, info.hbmColor) << "a monochrome cursor";
    // AND mask over XOR mask, 32 x 64.
    const std::vector<DWORD> mask = BitmapPixels(info.hbmMask, 32, 64);
    // Reads the AND mask, the upper 32 rows. The top byte is masked off because it carries no
    // colour in this format. With the XOR mask zero, a black pixel here is drawn black and a white
    // one lets the screen show through.
    auto andBlack = [&](int x, int y) { return (mask[y * 32 + x] & 0xFFFFFF) == 0; };
    struct Point
    {
        const char* name;
        int x, y;
        bool black;
    };
    // The points sit in pairs on both sides of an outline: the left bar is black at y 8 and clear
    // at y 7. Apart from the two between the bars, the right half is the left half turned by 180
    // degrees, (x, y) to (31 - x, 31 - y), so the left tip (9, 15) matches the right tip (22, 16).
    const Point points[] = {
        {"left bar top", 14, 8, true},
        {"left bar bottom", 14, 23, true},
        {"right bar top", 17, 8, true},
        {"right bar bottom", 17, 23, true},
        {"above the left bar", 14, 7, false},
        {"below the right bar", 17, 24, false},
        {"between the bars", 15, 15, false},
        {"between the bars", 16, 12, false},
        {"left arrow tip", 9, 15, true},
        {"right arrow tip", 22, 16, true},
        {"left of the left tip", 8, 15, false},
        {"right of the right tip", 23, 16, false},
        {"left arrow top row", 12, 12, true},
        {"left arrow top row ends", 11, 12, false},
        {"right arrow bottom row", 19, 19, true},
        {"right arrow bottom row ends", 20, 19, false},
        {"above the arrows", 13, 11, false},
        {"below the arrows", 18, 20, false},
    };
    for (const Point& p : points)
        EXPECT_EQ(p.black, andBlack(p.x, p.y)) << p.name << " (" << p.x << "," << p.y << ")";
    // Rows 32 to 63 are the XOR mask; a set bit there would invert or whiten the screen instead of
    // leaving it alone.
    int xorSet = 0;
    for (int y = 32; y < 64; ++y)
        for (int x = 0; x < 32; ++x)
            xorSet += (mask[y * 32 + x] & 0xFFFFFF) != 0 ? 1 : 0;
    EXPECT_EQ(0, xorSet) << "the XOR mask is all zero";
    // GetIconInfo hands out a copy of the mask that the caller must delete; the colour bitmap was
    // null, so there is no second one.
    DeleteObject(info.hbmMask);
}

TEST_F(MouseTest, HoveringAnEdgeShowsTheResizeCursor)
{
    // x 121 is 1 px right of the edge between columns 2 and 3; x 100 below is 20 px left of it,
    // inside column 2.
    MoveTo(2 * kMouseColumnWidthPx + 1, kHeaderY);
    EXPECT_EQ(m_impl->m_header.hResizeCursor, GetCursor());
    MoveTo(2 * kMouseColumnWidthPx - 20, kHeaderY);
    EXPECT_NE(m_impl->m_header.hResizeCursor, GetCursor()) << "inside a caption";
}

TEST_F(MouseTest, CaptionPressSortsUnlessMovedBeyondFourPixels)
{
    struct Case
    {
        const char* name;
        int dx;
        int dy;
        int expectedLevels;
    };
    // The moves start at x 30, y 5. Even the longest ones end at x 25 or 35, inside column 1, and
    // y 9 is still inside the header, so only the distance decides between click and move.
    const Case cases[] = {
        {"4 px right is a click", 4, 0, 1},
        {"4 px down is a click", 0, 4, 1},
        {"5 px right starts a move", 5, 0, 0},
        {"5 px left starts a move", -5, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Otherwise the level from an earlier click would still be counted in this case.
        m_header->ClearSort();
        const int x = kMouseColumnWidthPx / 2;
        Press(x, 5);
        EXPECT_EQ(MouseHeaderPressed, m_impl->m_header.columnDragging) << c.name;
        MoveTo(x + c.dx, 5 + c.dy);
        Release(x + c.dx, 5 + c.dy);
        EXPECT_EQ(c.expectedLevels, m_header->GetSortLevelCount()) << c.name;
        // Without a sort level there is no entry 0 to read.
        if (c.expectedLevels == 1)
        {
            EXPECT_EQ(1, m_header->GetSortInfo(0).m_columnId) << c.name;
        }
        EXPECT_EQ(std::vector<int>({1, 2, 3}), VisibleOrder(*m_header)) << c.name << ": dropped on itself";
        EXPECT_EQ(MouseIdle, m_impl->m_header.columnDragging) << c.name;
        EXPECT_EQ(nullptr, m_impl->m_header.pColumnDragImage) << c.name;
    }
}

// Column 1 is sorted first, Ctrl on column 3 (x 130) adds it as the second level, and Shift on
// column 2 (x 70) empties the sort although that column was not part of it.
TEST_F(MouseTest, ShiftClickOnCaptionClearsTheSortAndCtrlClickAddsALevel)
{
    Click(kMouseColumnWidthPx / 2, kHeaderY);
    ASSERT_EQ(1, m_header->GetSortLevelCount());
    ClickWithKey(VK_CONTROL, kMouseColumnWidthPx * 2 + 10, kHeaderY);
    ASSERT_EQ(2, m_header->GetSortLevelCount());
    EXPECT_EQ(3, m_header->GetSortInfo(1).m_columnId);
    ClickWithKey(VK_SHIFT, kMouseColumnWidthPx + 10, kHeaderY);
    EXPECT_EQ(0, m_header->GetSortLevelCount());
}

TEST_F(MouseTest, DraggedCaptionLandsBeforeOrAfterTheTargetsMiddle)
{
    struct Case
    {
        const char* name;
        int dropX; // column 3 spans 120..180, middle 150
        // Counted in the order before the drop, with the dragged column still in place: 2 is the
        // gap before column 3, 3 the gap after it. Dropping column 1 at x 140, left of 150, gives
        // 2 and so {2, 1, 3}.
        int expectedDropIndex;
        std::vector<int> expectedOrder;
    };
    const Case cases[] = {
        {"left half of the last column: before it", 140, 2, {2, 1, 3}},
        {"right half of the last column: after it", 165, 3, {2, 3, 1}},
    };
    for (const Case& c : cases)
    {
        // Undoes the drop of the previous case. In the first case column 1 already stands before
        // column 2, and the call must still answer true.
        ASSERT_TRUE(m_header->MoveColumnBefore(1, 2)) << c.name;
        ASSERT_EQ(std::vector<int>({1, 2, 3}), VisibleOrder(*m_header)) << c.name;
        Press(20, kHeaderY);
        // 20 px is beyond the 4 px a click allows, so the press becomes a move while the cursor is
        // still over column 1.
        MoveTo(40, kHeaderY);
        EXPECT_EQ(MouseMovingColumn, m_impl->m_header.columnDragging) << c.name;
        EXPECT_EQ(1, m_impl->m_header.draggedColumnId) << c.name;
        EXPECT_NE(nullptr, m_impl->m_header.pColumnDragImage) << c.name << ": the drag image";
        MoveTo(c.dropX, kHeaderY);
        EXPECT_EQ(c.expectedDropIndex, m_impl->m_mouse.dropIndex) << c.name;
        Release(c.dropX, kHeaderY);
        EXPECT_EQ(c.expectedOrder, VisibleOrder(*m_header)) << c.name;
        EXPECT_EQ(0, m_header->GetSortLevelCount()) << c.name << ": a move is no click";
        EXPECT_EQ(MouseIdle, m_impl->m_header.columnDragging) << c.name;
        EXPECT_EQ(nullptr, m_impl->m_header.pColumnDragImage) << c.name;
    }
}

TEST_F(MouseTest, MovedColumnsDragImageShowsItsHeader)
{
    Press(20, kHeaderY);
    MoveTo(40, kHeaderY);
    // The image exists only while the move lasts, so everything is read from it before the Release
    // at the end.
    CImageList* image = m_impl->m_header.pColumnDragImage;
    ASSERT_NE(nullptr, image);
    IMAGEINFO info = {};
    ASSERT_TRUE(ImageList_GetImageInfo(image->GetSafeHandle(), 0, &info));
    const int width = info.rcImage.right - info.rcImage.left;
    const int height = info.rcImage.bottom - info.rcImage.top;
    EXPECT_EQ(kMouseColumnWidthPx, width);
    EXPECT_EQ(kMouseHeaderHeightPx, height);
    const std::vector<DWORD> colour = BitmapPixels(info.hbmImage, width, height);
    const std::vector<DWORD> mask = BitmapPixels(info.hbmMask, width, height);
    int opaque = 0;
    std::vector<std::uint8_t> rgba;
    for (size_t i = 0; i < colour.size(); ++i)
    {
        // In an image list mask black means opaque and white means transparent.
        const bool shown = (mask[i] & 0xFFFFFF) == 0;
        opaque += shown ? 1 : 0;
        // A pixel is 0x00RRGGBB, so 0x00336699 becomes the bytes 0x33, 0x66, 0x99; the fourth byte
        // is the alpha, taken from the mask.
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(colour[i] >> 16), static_cast<std::uint8_t>(colour[i] >> 8),
                                 static_cast<std::uint8_t>(colour[i]), static_cast<std::uint8_t>(shown ? 255 : 0)});
    }
    EXPECT_TRUE(WritePng(ArtifactPath("mouse_column_drag_image.png"), width, height, rgba));
    // The image is 60 x 20, so more than 600 of its 1200 pixels must be opaque.
    EXPECT_GT(opaque, width * height / 2) << "the header is drawn, not only the transparent fill";
    Release(40, kHeaderY);
}

TEST_F(MouseTest, ColumnsThatMayNotMoveStayWhenDragged)
{
    m_header->EnableScrollableColumnMove(false);
    Press(20, kHeaderY);
    MoveTo(40, kHeaderY);
    // Passing the click distance drops the press altogether, so the later release over column 3
    // neither moves nor sorts.
    EXPECT_EQ(MouseIdle, m_impl->m_header.columnDragging) << "the press ends without a move";
    MoveTo(165, kHeaderY);
    Release(165, kHeaderY);
    EXPECT_EQ(std::vector<int>({1, 2, 3}), VisibleOrder(*m_header));
    EXPECT_EQ(0, m_header->GetSortLevelCount()) << "nor is it a click";
}

TEST_F(MouseTest, EscapeCancelsAColumnMove)
{
    Press(20, kHeaderY);
    MoveTo(40, kHeaderY);
    ASSERT_EQ(MouseMovingColumn, m_impl->m_header.columnDragging);
    // The key message is passed straight to PreTranslateMessage, so the test needs no keyboard
    // focus, and the result can be checked at once without pumping.
    MSG escape = {m_grid->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1, 0, {0, 0}};
    m_grid->PreTranslateMessage(&escape);
    EXPECT_EQ(MouseIdle, m_impl->m_header.columnDragging);
    // The left button is still down after the cancel; moving on and letting go must not revive the
    // move.
    MoveTo(165, kHeaderY);
    Release(165, kHeaderY);
    EXPECT_EQ(std::vector<int>({1, 2, 3}), VisibleOrder(*m_header));
}

TEST_F(MouseTest, DoubleClickOnAnEdgeWithoutRowsKeepsTheWidth)
{
    // The first click presses and releases at x 60, where a resize sets the width to the 60 it
    // already has, so any change could only come from the double click.
    DoubleClick(kMouseColumnWidthPx, kHeaderY); // on the edge: the press and release keep the width
    EXPECT_EQ(kMouseColumnWidthPx, m_header->GetColumnById(1)->GetWidth()) << "optimal width 0";
    EXPECT_EQ(MouseIdle, m_impl->m_header.columnDragging);
}

TEST_F(MouseTest, DoubleClickOnAnEdgeFitsTheColumnToItsRows)
{
    AddRows(Quorix::GUI::ListScrolling, 3);
    // Asked before the double click, so the expected width comes from the untouched column. If it
    // were 60, the test would pass even when nothing was fitted, hence the check below.
    const int optimal = m_impl->GetOptimalColumnWidth(-1, kBothLists, 1);
    ASSERT_GT(optimal, 0);
    ASSERT_NE(kMouseColumnWidthPx, optimal) << "the fixture must tell a fit from no change";
    DoubleClick(kMouseColumnWidthPx, kHeaderY);
    EXPECT_EQ(optimal, m_header->GetColumnById(1)->GetWidth());
    EXPECT_EQ(kMouseColumnWidthPx, m_header->GetColumnById(2)->GetWidth());
}

TEST_F(MouseTest, RightButtonCancelsAColumnMove)
{
    Press(20, kHeaderY);
    MoveTo(40, kHeaderY);
    ASSERT_EQ(MouseMovingColumn, m_impl->m_header.columnDragging);
    INPUT right[2] = {};
    right[0].type = right[1].type = INPUT_MOUSE;
    right[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    right[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    // Down and up are sent apart, with pumping in between, so the pressed state is seen before the
    // release follows.
    SendInput(1, &right[0], sizeof(INPUT));
    ASSERT_TRUE(PumpUntil([] { return GetKeyState(VK_RBUTTON) < 0; }));
    SendInput(1, &right[1], sizeof(INPUT));
    // Waits for the cancel itself, so it does not matter whether the press or the release of the
    // right button brings it about.
    ASSERT_TRUE(PumpUntil([&] { return m_impl->m_header.columnDragging == MouseIdle; }));
    EXPECT_EQ(nullptr, m_impl->m_header.pColumnDragImage);
    MoveTo(165, kHeaderY);
    Release(165, kHeaderY);
    EXPECT_EQ(std::vector<int>({1, 2, 3}), VisibleOrder(*m_header));
}

} // namespace QxTest
