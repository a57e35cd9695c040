// The seven integer formats: texts of values in every mode, strict reading, the hexadecimal helpers,
// their records, versions and registration.
#include "common/numeric/IntegerFormat.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"

#include <gtest/gtest.h>

#include <memory>

#include "NumericTestSupport.h"

using namespace Quorix::Common;
using QxNumericTest::IntegerOf;
using QxNumericTest::IntegerValue;
using QxNumericTest::Printable;
using QxTest::FromHex;
using QxTest::ToHex;

namespace
{

// The literal 9223372036854775808 does not fit in a long long, and the minus sign is applied only
// after the literal is read, so the smallest value has to be built as -9223372036854775807 - 1.
const long long kInt64Min = -9223372036854775807LL - 1;
const long long kInt64Max = 9223372036854775807LL;
// 77 fits every integer type, the 8-bit ones included, and differs from 0. A refused text that
// still stored a zero would therefore show up.
const long long kSentinel = 77; // the value a refused parse must leave alone

// The settings of any integer format; the 8-bit formats ignore the separator.
struct Settings
{
    // A plain int, not an enumeration, so that rows can hold modes outside the named ones, such as
    // 7, 5, 3 or -1. The tables fill this struct by position, so the order of its members must
    // stay as it is.
    int mode;
    bool showZero;
    char separator;
    bool prefix;
    bool pad;
};

// The prefix flag is on here, yet decimal texts carry no prefix: 999 shows as "999". The flag
// matters only in the hexadecimal rows.
const Settings kDecimal = {IntegerModeDecimal, true, ' ', true, false};
const Settings kDecimalNoZero = {IntegerModeDecimal, false, ' ', true, false};
const Settings kHex = {IntegerModeHex, true, ' ', true, false};
const Settings kHexPad = {IntegerModeHex, true, ' ', true, true};
const Settings kHexBare = {IntegerModeHex, true, ' ', false, false};
// Base of most 8-bit rows. WithMode(kChar, 0) turns it into decimal and WithMode(kChar, 1) into
// padded hexadecimal, so 5 shows as "0x05".
const Settings kChar = {IntegerModeChar, true, ' ', true, true};

// Builds the format that belongs to a type constant and hands ownership to the caller. The two
// 8-bit constructors take four arguments because they have no separator; the wider ones take it
// between showZero and prefix.
std::unique_ptr<CFormat> MakeFormat(int type, const Settings& s)
{
    switch (type)
    {
    case TypeChar:
        return std::unique_ptr<CFormat>(new CCharFormat(s.mode, s.showZero, s.prefix, s.pad));
    case TypeUChar:
        return std::unique_ptr<CFormat>(new CUCharFormat(s.mode, s.showZero, s.prefix, s.pad));
    case TypeShort:
        return std::unique_ptr<CFormat>(new CShortFormat(s.mode, s.showZero, s.separator, s.prefix, s.pad));
    case TypeUShort:
        return std::unique_ptr<CFormat>(new CUShortFormat(s.mode, s.showZero, s.separator, s.prefix, s.pad));
    case TypeLong:
        return std::unique_ptr<CFormat>(new CLongFormat(s.mode, s.showZero, s.separator, s.prefix, s.pad));
    case TypeULong:
        return std::unique_ptr<CFormat>(new CULongFormat(s.mode, s.showZero, s.separator, s.prefix, s.pad));
    // TypeInt64 is handled here together with any type not listed above, so a new type without its
    // own case would be tested as a CInt64Format.
    default:
        return std::unique_ptr<CFormat>(new CInt64Format(s.mode, s.showZero, s.separator, s.prefix, s.pad));
    }
}

// The settings arrive by value, so the shared constants stay unchanged. The tables below call this
// while they are being initialized, which works because the constants stand earlier in the same
// file and are set up first.
Settings WithSeparator(Settings s, char separator)
{
    s.separator = separator;
    return s;
}

// Changes only the mode of a copy. With it a row can leave the named modes: a wide format treats 7
// as hexadecimal, while an 8-bit format refuses to read in mode 3.
Settings WithMode(Settings s, int mode)
{
    s.mode = mode;
    return s;
}

struct FormatCase
{
    const char* name;
    int type;
    Settings settings;
    // Held as a long long for every type and turned into the row's type by IntegerValue.
    // Characters above 127 are written as signed numbers for TypeChar: byte 0xE9 is 233, and 233 -
    // 256 = -23.
    long long value;
    const char* text; // what the format shows; reading it back must give the value again
};

// Grouping counts three digits from the right, so 10000 with separator 'x' becomes "10x000". The
// bytes '\x80', tab and '5' leave the digits ungrouped, while '-' does group. Negative hexadecimal
// values show their bit pattern in the width of the type: -1 is "0xFFFF" as a short and
// "0xFFFFFFFF" as a long. Hidden zeros still fit the round trip, because empty text reads as zero.
const FormatCase kFormatCases[] = {
    {"long zero", TypeLong, kDecimal, 0, "0"},
    {"long below a group", TypeLong, kDecimal, 999, "999"},
    {"long grouped by blanks", TypeLong, kDecimal, 1234567, "1 234 567"},
    {"long negative grouped", TypeLong, kDecimal, -1234, "-1 234"},
    {"long most negative", TypeLong, kDecimal, -2147483647L - 1, "-2 147 483 648"},
    {"long largest", TypeLong, kDecimal, 2147483647L, "2 147 483 647"},
    {"long zero hidden", TypeLong, kDecimalNoZero, 0, ""},
    {"long without separator", TypeLong, WithSeparator(kDecimal, 0), 1234567, "1234567"},
    {"long comma separator", TypeLong, WithSeparator(kDecimal, ','), 1000, "1,000"},
    {"long separator above 127 does not group", TypeLong, WithSeparator(kDecimal, '\x80'), 1234567, "1234567"},
    {"long control separator does not group", TypeLong, WithSeparator(kDecimal, '\t'), 1234567, "1234567"},
    {"long digit separator does not group", TypeLong, WithSeparator(kDecimal, '5'), 1234567, "1234567"},
    {"long minus as separator", TypeLong, WithSeparator(kDecimal, '-'), -1234567, "-1-234-567"},
    {"long x as separator", TypeLong, WithSeparator(kDecimal, 'x'), 10000, "10x000"},
    {"long hex", TypeLong, kHex, 255, "0xFF"},
    {"long hex of -1", TypeLong, kHex, -1, "0xFFFFFFFF"},
    {"long hex padded", TypeLong, kHexPad, 255, "0x000000FF"},
    {"long hex zero without prefix", TypeLong, kHexBare, 0, "0"},
    {"long hex zero hidden", TypeLong, {IntegerModeHex, false, ' ', true, true}, 0, ""},
    {"long other non-zero mode shows hex", TypeLong, WithMode(kHex, 7), 255, "0xFF"},
    {"short hex padded -1", TypeShort, kHexPad, -1, "0xFFFF"},
    {"short hex padded zero", TypeShort, kHexPad, 0, "0x0000"},
    {"short most negative", TypeShort, kDecimal, -32768, "-32 768"},
    {"short largest", TypeShort, kDecimal, 32767, "32 767"},
    {"ushort largest", TypeUShort, kDecimal, 65535, "65 535"},
    {"ushort hex bare", TypeUShort, kHexBare, 65535, "FFFF"},
    {"ulong largest", TypeULong, kDecimal, 4294967295LL, "4 294 967 295"},
    {"ulong hex padded", TypeULong, kHexPad, 1, "0x00000001"},
    {"int64 most negative", TypeInt64, kDecimal, kInt64Min, "-9 223 372 036 854 775 808"},
    {"int64 largest", TypeInt64, kDecimal, kInt64Max, "9 223 372 036 854 775 807"},
    {"int64 hex of -1 bare", TypeInt64, kHexBare, -1, "FFFFFFFFFFFFFFFF"},
    {"int64 hex above 32 bits", TypeInt64, kHex, 4294967296LL, "0x100000000"},
    {"char decimal most negative", TypeChar, WithMode(kChar, 0), -128, "-128"},
    {"char decimal largest", TypeChar, WithMode(kChar, 0), 127, "127"},
    {"char decimal zero shows despite showZero", TypeChar, {IntegerModeDecimal, false, 0, false, false}, 0, "0"},
    {"char hex of -1", TypeChar, WithMode(kChar, 1), -1, "0xFF"},
    {"char hex unpadded", TypeChar, {IntegerModeHex, true, 0, true, false}, 5, "0x5"},
    {"char hex padded", TypeChar, WithMode(kChar, 1), 5, "0x05"},
    {"char hex bare", TypeChar, {IntegerModeHex, true, 0, false, false}, 0x7F, "7F"},
    {"char character", TypeChar, kChar, 'A', "A"},
    {"char character zero", TypeChar, kChar, 0, ""},
    {"char character above 127", TypeChar, kChar, -23, "\xE9"},
    {"uchar decimal largest", TypeUChar, WithMode(kChar, 0), 255, "255"},
    {"uchar decimal zero", TypeUChar, WithMode(kChar, 0), 0, "0"},
    {"uchar hex", TypeUChar, WithMode(kChar, 1), 255, "0xFF"},
    {"uchar character", TypeUChar, kChar, 200, "\xC8"},
    {"uchar character blank", TypeUChar, kChar, ' ', " "},
};

// Each row goes through both string kinds in both directions: value to text, compared with the
// literal, then the literal back to a value. Reading uses the table's text instead of the
// formatted one, so a formatting failure does not hide the result of the parse.
TEST(IntegerFormat, ShowsValuesAndReadsThemBack)
{
    for (const FormatCase& c : kFormatCases)
    {
        std::unique_ptr<CFormat> format = MakeFormat(c.type, c.settings);
        const CValue value = IntegerValue(c.type, c.value);
        EXPECT_EQ(c.text, format->FormatStl(value, nullptr)) << c.name;
        EXPECT_EQ(CString(c.text), format->FormatMfc(value, nullptr)) << c.name;

        // Starts without a type, so the parse itself has to supply both the type and the number
        // checked below.
        CValue parsed;
        // An assertion, because the checks after it need a parsed value. It leaves the whole test,
        // so rows after a failing one are not run.
        ASSERT_TRUE(format->ParseStl(c.text, parsed, nullptr)) << c.name;
        EXPECT_EQ(c.type, parsed.GetType()) << c.name;
        // Compares with the number taken back out of the typed value, not with the row's long
        // long, so both sides have gone through the same conversion.
        EXPECT_EQ(IntegerOf(value), IntegerOf(parsed)) << c.name;
        CValue parsedMfc;
        ASSERT_TRUE(format->ParseMfc(CString(c.text), parsedMfc, nullptr)) << c.name;
        EXPECT_TRUE(parsed.IsEqual(parsedMfc)) << c.name;
    }
}

// One text to read, with the outcome expected from both the STL and the MFC parse.
struct ParseCase
{
    const char* name;
    int type;
    Settings settings;
    const char* text;
    bool accepted;
    // Refused rows carry 0 here as a filler; the test then expects the sentinel instead.
    long long value; // when accepted
};

// Decimal text is checked against the range of the type, hexadecimal text against its width in
// bits. For a short, "40000" is refused, since wrapping would give 40000 - 65536 = -25536, but
// "0xFFFF" is accepted as the bit pattern of -1. The 8-bit rows follow the same idea: "200" would
// wrap to -56 and "-255" to 1, and both are refused. In decimal mode the wide formats skip blanks
// around the number and take a plus sign, while the unsigned 8-bit format refuses " 5" and "+5".
const ParseCase kParseCases[] = {
    {"grouped digits", TypeLong, kDecimal, "1 234 567", true, 1234567},
    {"negative grouped", TypeLong, kDecimal, "-1 234", true, -1234},
    {"plus sign", TypeLong, kDecimal, "+5", true, 5},
    {"separator between any digits", TypeLong, kDecimal, "12 34", true, 1234},
    {"blanks around", TypeLong, kDecimal, " \t-7\r\n", true, -7},
    {"empty text is zero", TypeLong, kDecimal, "", true, 0},
    {"blank text is zero", TypeLong, kDecimal, "   ", true, 0},
    {"leading zeros", TypeLong, kDecimal, "007", true, 7},
    {"hex prefix in decimal mode", TypeLong, kDecimal, "0x1F", true, 31},
    {"upper-case hex prefix in decimal mode", TypeLong, kDecimal, " 0X1f ", true, 31},
    {"most negative long", TypeLong, kDecimal, "-2147483648", true, -2147483647L - 1},
    {"letters refused", TypeLong, kDecimal, "abc", false, 0},
    {"foreign separator refused", TypeLong, kDecimal, "1,5", false, 0},
    {"sign before hex prefix refused", TypeLong, kDecimal, "-0x10", false, 0},
    {"plus before hex prefix refused", TypeLong, kDecimal, "+0x10", false, 0},
    {"hex digits need hex mode", TypeLong, kDecimal, "FF", false, 0},
    {"long overflow refused", TypeLong, kDecimal, "3000000000", false, 0},
    {"one above the largest long refused", TypeLong, kDecimal, "2147483648", false, 0},
    {"one below the smallest long refused", TypeLong, kDecimal, "-2147483649", false, 0},
    {"minus after digits refused", TypeLong, kDecimal, "12-34", false, 0},
    {"double sign refused", TypeLong, kDecimal, "--5", false, 0},
    {"doubled separator refused", TypeLong, kDecimal, "1  234", false, 0},
    {"blank after sign refused", TypeLong, kDecimal, "- 5", false, 0},
    {"sign alone refused", TypeLong, kDecimal, "-", false, 0},
    {"trailing sign refused", TypeLong, kDecimal, "5-", false, 0},
    {"beyond 64 bits refused", TypeLong, kDecimal, "99999999999999999999999", false, 0},
    {"exponent refused", TypeLong, kDecimal, "1e3", false, 0},
    {"decimals refused", TypeLong, kDecimal, "1.5", false, 0},
    {"byte above 127 refused", TypeLong, kDecimal,
     "1\xA0"
     "234",
     false, 0},
    {"comma separator", TypeLong, WithSeparator(kDecimal, ','), "1,000", true, 1000},
    {"comma grouping read as shown", TypeLong, WithSeparator(kDecimal, ','), "12,345,678", true, 12345678},
    {"blank is not the comma separator", TypeLong, WithSeparator(kDecimal, ','), "1 000", false, 0},
    {"no separator accepts no grouping", TypeLong, WithSeparator(kDecimal, 0), "1 000", false, 0},
    {"x separator is not a hex prefix", TypeLong, WithSeparator(kDecimal, 'x'), "10x000", true, 10000},
    {"hex mode reads bare digits", TypeLong, kHex, "FF", true, 255},
    {"hex mode largest", TypeLong, kHex, "0x7FFFFFFF", true, 2147483647L},
    {"hex mode bit pattern of -1", TypeLong, kHex, "FFFFFFFF", true, -1},
    {"hex mode beyond 32 bits refused", TypeLong, kHex, "0x100000000", false, 0},
    {"hex mode sign refused", TypeLong, kHex, "-FF", false, 0},
    {"hex mode decimal text is hex", TypeLong, kHex, "10", true, 16},
    {"other non-zero mode reads hex", TypeLong, WithMode(kHex, 5), "FF", true, 255},
    {"hex mode empty is zero", TypeLong, kHex, "", true, 0},
    {"short overflow refused", TypeShort, kDecimal, "70000", false, 0},
    {"short wrap refused", TypeShort, kDecimal, "40000", false, 0},
    {"short most negative", TypeShort, kDecimal, "-32 768", true, -32768},
    {"short hex prefix bit pattern", TypeShort, kDecimal, "0xFFFF", true, -1},
    {"short hex beyond 16 bits refused", TypeShort, kDecimal, "0x10000", false, 0},
    {"short hex mode sign bit", TypeShort, kHex, "8000", true, -32768},
    {"ushort negative refused", TypeUShort, kDecimal, "-1", false, 0},
    {"ushort largest", TypeUShort, kDecimal, "65535", true, 65535},
    {"ushort above largest refused", TypeUShort, kDecimal, "65536", false, 0},
    {"ushort minus zero", TypeUShort, kDecimal, "-0", true, 0},
    {"ulong negative refused", TypeULong, kDecimal, "-1", false, 0},
    {"ulong largest", TypeULong, kDecimal, "4294967295", true, 4294967295LL},
    {"ulong above largest refused", TypeULong, kDecimal, "4 294 967 296", false, 0},
    {"int64 most negative", TypeInt64, kDecimal, "-9223372036854775808", true, kInt64Min},
    {"int64 above largest refused", TypeInt64, kDecimal, "9223372036854775808", false, 0},
    {"int64 above 64 bits refused", TypeInt64, kDecimal, "18446744073709551616", false, 0},
    {"int64 hex of -1", TypeInt64, kDecimal, "0xFFFFFFFFFFFFFFFF", true, -1},
    {"int64 seventeen hex digits refused", TypeInt64, kDecimal, "0x1FFFFFFFFFFFFFFFF", false, 0},
    {"uchar largest", TypeUChar, WithMode(kChar, 0), "255", true, 255},
    {"uchar 256 refused", TypeUChar, WithMode(kChar, 0), "256", false, 0},
    {"uchar four digits refused", TypeUChar, WithMode(kChar, 0), "1000", false, 0},
    {"uchar leading zeros", TypeUChar, WithMode(kChar, 0), "007", true, 7},
    {"uchar many leading zeros", TypeUChar, WithMode(kChar, 0), "0000000255", true, 255},
    {"uchar negative refused", TypeUChar, WithMode(kChar, 0), "-1", false, 0},
    {"uchar leading blank refused", TypeUChar, WithMode(kChar, 0), " 5", false, 0},
    {"uchar plus refused", TypeUChar, WithMode(kChar, 0), "+5", false, 0},
    {"uchar empty is zero", TypeUChar, WithMode(kChar, 0), "", true, 0},
    {"char most negative", TypeChar, WithMode(kChar, 0), "-128", true, -128},
    {"char below smallest refused", TypeChar, WithMode(kChar, 0), "-129", false, 0},
    {"char wrap refused", TypeChar, WithMode(kChar, 0), "200", false, 0},
    {"char negative wrap refused", TypeChar, WithMode(kChar, 0), "-255", false, 0},
    {"char inner signs refused", TypeChar, WithMode(kChar, 0), "-0-05", false, 0},
    {"char double sign refused", TypeChar, WithMode(kChar, 0), "--5", false, 0},
    {"char sign alone refused", TypeChar, WithMode(kChar, 0), "-", false, 0},
    {"char minus zero", TypeChar, WithMode(kChar, 0), "-0", true, 0},
    {"char character", TypeChar, kChar, "A", true, 'A'},
    {"char several characters refused", TypeChar, kChar, "Abc", false, 0},
    {"char character empty is zero", TypeChar, kChar, "", true, 0},
    {"char character blank", TypeChar, kChar, " ", true, ' '},
    {"char hex", TypeChar, WithMode(kChar, 1), "0x7F", true, 127},
    {"char hex bit pattern", TypeChar, WithMode(kChar, 1), "ff", true, -1},
    {"char hex beyond 8 bits refused", TypeChar, WithMode(kChar, 1), "100", false, 0},
    {"char mode outside the table refuses", TypeChar, WithMode(kChar, 3), "5", false, 0},
    {"char mode outside the table refuses empty", TypeChar, WithMode(kChar, 3), "", false, 0},
    {"uchar mode outside the table refuses", TypeUChar, WithMode(kChar, -1), "A", false, 0},
};

// Reads each text three times: through ParseStl and ParseMfc into a value that already holds the
// sentinel, and through ParseStl into a value without a type. The first two show that a refusal
// keeps the old number, the third that it does not even set a type.
TEST(IntegerFormat, ReadsStrictlyAndLeavesTheValueOnRefusal)
{
    for (const ParseCase& c : kParseCases)
    {
        std::unique_ptr<CFormat> format = MakeFormat(c.type, c.settings);
        // The sentinel takes the place of the number for refused rows. Sending the expected number
        // through IntegerValue and IntegerOf gives it the same conversion as the parsed one.
        const long long expected = IntegerOf(IntegerValue(c.type, c.accepted ? c.value : kSentinel));

        CValue viaStl = IntegerValue(c.type, kSentinel);
        EXPECT_EQ(c.accepted, format->ParseStl(c.text, viaStl, nullptr)) << c.name;
        EXPECT_EQ(expected, IntegerOf(viaStl)) << c.name;
        // A fresh sentinel, because the STL read may already have changed the other value.
        CValue viaMfc = IntegerValue(c.type, kSentinel);
        EXPECT_EQ(c.accepted, format->ParseMfc(CString(c.text), viaMfc, nullptr)) << c.name;
        EXPECT_EQ(expected, IntegerOf(viaMfc)) << c.name;

        CValue empty;
        EXPECT_EQ(c.accepted, format->ParseStl(c.text, empty, nullptr)) << c.name;
        // An accepted text gives an untyped value the format's own type; a refused one leaves it
        // at TypeNone.
        EXPECT_EQ(c.accepted ? c.type : TypeNone, empty.GetType()) << c.name;
    }
}

// The typed reads write straight into a C++ variable, without a CValue between. Signed types are
// refused through the STL variant and unsigned ones through the MFC variant, so both string kinds
// are covered without testing each pair.
TEST(IntegerFormat, TypedReadsWriteNothingWhenRefused)
{
    const std::string refused = "x";
    const std::string accepted = "12";

    CCharFormat charFormat(IntegerModeDecimal, true, true, true);
    // 9 differs from 0 and from the accepted 12, so an unwanted write and a missing write would
    // both be seen.
    char c = 9;
    EXPECT_FALSE(charFormat.ParseCharStl(refused, c, nullptr));
    EXPECT_EQ(9, c);
    EXPECT_TRUE(charFormat.ParseCharMfc(CString(accepted.c_str()), c, nullptr));
    EXPECT_EQ(12, c);

    CUCharFormat ucharFormat(IntegerModeDecimal, true, true, true);
    unsigned char uc = 9;
    EXPECT_FALSE(ucharFormat.ParseUCharMfc(CString(refused.c_str()), uc, nullptr));
    EXPECT_EQ(9, uc);

    CShortFormat shortFormat(IntegerModeDecimal, true, ' ', true, true);
    short s = 9;
    EXPECT_FALSE(shortFormat.ParseShortStl(refused, s, nullptr));
    EXPECT_EQ(9, s);

    CUShortFormat ushortFormat(IntegerModeDecimal, true, ' ', true, true);
    unsigned short us = 9;
    EXPECT_FALSE(ushortFormat.ParseUShortMfc(CString(refused.c_str()), us, nullptr));
    EXPECT_EQ(9, us);

    CLongFormat longFormat(IntegerModeDecimal, true, ' ', true, false);
    long l = 9;
    EXPECT_FALSE(longFormat.ParseLongStl(refused, l, nullptr));
    EXPECT_EQ(9, l);
    // The same variable that survived the refusal now takes the value, which shows that the
    // refusal above came from the text and not from the format.
    EXPECT_TRUE(longFormat.ParseLongStl(accepted, l, nullptr));
    EXPECT_EQ(12, l);

    CULongFormat ulongFormat(IntegerModeDecimal, true, ' ', true, false);
    unsigned long ul = 9;
    EXPECT_FALSE(ulongFormat.ParseULongMfc(CString(refused.c_str()), ul, nullptr));
    // The unsigned literal keeps the comparison between two unsigned operands.
    EXPECT_EQ(9u, ul);

    CInt64Format int64Format(IntegerModeDecimal, true, ' ', true, false);
    long long ll = 9;
    EXPECT_FALSE(int64Format.ParseInt64Stl(refused, ll, nullptr));
    EXPECT_EQ(9, ll);
}

// A format converts only values that carry its own type, even when the number would fit: 5 as an
// unsigned long shows as empty text in the long format.
TEST(IntegerFormat, ConvertsOnlyItsOwnType)
{
    CLongFormat longFormat(IntegerModeDecimal, true, ' ', true, false);
    EXPECT_EQ("", longFormat.FormatStl(CValue(5UL), nullptr));
    EXPECT_EQ("", longFormat.FormatStl(CValue(), nullptr));
    // The typed calls follow the same rule: asking a long format to show a short gives empty text.
    EXPECT_EQ("", longFormat.FormatShortStl(5, nullptr));

    // "12" is a text this format accepts, so the refusal comes from the value, which already holds
    // a double. A value without a type would have been filled instead.
    CValue doubleValue(2.5);
    EXPECT_FALSE(longFormat.ParseStl("12", doubleValue, nullptr));
    EXPECT_EQ(2.5, doubleValue.GetDouble());

    CULongFormat ulongFormat(IntegerModeDecimal, true, ' ', true, false);
    EXPECT_EQ(TypeULong, ulongFormat.GetType());
    // 4294967295 is 2^32 - 1, the largest value of a 32-bit unsigned long. It has no counterpart
    // in a signed long, so correct output shows that the number does not pass through a signed
    // 32-bit type.
    EXPECT_EQ(CString("4 294 967 295"), ulongFormat.FormatMfc(CValue(4294967295UL), nullptr));
    CValue parsed;
    EXPECT_TRUE(ulongFormat.ParseMfc(CString("4 294 967 295"), parsed, nullptr));
    EXPECT_EQ(TypeULong, parsed.GetType());
    EXPECT_EQ(4294967295UL, parsed.GetULong());
}

struct ToHexCase
{
    const char* name;
    // Holds the helper's result itself: the calls run while the array is being filled, and the
    // loop only compares.
    std::string text;
    const char* expected;
};

// The second argument limits the digits and the third fills up with zeros. 0x12345 cut to 4 digits
// gives "2345", and -1 padded to 18 gives two zeros before its sixteen F. Without padding a larger
// limit changes nothing, and a limit of zero or less yields "0" whatever the value is.
TEST(HexHelpers, WriteUpperCaseDigits)
{
    const ToHexCase cases[] = {
        {"zero without pad", ToHex(0, 16, false), "0"},
        {"zero padded", ToHex(0, 4, true), "0000"},
        {"-1 in 64 bits", ToHex(-1, 16, false), "FFFFFFFFFFFFFFFF"},
        {"no leading zeros", ToHex(0x1F, 8, false), "1F"},
        {"only the low digits", ToHex(0x12345, 4, false), "2345"},
        {"only the low digits padded", ToHex(0x12345, 2, true), "45"},
        {"padding beyond 64 bits", ToHex(-1, 18, true), "00FFFFFFFFFFFFFFFF"},
        {"no padding beyond the value", ToHex(0xABC, 40, false), "ABC"},
        {"no digits allowed", ToHex(5, 0, false), "0"},
        {"negative digit count", ToHex(5, -3, true), "0"},
        {"8 bits padded", ToHex8(0xAB, true), "AB"},
        {"8 bits small padded", ToHex8(0x5, true), "05"},
        {"16 bits padded", ToHex16(1, true), "0001"},
        {"32 bits", ToHex32(0xDEADBEEFUL, false), "DEADBEEF"},
        {"64 bits padded", ToHex64(1, true), "0000000000000001"},
        {"64 bits negative", ToHex64(-2, false), "FFFFFFFFFFFFFFFE"},
    };
    for (const ToHexCase& c : cases)
    {
        EXPECT_EQ(c.expected, c.text) << c.name;
    }
}

// These rows have no name, so a failure message shows the text itself.
struct FromHexCase
{
    const char* text;
    bool accepted;
    long long value; // when accepted
};

// The limit of 16 digits counts from the first non-zero one: twenty digits ending in 1 read as 1,
// while a 1 followed by sixteen zeros needs 65 bits and is refused. Blank text means zero, but a
// prefix without digits is an error. The top bit becomes the sign, so 0x8000000000000000 reads as
// the smallest long long.
TEST(HexHelpers, ReadOnlyHexadecimalText)
{
    const FromHexCase cases[] = {
        {"0x1F", true, 31},
        {" 0x1f", true, 31},
        {"0X1F\t", true, 31},
        {"", true, 0},
        {"   ", true, 0},
        {"00000000000000000001", true, 1},
        {"FFFFFFFFFFFFFFFF", true, -1},
        {"0x8000000000000000", true, kInt64Min},
        {"001F h", false, 0},
        {"0x", false, 0},
        {"xyz", false, 0},
        {"1F 2", false, 0},
        {"12G4", false, 0},
        {"F h", false, 0},
        {"-1", false, 0},
        {"+1", false, 0},
        {"10000000000000000", false, 0},
        {"0x0x1", false, 0},
        {"1\xC1", false, 0},
    };
    for (const FromHexCase& c : cases)
    {
        // Set again for each row, so that a value left over from the row before cannot pass as the
        // result.
        long long out = kSentinel;
        EXPECT_EQ(c.accepted, FromHex64(c.text, out)) << Printable(c.text);
        EXPECT_EQ(c.accepted ? c.value : kSentinel, out) << Printable(c.text);
    }
}

// Each variable is first filled with the largest value of its width and then has to keep it
// through a refused read. The refused texts are one above that maximum: 0x100 cut to 8 bits would
// be 0, so a truncating read would be noticed.
TEST(HexHelpers, NarrowReadsRefuseWhatDoesNotFit)
{
    unsigned char u8 = 7;
    EXPECT_TRUE(FromHex8("FF", u8));
    EXPECT_EQ(255, u8);
    EXPECT_FALSE(FromHex8("100", u8));
    EXPECT_EQ(255, u8);

    unsigned short u16 = 7;
    EXPECT_TRUE(FromHex16("0xFFFF", u16));
    EXPECT_EQ(65535, u16);
    EXPECT_FALSE(FromHex16("10000", u16));
    EXPECT_EQ(65535, u16);

    unsigned long u32 = 7;
    EXPECT_TRUE(FromHex32("FFFFFFFF", u32));
    EXPECT_EQ(4294967295UL, u32);
    EXPECT_FALSE(FromHex32("100000000", u32));
    EXPECT_EQ(4294967295UL, u32);
    // Refused for its characters, not for its size; the variable must stay as it was in this case
    // too.
    EXPECT_FALSE(FromHex32("zz", u32));
    EXPECT_EQ(4294967295UL, u32);
}

// Settings and the exact bytes they are stored as, written as hexadecimal text.
struct RecordCase
{
    const char* name;
    int type;
    Settings settings;
    const char* bytes;
};

// A record is a 4-byte version and a 4-byte mode, both low byte first, then one byte each for
// showZero, separator, prefix and pad. The 8-bit formats leave the separator out, which makes 11
// bytes instead of 12. The long row reads: version 1, mode 1 (hexadecimal), showZero on, 2C for
// the comma, prefix off, pad on. Mode 7 in the int64 row is stored unchanged.
const RecordCase kRecordCases[] = {
    {"long", TypeLong, {IntegerModeHex, true, ',', false, true}, "01 00 00 00 01 00 00 00 01 2C 00 01"},
    {"short", TypeShort, {IntegerModeDecimal, false, ' ', true, true}, "01 00 00 00 00 00 00 00 00 20 01 01"},
    {"ushort", TypeUShort, {IntegerModeHex, true, 0, true, false}, "01 00 00 00 01 00 00 00 01 00 01 00"},
    {"ulong", TypeULong, {IntegerModeDecimal, true, '\xA0', false, false}, "01 00 00 00 00 00 00 00 01 A0 00 00"},
    {"int64", TypeInt64, {7, true, '.', true, false}, "01 00 00 00 07 00 00 00 01 2E 01 00"},
    {"char", TypeChar, {IntegerModeChar, true, 0, true, true}, "01 00 00 00 02 00 00 00 01 01 01"},
    {"uchar", TypeUChar, {IntegerModeHex, false, 0, false, true}, "01 00 00 00 01 00 00 00 00 00 01"},
};

// The bytes are compared with literals and not merely read back, so a change of field order or
// width fails here even if storing and restoring still agree with each other.
TEST(IntegerFormat, StoresItsSettingsRecord)
{
    for (const RecordCase& c : kRecordCases)
    {
        std::unique_ptr<CFormat> format = MakeFormat(c.type, c.settings);
        EXPECT_EQ(c.bytes, ToHex(QxTest::StoreFormat(*format))) << c.name;

        // A format of other settings takes the stored ones and stores the same bytes again.
        std::unique_ptr<CFormat> restored = MakeFormat(c.type, {IntegerModeDecimal, false, 'q', false, false});
        // Restore returns the number of bytes read; the format has to use up the whole record, no
        // less.
        EXPECT_EQ(static_cast<int>(FromHex(c.bytes).size()), QxNumericTest::Restore(*restored, FromHex(c.bytes)))
            << c.name;
        EXPECT_EQ(c.bytes, ToHex(QxTest::StoreFormat(*restored))) << c.name;
    }
}

// Checks that restored fields reach both the accessors and the conversions, and that unusual bytes
// in a record are handled as described at each step.
TEST(IntegerFormat, RestoredSettingsTakeEffect)
{
    CLongFormat format(IntegerModeDecimal, true, ' ', true, false);
    QxNumericTest::Restore(format, FromHex("01 00 00 00 01 00 00 00 01 2C 00 01"));
    EXPECT_EQ(IntegerModeHex, format.GetMode());
    EXPECT_TRUE(format.GetSettings().showZero);
    EXPECT_EQ(',', format.GetSettings().separator);
    EXPECT_FALSE(format.GetSettings().prefix);
    EXPECT_TRUE(format.GetSettings().pad);
    // 255 is FF; the restored pad flag fills it to the eight digits of a long, and the prefix is
    // off in the record.
    EXPECT_EQ("000000FF", format.FormatLongStl(255, nullptr));

    // Any non-zero bool byte is true; storing again writes 1.
    CUCharFormat byteFormat(IntegerModeDecimal, false, false, false);
    // The last three bytes 05, FF and 80 are showZero, prefix and pad.
    QxNumericTest::Restore(byteFormat, FromHex("01 00 00 00 01 00 00 00 05 FF 80"));
    EXPECT_EQ("01 00 00 00 01 00 00 00 01 01 01", ToHex(QxTest::StoreFormat(byteFormat)));

    // A restored mode outside the table is used as it is.
    CCharFormat oddMode(IntegerModeDecimal, true, true, true);
    // FF FF FF 7F with the low byte first is 0x7FFFFFFF. The 8-bit format keeps this mode and
    // shows empty text for it, even for 'A'.
    QxNumericTest::Restore(oddMode, FromHex("01 00 00 00 FF FF FF 7F 01 01 01"));
    EXPECT_EQ(0x7FFFFFFF, oddMode.GetMode());
    EXPECT_EQ("", oddMode.FormatCharStl('A', nullptr));
    CShortFormat oddWide(IntegerModeDecimal, true, ' ', true, false);
    // 00 00 00 80 is 0x80000000, a negative mode. The wide formats treat any mode other than zero
    // as hexadecimal, so 255 still shows, here as "0xFF".
    QxNumericTest::Restore(oddWide, FromHex("01 00 00 00 00 00 00 80 01 20 01 00"));
    EXPECT_EQ("0xFF", oddWide.FormatShortStl(255, nullptr));
}

struct VersionCase
{
    int type;
    const char* message;
};

// One format object per type goes through two newer and two older records in turn. Its stored
// bytes are compared with the first state after each one, so a change made by any of them is seen.
TEST(IntegerFormat, RefusesNewerVersionsAndKeepsSettingsForOldOnes)
{
    const VersionCase cases[] = {
        {TypeChar, "CCharFormat doesn't support current version and can't be deserialized."},
        {TypeUChar, "CUCharFormat doesn't support current version and can't be deserialized."},
        {TypeShort, "CShortFormat doesn't support current version and can't be deserialized."},
        {TypeUShort, "CUShortFormat doesn't support current version and can't be deserialized."},
        {TypeLong, "CLongFormat doesn't support current version and can't be deserialized."},
        {TypeULong, "CULongFormat doesn't support current version and can't be deserialized."},
        {TypeInt64, "CInt64Format doesn't support current version and can't be deserialized."},
    };
    // Mode, showZero, separator and prefix differ from those in the full records below, so taking
    // over any of these would alter the stored bytes.
    const Settings settings = {IntegerModeHex, false, ',', false, true};
    for (const VersionCase& c : cases)
    {
        std::unique_ptr<CFormat> format = MakeFormat(c.type, settings);
        const std::string before = QxTest::StoreFormat(*format);
        // The first record is version 2 with complete settings. The second holds nothing but the
        // version 0x7FFFFFFF, so the version has to be refused before the settings are read;
        // otherwise the missing bytes would raise a different error.
        for (const char* newer : {"02 00 00 00 00 00 00 00 01 20 01 01", "FF FF FF 7F"})
        {
            try
            {
                QxNumericTest::Restore(*format, FromHex(newer));
                // Reached only when Restore returned normally; without this line a missing
                // exception would go unnoticed.
                ADD_FAILURE() << c.message << " not raised for " << newer;
            }
            catch (const CSerializer::BadVersionException& e)
            {
                // Compares the characters of the two C strings, not their addresses. The message
                // names the class, so each type needs its own text.
                EXPECT_STREQ(c.message, e.what());
            }
            EXPECT_EQ(ToHex(before), ToHex(QxTest::StoreFormat(*format))) << c.message;
        }
        // Version 0 or below: only the version is read and the settings stay.
        for (const char* older : {"00 00 00 00 00 00 00 00 01 20 01 01", "FF FF FF FF 00 00 00 00 01 20 01 01"})
        {
            // FF FF FF FF is -1, because the version is signed. Only its 4 bytes are consumed
            // although settings follow; with an older record the format neither reads nor skips
            // them.
            EXPECT_EQ(4, QxNumericTest::Restore(*format, FromHex(older))) << c.message;
            EXPECT_EQ(ToHex(before), ToHex(QxTest::StoreFormat(*format))) << c.message;
        }
    }
}

// Cuts a valid record at each length from 1 to 11 bytes. Up to 3 bytes the version is incomplete;
// at 11 only the pad byte is missing.
TEST(IntegerFormat, ShortRecordRaisesAndChangesNothing)
{
    // All five settings differ from those in the record. A restore that assigned fields as it read
    // them would change the mode after 8 bytes, so the settings may be taken over only once the
    // whole record has been read.
    CLongFormat format(IntegerModeHex, false, ',', false, true);
    const std::string before = QxTest::StoreFormat(format);
    const std::string full = FromHex("01 00 00 00 00 00 00 00 01 20 01 00");
    for (size_t length = 1; length < full.size(); ++length)
    {
        EXPECT_THROW(QxNumericTest::Restore(format, full.substr(0, length)), CSerializer::SerializationException)
            << length << " bytes";
        EXPECT_EQ(ToHex(before), ToHex(QxTest::StoreFormat(format))) << length << " bytes";
    }
}

struct RegistryCase
{
    const char* className;
    int type;
};

// Checks the three ways to get a format without naming its settings: the registry by class name,
// the shared default by type, and a clone. They must agree in class name and stored bytes.
TEST(IntegerFormat, IsRegisteredAndIsTheTypeDefault)
{
    const RegistryCase cases[] = {
        {"Common::CCharFormat", TypeChar},     {"Common::CUCharFormat", TypeUChar}, {"Common::CShortFormat", TypeShort},
        {"Common::CUShortFormat", TypeUShort}, {"Common::CLongFormat", TypeLong},   {"Common::CULongFormat", TypeULong},
        {"Common::CInt64Format", TypeInt64},
    };
    for (const RegistryCase& c : cases)
    {
        // The created object belongs to the caller, hence the unique_ptr. The shared default below
        // is kept as a plain pointer and must not be deleted here.
        std::unique_ptr<CFormat> created(CFormatRegistry::Create(c.className));
        ASSERT_NE(nullptr, created) << c.className;
        EXPECT_EQ(c.className, created->GetClassName());
        EXPECT_EQ(c.type, created->GetType()) << c.className;
        EXPECT_TRUE(created->IsSerializable()) << c.className;
        EXPECT_FALSE(created->IsDateTimeFormat()) << c.className;
        EXPECT_FALSE(created->IsEnumFormat()) << c.className;

        CFormat* shared = CFormat::GetDefaultFormat(c.type);
        ASSERT_NE(nullptr, shared) << c.className;
        // Asking twice has to return the same object, not an equal copy.
        EXPECT_EQ(shared, CFormat::GetDefaultFormat(c.type)) << c.className;
        EXPECT_EQ(c.className, shared->GetClassName());
        // The registry's new format and the shared default have the same settings.
        EXPECT_EQ(ToHex(QxTest::StoreFormat(*shared)), ToHex(QxTest::StoreFormat(*created))) << c.className;

        // The copy is a separate object with its own owner; it must carry both the class and the
        // settings.
        std::unique_ptr<CFormat> clone(created->Clone());
        EXPECT_EQ(c.className, clone->GetClassName());
        EXPECT_EQ(ToHex(QxTest::StoreFormat(*created)), ToHex(QxTest::StoreFormat(*clone))) << c.className;
    }
    EXPECT_EQ("Common::CLongFormat", CLongFormat::StaticClassName());
    // Read by field: decimal mode, showZero on, 20 for the blank separator, prefix on, pad off.
    // The short default on the next line differs only in pad, and the char default has mode 2, the
    // character mode, and no separator byte.
    EXPECT_EQ("01 00 00 00 00 00 00 00 01 20 01 00", ToHex(QxTest::StoreFormat(*CFormat::GetDefaultFormat(TypeLong))));
    EXPECT_EQ("01 00 00 00 00 00 00 00 01 20 01 01", ToHex(QxTest::StoreFormat(*CFormat::GetDefaultFormat(TypeShort))));
    EXPECT_EQ("01 00 00 00 02 00 00 00 01 01 01", ToHex(QxTest::StoreFormat(*CFormat::GetDefaultFormat(TypeChar))));
}

// The default constructor holds each class's default settings; the registry's factory and the shared
// default format are built from it.
TEST(IntegerFormat, DefaultConstructorHoldsTheDefaultSettingsOfEachClass)
{
    // An unnamed struct, because the rows are used only in this test; the loop therefore has to
    // take them with auto.
    const struct
    {
        const char* className;
        // Lambdas without captures convert to plain function pointers, but only if the return type
        // matches exactly. That is why each row casts its new object to CFormat*.
        CFormat* (*makeDefault)();
        int type;
        // Stored form of the default settings. The 8-bit classes start in character mode, the
        // others in decimal. Pad is on for 8 and 16 bits and off for long, unsigned long and
        // int64.
        const char* record;
    } cases[] = {
        {"Common::CCharFormat", [] { return static_cast<CFormat*>(new CCharFormat()); }, TypeChar,
         "01 00 00 00 02 00 00 00 01 01 01"},
        {"Common::CUCharFormat", [] { return static_cast<CFormat*>(new CUCharFormat()); }, TypeUChar,
         "01 00 00 00 02 00 00 00 01 01 01"},
        {"Common::CShortFormat", [] { return static_cast<CFormat*>(new CShortFormat()); }, TypeShort,
         "01 00 00 00 00 00 00 00 01 20 01 01"},
        {"Common::CUShortFormat", [] { return static_cast<CFormat*>(new CUShortFormat()); }, TypeUShort,
         "01 00 00 00 00 00 00 00 01 20 01 01"},
        {"Common::CLongFormat", [] { return static_cast<CFormat*>(new CLongFormat()); }, TypeLong,
         "01 00 00 00 00 00 00 00 01 20 01 00"},
        {"Common::CULongFormat", [] { return static_cast<CFormat*>(new CULongFormat()); }, TypeULong,
         "01 00 00 00 00 00 00 00 01 20 01 00"},
        {"Common::CInt64Format", [] { return static_cast<CFormat*>(new CInt64Format()); }, TypeInt64,
         "01 00 00 00 00 00 00 00 01 20 01 00"},
    };
    for (const auto& c : cases)
    {
        // The row's function allocates a new object on each call, and ownership passes to this
        // pointer.
        std::unique_ptr<CFormat> constructed(c.makeDefault());
        std::unique_ptr<CFormat> created(CFormatRegistry::Create(c.className));
        ASSERT_NE(nullptr, created) << c.className;
        EXPECT_EQ(c.type, constructed->GetType()) << c.className;
        // The constructed, the registered and the shared format are each compared with the same
        // literal, so a failure tells which source has moved away from the defaults. Changing a
        // default on purpose means changing this table and the literals in the test above.
        EXPECT_EQ(c.record, ToHex(QxTest::StoreFormat(*constructed))) << c.className;
        EXPECT_EQ(c.record, ToHex(QxTest::StoreFormat(*created))) << c.className;
        EXPECT_EQ(c.record, ToHex(QxTest::StoreFormat(*CFormat::GetDefaultFormat(c.type)))) << c.className;
    }
}

} // namespace
