// The floating-point formats CFloatFormat and CDoubleFormat: fixed notation with a decimal comma,
// scientific notation for very large and very small values.
#ifndef COMMON_NUMERIC_FLOATFORMAT_H
#define COMMON_NUMERIC_FLOATFORMAT_H

#include "common/base/detail/NamedFormat.h"

#include <string>

namespace Quorix
{
namespace Common
{

// Settings of both floating-point formats, in the order of their stored record (the constructors take
// keepZeros before showZero). A character setting is active only when its code, read as a signed char,
// is 32-127 and it cannot be mistaken for part of a number (below); code 0 stands for "none".
struct FloatSettings
{
    signed char precision; // decimals of fixed notation, within the class's range (0-6 or 0-9)
    bool showZero;         // false: a value that counts as zero is empty text
    bool keepZeros;        // true: fixed notation shows all decimals; false: trailing zero decimals go
    char prefix;           // written first in fixed notation and in the zero text; not a digit, sign, ',', '.' or
                           // exponent letter (e, E, d, D)
    char suffix;           // written last in fixed notation and in the zero text; the same limits
    char separator;        // groups the integer part in fixed notation; not a digit, ',' or an exponent letter
};

// Both formats write fixed notation "[prefix][-]1 234,5[suffix]" rounded to the precision by adding half a
// unit of the last decimal (for CFloatFormat its single-precision value) and truncating, computed without
// floating-point error (a value that rounds to zero has no sign), and scientific notation "1.5e+013" (at least three
// exponent digits, no prefix, suffix or grouping) at or above the upper threshold, below the lower one, and for
// negative values beyond the 64-bit range; infinities are "inf" and "-inf", NaN shows as zero. A value so close to the
// type's largest that its rounded scientific text would overflow gets more decimals instead.
//
// Reading is strict and accepts every text the format writes: blanks around it, the format's prefix and
// suffix (each optional), a sign, digits grouped by the format's separator, the decimal mark ',' (or '.'
// when '.' is not the separator), an exponent "e", "E", "d" or "D" with optional sign (the mantissa is then
// ungrouped and '.' always marks decimals), and "inf" (with or without the affixes, whatever they are).
// Blank text is 0. A text with anything else, or
// whose value overflows the type, is refused and leaves the value unchanged; values too small for the type
// become 0. A float is read with one rounding, not through a double.
//
// The record (Serialize) is {int32 version 1, precision, showZero, keepZeros, prefix, suffix, separator};
// a restored precision is brought into range, and a restore that fails part-way leaves the settings as
// they were. No lock, no shared state.

// CRealFormat is what the two share: the settings, their record and the conversions, with thresholds and
// precision range chosen by Value (float or double). A member class adds its constructors (the default one
// holds its default settings, which CreateInstance and the shared default format use), the two typed slots
// of its type and its class name. Its members are instantiated in FloatFormat.cpp for the two classes only.
template<typename Derived, typename Value> class CRealFormat : public CNamedFormat<Derived>
{
public:
    void Serialize(CSerializer& serializer) override;

    const FloatSettings& GetSettings() const { return m_settings; }

protected:
    CRealFormat(int type, char precision, bool keepZeros, bool showZero, char prefix, char suffix, char separator);

    std::string FormatValue(Value value) const;
    bool ParseValue(const std::string& text, Value& out) const;

private:
    FloatSettings m_settings; // precision in range; changed only by Serialize after construction
};

// TypeFloat: precision 0-6, zero below 1e-7, scientific from 1e10 and below 1e-6. Default settings:
// 2 decimals, trailing zeros dropped, zero shown, no prefix or suffix, grouped by blanks.
class CFloatFormat : public CRealFormat<CFloatFormat, float>
{
public:
    CFloatFormat();
    CFloatFormat(char precision, bool keepZeros, bool showZero, char prefix, char suffix, char separator);

    std::string FormatFloatStl(float value, CDataObject* object) const override;
    bool ParseFloatStl(const std::string& text, float& out, CDataObject* object) const override;

    static std::string StaticClassName(); // "Common::CFloatFormat"
};

// TypeDouble: precision 0-9, zero below 1e-10, scientific from 1e13 and below 1e-9. Default settings:
// 3 decimals, trailing zeros dropped, zero shown, no prefix or suffix, grouped by blanks.
class CDoubleFormat : public CRealFormat<CDoubleFormat, double>
{
public:
    CDoubleFormat();
    CDoubleFormat(char precision, bool keepZeros, bool showZero, char prefix, char suffix, char separator);

    std::string FormatDoubleStl(double value, CDataObject* object) const override;
    bool ParseDoubleStl(const std::string& text, double& out, CDataObject* object) const override;

    static std::string StaticClassName(); // "Common::CDoubleFormat"
};

extern template class CRealFormat<CFloatFormat, float>;
extern template class CRealFormat<CDoubleFormat, double>;

} // namespace Common
} // namespace Quorix

#endif // COMMON_NUMERIC_FLOATFORMAT_H
