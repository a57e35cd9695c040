// The process-wide date and time settings: defaults, what Set accepts and refuses, and going back.
#include "common/datetime/DateTimeSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "DateTimeTestSupport.h"

using namespace Quorix::Common;

namespace
{

// The date order and the three separators are state of the whole process, so these tests share it
// and rely on the base fixture to reset it around each of them. They write with Set or
// RestoreDefaults and read all four values back through ExpectSettings. A refused Set must be all
// or nothing: no value may change, not even one that was valid by itself.
class DateTimeSettings : public QxDateTimeTest::SettingsFixture
{
};

void ExpectSettings(int order, const char* date, const char* time, const char* decimal, const char* name)
{
    EXPECT_EQ(order, CDateTimeSettings::GetDateOrder()) << name;
    EXPECT_EQ(date, CDateTimeSettings::GetDateSeparator()) << name;
    EXPECT_EQ(time, CDateTimeSettings::GetTimeSeparator()) << name;
    EXPECT_EQ(decimal, CDateTimeSettings::GetDecimalSeparator()) << name;
}

// SetUp has already called RestoreDefaults, so this pins what a reset yields, not the values of an
// untouched process.
TEST_F(DateTimeSettings, DefaultsAreDayMonthYearWithSlashColonAndDot)
{
    ExpectSettings(DateOrderDMY, "/", ":", ".", "defaults");
}

TEST_F(DateTimeSettings, SetTakesReadableMarksAndRefusesTheOthersWithoutChange)
{
    struct Case
    {
        const char* name;
        int order;
        const char* date;
        const char* time;
        const char* decimal;
        bool accepted;
    };
    // Rows with a misplaced mark also change its neighbour, so that two equal marks are not the
    // reason for the refusal: a dot as date separator comes with a comma as decimal separator.
    const Case cases[] = {
        {"month-day-year", DateOrderMDY, "/", ":", ".", true},
        {"ISO-like year-month-day", DateOrderYMD, "-", ":", ",", true},
        {"other marks", DateOrderDMY, "|", "h", ";", true},
        {"order below the codes", -1, "/", ":", ".", false},
        {"order above the codes", 3, "/", ":", ".", false},
        {"empty date separator", DateOrderDMY, "", ":", ".", false},
        {"two-character separator", DateOrderDMY, "//", ":", ".", false},
        {"digit as separator", DateOrderDMY, "0", ":", ".", false},
        {"blank as separator", DateOrderDMY, "/", " ", ".", false},
        {"tab as separator", DateOrderDMY, "\t", ":", ".", false},
        {"dot as date separator reads as a fraction mark", DateOrderDMY, ".", ":", ",", false},
        {"colon as date separator", DateOrderDMY, ":", "-", ".", false},
        {"comma as time separator", DateOrderDMY, "/", ",", ".", false},
        {"slash as decimal separator", DateOrderDMY, "-", ":", "/", false},
        {"colon as decimal separator", DateOrderDMY, "/", "-", ":", false},
        {"date and time separator alike", DateOrderDMY, "-", "-", ".", false},
        {"time and decimal separator alike", DateOrderDMY, "/", ";", ";", false},
    };
    for (const Case& c : cases)
    {
        // The start differs from the defaults in every value. A refused Set that wrote a part, or
        // fell back to the defaults, would leave "/" where "-" is expected.
        ASSERT_TRUE(CDateTimeSettings::Set(DateOrderYMD, "-", "h", ",")) << c.name;
        EXPECT_EQ(c.accepted, CDateTimeSettings::Set(c.order, c.date, c.time, c.decimal)) << c.name;
        if (c.accepted)
            ExpectSettings(c.order, c.date, c.time, c.decimal, c.name);
        else
            ExpectSettings(DateOrderYMD, "-", "h", ",", c.name);
    }
}

TEST_F(DateTimeSettings, RestoreDefaultsUndoesSet)
{
    // All four values move away from their defaults first, so a reset that forgets one of them
    // fails.
    ASSERT_TRUE(CDateTimeSettings::Set(DateOrderMDY, "-", "h", ","));
    CDateTimeSettings::RestoreDefaults();
    ExpectSettings(DateOrderDMY, "/", ":", ".", "restored");
}

} // namespace
