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

// TypeChar (signed 8-bit): decimal "-128" to "127", two hexadecimal digits of the bit pattern, or the
// character itself. Default and registry settings: character mode, prefix, pad.
class CCharFormat : public CNamedFormat<CCharFormat>
{
public:
    CCharFormat(int mode, bool showZero, bool prefix, bool pad);
    CCharFormat(const CCharFormat& other);

    std::string FormatCharStl(char value, CDataObject* object) const override;
    bool ParseCharStl(const std::string& text, char& out, CDataObject* object) const override;

    void Serialize(CSerializer& serializer) override;

    const ByteIntegerSettings& GetSettings() const;
    int GetMode() const;

    static std::string StaticClassName(); // "Common::CCharFormat"
    static CFormat* CreateInstance();     // (character, true, true, true)

private:
    ByteIntegerSettings m_settings; // changed only by Serialize after construction
};

// TypeUChar (unsigned 8-bit): decimal "0" to "255", two hexadecimal digits, or the character itself.
// Default and registry settings: character mode, prefix, pad.
class CUCharFormat : public CNamedFormat<CUCharFormat>
{
public:
    CUCharFormat(int mode, bool showZero, bool prefix, bool pad);
    CUCharFormat(const CUCharFormat& other);

    std::string FormatUCharStl(unsigned char value, CDataObject* object) const override;
    bool ParseUCharStl(const std::string& text, unsigned char& out, CDataObject* object) const override;

    void Serialize(CSerializer& serializer) override;

    const ByteIntegerSettings& GetSettings() const;
    int GetMode() const;

    static std::string StaticClassName(); // "Common::CUCharFormat"
    static CFormat* CreateInstance();     // (character, true, true, true)

private:
    ByteIntegerSettings m_settings; // changed only by Serialize after construction
};

// TypeShort (signed 16-bit), four hexadecimal digits. Default and registry settings: decimal, grouped by
// blanks, prefix, pad.
class CShortFormat : public CNamedFormat<CShortFormat>
{
public:
    CShortFormat(int mode, bool showZero, char separator, bool prefix, bool pad);
    CShortFormat(const CShortFormat& other);

    std::string FormatShortStl(short value, CDataObject* object) const override;
    bool ParseShortStl(const std::string& text, short& out, CDataObject* object) const override;

    void Serialize(CSerializer& serializer) override;

    const WideIntegerSettings& GetSettings() const;
    int GetMode() const;

    static std::string StaticClassName(); // "Common::CShortFormat"
    static CFormat* CreateInstance();     // (decimal, true, ' ', true, true)

private:
    WideIntegerSettings m_settings; // changed only by Serialize after construction
};

// TypeUShort (unsigned 16-bit), four hexadecimal digits. Default and registry settings: decimal, grouped by
// blanks, prefix, pad.
class CUShortFormat : public CNamedFormat<CUShortFormat>
{
public:
    CUShortFormat(int mode, bool showZero, char separator, bool prefix, bool pad);
    CUShortFormat(const CUShortFormat& other);

    std::string FormatUShortStl(unsigned short value, CDataObject* object) const override;
    bool ParseUShortStl(const std::string& text, unsigned short& out, CDataObject* object) const override;

    void Serialize(CSerializer& serializer) override;

    const WideIntegerSettings& GetSettings() const;
    int GetMode() const;

    static std::string StaticClassName(); // "Common::CUShortFormat"
    static CFormat* CreateInstance();     // (decimal, true, ' ', true, true)

private:
    WideIntegerSettings m_settings; // changed only by Serialize after construction
};

// TypeLong (signed 32-bit), eight hexadecimal digits. Default and registry settings: decimal, grouped by
// blanks, prefix, no pad.
class CLongFormat : public CNamedFormat<CLongFormat>
{
public:
    CLongFormat(int mode, bool showZero, char separator, bool prefix, bool pad);
    CLongFormat(const CLongFormat& other);

    std::string FormatLongStl(long value, CDataObject* object) const override;
    bool ParseLongStl(const std::string& text, long& out, CDataObject* object) const override;

    void Serialize(CSerializer& serializer) override;

    const WideIntegerSettings& GetSettings() const;
    int GetMode() const;

    static std::string StaticClassName(); // "Common::CLongFormat"
    static CFormat* CreateInstance();     // (decimal, true, ' ', true, false)

private:
    WideIntegerSettings m_settings; // changed only by Serialize after construction
};

// TypeULong (unsigned 32-bit), eight hexadecimal digits. Default and registry settings: decimal, grouped by
// blanks, prefix, no pad.
class CULongFormat : public CNamedFormat<CULongFormat>
{
public:
    CULongFormat(int mode, bool showZero, char separator, bool prefix, bool pad);
    CULongFormat(const CULongFormat& other);

    std::string FormatULongStl(unsigned long value, CDataObject* object) const override;
    bool ParseULongStl(const std::string& text, unsigned long& out, CDataObject* object) const override;

    void Serialize(CSerializer& serializer) override;

    const WideIntegerSettings& GetSettings() const;
    int GetMode() const;

    static std::string StaticClassName(); // "Common::CULongFormat"
    static CFormat* CreateInstance();     // (decimal, true, ' ', true, false)

private:
    WideIntegerSettings m_settings; // changed only by Serialize after construction
};

// TypeInt64 (signed 64-bit), sixteen hexadecimal digits. Default and registry settings: decimal, grouped by
// blanks, prefix, no pad.
class CInt64Format : public CNamedFormat<CInt64Format>
{
public:
    CInt64Format(int mode, bool showZero, char separator, bool prefix, bool pad);
    CInt64Format(const CInt64Format& other);

    std::string FormatInt64Stl(long long value, CDataObject* object) const override;
    bool ParseInt64Stl(const std::string& text, long long& out, CDataObject* object) const override;

    void Serialize(CSerializer& serializer) override;

    const WideIntegerSettings& GetSettings() const;
    int GetMode() const;

    static std::string StaticClassName(); // "Common::CInt64Format"
    static CFormat* CreateInstance();     // (decimal, true, ' ', true, false)

private:
    WideIntegerSettings m_settings; // changed only by Serialize after construction
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_NUMERIC_INTEGERFORMAT_H
