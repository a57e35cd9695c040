// Number text shared by the integer and floating-point formats. Everything whose exact rules matter is
// written here by hand; the C library only rounds (strtod/strtof on a canonical "digits e exponent" text
// without a decimal point, snprintf's "%e" digits), so neither its locale nor its exponent width shows.
#include "common/numeric/detail/NumberText.h"

#include "common/base/detail/TextScan.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Quorix
{
namespace Common
{
namespace NumberText
{

using TextScan::IsBlank;
using TextScan::IsDigit;
using TextScan::IsExponentLetter;
using TextScan::LowerAscii;

namespace
{

const int kGroupDigits = 3;
const int kMinExponentDigits = 3;
// A decimal exponent beyond these certainly overflows or underflows every width; the reader decides there
// without building a text for the C library.
const long long kOverflowExponent = 400;
const long long kUnderflowExponent = -400;
// Exponent digits are accumulated up to this magnitude and saturate beyond it.
const long long kExponentSaturation = 1000000000LL;
// Correct rounding of a double needs at most 767 significant digits; longer mantissas keep this many and a
// sticky digit, so the C library never sees an unbounded text.
const size_t kMaxSignificantDigits = 800;

// An unsigned integer of kLimbs 32-bit limbs, least significant first: wide enough for a double below
// 2^63 and one above 2^-100, both scaled to integers, times 10^9.
const int kLimbs = 8;
const int kLimbBits = 32;
const unsigned long long kLimbMask = 0xFFFFFFFFULL;
const int kMantissaBits = 53;
// Values below 2^-kMaxFractionBits cannot change the rounding of a fixed-point text; they count as 0.
const int kMaxFractionBits = 100;

struct BigUnsigned
{
    unsigned long limb[kLimbs] = {}; // limb i holds bits 32*i to 32*i+31
};

void AddAt(BigUnsigned& big, int word, unsigned long long value)
{
    for (int i = word; i < kLimbs && value != 0; ++i)
    {
        const unsigned long long sum = big.limb[i] + (value & kLimbMask);
        big.limb[i] = static_cast<unsigned long>(sum & kLimbMask);
        value = (value >> kLimbBits) + (sum >> kLimbBits);
    }
}

// Adds mantissa * 2^shift.
void AddShifted(BigUnsigned& big, unsigned long long mantissa, int shift)
{
    const int word = shift / kLimbBits;
    const int bit = shift % kLimbBits;
    AddAt(big, word, (mantissa & kLimbMask) << bit);
    AddAt(big, word + 1, (mantissa >> kLimbBits) << bit);
}

void MultiplySmall(BigUnsigned& big, unsigned long factor)
{
    unsigned long long carry = 0;
    for (int i = 0; i < kLimbs; ++i)
    {
        const unsigned long long product = static_cast<unsigned long long>(big.limb[i]) * factor + carry;
        big.limb[i] = static_cast<unsigned long>(product & kLimbMask);
        carry = product >> kLimbBits;
    }
}

void ShiftRight(BigUnsigned& big, int shift)
{
    const int word = shift / kLimbBits;
    const int bit = shift % kLimbBits;
    for (int i = 0; i < kLimbs; ++i)
    {
        const unsigned long long low = i + word < kLimbs ? big.limb[i + word] : 0;
        const unsigned long long high = i + word + 1 < kLimbs ? big.limb[i + word + 1] : 0;
        big.limb[i] = static_cast<unsigned long>((((high << kLimbBits) | low) >> bit) & kLimbMask);
    }
}

// Divides in place and answers the remainder.
unsigned long DivideSmall(BigUnsigned& big, unsigned long divisor)
{
    unsigned long long remainder = 0;
    for (int i = kLimbs - 1; i >= 0; --i)
    {
        const unsigned long long current = (remainder << kLimbBits) | big.limb[i];
        big.limb[i] = static_cast<unsigned long>(current / divisor);
        remainder = current % divisor;
    }
    return static_cast<unsigned long>(remainder);
}

// value = mantissa * 2^exponent exactly, with an integer mantissa below 2^53; false for 0.
bool Decompose(double value, unsigned long long& mantissa, int& exponent)
{
    if (value == 0.0)
    {
        return false;
    }
    int binaryExponent = 0;
    const double fraction = std::frexp(value, &binaryExponent);
    mantissa = static_cast<unsigned long long>(std::ldexp(fraction, kMantissaBits));
    exponent = binaryExponent - kMantissaBits;
    return true;
}

bool IsInfinityWord(const std::string& text, size_t pos)
{
    static const char kWord[] = "inf";
    if (text.size() - pos != sizeof(kWord) - 1)
    {
        return false;
    }
    for (size_t i = 0; i + 1 < sizeof(kWord); ++i)
    {
        if (LowerAscii(text[pos + i]) != kWord[i])
        {
            return false;
        }
    }
    return true;
}

// The pieces of a floating-point text once its grammar has been checked.
struct RealParts
{
    bool negative = false;  // a "-" sign was read
    bool infinity = false;  // the text was "inf"
    std::string digits;     // integer digits followed by fraction digits, leading zeros included
    long long exponent = 0; // power of ten of the last digit of digits (exponent minus fraction length)
};

// Reads the digits of the integer part, allowing separator between two digits when grouped is set.
void ReadIntegerDigits(const std::string& text, size_t& pos, char separator, bool grouped, std::string& digits)
{
    while (pos < text.size())
    {
        char c = text[pos];
        if (IsDigit(c))
        {
            digits += c;
            ++pos;
        }
        else if (grouped && separator != 0 && c == separator && !digits.empty() && pos + 1 < text.size() &&
                 IsDigit(text[pos + 1]) && IsDigit(text[pos - 1]))
        {
            ++pos;
        }
        else
        {
            break;
        }
    }
}

bool SplitReal(const std::string& text, const RealSyntax& syntax, RealParts& parts)
{
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
    {
        parts.negative = text[pos] == '-';
        ++pos;
    }
    if (IsInfinityWord(text, pos))
    {
        parts.infinity = true;
        return true;
    }

    bool hasExponent = false;
    for (size_t i = pos; i < text.size(); ++i)
    {
        hasExponent = hasExponent || IsExponentLetter(text[i]);
    }
    // Scientific text is never grouped and always marks its decimals with '.', so a '.' separator of
    // fixed notation cannot be mistaken there.
    const bool grouped = !hasExponent;
    const bool pointIsMark = hasExponent || syntax.separator != '.';

    std::string intDigits;
    ReadIntegerDigits(text, pos, syntax.separator, grouped, intDigits);
    std::string fracDigits;
    if (pos < text.size() && (text[pos] == ',' || (text[pos] == '.' && pointIsMark)))
    {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos]))
        {
            fracDigits += text[pos];
            ++pos;
        }
    }
    if (intDigits.empty() && fracDigits.empty())
    {
        return false;
    }

    long long exponent = 0;
    if (hasExponent)
    {
        if (pos >= text.size() || !IsExponentLetter(text[pos]))
        {
            return false;
        }
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        size_t firstDigit = pos;
        while (pos < text.size() && IsDigit(text[pos]))
        {
            if (exponent < kExponentSaturation)
            {
                exponent = exponent * 10 + (text[pos] - '0');
            }
            ++pos;
        }
        if (pos == firstDigit)
        {
            return false;
        }
        if (negativeExponent)
        {
            exponent = -exponent;
        }
    }
    if (pos != text.size())
    {
        return false;
    }

    parts.digits = intDigits + fracDigits;
    // Saturation keeps this in range: |exponent| <= 1e9 and a fraction longer than the text cannot exist.
    parts.exponent = exponent - static_cast<long long>(fracDigits.size());
    return true;
}

} // namespace

