// CFloatFormat and CDoubleFormat. Both run FormatReal and the number reader of NumberText; they differ
// only in their Width (thresholds, precision limit, single-precision rounding constant).
//   FormatReal: NaN/zero threshold -> zero text | infinity | scientific (large, tiny, beyond 64 bits)
//               | fixed notation: half a unit of the last decimal added and truncated, in exact arithmetic.
#include "common/numeric/FloatFormat.h"

#include "common/base/Value.h"
#include "common/base/detail/TextScan.h"
#include "common/numeric/detail/NumberText.h"

#include <cfloat>
#include <cmath>

namespace Quorix
{
namespace Common
{

namespace
{

const char kDecimalMark = ',';
const char kZeroText[] = "0";
const char kInfinityText[] = "inf";
const int kMaxPrecision = 9;
// Half a unit of the last shown decimal, by precision (for CFloatFormat its single-precision value).
const double kHalfUnit[kMaxPrecision + 1] = {0.5, 0.05, 0.005, 0.0005, 5e-5, 5e-6, 5e-7, 5e-8, 5e-9, 5e-10};
// Magnitudes from here on have no signed 64-bit integer part.
const double kInt64Limit = 9223372036854775808.0;

// Scientific text with this many decimals reads back as the very value it shows.
const int kRoundTripDecimals = 16;

// What distinguishes the two classes.
struct Width
{
    int maxPrecision;     // precision range is 0 to this
    double zeroThreshold; // magnitudes below count as zero
    double upperLimit;    // positive values from here on are scientific
    double lowerLimit;    // non-zero magnitudes below are scientific
    double largest;       // largest finite magnitude of the type
    bool single;          // rounding constants and parsing in single precision
};

const Width kFloatWidth = {6, 1e-7, 1e10, 1e-6, FLT_MAX, true};
const Width kDoubleWidth = {9, 1e-10, 1e13, 1e-9, DBL_MAX, false};

template<typename Value> const Width& WidthOf();

template<> const Width& WidthOf<float>()
{
    return kFloatWidth;
}

template<> const Width& WidthOf<double>()
{
    return kDoubleWidth;
}

// A prefix or suffix that could be read as part of the number would make the text ambiguous: inactive.
char ActiveAffix(char c)
{
    const bool numberChar =
        TextScan::IsDigit(c) || c == '+' || c == '-' || c == ',' || c == '.' || TextScan::IsExponentLetter(c);
    return NumberText::IsActiveChar(c) && !numberChar ? c : 0;
}

// The decimal mark is ',' and scientific text has exponent letters: neither can group.
char ActiveSeparator(char c)
{
    const bool numberChar = TextScan::IsDigit(c) || c == kDecimalMark || TextScan::IsExponentLetter(c);
    return NumberText::IsActiveChar(c) && !numberChar ? c : 0;
}

signed char ClampPrecision(signed char precision, const Width& width)
{
    if (precision < 0)
    {
        return 0;
    }
    return precision > width.maxPrecision ? static_cast<signed char>(width.maxPrecision) : precision;
}

FloatSettings MakeSettings(char precision, bool keepZeros, bool showZero, char prefix, char suffix, char separator,
                           const Width& width)
{
    FloatSettings settings;
    settings.precision = ClampPrecision(static_cast<signed char>(precision), width);
    settings.showZero = showZero;
    settings.keepZeros = keepZeros;
    settings.prefix = prefix;
    settings.suffix = suffix;
    settings.separator = separator;
    return settings;
}

std::string WithAffixes(const FloatSettings& settings, const std::string& number)
{
    std::string text;
    if (char prefix = ActiveAffix(settings.prefix))
    {
        text += prefix;
    }
    text += number;
    if (char suffix = ActiveAffix(settings.suffix))
    {
        text += suffix;
    }
    return text;
}

bool ReadsBackFinite(const std::string& text, const Width& width)
{
    const NumberText::RealSyntax plain = {0, 0, 0};
    double value = 0.0;
    return NumberText::ParseReal(text, plain, width.single, value);
}

// Rounding can carry the largest values past the type's range ("2e+308" for 1.7e308 without decimals);
// such a text would not read back, so it gets as many more decimals as it takes to stay in range.
std::string ScientificText(double x, int precision, const Width& width)
{
    std::string text = NumberText::FormatScientific(x, precision);
    if (std::fabs(x) * 2.0 < width.largest)
    {
        return text;
    }
    for (int decimals = precision + 1; decimals <= kRoundTripDecimals && !ReadsBackFinite(text, width); ++decimals)
    {
        text = NumberText::FormatScientific(x, decimals);
    }
    return text;
}

std::string FormatReal(const FloatSettings& settings, double x, const Width& width)
{
    const int precision = settings.precision;
    if (std::isnan(x) || std::fabs(x) < width.zeroThreshold)
    {
        x = 0.0;
    }
    if (std::isinf(x))
    {
        return x > 0 ? kInfinityText : std::string("-") + kInfinityText;
    }
    if (x >= width.upperLimit || (x != 0.0 && std::fabs(x) < width.lowerLimit))
    {
        return ScientificText(x, precision, width);
    }
    if (x == 0.0)
    {
        return settings.showZero ? WithAffixes(settings, kZeroText) : std::string();
    }

    bool negative = x < 0.0;
    const double half =
        width.single ? static_cast<double>(static_cast<float>(kHalfUnit[precision])) : kHalfUnit[precision];
    if (std::fabs(x) >= kInt64Limit)
    {
        // Only negative values get here (large positive ones are scientific already).
        return ScientificText(x, precision, width);
    }
    // Half a unit is added and the sum truncated as the exact numbers would be: rounding the sum to a
    // double first would change digits wherever a unit of the last decimal is near the value's precision.
    unsigned long long integerPart = 0;
    unsigned long long decimals = 0;
    NumberText::RoundFixed(std::fabs(x), half, precision, integerPart, decimals);
    if (integerPart == 0 && decimals == 0)
    {
        negative = false; // what is shown is zero: no "-0"
    }

    std::string number = NumberText::FormatDecimal(integerPart, negative, ActiveSeparator(settings.separator));
    if (precision > 0 && (settings.keepZeros || decimals != 0))
    {
        std::string digits = NumberText::FormatDecimal(decimals, false, 0);
        digits.insert(digits.begin(), static_cast<size_t>(precision) - digits.size(), '0');
        if (!settings.keepZeros)
        {
            digits.erase(digits.find_last_not_of('0') + 1);
        }
        number += kDecimalMark;
        number += digits;
    }
    return WithAffixes(settings, number);
}

bool ParseReal(const FloatSettings& settings, const std::string& text, const Width& width, double& out)
{
    NumberText::RealSyntax syntax;
    syntax.prefix = ActiveAffix(settings.prefix);
    syntax.suffix = ActiveAffix(settings.suffix);
    syntax.separator = ActiveSeparator(settings.separator);
    return NumberText::ParseReal(text, syntax, width.single, out);
}

// The settings fields of the record, in stored order; a stored precision is brought into range.
template<typename Value> void ExchangeFields(CSettingsRecord& record, FloatSettings& settings)
{
    record.Exchange(settings.precision).Exchange(settings.showZero).Exchange(settings.keepZeros);
    record.Exchange(settings.prefix).Exchange(settings.suffix).Exchange(settings.separator);
    settings.precision = ClampPrecision(settings.precision, WidthOf<Value>());
}

} // namespace

// CRealFormat

template<typename Derived, typename Value>
CRealFormat<Derived, Value>::CRealFormat(int type, char precision, bool keepZeros, bool showZero, char prefix,
                                         char suffix, char separator)
    : CNamedFormat<Derived>(type),
      m_settings(MakeSettings(precision, keepZeros, showZero, prefix, suffix, separator, WidthOf<Value>()))
{
}

template<typename Derived, typename Value> void CRealFormat<Derived, Value>::Serialize(CSerializer& serializer)
{
    this->SerializeSettings(serializer, m_settings, &ExchangeFields<Value>);
}

template<typename Derived, typename Value> std::string CRealFormat<Derived, Value>::FormatValue(Value value) const
{
    return FormatReal(m_settings, value, WidthOf<Value>());
}

template<typename Derived, typename Value>
bool CRealFormat<Derived, Value>::ParseValue(const std::string& text, Value& out) const
{
    double value = 0.0;
    if (!ParseReal(m_settings, text, WidthOf<Value>(), value))
    {
        return false;
    }
    out = static_cast<Value>(value); // exact for a float: the reader rounded to single precision already
    return true;
}

template class CRealFormat<CFloatFormat, float>;
template class CRealFormat<CDoubleFormat, double>;

// CFloatFormat

CFloatFormat::CFloatFormat() : CRealFormat(TypeFloat, 2, false, true, 0, 0, ' ')
{
}

CFloatFormat::CFloatFormat(char precision, bool keepZeros, bool showZero, char prefix, char suffix, char separator)
    : CRealFormat(TypeFloat, precision, keepZeros, showZero, prefix, suffix, separator)
{
}

std::string CFloatFormat::FormatFloatStl(float value, CDataObject*) const
{
    return FormatValue(value);
}

bool CFloatFormat::ParseFloatStl(const std::string& text, float& out, CDataObject*) const
{
    return ParseValue(text, out);
}

std::string CFloatFormat::StaticClassName()
{
    return "Common::CFloatFormat";
}

// CDoubleFormat

CDoubleFormat::CDoubleFormat() : CRealFormat(TypeDouble, 3, false, true, 0, 0, ' ')
{
}

CDoubleFormat::CDoubleFormat(char precision, bool keepZeros, bool showZero, char prefix, char suffix, char separator)
    : CRealFormat(TypeDouble, precision, keepZeros, showZero, prefix, suffix, separator)
{
}

std::string CDoubleFormat::FormatDoubleStl(double value, CDataObject*) const
{
    return FormatValue(value);
}

bool CDoubleFormat::ParseDoubleStl(const std::string& text, double& out, CDataObject*) const
{
    return ParseValue(text, out);
}

std::string CDoubleFormat::StaticClassName()
{
    return "Common::CDoubleFormat";
}

} // namespace Common
} // namespace Quorix
