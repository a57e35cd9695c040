// The order custom draw called directly with hand-made contexts on a 32-bit DIB: the animation frames, the fixed
// row height, the extra room of the unit-price icon, text colours per status and the document's line.
#include "demo/OrderCustomDraw.h"
#include "demo/Order.h"
#include "demo/TavolinDoc.h"

#include "grid/header/Column.h"
#include "grid/rows/GridItem.h"
#include "presentation/draw/DrawContexts.h"

#include "support/DibSection.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using Quorix::GUI::CColumn;
using Quorix::GUI::CellDrawContext;
using Quorix::GUI::CGridItem;
using Quorix::GUI::GridDrawContext;
using Quorix::GUI::LineDrawContext;

namespace
{

const int kWidthPx = 400;
const int kHeightPx = 16;
const COLORREF kWhite = RGB(255, 255, 255);

// A white 400 x 16 picture, one order's row on it, and a custom draw with both switches on.
class OrderCustomDrawTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dib.IsValid());
        m_dib.Fill(kWhite);
        m_dc.Attach(m_dib.GetDC());
        m_grid.dc = &m_dc;
        // FromHandle gives a wrapper that doesn't own the font, and a stock object needs no
        // deletion, so TearDown has nothing to release for it.
        m_line.info.font = CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        m_line.info.textColor = RGB(0, 0, 0);
        const RECT rect = {0, 0, kWidthPx, kHeightPx};
        m_line.info.visible = m_line.info.full = m_line.info.update = rect;
        m_line.index = 0;
    }
    // CDC's destructor deletes the device context it still holds, but this one belongs to m_dib,
    // so it has to be detached before the fixture goes.
    void TearDown() override { m_dc.Detach(); }

    // Copies m_line.info at the moment of the call but points at m_line itself, so m_line.row must
    // be set before a draw or measure call uses the result.
    CellDrawContext Cell(CColumn* column)
    {
        CellDrawContext cell;
        cell.info = m_line.info;
        cell.line = &m_line;
        cell.column = column;
        return cell;
    }

    // Pixels of the picture within tolerance of the colour.
    int CountNear(COLORREF colour, int tolerance)
    {
        int count = 0;
        for (int y = 0; y < kHeightPx; ++y)
            for (int x = 0; x < kWidthPx; ++x)
                count += QxTest::ColorsNear(m_dib.GetPixel(x, y), colour, tolerance) ? 1 : 0;
        return count;
    }

    QxTest::CDibSection m_dib{kWidthPx, kHeightPx};
    CDC m_dc; // attached to the DIB's DC for the test
    GridDrawContext m_grid;
    LineDrawContext m_line;
    COrderCustomDraw m_draw{false};
};

TEST(OrderAnimationTest, FramesRunEvery300MsShiftedBy30MsPerRow)
{
    struct Case
    {
        unsigned tick;
        int displayIndex;
        int frame;
    };
    // The expected values describe a cycle of 1740 ms: frame 5 runs from 1500 to 1739, and frame 0
    // returns at 1740 and again at 3480, twice that. For row 1, tick 330 less the shift of 30 is
    // 300, the start of frame 1.
    const Case kCases[] = {
        {0, 0, 0},
        {299, 0, 0},
        {300, 0, 1},
        {1499, 0, 4},
        {1500, 0, 5},
        {1739, 0, 5},
        {1740, 0, 0},
        {3480, 0, 0},
        {330, 1, 1},
        {30, 1, 0},
        // Below the shift the difference wraps in unsigned arithmetic: (2^32 - 30) / 300 mod 6 is 5.
        {0, 1, 5},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.frame, COrderCustomDraw::GetAnimationFrame(c.tick, c.displayIndex))
            << "tick " << c.tick << ", display index " << c.displayIndex;
}

TEST_F(OrderCustomDrawTest, RowsAreSixteenPixelsWhateverTheFont)
{
    // A null font and device context must give the same 16 as real ones, so the height can't come
    // from measuring text.
    EXPECT_EQ(16, m_draw.GetLineHeight(nullptr, nullptr));
    EXPECT_EQ(16, m_draw.GetLineHeight(m_line.info.font, &m_dc));
}

