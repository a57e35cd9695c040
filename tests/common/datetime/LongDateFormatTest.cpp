// CLongDateFormat: texts per flags and date order, reading back, refusals, the record, and local time
// in a zone with daylight saving. Runs under TZ=UTC unless a fixture sets another zone.
#include "common/datetime/LongDateFormat.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"
#include "common/datetime/DateTimeSettings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "DateTimeTestSupport.h"

using namespace Quorix::Common;
using QxDateTimeTest::kClock;
using QxDateTimeTest::kClockMs;
using QxDateTimeTest::kDateBits;
using QxDateTimeTest::kDayMonthYear2;
using QxDateTimeTest::kDayMonthYear4;
using QxDateTimeTest::UtcSeconds;
using QxTest::FromHex;
using QxTest::Reader;
using QxTest::StoreFormat;
using QxTest::ToHex;

namespace
{

// Reads take their result through a reference, so each test loads this before the call. It is no
// expected result in this file, which means a read that claims success but writes nothing still
// fails the value check.
const long kSentinel = 123456789; // what a refused read must leave in the output
// Day, month, minute and second are single digits and all differ, so a missing leading zero or two
// swapped fields changes the text. Hour 14 tells a 24-hour clock from a 12-hour one. The count is
// in UTC: the same instant is 09:07:09 in the Eastern-time tests.
const long kMarch5At140709 = UtcSeconds(2010, 3, 5, 14, 7, 9);

// Tests on this fixture change the date order and separators through the static
// CDateTimeSettings::Set. Those settings are not held by a format object: a format built before
// Set follows the new ones at its next call.
class LongDateFormatTest : public QxDateTimeTest::SettingsFixture
{
};

TEST_F(LongDateFormatTest, ShowsTheFieldsItsFlagsSelect)
{
    struct Case
    {
        const char* name;
        // Flags are passed as a plain int, so a row can also name combinations for which no layout
        // exists.
        int flags;
        long value;
        const char* text;
    };
    // A date needs a known layout and a clock an unbroken run of units; a part without one shows
    // nothing. Hour and second without the minute is such a gap: the date and the blank after it
    // stay, giving "05/03/10 " with a trailing blank. Both year flags together have no layout
    // either, so only "14:07:09" is left. Negative values give an empty text, not a date before
    // 1970. LONG_MAX as 19 January 2038 03:14:07 holds because long has 32 bits here.
    const Case cases[] = {
        {"default day/month/two-digit year", kDayMonthYear2, kMarch5At140709, "05/03/10"},
        {"full date and time", kDayMonthYear4 | kClock, kMarch5At140709, "05/03/2010 14:07:09"},
        {"hour and minute", ShowHour | ShowMinute, kMarch5At140709, "14:07"},
        {"date with the seconds-only gap keeps its blank", kDayMonthYear2 | ShowHour | ShowSecond, kMarch5At140709,
         "05/03/10 "},
        {"no fields", 0, kMarch5At140709, ""},
        {"both years have no layout, the time stands alone", ShowYear4 | ShowYear2 | kClock, kMarch5At140709,
         "14:07:09"},
        {"four-digit year", ShowYear4, kMarch5At140709, "2010"},
        {"month", ShowMonth, kMarch5At140709, "03"},
        {"day", ShowDay, kMarch5At140709, "05"},
        {"month and year", ShowYear4 | ShowMonth, kMarch5At140709, "03/2010"},
        {"day and month", ShowMonth | ShowDay, kMarch5At140709, "05/03"},
        {"minute and second", ShowMinute | ShowSecond, kMarch5At140709, "07:09"},
        {"hour", ShowHour, kMarch5At140709, "14"},
        {"the first second", kDayMonthYear4 | kClock, 0, "01/01/1970 00:00:00"},
        {"the last second", kDayMonthYear4 | kClock, LONG_MAX, "19/01/2038 03:14:07"},
        {"a negative value", kDayMonthYear4 | kClock, -1, ""},
        {"the most negative value", kDayMonthYear2, LONG_MIN, ""},
        {"a leap day", kDayMonthYear4, UtcSeconds(2012, 2, 29, 23, 59, 59), "29/02/2012"},
    };
    for (const Case& c : cases)
    {
        const CLongDateFormat format(c.flags);
        // The STL, MFC and CValue routes must agree on each row, so a change made to one of them
        // alone shows up here under the name of the row.
        EXPECT_EQ(c.text, format.FormatLongStl(c.value, nullptr)) << c.name;
        EXPECT_EQ(CString(c.text), format.FormatLongMfc(c.value, nullptr)) << c.name;
        EXPECT_EQ(c.text, format.FormatStl(CValue(c.value), nullptr)) << c.name;
    }
}

TEST_F(LongDateFormatTest, DateOrderAndSeparatorShapeTextAndReading)
{
    // No value is stored per row, because the loop derives the expected result of reading from the
    // flags.
    struct Case
    {
        const char* name;
        int order;
        int flags;
        const char* text;
    };
    // The order moves the year and swaps day with month, and still counts when a field is absent:
    // month and year give "03-2010" under m-d-y but "2010-03" under y-m-d. With day and month
    // only, y-m-d gives "03-05", the same text as m-d-y.
    const Case cases[] = {
        {"d-m-y two-digit", DateOrderDMY, kDayMonthYear2, "05-03-10"},
        {"m-d-y two-digit", DateOrderMDY, kDayMonthYear2, "03-05-10"},
        {"y-m-d two-digit", DateOrderYMD, kDayMonthYear2, "10-03-05"},
        {"d-m-y four-digit", DateOrderDMY, kDayMonthYear4, "05-03-2010"},
        {"m-d-y four-digit", DateOrderMDY, kDayMonthYear4, "03-05-2010"},
        {"y-m-d four-digit", DateOrderYMD, kDayMonthYear4, "2010-03-05"},
        {"d-m day and month", DateOrderDMY, ShowMonth | ShowDay, "05-03"},
        {"m-d day and month", DateOrderMDY, ShowMonth | ShowDay, "03-05"},
        {"y-m-d day and month", DateOrderYMD, ShowMonth | ShowDay, "03-05"},
        {"month and year", DateOrderMDY, ShowYear4 | ShowMonth, "03-2010"},
        {"year and month in y-m-d", DateOrderYMD, ShowYear4 | ShowMonth, "2010-03"},
        {"two-digit year and month in y-m-d", DateOrderYMD, ShowYear2 | ShowMonth, "10-03"},
    };
    for (const Case& c : cases)
    {
        // The settings are shared, so each row sets its own order before it formats. ASSERT ends
        // the test when Set refuses, since the rest would otherwise run under the order of the row
        // before.
        ASSERT_TRUE(CDateTimeSettings::Set(c.order, "-", ":", ".")) << c.name;
        const CLongDateFormat format(c.flags);
        EXPECT_EQ(c.text, format.FormatLongStl(kMarch5At140709, nullptr)) << c.name;
        // Read back: the fields the text holds, the rest from 1 January 2000 01:00:00.
        const bool hasDay = (c.flags & ShowDay) != 0;
        // Both year flags lead to 2010, since "10" is read as 2010. Without a year in the text the
        // starting year 2000 remains. The month needs no such choice: each row shows it, so 3 is
        // fixed in the expected value.
        const int yearOf = (c.flags & (ShowYear2 | ShowYear4)) != 0 ? 2010 : 2000;
        long value = kSentinel;
        EXPECT_TRUE(format.ParseLongStl(c.text, value, nullptr)) << c.name;
        EXPECT_EQ(UtcSeconds(yearOf, 3, hasDay ? 5 : 1, 1), value) << c.name;
        // The fixed '/' is read in every order.
        std::string slashed = c.text;
        // Only the separator changes, the digits and their order stay: "2010-03-05" becomes
        // "2010/03/05" and must give the same value although '-' is the mark that was set.
        for (char& ch : slashed)
            ch = ch == '-' ? '/' : ch;
        // Without this reset the value from the first read would still be there, and a second read
        // that wrote nothing would pass.
        value = kSentinel;
        EXPECT_TRUE(format.ParseLongStl(slashed, value, nullptr)) << c.name << " with '/'";
        EXPECT_EQ(UtcSeconds(yearOf, 3, hasDay ? 5 : 1, 1), value) << c.name << " with '/'";
    }
}

// One format object reads the same text twice with only the settings changed in between. "5/3/10"
// is 5 March under the order the fixture starts with and 3 May after the switch to month first. A
// format that kept the order from its construction would fail the second half.
TEST_F(LongDateFormatTest, MonthDayOrderReadsTheSameDigitsAsAnotherDate)
{
    const CLongDateFormat format(kDayMonthYear2);
    long value = kSentinel;
    ASSERT_TRUE(format.ParseLongStl("5/3/10", value, nullptr));
    EXPECT_EQ(UtcSeconds(2010, 3, 5, 1), value);
    // The separators passed here still fit the text, so the date order alone accounts for the
    // different result.
    ASSERT_TRUE(CDateTimeSettings::Set(DateOrderMDY, "/", ":", "."));
    ASSERT_TRUE(format.ParseLongStl("5/3/10", value, nullptr));
    EXPECT_EQ(UtcSeconds(2010, 5, 3, 1), value);
}

TEST_F(LongDateFormatTest, ReadsDatesAndTimes)
{
    struct Case
    {
        const char* name;
        int flags;
        const char* text;
        // Seconds since 1970 in UTC. Fields missing from the text count as 1 January 2000
        // 01:00:00, so a date alone lands on hour 1 and not on midnight.
        long value;
    };
    // Clock tokens fill the shown units from the smallest up. With hour, minute and second shown,
    // "14:07" is minute 14 and second 7, and the hour stays at its start value: 01:14:07. With
    // hour and minute only, the same text is 14:07:00. A lone number goes to the date if the date
    // flags have a layout, otherwise to the clock. Two-digit years from 70 belong to the 1900s, 00
    // to 38 to the 2000s. Date flags without a layout are left out of the reading, so a time alone
    // is enough there.
    const Case cases[] = {
        {"date-only text starts the day at 01:00", kDayMonthYear2, "05/03/10", UtcSeconds(2010, 3, 5, 1)},
        {"single digits", kDayMonthYear2, "5/3/10", UtcSeconds(2010, 3, 5, 1)},
        {"date-only text for a date and time format", kDayMonthYear2 | kClock, "05/03/10", UtcSeconds(2010, 3, 5, 1)},
        {"two-digit year 70 is 1970", kDayMonthYear2, "05/03/70", UtcSeconds(1970, 3, 5, 1)},
        {"two-digit year 38 is 2038", kDayMonthYear2, "10/01/38", UtcSeconds(2038, 1, 10, 1)},
        {"two-digit year 00 is 2000", kDayMonthYear2, "29/02/00", UtcSeconds(2000, 2, 29, 1)},
        {"four digits", kDayMonthYear4, "05/03/2010", UtcSeconds(2010, 3, 5, 1)},
        {"date and time", kDayMonthYear4 | kClock, "05/03/2010 14:07:09", kMarch5At140709},
        {"fraction of a second dropped", kDayMonthYear4 | kClock, "05/03/2010 14:07:09.250", kMarch5At140709},
        {"comma fraction dropped", kDayMonthYear4 | kClock, "05/03/2010 14:07:09,999", kMarch5At140709},
        {"time before date", kDayMonthYear4 | kClock, "14:07:09 05/03/2010", kMarch5At140709},
        {"tab between date and time", kDayMonthYear4 | kClock, "05/03/2010\t14:07:09", kMarch5At140709},
        {"words around the date", kDayMonthYear4 | kClock, "on 05/03/2010 at 14:07:09 o'clock", kMarch5At140709},
        {"clock tokens fill the seconds first", kDayMonthYear4 | kClock, "05/03/2010 14:07",
         UtcSeconds(2010, 3, 5, 1, 14, 7)},
        {"hour and minute only", ShowHour | ShowMinute, "14:07", UtcSeconds(2000, 1, 1, 14, 7, 0)},
        {"time tokens go to seconds first", kClock, "12:30", UtcSeconds(2000, 1, 1, 1, 12, 30)},
        {"a lone number with a date flag is the date", kDayMonthYear4, "2010", UtcSeconds(2010, 1, 1, 1)},
        {"a lone number without date flags is the time", ShowHour, "7", UtcSeconds(2000, 1, 1, 7)},
        {"an empty token keeps the starting month", kDayMonthYear4, "5//2010", UtcSeconds(2010, 1, 5, 1)},
        {"a leap day", kDayMonthYear4, "29/02/2012", UtcSeconds(2012, 2, 29, 1)},
        {"the first second", kDayMonthYear4 | kClock, "01/01/1970 00:00:00", 0},
        {"the last second", kDayMonthYear4 | kClock, "19/01/2038 03:14:07", LONG_MAX},
        {"a time text the flags do not show is ignored", kDayMonthYear2, "05/03/10 14:07", UtcSeconds(2010, 3, 5, 1)},
        {"leading zeros beyond the field width", kDayMonthYear4 | kClock, "005/0003/02010 014:007:009",
         kMarch5At140709},
        {"both years without a layout: time only", ShowYear4 | ShowYear2 | kClock, "14:07:09",
         UtcSeconds(2000, 1, 1, 14, 7, 9)},
        {"all date bits without a layout: time only", kDateBits | kClock, "14:07:09", UtcSeconds(2000, 1, 1, 14, 7, 9)},
        {"month and both years without a layout: time only", ShowYear4 | ShowYear2 | ShowMonth | kClock, "14:07:09",
         UtcSeconds(2000, 1, 1, 14, 7, 9)},
        {"day and both years without a layout: time only", ShowYear4 | ShowYear2 | ShowDay | kClock, "14:07:09",
         UtcSeconds(2000, 1, 1, 14, 7, 9)},
        {"day and year without a layout: a lone hour", ShowYear4 | ShowDay | ShowHour, "14",
         UtcSeconds(2000, 1, 1, 14)},
    };
    for (const Case& c : cases)
    {
        const CLongDateFormat format(c.flags);
        // Each route gets its own output variable, so a result written by the STL read cannot hide
        // an MFC read that wrote nothing.
        long viaStl = kSentinel;
        long viaMfc = kSentinel;
        EXPECT_TRUE(format.ParseLongStl(c.text, viaStl, nullptr)) << c.name;
        EXPECT_TRUE(format.ParseLongMfc(c.text, viaMfc, nullptr)) << c.name;
        EXPECT_EQ(c.value, viaStl) << c.name;
        EXPECT_EQ(c.value, viaMfc) << c.name;
    }
}

// A refusal has two halves: the call returns false and the output keeps what it held. Callers can
// then pass a variable with a current setting in it and ignore a bad text.
TEST_F(LongDateFormatTest, RefusesTextsWithoutAValidDateAndLeavesTheValue)
{
    struct Case
    {
        const char* name;
        int flags;
        const char* text;
    };
    // Range is checked on the finished instant, not on the year alone: "05/03/38" is refused
    // because 5 March 2038 lies after the last second, while "10/01/38" reads in the test above.
    // 4294969306 is 2 to the power 32 plus 2010, so a year cut to 32 bits would look like a valid
    // 2010. Days are checked against the month, because the C runtime would otherwise turn 31
    // February into 3 March. A format that shows a date does not accept a time alone, and a clock
    // format does not accept a date.
    const Case cases[] = {
        {"empty text", kDayMonthYear2, ""},
        {"text without digits", kDayMonthYear2, "abc"},
        {"blanks only", kDayMonthYear4 | kClock, " \t "},
        {"two-digit year 69 lies past 2038", kDayMonthYear2, "05/03/69"},
        {"after 19 January 2038", kDayMonthYear2, "05/03/38"},
        {"one second past the range", kDayMonthYear4 | kClock, "19/01/2038 03:14:08"},
        {"before 1970", kDayMonthYear4, "31/12/1969"},
        {"31 February is not carried into March", 13, "31/02/2010"},
        {"29 February of a common year", kDayMonthYear4, "29/02/2010"},
        {"day 0", kDayMonthYear4, "00/03/2010"},
        {"day 32", kDayMonthYear4, "32/01/2010"},
        {"month 0", kDayMonthYear4, "05/00/2010"},
        {"month 13", kDayMonthYear4, "05/13/2010"},
        {"hour 24", ShowHour | ShowMinute, "24:00"},
        {"hour 25", ShowHour | ShowMinute, "25:00"},
        {"minute 60", ShowHour | ShowMinute, "12:60"},
        {"second 60", kClock, "12:30:60"},
        {"a field that is no number", kDayMonthYear4, "05/x/2010"},
        {"a year beyond every range", kDayMonthYear4, "05/03/99999999999999999999"},
        {"a year that would wrap in 32 bits", kDayMonthYear4, "05/03/4294969306"},
        {"a time where the flags want a date", kDayMonthYear2, "14:07"},
        {"a time only for a date and time format", kDayMonthYear2 | kClock, "14:07:09"},
        {"a date for a time format", kClock, "05/03/2010"},
        {"no fields to read", 0, "05/03/2010 14:07:09"},
        {"date and time run together", kDayMonthYear4 | kClock, "05/03/2010-14:07:09"},
        {"a clock with a gap shows nothing and reads nothing", ShowHour | ShowSecond, "14:09"},
        {"a time only where the date has no layout but the clock has a gap",
         ShowYear4 | ShowYear2 | ShowHour | ShowSecond, "14:09"},
    };
    for (const Case& c : cases)
    {
        const CLongDateFormat format(c.flags);
        long viaStl = kSentinel;
        long viaMfc = kSentinel;
        EXPECT_FALSE(format.ParseLongStl(c.text, viaStl, nullptr)) << c.name;
        EXPECT_FALSE(format.ParseLongMfc(c.text, viaMfc, nullptr)) << c.name;
        EXPECT_EQ(kSentinel, viaStl) << c.name;
        EXPECT_EQ(kSentinel, viaMfc) << c.name;
    }
    // The CValue route has to keep the old content too: the 7 must survive the refused 31
    // February.
    CValue value(7L);
    EXPECT_FALSE(CLongDateFormat(kDayMonthYear2).ParseStl("31/02/2010", value, nullptr));
    EXPECT_EQ(7L, value.GetLong());
}

TEST_F(LongDateFormatTest, EveryShownTextReadsBackToItsValue)
{
    // The ends of the range, a leap day's last second and a second just after midnight at the end
    // of a year are the places where a slip of one second or one day would show.
    const long values[] = {
        0, 59, kMarch5At140709, UtcSeconds(2000, 2, 29, 23, 59, 59), UtcSeconds(1999, 12, 31, 0, 0, 1), LONG_MAX};
    // This combination loses nothing, as it shows a four-digit year and all units down to the
    // second. Equality with the original value can therefore be demanded, which shorter formats
    // could not meet.
    const CLongDateFormat format(kDayMonthYear4 | kClock);
    for (long value : values)
    {
        const std::string text = format.FormatLongStl(value, nullptr);
        long back = kSentinel;
        EXPECT_TRUE(format.ParseLongStl(text, back, nullptr)) << text;
        EXPECT_EQ(value, back) << text;
    }
}

// Shorter formats drop fields, so the value itself cannot be expected back. The test works out
// which fields the text carries, fills the others from the starting date, and demands exactly that
// instant.
TEST_F(LongDateFormatTest, EveryFlagsWordReadsItsOwnTextBack)
{
    struct Calendar
    {
        int year, month, day, hour, minute, second;
    };
    // The years 2010, 2000 and 1999 all lie where a two-digit year is read back to the same
    // century: 10, 00 and 99. The second entry has the starting date itself but a different time,
    // so there the clock fields carry the difference.
    const Calendar values[] = {{2010, 3, 5, 14, 7, 9}, {2000, 1, 1, 21, 47, 9}, {1999, 12, 31, 0, 0, 1}};
    for (const Calendar& v : values)
    {
        const long value = UtcSeconds(v.year, v.month, v.day, v.hour, v.minute, v.second);
        // Counting through the plain integers also reaches words with both years or a broken
        // clock, for which the helpers have to report that the part is not shown.
        for (int flags = 0; flags <= (kDateBits | kClock); ++flags)
        {
            const CLongDateFormat format(flags);
            const std::string text = format.FormatLongStl(value, nullptr);
            // Flags 0 lands here, and so does a clock with a gap when no date is shown.
            if (text.empty())
                continue; // nothing shown, nothing to read
            // Fields the text does not show come from 1 January 2000 01:00:00.
            const int shown = QxDateTimeTest::ShowsDate(flags) ? flags & kDateBits : 0;
            // The helper gets the clock bits only. Its result, not the raw flags, decides which
            // units are expected, since a set flag does not mean that the unit appears in the
            // text.
            const int time = QxDateTimeTest::ShownTimeBits(flags & kClock);
            // Day and hour flags alone with the first entry give 5 January 2000 14:00:00: the day
            // and hour come from the text, the year and month from the starting date, and minute
            // and second are 0.
            const long expected = UtcSeconds(
                (shown & (ShowYear4 | ShowYear2)) != 0 ? v.year : 2000, (shown & ShowMonth) != 0 ? v.month : 1,
                (shown & ShowDay) != 0 ? v.day : 1, (time & ShowHour) != 0 ? v.hour : 1,
                (time & ShowMinute) != 0 ? v.minute : 0, (time & ShowSecond) != 0 ? v.second : 0);
            long back = kSentinel;
            EXPECT_TRUE(format.ParseLongStl(text, back, nullptr)) << "flags " << flags << ": \"" << text << "\"";
            EXPECT_EQ(expected, back) << "flags " << flags << ": \"" << text << "\"";
        }
    }
}

TEST_F(LongDateFormatTest, OtherSeparatorsAreShownAndRead)
{
    // A letter serves as time separator, so the reader must take 'h' as a mark between numbers and
    // not as a stray word. The comma set as decimal mark has to end the seconds: in "09,5" the 5
    // is dropped and the second stays 9.
    ASSERT_TRUE(CDateTimeSettings::Set(DateOrderYMD, "-", "h", ","));
    const CLongDateFormat format(kDayMonthYear4 | kClock);
    EXPECT_EQ("2010-03-05 14h07h09", format.FormatLongStl(kMarch5At140709, nullptr));
    long value = kSentinel;
    ASSERT_TRUE(format.ParseLongStl("2010-03-05 14h07h09,5", value, nullptr));
    EXPECT_EQ(kMarch5At140709, value);
    // The sentinel goes back in because both reads expect the same instant, and a leftover from
    // the first would pass for the second.
    value = kSentinel;
    ASSERT_TRUE(format.ParseLongStl("2010/03/05 14:07:09", value, nullptr)) << "fixed marks stay readable";
    EXPECT_EQ(kMarch5At140709, value);
}

TEST_F(LongDateFormatTest, RecordHoldsVersionAndFlags)
{
    CLongDateFormat format(kDayMonthYear4 | kClock);
    // Two 32-bit numbers, low byte first: version 1, then the flags. 7D is the sum of the date and
    // clock bits in use here. Separators and date order are not in the record, so a stored format
    // follows the settings in force where it is loaded.
    EXPECT_EQ("01 00 00 00 7D 00 00 00", ToHex(StoreFormat(format)));

    // A default format starts with the two-digit year and no clock, so the flags and text checked
    // below can only come from the record.
    CLongDateFormat restored;
    Reader reader(FromHex("01 00 00 00 7D 00 00 00"));
    reader.serializer.SerializeFormat(restored);
    EXPECT_EQ(kDayMonthYear4 | kClock, restored.GetFlags());
    EXPECT_EQ("05/03/2010 14:07:09", restored.FormatLongStl(kMarch5At140709, nullptr));
}

// Three records that must leave the flags alone for different reasons: a newer version is refused,
// version 0 is accepted but carries nothing, and a cut record fails part way.
TEST_F(LongDateFormatTest, RecordVersionsZeroAndNewer)
{
    CLongDateFormat newer(kDayMonthYear4 | kClock);
    // The flags stored here, 0E, differ from those the object holds. If the reader applied them
    // before it checked the version, the check after the catch would notice.
    Reader newerReader(FromHex("02 00 00 00 0E 00 00 00"));
    try
    {
        newerReader.serializer.SerializeFormat(newer);
        // This failure does not end the test, so the flags are still compared afterwards. An
        // exception of another type would leave the test body and be reported by the framework.
        ADD_FAILURE() << "version 2 was read";
    }
    catch (const CSerializer::BadVersionException& error)
    {
        EXPECT_STREQ("CLongDateFormat doesn't support current version and can't be deserialized.", error.what());
    }
    EXPECT_EQ(kDayMonthYear4 | kClock, newer.GetFlags());

    CLongDateFormat kept(kDayMonthYear4 | kClock);
    Reader zeroReader(FromHex("00 00 00 00 0E 00 00 00"));
    zeroReader.serializer.SerializeFormat(kept);
    EXPECT_EQ(kDayMonthYear4 | kClock, kept.GetFlags());
    long next = 0;
    // Reading on from the same reader shows where it stopped. After version 0 the next number is
    // still 0E, so a following object in the stream would begin right behind the version.
    zeroReader.serializer.ReadLong(next);
    EXPECT_EQ(kDayMonthYear2, next) << "version 0 reads nothing after the version";

    CLongDateFormat shortRecord(kDayMonthYear4 | kClock);
    // Only two of the four flag bytes are present. A partial number must not reach the object.
    Reader shortReader(FromHex("01 00 00 00 0E 00"));
    EXPECT_THROW(shortReader.serializer.SerializeFormat(shortRecord), CSerializer::SerializationException);
    EXPECT_EQ(kDayMonthYear4 | kClock, shortRecord.GetFlags()) << "a record cut in the flags keeps them";
}

TEST_F(LongDateFormatTest, IdentityCloneAndNow)
{
    const CLongDateFormat format(ShowHour | ShowMinute);
    // Clone hands over a plain pointer which the caller has to delete; the smart pointer takes it
    // at once, so a failed assertion does not leak it.
    std::unique_ptr<CFormat> clone(format.Clone());
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ("Common::CLongDateFormat", clone->GetClassName());
    EXPECT_EQ(CLongDateFormat::StaticClassName(), format.GetClassName());
    // The call goes through the CFormat base, which also shows that the copy carried the flags
    // over: default flags would have shown a date.
    EXPECT_EQ("14:07", clone->FormatLongStl(kMarch5At140709, nullptr));
    EXPECT_EQ(TypeLong, clone->GetType());
    EXPECT_TRUE(clone->IsDateTimeFormat());
    EXPECT_FALSE(clone->IsEnumFormat());
    EXPECT_TRUE(clone->IsSerializable());
    EXPECT_EQ(kDayMonthYear2, CLongDateFormat().GetFlags());

    // The clock is read on both sides of Now, since an exact comparison would fail whenever a
    // second ticks over between the calls. Equal values are the usual case, hence LE.
    const long before = static_cast<long>(time(nullptr));
    const long now = CLongDateFormat::Now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, static_cast<long>(time(nullptr)));
}

