// Small helpers of the numeric format tests: hex bytes, storing and restoring a format, and building a
// CValue of an integer type from a 64-bit number (and back).
#ifndef TESTS_COMMON_NUMERIC_NUMERICTESTSUPPORT_H
#define TESTS_COMMON_NUMERIC_NUMERICTESTSUPPORT_H

#include "common/Format.h"
#include "common/Serializer.h"
#include "common/Value.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace QxNumericTest
{

// "01 07 02" -> the three bytes.
inline std::string Bytes(const char* hex)
{
    std::string bytes;
    for (const char* p = hex; *p != '\0';)
    {
        if (*p == ' ')
        {
            ++p;
            continue;
        }
        const char pair[3] = {p[0], p[1], '\0'};
        bytes += static_cast<char>(std::strtoul(pair, nullptr, 16));
        p += 2;
    }
    return bytes;
}

// The bytes as "01 07 02", so failures show what was written.
inline std::string Hex(const std::string& bytes)
{
    std::string hex;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        char pair[4];
        std::snprintf(pair, sizeof(pair), i == 0 ? "%02X" : " %02X", static_cast<unsigned char>(bytes[i]));
        hex += pair;
    }
    return hex;
}

// A text with its unprintable bytes escaped, for failure messages.
inline std::string Printable(const std::string& text)
{
    std::string shown = "\"";
    for (char c : text)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte >= 127)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\x%02X", byte);
            shown += escaped;
        }
        else
        {
            shown += c;
        }
    }
    return shown + "\"";
}

// The format's record as a store serializer writes it.
inline std::string Store(Quorix::Common::CFormat& format)
{
    Quorix::Common::CSerializer serializer(0);
    serializer.SerializeFormat(format);
    std::string bytes(static_cast<size_t>(serializer.GetSize()), '\0');
    if (!bytes.empty())
    {
        serializer.GetData(&bytes[0]);
    }
    return bytes;
}

// Restores the format from bytes; answers how many bytes it consumed. Exceptions pass through.
inline int Restore(Quorix::Common::CFormat& format, const std::string& bytes)
{
    Quorix::Common::CSerializer serializer(1);
    serializer.SetData(bytes.data(), static_cast<int>(bytes.size()));
    serializer.SerializeFormat(format);
    // Whatever is left can be read as single bytes; count them to learn what the record consumed.
    int left = 0;
    char byte = 0;
    try
    {
        for (;;)
        {
            serializer.ReadChar(byte);
            ++left;
        }
    }
    catch (const Quorix::Common::CSerializer::SerializationException&)
    {
    }
    return static_cast<int>(bytes.size()) - left;
}

// A value of an integer ValueType holding the low bits of number.
inline Quorix::Common::CValue IntegerValue(int type, long long number)
{
    using namespace Quorix::Common;
    switch (type)
    {
    case TypeChar:
        return CValue(static_cast<char>(number));
    case TypeUChar:
        return CValue(static_cast<unsigned char>(number));
    case TypeShort:
        return CValue(static_cast<short>(number));
    case TypeUShort:
        return CValue(static_cast<unsigned short>(number));
    case TypeLong:
        return CValue(static_cast<long>(number));
    case TypeULong:
        return CValue(static_cast<unsigned long>(number));
    case TypeInt64:
        return CValue(number);
    default:
        return CValue();
    }
}

// The number held by a value of an integer ValueType (signed types sign-extended).
inline long long IntegerOf(const Quorix::Common::CValue& value)
{
    using namespace Quorix::Common;
    switch (value.GetType())
    {
    case TypeChar:
        return static_cast<signed char>(value.GetChar());
    case TypeUChar:
        return value.GetUChar();
    case TypeShort:
        return value.GetShort();
    case TypeUShort:
        return value.GetUShort();
    case TypeLong:
        return value.GetLong();
    case TypeULong:
        return value.GetULong();
    case TypeInt64:
        return value.GetInt64();
    default:
        return 0;
    }
}

} // namespace QxNumericTest

#endif // TESTS_COMMON_NUMERIC_NUMERICTESTSUPPORT_H
