// Number text shared by the integer and floating-point formats: grouped decimal digits, strict readers
// with range checks, and scientific notation that does not depend on the C library's exponent width.
#ifndef COMMON_NUMERIC_DETAIL_NUMBERTEXT_H
#define COMMON_NUMERIC_DETAIL_NUMBERTEXT_H

#include <string>

namespace Quorix
{
namespace Common
{
namespace NumberText
{

bool IsActiveChar(char c); // a character setting takes effect: its code, read as a signed char, is 32-127
std::string TrimBlanks(const std::string& text); // without the TextScan::IsBlank characters at either end

// The decimal digits of magnitude after a "-" when negative, grouped in threes from the right by
// separator; 0 writes no separator.
std::string FormatDecimal(unsigned long long magnitude, bool negative, char separator);

// Reads "[+|-]digits" where separator (0: none) may stand alone between two digits; nothing else, not even
// blanks, is accepted. False when the text does not have that form or the magnitude exceeds 2^64 - 1.
bool ParseDecimal(const std::string& text, char separator, bool& negative, unsigned long long& magnitude);

// Characters that the floating-point reader must be able to tell apart from the number (0 when a
// setting is inactive).
struct RealSyntax
{
    char prefix;    // may stand first, before the sign; 0 for none
    char suffix;    // may stand last; 0 for none
    char separator; // may stand alone between two digits of the integer part when there is no exponent
};

// Reads a floating-point text (grammar in FloatFormat.h) and rounds it once to a float when single is set,
// else to a double. Blank text is 0; "[sign]inf" is infinity before any affix is taken off. False for text
// outside the grammar and for values that overflow the width; values below its smallest magnitude become 0
// (or a subnormal).
bool ParseReal(const std::string& text, const RealSyntax& syntax, bool single, double& out);

// Fixed-point rounding without floating-point error: integerPart and decimals (below 10^precision) of
// floor((magnitude + half) * 10^precision), computed exactly from the two doubles' binary values.
// Preconditions: 0 <= magnitude < 2^63, 0 <= half <= 0.5, 0 <= precision <= 9.
void RoundFixed(double magnitude, double half, int precision, unsigned long long& integerPart,
                unsigned long long& decimals);

// Scientific notation of a finite x with precision decimals (0-16), rounded by the C library, then made
// independent of it: "-", one digit, "." and the decimals without trailing zeros (no "." when none is
// left), "e", the exponent's sign and at least three exponent digits: "1.5e+013", "5e-010".
std::string FormatScientific(double x, int precision);

} // namespace NumberText
} // namespace Common
} // namespace Quorix

#endif // COMMON_NUMERIC_DETAIL_NUMBERTEXT_H
