// The band walk of one paint rectangle against a recording painter: which bands and rows it paints, where.
#include "grid/view/PaintLoop.h"

#include "grid/rows/RowTypes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace Quorix::GUI;

namespace
{

// Rows of fixed heights per list; logs each paint call as one line.
class CRecordingBands : public IPaintBands
{
public:
    std::vector<int> fixed;     // heights of the displayed fixed rows
    std::vector<int> scrolling; // heights of the displayed scrolling rows
    // Entries stand in call order, so comparing the whole vector checks the sequence and the count
    // of paint calls as well as their rectangles.
    std::vector<std::string> log;

    int GetDisplayedCount(int kind) const override { return static_cast<int>(Heights(kind).size()); }
    // The at() call throws for an index past the displayed rows. The walk must therefore take the
    // height of an empty row from the layout and not ask for it here.
    int GetRowHeight(int kind, int index) const override { return Heights(kind).at(index); }
    // The band is logged as it was handed over, unclipped. An update of y 5 to 15 still gives "H
    // 0,0,100,20", and the separator behaves the same way, while rows arrive cut to the update
    // rectangle.
    void PaintHeaderBand(const RECT& band, const RECT&) override { log.push_back("H " + Text(band)); }
    void PaintSeparator(const RECT& band) override { log.push_back("S " + Text(band)); }
    void PaintListRow(int kind, int index, const RECT& part, const RECT& visible, const RECT& full) override
    {
        std::ostringstream s;
        s << (kind == ListFixed ? "F" : "R") << index << " " << Text(part);
        // The "vis" suffix marks a row that the client area cuts off. A row of 77 to 87 in a
        // client 85 high is visible down to 85 and gets the suffix. A row cut by the update
        // rectangle alone has a smaller part but equal visible and full rectangles, so it gets
        // none.
        if (!EqualRect(&visible, &full))
            s << " vis " << Text(visible);
        log.push_back(s.str());
    }

private:
    const std::vector<int>& Heights(int kind) const { return kind == ListFixed ? fixed : scrolling; }
    static std::string Text(const RECT& r)
    {
        std::ostringstream s;
        s << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        return s.str();
    }
};

// Shared geometry of the cases: 100 wide, header at 0 to 20, separator 3 high, empty rows 10 high,
// first scrolling row on top. Changing a number here moves the expected strings of the cases
// below.
PaintBandLayout Layout(int clientHeight)
{
    PaintBandLayout layout;
    layout.client = RECT{0, 0, 100, clientHeight};
    layout.headerShown = true;
    layout.headerHeightPx = 20;
    layout.separatorHeightPx = 3;
    layout.topRow = 0;
    layout.emptyRowHeightPx = 10;
    return layout;
}

struct BandCase
{
    const char* name;
    PaintBandLayout layout;
    std::vector<int> fixed;
    std::vector<int> scrolling;
    RECT update;
    std::vector<std::string> expected;
};

// The layout is taken by value, so the base passed in stays as it was and a case can vary it
// inline.
PaintBandLayout With(PaintBandLayout layout, int topRow, int emptyHeight, bool header = true)
{
    layout.topRow = topRow;
    layout.emptyRowHeightPx = emptyHeight;
    layout.headerShown = header;
    return layout;
}

} // namespace

TEST(PaintLoop, BandsRowsAndEmptyRowsAsTheUpdateRectangleAsks)
{
    // Rectangles read left, top, right, bottom. In the first case the header ends at 20, two fixed
    // rows of 12 end at 44, the separator at 47 and the one scrolling row at 57. Empty rows of 10
    // follow until the last one, 77 to 87, is cut at 85. In the clipping case the scrolling rows
    // start at 35, so the update from 50 to 66 meets rows 1 to 3, and x is cut to 10 to 60. A
    // fixed row of height 0 still counts as displayed, so its separator is painted at 20 to 23.
    const BandCase cases[] = {
        {"header, fixed rows, separator, scrolling rows, empty rows to the bottom",
         Layout(85),
         {12, 12},
         {10},
         {0, 0, 100, 85},
         {"H 0,0,100,20", "F0 0,20,100,32", "F1 0,32,100,44", "S 0,44,100,47", "R0 0,47,100,57", "R1 0,57,100,67",
          "R2 0,67,100,77", "R3 0,77,100,85 vis 0,77,100,85"}},
        {"without displayed fixed rows the scrolling rows start under the header",
         Layout(50),
         {},
         {10, 10},
         {0, 0, 100, 50},
         {"H 0,0,100,20", "R0 0,20,100,30", "R1 0,30,100,40", "R2 0,40,100,50"}},
        {"scrolling rows start at the top row; empty rows go on counting after the last row",
         With(Layout(60), 2, 10),
         {},
         {10, 10, 10, 10},
         {0, 0, 100, 60},
         {"H 0,0,100,20", "R2 0,20,100,30", "R3 0,30,100,40", "R4 0,40,100,50", "R5 0,50,100,60"}},
        {"only rows that meet the update rectangle, clipped to it",
         Layout(200),
         {12},
         {10, 10, 10, 10},
         {10, 50, 60, 66},
         {"R1 10,50,60,55", "R2 10,55,60,65", "R3 10,65,60,66"}},
        {"an update inside the header paints the header alone",
         Layout(200),
         {12},
         {10},
         {0, 5, 100, 15},
         {"H 0,0,100,20"}},
        {"the separator alone", Layout(200), {12}, {10}, {0, 33, 100, 34}, {"S 0,32,100,35"}},
        {"a top row of -1 starts at the first row; no header band when it is hidden",
         With(Layout(25), -1, 10, false),
         {},
         {10},
         {0, 0, 100, 25},
         {"R0 0,0,100,10", "R1 0,10,100,20", "R2 0,20,100,25 vis 0,20,100,25"}},
        {"a default row height of 0 ends in one filler row instead of looping",
         With(Layout(60), 0, 0),
         {},
         {10},
         {0, 0, 100, 60},
         {"H 0,0,100,20", "R0 0,20,100,30", "R1 0,30,100,60"}},
        {"a negative default row height ends the same way",
         With(Layout(60), 0, -5),
         {},
         {},
         {0, 40, 100, 60},
         {"R0 0,40,100,60"}},
        {"an update outside the client area paints nothing", Layout(60), {10}, {10}, {0, 70, 100, 90}, {}},
        {"rows of height 0 are skipped without stopping the walk",
         Layout(50),
         {0},
         {0, 10},
         {0, 0, 100, 50},
         {"H 0,0,100,20", "S 0,20,100,23", "R1 0,23,100,33", "R2 0,33,100,43", "R3 0,43,100,50 vis 0,43,100,50"}},
    };
    for (const BandCase& c : cases)
    {
        // A new recorder for each case keeps the log from carrying over calls of the case before.
        CRecordingBands bands;
        bands.fixed = c.fixed;
        bands.scrolling = c.scrolling;
        WalkPaintBands(c.layout, c.update, bands);
        std::ostringstream actual;
        for (const std::string& line : bands.log)
            actual << "  " << line << "\n";
        // The recorded lines are added to the message in the same form as the expected strings, so
        // a failed case can be compared line by line.
        EXPECT_EQ(c.expected, bands.log) << c.name << "\nactual:\n" << actual.str();
    }
}
