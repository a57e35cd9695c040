// Layout numbers of a real grid window: bands, row rectangles, visibility, scroll-bar ranges, row heights,
// the background picture and the back buffer.
#include "ViewFixture.h"

#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "support/DibSection.h"
#include "support/PumpUntil.h"

#include <algorithm>
#include <vector>

using namespace Quorix::GUI;
using namespace QxTest;

namespace
{

bool Equal(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != FALSE;
}

} // namespace

// No header is installed, so the fixed rows start at 0 and end at 2 * 20 = 40. The scrolling area
// follows the 2 px separator at 42 and moves up to 40 when the separator is hidden.
TEST_F(ViewTest, BandsAreStackedFromTheClientTop)
{
    AddRows(ListFixed, 2);
    AddRows(ListScrolling, 20);
    RECT client = {};
    m_grid->GetClientRect(&client);
    RECT fixed = {};
    RECT scrolling = {};
    m_impl->GetFixedArea(fixed);
    m_impl->GetScrollableArea(scrolling);
    EXPECT_TRUE(Equal(RECT{0, 0, client.right, 40}, fixed)) << "two fixed rows of 20 px";
    EXPECT_TRUE(Equal(RECT{0, 42, client.right, client.bottom}, scrolling)) << "after the 2 px separator";
    m_grid->ShowSeparator(false);
    m_impl->GetScrollableArea(scrolling);
    EXPECT_EQ(40, scrolling.top) << "a hidden separator takes no room";
}

TEST_F(ViewTest, RowRectanglesAreClippedToTheirArea)
{
    const int rowHeight = 30;
    AddRows(ListScrolling, 20, rowHeight);
    const int height = ClientHeight();
    const int partial = height / rowHeight; // the row cut by the bottom edge
    // The clipping checks need a row that is cut by the bottom edge. A client height of 200, for
    // example, gives partial = 6 and a row from 180 to 200 that shows 20 of its 30 px.
    ASSERT_GT(height % rowHeight, 0) << "the fixture's height leaves a partly visible row";
    const RECT cut = RowRect(ListScrolling, partial);
    EXPECT_EQ(partial * rowHeight, cut.top);
    EXPECT_EQ(height, cut.bottom) << "the partly visible row is clipped";
    EXPECT_TRUE(Equal(RECT{0, 0, 0, 0}, RowRect(ListScrolling, partial + 1))) << "the next one is off screen";
    // The cut row still counts as visible, here and in IsRowVisible. The rows per page count only
    // the rows that fit fully.
    EXPECT_EQ(partial, m_impl->GetLastVisibleIndex(ListScrolling));
    EXPECT_TRUE(m_impl->IsRowVisible(partial, ListScrolling, nullptr));
    EXPECT_FALSE(m_impl->IsRowVisible(partial + 1, ListScrolling, nullptr));

    m_impl->SetTopRow(3, true);
    EXPECT_TRUE(Equal(RECT{0, 0, 0, 0}, RowRect(ListScrolling, 2))) << "above the top row";
    RECT full = {};
    // The last argument asks for the rectangle without clipping, so rows off screen get real
    // coordinates. With top row 3, row 1 starts at (1 - 3) * 30 = -60 and row 19 at 16 * 30 = 480.
    m_impl->GetItemRect(Row(ListScrolling, 1), full, true);
    EXPECT_EQ(-2 * rowHeight, full.top) << "the full rectangle of a row above the top row";
    EXPECT_EQ(-rowHeight, full.bottom);
    m_impl->GetItemRect(Row(ListScrolling, 19), full, true);
    EXPECT_EQ(16 * rowHeight, full.top) << "and of one below the area";
}

TEST_F(ViewTest, VerticalBarCountsRows)
{
    AddRows(ListScrolling, 20);
    const SCROLLINFO bar = VerticalBar();
    EXPECT_EQ(0, bar.nMin);
    // The range is inclusive, so twenty rows give 0 to 19.
    EXPECT_EQ(19, bar.nMax);
    EXPECT_EQ(static_cast<UINT>(ClientHeight() / kRowHeightPx), bar.nPage) << "fully visible rows";
    EXPECT_EQ(ClientHeight() / kRowHeightPx, m_impl->GetRowsPerPage(true));
    m_impl->SetTopRow(5, true);
    EXPECT_EQ(5, VerticalBar().nPos);
}

TEST_F(ViewTest, SetItemHeightTakesOnlyNewPositiveHeights)
{
    AddRows(ListScrolling, 3);
    CGridItem* row = Row(ListScrolling, 1);
    for (int refused : {0, -5, kRowHeightPx})
    {
        // Set to the row count, above the index of the row under test. A relayout request for row
        // 1 would have to lower it, so an unchanged 3 shows that the height was refused without
        // one.
        m_impl->m_layout.lowestChangedIndex = 3;
        m_impl->SetItemHeight(row, refused);
        EXPECT_EQ(kRowHeightPx, row->GetHeight()) << refused;
        EXPECT_EQ(3, m_impl->m_layout.lowestChangedIndex) << "no relayout for " << refused;
    }
    // The row after the changed one starts below row 0 at its old height and row 1 at 35 px.
    m_impl->SetItemHeight(row, 35);
    EXPECT_EQ(35, row->GetHeight());
    EXPECT_EQ(kRowHeightPx + 35, RowRect(ListScrolling, 2).top) << "the next row moved down";
}

