// Scrolling a real grid window: scroll-bar codes, the wheel, ensure-visible now and by timer 4, the wheel
// setting from the registry, and pixels moved by a short scroll.
#include "ViewFixture.h"

#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "support/PumpUntil.h"

using namespace Quorix::GUI;
using namespace QxTest;

// Checks how vertical scrolling moves m_layout.topRow and which pixels it leaves for repainting,
// on a real window filled by AddRows. Input arrives as window messages or as direct calls into
// m_impl, and results are read back from the layout record, the scroll bar or the update region.
// Expected rows are derived from ClientHeight() and the row height, so they follow the real client
// area. Where a test needs the grid to count as painted, it sets paintedSinceScroll by hand.
TEST_F(ViewTest, ScrollBarCodesMoveTheTopRow)
{
    AddRows(ListScrolling, 30);
    const int fit = ClientHeight() / kRowHeightPx;
    const int largest = 30 - fit;
    // Steps build on each other: each starts from the row the previous one left. With a client
    // height of 200 px, fit is 10 and the expected rows run 1, 10, 9, 20, 20, 0; a page is fit - 1
    // rows, so one old row stays in view.
    struct Step
    {
        const char* name;
        UINT code;
        int expected;
    } const kSteps[] = {
        {"line down", SB_LINEDOWN, 1},
        {"page down", SB_PAGEDOWN, 1 + fit - 1},
        {"line up", SB_LINEUP, fit - 1},
        {"bottom", SB_BOTTOM, largest},
        {"line down at the bottom stays", SB_LINEDOWN, largest},
        {"top", SB_TOP, 0},
    };
    for (const Step& s : kSteps)
    {
        m_grid->SendMessage(WM_VSCROLL, MAKEWPARAM(s.code, 0), 0);
        EXPECT_EQ(s.expected, m_impl->m_layout.topRow) << s.name;
        EXPECT_EQ(std::max(s.expected, 0), VerticalBar().nPos) << s.name;
    }
}

TEST_F(ViewTest, WheelScrollsByTheConfiguredLines)
{
    AddRows(ListScrolling, 30);
    m_impl->m_layout.wheelLines = 3;
    // The wheel delta travels in the high word, hence the cast of -120 to 16 bits. A negative
    // delta scrolls down, here from row 0 to row 3.
    m_grid->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(3, m_impl->m_layout.topRow) << "a real wheel message";
    // 60 is half of the 120 units in a notch: 60 * 3 / 120 = 1.5, cut to one line, so row 3
    // becomes row 2.
    m_impl->OnMouseWheel(60);
    EXPECT_EQ(2, m_impl->m_layout.topRow) << "half a notch of three lines is one line";
    m_impl->m_layout.wheelLines = -1;
    m_impl->OnMouseWheel(60);
    EXPECT_EQ(2, m_impl->m_layout.topRow) << "half a notch in page mode does nothing";
    m_impl->OnMouseWheel(-120);
    EXPECT_EQ(2 + ClientHeight() / kRowHeightPx - 1, m_impl->m_layout.topRow) << "one page";
}

TEST_F(ViewTest, WheelKeepsTheRubberBandAnchorOnItsRow)
{
    AddRows(ListScrolling, 30);
    m_impl->m_layout.wheelLines = 2;
    m_impl->m_band.active = true;
    m_impl->m_band.list = ListScrolling;
    // The band is set up by hand, without a mouse drag. Two rows of 20 px take the anchor from 100
    // to 60, and the opposite notch brings it back.
    m_impl->m_band.anchor = POINT{10, 100};
    m_impl->OnMouseWheel(-120);
    EXPECT_EQ(100 - 2 * kRowHeightPx, m_impl->m_band.anchor.y) << "rows moved up under the anchor";
    m_impl->OnMouseWheel(120);
    EXPECT_EQ(100, m_impl->m_band.anchor.y);
    m_impl->m_band.active = false;
}

