// CInt64DateFormat: FILETIME texts per flags and date order, reading back, refusals and the record.
#include "common/datetime/Int64DateFormat.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"
#include "common/datetime/DateTimeSettings.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "DateTimeTestSupport.h"

using namespace Quorix::Common;
using QxDateTimeTest::FileTimeOf;
using QxDateTimeTest::kClock;
using QxDateTimeTest::kClockMs;
using QxDateTimeTest::kDateBits;
using QxDateTimeTest::kDayMonthYear2;
using QxDateTimeTest::kDayMonthYear4;
using QxTest::FromHex;
using QxTest::Reader;
using QxTest::StoreFormat;
using QxTest::ToHex;

namespace
{

// FILETIME counts go to text and back here, with expected values from FileTimeOf, which does not
// use the format under test. Most tests pick a flags word, have FormatWithFlags build a format
// from a stored record, and compare the shown text or the value read. The Int64 reads start with
// this sentinel in the output, so a refused read that writes anyway is noticed. Date order and
// separators are process-wide, which is why the tests run on the resetting fixture.
const long long kSentinel = 1234567890123LL; // what a refused read must leave in the output
// All fields differ, so swapped ones show up, and the one-digit month, day, minute and second show
// the padding with zeros.
const long long kMarch5At140709250 = FileTimeOf(2010, 3, 5, 14, 7, 9, 250);
// The last millisecond of the last year that is read. The 64-bit count itself reaches into 30828,
// so the limit is a rule about the year and not an overflow.
const long long kLastValue = FileTimeOf(30827, 12, 31, 23, 59, 59, 999);

class Int64DateFormatTest : public QxDateTimeTest::SettingsFixture
{
};

// Other flags reach this format only through its record.
std::unique_ptr<CInt64DateFormat> FormatWithFlags(int flags)
{
    // Starts with the default flags, which the record then replaces. If reading the record failed
    // silently, tests with other flags would see a day-month-year text.
    std::unique_ptr<CInt64DateFormat> format(new CInt64DateFormat());
    CSerializer store(0);
    // The version comes first and must be 1: version 0 would leave the default flags and version 2
    // would throw. The flags follow as the second long, in the order in which the format reads
    // them.
    store.WriteLong(1).WriteLong(flags);
    std::string bytes(static_cast<size_t>(store.GetSize()), '\0');
    store.GetData(&bytes[0]);
    CSerializer restore(1);
    restore.SetData(bytes.data(), static_cast<int>(bytes.size()));
    restore.SerializeFormat(*format);
    return format;
}

TEST_F(Int64DateFormatTest, ShowsTheFieldsItsFlagsSelect)
{
    struct Case
    {
        const char* name;
        int flags;
        long long value;
        const char* text;
    };
    // Date and time each need a layout of their own. Year, month, hour, minute and milliseconds
    // give "03/2010 ": the date has a layout and brings the blank, while the time lacks the
    // seconds between minute and milliseconds and shows nothing. Negative counts give an empty
    // text, not the first date.
    const Case cases[] = {
        {"default", kDayMonthYear2, kMarch5At140709250, "05/03/10"},
        {"everything", kDayMonthYear4 | kClockMs, kMarch5At140709250, "05/03/2010 14:07:09.250"},
        {"clock with milliseconds", kClockMs, kMarch5At140709250, "14:07:09.250"},
        {"milliseconds only", ShowMillisecond, kMarch5At140709250, "250"},
        {"seconds and milliseconds", ShowSecond | ShowMillisecond, kMarch5At140709250, "09.250"},
        {"minutes to milliseconds", ShowMinute | ShowSecond | ShowMillisecond, kMarch5At140709250, "07:09.250"},
        {"clock without milliseconds", kClock, kMarch5At140709250, "14:07:09"},
        {"hour and second have no layout", ShowHour | ShowSecond, kMarch5At140709250, ""},
        {"hour and ms have no layout", ShowHour | ShowMillisecond, kMarch5At140709250, ""},
        {"month and year with the blank of an empty time",
         ShowYear4 | ShowMonth | ShowHour | ShowMinute | ShowMillisecond, kMarch5At140709250, "03/2010 "},
        {"the first value, default", kDayMonthYear2, 0, "01/01/01"},
        {"the first value, everything", kDayMonthYear4 | kClockMs, 0, "01/01/1601 00:00:00.000"},
        {"the last readable value", kDayMonthYear4 | kClockMs, kLastValue, "31/12/30827 23:59:59.999"},
        {"a negative value", kDayMonthYear4 | kClockMs, -1, ""},
        {"the most negative value", kDayMonthYear2, LLONG_MIN, ""},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<CInt64DateFormat> format = FormatWithFlags(c.flags);
        // The std::string, CString and CValue ways must agree on each text, including the empty
        // one.
        EXPECT_EQ(c.text, format->FormatInt64Stl(c.value, nullptr)) << c.name;
        EXPECT_EQ(CString(c.text), format->FormatInt64Mfc(c.value, nullptr)) << c.name;
        EXPECT_EQ(c.text, format->FormatStl(CValue(c.value), nullptr)) << c.name;
    }
}

// Of the settings, the format takes the date order and the date separator. The clock keeps ":" and
// "." although "h" and "," are set, both when shown and when read.
TEST_F(Int64DateFormatTest, DateOrderAndSeparatorShapeTheDateButNotTheClock)
{
    struct Case
    {
        const char* name;
        int order;
        const char* text;
    };
    const Case cases[] = {
        {"d-m-y", DateOrderDMY, "05-03-2010 14:07:09.250"},
        {"m-d-y", DateOrderMDY, "03-05-2010 14:07:09.250"},
        {"y-m-d", DateOrderYMD, "2010-03-05 14:07:09.250"},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(CDateTimeSettings::Set(c.order, "-", "h", ",")) << c.name;
        const std::unique_ptr<CInt64DateFormat> format = FormatWithFlags(kDayMonthYear4 | kClockMs);
        EXPECT_EQ(c.text, format->FormatInt64Stl(kMarch5At140709250, nullptr)) << c.name;
        // The same text must read back under the same order: "03-05-2010" is 5 March only while
        // month-day-year is set, and 3 May otherwise.
        long long value = kSentinel;
        EXPECT_TRUE(format->ParseInt64Stl(c.text, value, nullptr)) << c.name;
        EXPECT_EQ(kMarch5At140709250, value) << c.name;
    }
}

TEST_F(Int64DateFormatTest, ReadsDatesAndTimes)
{
    struct Case
    {
        const char* name;
        int flags;
        const char* text;
        long long value;
    };
    // Fields missing in the text come from 1 January 2000, midnight. A fraction is scaled to three
    // digits and cut, not rounded: ",5" is 500 ms, ".05" is 50 ms and ".1239" is 123 ms. Date bits
    // without a layout ask for no date, so "21" with year, day and hour flags is the hour 21 and
    // not a day.
    const Case cases[] = {
        {"a date-only text is the start of its day", kDayMonthYear2, "05/03/10", FileTimeOf(2010, 3, 5)},
        {"two-digit year 69 is 2069", kDayMonthYear2, "05/03/69", FileTimeOf(2069, 3, 5)},
        {"two-digit year 70 is 1970", kDayMonthYear2, "05/03/70", FileTimeOf(1970, 3, 5)},
        {"comma before the milliseconds", kDayMonthYear4 | kClockMs, "05/03/2010 14:07:09,5",
         FileTimeOf(2010, 3, 5, 14, 7, 9, 500)},
        {"fraction of two digits", kDayMonthYear4 | kClockMs, "05/03/2010 14:07:09.05",
         FileTimeOf(2010, 3, 5, 14, 7, 9, 50)},
        {"fraction digits beyond three", kDayMonthYear4 | kClockMs, "05/03/2010 14:07:09.1239",
         FileTimeOf(2010, 3, 5, 14, 7, 9, 123)},
        {"full text", kDayMonthYear4 | kClockMs, "05/03/2010 14:07:09.250", kMarch5At140709250},
        {"milliseconds alone count", ShowMillisecond, "250", FileTimeOf(2000, 1, 1, 0, 0, 0, 250)},
        {"clock only", kClockMs, "14:07:09.250", FileTimeOf(2000, 1, 1, 14, 7, 9, 250)},
        {"hour and minute", ShowHour | ShowMinute, "23:59", FileTimeOf(2000, 1, 1, 23, 59)},
        {"the first value", kDayMonthYear4 | kClockMs, "01/01/1601 00:00:00.000", 0},
        {"the last value", kDayMonthYear4 | kClockMs, "31/12/30827 23:59:59.999", kLastValue},
        {"a leap day", kDayMonthYear4, "29/02/2000", FileTimeOf(2000, 2, 29)},
        {"a date-only text for a date and time format", kDayMonthYear4 | kClockMs, "05/03/2010",
         FileTimeOf(2010, 3, 5)},
        {"time before date", kDayMonthYear4 | kClockMs, "14:07:09.250 05/03/2010", kMarch5At140709250},
        {"both years without a layout: clock only", ShowYear4 | ShowYear2 | kClockMs, "21:47:09.250",
         FileTimeOf(2000, 1, 1, 21, 47, 9, 250)},
        {"all date bits without a layout: clock only", kDateBits | kClockMs, "21:47:09.250",
         FileTimeOf(2000, 1, 1, 21, 47, 9, 250)},
        {"day and year without a layout: a lone hour", ShowYear4 | ShowDay | ShowHour, "21",
         FileTimeOf(2000, 1, 1, 21)},
        {"a bare count behind a date is the milliseconds", kDayMonthYear4 | ShowMillisecond, "05/03/2010 250",
         FileTimeOf(2010, 3, 5, 0, 0, 0, 250)},
        {"a bare count alone with date bits without a layout", ShowYear4 | ShowYear2 | ShowMillisecond, "250",
         FileTimeOf(2000, 1, 1, 0, 0, 0, 250)},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<CInt64DateFormat> format = FormatWithFlags(c.flags);
        // Each way of reading gets its own output, so one that succeeds without writing cannot
        // pass on the result of the other.
        long long viaStl = kSentinel;
        long long viaMfc = kSentinel;
        EXPECT_TRUE(format->ParseInt64Stl(c.text, viaStl, nullptr)) << c.name;
        EXPECT_TRUE(format->ParseInt64Mfc(c.text, viaMfc, nullptr)) << c.name;
        EXPECT_EQ(c.value, viaStl) << c.name;
        EXPECT_EQ(c.value, viaMfc) << c.name;
    }
}

TEST_F(Int64DateFormatTest, RefusesTextsWithoutAValidDateAndLeavesTheValue)
{
    struct Case
    {
        const char* name;
        int flags;
        const char* text;
    };
    // The year must be checked before it is narrowed to 16 bits. 67546 - 65536 = 2010 would
    // otherwise pass as a good date, while 65537 wraps to 1 and would be refused as too early
    // anyway. The twenty-digit year does not even fit 64 bits. 1900 is no leap year, as it divides
    // by 100 but not by 400.
    const Case cases[] = {
        {"empty text", kDayMonthYear2, ""},
        {"text without digits", kDayMonthYear4 | kClockMs, "abc"},
        {"31 February", 13, "31/02/2010"},
        {"29 February of a common year", kDayMonthYear4, "29/02/1900"},
        {"month 13", kDayMonthYear4, "05/13/2010"},
        {"day 0", kDayMonthYear4, "00/03/2010"},
        {"hour 25", ShowHour | ShowMinute, "25:00"},
        {"minute 60", ShowHour | ShowMinute, "12:60"},
        {"second 60", kClock, "12:30:60"},
        {"1500 milliseconds", ShowMillisecond, "1500"},
        {"before 1601", kDayMonthYear4, "31/12/1600"},
        {"the year Wine would still take", kDayMonthYear4, "01/01/30828"},
        {"a year that wraps to 1 in 16 bits", kDayMonthYear4, "01/01/65537"},
        {"a year that wraps to 2010 in 16 bits", kDayMonthYear4, "05/03/67546"},
        {"a year beyond every range", kDayMonthYear4, "05/03/99999999999999999999"},
        {"a field that is no number", kDayMonthYear4, "05/x/2010"},
        {"a time where the flags want a date", kDayMonthYear2, "14:07"},
        {"a date for a clock format", kClockMs, "05/03/2010"},
        {"date and time run together", kDayMonthYear4 | kClockMs, "05/03/2010-14:07:09"},
        {"a clock with a gap shows nothing and reads nothing", ShowHour | ShowSecond, "14:09"},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<CInt64DateFormat> format = FormatWithFlags(c.flags);
        long long viaStl = kSentinel;
        long long viaMfc = kSentinel;
        EXPECT_FALSE(format->ParseInt64Stl(c.text, viaStl, nullptr)) << c.name;
        EXPECT_FALSE(format->ParseInt64Mfc(c.text, viaMfc, nullptr)) << c.name;
        // A false result alone is not enough: callers may keep their old value after a refusal, so
        // the output must be untouched.
        EXPECT_EQ(kSentinel, viaStl) << c.name;
        EXPECT_EQ(kSentinel, viaMfc) << c.name;
    }
}

TEST_F(Int64DateFormatTest, EveryShownTextReadsBackToItsValue)
{
    // All values are whole milliseconds, that is multiples of 10000 units, because the text
    // carries nothing finer. 10000 is the smallest step above zero, and the year 10000 is the
    // first with five digits.
    const long long values[] = {0,
                                10000,
                                kMarch5At140709250,
                                FileTimeOf(2000, 2, 29, 23, 59, 59, 1),
                                FileTimeOf(9999, 12, 31, 12),
                                FileTimeOf(10000, 1, 1),
                                kLastValue};
    const std::unique_ptr<CInt64DateFormat> format = FormatWithFlags(kDayMonthYear4 | kClockMs);
    for (long long value : values)
    {
        const std::string text = format->FormatInt64Stl(value, nullptr);
        long long back = kSentinel;
        EXPECT_TRUE(format->ParseInt64Stl(text, back, nullptr)) << text;
        EXPECT_EQ(value, back) << text;
    }
}

// Walks through every combination of the eight date and time bits for each calendar value. What
// comes back is often not the original value, so the expected one is rebuilt from the fields that
// the text really shows.
TEST_F(Int64DateFormatTest, EveryFlagsWordReadsItsOwnTextBack)
{
    struct Calendar
    {
        int year, month, day, hour, minute, second, millisecond;
    };
    const Calendar values[] = {{2010, 3, 5, 14, 7, 9, 250}, {2000, 1, 1, 21, 47, 9, 250}, {1601, 1, 1, 0, 0, 0, 0}};
    for (const Calendar& v : values)
    {
        const long long value = FileTimeOf(v.year, v.month, v.day, v.hour, v.minute, v.second, v.millisecond);
        for (int flags = 0; flags <= (kDateBits | kClockMs); ++flags)
        {
            const std::unique_ptr<CInt64DateFormat> format = FormatWithFlags(flags);
            const std::string text = format->FormatInt64Stl(value, nullptr);
            if (text.empty())
                continue; // nothing shown, nothing to read
            // Fields the text does not show come from 1 January 2000 00:00:00.000.
            const int shown = QxDateTimeTest::ShowsDate(flags) ? flags & kDateBits : 0;
            // Bits in a combination without a layout count as not shown, so their fields take the
            // default even though the flag is set.
            const int time = QxDateTimeTest::ShownTimeBits(flags & kClockMs);
            // A two-digit year comes back in 1970-2069.
            const int shownYear = (shown & ShowYear4) != 0 ? v.year : v.year % 100 + (v.year % 100 >= 70 ? 1900 : 2000);
            // With two-digit year and month flags, 1 January 1601 shows year 01 and is expected
            // back as 1 January 2001. With milliseconds only, 5 March 2010 14:07:09.250 comes back
            // as 1 January 2000 00:00:00.250.
            const long long expected =
                FileTimeOf((shown & (ShowYear4 | ShowYear2)) != 0 ? shownYear : 2000,
                           (shown & ShowMonth) != 0 ? v.month : 1, (shown & ShowDay) != 0 ? v.day : 1,
                           (time & ShowHour) != 0 ? v.hour : 0, (time & ShowMinute) != 0 ? v.minute : 0,
                           (time & ShowSecond) != 0 ? v.second : 0, (time & ShowMillisecond) != 0 ? v.millisecond : 0);
            long long back = kSentinel;
            EXPECT_TRUE(format->ParseInt64Stl(text, back, nullptr)) << "flags " << flags << ": \"" << text << "\"";
            EXPECT_EQ(expected, back) << "flags " << flags << ": \"" << text << "\"";
        }
    }
}

TEST_F(Int64DateFormatTest, RecordHoldsVersionAndFlags)
{
    CInt64DateFormat defaults;
    EXPECT_EQ(kDayMonthYear2, defaults.GetFlags());
    // Two little-endian longs of four bytes: version 1, then the flags, here 14 or 0E. Stored
    // records depend on these bytes, so a changed flag value or order breaks reading them.
    EXPECT_EQ("01 00 00 00 0E 00 00 00", ToHex(StoreFormat(defaults)));
    const std::unique_ptr<CInt64DateFormat> restored = FormatWithFlags(kDayMonthYear4 | kClockMs);
    EXPECT_EQ(kDayMonthYear4 | kClockMs, restored->GetFlags());
    EXPECT_EQ("01 00 00 00 FD 00 00 00", ToHex(StoreFormat(*restored)));

    // A version above the known one must throw before the flags are taken over, so the object
    // keeps its defaults.
    CInt64DateFormat newer;
    Reader newerReader(FromHex("02 00 00 00 FD 00 00 00"));
    // Caught by hand because the message is checked too; ADD_FAILURE reports the case where
    // nothing is thrown.
    try
    {
        newerReader.serializer.SerializeFormat(newer);
        ADD_FAILURE() << "version 2 was read";
    }
    catch (const CSerializer::BadVersionException& error)
    {
        EXPECT_STREQ("CInt64DateFormat doesn't support current version and can't be deserialized.", error.what());
    }
    EXPECT_EQ(kDayMonthYear2, newer.GetFlags());

    // Version 0 is accepted but carries no flags for this format. The long behind it must still be
    // unread, as the next ReadLong proves by returning it.
    CInt64DateFormat kept;
    Reader zeroReader(FromHex("00 00 00 00 FD 00 00 00"));
    zeroReader.serializer.SerializeFormat(kept);
    EXPECT_EQ(kDayMonthYear2, kept.GetFlags());
    long next = 0;
    zeroReader.serializer.ReadLong(next);
    EXPECT_EQ(kDayMonthYear4 | kClockMs, next) << "version 0 reads nothing after the version";

    // Six bytes hold the whole version but only two of the four flag bytes. The read throws, and
    // the half-read flags must not reach the object.
    CInt64DateFormat shortRecord;
    Reader shortReader(FromHex("01 00 00 00 FD 00"));
    EXPECT_THROW(shortReader.serializer.SerializeFormat(shortRecord), CSerializer::SerializationException);
    EXPECT_EQ(kDayMonthYear2, shortRecord.GetFlags()) << "a record cut in the flags keeps them";
}

TEST_F(Int64DateFormatTest, CloneKeepsRestoredFlags)
{
    // The flags differ from the default, so a clone that was merely constructed anew would show a
    // date instead of the clock.
    const std::unique_ptr<CInt64DateFormat> format = FormatWithFlags(kClockMs);
    // The caller owns the clone. It is held as a CFormat, so the checks below go through the base
    // class and prove that the clone kept its real type.
    std::unique_ptr<CFormat> clone(format->Clone());
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ("Common::CInt64DateFormat", clone->GetClassName());
    EXPECT_EQ(CInt64DateFormat::StaticClassName(), clone->GetClassName());
    EXPECT_EQ("14:07:09.250", clone->FormatInt64Stl(kMarch5At140709250, nullptr));
    EXPECT_EQ(TypeInt64, clone->GetType());
    EXPECT_TRUE(clone->IsDateTimeFormat());
    EXPECT_TRUE(clone->IsSerializable());

    // Reading into a CValue must also set its type, which is checked before the number is taken
    // out as an Int64.
    CValue value;
    EXPECT_TRUE(clone->ParseStl("14:07:09.250", value, nullptr));
    EXPECT_EQ(TypeInt64, value.GetType());
    EXPECT_EQ(FileTimeOf(2000, 1, 1, 14, 7, 9, 250), value.GetInt64());
}

} // namespace
