// CFloatFormat and CDoubleFormat: fixed and scientific texts, strict reading, records, versions and
// registration.
#include "common/numeric/FloatFormat.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>

#include "NumericTestSupport.h"

using namespace Quorix::Common;
using QxNumericTest::Printable;
using QxTest::FromHex;
using QxTest::ToHex;

namespace
{

// Turns float and double values into text and back through tables of settings, inputs and expected
// results. A Settings row becomes a format through MakeDouble or MakeFloat; the tests then call
// std::string and CString entry points on it and compare results exactly, so both routes have to
// agree. The later tests store a format as bytes, restore records into formats and store again,
// using the bytes to show which settings are held and whether a refused restore changed them. The
// last test obtains the formats by class name and by value type instead of constructing them.
const double kInfinity = std::numeric_limits<double>::infinity();
const float kFloatInfinity = std::numeric_limits<float>::infinity();
// Exactly representable in binary and not the value of any row in the parse table, so an exact
// comparison shows whether a refused parse wrote to its output.
const double kSentinel = 77.25; // the value a refused parse must leave alone

// Constructor arguments of either format.
struct Settings
{
    // Rows may go out of range on purpose: the format limits it to 0 to 9 for double and 0 to 6
    // for float. The rows with -1 need char to be signed, since brace initialisation rejects the
    // narrowing otherwise.
    char precision;
    // Pads the decimals up to the precision: 1234.5 at precision 3 shows as "1 234,500". An exact
    // zero stays "0", while 0.0001, which merely rounds to zero, shows as "0,000".
    bool keepZeros;
    // When false, zero becomes an empty text and loses its suffix too.
    bool showZero;
    // Stands before the sign, as in "$-1 234,5"; 0 means none. A minus sign is ignored here, as it
    // would make 5 look negative.
    char prefix;
    // Follows the last digit; 0 means none. A digit is ignored here, since 1 with the suffix '5'
    // would read as 15.
    char suffix;
    // Goes between groups of three digits; 0 turns grouping off. A comma, a digit, the letter e or
    // a byte above 127 leaves the digits ungrouped: with '7', 1234.5 shows as "1234,5".
    char separator;
};

// The plain baseline: trailing zeros dropped, zero shown, no affixes, groups split by a blank. The
// constants below change one or two of these, so a differing text can be traced to the changed
// setting.
const Settings kDouble3 = {3, false, true, 0, 0, ' '};
const Settings kDouble2 = {2, false, true, 0, 0, ' '};
const Settings kKeepZeros = {3, true, true, 0, 0, ' '};
// Combines a suffix with a hidden zero; 0.0 therefore gives "", not "$".
const Settings kPrice = {3, false, false, 0, '$', ' '};
const Settings kDollar = {3, false, true, '$', 0, ' '};
const Settings kPrecision0 = {0, false, true, 0, 0, ' '};
const Settings kFloat2 = {2, false, true, 0, 0, ' '};

// Takes the settings by value, so the shared constants keep their own separator.
Settings WithSeparator(Settings s, char separator)
{
    s.separator = separator;
    return s;
}

// Passes the settings by position. The two bools and the three trailing chars would swap without a
// compile error, so the order here has to follow the constructor.
CDoubleFormat MakeDouble(const Settings& s)
{
    return CDoubleFormat(s.precision, s.keepZeros, s.showZero, s.prefix, s.suffix, s.separator);
}

CFloatFormat MakeFloat(const Settings& s)
{
    return CFloatFormat(s.precision, s.keepZeros, s.showZero, s.prefix, s.suffix, s.separator);
}

// A row works in both directions: value is formatted and must give text, then text is parsed and
// must give readBack. The two numbers differ where rounding drops digits, as with 1234567.891,
// shown as "1 234 567,89".
struct DoubleTextCase
{
    const char* name;
    Settings settings;
    double value;
    const char* text;
    double readBack; // the value the text reads back as
};

// Covers the switch between notations. Positive values turn scientific from 1e13, but -1e13 stays
// fixed and the negative row that switches is -1e19, beyond 64 bits. At the low end 5e-10 is
// scientific and 5e-11 is zero. Scientific texts use a point and a three-digit exponent and drop
// the affixes. Ties round away from zero: 0.125 gives "0,13" and -2.5 gives "-3".
const DoubleTextCase kDoubleTextCases[] = {
    {"zero", kDouble3, 0.0, "0", 0.0},
    {"negative zero", kDouble3, -0.0, "0", 0.0},
    {"grouped with decimals", kDouble3, 1234.5, "1 234,5", 1234.5},
    {"negative grouped", kDouble3, -1234.5, "-1 234,5", -1234.5},
    {"rounded to two decimals", kDouble2, 1234567.891, "1 234 567,89", 1234567.89},
    {"small positive rounds to zero", kDouble3, 0.0001, "0", 0.0},
    {"small negative rounds to zero without sign", kDouble3, -0.0001, "0", 0.0},
    {"small negative at precision 2", kDouble2, -0.0001, "0", 0.0},
    {"keep zeros", kKeepZeros, 1234.5, "1 234,500", 1234.5},
    {"keep zeros of a small value", kKeepZeros, 0.0001, "0,000", 0.0},
    {"keep zeros of a small negative value", kKeepZeros, -0.0001, "0,000", 0.0},
    {"keep zeros leaves zero bare", kKeepZeros, 0.0, "0", 0.0},
    {"keep zeros with leading decimal zeros", kKeepZeros, 1.05, "1,050", 1.05},
    {"suffix", kPrice, 1234.5, "1 234,5$", 1234.5},
    {"suffix zero hidden", kPrice, 0.0, "", 0.0},
    {"prefix before the sign", kDollar, -1234.5, "$-1 234,5", -1234.5},
    {"prefix on zero", kDollar, 0.0, "$0", 0.0},
    {"suffix on zero", {3, false, true, 0, '%', ' '}, 0.0, "0%", 0.0},
    {"precision 0 rounds half up", kPrecision0, 2.5, "3", 3.0},
    {"precision 0 negative", kPrecision0, -2.5, "-3", -3.0},
    {"precision 0 half", kPrecision0, 0.5, "1", 1.0},
    {"exact tie rounds up", kDouble2, 0.125, "0,13", 0.13},
    {"rounding without floating-point error", {9, false, true, 0, 0, ' '}, -8316608.4, "-8 316 608,4", -8316608.4},
    {"no separator", WithSeparator(kDouble3, 0), 1234.5, "1234,5", 1234.5},
    {"point separator", WithSeparator(kDouble3, '.'), 1234567.5, "1.234.567,5", 1234567.5},
    {"apostrophe separator", WithSeparator(kDouble3, '\''), 1234.5, "1'234,5", 1234.5},
    {"comma separator cannot group", WithSeparator(kDouble3, ','), 1234567.5, "1234567,5", 1234567.5},
    {"digit separator cannot group", WithSeparator(kDouble3, '7'), 1234.5, "1234,5", 1234.5},
    {"exponent letter separator cannot group", WithSeparator(kDouble3, 'e'), 1234.5, "1234,5", 1234.5},
    {"separator above 127 does not group", WithSeparator(kDouble3, '\xA0'), 1234.5, "1234,5", 1234.5},
    {"minus prefix is inactive", {3, false, true, '-', 0, ' '}, 5.0, "5", 5.0},
    {"digit suffix is inactive", {3, false, true, 0, '5', ' '}, 1.0, "1", 1.0},
    {"upper threshold", kDouble3, 1e13, "1e+013", 1e13},
    {"scientific with decimals", kDouble3, 1.5e13, "1.5e+013", 1.5e13},
    {"below the upper threshold", kDouble3, 123456789012.0, "123 456 789 012", 123456789012.0},
    {"large negative stays fixed", kDouble3, -1e13, "-10 000 000 000 000", -1e13},
    {"negative beyond 64 bits is scientific", kDouble3, -1e19, "-1e+019", -1e19},
    {"far negative", kDouble3, -1.25e300, "-1.25e+300", -1.25e300},
    {"three-digit exponent", kDouble3, 1.5e300, "1.5e+300", 1.5e300},
    {"lower threshold", kDouble3, 5e-10, "5e-010", 5e-10},
    {"lower threshold negative", kDouble3, -5e-10, "-5e-010", -5e-10},
    {"below the zero threshold", kDouble3, 5e-11, "0", 0.0},
    {"scientific ignores prefix and suffix", {2, true, true, '$', '%', ' '}, 2.5e15, "2.5e+015", 2.5e15},
    {"scientific at precision 0", kPrecision0, 2.4e13, "2e+013", 2e13},
    {"largest double gets decimals more", kDouble3, DBL_MAX, "1.79769e+308", 1.79769e308},
    {"rounding up past the largest double", kPrecision0, -1.674e308, "-1.7e+308", -1.7e308},
    {"infinity", kDouble3, kInfinity, "inf", kInfinity},
    {"negative infinity", kDouble3, -kInfinity, "-inf", -kInfinity},
    {"infinity ignores the prefix i", {3, false, true, 'i', 0, ' '}, kInfinity, "inf", kInfinity},
    {"negative infinity ignores the prefix i", {3, false, true, 'i', 0, ' '}, -kInfinity, "-inf", -kInfinity},
    {"infinity ignores the suffix f", {3, false, true, 0, 'f', ' '}, kInfinity, "inf", kInfinity},
    {"negative infinity ignores the suffix f", {3, false, true, 0, 'f', ' '}, -kInfinity, "-inf", -kInfinity},
    {"infinity ignores the prefix $", kDollar, kInfinity, "inf", kInfinity},
    {"negative infinity ignores the prefix $", kDollar, -kInfinity, "-inf", -kInfinity},
    {"infinity ignores both affixes", {2, true, true, 'i', 'f', ' '}, -kInfinity, "-inf", -kInfinity},
    {"precision above 9 becomes 9", {12, true, true, 0, 0, 0}, 0.5, "0,500000000", 0.5},
    {"negative precision becomes 0", {-1, true, true, 0, 0, 0}, 1.4, "1", 1.0},
};

TEST(DoubleFormat, ShowsValuesAndReadsThemBack)
{
    for (const DoubleTextCase& c : kDoubleTextCases)
    {
        CDoubleFormat format = MakeDouble(c.settings);
        EXPECT_EQ(c.text, format.FormatStl(CValue(c.value), nullptr)) << c.name;
        EXPECT_EQ(CString(c.text), format.FormatDoubleMfc(c.value, nullptr)) << c.name;

        CValue parsed;
        // ASSERT leaves the whole test on failure, so the rows after a refused text are not run. A
        // hidden zero passes here as well, because its empty text reads as 0.
        ASSERT_TRUE(format.ParseStl(c.text, parsed, nullptr)) << c.name;
        EXPECT_EQ(TypeDouble, parsed.GetType()) << c.name;
        // Exact equality works near the top of the range because the text gains decimals there.
        // The largest double at three decimals would be 1.798e+308, which overflows when read;
        // five decimals give 1.79769e+308, which stays finite.
        EXPECT_EQ(c.readBack, parsed.GetDouble()) << c.name;
        // Starts from the sentinel so that a parse which returns true without writing its result
        // is noticed.
        double viaMfc = kSentinel;
        ASSERT_TRUE(format.ParseDoubleMfc(CString(c.text), viaMfc, nullptr)) << c.name;
        EXPECT_EQ(c.readBack, viaMfc) << c.name;
    }
}

// NaN follows the rules for zero, including the hidden zero and the prefix, whereas infinity drops
// its affixes. There is no way back: the text "nan" is refused by the parse table.
TEST(DoubleFormat, NotANumberShowsAsZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ("0", MakeDouble(kDouble3).FormatDoubleStl(nan, nullptr));
    EXPECT_EQ("", MakeDouble(kPrice).FormatDoubleStl(nan, nullptr));
    EXPECT_EQ("$0", MakeDouble(kDollar).FormatDoubleStl(nan, nullptr));
}

// Keeps value and readBack as float, so the comparison happens in single precision and 0.1f must
// come back as the same float.
struct FloatTextCase
{
    const char* name;
    Settings settings;
    float value;
    const char* text;
    float readBack; // the value the text reads back as
};

// The limits are narrower than for double: 1e10f and 5e-7f are already scientific and 5e-8f is
// zero. 0.125f gives "0,12" where the double format gives "0,13", because 0.005f lies slightly
// below 0.005. The largest float at three decimals would be 3.403e+038, out of range, so one more
// decimal is expected.
TEST(FloatFormat, ShowsValuesAndReadsThemBack)
{
    const FloatTextCase cases[] = {
        {"upper threshold", kFloat2, 1e10f, "1e+010", 1e10f},
        {"lower threshold", kFloat2, 5e-7f, "5e-007", 5e-7f},
        {"below the zero threshold", kFloat2, 5e-8f, "0", 0.0f},
        {"grouped", kFloat2, 1234.5f, "1 234,5", 1234.5f},
        {"tenth", kFloat2, 0.1f, "0,1", 0.1f},
        {"tie below the single-precision half unit", kFloat2, 0.125f, "0,12", 0.12f},
        {"negative", kFloat2, -7.25f, "-7,25", -7.25f},
        {"precision 6", {6, false, true, 0, 0, ' '}, 0.3f, "0,3", 0.3f},
        {"precision above 6 becomes 6", {8, true, true, 0, 0, ' '}, 0.5f, "0,500000", 0.5f},
        {"largest float", kFloat2, FLT_MAX, "3.4e+038", 3.4e38f},
        {"largest float gets a decimal more", {3, false, true, 0, 0, ' '}, FLT_MAX, "3.4028e+038", 3.4028e38f},
        {"infinity", kFloat2, std::numeric_limits<float>::infinity(), "inf", std::numeric_limits<float>::infinity()},
        {"infinity ignores the suffix f", {2, false, true, 0, 'f', ' '}, -kFloatInfinity, "-inf", -kFloatInfinity},
        {"infinity ignores the prefix i", {2, false, true, 'i', 0, ' '}, kFloatInfinity, "inf", kFloatInfinity},
    };
    for (const FloatTextCase& c : cases)
    {
        CFloatFormat format = MakeFloat(c.settings);
        EXPECT_EQ(c.text, format.FormatStl(CValue(c.value), nullptr)) << c.name;
        EXPECT_EQ(CString(c.text), format.FormatFloatMfc(c.value, nullptr)) << c.name;
        CValue parsed;
        // Reads through the CString route with a CValue, while the double table reads its CValue
        // through ParseStl.
        ASSERT_TRUE(format.ParseMfc(CString(c.text), parsed, nullptr)) << c.name;
        EXPECT_EQ(TypeFloat, parsed.GetType()) << c.name;
        EXPECT_EQ(c.readBack, parsed.GetFloat()) << c.name;
    }
}

struct ParseCase
{
    const char* name;
    Settings settings;
    // A literal with a hex escape must be split before a following digit, because the escape takes
    // in as many hex digits as it finds; "1\xA0" and "234" are separate for this reason.
    const char* text;
    bool accepted;
    // Refused rows carry 0.0 as a filler that is not compared; the sentinel is expected instead.
    double value; // when accepted
};

// The point is the delicate character. With a point separator "1.5" reads as 15, since groups need
// not have three digits, yet "1.5e+013" keeps its decimal point because an exponent rules out
// grouping. Infinity must be recognised before affixes are stripped, or a prefix i would leave
// "nf" and a suffix f would leave "in". Empty text is zero, but a lone sign or prefix is refused.
// Overflow is refused while underflow gives zero.
const ParseCase kDoubleParseCases[] = {
    {"grouped with decimal comma", kDouble3, "1 234,5", true, 1234.5},
    {"leading comma", kDouble3, ",5", true, 0.5},
    {"leading point", kDouble3, ".5", true, 0.5},
    {"decimal point", kDouble3, "1.5", true, 1.5},
    {"comma with exponent", kDouble3, "1,5e3", true, 1500.0},
    {"scientific", kDouble3, "1e+013", true, 1e13},
    {"exponent letter D", kDouble3, "1D3", true, 1000.0},
    {"exponent letter d", kDouble3, "1d3", true, 1000.0},
    {"negative exponent", kDouble3, "25e-1", true, 2.5},
    {"plus sign", kDouble3, "+5", true, 5.0},
    {"trailing decimal mark", kDouble3, "5,", true, 5.0},
    {"blanks around", kDouble3, " \t-5,25\r\n", true, -5.25},
    {"empty text is zero", kDouble3, "", true, 0.0},
    {"blank text is zero", kDouble3, "  ", true, 0.0},
    {"infinity", kDouble3, "INF", true, kInfinity},
    {"negative infinity", kDouble3, "-inf", true, -kInfinity},
    {"underflow is zero", kDouble3, "1e-999", true, 0.0},
    {"own prefix", kDollar, "$-5,25", true, -5.25},
    {"own prefix optional", kDollar, "-5,25", true, -5.25},
    {"blank after prefix", kDollar, "$ 5", true, 5.0},
    {"own suffix", kPrice, "5$", true, 5.0},
    {"infinity with blanks and the prefix i", {3, false, true, 'i', 0, ' '}, " inf\t", true, kInfinity},
    {"infinity behind its own prefix", kDollar, "$-inf", true, -kInfinity},
    {"infinity with the suffix f and a plus sign", {3, false, true, 0, 'f', ' '}, "+INF", true, kInfinity},
    {"the prefix i alone before nf refused", {3, false, true, 'i', 0, ' '}, "nf", false, 0.0},
    {"infinity with a suffix that is no affix refused", kDouble3, "inff", false, 0.0},
    {"point separator reads the shown value", WithSeparator(kDouble3, '.'), "1.234,5", true, 1234.5},
    {"point separator with scientific text", WithSeparator(kDouble3, '.'), "1.5e+013", true, 1.5e13},
    {"point separator between any digits", WithSeparator(kDouble3, '.'), "1.5", true, 15.0},
    {"foreign prefix refused", kDouble3, "$-5,25", false, 0.0},
    {"foreign grouping refused", kDouble3, "12,345,678", false, 0.0},
    {"comma grouping refused with the comma separator", WithSeparator(kDouble3, ','), "12,345,678", false, 0.0},
    {"point grouping without point separator refused", kDouble3, "1.234,5", false, 0.0},
    {"letters refused", kDouble3, "abc", false, 0.0},
    {"overflow refused", kDouble3, "1e999", false, 0.0},
    {"large mantissa overflow refused", kDouble3, "2e308", false, 0.0},
    {"sign alone refused", kDouble3, "-", false, 0.0},
    {"several decimal marks refused", kDouble3, "1,2,3", false, 0.0},
    {"blank in decimals refused", kDouble3, "1 234,5 6", false, 0.0},
    {"blank after sign refused", kDouble3, "- 5", false, 0.0},
    {"hex refused", kDouble3, "0x10", false, 0.0},
    {"exponent without digits refused", kDouble3, "1e", false, 0.0},
    {"exponent sign without digits refused", kDouble3, "1e+", false, 0.0},
    {"exponent alone refused", kDouble3, "e5", false, 0.0},
    {"grouped mantissa with exponent refused", kDouble3, "1 234e3", false, 0.0},
    {"not a number refused", kDouble3, "nan", false, 0.0},
    {"prefix alone refused", kDollar, "$", false, 0.0},
    {"doubled separator refused", kDouble3, "1  234", false, 0.0},
    {"byte above 127 refused", kDouble3,
     "1\xA0"
     "234",
     false, 0.0},
    {"trailing garbage refused", kDouble3, "5 kg", false, 0.0},
};

TEST(DoubleFormat, ReadsStrictlyAndLeavesTheValueOnRefusal)
{
    for (const ParseCase& c : kDoubleParseCases)
    {
        CDoubleFormat format = MakeDouble(c.settings);
        const double expected = c.accepted ? c.value : kSentinel;
        double viaStl = kSentinel;
        EXPECT_EQ(c.accepted, format.ParseDoubleStl(c.text, viaStl, nullptr)) << c.name;
        EXPECT_EQ(expected, viaStl) << c.name;
        // Holds a double from the start, so the type suits the format and GetDouble can be used
        // after a refusal too.
        CValue viaMfc(kSentinel);
        EXPECT_EQ(c.accepted, format.ParseMfc(CString(c.text), viaMfc, nullptr)) << c.name;
        EXPECT_EQ(expected, viaMfc.GetDouble()) << c.name;
    }
}

// The range must be checked against float, not double: 3.5e38 fits a double but is refused here,
// while 1e-50 becomes zero. 16777217 is 2^24 + 1, halfway between two floats, and rounds to the
// even neighbour 16777216.
TEST(FloatFormat, ReadsWithOneRoundingAndRefusesOverflow)
{
    CFloatFormat format = MakeFloat(kFloat2);
    struct Case
    {
        const char* name;
        const char* text;
        bool accepted;
        float value;
    };
    const Case cases[] = {
        {"largest float", "3.4028235e38", true, FLT_MAX},
        {"above the float range", "3.5e38", false, 0.0f},
        {"far above the float range", "1e39", false, 0.0f},
        {"below the float range", "1e-50", true, 0.0f},
        {"tenth", "0,1", true, 0.1f},
        {"24-bit limit", "16777217", true, 16777216.0f},
        // Just above the midpoint of 1 and the next float: through a double it would land on the
        // midpoint and round down to 1.
        {"one rounding", "1,0000000596046448", true, 1.00000011920928955f},
        {"letters refused", "abc", false, 0.0f},
    };
    for (const Case& c : cases)
    {
        float out = 77.25f;
        EXPECT_EQ(c.accepted, format.ParseFloatStl(c.text, out, nullptr)) << c.name;
        EXPECT_EQ(c.accepted ? c.value : 77.25f, out) << c.name;
        float outMfc = 77.25f;
        EXPECT_EQ(c.accepted, format.ParseFloatMfc(CString(c.text), outMfc, nullptr)) << c.name;
        // Compares with the std::string result, already checked against the row, so both routes
        // must agree on refusals as well.
        EXPECT_EQ(out, outMfc) << c.name;
    }
}

// The type is checked without conversion, even from float to double, which would lose nothing. A
// mismatch gives an empty text when formatting and false when parsing.
TEST(FloatFormat, ConvertsOnlyItsOwnType)
{
    CFloatFormat format = MakeFloat(kFloat2);
    EXPECT_EQ(TypeFloat, format.GetType());
    EXPECT_EQ("", format.FormatStl(CValue(1.5), nullptr));
    CValue doubleValue(2.5);
    // "1,5" is a valid float text, so the refusal comes from the double held in the value, which
    // must survive.
    EXPECT_FALSE(format.ParseStl("1,5", doubleValue, nullptr));
    EXPECT_EQ(2.5, doubleValue.GetDouble());

    CDoubleFormat doubleFormat = MakeDouble(kDouble3);
    EXPECT_EQ(TypeDouble, doubleFormat.GetType());
    EXPECT_EQ("", doubleFormat.FormatStl(CValue(1.5f), nullptr));
}

// A record is ten bytes: a four-byte little-endian version, then precision, showZero, keepZeros,
// prefix, suffix and separator. The two flags are stored in the opposite order to the
// constructor's.
TEST(FloatFormat, StoresItsSettingsRecord)
{
    CDoubleFormat price = MakeDouble(kPrice);
    EXPECT_EQ("01 00 00 00 03 00 00 00 24 20", ToHex(QxTest::StoreFormat(price)));

    // The flags differ here, so the bytes 00 01 reveal their order: showZero is false and
    // keepZeros is true. With the price format both are 00 and a swap would go unnoticed.
    CFloatFormat other = MakeFloat({5, true, false, '#', '%', '.'});
    EXPECT_EQ("01 00 00 00 05 00 01 23 25 2E", ToHex(QxTest::StoreFormat(other)));

    // Another format takes the stored settings and stores the same bytes again.
    CDoubleFormat restored = MakeDouble({1, true, true, 'x', 'y', 'z'});
    // The result must equal the length of the whole record, so no byte may be left unread.
    EXPECT_EQ(10, QxNumericTest::Restore(restored, QxTest::StoreFormat(price)));
    EXPECT_EQ("01 00 00 00 03 00 00 00 24 20", ToHex(QxTest::StoreFormat(restored)));
    // Goes beyond the bytes: the restored settings must also govern the text, here the suffix and,
    // in the next check, the hidden zero.
    EXPECT_EQ("1 234,5$", restored.FormatDoubleStl(1234.5, nullptr));
    EXPECT_EQ("", restored.FormatDoubleStl(0.0, nullptr));
}

// The precision byte is taken as signed before it is limited. 7F is 127 and drops to the maximum,
// while 80 and FF are -128 and -1 and rise to 0. 07 is valid for double but becomes 6 for float,
// so the same record can restore differently.
TEST(FloatFormat, RestoredPrecisionIsBroughtIntoRange)
{
    struct Case
    {
        const char* bytes;
        int doublePrecision;
        int floatPrecision;
    };
    const Case cases[] = {
        {"01 00 00 00 7F 01 00 00 00 20", 9, 6},
        {"01 00 00 00 80 01 00 00 00 20", 0, 0},
        {"01 00 00 00 FF 01 00 00 00 20", 0, 0},
        {"01 00 00 00 07 01 00 00 00 20", 7, 6},
    };
    for (const Case& c : cases)
    {
        CDoubleFormat doubleFormat = MakeDouble(kDouble3);
        QxNumericTest::Restore(doubleFormat, FromHex(c.bytes));
        EXPECT_EQ(c.doublePrecision, doubleFormat.GetSettings().precision) << c.bytes;
        CFloatFormat floatFormat = MakeFloat(kFloat2);
        QxNumericTest::Restore(floatFormat, FromHex(c.bytes));
        EXPECT_EQ(c.floatPrecision, floatFormat.GetSettings().precision) << c.bytes;
    }
    // The constructors apply the same limits as a restore.
    EXPECT_EQ(9, MakeDouble({12, false, true, 0, 0, ' '}).GetSettings().precision);
    EXPECT_EQ(0, MakeDouble({-1, false, true, 0, 0, ' '}).GetSettings().precision);
    EXPECT_EQ(6, MakeFloat({8, false, true, 0, 0, ' '}).GetSettings().precision);
}

TEST(FloatFormat, VersionRulesAndShortRecords)
{
    // These settings differ from the records below in everything but showZero, so even a partly
    // applied record would change the stored bytes.
    CFloatFormat floatFormat = MakeFloat({4, true, false, '#', '%', '.'});
    CDoubleFormat doubleFormat = MakeDouble({4, true, false, '#', '%', '.'});
    struct Case
    {
        // Points at the local formats above without owning them. One object goes through the
        // version and length checks in turn, so its settings must survive each of them.
        CFormat* format;
        const char* message;
    };
    const Case cases[] = {
        {&floatFormat, "CFloatFormat doesn't support current version and can't be deserialized."},
        {&doubleFormat, "CDoubleFormat doesn't support current version and can't be deserialized."},
    };
    for (const Case& c : cases)
    {
        const std::string before = QxTest::StoreFormat(*c.format);
        try
        {
            // Complete and valid apart from version 2, so the version alone must cause the
            // exception.
            QxNumericTest::Restore(*c.format, FromHex("02 00 00 00 03 00 00 00 24 20"));
            ADD_FAILURE() << c.message << " not raised";
        }
        catch (const CSerializer::BadVersionException& e)
        {
            EXPECT_STREQ(c.message, e.what());
        }
        EXPECT_EQ(ToHex(before), ToHex(QxTest::StoreFormat(*c.format))) << c.message;

        // Version 0 is accepted but carries no settings: four bytes are consumed, the six after
        // them stay unread and the format keeps what it had.
        EXPECT_EQ(4, QxNumericTest::Restore(*c.format, FromHex("00 00 00 00 03 00 00 00 24 20"))) << c.message;
        EXPECT_EQ(ToHex(before), ToHex(QxTest::StoreFormat(*c.format))) << c.message;

        const std::string full = FromHex("01 00 00 00 03 00 00 00 24 20");
        // Lengths 1 to 3 cut the version and 4 to 9 cut the settings. Even at 9, with just the
        // separator lacking, the format must be unchanged, so a load has to read the full record
        // before it assigns a setting.
        for (size_t length = 1; length < full.size(); ++length)
        {
            EXPECT_THROW(QxNumericTest::Restore(*c.format, full.substr(0, length)), CSerializer::SerializationException)
                << c.message << ", " << length << " bytes";
            EXPECT_EQ(ToHex(before), ToHex(QxTest::StoreFormat(*c.format))) << c.message << ", " << length << " bytes";
        }
    }
}

TEST(FloatFormat, IsRegisteredAndIsTheTypeDefault)
{
    struct Case
    {
        const char* className;
        int type;
        // Shows the default settings: two decimals for float and three for double, zero shown,
        // trailing zeros dropped, no affixes and a blank as separator.
        const char* record;
    };
    const Case cases[] = {
        {"Common::CFloatFormat", TypeFloat, "01 00 00 00 02 01 00 00 00 20"},
        {"Common::CDoubleFormat", TypeDouble, "01 00 00 00 03 01 00 00 00 20"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CFormat> created(CFormatRegistry::Create(c.className));
        // Must stop the test here, because the checks below dereference the pointer.
        ASSERT_NE(nullptr, created) << c.className;
        EXPECT_EQ(c.className, created->GetClassName());
        EXPECT_EQ(c.type, created->GetType()) << c.className;
        EXPECT_TRUE(created->IsSerializable()) << c.className;
        EXPECT_FALSE(created->IsDateTimeFormat()) << c.className;
        EXPECT_FALSE(created->IsEnumFormat()) << c.className;
        EXPECT_EQ(c.record, ToHex(QxTest::StoreFormat(*created))) << c.className;

        // Held as a raw pointer because the format is shared: a second request must return the
        // same object, so deleting it here would break later users. The created format and the
        // clone belong to the test and sit in unique_ptr.
        CFormat* shared = CFormat::GetDefaultFormat(c.type);
        ASSERT_NE(nullptr, shared) << c.className;
        EXPECT_EQ(shared, CFormat::GetDefaultFormat(c.type)) << c.className;
        EXPECT_EQ(c.className, shared->GetClassName());
        EXPECT_EQ(c.record, ToHex(QxTest::StoreFormat(*shared))) << c.className;

        std::unique_ptr<CFormat> clone(created->Clone());
        EXPECT_EQ(c.className, clone->GetClassName());
        EXPECT_EQ(c.record, ToHex(QxTest::StoreFormat(*clone))) << c.className;
    }
    // The static names must match the registry keys used above, including the "Common::" part; the
    // registry does not find a date format by its bare class name either.
    EXPECT_EQ("Common::CFloatFormat", CFloatFormat::StaticClassName());
    EXPECT_EQ("Common::CDoubleFormat", CDoubleFormat::StaticClassName());
}

} // namespace
