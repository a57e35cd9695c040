// The seven integer formats (decimal with grouping, upper-case hexadecimal, one character) and the
// hexadecimal helpers they share.
#ifndef COMMON_NUMERIC_INTEGERFORMAT_H
#define COMMON_NUMERIC_INTEGERFORMAT_H

#include "common/base/detail/NamedFormat.h"

#include <string>

namespace Quorix
{
namespace Common
{

// Display mode of an integer format; the editing side picks a decimal or a hexadecimal editor by it.
enum IntegerMode
{
    IntegerModeDecimal = 0, // decimal digits, grouped by the separator (wide formats)
    IntegerModeHex = 1,     // upper-case hexadecimal, optionally "0x" and zero-filled
    IntegerModeChar = 2     // the value as one character (8-bit formats only)
};

// Hexadecimal text of the low 4 * maxDigits bits of value, upper case: without pad no leading zeros ("0"
// for zero), with pad exactly maxDigits digits. ToHex8..ToHex64 zero-extend their value.
std::string ToHex(long long value, int maxDigits, bool pad);
std::string ToHex8(unsigned char value, bool pad);
std::string ToHex16(unsigned short value, bool pad);
std::string ToHex32(unsigned long value, bool pad);
std::string ToHex64(long long value, bool pad);

// Reads hexadecimal text: blanks around it, an optional "0x" or "0X", then digits of either case, any
// number of leading zeros and at most 16 significant digits (the bits of FromHex64's value). Blank text is
// 0. Anything else (a sign, other characters, "0x" without digits) is refused. The narrower forms also
// refuse a value that does not fit their width. On false the out-value is left alone.
bool FromHex64(const std::string& text, long long& out);
bool FromHex8(const std::string& text, unsigned char& out);
bool FromHex16(const std::string& text, unsigned short& out);
bool FromHex32(const std::string& text, unsigned long& out);

// Settings of the five wide formats (CShortFormat to CInt64Format), in constructor order.
struct WideIntegerSettings
{
    int mode;       // IntegerMode: 0 decimal; any other value shows and reads hexadecimal
    bool showZero;  // false: the value 0 is empty text in every mode
    char separator; // group separator of decimal text; groups only for codes 32-127 that are not digits
    bool prefix;    // "0x" before hexadecimal text
    bool pad;       // hexadecimal text has the full number of digits of the width
};

// Settings of the two 8-bit formats, in constructor order.
struct ByteIntegerSettings
{
    int mode;      // IntegerMode 0, 1 or 2; any other value shows empty text and reads nothing
    bool showZero; // kept and stored only: an 8-bit format always shows zero
    bool prefix;   // "0x" before hexadecimal text
    bool pad;      // hexadecimal text has two digits
};

// Every integer format below converts values of its own type only (the other typed slots keep the base
// behaviour) and reads back every text it writes. Reading is strict: a text that holds anything but one
// number of the mode, or whose value does not fit the type, is refused and leaves the value unchanged.
// Wide formats accept blanks around the text, a sign and their own group separator between digits; blank
// text reads as 0 (the text of 0 with showZero off); text starting with "0x" or "0X" reads as hexadecimal
// in decimal mode too, and a sign before it is refused. 8-bit decimal text is an optional "-" and digits,
// without blanks; the empty text is 0. Hexadecimal text is the bit pattern of the width ("0xFFFF" is -1
// for a short).
// The record (Serialize) is {int32 version 1, int32 mode, bool showZero, [separator byte,] bool prefix,
// bool pad}; a restore that fails part-way leaves the settings as they were. No lock, no shared state.
//
// CIntegerFormat is what the seven share: the settings (WideIntegerSettings or ByteIntegerSettings), their
// record and the conversions for the width and signedness of Value. A member class adds its constructors
// (the default one holds its default settings, which CreateInstance and the shared default format use),
// the two typed slots of its type and its class name. Its members are instantiated in IntegerFormat.cpp
// for the seven classes only.
template<typename Derived, typename Value, typename Settings> class CIntegerFormat : public CNamedFormat<Derived>
{
public:
    void Serialize(CSerializer& serializer) override;

    const Settings& GetSettings() const { return m_settings; }
    int GetMode() const { return m_settings.mode; }

protected:
    CIntegerFormat(int type, const Settings& settings) : CNamedFormat<Derived>(type), m_settings(settings) {}

    std::string FormatValue(Value value) const;
    bool ParseValue(const std::string& text, Value& out) const;

private:
    Settings m_settings; // changed only by Serialize after construction
};

// TypeChar (signed 8-bit): decimal "-128" to "127", two hexadecimal digits of the bit pattern, or the
// character itself. Default settings: character mode, showZero, prefix, pad.
class CCharFormat : public CIntegerFormat<CCharFormat, char, ByteIntegerSettings>
{
public:
    CCharFormat();
    CCharFormat(int mode, bool showZero, bool prefix, bool pad);