TEST_F(ViewTest, EnsureVisibleRunsNowOrByTimerFour)
{
    AddRows(ListScrolling, 40);
    const int fit = ClientHeight() / kRowHeightPx;
    // With 1 the request runs at once and resets the value to 0, so the next request is only
    // stored. If ten rows fit, row 20 gives top row 11 and row 35 later gives 26.
    m_impl->m_layout.paintedSinceScroll = 1;
    m_impl->EnsureVisible(20, nullptr);
    EXPECT_EQ(20 - (fit - 1), m_impl->m_layout.topRow) << "row 20 becomes the last fully visible row";
    EXPECT_EQ(0, m_impl->m_layout.paintedSinceScroll);
    m_impl->EnsureVisible(35, nullptr);
    EXPECT_EQ(20 - (fit - 1), m_impl->m_layout.topRow) << "before a repaint the second request waits";
    EXPECT_EQ(35, m_impl->m_layout.deferredEnsureIndex);
    EXPECT_TRUE(PumpUntil([&] { return m_impl->m_layout.topRow == 35 - (fit - 1); })) << "timer 4 ran it";
    EXPECT_EQ(-1, m_impl->m_layout.deferredEnsureIndex) << "and forgot it";

    m_impl->m_layout.paintedSinceScroll = 1;
    m_impl->EnsureVisible(2, nullptr);
    EXPECT_EQ(2, m_impl->m_layout.topRow) << "a row above the top row becomes the top row";
    m_impl->m_layout.paintedSinceScroll = 1;
    m_impl->EnsureVisible(99, nullptr);
    EXPECT_EQ(2, m_impl->m_layout.topRow) << "out of range is ignored";
    EXPECT_EQ(1, m_impl->m_layout.paintedSinceScroll);
}

TEST_F(ViewTest, EnsureVisibleOfATallRowMakesItTheTopRow)
{
    AddRows(ListScrolling, 10);
    Row(ListScrolling, 6)->SetHeight(ClientHeight() + 50);
    m_impl->m_layout.paintedSinceScroll = 1;
    // Index -1 leaves the row to be found from the pointer. The row is taller than the client
    // area, so it can't be made fully visible.
    m_impl->EnsureVisible(-1, Row(ListScrolling, 6));
    EXPECT_EQ(6, m_impl->m_layout.topRow);
}

TEST_F(ViewTest, WheelLinesComeFromTheDesktopSetting)
{
    // Whatever the prefix holds: the grid's reading matches a direct read of the value.
    int expected = 3;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS)
    {
        char text[128] = {};
        // One byte is held back so that the text stays zero-terminated even if the stored value
        // has no terminator.
        DWORD size = sizeof(text) - 1;
        DWORD type = 0;
        if (RegQueryValueExA(key, "WheelScrollLines", nullptr, &type, reinterpret_cast<BYTE*>(text), &size) ==
                ERROR_SUCCESS &&
            type == REG_SZ)
            expected = static_cast<int>(strtoul(text, nullptr, 10));
        RegCloseKey(key);
    }
    m_impl->m_layout.wheelLines = 3;
    m_impl->ReadWheelLines();
    EXPECT_EQ(expected, m_impl->m_layout.wheelLines) << "a missing value keeps 3";
}

TEST_F(ViewTest, ShortScrollsMovePixelsAndRepaintOnlyTheNewBand)
{
    AddRows(ListScrolling, 30);
    PumpPending();
    // Clears what is still invalid, so the update rectangle read below comes from the scroll
    // alone.
    m_grid->ValidateRect(nullptr);
    m_impl->SetTopRow(2, true);
    RECT update = {};
    ASSERT_TRUE(m_grid->GetUpdateRect(&update, FALSE));
    EXPECT_GT(update.top, kRowHeightPx) << "scrolling down two rows leaves the top of the area valid";
    m_grid->ValidateRect(nullptr);
    // Going from row 2 to row 1 moves the pixels down 20 px: row 1 enters at 0 to 20 and row 2
    // lands at 20 to 40.
    m_impl->SetTopRow(1, true);
    ASSERT_TRUE(m_grid->GetUpdateRect(&update, FALSE));
    EXPECT_EQ(0, update.top);
    EXPECT_GE(update.bottom, 2 * kRowHeightPx) << "the incoming row and the old top row's new place";
    EXPECT_LT(update.bottom, ClientHeight()) << "not a full repaint";
}

TEST_F(ViewTest, ScrollUpPastATallTopRowLeavesNoStaleStrip)
{
    AddRows(ListScrolling, 30);
    Row(ListScrolling, 5)->SetHeight(60);
    m_impl->SetTopRow(5, false);
    m_impl->UpdateLayout();
    PumpPending();
    m_grid->ValidateRect(nullptr);
    m_impl->SetTopRow(4, true); // 20 px distance, old top row 60 px tall
    RECT update = {};
    ASSERT_TRUE(m_grid->GetUpdateRect(&update, FALSE));
    EXPECT_EQ(0, update.top);
    EXPECT_GE(update.bottom, kRowHeightPx + 60) << "row 4 and the old top row's new place are repainted";
}
