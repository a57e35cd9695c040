// The default custom draw: its header and row heights, which cell and line paint formats it picks, and what a
// derived class changes by overriding single operations.
#include "PaintFixture.h"

#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/window/GridDefaults.h"
#include "mfc/afxgdi.h"
#include "presentation/draw/PaintFormats.h"

#include <gtest/gtest.h>

using namespace Quorix::GUI;
using namespace QxTest;

namespace
{

// Counts what it is asked; draws nothing; answers its own width.
class CCountingCellFormat : public ICellPaintFormat
{
public:
    explicit CCountingCellFormat(int width) : m_width(width) {}
    void Draw(const CellDrawContext&, const GridDrawContext&, int) override { ++draws; }
    COLORREF GetBackColor(const CellDrawContext&, const GridDrawContext&, int) override { return 0; }
    COLORREF GetTextColor(const CellDrawContext&, const GridDrawContext&, int) override { return 0; }
    int GetPreferredWidth(const CellDrawContext&, const GridDrawContext&, int) override
    {
        ++measures;
        return m_width;
    }
    RECT GetImageRect(const CellDrawContext&, const GridDrawContext&, int) override { return RECT{}; }
    RECT GetTextRect(const CellDrawContext&, const GridDrawContext&, int) override { return RECT{}; }
    // A clone starts with its counters at zero, so calls made on a clone never show up in the
    // counts of the original.
    ICellPaintFormat* Clone() const override { return new CCountingCellFormat(m_width); }

    int draws = 0;
    int measures = 0;

private:
    int m_width;
};

class CCountingLineFormat : public ILinePaintFormat
{
public:
    // Keeps only the display index and ignores the custom draw passed in, so no cells are drawn
    // for rows that go through this format.
    void Draw(const LineDrawContext& line, const GridDrawContext&, int, ICustomDraw*) override
    {
        indexes.push_back(line.index);
    }
    std::vector<int> indexes;
};

// Picks its own cell format for every cell, and its own line format for every row.
class CPickingDraw : public CCustomDraw
{
public:
    // 77 differs from the 33 of the column's own format in the tests, so a measured width tells
    // which of the two formats answered.
    CPickingDraw() : CCustomDraw(false), cellFormat(77) {}
    ICellPaintFormat* GetCellPaintFormat(CColumn*, Quorix::Common::CDataObject*, CGridItem*, int, int) override
    {
        // The format is a member of this object, so it lives as long as the custom draw and the
        // caller must not delete it.
        return &cellFormat;
    }
    ILinePaintFormat* GetLinePaintFormat(Quorix::Common::CDataObject*, CGridItem*, int, int) override
    {
        return useLineFormat ? &lineFormat : CCustomDraw::GetLinePaintFormat(nullptr, nullptr, 0, 0);
    }
    CCountingCellFormat cellFormat;
    CCountingLineFormat lineFormat;
    bool useLineFormat = false;
};

// GetTextMetrics reports on whichever font is selected, so the font goes in for the query and the
// previous one is put back afterwards. The caller's DC is left as it was.
TEXTMETRIC MetricsOf(CDC& dc, CFont* font)
{
    CFont* previous = dc.SelectObject(font);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(previous);
    return metrics;
}

} // namespace

TEST(CustomDraw, HeaderAndRowHeightsFromTheFontMetrics)
{
    PaintWorld world;
    CCustomDraw draw(false);
    CClientDC dc(&world.grid);
    LOGFONT logFont = {};
    logFont.lfHeight = -21;
    lstrcpyA(logFont.lfFaceName, "Tahoma");
    CFont large;
    ASSERT_TRUE(large.CreateFontIndirect(&logFont));
    const TEXTMETRIC metrics = MetricsOf(dc, &large);
    // If the mapped font were no larger than this, the heights expected below could match by
    // chance with the wrong font selected.
    ASSERT_GT(metrics.tmHeight, 13) << "a font larger than the default";

    GridDrawContext grid;
    grid.header = world.header;
    grid.dc = &dc;
    HeaderDrawContext header;
    header.font = &large;
    // The expectations use the metrics read from the real font, so they hold even where Tahoma is
    // substituted. With a height of 25 and an internal leading of 4, the header gets 25 + 4 + 4 =
    // 33 and a row 25 + 4 / 2 = 27. The halving is an integer division, so an odd leading rounds
    // down.
    EXPECT_EQ(metrics.tmHeight + metrics.tmInternalLeading + 4, draw.GetHeaderHeight(header, grid, kPaintAll));
    EXPECT_EQ(metrics.tmHeight + metrics.tmInternalLeading / 2, draw.GetLineHeight(&large, &dc));

    HeaderDrawContext noFont;
    // If either the font or the header is missing, the metrics are not used and the height falls
    // back to a fixed 20. A row without a font gets 0 instead.
    EXPECT_EQ(20, draw.GetHeaderHeight(noFont, grid, kPaintAll)) << "no header font";
    GridDrawContext noHeader;
    noHeader.dc = &dc;
    EXPECT_EQ(20, draw.GetHeaderHeight(header, noHeader, kPaintAll)) << "no header";
    EXPECT_EQ(0, draw.GetLineHeight(nullptr, &dc)) << "no font";

    // A known font is selected first, so that one left behind by either height call can be told
    // apart from it.
    CFont* selected = dc.SelectObject(CGridDefaults::Instance().GetFont());
    draw.GetLineHeight(&large, &dc);
    draw.GetHeaderHeight(header, grid, kPaintAll);
    // SelectObject returns the font it replaces, so this one call both reveals what the two calls
    // left in the DC and restores the original font. Handles are compared because MFC may return a
    // temporary wrapper object for the same font.
    EXPECT_EQ(CGridDefaults::Instance().GetFont()->GetSafeHandle(), dc.SelectObject(selected)->GetSafeHandle())
        << "the DC's font is put back";
}