bool IsActiveChar(char c)
{
    return static_cast<signed char>(c) >= 32;
}

std::string TrimBlanks(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first]))
    {
        ++first;
    }
    while (last > first && IsBlank(text[last - 1]))
    {
        --last;
    }
    return text.substr(first, last - first);
}

std::string FormatDecimal(unsigned long long magnitude, bool negative, char separator)
{
    // Right to left: at most 20 digits and 6 separators.
    char buffer[32];
    int pos = sizeof(buffer);
    int digitCount = 0;
    do
    {
        if (digitCount > 0 && digitCount % kGroupDigits == 0 && separator != 0)
        {
            buffer[--pos] = separator;
        }
        buffer[--pos] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digitCount;
    } while (magnitude != 0);
    if (negative)
    {
        buffer[--pos] = '-';
    }
    return std::string(buffer + pos, sizeof(buffer) - pos);
}

bool ParseDecimal(const std::string& text, char separator, bool& negative, unsigned long long& magnitude)
{
    size_t pos = 0;
    bool isNegative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
    {
        isNegative = text[pos] == '-';
        ++pos;
    }
    const unsigned long long kMax = std::numeric_limits<unsigned long long>::max();
    unsigned long long value = 0;
    bool anyDigit = false;
    for (; pos < text.size(); ++pos)
    {
        char c = text[pos];
        if (IsDigit(c))
        {
            unsigned digit = static_cast<unsigned>(c - '0');
            if (value > (kMax - digit) / 10)
            {
                return false;
            }
            value = value * 10 + digit;
            anyDigit = true;
        }
        else if (separator != 0 && c == separator && anyDigit && IsDigit(text[pos - 1]) && pos + 1 < text.size() &&
                 IsDigit(text[pos + 1]))
        {
            continue;
        }
        else
        {
            return false;
        }
    }
    if (!anyDigit)
    {
        return false;
    }
    negative = isNegative;
    magnitude = value;
    return true;
}

