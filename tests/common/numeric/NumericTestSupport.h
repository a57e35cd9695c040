// Small helpers of the numeric format tests: restoring a format, printable texts, and building a CValue of
// an integer type from a 64-bit number (and back). Hex bytes and stored records: support/ByteRecords.h.
#ifndef TESTS_COMMON_NUMERIC_NUMERICTESTSUPPORT_H
#define TESTS_COMMON_NUMERIC_NUMERICTESTSUPPORT_H

#include "common/base/Format.h"
#include "common/base/Serializer.h"
#include "common/base/Value.h"
#include "support/ByteRecords.h"

#include <cstdio>
#include <string>

namespace QxNumericTest
{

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

// Restores the format from bytes; answers how many bytes it consumed. Exceptions pass through.
inline int Restore(Quorix::Common::CFormat& format, const std::string& bytes)
{
    QxTest::Reader reader(bytes);
    Quorix::Common::CSerializer& serializer = reader.serializer;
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