TEST(CustomDraw, AColumnsOwnCellFormatDrawsAndMeasuresItsCells)
{
    PaintWorld world;
    CCountingCellFormat* own = new CCountingCellFormat(33);
    world.header->AddColumn(new CColumn(3, "Own", 40, 0, false, -1, -1, nullptr, own, nullptr, ""));
    CCustomDraw draw(false);
    LineDrawContext line;
    CellDrawContext cell;
    // The cell reaches its row through the line, so the link is set even though this line has no
    // row or object.
    cell.line = &line;
    GridDrawContext grid;

    cell.column = world.header->GetColumnById(3);
    EXPECT_EQ(own, draw.GetCellPaintFormat(cell.column, nullptr, nullptr, ListScrolling, 0));
    // The answer is the format's 33, not the column's width of 40, so measuring does not depend on
    // how wide the column is now.
    EXPECT_EQ(33, draw.MeasureCell(cell, grid, kPaintAll));
    draw.DrawCell(cell, grid, kPaintAll);
    // One call each: measuring did not draw, drawing did not measure, and fetching the format did
    // neither.
    EXPECT_EQ(1, own->draws);
    EXPECT_EQ(1, own->measures);

    ICellPaintFormat* fallback = CGridDefaults::Instance().GetCellPaintFormat();
    EXPECT_EQ(fallback, draw.GetCellPaintFormat(world.header->GetColumnById(1), nullptr, nullptr, 2, 0))
        << "a column without its own format";
    EXPECT_EQ(fallback, draw.GetCellPaintFormat(nullptr, nullptr, nullptr, 2, 0)) << "the filler cell";
    EXPECT_EQ(CGridDefaults::Instance().GetLinePaintFormat(), draw.GetLinePaintFormat(nullptr, nullptr, 2, 0));
}

TEST(CustomDraw, AnOverriddenCellFormatChangesMeasuringButNotDrawing)
{
    PaintWorld world;
    CCountingCellFormat* own = new CCountingCellFormat(33);
    world.header->AddColumn(new CColumn(3, "Own", 40, 0, false, -1, -1, nullptr, own, nullptr, ""));
    CPickingDraw draw;
    LineDrawContext line;
    CellDrawContext cell;
    cell.line = &line;
    cell.column = world.header->GetColumnById(3);
    GridDrawContext grid;
    // MeasureCell asks the virtual GetCellPaintFormat, so the override's 77 wins over the 33 of
    // the column's format. DrawCell does not go through the override, so the column's own format
    // does the drawing below. A derived class that wants to change drawing must override more than
    // GetCellPaintFormat.
    EXPECT_EQ(77, draw.MeasureCell(cell, grid, kPaintAll));
    EXPECT_EQ(1, draw.cellFormat.measures);
    draw.DrawCell(cell, grid, kPaintAll);
    EXPECT_EQ(0, draw.cellFormat.draws) << "DrawCell takes the base class's choice";
    EXPECT_EQ(1, own->draws);
}

TEST(CustomDraw, AnOverriddenLineFormatDrawsEveryRowOfThePaint)
{
    PaintWorld world;
    world.Add(world.Fixed(), 1);
    world.Add(world.Scrolling(), 2);
    world.Add(world.Scrolling(), 3);
    CPickingDraw draw;
    draw.useLineFormat = true;
    world.grid.SetCustomDraw(&draw);
    world.Fixed().SetDefaultRowHeight(kRowHeightPx, true); // installing re-measured them with the font
    world.Scrolling().SetDefaultRowHeight(kRowHeightPx, true);
    world.Repaint();
    // One fixed row, the separator, two scrolling rows, then empty rows of 14 px from y 66 to the bottom at 150.
    EXPECT_EQ((std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6, 7}), draw.lineFormat.indexes);
    // draw is destroyed before world, so the grid must stop using it first.
    world.grid.SetCustomDraw(nullptr);
}

TEST(CustomDraw, InstallingOneRemeasuresTheDefaultRowHeights)
{
    class CTallRows : public CCustomDraw
    {
    public:
        CTallRows() : CCustomDraw(false) {}
        // Ignores the font and the DC, so 23 can only come from this override, never from font
        // metrics.
        int GetLineHeight(CFont*, CDC*) override { return 23; }
    } tall;
    PaintWorld world;
    CGridItem* row = world.Add(world.Scrolling(), 1);
    // The row was added at the fixture's 14 px, so the 23 expected below shows that installing
    // reaches existing rows as well as the defaults. tall is declared ahead of world and so
    // outlives the grid that uses it.
    world.grid.SetCustomDraw(&tall);
    EXPECT_EQ(23, world.Fixed().GetDefaultRowHeight());
    EXPECT_EQ(23, world.Scrolling().GetDefaultRowHeight());
    EXPECT_EQ(23, row->GetHeight()) << "existing rows take the new height";
    EXPECT_EQ(23, world.impl->MeasureRowHeight(ListFixed));
    // SetCustomDraw returns the one it replaces. tall lives on the stack, so a grid that deleted
    // it would corrupt memory.
    EXPECT_EQ(&tall, world.grid.SetCustomDraw(nullptr)) << "handed back, not deleted";
}