bool ParseReal(const std::string& text, const RealSyntax& syntax, bool single, double& out)
{
    std::string rest = TrimBlanks(text);
    if (rest.empty())
    {
        out = 0.0;
        return true;
    }
    // Infinity is shown bare, without prefix or suffix, so it is recognised before they are taken off:
    // a prefix 'i' or a suffix 'f' would otherwise eat a letter of "inf".
    const size_t afterSign = rest[0] == '+' || rest[0] == '-' ? 1 : 0;
    if (IsInfinityWord(rest, afterSign))
    {
        const double infinity = std::numeric_limits<double>::infinity();
        out = rest[0] == '-' ? -infinity : infinity;
        return true;
    }
    if (syntax.prefix != 0 && rest[0] == syntax.prefix)
    {
        rest = TrimBlanks(rest.substr(1));
    }
    if (syntax.suffix != 0 && !rest.empty() && rest[rest.size() - 1] == syntax.suffix)
    {
        rest = TrimBlanks(rest.substr(0, rest.size() - 1));
    }

    RealParts parts;
    if (!SplitReal(rest, syntax, parts))
    {
        return false;
    }
    if (parts.infinity)
    {
        const double infinity = std::numeric_limits<double>::infinity();
        out = parts.negative ? -infinity : infinity;
        return true;
    }

    size_t firstSignificant = parts.digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos)
    {
        out = 0.0; // "-0" reads as plain zero: a negative zero would only show as "0" again
        return true;
    }
    std::string significant = parts.digits.substr(firstSignificant);
    long long exponent = parts.exponent;
    const size_t lastSignificant = significant.find_last_not_of('0');
    exponent += static_cast<long long>(significant.size() - lastSignificant - 1);
    significant.erase(lastSignificant + 1);
    if (significant.size() > kMaxSignificantDigits)
    {
        // Dropped digits are non-zero somewhere (trailing zeros are gone): a final 1 stands for them.
        exponent += static_cast<long long>(significant.size() - kMaxSignificantDigits) - 1;
        significant.erase(kMaxSignificantDigits);
        significant += '1';
    }
    // Power of ten of the leading digit decides overflow and underflow before the C library is asked.
    long long leadExponent = exponent + static_cast<long long>(significant.size()) - 1;
    if (leadExponent > kOverflowExponent)
    {
        return false;
    }
    double value = 0.0;
    if (leadExponent >= kUnderflowExponent)
    {
        char exponentText[32];
        std::snprintf(exponentText, sizeof(exponentText), "e%lld", exponent);
        std::string canonical = significant + exponentText;
        value = single ? static_cast<double>(std::strtof(canonical.c_str(), nullptr))
                       : std::strtod(canonical.c_str(), nullptr);
        if (std::isinf(value))
        {
            return false;
        }
    }
    out = parts.negative ? -value : value;
    return true;
}

