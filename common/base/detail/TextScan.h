// Character tests shared by the readers of the value formats. Each answers for ASCII only, whatever the
// C runtime's locale says. Private to the data side's sources.
#ifndef COMMON_BASE_DETAIL_TEXTSCAN_H
#define COMMON_BASE_DETAIL_TEXTSCAN_H

namespace Quorix
{
namespace Common
{
namespace TextScan
{

const char kDecimalDigits[] = "0123456789"; // for find_first_of and its kin

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Blank, tab, carriage return, line feed.
inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The letters that start the exponent of a floating-point text.
inline bool IsExponentLetter(char c)
{
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

inline char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace TextScan
} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_DETAIL_TEXTSCAN_H
