// Highlight timing through the timer state: arming, re-arming only for nearer ends, expiry among visible rows.
#include "ViewFixture.h"

#include "grid/Milliseconds.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "support/PumpUntil.h"

using namespace Quorix::GUI;
using namespace QxTest;

namespace
{

// Names the row by its pointer and puts -1 in the place of the index. Requests elsewhere in these
// tests do it the other way round, with an index, a list kind and a null row.
HighlightCellArgs Cell(CGridItem* row, int columnId, int durationMs)
{
    return HighlightCellArgs{-1, 0, row, columnId, durationMs};
}

} // namespace

TEST_F(ViewTest, HighlightTimerArmsForTheNearestEnd)
{
    AddRows(ListScrolling, 3);
    CGridItem* row = Row(ListScrolling, 0);
    m_impl->HighlightCell(Cell(row, 7, 5));
    EXPECT_EQ(10, m_impl->m_timers.highlightElapseMs) << "5 ms arms timer 0 for 10 ms";
    // With 10 ms still armed, the 2000 ms highlight that follows would count as a later end and
    // leave the timer alone.
    m_impl->KillTimers();

    m_impl->HighlightCell(Cell(row, 7, 2000));
    EXPECT_EQ(2000, m_impl->m_timers.highlightElapseMs);
    // Each highlight uses another column, so none replaces the one before. The timer follows the
    // nearest of the three ends: 2000, then 500, and 3000 changes nothing.
    m_impl->HighlightCell(Cell(row, 8, 500));
    EXPECT_EQ(500, m_impl->m_timers.highlightElapseMs) << "a nearer end re-arms";
    m_impl->HighlightCell(Cell(row, 9, 3000));
    EXPECT_EQ(500, m_impl->m_timers.highlightElapseMs) << "a later end leaves it";
}

TEST_F(ViewTest, ZeroDurationOnlyRepaintsAndAgesStayUnknown)
{
    AddRows(ListScrolling, 3);
    CGridItem* row = Row(ListScrolling, 1);
    m_impl->HighlightCell(Cell(row, 7, 0));
    // In these tests -1 stands for none: no timer armed, no highlight to expire, no known age.
    EXPECT_EQ(-1, m_impl->m_timers.highlightElapseMs) << "no timer";
    EXPECT_EQ(-1, row->GetNextExpiry()) << "no highlight";
    EXPECT_EQ(-1, m_impl->GetUpdateAge(UpdateAgeArgs{-1, 0, row, 7})) << "a never-updated field";
    EXPECT_EQ(-1, m_impl->GetUpdateAge(UpdateAgeArgs{99, ListScrolling, nullptr, -1})) << "index out of range";
}

TEST_F(ViewTest, HighlightsExpireFromTheChangeNotFromAPaint)
{
    AddRows(ListScrolling, 3);
    CGridItem* row = Row(ListScrolling, 2);
    // Taken before the call, so the distance to the expiry cannot be less than the 40 ms duration.
    const int start = GetMilliseconds();
    m_impl->HighlightRow(HighlightRowArgs{-1, 0, row, 40});
    const int expiry = row->GetNextExpiry();
    EXPECT_GE(expiry - start, 40);
    EXPECT_LE(expiry - start, 40 + 16) << "the end is set at the change";
    // Timer messages are delivered only while messages are pumped, so waiting without a pump would
    // never see the expiry.
    ASSERT_TRUE(PumpUntil([&] { return row->GetNextExpiry() == -1; })) << "timer 0 expired it";
    EXPECT_EQ(-1, m_impl->m_timers.highlightElapseMs) << "nothing left to wait for";
}

TEST_F(ViewTest, RowsOffScreenKeepTheirHighlights)
{
    AddRows(ListScrolling, 40);
    CGridItem* visible = Row(ListScrolling, 0);
    CGridItem* hidden = Row(ListScrolling, 39);
    // The hidden row gets the shorter duration. Once the visible one has expired, the end of the
    // hidden one has passed too, so what it still holds is due to its place off screen.
    m_impl->HighlightRow(HighlightRowArgs{-1, 0, hidden, 20});
    m_impl->HighlightRow(HighlightRowArgs{-1, 0, visible, 30});
    ASSERT_TRUE(PumpUntil([&] { return visible->GetNextExpiry() == -1; }));
    EXPECT_NE(-1, hidden->GetNextExpiry()) << "rows outside the visible range wait until they are scrolled in";
    m_impl->SetTopRow(30, true);
    // Calls the handler directly instead of waiting for a timer, now that row 39 has been scrolled
    // into view.
    m_impl->OnHighlightTimer();
    EXPECT_EQ(-1, hidden->GetNextExpiry());
}

TEST_F(ViewTest, UpdateItemStampsTheRowAtOnce)
{
    AddRows(ListScrolling, 3);
    UpdateItemRequest request;
    request.index = 1;
    request.listKind = ListScrolling;
    request.fieldId = 7;
    // No messages are pumped between the update and the query, so the stamp must be set within the
    // call itself.
    m_impl->UpdateItem(request);
    const int age = m_impl->GetUpdateAge(UpdateAgeArgs{1, ListScrolling, nullptr, 7});
    EXPECT_GE(age, 0) << "the field was updated just now";
    EXPECT_LT(age, 1000);
    EXPECT_EQ(-1, m_impl->GetUpdateAge(UpdateAgeArgs{0, ListScrolling, nullptr, 7})) << "other rows are untouched";
    // Index 5 lies beyond the three rows. The last row is checked afterwards, to show that the
    // index is not moved to the nearest row.
    request.index = 5;
    m_impl->UpdateItem(request); // out of range: nothing
    EXPECT_EQ(-1, m_impl->GetUpdateAge(UpdateAgeArgs{2, ListScrolling, nullptr, -1}));
}
