// Randomized robustness of the integer and floating-point formats: random and truncated records,
// random texts, and values that must survive being shown and read back. Seeds are fixed, so a failure
// repeats; each message names the seed's round.
#include "common/numeric/FloatFormat.h"
#include "common/numeric/IntegerFormat.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "NumericTestSupport.h"
#include "support/RandomText.h"

using namespace Quorix::Common;
using QxNumericTest::IntegerOf;
using QxNumericTest::IntegerValue;
using QxNumericTest::Printable;
using QxTest::FromHex;
using QxTest::ToHex;

namespace
{

const unsigned kSeed = 20240611u;
const int kRecordRounds = 3000;
const int kTextRounds = 4000;
const int kValueRounds = 4000;
const size_t kMaxRandomRecordBytes = 24;
const size_t kMaxRandomTextPieces = 24;

// The integer types and the two floating-point types under test.
const int kIntegerTypes[] = {TypeChar, TypeUChar, TypeShort, TypeUShort, TypeLong, TypeULong, TypeInt64};

// Separators, prefixes and suffixes worth trying: ordinary ones and those that clash with number text.
const char kSettingChars[] = {0, ' ', ',', '.', '\'', '-', '+', '5', 'e', 'x', '$', '%', '\t', '\x80', '\xA0', '\xFF'};

char PickSettingChar(std::mt19937& random)
{
    return kSettingChars[random() % sizeof(kSettingChars)];
}

std::unique_ptr<CFormat> RandomIntegerFormat(std::mt19937& random, int type)
{
    const int mode = static_cast<int>(random() % 4); // 3 is outside the table
    const bool showZero = random() % 2 == 0;
    const char separator = PickSettingChar(random);
    const bool prefix = random() % 2 == 0;
    const bool pad = random() % 2 == 0;
    switch (type)
    {
    case TypeChar:
        return std::unique_ptr<CFormat>(new CCharFormat(mode, showZero, prefix, pad));
    case TypeUChar:
        return std::unique_ptr<CFormat>(new CUCharFormat(mode, showZero, prefix, pad));
    case TypeShort:
        return std::unique_ptr<CFormat>(new CShortFormat(mode, showZero, separator, prefix, pad));
    case TypeUShort:
        return std::unique_ptr<CFormat>(new CUShortFormat(mode, showZero, separator, prefix, pad));
    case TypeLong:
        return std::unique_ptr<CFormat>(new CLongFormat(mode, showZero, separator, prefix, pad));
    case TypeULong:
        return std::unique_ptr<CFormat>(new CULongFormat(mode, showZero, separator, prefix, pad));
    default:
        return std::unique_ptr<CFormat>(new CInt64Format(mode, showZero, separator, prefix, pad));
    }
}

std::unique_ptr<CFormat> RandomRealFormat(std::mt19937& random, bool single)
{
    const char precision = static_cast<char>(static_cast<int>(random() % 14) - 2);
    const bool keepZeros = random() % 2 == 0;
    const bool showZero = random() % 2 == 0;
    const char prefix = random() % 3 == 0 ? PickSettingChar(random) : 0;
    const char suffix = random() % 3 == 0 ? PickSettingChar(random) : 0;
    const char separator = PickSettingChar(random);
    if (single)
    {
        return std::unique_ptr<CFormat>(new CFloatFormat(precision, keepZeros, showZero, prefix, suffix, separator));
    }
    return std::unique_ptr<CFormat>(new CDoubleFormat(precision, keepZeros, showZero, prefix, suffix, separator));
}

// Any of the nine formats with random settings.
std::unique_ptr<CFormat> RandomFormat(std::mt19937& random)
{
    const size_t pick = random() % (sizeof(kIntegerTypes) / sizeof(kIntegerTypes[0]) + 2);
    if (pick < sizeof(kIntegerTypes) / sizeof(kIntegerTypes[0]))
    {
        return RandomIntegerFormat(random, kIntegerTypes[pick]);
    }
    return RandomRealFormat(random, pick == sizeof(kIntegerTypes) / sizeof(kIntegerTypes[0]));
}

void AppendLong(std::string& bytes, unsigned long value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A record to restore: random bytes, a valid record cut short or with random tail bytes, or one whose
// version or mode field holds an extreme number.
std::string RandomRecord(std::mt19937& random, const std::string& valid)
{
    const unsigned long kExtremes[] = {0, 1, 2, 0x7FFFFFFFUL, 0x80000000UL, 0xFFFFFFFFUL};
    std::string bytes;
    switch (random() % 4)
    {
    case 0:
    {
        const size_t length = random() % (kMaxRandomRecordBytes + 1);
        for (size_t i = 0; i < length; ++i)
        {
            bytes += static_cast<char>(random() & 0xFF);
        }
        return bytes;
    }
    case 1:
        return valid.substr(0, random() % (valid.size() + 1));
    case 2:
        bytes = valid;
        for (size_t i = 4; i < bytes.size(); ++i)
        {
            if (random() % 2 == 0)
            {
                bytes[i] = static_cast<char>(random() & 0xFF);
            }
        }
        return bytes;
    default:
        AppendLong(bytes, kExtremes[random() % (sizeof(kExtremes) / sizeof(kExtremes[0]))]);
        AppendLong(bytes, kExtremes[random() % (sizeof(kExtremes) / sizeof(kExtremes[0]))]);
        return bytes + valid.substr(8 < valid.size() ? 8 : valid.size(), random() % 4);
    }
}

TEST(NumericRobustness, RecordsRefuseBadBytesCleanlyAndRestoreStably)
{
    std::mt19937 random(kSeed);
    for (int round = 0; round < kRecordRounds; ++round)
    {
        std::unique_ptr<CFormat> format = RandomFormat(random);
        const std::string valid = QxTest::StoreFormat(*format);
        std::unique_ptr<CFormat> target(format->Clone());
        // Different settings in the target show whether a failed restore changed any of them.
        std::unique_ptr<CFormat> other = RandomFormat(random);
        if (other->GetClassName() == target->GetClassName())
        {
            target.reset(other->Clone());
        }
        const std::string before = QxTest::StoreFormat(*target);
        const std::string record = RandomRecord(random, valid);

        bool restored = false;
        try
        {
            QxNumericTest::Restore(*target, record);
            restored = true;
        }
        catch (const CSerializer::SerializationException&)
        {
            EXPECT_EQ(ToHex(before), ToHex(QxTest::StoreFormat(*target)))
                << "round " << round << ": a refused record changed " << target->GetClassName() << " from "
                << ToHex(record);
        }
        catch (...)
        {
            ADD_FAILURE() << "round " << round << ": another exception from " << ToHex(record);
        }
        if (!restored)
        {
            continue;
        }
        // Store -> restore -> store gives the same bytes, and the restored format converts without harm.
        const std::string first = QxTest::StoreFormat(*target);
        std::unique_ptr<CFormat> again(target->Clone());
        QxNumericTest::Restore(*again, first);
        EXPECT_EQ(ToHex(first), ToHex(QxTest::StoreFormat(*again))) << "round " << round << " from " << ToHex(record);
        CValue parsed;
        target->ParseStl("1 234", parsed, nullptr);
        target->FormatStl(parsed, nullptr);
    }
}

// Pieces of number text, foreign bytes included.
const char* const kTextPieces[] = {"0", "1",    "5",    "9",    "7",    "00",   "123",        "-",  "+",
                                   " ", "\t",   ",",    ".",    "'",    "0x",   "0X",         "e",  "E",
                                   "d", "D",    "e+",   "e-",   "inf",  "x",    "F",          "ff", "$",
                                   "%", "\x80", "\xA0", "\xC9", "\xFF", "e999", "99999999999"};

// A value of the format's type that a parse must not touch when it refuses.
CValue SentinelFor(int type)
{
    if (type == TypeFloat)
    {
        return CValue(77.25f);
    }
    if (type == TypeDouble)
    {
        return CValue(77.25);
    }
    return IntegerValue(type, 77);
}

TEST(NumericRobustness, RandomTextsAreReadConsistently)
{
    std::mt19937 random(kSeed + 1);
    for (int round = 0; round < kTextRounds; ++round)
    {
        std::unique_ptr<CFormat> format = RandomFormat(random);
        const std::string text = QxTest::RandomText(random, kTextPieces, kMaxRandomTextPieces);
        const CValue sentinel = SentinelFor(format->GetType());

        CValue viaStl = sentinel;
        const bool accepted = format->ParseStl(text, viaStl, nullptr);
        CValue viaMfc = sentinel;
        EXPECT_EQ(accepted, format->ParseMfc(CString(text.data(), static_cast<int>(text.size())), viaMfc, nullptr))
            << "round " << round << ": " << Printable(text);
        EXPECT_TRUE(viaStl.IsEqual(viaMfc)) << "round " << round << ": " << Printable(text);
        if (!accepted)
        {
            EXPECT_TRUE(viaStl.IsEqual(sentinel)) << "round " << round << ": " << Printable(text);
            continue;
        }
        // What was read shows as a text that reads back as the same value.
        const std::string shown = format->FormatStl(viaStl, nullptr);
        CValue reread = sentinel;
        EXPECT_TRUE(format->ParseStl(shown, reread, nullptr))
            << "round " << round << ": " << Printable(text) << " shown as " << Printable(shown);
        const bool lossless = format->GetType() != TypeFloat && format->GetType() != TypeDouble;
        if (lossless)
        {
            EXPECT_TRUE(reread.IsEqual(viaStl))
                << "round " << round << ": " << Printable(text) << " shown as " << Printable(shown);
        }
        else
        {
            // Shown with fewer decimals the value may change once, and then keeps its text (a value that
            // rounds to zero may still turn into the zero text).
            const std::string shownAgain = format->FormatStl(reread, nullptr);
            CValue third = sentinel;
            EXPECT_TRUE(format->ParseStl(shownAgain, third, nullptr));
            const bool isZero = third.GetType() == TypeFloat ? third.GetFloat() == 0.0f : third.GetDouble() == 0.0;
            if (!isZero)
            {
                EXPECT_EQ(shownAgain, format->FormatStl(third, nullptr))
                    << "round " << round << ": " << Printable(text) << " shown as " << Printable(shown);
            }
        }
    }
}

TEST(NumericRobustness, LongTextsStayBounded)
{
    const std::string manyDigits(200000, '7');
    const std::string tinyFraction = "0," + std::string(200000, '0') + "1";
    const std::string longFraction = "1," + manyDigits;
    CDoubleFormat doubleFormat(3, false, true, 0, 0, ' ');
    double value = 1.0;
    EXPECT_FALSE(doubleFormat.ParseDoubleStl(manyDigits, value, nullptr));
    EXPECT_TRUE(doubleFormat.ParseDoubleStl(tinyFraction, value, nullptr));
    EXPECT_EQ(0.0, value);
    EXPECT_TRUE(doubleFormat.ParseDoubleStl(longFraction, value, nullptr));
    EXPECT_NEAR(1.7777777777777777, value, 1e-15);
    EXPECT_TRUE(doubleFormat.ParseDoubleStl("1e" + manyDigits, value, nullptr) == false);
    EXPECT_TRUE(doubleFormat.ParseDoubleStl("1e-" + manyDigits, value, nullptr));
    EXPECT_EQ(0.0, value);

    CLongFormat longFormat(IntegerModeDecimal, true, ' ', true, false);
    long number = 5;
    EXPECT_FALSE(longFormat.ParseLongStl(manyDigits, number, nullptr));
    EXPECT_TRUE(longFormat.ParseLongStl(std::string(200000, '0') + "42", number, nullptr));
    EXPECT_EQ(42, number);
    EXPECT_TRUE(longFormat.ParseLongStl("0x" + std::string(200000, '0') + "2A", number, nullptr));
    EXPECT_EQ(42, number);
}

// A random finite or infinite value: raw bit patterns, decimal-looking numbers, and values next to
// rounding ties and thresholds.
double RandomReal(std::mt19937& random, bool single)
{
    std::uniform_int_distribution<int> digitsOf(0, 15);
    switch (random() % 4)
    {
    case 0:
    {
        if (single)
        {
            const unsigned bits = static_cast<unsigned>(random());
            float f = 0.0f;
            std::memcpy(&f, &bits, sizeof(f));
            return f;
        }
        const unsigned long long bits = (static_cast<unsigned long long>(random()) << 32) | random();
        double d = 0.0;
        std::memcpy(&d, &bits, sizeof(d));
        return d;
    }
    case 1:
    {
        const double mantissa = static_cast<double>(random() % 100000000ULL);
        const double scaled = mantissa / std::pow(10.0, digitsOf(random));
        return random() % 2 == 0 ? scaled : -scaled;
    }
    case 2:
    {
        // Ties of the shown decimals, such as 2.5, 0.125 or 1234.0005.
        const double base = static_cast<double>(random() % 100000) + 0.5;
        const double tie = base / std::pow(10.0, random() % 10);
        return random() % 2 == 0 ? tie : -tie;
    }
    default:
    {
        const double edges[] = {1e13, 1e10, 1e-9, 1e-6, 1e-10, 1e-7, 9.2233720368547758e18, 1.0, 0.0};
        const double edge = edges[random() % (sizeof(edges) / sizeof(edges[0]))];
        const double nudged = edge * (1.0 + (static_cast<double>(random() % 2001) - 1000.0) * 1e-15);
        return random() % 2 == 0 ? nudged : -nudged;
    }
    }
}

// The largest difference between a value and the value its text reads back as: half a unit of the last
// shown digit (with a little slack for binary rounding) plus a few units of the type's precision.
double AllowedError(const std::string& text, double value, int precision, bool single)
{
    const double epsilon = single ? FLT_EPSILON : DBL_EPSILON;
    const double roundingSlack = 4.0 * epsilon * std::fabs(value);
    const size_t exponentAt = text.find('e');
    if (exponentAt == std::string::npos)
    {
        return 0.5 * std::pow(10.0, -precision) * (1.0 + 1e-6) + roundingSlack + (single ? 1e-7 : 1e-10);
    }
    const int exponent = std::atoi(text.c_str() + exponentAt + 1);
    return 0.5 * std::pow(10.0, exponent - precision) * (1.0 + 1e-6) + roundingSlack;
}

TEST(NumericRobustness, ShownRealsReadBackAsTheValueShown)
{
    std::mt19937 random(kSeed + 2);
    for (int round = 0; round < kValueRounds; ++round)
    {
        const bool single = random() % 2 == 0;
        std::unique_ptr<CFormat> format = RandomRealFormat(random, single);
        const double value = RandomReal(random, single);
        if (std::isnan(value))
        {
            continue; // shows as zero, covered by the format tests
        }
        const CValue original = single ? CValue(static_cast<float>(value)) : CValue(value);
        const double exact = single ? static_cast<double>(original.GetFloat()) : original.GetDouble();
        const std::string text = format->FormatStl(original, nullptr);

        CValue parsed;
        ASSERT_TRUE(format->ParseStl(text, parsed, nullptr))
            << "round " << round << ": " << exact << " shown as " << Printable(text);
        const double readBack = single ? static_cast<double>(parsed.GetFloat()) : parsed.GetDouble();
        if (std::isinf(exact))
        {
            EXPECT_EQ(exact, readBack) << "round " << round;
            continue;
        }
        const int precision = single ? static_cast<CFloatFormat&>(*format).GetSettings().precision
                                     : static_cast<CDoubleFormat&>(*format).GetSettings().precision;
        EXPECT_LE(std::fabs(readBack - exact), AllowedError(text, exact, precision, single))
            << "round " << round << ": " << exact << " shown as " << Printable(text) << " read as " << readBack;

        // Shown once more, the value read back keeps its text; only a value that rounds to zero may show
        // as "0,00" first and as the zero text (empty when showZero is off) once it is zero.
        const std::string shownAgain = format->FormatStl(parsed, nullptr);
        CValue again;
        ASSERT_TRUE(format->ParseStl(shownAgain, again, nullptr)) << "round " << round << ": " << shownAgain;
        const bool isZero = single ? again.GetFloat() == 0.0f : again.GetDouble() == 0.0;
        if (!isZero)
        {
            EXPECT_EQ(shownAgain, format->FormatStl(again, nullptr)) << "round " << round << ": " << exact;
        }
    }
}

TEST(NumericRobustness, ShownIntegersReadBackExactly)
{
    std::mt19937 random(kSeed + 3);
    for (int round = 0; round < kValueRounds; ++round)
    {
        const int type = kIntegerTypes[random() % (sizeof(kIntegerTypes) / sizeof(kIntegerTypes[0]))];
        std::unique_ptr<CFormat> format = RandomIntegerFormat(random, type);
        const int mode = type == TypeChar    ? static_cast<CCharFormat&>(*format).GetMode()
                         : type == TypeUChar ? static_cast<CUCharFormat&>(*format).GetMode()
                                             : IntegerModeDecimal;
        if (mode < IntegerModeDecimal || mode > IntegerModeChar)
        {
            continue; // an 8-bit mode outside the table shows nothing and reads nothing
        }
        const long long bits = static_cast<long long>((static_cast<unsigned long long>(random()) << 32) | random());
        const long long number = random() % 3 == 0 ? bits % 1000 : bits;
        const CValue value = IntegerValue(type, number);
        const std::string text = format->FormatStl(value, nullptr);

        CValue parsed;
        const bool accepted = format->ParseStl(text, parsed, nullptr);
        EXPECT_TRUE(accepted) << "round " << round << ": " << format->GetClassName() << " " << IntegerOf(value)
                              << " shown as " << Printable(text);
        EXPECT_TRUE(parsed.IsEqual(value))
            << "round " << round << ": " << format->GetClassName() << " " << IntegerOf(value) << " shown as "
            << Printable(text) << " read as " << IntegerOf(parsed);
    }
}

} // namespace
