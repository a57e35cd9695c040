// The seven integer formats and the hexadecimal helpers. The five wide formats share FormatWide and
// ParseWide, the two 8-bit formats FormatByte and ParseByte; each class only fixes its width and
// signedness. Values travel between them as their signed value and their bit pattern of the width.
#include "common/numeric/IntegerFormat.h"

#include "common/base/Value.h"
#include "common/base/detail/TextScan.h"
#include "common/numeric/detail/NumberText.h"

#include <type_traits>

namespace Quorix
{
namespace Common
{

namespace
{

const int kBitsPerHexDigit = 4;
// Sixteen digits of four bits fill 64 bits. ToHex stops shifting at this count and FromHex64
// refuses a further significant digit.
const int kMaxHexDigits = 16;
const unsigned kHexDigitMask = 0xF;
const char kHexDigits[] = "0123456789ABCDEF";
const char kHexPrefix[] = "0x";

const int kBitsPerByte = 8;
const int kBits8 = 8;
const int kBits16 = 16;
const int kBits32 = 32;
const int kBits64 = 64;

// Magnitude limits of 8-bit decimal text. The negative side of a signed byte reaches one further
// than the positive side, so the two signs need separate limits.
const unsigned long long kCharMax = 127;
const unsigned long long kCharMagnitudeBelowZero = 128; // of the most negative char
const unsigned long long kUCharMax = 255;

// The largest pattern of a width, as unsigned.
unsigned long long MaxPattern(int bits)
{
    // Shifting a 64-bit value by 64 is undefined, so the full width is answered without a shift.
    // For 16 bits the result is 0x10000 - 1 = 0xFFFF.
    return bits >= kBits64 ? ~0ULL : (1ULL << bits) - 1;
}

// The pattern of the width read as a signed value of that width.
long long SignExtend(unsigned long long pattern, int bits)
{
    // At full width the sign bit is already in place, so the cast alone gives the signed value.
    if (bits >= kBits64)
    {
        return static_cast<long long>(pattern);
    }
    // Flipping the sign bit and then subtracting its weight extends the sign without a branch.
    // With 16 bits, 0xFFFF becomes 0x7FFF = 32767, and 32767 - 32768 = -1; 0x7FFF becomes 0xFFFF =
    // 65535, and 65535 - 32768 = 32767.
    const unsigned long long signBit = 1ULL << (bits - 1);
    pattern &= MaxPattern(bits);
    return static_cast<long long>(pattern ^ signBit) - static_cast<long long>(signBit);
}

// Returns 0 to 15, or -1 for a character that is not a hexadecimal digit; callers must test for
// the negative result before using it as bits.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return -1;
}

// The size is tested first, so neither index can run past the end. ParseWide passes pos 1 to look
// behind a sign.
bool StartsWithHexPrefix(const std::string& text, size_t pos)
{
    return text.size() >= pos + 2 && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X');
}

// FromHex64 and a width test in one: the pattern must fit in bits.
bool ReadHexPattern(const std::string& text, int bits, unsigned long long& pattern)
{
    long long value = 0;
    if (!FromHex64(text, value))
    {
        return false;
    }
    // A pattern with its top bit set arrives as a negative number. Back in unsigned it compares as
    // a large value, so sixteen F digits are refused for a 16-bit width instead of passing as -1.
    unsigned long long bitsRead = static_cast<unsigned long long>(value);
    // The test is on the value, not on the number of digits: for 8 bits "0x00FF" passes and
    // "0x1FF" (511) is refused.
    if (bitsRead > MaxPattern(bits))
    {
        return false;
    }
    pattern = bitsRead;
    return true;
}

// FromHex64 into the unsigned type T, refusing a pattern wider than T.
template<typename T> bool ReadHexAs(const std::string& text, T& out)
{
    unsigned long long pattern = 0;
    // The width follows from T, and out is assigned only after the width test, so the cast cannot
    // drop bits and a refused text leaves out unchanged.
    if (!ReadHexPattern(text, static_cast<int>(sizeof(T)) * kBitsPerByte, pattern))
    {
        return false;
    }
    out = static_cast<T>(pattern);
    return true;
}

// A group separator that could be read as a digit would make decimal text ambiguous: it does not group.
char GroupSeparator(char separator)
{
    // Formatting and parsing both take the separator through this function, so they agree on
    // whether text is grouped. The result 0 means no grouping.
    return NumberText::IsActiveChar(separator) && !TextScan::IsDigit(separator) ? separator : 0;
}

// Takes the number twice because the modes need different forms: decimal text uses value,
// hexadecimal text uses pattern. For the short -1 these are -1 and 0xFFFF.
std::string FormatWide(const WideIntegerSettings& settings, long long value, unsigned long long pattern, int hexDigits)
{
    // Tested before the mode, so zero is hidden in hexadecimal text too. ParseWide reads the empty
    // text back as 0.
    if (!settings.showZero && value == 0)
    {
        return std::string();
    }
    // Every mode other than decimal ends here, including IntegerModeChar and unknown numbers.
    // ParseWide makes the same test, which keeps writing and reading in step.
    if (settings.mode != IntegerModeDecimal)
    {
        std::string digits = ToHex(static_cast<long long>(pattern), hexDigits, settings.pad);
        return settings.prefix ? kHexPrefix + digits : digits;
    }
    const bool negative = value < 0;
    // Negating in unsigned keeps the most negative value of every width exact.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return NumberText::FormatDecimal(magnitude, negative, GroupSeparator(settings.separator));
}

// Reads a wide format's text into the value of a width; signed formats get the value, unsigned ones the
// (non-negative) value as well. Hexadecimal text is the bit pattern and is sign-extended for signed widths.
bool ParseWide(const WideIntegerSettings& settings, const std::string& text, int bits, bool isSigned, long long& out)
{
    const std::string trimmed = NumberText::TrimBlanks(text);
    // Handled before the mode is looked at, and it also makes the access to the first character
    // below valid.
    if (trimmed.empty())
    {
        out = 0;
        return true;
    }
    // The sign is noted first so that a "0x" behind it is still found. "-0x10" then enters the
    // hexadecimal branch and is refused there, not passed on as decimal text.
    const bool hasSign = trimmed[0] == '+' || trimmed[0] == '-';
    if (settings.mode != IntegerModeDecimal || StartsWithHexPrefix(trimmed, hasSign ? 1 : 0))
    {
        unsigned long long pattern = 0;
        if (hasSign || !ReadHexPattern(trimmed, bits, pattern))
        {
            return false;
        }
        // The same digits give different values by signedness: "FFFF" at 16 bits is -1 when signed
        // and 65535 when unsigned.
        out = isSigned ? SignExtend(pattern, bits) : static_cast<long long>(pattern);
        return true;
    }

    bool negative = false;
    unsigned long long magnitude = 0;
    if (!NumberText::ParseDecimal(trimmed, GroupSeparator(settings.separator), negative, magnitude))
    {
        return false;
    }
    if (isSigned)
    {
        // One bit less than the width gives the positive limit; the negative side allows one more.
        // For 16 bits that is 32767 and 32768, so "-32768" passes and "32768" does not.
        const unsigned long long positiveLimit = MaxPattern(bits - 1);
        if (magnitude > (negative ? positiveLimit + 1 : positiveLimit))
        {
            return false;
        }
        // The negation is done in unsigned because the magnitude of the most negative 64-bit
        // value, 2^63, has no positive signed counterpart.
        out = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
        return true;
    }
    // A minus sign is tolerated on zero only; any other negative number has no unsigned value.
    if ((negative && magnitude != 0) || magnitude > MaxPattern(bits))
    {
        return false;
    }
    out = static_cast<long long>(magnitude);
    return true;
}

// FormatWide and ParseWide for the wide type T, which fixes the width and the signedness.
template<typename T> std::string FormatAs(const WideIntegerSettings& settings, T value)
{
    // The value must pass through the unsigned type of its own width. Converting the short -1
    // straight to 64 bits would set all 64 bits, whereas going through Pattern gives 0xFFFF.
    typedef typename std::make_unsigned<T>::type Pattern;
    // For a two-byte type this is 2 * 8 / 4 = 4 digits.
    const int hexDigits = static_cast<int>(sizeof(T)) * kBitsPerByte / kBitsPerHexDigit;
    return FormatWide(settings, static_cast<long long>(value), static_cast<Pattern>(value), hexDigits);
}

// Parses into a local 64-bit value, so out changes only on success. ParseWide has already checked
// the range of T, so the final cast keeps the value.
template<typename T> bool ParseAs(const WideIntegerSettings& settings, const std::string& text, T& out)
{
    long long value = 0;
    if (!ParseWide(settings, text, static_cast<int>(sizeof(T)) * kBitsPerByte, std::is_signed<T>::value, value))
    {
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

// Takes the value as an int for decimal text and the raw byte for the other modes. The settings'
// showZero is not consulted here.
std::string FormatByte(const ByteIntegerSettings& settings, int value, unsigned char pattern)
{
    switch (settings.mode)
    {
    case IntegerModeDecimal:
        // Negating in int is exact even for -128, which gives 128. The last argument 0 turns
        // grouping off.
        return NumberText::FormatDecimal(static_cast<unsigned long long>(value < 0 ? -value : value), value < 0, 0);
    case IntegerModeHex:
        return settings.prefix ? kHexPrefix + ToHex8(pattern, settings.pad) : ToHex8(pattern, settings.pad);
    case IntegerModeChar:
        // The zero byte becomes empty text, not a string holding a null character; ParseByte turns
        // empty text back into 0.
        return pattern == 0 ? std::string() : std::string(1, static_cast<char>(pattern));
    default:
        return std::string();
    }
}

// Reads an 8-bit format's text into its bit pattern.
bool ParseByte(const ByteIntegerSettings& settings, const std::string& text, bool isSigned, unsigned char& pattern)
{
    switch (settings.mode)
    {
    case IntegerModeChar:
        // The text is not trimmed, because a blank is itself a valid character here: " " reads as
        // 32.
        if (text.size() > 1)
        {
            return false;
        }
        pattern = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
        return true;
    case IntegerModeHex:
        // Goes through the shared hexadecimal reader, so unlike the other two modes this one
        // accepts blanks around the digits, and blank text as 0.
        return FromHex8(text, pattern);
    case IntegerModeDecimal:
    {
        if (text.empty())
        {
            pattern = 0;
            return true;
        }
        bool negative = false;
        unsigned long long magnitude = 0;
        // A leading "+" is turned away here, before ParseDecimal sees it. The empty text was
        // handled above, so the first character exists.
        if (text[0] == '+' || !NumberText::ParseDecimal(text, 0, negative, magnitude))
        {
            return false;
        }
        const unsigned long long limit = isSigned ? (negative ? kCharMagnitudeBelowZero : kCharMax) : kUCharMax;
        // For the unsigned byte a negative result is refused whatever its magnitude, which is
        // stricter than the unsigned branch of ParseWide.
        if (magnitude > limit || (!isSigned && negative))
        {
            return false;
        }
        // The low byte of the unsigned negation is the two's complement pattern: magnitude 128
        // gives 0x80 (-128) and magnitude 1 gives 0xFF (-1).
        pattern = static_cast<unsigned char>(negative ? 0ULL - magnitude : magnitude);
        return true;
    }
    default:
        return false;
    }
}

// FormatValue and ParseValue of the 8-bit formats: char is signed whatever the compiler's char is.
std::string FormatAs(const ByteIntegerSettings& settings, char value)
{
    // Without the cast to signed char, byte 0xFF would show as 255 instead of -1 where plain char
    // is unsigned.
    return FormatByte(settings, static_cast<signed char>(value), static_cast<unsigned char>(value));
}

std::string FormatAs(const ByteIntegerSettings& settings, unsigned char value)
{
    return FormatByte(settings, value, value);
}

bool ParseAs(const ByteIntegerSettings& settings, const std::string& text, char& out)
{
    unsigned char pattern = 0;
    if (!ParseByte(settings, text, true, pattern))
    {
        return false;
    }
    out = static_cast<char>(pattern);
    return true;
}

bool ParseAs(const ByteIntegerSettings& settings, const std::string& text, unsigned char& out)
{
    // The out-value can be passed straight through because ParseByte writes its pattern only when
    // it succeeds.
    return ParseByte(settings, text, false, out);
}

// The settings fields of the record, in stored order.
void ExchangeFields(CSettingsRecord& record, WideIntegerSettings& settings)
{
    // The sequence of calls is the stored layout, with the separator between showZero and prefix.
    // Changing it would make existing records read into the wrong fields.
    record.Exchange(settings.mode).Exchange(settings.showZero).Exchange(settings.separator);
    record.Exchange(settings.prefix).Exchange(settings.pad);
}

void ExchangeFields(CSettingsRecord& record, ByteIntegerSettings& settings)
{
    // The same sequence without a separator, since 8-bit text is not grouped; showZero still has
    // its place in the record.
    record.Exchange(settings.mode).Exchange(settings.showZero).Exchange(settings.prefix).Exchange(settings.pad);
}

// Default settings: the 8-bit formats show the character, the wide ones grouped decimal; only the 16-bit
// ones pad their hexadecimal text.
const ByteIntegerSettings kByteDefaults = {IntegerModeChar, true, true, true};
// The initializers are positional and must follow the field order of WideIntegerSettings: mode,
// showZero, separator, prefix, pad.
const WideIntegerSettings kWide16Defaults = {IntegerModeDecimal, true, ' ', true, true};
// Differs from the 16-bit defaults only in pad. Once switched to hexadecimal, 255 shows as "0xFF"
// here but as "0x00FF" in a 16-bit format.
const WideIntegerSettings kWideDefaults = {IntegerModeDecimal, true, ' ', true, false};

} // namespace

std::string ToHex(long long value, int maxDigits, bool pad)
{
    // Unsigned bits make the right shifts below fill with zeros; a negative signed value would not
    // be certain to run down to 0.
    const unsigned long long bits = static_cast<unsigned long long>(value);
    int significant = 0;
    // Counts the digits up to the highest non-zero one, for example 3 for 0x1A3. The limit is
    // tested first, so the shift stops at 60 and never reaches the undefined 64.
    while (significant < kMaxHexDigits && (bits >> (kBitsPerHexDigit * significant)) != 0)
    {
        ++significant;
    }
    // Digits beyond the sixteenth of a 64-bit value are leading zeros.
    const int count = pad ? maxDigits : (significant < maxDigits ? significant : maxDigits);
    // Zero without padding has no significant digits and would give an empty string, so it gets
    // its single "0" here. A maxDigits of zero or less ends here too.
    if (count <= 0)
    {
        return "0";
    }
    std::string digits(static_cast<size_t>(count), '0');
    // Fills from the right, lowest four bits first, so a count that is too small cuts off the high
    // digits: 0x1A3 with two digits gives "A3".
    for (int i = 0; i < count && i < kMaxHexDigits; ++i)
    {
        digits[static_cast<size_t>(count - 1 - i)] = kHexDigits[(bits >> (kBitsPerHexDigit * i)) & kHexDigitMask];
    }
    return digits;
}

std::string ToHex8(unsigned char value, bool pad)
{
    return ToHex(value, kBits8 / kBitsPerHexDigit, pad);
}

std::string ToHex16(unsigned short value, bool pad)
{
    return ToHex(value, kBits16 / kBitsPerHexDigit, pad);
}

std::string ToHex32(unsigned long value, bool pad)
{
    return ToHex(static_cast<long long>(value), kBits32 / kBitsPerHexDigit, pad);
}

// A negative value shows its two's complement pattern, so -1 gives sixteen F digits with or
// without pad.
std::string ToHex64(long long value, bool pad)
{
    return ToHex(value, kBits64 / kBitsPerHexDigit, pad);
}

bool FromHex64(const std::string& text, long long& out)
{
    const std::string trimmed = NumberText::TrimBlanks(text);
    if (trimmed.empty())
    {
        out = 0;
        return true;
    }
    size_t pos = StartsWithHexPrefix(trimmed, 0) ? 2 : 0;
    // A prefix with nothing behind it is not a number; without this test the loop would not run
    // and "0x" would read as 0.
    if (pos == trimmed.size())
    {
        return false;
    }
    unsigned long long value = 0;
    int significantDigits = 0;
    for (; pos < trimmed.size(); ++pos)
    {
        const int digit = HexDigitValue(trimmed[pos]);
        if (digit < 0)
        {
            return false;
        }
        // Leading zeros are not counted: value stays 0 until the first non-zero digit, and from
        // then on every digit counts, zeros included.
        if (value != 0 || digit != 0)
        {
            // Refuses the seventeenth significant digit before the shift below would push the top
            // four bits out of the value.
            if (++significantDigits > kMaxHexDigits)
            {
                return false;
            }
        }
        value = (value << kBitsPerHexDigit) | static_cast<unsigned>(digit);
    }
    // Text that sets the top bit comes out negative: sixteen F digits give -1. Callers that need
    // the pattern cast it back to unsigned.
    out = static_cast<long long>(value);
    return true;
}

bool FromHex8(const std::string& text, unsigned char& out)
{
    return ReadHexAs(text, out);
}

bool FromHex16(const std::string& text, unsigned short& out)
{
    return ReadHexAs(text, out);
}

bool FromHex32(const std::string& text, unsigned long& out)
{
    return ReadHexAs(text, out);
}

// CIntegerFormat

template<typename Derived, typename Value, typename Settings>
void CIntegerFormat<Derived, Value, Settings>::Serialize(CSerializer& serializer)
{
    // The type of m_settings selects the ExchangeFields overload, with or without a separator. The
    // call needs this-> because the base class depends on a template parameter.
    this->SerializeSettings(serializer, m_settings, ExchangeFields);
}

template<typename Derived, typename Value, typename Settings>
std::string CIntegerFormat<Derived, Value, Settings>::FormatValue(Value value) const
{
    // Overload resolution on the settings type picks the path: ByteIntegerSettings leads to
    // FormatByte, WideIntegerSettings to the FormatAs template and FormatWide.
    return FormatAs(m_settings, value);
}

template<typename Derived, typename Value, typename Settings>
bool CIntegerFormat<Derived, Value, Settings>::ParseValue(const std::string& text, Value& out) const
{
    return ParseAs(m_settings, text, out);
}

// The member definitions above are visible in this source file only, so these lines provide them
// for the extern template declarations in the header. A further format class needs a line in both
// places.
template class CIntegerFormat<CCharFormat, char, ByteIntegerSettings>;
template class CIntegerFormat<CUCharFormat, unsigned char, ByteIntegerSettings>;
template class CIntegerFormat<CShortFormat, short, WideIntegerSettings>;
template class CIntegerFormat<CUShortFormat, unsigned short, WideIntegerSettings>;
template class CIntegerFormat<CLongFormat, long, WideIntegerSettings>;
template class CIntegerFormat<CULongFormat, unsigned long, WideIntegerSettings>;
template class CIntegerFormat<CInt64Format, long long, WideIntegerSettings>;

// CCharFormat

CCharFormat::CCharFormat() : CIntegerFormat(TypeChar, kByteDefaults)
{
}

// The mode is stored as given, without a range check; an unknown one surfaces later as empty text
// when formatting and as a refusal when parsing.
CCharFormat::CCharFormat(int mode, bool showZero, bool prefix, bool pad)
    : CIntegerFormat(TypeChar, {mode, showZero, prefix, pad})
{
}

std::string CCharFormat::FormatCharStl(char value, CDataObject*) const
{
    return FormatValue(value);
}

// On false, out keeps its previous value; the byte is written only after ParseByte accepts the
// text.
bool CCharFormat::ParseCharStl(const std::string& text, char& out, CDataObject*) const
{
    return ParseValue(text, out);
}

std::string CCharFormat::StaticClassName()
{
    return "Common::CCharFormat";
}

// CUCharFormat

CUCharFormat::CUCharFormat() : CIntegerFormat(TypeUChar, kByteDefaults)
{
}

CUCharFormat::CUCharFormat(int mode, bool showZero, bool prefix, bool pad)
    : CIntegerFormat(TypeUChar, {mode, showZero, prefix, pad})
{
}

std::string CUCharFormat::FormatUCharStl(unsigned char value, CDataObject*) const
{
    return FormatValue(value);
}

// In decimal mode "255" is accepted, while "256" and "-1" are refused.
bool CUCharFormat::ParseUCharStl(const std::string& text, unsigned char& out, CDataObject*) const
{
    return ParseValue(text, out);
}

std::string CUCharFormat::StaticClassName()
{
    return "Common::CUCharFormat";
}

// CShortFormat

CShortFormat::CShortFormat() : CIntegerFormat(TypeShort, kWide16Defaults)
{
}

// The separator is stored unfiltered, so GetSettings returns what was passed in; GroupSeparator
// decides at each conversion whether it takes effect.
CShortFormat::CShortFormat(int mode, bool showZero, char separator, bool prefix, bool pad)
    : CIntegerFormat(TypeShort, {mode, showZero, separator, prefix, pad})
{
}

std::string CShortFormat::FormatShortStl(short value, CDataObject*) const
{
    return FormatValue(value);
}

// Decimal "40000" is refused because it exceeds 32767, while hexadecimal "0x9C40", the same bits,
// is accepted as -25536.
bool CShortFormat::ParseShortStl(const std::string& text, short& out, CDataObject*) const
{
    return ParseValue(text, out);
}

std::string CShortFormat::StaticClassName()
{
    return "Common::CShortFormat";
}

// CUShortFormat

CUShortFormat::CUShortFormat() : CIntegerFormat(TypeUShort, kWide16Defaults)
{
}

CUShortFormat::CUShortFormat(int mode, bool showZero, char separator, bool prefix, bool pad)
    : CIntegerFormat(TypeUShort, {mode, showZero, separator, prefix, pad})
{
}

std::string CUShortFormat::FormatUShortStl(unsigned short value, CDataObject*) const
{
    return FormatValue(value);
}

// Here "40000" and "0x9C40" both read as 40000, since the pattern is not sign-extended.
bool CUShortFormat::ParseUShortStl(const std::string& text, unsigned short& out, CDataObject*) const
{
    return ParseValue(text, out);
}

std::string CUShortFormat::StaticClassName()
{
    return "Common::CUShortFormat";
}

// CLongFormat

CLongFormat::CLongFormat() : CIntegerFormat(TypeLong, kWideDefaults)
{
}

CLongFormat::CLongFormat(int mode, bool showZero, char separator, bool prefix, bool pad)
    : CIntegerFormat(TypeLong, {mode, showZero, separator, prefix, pad})
{
}

std::string CLongFormat::FormatLongStl(long value, CDataObject*) const
{
    return FormatValue(value);
}

// Even in decimal mode "0x10" reads as 16, because ParseWide looks for the prefix before it tries
// decimal digits.
bool CLongFormat::ParseLongStl(const std::string& text, long& out, CDataObject*) const
{
    return ParseValue(text, out);
}

std::string CLongFormat::StaticClassName()
{
    return "Common::CLongFormat";
}

// CULongFormat

CULongFormat::CULongFormat() : CIntegerFormat(TypeULong, kWideDefaults)
{
}

CULongFormat::CULongFormat(int mode, bool showZero, char separator, bool prefix, bool pad)
    : CIntegerFormat(TypeULong, {mode, showZero, separator, prefix, pad})
{
}

std::string CULongFormat::FormatULongStl(unsigned long value, CDataObject*) const
{
    return FormatValue(value);
}

bool CULongFormat::ParseULongStl(const std::string& text, unsigned long& out, CDataObject*) const
{
    return ParseValue(text, out);
}

std::string CULongFormat::StaticClassName()
{
    return "Common::CULongFormat";
}

// CInt64Format

CInt64Format::CInt64Format() : CIntegerFormat(TypeInt64, kWideDefaults)
{
}

CInt64Format::CInt64Format(int mode, bool showZero, char separator, bool prefix, bool pad)
    : CIntegerFormat(TypeInt64, {mode, showZero, separator, prefix, pad})
{
}

std::string CInt64Format::FormatInt64Stl(long long value, CDataObject*) const
{
    return FormatValue(value);
}

// Decimal 9223372036854775808 is accepted only with a minus sign. The hexadecimal pattern with
// just the top bit set reads as that same most negative value.
bool CInt64Format::ParseInt64Stl(const std::string& text, long long& out, CDataObject*) const
{
    return ParseValue(text, out);
}

std::string CInt64Format::StaticClassName()
{
    return "Common::CInt64Format";
}

} // namespace Common
} // namespace Quorix
