// Rows under the mouse: clicks with the modifiers, the tree button, double clicks, the rubber band and
// auto-scroll.
#include "MouseFixture.h"

#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/rows/RowTypes.h"
#include "grid/window/GridNotifications.h"
#include "support/DibSection.h"
#include "support/MessageRecorder.h"
#include "support/PngWriter.h"
#include "support/PumpUntil.h"

#include <set>

namespace QxTest
{

using namespace Quorix::GUI;

namespace
{

// The key held down during a click. ClickWith maps it to a virtual key, and the case table uses it
// to say how each row is clicked.
enum Modifier
{
    kNone,
    kShift,
    kCtrl
};

// Collects the selected rows as indexes within the given list. The set drops the order in which
// GetSelectedRows returns them, so tests compare contents only. Indexes count per list: row 1 of
// the fixed list and row 1 of the scrolling list both give 1, which is why the tests check the two
// lists separately.
std::set<int> Selected(CRowList* list)
{
    std::set<int> indexes;
    for (CGridItem* row : list->GetSelectedRows())
        indexes.insert(list->GetRowIndex(row));
    return indexes;
}

} // namespace

class MouseRowsTest : public MouseTest
{
protected:
    // The base set-up has to run first, because the rows go into the grid it prepares. The tests
    // then address fixed rows 0 and 1 and scrolling rows 0 to 19 by index.
    void SetUp() override
    {
        MouseTest::SetUp();
        AddRows(ListFixed, 2);
        AddRows(ListScrolling, 20);
    }

    CRowList* Fixed() const { return m_impl->GetListOfKind(ListFixed); }
    CRowList* Scrolling() const { return m_impl->GetListOfKind(ListScrolling); }