// US Eastern time with daylight saving; the C runtime applies its rules from TZ.
class LongDateFormatInEasternTime : public QxDateTimeTest::SettingsFixture
{
protected:
    // Base setup comes first, then the zone. The old TZ is copied into a string before _putenv
    // runs, because the pointer from getenv need not stay valid once the environment changes.
    // _tzset makes the runtime take over the new zone.
    void SetUp() override
    {
        QxDateTimeTest::SettingsFixture::SetUp();
        const char* zone = getenv("TZ");
        m_savedZone = zone != nullptr ? zone : "";
        _putenv("TZ=EST5EDT");
        _tzset();
    }
    // Undoes SetUp in reverse order, so later tests run in the zone they expect. With an empty
    // saved value the text is "TZ=", which in the Microsoft runtime removes the variable and so
    // restores the unset state.
    void TearDown() override
    {
        _putenv(("TZ=" + m_savedZone).c_str());
        _tzset();
        QxDateTimeTest::SettingsFixture::TearDown();
    }

private:
    std::string m_savedZone; // TZ before the test; empty when it was unset
};

TEST_F(LongDateFormatInEasternTime, ShowsAndReadsLocalTimeWithDaylightSaving)
{
    const time_t summer = UtcSeconds(2010, 7, 5, 18, 7, 9);
    // localtime returns a shared buffer that a later call may overwrite, so the flag is checked
    // right away. This guards the whole test: if the zone were ignored, the failures below would
    // look like format errors.
    const struct tm* local = localtime(&summer);
    ASSERT_NE(nullptr, local);
    ASSERT_EQ(1, local->tm_isdst) << "the zone did not take effect";

    const CLongDateFormat format(kDayMonthYear4 | kClock);
    // Summer time is four hours behind UTC and winter time five, so 18:07:09 UTC shows as 14:07:09
    // in July, while 14:07:09 UTC shows as 09:07:09 in March.
    EXPECT_EQ("05/07/2010 14:07:09", format.FormatLongStl(UtcSeconds(2010, 7, 5, 18, 7, 9), nullptr));
    EXPECT_EQ("05/03/2010 09:07:09", format.FormatLongStl(kMarch5At140709, nullptr));

    struct Case
    {
        const char* name;
        const char* text;
        long value;
    };
    // The offset has to be the one valid on the date read, not the one valid today. On 14 March
    // 2010 the clocks change at 02:00, so 01:00 is still standard time and equals 06:00 UTC.
    const Case cases[] = {
        {"summer date-only text is 01:00 daylight time", "05/07/2010", UtcSeconds(2010, 7, 5, 5)},
        {"winter date-only text is 01:00 standard time", "05/03/2010", UtcSeconds(2010, 3, 5, 6)},
        {"summer time of day", "05/07/2010 14:07:09", UtcSeconds(2010, 7, 5, 18, 7, 9)},
        {"the day daylight saving starts", "14/03/2010", UtcSeconds(2010, 3, 14, 6)},
    };
    for (const Case& c : cases)
    {
        long value = kSentinel;
        EXPECT_TRUE(format.ParseLongStl(c.text, value, nullptr)) << c.name;
        EXPECT_EQ(c.value, value) << c.name;
    }
    // 01:00 comes twice on the day daylight saving ends; either one keeps the day.
    long value = kSentinel;
    ASSERT_TRUE(format.ParseLongStl("07/11/2010", value, nullptr));
    // 01:00 is 05:00 UTC while daylight time still holds and 06:00 UTC an hour later. The C
    // runtime may pick either, so both pass.
    EXPECT_TRUE(value == UtcSeconds(2010, 11, 7, 5) || value == UtcSeconds(2010, 11, 7, 6)) << value;
    EXPECT_EQ("07/11/2010", CLongDateFormat(kDayMonthYear4).FormatLongStl(value, nullptr));
}

