// CRect helpers and CTime conversions (time zone set in the test, as results depend on it).
#include "mfc/afxtypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

// Switches the C library's time zone for one test and restores the previous setting afterwards.
class TimeZoneScope
{
public:
    explicit TimeZoneScope(const char* tzSetting)
    {
        const char* previous = std::getenv("TZ");
        // The old value is copied at once, since the pointer from getenv may not outlive a change
        // of the environment. A variable that was not set is kept as "TZ=", which removes it again
        // when given to _putenv.
        m_previous = CString("TZ=") + (previous != nullptr ? previous : "");
        _putenv(CString("TZ=") + tzSetting);
        // The C library caches the zone, so the new setting takes effect for conversions once
        // _tzset has read it.
        _tzset();
    }
    // Running this in a destructor restores the zone even when a failed ASSERT leaves the test
    // early.
    ~TimeZoneScope()
    {
        _putenv(m_previous);
        _tzset();
    }

private:
    CString m_previous; // "TZ=" and the setting to restore
};

TEST(CRect, GeometryHelpers)
{
    // Left 30 is beyond right 10 and top 40 beyond bottom 20, which counts as empty. NormalizeRect
    // swaps each pair, giving 10, 20, 30, 40 with its centre at 20, 30.
    CRect rect(30, 40, 10, 20);
    EXPECT_TRUE(rect.IsRectEmpty());
    rect.NormalizeRect();
    EXPECT_EQ(CRect(10, 20, 30, 40), rect);
    EXPECT_EQ(CSize(20, 20), rect.Size());
    EXPECT_EQ(CPoint(20, 30), rect.CenterPoint());

    rect.TopLeft() += CSize(5, 5); // the corners alias the fields
    EXPECT_EQ(CRect(15, 25, 30, 40), rect);
    EXPECT_TRUE(rect.PtInRect(CPoint(15, 25)));
    EXPECT_FALSE(rect.PtInRect(CPoint(30, 25))); // right edge is outside

    CRect disjoint;
    EXPECT_FALSE(disjoint.IntersectRect(rect, CRect(100, 100, 110, 110)));
    // A failed intersection also clears the target, so all four fields are zero afterwards.
    EXPECT_TRUE(disjoint.IsRectNull());
    // The intersection takes the larger left and top, 15 and 25, and the smaller right and bottom,
    // 20 and 30. The union below does the opposite.
    EXPECT_EQ(CRect(15, 25, 20, 30), rect & CRect(0, 0, 20, 30));
    EXPECT_EQ(CRect(0, 0, 30, 40), rect | CRect(0, 0, 1, 1));

    CRect inflated(rect);
    // Each side moves inwards by its own amount: 15+1, 25+2, 30-3 and 40-4 give 16, 27, 27, 36.
    inflated.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(CRect(16, 27, 27, 36), inflated);
    EXPECT_EQ(CSize(-5, -7), CPoint(10, 13) - CPoint(15, 20));
    // The low word is x and the high word is y, both signed: 0xFFFE has to come back as -2, not as
    // 65534.
    EXPECT_EQ(CPoint(-2, 3), CPoint(MAKELONG(static_cast<WORD>(-2), 3)));
}

TEST(CTime, LocalFieldsFollowTheTimeZone)
{
    TimeZoneScope zone("CET-1CEST");
    struct Case
    {
        const char* name;
        time_t time;
        int year, month, day, hour, minute, second, dayOfWeek;
    };
    // The zone is one hour ahead of UTC, two in summer. 1688212800 is 12:00 UTC on 1 July 2023, so
    // the local hour is 14. Days of the week count from Sunday as 1, which makes the epoch, a
    // Thursday, 5.
    const Case cases[] = {
        {"epoch is 01:00 in winter", 0, 1970, 1, 1, 1, 0, 0, 5},
        {"summer time adds an hour", 1688212800, 2023, 7, 1, 14, 0, 0, 7},
        {"last representable second", 0x7FFFFFFF, 2038, 1, 19, 4, 14, 7, 3},
    };
    for (const Case& c : cases)
    {
        const CTime time(c.time);
        EXPECT_EQ(c.year, time.GetYear()) << c.name;
        EXPECT_EQ(c.month, time.GetMonth()) << c.name;
        EXPECT_EQ(c.day, time.GetDay()) << c.name;
        EXPECT_EQ(c.hour, time.GetHour()) << c.name;
        EXPECT_EQ(c.minute, time.GetMinute()) << c.name;
        EXPECT_EQ(c.second, time.GetSecond()) << c.name;
        EXPECT_EQ(c.dayOfWeek, time.GetDayOfWeek()) << c.name;
        // Building a time from the local fields must lead back to the same second, so the
        // constructor has to work out for itself whether summer time applies.
        EXPECT_EQ(c.time, CTime(c.year, c.month, c.day, c.hour, c.minute, c.second).GetTime()) << c.name;
    }
}