// A walk that adds up row heights until an area is full makes no progress on rows of 0 px. It has
// to end at the row count instead, and the height for empty rows is held at 1 or more.
TEST_F(ViewTest, RowsOfNoHeightKeepEveryWalkFinite)
{
    m_impl->m_pScrollingRows->SetDefaultRowHeight(0, true);
    EXPECT_EQ(1, m_impl->GetEmptyRowHeight()) << "empty rows are never 0 px tall";
    m_impl->m_pScrollingRows->SetDefaultRowHeight(-7, true);
    EXPECT_EQ(1, m_impl->GetEmptyRowHeight());
    AddRows(ListScrolling, 5, 0);
    EXPECT_EQ(4, m_impl->GetLastVisibleIndex(ListScrolling)) << "rows of 0 px all start above the bottom";
    // All five rows fit into a page, so a page down has nowhere to go and the top row stays 0.
    EXPECT_EQ(5, m_impl->GetRowsPerPage(true));
    m_grid->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    EXPECT_EQ(0, m_impl->m_layout.topRow) << "everything fits";
}

TEST_F(ViewTest, ManyDisplayChangesPostOneRelayout)
{
    AddRows(ListScrolling, 1);
    // Lets the relayout caused by the first row run, so that the count below belongs to the burst
    // alone.
    PumpPending();
    AddRows(ListScrolling, 50);
    EXPECT_EQ(1, m_impl->m_layout.relayoutPending) << "a burst of rows posts one relayout";
    EXPECT_TRUE(PumpUntil([&] { return m_impl->m_layout.relayoutPending == 0; }));
    // The one relayout covers the whole burst: 1 + 50 rows give a largest index of 50.
    EXPECT_EQ(50, VerticalBar().nMax);
}

TEST_F(ViewTest, BackBufferFollowsPictureAndSwitch)
{
    EXPECT_NE(nullptr, m_impl->m_view.pBackBuffer) << "double buffering is on by default";
    // The back buffer exists while either double buffering or a picture needs it. Switching off
    // the first with no picture set must release it, and the picture set below brings it back.
    m_impl->EnableDoubleBuffering(false);
    EXPECT_EQ(nullptr, m_impl->m_view.pBackBuffer) << "no picture and no double buffering: no buffer";

    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(100, 30, 1, 32, nullptr));
    CBackgroundImage image;
    image.SetBitmap(&picture);
    image.SetMode(2);
    m_impl->SetBackgroundImage(image);
    // Setting an image only posts the rebuild, so messages must be pumped before the rendered
    // picture exists. The later steps call RebuildBackground directly instead of waiting.
    EXPECT_TRUE(PumpUntil([&] { return m_impl->m_view.pRenderedBackground != nullptr; })) << "posted rebuild ran";
    EXPECT_NE(nullptr, m_impl->m_view.pBackBuffer) << "a picture needs the buffer";
    RECT client = {};
    m_grid->GetClientRect(&client);
    EXPECT_TRUE(Equal(client, m_impl->m_view.renderedRect)) << "tiled covers the client";

    image.SetMode(0);
    m_impl->SetBackgroundImage(image);
    m_impl->RebuildBackground();
    EXPECT_EQ((client.right - 100) / 2, m_impl->m_view.renderedRect.left) << "centred";

    CBitmap empty;
    ASSERT_TRUE(empty.CreateBitmap(0, 0, 1, 32, nullptr) || true);
    // An image without a bitmap counts as no picture. Double buffering is still off, so the
    // rendered copy and the back buffer both have to go.
    image.SetBitmap(nullptr);
    m_impl->SetBackgroundImage(image);
    m_impl->RebuildBackground();
    EXPECT_EQ(nullptr, m_impl->m_view.pRenderedBackground);
    EXPECT_EQ(nullptr, m_impl->m_view.pBackBuffer);
    // Takes the rebuilds that are still posted out of the queue before the image is reset.
    PumpPending();
    m_impl->SetBackgroundImage(CBackgroundImage());
}