    std::string FormatCharStl(char value, CDataObject* object) const override;
    bool ParseCharStl(const std::string& text, char& out, CDataObject* object) const override;

    static std::string StaticClassName(); // "Common::CCharFormat"
};

// TypeUChar (unsigned 8-bit): decimal "0" to "255", two hexadecimal digits, or the character itself.
// Default settings: character mode, showZero, prefix, pad.
class CUCharFormat : public CIntegerFormat<CUCharFormat, unsigned char, ByteIntegerSettings>
{
public:
    CUCharFormat();
    CUCharFormat(int mode, bool showZero, bool prefix, bool pad);

    std::string FormatUCharStl(unsigned char value, CDataObject* object) const override;
    bool ParseUCharStl(const std::string& text, unsigned char& out, CDataObject* object) const override;

    static std::string StaticClassName(); // "Common::CUCharFormat"
};

// TypeShort (signed 16-bit), four hexadecimal digits. Default settings: decimal, showZero, grouped by
// blanks, prefix, pad.
class CShortFormat : public CIntegerFormat<CShortFormat, short, WideIntegerSettings>
{
public:
    CShortFormat();
    CShortFormat(int mode, bool showZero, char separator, bool prefix, bool pad);

    std::string FormatShortStl(short value, CDataObject* object) const override;
    bool ParseShortStl(const std::string& text, short& out, CDataObject* object) const override;

    static std::string StaticClassName(); // "Common::CShortFormat"
};

// TypeUShort (unsigned 16-bit), four hexadecimal digits. Default settings: decimal, showZero, grouped by
// blanks, prefix, pad.
class CUShortFormat : public CIntegerFormat<CUShortFormat, unsigned short, WideIntegerSettings>
{
public:
    CUShortFormat();
    CUShortFormat(int mode, bool showZero, char separator, bool prefix, bool pad);

    std::string FormatUShortStl(unsigned short value, CDataObject* object) const override;
    bool ParseUShortStl(const std::string& text, unsigned short& out, CDataObject* object) const override;

    static std::string StaticClassName(); // "Common::CUShortFormat"
};

// TypeLong (signed 32-bit), eight hexadecimal digits. Default settings: decimal, showZero, grouped by
// blanks, prefix, no pad.
class CLongFormat : public CIntegerFormat<CLongFormat, long, WideIntegerSettings>
{
public:
    CLongFormat();
    CLongFormat(int mode, bool showZero, char separator, bool prefix, bool pad);

    std::string FormatLongStl(long value, CDataObject* object) const override;
    bool ParseLongStl(const std::string& text, long& out, CDataObject* object) const override;

    static std::string StaticClassName(); // "Common::CLongFormat"
};

// TypeULong (unsigned 32-bit), eight hexadecimal digits. Default settings: decimal, showZero, grouped by
// blanks, prefix, no pad.
class CULongFormat : public CIntegerFormat<CULongFormat, unsigned long, WideIntegerSettings>
{
public:
    CULongFormat();
    CULongFormat(int mode, bool showZero, char separator, bool prefix, bool pad);

    std::string FormatULongStl(unsigned long value, CDataObject* object) const override;
    bool ParseULongStl(const std::string& text, unsigned long& out, CDataObject* object) const override;

    static std::string StaticClassName(); // "Common::CULongFormat"
};

// TypeInt64 (signed 64-bit), sixteen hexadecimal digits. Default settings: decimal, showZero, grouped by
// blanks, prefix, no pad.
class CInt64Format : public CIntegerFormat<CInt64Format, long long, WideIntegerSettings>
{
public:
    CInt64Format();
    CInt64Format(int mode, bool showZero, char separator, bool prefix, bool pad);

    std::string FormatInt64Stl(long long value, CDataObject* object) const override;
    bool ParseInt64Stl(const std::string& text, long long& out, CDataObject* object) const override;

    static std::string StaticClassName(); // "Common::CInt64Format"
};

extern template class CIntegerFormat<CCharFormat, char, ByteIntegerSettings>;
extern template class CIntegerFormat<CUCharFormat, unsigned char, ByteIntegerSettings>;
extern template class CIntegerFormat<CShortFormat, short, WideIntegerSettings>;
extern template class CIntegerFormat<CUShortFormat, unsigned short, WideIntegerSettings>;
extern template class CIntegerFormat<CLongFormat, long, WideIntegerSettings>;
extern template class CIntegerFormat<CULongFormat, unsigned long, WideIntegerSettings>;
extern template class CIntegerFormat<CInt64Format, long long, WideIntegerSettings>;

} // namespace Common
} // namespace Quorix

#endif // COMMON_NUMERIC_INTEGERFORMAT_H
