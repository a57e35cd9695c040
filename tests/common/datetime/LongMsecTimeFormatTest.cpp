// CLongMsecTimeFormat: duration texts per flags and zero fill, reading back, refusals and the record.
#include "common/datetime/LongMsecTimeFormat.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "DateTimeTestSupport.h"

using namespace Quorix::Common;
using QxTest::FromHex;
using QxTest::Reader;
using QxTest::StoreFormat;
using QxTest::ToHex;

namespace
{

// As a duration this would be 34:17:36.789, which no row here expects, so an untouched output
// cannot be taken for a result.
const long kSentinel = 123456789; // what a refused read must leave in the output

// A format as a test case names it.
struct FormatSetup
{
    int flags;
    bool zeroFill;
    // Follows the whole time, while the day suffix follows the day count, before the blank: "1
    // days 1:01:01h". Both are shown exactly as given, so a wanted blank must be part of the
    // string, as in " s".
    const char* timeSuffix;
    const char* daySuffix;

    // Returns a new format on each call, so rows that share a setup such as kDefault do not share
    // an object.
    CLongMsecTimeFormat Make() const { return CLongMsecTimeFormat(flags, zeroFill, timeSuffix, daySuffix); }
};

// The same flags a default-constructed format has. Without zero fill, leading units that are 0
// disappear and the first unit shown has no padding: 250 is "250" and 60000 is "1:00.000".
const FormatSetup kDefault = {ShowHours | ShowMinutes | ShowSeconds | ShowMilliseconds, false, "", ""};
// With zero fill all selected clock units appear at full width, two digits each and three for
// milliseconds: 250 becomes "00:00:00.250".
const FormatSetup kZeroFill = {ShowHours | ShowMinutes | ShowSeconds | ShowMilliseconds, true, "", ""};
const FormatSetup kWithDays = {ShowDays | ShowHours | ShowMinutes | ShowSeconds | ShowMilliseconds, false, "", ""};
const FormatSetup kDaysZeroFill = {ShowDays | ShowHours | ShowMinutes | ShowSeconds | ShowMilliseconds, true, "", ""};
const FormatSetup kDaysSuffixed = {ShowDays | ShowHours | ShowMinutes | ShowSeconds, false, "", "d"};
// Milliseconds are not shown, so the rest below a second is cut off and not rounded.
const FormatSetup kClock = {ShowHours | ShowMinutes | ShowSeconds, false, "", ""};
const FormatSetup kDaysOnly = {ShowDays, false, "", ""};

struct ShowCase
{
    const char* name;
    FormatSetup setup;
    long value;
    const char* text;
};

const ShowCase kShowCases[] = {
    {"zero", kDefault, 0, "0"},
    {"milliseconds alone", kDefault, 999, "999"},
    {"one second", kDefault, 1000, "1.000"},
    {"one minute", kDefault, 60000, "1:00.000"},
    {"one hour", kDefault, 3600000, "1:00:00.000"},
    {"hours are not wrapped without days", kDefault, 90000000, "25:00:00.000"},
    {"hours, minutes, seconds, ms", kDefault, 3723004, "1:02:03.004"},
    {"minutes and seconds", kDefault, 61500, "1:01.500"},
    {"seconds", kDefault, 5000, "5.000"},
    {"a quarter second", kDefault, 250, "250"},
    {"negative", kDefault, -61500, "-1:01.500"},
    {"negative milliseconds keep the sign", kDefault, -500, "-500"},
    {"zero fill", kZeroFill, 250, "00:00:00.250"},
    {"zero fill over a day", kZeroFill, 90000000, "25:00:00.000"},
    {"days with a suffix", kDaysSuffixed, 90061000, "1d 1:01:01"},
    {"days", kWithDays, 90000000, "1 1:00:00.000"},
    {"no day count while it is 0", kWithDays, 3600000, "1:00:00.000"},
    {"days and a bare millisecond count", kWithDays, 86400005, "1 5"},
    {"days with zero fill", kDaysZeroFill, 3600000, "0 01:00:00.000"},
    {"days only shows 0", kDaysOnly, 0, "0"},
    {"days only", kDaysOnly, 3 * 86400000 + 5, "3"},
    {"a duration shown as zero has no sign", kClock, -500, "0"},
    {"hours and minutes", {ShowHours | ShowMinutes, false, "", ""}, 7380000, "2:03"},
    {"minutes alone below an hour", {ShowHours | ShowMinutes, false, "", ""}, 180000, "3"},
    {"hours and minutes zero filled", {ShowHours | ShowMinutes, true, "", ""}, 180000, "00:03"},
    {"whole minutes", {ShowMinutes, false, "", ""}, 7380000, "123"},
    {"minutes and seconds carry whole minutes", {ShowMinutes | ShowSeconds, false, "", ""}, 3723000, "62:03"},
    {"seconds and ms zero filled", {ShowSeconds | ShowMilliseconds, true, "", ""}, 1500, "01.500"},
    {"ms only zero filled", {ShowMilliseconds, true, "", ""}, 5, "005"},
    {"ms only counts all", {ShowMilliseconds, false, "", ""}, 61500, "61500"},
    {"time suffix", {ShowSeconds, false, " s", ""}, 5000, "5 s"},
    {"both suffixes",
     {ShowDays | ShowHours | ShowMinutes | ShowSeconds, false, "h", " days"},
     90061000,
     "1 days 1:01:01h"},
    {"the largest value", kDefault, LONG_MAX, "596:31:23.647"},
    {"the smallest value", kDefault, LONG_MIN, "-596:31:23.648"},
};

// These rows serve twice: here the text is the expected result, and in the read-back test further
// down it is the input. A new row without a broken-off rest is therefore checked in both
// directions.
TEST(LongMsecTimeFormat, ShowsTheUnitsItsFlagsSelect)
{
    for (const ShowCase& c : kShowCases)
    {
        const CLongMsecTimeFormat format = c.setup.Make();
        EXPECT_EQ(c.text, format.FormatLongStl(c.value, nullptr)) << c.name;
        EXPECT_EQ(CString(c.text), format.FormatLongMfc(c.value, nullptr)) << c.name;
    }
}

TEST(LongMsecTimeFormat, FlagsWithoutAnUnbrokenRunShowAndReadNothing)
{
    struct Case
    {
        const char* name;
        int flags;
    };
    // The units shown have to follow each other without a gap, and days need the hours next to
    // them unless they stand alone. "Hours and seconds" would otherwise give a text like "1:01"
    // that reads as minutes and seconds.
    const Case cases[] = {
        {"no units", 0},
        {"hours, seconds, ms", ShowHours | ShowSeconds | ShowMilliseconds},
        {"hours and seconds", ShowHours | ShowSeconds},
        {"minutes and ms", ShowMinutes | ShowMilliseconds},
        {"days and minutes, no hours", ShowDays | ShowMinutes},
        {"days, minutes to ms, no hours", ShowDays | ShowMinutes | ShowSeconds | ShowMilliseconds},
        {"days and seconds", ShowDays | ShowSeconds},
        {"days and ms", ShowDays | ShowMilliseconds},
    };
    for (const Case& c : cases)
    {
        const CLongMsecTimeFormat format(c.flags, false, "", "");
        // 90061001 has a nonzero count in each unit, 1 day 1:01:01.001, so the empty text comes
        // from the flags and not from units left out as 0.
        EXPECT_EQ("", format.FormatLongStl(90061001, nullptr)) << c.name;
        long value = kSentinel;
        EXPECT_FALSE(format.ParseLongStl("1 1:01:01.001", value, nullptr)) << c.name;
        // Even a lone number is refused, although it could be given to one of the units. The
        // sentinel check below covers both reads.
        EXPECT_FALSE(format.ParseLongStl("5", value, nullptr)) << c.name;
        EXPECT_EQ(kSentinel, value) << c.name;
    }
}

TEST(LongMsecTimeFormat, EveryShownTextReadsBackToItsValue)
{
    for (const ShowCase& c : kShowCases)
    {
        const CLongMsecTimeFormat format = c.setup.Make();
        // The flags decide whether a row takes part. Under kClock, for example, -500 shows "0",
        // which can only read back as 0.
        const int flags = format.GetFlags();
        // Texts that drop units by design (no milliseconds shown, or days only) cannot come back whole.
        if ((flags & ShowMilliseconds) == 0 || flags == ShowDays)
            continue;
        // The rows left include both ends of the range, hours above 24 and "1 5", which must come
        // back as 86400005: one day and 5 ms.
        long value = kSentinel;
        EXPECT_TRUE(format.ParseLongStl(c.text, value, nullptr)) << c.name;
        EXPECT_EQ(c.value, value) << c.name;
    }
}

TEST(LongMsecTimeFormat, ReadsDurations)
{
    struct Case
    {
        const char* name;
        FormatSetup setup;
        const char* text;
        long value;
    };
    // The decimal mark decides the meaning of the last number. After it digits are a fraction, so
    // "1.5" is 1500 ms and "3.4" ends in 400 ms, with digits beyond the third cut. A clock text
    // without it ends in seconds: "1:30" is 90000. A single number counts the smallest unit shown,
    // so "5" is 5 ms under kDefault but 3 days for the days-only format. A sign applies to the
    // whole duration, as "-2:30" is -150000. In "1:01:00:00.000" the fourth number from the right
    // is the day.
    const Case cases[] = {
        {"digits after the decimal mark are a fraction", kDefault, "1.5", 1500},
        {"one fraction digit after a full clock", kDefault, "1:02:03.4", 3723400},
        {"comma as decimal mark", kDefault, "1,25", 1250},
        {"fraction digits beyond three are dropped", kDefault, "1.23456", 1234},
        {"a clock text without fraction ends in seconds", kDefault, "1:30", 90000},
        {"negative minutes and seconds", kDefault, "-2:30", -150000},
        {"negative without milliseconds shown", kClock, "-2:30", -150000},
        {"a lone number counts milliseconds", kDefault, "5", 5},
        {"the largest unit carries a whole count", kDefault, "26:00:00.000", 93600000},
        {"minutes beyond an hour when they lead", kDefault, "90:00.000", 5400000},
        {"a fraction where ms are not shown is dropped", kClock, "5.9", 5000},
        {"suffix letters are ignored", kDefault, "250 ms", 250},
        {"day count before the blank", kWithDays, "2 3:04:05.006", 2 * 86400000 + 3 * 3600000 + 4 * 60000 + 5006},
        {"day count with a suffix", kDaysSuffixed, "1d 1:01:01", 90061000},
        {"days reached through the clock", kWithDays, "1:01:00:00.000", 90000000},
        {"words before the sign", kDefault, "took -1.5 s", -1500},
        {"semicolon and slash separate units", kDefault, "1;02/03.004", 3723004},
        {"negative zero", kDefault, "-0", 0},
        {"the largest value", kDefault, "596:31:23.647", LONG_MAX},
        {"the smallest value", kDefault, "-596:31:23.648", LONG_MIN},
        {"a day count alone", kDaysOnly, "3", 3 * 86400000},
    };
    for (const Case& c : cases)
    {
        const CLongMsecTimeFormat format = c.setup.Make();
        // Separate outputs keep a value from the first route from covering up a second route that
        // wrote nothing.
        long viaStl = kSentinel;
        long viaMfc = kSentinel;
        EXPECT_TRUE(format.ParseLongStl(c.text, viaStl, nullptr)) << c.name;
        EXPECT_TRUE(format.ParseLongMfc(c.text, viaMfc, nullptr)) << c.name;
        EXPECT_EQ(c.value, viaStl) << c.name;
        EXPECT_EQ(c.value, viaMfc) << c.name;
    }
}

TEST(LongMsecTimeFormat, RefusesTextsWithoutADurationAndLeavesTheValue)
{
    struct Case
    {
        const char* name;
        FormatSetup setup;
        const char* text;
    };
    // Only the leading unit may exceed its normal range: "90:00.000" reads in the test above, but
    // 75 minutes below an hour or 1500 ms below a day do not. The limits differ by sign, since
    // -596:31:23.648 is still LONG_MIN while the same count without the sign is one too many.
    // 4294967296 is 2 to the power 32 and would turn into 0 hours if cut to 32 bits, so the count
    // must be checked before it is narrowed.
    const Case cases[] = {
        {"empty text", kDefault, ""},
        {"no digits", kDefault, "abc"},
        {"a sign alone", kDefault, "-"},
        {"minutes out of range below hours", kDefault, "1:75:00.000"},
        {"seconds out of range below minutes", kDefault, "1:02:60.000"},
        {"hours out of range below days", kWithDays, "1 25:00:00.000"},
        {"ms count out of range below days", kWithDays, "1 1500"},
        {"more numbers than units", {ShowMinutes | ShowSeconds, false, "", ""}, "1:02:03"},
        {"a day count where days are not shown", kDefault, "1 1:00:00.000"},
        {"one past the largest value", kDefault, "596:31:23.648"},
        {"one past the smallest value", kDefault, "-596:31:23.649"},
        {"a count far beyond 32 bits", kDefault, "99999999999999999999"},
        {"hours far beyond 32 bits", kDefault, "4294967296:00:00.000"},
        {"days far beyond 32 bits", kWithDays, "99999999999 0"},
    };
    for (const Case& c : cases)
    {
        const CLongMsecTimeFormat format = c.setup.Make();
        long viaStl = kSentinel;
        long viaMfc = kSentinel;
        EXPECT_FALSE(format.ParseLongStl(c.text, viaStl, nullptr)) << c.name;
        EXPECT_FALSE(format.ParseLongMfc(c.text, viaMfc, nullptr)) << c.name;
        EXPECT_EQ(kSentinel, viaStl) << c.name;
        EXPECT_EQ(kSentinel, viaMfc) << c.name;
    }
}

TEST(LongMsecTimeFormat, RecordHoldsFlagsZeroFillAndBothSuffixes)
{
    CLongMsecTimeFormat defaults;
    // After version and flags come one byte for zero fill and a length for each suffix. An empty
    // suffix is only its length 0, with no terminator behind it, which makes this record 17 bytes.
    EXPECT_EQ("01 00 00 00 1E 00 00 00 00 00 00 00 00 00 00 00 00", ToHex(StoreFormat(defaults)));

    CLongMsecTimeFormat custom(ShowDays | ShowHours | ShowMinutes | ShowSeconds, true, "h", "d");
    // The day suffix is stored before the time suffix, the reverse of the constructor's order: 64
    // is "d", 68 is "h". A non-empty suffix has its length without the terminator, then the
    // characters, then a 0 byte.
    const char kCustom[] = "01 00 00 00 0F 00 00 00 01 01 00 00 00 64 00 01 00 00 00 68 00";
    EXPECT_EQ(kCustom, ToHex(StoreFormat(custom)));

    CLongMsecTimeFormat restored;
    Reader reader(FromHex(kCustom));
    reader.serializer.SerializeFormat(restored);
    EXPECT_EQ(ShowDays | ShowHours | ShowMinutes | ShowSeconds, restored.GetFlags());
    // One text shows all restored settings at once: the padded hour for zero fill, "d" and "h" for
    // the suffixes in their right places, and the missing milliseconds for the flags.
    EXPECT_EQ("1d 01:01:01h", restored.FormatLongStl(90061000, nullptr));
}

TEST(LongMsecTimeFormat, RecordVersionsZeroAndNewer)
{
    CLongMsecTimeFormat newer(ShowDays | ShowHours | ShowMinutes | ShowSeconds, true, "h", "d");
    // A complete record except for its version, so the refusal comes from the number 2 and not
    // from missing bytes. Its flags, fill and suffixes all differ from those of the object.
    Reader newerReader(FromHex("02 00 00 00 1E 00 00 00 00 00 00 00 00 00 00 00 00"));
    try
    {
        newerReader.serializer.SerializeFormat(newer);
        ADD_FAILURE() << "version 2 was read";
    }
    catch (const CSerializer::BadVersionException& error)
    {
        EXPECT_STREQ("CLongMsecTimeFormat doesn't support current version and can't be deserialized.", error.what());
    }
    EXPECT_EQ("1d 01:01:01h", newer.FormatLongStl(90061000, nullptr));

    CLongMsecTimeFormat kept(ShowDays | ShowHours | ShowMinutes | ShowSeconds, true, "h", "d");
    Reader zeroReader(FromHex("00 00 00 00 1E 00 00 00"));
    zeroReader.serializer.SerializeFormat(kept);
    EXPECT_EQ("1d 01:01:01h", kept.FormatLongStl(90061000, nullptr));
    long next = 0;
    zeroReader.serializer.ReadLong(next);
    // The number after the version is still unread: 1E, the default flags, which the object must
    // not have taken over.
    EXPECT_EQ(ShowHours | ShowMinutes | ShowSeconds | ShowMilliseconds, next)
        << "version 0 reads nothing after the version";

    CLongMsecTimeFormat shortRecord;
    // The day suffix claims five characters but only one follows.
    Reader shortReader(FromHex("01 00 00 00 0F 00 00 00 01 05 00 00 00 64"));
    EXPECT_THROW(shortReader.serializer.SerializeFormat(shortRecord), CSerializer::SerializationException);
}

// Loading is all or nothing: a record that breaks off late must not leave the flags or the first
// suffix from it in an object that otherwise keeps its old settings.
TEST(LongMsecTimeFormat, ARecordCutShortChangesNoSetting)
{
    struct Case
    {
        const char* name;
        const char* hex;
    };
    // The records end one field later from row to row. Their flags, fill byte and suffix "x" (78)
    // differ from the object's, so a value applied too early is seen. In the later rows the day
    // suffix is complete and the error comes only in the time suffix. The last one has its
    // character but not the closing 0, which counts as cut short too.
    const Case cases[] = {
        {"cut in the flags", "01 00 00 00 01 00"},
        {"no zero fill", "01 00 00 00 01 00 00 00"},
        {"no day suffix length", "01 00 00 00 01 00 00 00 01"},
        {"a day suffix length without its text", "01 00 00 00 01 00 00 00 01 32 00 00 00"},
        {"no time suffix length", "01 00 00 00 01 00 00 00 01 01 00 00 00 78 00"},
        {"a time suffix longer than the record", "01 00 00 00 01 00 00 00 01 01 00 00 00 78 00 05 00 00 00 79 00"},
        {"a time suffix without its terminator", "01 00 00 00 01 00 00 00 01 01 00 00 00 78 00 01 00 00 00 79"},
    };
    const char kOriginal[] = "01 00 00 00 0F 00 00 00 00 01 00 00 00 64 00 01 00 00 00 68 00";
    for (const Case& c : cases)
    {
        CLongMsecTimeFormat format(ShowDays | ShowHours | ShowMinutes | ShowSeconds, false, "h", "d");
        // Confirms the starting bytes, so the same comparison after the failed load proves that
        // nothing changed.
        ASSERT_EQ(kOriginal, ToHex(StoreFormat(format))) << c.name;
        Reader reader(FromHex(c.hex));
        EXPECT_THROW(reader.serializer.SerializeFormat(format), CSerializer::SerializationException) << c.name;
        EXPECT_EQ(ShowDays | ShowHours | ShowMinutes | ShowSeconds, format.GetFlags()) << c.name;
        EXPECT_EQ(kOriginal, ToHex(StoreFormat(format))) << c.name;
        // Formatting is checked as well as storing, since it is the use that would suffer from a
        // suffix left half replaced.
        EXPECT_EQ("1d 1:01:01h", format.FormatLongStl(90061000, nullptr)) << c.name;
    }
}

TEST(LongMsecTimeFormat, CloneCopiesEverySetting)
{
    std::unique_ptr<CLongMsecTimeFormat> original(
        new CLongMsecTimeFormat(ShowDays | ShowHours | ShowMinutes | ShowSeconds, true, "h", "d"));
    std::unique_ptr<CFormat> clone(original->Clone());
    // Destroying the original before the clone is used would expose a copy that merely points to
    // the old suffix strings.
    original.reset(); // the clone owns its own suffixes
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ("Common::CLongMsecTimeFormat", clone->GetClassName());
    EXPECT_EQ(CLongMsecTimeFormat::StaticClassName(), clone->GetClassName());
    EXPECT_EQ("1d 01:01:01h", clone->FormatLongStl(90061000, nullptr));
    EXPECT_EQ(TypeLong, clone->GetType());
    EXPECT_TRUE(clone->IsDateTimeFormat());
    EXPECT_TRUE(clone->IsSerializable());
    EXPECT_EQ(ShowHours | ShowMinutes | ShowSeconds | ShowMilliseconds, CLongMsecTimeFormat().GetFlags());

    CValue value;
    // The clone must also read with its own settings: its day suffix stands in the text, and 2
    // days give 172800000. The value starts out empty and takes the type long from the read.
    EXPECT_TRUE(clone->ParseStl("2d 00:00:00", value, nullptr));
    EXPECT_EQ(TypeLong, value.GetType());
    EXPECT_EQ(2 * 86400000L, value.GetLong());
}

} // namespace