namespace
{

// Copies a device bitmap into a DIB section for reading.
void CopyBitmap(CBitmap& bitmap, CDibSection& dib)
{
    HDC source = CreateCompatibleDC(dib.GetDC());
    HGDIOBJ old = SelectObject(source, static_cast<HBITMAP>(bitmap));
    // The pixels go into a DIB section because its memory can be read directly.
    BitBlt(dib.GetDC(), 0, 0, dib.GetWidth(), dib.GetHeight(), source, 0, 0, SRCCOPY);
    // The bitmap must be selected out again before the DC is deleted. A bitmap can be selected
    // into only one DC at a time, so leaving it there would block its next use.
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace

TEST_F(ViewTest, BackgroundIsRenderedOncePerSize)
{
    const int w = 100;
    const int h = 30;
    std::vector<DWORD> bits(static_cast<size_t>(w * h), 0x00FF0000); // red, as 0x00RRGGBB
    for (int x = 0; x < w; ++x)
        bits[static_cast<size_t>(x)] = 0x000000FF; // a blue top line shows where each copy starts
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(w, h, 1, 32, bits.data()));
    CBackgroundImage image;
    image.SetBitmap(&picture);
    RECT client = {};
    m_grid->GetClientRect(&client);
    CDibSection dib(client.right, client.bottom);
    ASSERT_TRUE(dib.IsValid());
    // With copies of 100 by 30, the point (150, 30) lies in the second column on the top line of
    // the second row, which is blue. At y 45 it is 15 lines further down and red. The bitmap's
    // words are 0x00RRGGBB while a COLORREF keeps red in the lowest byte, so the expected colours
    // are built with RGB.
    struct Case
    {
        const char* name;
        int mode;
        POINT at;
        COLORREF expected;
    } const kCases[] = {
        {"tiled: the second row of copies starts at y 30", 2, {150, 30}, RGB(0, 0, 255)},
        {"tiled: inside a copy", 2, {150, 45}, RGB(255, 0, 0)},
        {"stretched: the picture fills the client", 1, {client.right - 2, client.bottom - 2}, RGB(255, 0, 0)},
        {"centred: the picture sits in the middle", 0, {client.right / 2, client.bottom / 2}, RGB(255, 0, 0)},
    };
    for (const Case& c : kCases)
    {
        image.SetMode(c.mode);
        m_impl->SetBackgroundImage(image);
        m_impl->RebuildBackground();
        ASSERT_NE(nullptr, m_impl->m_view.pRenderedBackground) << c.name;
        // Green does not occur in the picture, so a point that the copy failed to reach cannot
        // pass for red or blue.
        dib.Fill(RGB(0, 255, 0));
        CopyBitmap(*m_impl->m_view.pRenderedBackground, dib);
        EXPECT_TRUE(ColorsNear(c.expected, dib.GetPixel(c.at.x, c.at.y), 1)) << c.name;
    }
    PumpPending();
    // The fixture outlives the local bitmap, so the view has to let go of the picture before the
    // test returns.
    m_impl->SetBackgroundImage(CBackgroundImage());
    m_impl->RebuildBackground();
}

TEST_F(ViewTest, HorizontalBarCountsPixelsAndStepsByColumns)
{
    CHeader header(false);
    const int widths[] = {50, 80, 300, 60};
    for (int id = 0; id < 4; ++id)
        ASSERT_TRUE(
            header.AddColumn(new CColumn(id, "c", widths[id], 0, false, -1, -1, nullptr, nullptr, nullptr, "")));
    header.SetFixedColumnCount(1);
    m_grid->SetHeader(&header);
    header.SetHeight(18); // after installing, which measures the header with the grid's font
    AddRows(ListScrolling, 5);
    SCROLLINFO bar = {};
    bar.cbSize = sizeof(bar);
    bar.fMask = SIF_ALL;
    GetScrollInfo(m_grid->m_hWnd, SB_HORZ, &bar);
    // The total width is 50 + 80 + 300 + 60 = 490, and the inclusive range ends at 489.
    EXPECT_EQ(489, bar.nMax) << "fixed plus scrolling width, less one";
    RECT scrolling = {};
    m_impl->GetScrollableArea(scrolling);
    EXPECT_EQ(static_cast<UINT>(scrolling.right - scrolling.left), bar.nPage);
    EXPECT_EQ(18, scrolling.top) << "below the header band";
    m_grid->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
    EXPECT_EQ(80, m_impl->GetScrollPos(SB_HORZ, false));
    m_grid->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
    // The last position at which a full page still fits. A page of 300 px would give 489 - 300 + 1
    // = 190, and the step to 380 would stop there. That is why the smaller of the two is expected.
    const int lastPos = bar.nMax - static_cast<int>(bar.nPage) + 1;
    EXPECT_EQ(std::min(380, lastPos), m_impl->GetScrollPos(SB_HORZ, false))
        << "past the wide column in one step (the bar stops at its last position)";
    m_grid->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LEFT, 0), 0);
    EXPECT_EQ(0, m_impl->GetScrollPos(SB_HORZ, false));
    // The header is a local object and the grid lives on in the fixture, so it is uninstalled
    // before it goes out of scope.
    m_grid->SetHeader(nullptr);
}