    // Sends kNone through the plain click and the rest through the click with a key. Whatever is
    // neither kNone nor kShift is clicked with Ctrl, so a new enumerator needs its own branch
    // here.
    void ClickWith(Modifier modifier, POINT at)
    {
        if (modifier == kNone)
            Click(at.x, at.y);
        else
            ClickWithKey(modifier == kShift ? VK_SHIFT : VK_CONTROL, at.x, at.y);
    }
};

// Runs the cases on one grid, so each pass first rebuilds its selection and focus. The
// expectations separate the two states: a Ctrl click moves the focus even when it deselects, while
// a Shift click leaves the focus where it was, as the fixed end of the range.
TEST_F(MouseRowsTest, ClicksWithModifiersSelectAndFocus)
{
    struct Case
    {
        const char* name;
        std::set<int> selectedBefore;
        int focusBefore; // scrolling index; -1 none
        Modifier modifier;
        int clicked;
        std::set<int> expectedSelected;
        int expectedFocus;
    };
    // In the fifth case row 0 is selected and the focus is on 2. Shift on 5 gives 2, 3, 4, 5, so
    // the range replaces the old selection instead of adding to it. In the fourth case there is no
    // focus row to start from, and row 3 stays selected.
    const Case cases[] = {
        {"plain click: the only selected row and the focus", {1, 3}, 1, kNone, 4, {4}, 4},
        {"Ctrl on a selected row deselects it and keeps the focus on it", {2, 4}, 2, kCtrl, 4, {2}, 4},
        {"Ctrl on an unselected row adds it", {2}, 2, kCtrl, 5, {2, 5}, 5},
        {"Shift without a focus row changes nothing", {3}, -1, kShift, 5, {3}, -1},
        {"Shift selects from the focus row down", {0}, 2, kShift, 5, {2, 3, 4, 5}, 2},
        {"Shift selects from the focus row up", {}, 5, kShift, 3, {3, 4, 5}, 5},
    };
    for (const Case& c : cases)
    {
        // Rows selected by the previous case would otherwise show up in this one.
        m_impl->ClearSelection();
        for (int index : c.selectedBefore)
            Row(ListScrolling, index)->SetSelected(true);
        // No focus is expressed by index -1 together with ListDetached. The focus is set directly,
        // since a click to set it would change the prepared selection too.
        m_impl->SetFocusRow(c.focusBefore, c.focusBefore >= 0 ? ListScrolling : ListDetached, false);
        ClickWith(c.modifier, RowPoint(ListScrolling, c.clicked));
        EXPECT_EQ(c.expectedSelected, Selected(Scrolling())) << c.name;
        EXPECT_EQ(c.expectedFocus, m_impl->m_focus.focusRow) << c.name;
        EXPECT_TRUE(Selected(Fixed()).empty()) << c.name;
        EXPECT_FALSE(m_impl->m_band.active) << c.name << ": the release ends the band";
    }
}

// With multiple selection on, Ctrl would add row 3 to row 1. With it off only one row may be
// selected, so the clicked row takes the place of row 1.
TEST_F(MouseRowsTest, CtrlClickWithSingleSelectionReplacesTheSelectedRow)
{
    m_impl->m_focus.multiSelection = false;
    Row(ListScrolling, 1)->SetSelected(true);
    ClickWith(kCtrl, RowPoint(ListScrolling, 3));
    EXPECT_EQ(std::set<int>({3}), Selected(Scrolling()));
}

// The range runs in screen order through both lists: fixed row 1, then scrolling rows 0 and 1.
// Fixed row 0 lies before the focus row and stays out.
TEST_F(MouseRowsTest, ShiftClickSpansFromAFixedFocusRowIntoTheScrollingRows)
{
    m_impl->SetFocusRow(1, ListFixed, false);
    ClickWith(kShift, RowPoint(ListScrolling, 1));
    EXPECT_EQ(std::set<int>({1}), Selected(Fixed()));
    EXPECT_EQ(std::set<int>({0, 1}), Selected(Scrolling()));
    EXPECT_EQ(ListFixed, m_impl->m_focus.focusList) << "the focus stays";
}

// The selectable and the focusable lists are separate settings. Leaving the scrolling list out of
// the first still lets a click focus its row 2; leaving it out of the second as well means that
// the click on row 3 brings no focus back.
TEST_F(MouseRowsTest, ClickOnARowOfAnUnselectableListOnlyFocuses)
{
    m_impl->SetSelectableLists(ListFixed);
    Click(RowPoint(ListScrolling, 2).x, RowPoint(ListScrolling, 2).y);
    EXPECT_TRUE(Selected(Scrolling()).empty());
    EXPECT_EQ(2, m_impl->m_focus.focusRow);
    m_impl->SetFocusableLists(ListFixed);
    Click(RowPoint(ListScrolling, 3).x, RowPoint(ListScrolling, 3).y);
    EXPECT_EQ(-1, m_impl->m_focus.focusRow) << "a list that takes no focus clears it";
}

// The entries carry no row, so the two selection notices look alike, as do the two focus notices.
// Their number and order are what the match can prove.
const ExpectedMessage kPlainClickSequence[] = {
    {WM_NOTIFY, kParent, GridSelectionChanged, kSent}, // the old row is deselected
    {WM_NOTIFY, kParent, GridSelectionChanged, kSent}, // the clicked row is selected
    {WM_NOTIFY, kParent, GridFocusChanged, kSent},     // lost
    {WM_NOTIFY, kParent, GridFocusChanged, kSent},     // gained
};

// Row 1 gets selection and focus before the recorder exists, so the notices of the preparation
// stay out of the recorded sequence and only those of the click are matched.
TEST_F(MouseRowsTest, PlainClickAnnouncesSelectionThenTheFocusPair)
{
    Row(ListScrolling, 1)->SetSelected(true);
    m_impl->SetFocusRow(1, ListScrolling, false);
    CMessageRecorder recorder(m_grid->m_hWnd, m_parent.m_hWnd);
    recorder.RecordOnly({WM_NOTIFY});
    const POINT at = RowPoint(ListScrolling, 3);
    Click(at.x, at.y);
    EXPECT_TRUE(recorder.Matches(kPlainClickSequence, "kPlainClickSequence"));
}

TEST_F(MouseRowsTest, TreeButtonTogglesTheRowAndTheFocusFollowsItsRow)
{
    CGridItem* parent = Row(ListScrolling, 0);
    // The parent is still collapsed, so its children take no display index yet. That keeps index 2
    // below on an ordinary row and not on a child.
    AddRows(ListScrolling, 2, parent);
    ASSERT_FALSE(parent->IsExpanded());
    CGridItem* focused = Row(ListScrolling, 2);
    m_impl->SetFocusRow(2, ListScrolling, false);
    // Half a row height from the left edge hits the button of a top-level row. One row height
    // further right, as used at the end, misses it.
    const POINT button = {kMouseRowHeightPx / 2, RowPoint(ListScrolling, 0).y};
    Click(button.x, button.y);
    EXPECT_TRUE(parent->IsExpanded());
    EXPECT_EQ(4, m_impl->m_focus.focusRow) << "the focus row moved down by the two children";
    EXPECT_EQ(focused, m_impl->GetFocusItem());
    EXPECT_TRUE(Selected(Scrolling()).empty()) << "a tree-button click selects nothing";
    Click(button.x, button.y);
    EXPECT_FALSE(parent->IsExpanded());
    EXPECT_EQ(2, m_impl->m_focus.focusRow);
    Click(button.x + kMouseRowHeightPx, button.y);
    EXPECT_FALSE(parent->IsExpanded()) << "right of the button: a plain click";
    EXPECT_EQ(std::set<int>({0}), Selected(Scrolling()));
}

// The children open below row 1, so the same point hits the parent both times: the first double
// click expands it, the second collapses it.
TEST_F(MouseRowsTest, DoubleClickOnARowTogglesIt)
{
    CGridItem* parent = Row(ListScrolling, 1);
    AddRows(ListScrolling, 1, parent);
    const POINT at = RowPoint(ListScrolling, 1);
    DoubleClick(at.x, at.y);
    EXPECT_TRUE(parent->IsExpanded());
    DoubleClick(at.x, at.y);
    EXPECT_FALSE(parent->IsExpanded());
}

TEST_F(MouseRowsTest, BandFromFixedRowsSelectsScrollingRowsAboveTheTopRowToo)
{
    // Puts scrolling rows 0 to 2 out of sight, directly between the fixed rows and row 3 in
    // display order. The band must select them although it cannot touch them on screen.
    ASSERT_TRUE(m_impl->SetTopRow(3, true));
    const POINT start = RowPoint(ListFixed, 0);
    Press(start.x, start.y);
    EXPECT_TRUE(m_impl->m_band.active);
    EXPECT_EQ(ListFixed, m_impl->m_band.list);
    const POINT fixedEnd = RowPoint(ListFixed, 1);
    MoveTo(fixedEnd.x, fixedEnd.y);
    EXPECT_EQ(std::set<int>({0, 1}), Selected(Fixed()));
    const POINT end = RowPoint(ListScrolling, 4);
    MoveTo(end.x, end.y);
    EXPECT_EQ(std::set<int>({0, 1}), Selected(Fixed()));
    EXPECT_EQ(std::set<int>({0, 1, 2, 3, 4}), Selected(Scrolling())) << "rows 0-2 lie above the top row";
    const POINT back = RowPoint(ListFixed, 1);
    MoveTo(back.x, back.y);
    EXPECT_TRUE(Selected(Scrolling()).empty()) << "the selection follows the band back";
    Release(back.x, back.y);
    EXPECT_FALSE(m_impl->m_band.active);
    // An anchor x of -1 marks that no band is pending.
    EXPECT_EQ(-1, m_impl->m_band.anchor.x);
}

TEST_F(MouseRowsTest, HoldingTheButtonBelowTheRowsScrollsUntilReleased)
{
    const POINT start = RowPoint(ListScrolling, 1);
    Press(start.x, start.y);
    // One move is enough: the pointer then rests three row heights below the client area, and the
    // further scrolling comes from the timer while messages are pumped.
    MoveTo(start.x, kMouseGridHeightPx + 3 * kMouseRowHeightPx);
    EXPECT_TRUE(m_impl->m_band.autoScroll) << "timer 1 runs";
    ASSERT_TRUE(PumpUntil([&] { return m_impl->m_layout.topRow >= 3; })) << "top row " << m_impl->m_layout.topRow;
    // Read after the wait, because scrolling has changed which row is the last visible one.
    const int last = m_impl->GetLastVisibleIndex(ListScrolling);
    EXPECT_TRUE(Row(ListScrolling, 1)->IsSelected()) << "the band's anchor row, scrolled away";
    EXPECT_TRUE(Row(ListScrolling, last)->IsSelected()) << "the band reaches the last visible row";
    EXPECT_TRUE(Selected(Fixed()).empty()) << "the scrolled-away anchor lies over the fixed rows on screen only";
    Release(start.x, kMouseGridHeightPx + 3 * kMouseRowHeightPx);
    EXPECT_FALSE(m_impl->m_band.autoScroll);
    const int top = m_impl->m_layout.topRow;
    // The condition is never true, so this just pumps for the given time. A timer that survived
    // the release would move the top row meanwhile.
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(top, m_impl->m_layout.topRow) << "no scrolling after the release";
}

// The press hits row 12 with row 10 on top, two rows down. Once row 7 is on top, that screen
// position shows row 9, so a band anchored to the screen would miss row 12. It stays selected only
// if the anchor travels with its row.
TEST_F(MouseRowsTest, HoldingTheButtonAboveTheRowsScrollsBackAndTheBandKeepsItsAnchorRow)
{
    ASSERT_TRUE(m_impl->SetTopRow(10, true));
    CGridItem* anchorRow = Row(ListScrolling, 12);
    const POINT start = RowPoint(ListScrolling, 12);
    Press(start.x, start.y);
    MoveTo(start.x, -3 * kMouseRowHeightPx);
    ASSERT_TRUE(PumpUntil([&] { return m_impl->m_layout.topRow <= 7; })) << "top row " << m_impl->m_layout.topRow;
    EXPECT_TRUE(anchorRow->IsSelected()) << "the anchor moved down with its row";
    EXPECT_TRUE(Row(ListScrolling, m_impl->m_layout.topRow)->IsSelected()) << "up to the new top row";
    EXPECT_FALSE(Row(ListScrolling, 13)->IsSelected()) << "below the anchor row";
    Release(start.x, -3 * kMouseRowHeightPx);
    EXPECT_FALSE(m_impl->m_band.autoScroll);
}

// The capture is taken away while the button still counts as pressed. The band and the timer must
// end then, and the button release that follows must not scroll.
TEST_F(MouseRowsTest, LosingTheCaptureEndsBandAndAutoScroll)
{
    const POINT start = RowPoint(ListScrolling, 1);
    Press(start.x, start.y);
    MoveTo(start.x, kMouseGridHeightPx + 3 * kMouseRowHeightPx);
    ASSERT_TRUE(m_impl->m_band.active);
    ASSERT_TRUE(m_impl->m_band.autoScroll);
    ReleaseCapture();
    PumpPending();
    EXPECT_FALSE(m_impl->m_band.active);
    EXPECT_FALSE(m_impl->m_band.autoScroll);
    const int top = m_impl->m_layout.topRow;
    Release(start.x, kMouseGridHeightPx + 3 * kMouseRowHeightPx);
    EXPECT_EQ(top, m_impl->m_layout.topRow);
}

TEST_F(MouseRowsTest, BandIsPaintedWhileDraggedAndErasedOnRelease)
{
    const POINT start = {80, RowPoint(ListScrolling, 1).y};
    const POINT end = {160, RowPoint(ListScrolling, 4).y};
    Press(start.x, start.y);
    MoveTo(end.x - 10, end.y - 5);
    MoveTo(end.x, end.y);
    // GetUpdateRect returns FALSE once nothing is left to repaint. Capturing earlier could read
    // pixels from before the change.
    auto painted = [&] { return GetUpdateRect(m_grid->m_hWnd, nullptr, FALSE) == FALSE; };
    ASSERT_TRUE(PumpUntil(painted));
    const int y = RowPoint(ListScrolling, 2).y;
    const POINT inside = {120, y};  // in the band, on a selected row
    // Both points lie on selected row 2, so the selection colour is the same for both and a
    // difference can come only from the band.
    const POINT outside = {200, y}; // the same row right of the band
    CDibSection during(kMouseGridWidthPx, kMouseGridHeightPx);
    ASSERT_TRUE(during.CaptureClient(m_grid->m_hWnd));
    EXPECT_FALSE(ColorsNear(during.GetPixel(inside.x, inside.y), during.GetPixel(outside.x, outside.y), 4))
        << "the band's layer lies over the rows it covers";
    Release(end.x, end.y);
    ASSERT_TRUE(PumpUntil(painted));
    CDibSection after(kMouseGridWidthPx, kMouseGridHeightPx);
    ASSERT_TRUE(after.CaptureClient(m_grid->m_hWnd));
    EXPECT_TRUE(ColorsNear(after.GetPixel(inside.x, inside.y), after.GetPixel(outside.x, outside.y), 1))
        << "the released band leaves the selected row evenly painted";
    EXPECT_TRUE(Row(ListScrolling, 2)->IsSelected());
    // Four bytes per pixel, row by row from the top, with full opacity. The picture comes from the
    // capture taken during the drag, and as the colour checks do not stop the test, it is written
    // even when they fail.
    std::vector<std::uint8_t> rgba;
    for (int py = 0; py < kMouseGridHeightPx; ++py)
        for (int px = 0; px < kMouseGridWidthPx; ++px)
        {
            const COLORREF c = during.GetPixel(px, py);
            rgba.insert(rgba.end(), {GetRValue(c), GetGValue(c), GetBValue(c), 255});
        }
    EXPECT_TRUE(WritePng(ArtifactPath("mouse_rubber_band.png"), kMouseGridWidthPx, kMouseGridHeightPx, rgba));
}

} // namespace QxTest