TEST(CTime, FieldsOutsideTheRangeGiveTheInvalidTime)
{
    TimeZoneScope zone("UTC0");
    struct Case
    {
        const char* name;
        CTime time;
        time_t expected;
    };
    // Fields that are too large carry over as long as the result is in range: hour 25 on 1 January
    // 2024 is 01:00 on the 2nd, 90000 seconds after 1704067200. One second past 0x7FFFFFFF is out
    // of range and gives -1.
    const Case cases[] = {
        {"hour 25 carries into the next day", CTime(2024, 1, 1, 25, 0, 0), 1704157200},
        {"month 13 carries into the next year", CTime(2023, 13, 1, 0, 0, 0), 1704067200},
        {"before 1970", CTime(1969, 12, 31, 23, 59, 59), -1},
        {"after 2038-01-19 03:14:07 UTC", CTime(2038, 1, 19, 3, 14, 8), -1},
        {"year below 1900", CTime(1800, 1, 1, 0, 0, 0), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.time.GetTime()) << c.name;
}

TEST(CTime, SystemTimeRoundTripAndInvalidTimes)
{
    TimeZoneScope zone("EST5EDT");
    SYSTEMTIME st = {};
    st.wYear = 2024;
    st.wMonth = 2;
    st.wDay = 29;
    st.wHour = 23;
    st.wMinute = 30;
    st.wSecond = 15;
    st.wMilliseconds = 999;
    const CTime time(st);
    // The zone is five hours behind UTC in February, so 23:30:15 on the 29th falls on the next day
    // and in the next month in UTC.
    EXPECT_EQ(1709267415, time.GetTime()); // 2024-03-01 04:30:15 UTC
    SYSTEMTIME back = {};
    ASSERT_TRUE(time.GetAsSystemTime(back));
    EXPECT_EQ(2024, back.wYear);
    EXPECT_EQ(2, back.wMonth);
    EXPECT_EQ(29, back.wDay);
    // SYSTEMTIME counts days from Sunday as 0, one less than GetDayOfWeek. The input left this
    // field at 0, so the 4 was worked out from the date.
    EXPECT_EQ(4, back.wDayOfWeek); // Thursday
    EXPECT_EQ(23, back.wHour);
    // A CTime holds whole seconds, so the 999 milliseconds of the input are dropped.
    EXPECT_EQ(0, back.wMilliseconds);
    EXPECT_STREQ("2024-02-29 23:30:15", time.Format("%Y-%m-%d %H:%M:%S"));
    EXPECT_STREQ("2024-03-01 04:30", time.FormatGmt("%Y-%m-%d %H:%M"));

    SYSTEMTIME early = st;
    early.wYear = 1601;
    EXPECT_EQ(-1, CTime(early).GetTime());

    // Negative times have no local fields: getters answer 0, conversions refuse, Format is empty.
    const CTime invalid(-1);
    // This starts as a copy of a valid date, so the year 2024 afterwards shows that a refused
    // conversion leaves its output alone.
    SYSTEMTIME untouched = st;
    EXPECT_FALSE(invalid.GetAsSystemTime(untouched));
    EXPECT_EQ(2024, untouched.wYear);
    EXPECT_EQ(0, invalid.GetYear());
    EXPECT_EQ(0, invalid.GetDayOfWeek());
    struct tm fields;
    EXPECT_EQ(nullptr, invalid.GetLocalTm(&fields));
    EXPECT_STREQ("", invalid.Format("%Y"));
    EXPECT_TRUE(invalid < CTime(0));
}

TEST(CTime, FormatHasNoFixedLengthLimit)
{
    TimeZoneScope zone("UTC0");
    const CTime time(2024, 2, 29, 23, 30, 15);
    std::string format;
    std::string expected;
    for (int i = 0; i < 100; ++i)
    {
        format += "%Y-";
        expected += "2024-";
    }
    // Each "%Y-" grows from 3 to 5 characters, so a format of 300 characters produces 500. The
    // result length cannot be taken from the format length.
    ASSERT_EQ(300u, format.size());
    EXPECT_EQ(expected, std::string(time.Format(format.c_str())));
    EXPECT_EQ(expected, std::string(time.FormatGmt(format.c_str())));

    // Past the bound the answer is empty rather than cut.
    const std::string tooLong(70000, 'x');
    // The format has no conversions and would expand to its own 70000 characters, so length alone
    // is the reason for the empty answer.
    EXPECT_STREQ("", time.Format(tooLong.c_str()));
}

} // namespace