void RoundFixed(double magnitude, double half, int precision, unsigned long long& integerPart,
                unsigned long long& decimals)
{
    unsigned long scale = 1;
    for (int i = 0; i < precision; ++i)
    {
        scale *= 10;
    }
    unsigned long long mantissas[2] = {0, 0};
    int exponents[2] = {0, 0};
    const bool present[2] = {Decompose(magnitude, mantissas[0], exponents[0]) &&
                                 magnitude >= std::ldexp(1.0, -kMaxFractionBits),
                             Decompose(half, mantissas[1], exponents[1]) && half >= std::ldexp(1.0, -kMaxFractionBits)};
    // Both terms become integers over the common denominator 2^fractionBits.
    int fractionBits = 0;
    for (int i = 0; i < 2; ++i)
    {
        if (present[i] && -exponents[i] > fractionBits)
        {
            fractionBits = -exponents[i];
        }
    }
    BigUnsigned sum;
    for (int i = 0; i < 2; ++i)
    {
        if (present[i])
        {
            AddShifted(sum, mantissas[i], exponents[i] + fractionBits);
        }
    }
    MultiplySmall(sum, scale);
    ShiftRight(sum, fractionBits);
    decimals = DivideSmall(sum, scale);
    integerPart = (static_cast<unsigned long long>(sum.limb[1]) << kLimbBits) | sum.limb[0];
}

std::string FormatScientific(double x, int precision)
{
    char printed[64];
    std::snprintf(printed, sizeof(printed), "%.*e", precision, x);

    // The digits before the exponent letter are the leading digit and the decimals, whatever decimal
    // point the locale printed between them.
    std::string mantissa;
    std::string exponentDigits;
    bool negative = false;
    bool negativeExponent = false;
    bool inExponent = false;
    for (const char* p = printed; *p != '\0'; ++p)
    {
        char c = *p;
        if (c == 'e' || c == 'E')
        {
            inExponent = true;
        }
        else if (!inExponent)
        {
            if (c == '-')
            {
                negative = true;
            }
            else if (IsDigit(c))
            {
                mantissa += c;
            }
        }
        else if (c == '-')
        {
            negativeExponent = true;
        }
        else if (IsDigit(c))
        {
            exponentDigits += c;
        }
    }
    if (mantissa.empty())
    {
        mantissa = "0";
    }
    size_t nonZero = exponentDigits.find_first_not_of('0');
    exponentDigits = nonZero == std::string::npos ? std::string() : exponentDigits.substr(nonZero);
    while (exponentDigits.size() < static_cast<size_t>(kMinExponentDigits))
    {
        exponentDigits.insert(exponentDigits.begin(), '0');
    }

    std::string decimals = mantissa.substr(1);
    size_t lastNonZero = decimals.find_last_not_of('0');
    decimals = lastNonZero == std::string::npos ? std::string() : decimals.substr(0, lastNonZero + 1);

    std::string result = negative ? "-" : "";
    result += mantissa[0];
    if (!decimals.empty())
    {
        result += '.';
        result += decimals;
    }
    result += 'e';
    result += negativeExponent ? '-' : '+';
    result += exponentDigits;
    return result;
}

} // namespace NumberText
} // namespace Common
} // namespace Quorix