TEST_F(OrderCustomDrawTest, UnitPriceColumnKeepsRoomForTheIconWhileIconsShow)
{
    COrder order(3, 2, 0, COrder::kOrdered);
    CGridItem row(nullptr, &order);
    m_line.row = &row;
    CColumn unitPrice(COrder::kUnitPriceField, "Unit price", 80, 0, false, -1, -1, nullptr, nullptr, nullptr, "");
    CColumn count(COrder::kCountField, "Count", 80, 0, false, -1, -1, nullptr, nullptr, nullptr, "");
    const int priceWithIcon = m_draw.MeasureCell(Cell(&unitPrice), m_grid, Quorix::GUI::kPaintAll);
    const int countWithIcons = m_draw.MeasureCell(Cell(&count), m_grid, Quorix::GUI::kPaintAll);
    m_draw.ShowIcons(false);
    // Subtracting cancels the text's own width and leaves just the icon's room, 16 pixels, the
    // same number as the row height.
    EXPECT_EQ(priceWithIcon - kHeightPx, m_draw.MeasureCell(Cell(&unitPrice), m_grid, Quorix::GUI::kPaintAll));
    EXPECT_EQ(countWithIcons, m_draw.MeasureCell(Cell(&count), m_grid, Quorix::GUI::kPaintAll));
    // The row is a local, so the fixture's line must not keep pointing at it after the test body.
    m_line.row = nullptr;
}

TEST_F(OrderCustomDrawTest, TextTakesTheStatusColourOnlyWhileColoursShow)
{
    struct Case
    {
        int status;
        COLORREF colour;
    };
    const Case kCases[] = {
        {COrder::kOrdered, RGB(202, 0, 2)},
        {COrder::kPayed, RGB(0, 66, 118)},
        {COrder::kRefunded, RGB(0, 153, 0)},
        {COrder::kCancelled, RGB(100, 27, 27)},
    };
    CColumn status(COrder::kStatusField, "Status", 100, 1, false, -1, -1, nullptr, nullptr, nullptr, "");
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.status);
        COrder order(3, 2, 0, c.status);
        CGridItem row(nullptr, &order);
        m_line.row = &row;
        m_draw.ShowColors(true);
        // Both passes draw on the same picture, so ink left from one would be counted in the
        // other.
        m_dib.Fill(kWhite);
        m_draw.DrawCell(Cell(&status), m_grid, Quorix::GUI::PaintText);
        // Smoothed glyph edges blend with the white ground and miss a tolerance of 2, so a handful
        // of solid pixels is enough.
        EXPECT_GT(CountNear(c.colour, 2), 5);
        m_draw.ShowColors(false);
        m_dib.Fill(kWhite);
        m_draw.DrawCell(Cell(&status), m_grid, Quorix::GUI::PaintText);
        // The four status colours each have a channel of 100 or more, so the black text of this
        // pass can't be counted as one of them.
        EXPECT_EQ(0, CountNear(c.colour, 2));
        EXPECT_GT(CountNear(RGB(0, 0, 0), 2), 5) << "the grid's own colour";
        m_line.row = nullptr;
    }
}

TEST_F(OrderCustomDrawTest, DocumentRowShowsOneCentredSentence)
{
    CTavolinDoc doc;
    CGridItem row(nullptr, &doc);
    m_line.row = &row;
    m_draw.DrawLine(m_line, m_grid, Quorix::GUI::kPaintAll);
    // Centred: about as much ink on either side of the middle.
    int left = 0;
    int right = 0;
    for (int y = 0; y < kHeightPx; ++y)
        for (int x = 0; x < kWidthPx; ++x)
        {
            if (QxTest::ColorsNear(m_dib.GetPixel(x, y), kWhite, 60))
                continue;
            // Columns 0 to 199 are left and 200 to 399 right, two equal halves.
            if (x < kWidthPx / 2)
                ++left;
            else
                ++right;
        }
    EXPECT_GT(left, 20);
    EXPECT_GT(right, 20);
    // The difference must stay below a quarter of all the ink, kept in integers by multiplying:
    // 110 against 90 gives 80 < 200 and passes, 130 against 70 gives 240 and fails.
    EXPECT_LT(std::abs(left - right) * 4, left + right) << left << " left, " << right << " right";
    m_line.row = nullptr;
}

} // namespace