// On this day the clock jumps from 02:00 to 03:00, so 02:30 does not exist. The read must still
// succeed. Only the day is checked, which leaves open whether the result falls before or after the
// jump.
TEST_F(LongDateFormatInEasternTime, ATimeInTheSpringGapStaysOnItsDay)
{
    const CLongDateFormat format(kDayMonthYear4 | kClock);
    long value = kSentinel;
    ASSERT_TRUE(format.ParseLongStl("14/03/2010 02:30:00", value, nullptr));
    EXPECT_EQ("14/03/2010", CLongDateFormat(kDayMonthYear4).FormatLongStl(value, nullptr));
}

// The limits apply to the UTC value and not to the local calendar. An evening in 1969 is therefore
// readable in this zone, although the same year is refused under UTC.
TEST_F(LongDateFormatInEasternTime, TheRangeEndsAreTheUtcEndsInLocalTime)
{
    const CLongDateFormat format(kDayMonthYear4 | kClock);
    EXPECT_EQ("31/12/1969 19:00:00", format.FormatLongStl(0, nullptr));
    EXPECT_EQ("18/01/2038 22:14:07", format.FormatLongStl(LONG_MAX, nullptr));
    struct Case
    {
        const char* name;
        const char* text;
        bool accepted;
        // Not looked at in rows with accepted set to false; the 0 there is a filler.
        long value;
    };
    // Five hours separate local time from UTC at both ends: 19:00:00 on 31 December 1969 is second
    // 0, and 22:14:07 on 18 January 2038 is 03:14:07 UTC on the 19th, the last second. One second
    // beyond either end is refused.
    const Case cases[] = {
        {"1969 in local time is the first UTC second", "31/12/1969 19:00:00", true, 0},
        {"a second before it", "31/12/1969 18:59:59", false, 0},
        {"the evening before that is no value", "30/12/1969 23:00:00", false, 0},
        {"an evening of 1969 that is 1970 in UTC", "31/12/1969 23:59:59", true, UtcSeconds(1970, 1, 1, 4, 59, 59)},
        {"the last UTC second", "18/01/2038 22:14:07", true, LONG_MAX},
        {"a second after it", "18/01/2038 22:14:08", false, 0},
    };
    for (const Case& c : cases)
    {
        long value = kSentinel;
        EXPECT_EQ(c.accepted, format.ParseLongStl(c.text, value, nullptr)) << c.name;
        // Refused rows expect the sentinel, so one line checks the value read as well as the
        // untouched output.
        EXPECT_EQ(c.accepted ? c.value : kSentinel, value) << c.name;
    }
}

} // namespace
