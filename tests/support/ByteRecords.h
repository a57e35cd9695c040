// Byte helpers of the record tests: bytes from hex text and back, the bytes a store serializer holds, and a
// restore serializer over given bytes. Header-only; the program links qx_common.
#ifndef TESTS_SUPPORT_BYTERECORDS_H
#define TESTS_SUPPORT_BYTERECORDS_H

#include "common/base/Format.h"
#include "common/base/Serializer.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace QxTest
{

// "01 07 02" -> the three bytes.
inline std::string FromHex(const char* hex)
{
    std::string bytes;
    const char* p = hex;
    while (*p != '\0')
    {
        if (*p == ' ')
        {
            ++p;
            continue;
        }
        char pair[3] = {p[0], p[1], '\0'};
        bytes += static_cast<char>(std::strtoul(pair, nullptr, 16));
        p += 2;
    }
    return bytes;
}

// The bytes as "01 07 02", so failures print what was written.
inline std::string ToHex(const std::string& bytes)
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

// Everything a store serializer holds so far.
inline std::string HeldBytes(Quorix::Common::CSerializer& serializer)
{
    std::string bytes(static_cast<size_t>(serializer.GetSize()), '\0');
    if (!bytes.empty())
        serializer.GetData(&bytes[0]);
    return bytes;
}

// Everything a store serializer holds after write ran.
inline std::string StoreBytes(const std::function<void(Quorix::Common::CSerializer&)>& write)
{
    Quorix::Common::CSerializer serializer(0);
    write(serializer);
    return HeldBytes(serializer);
}

// The format's record as a store serializer writes it.
inline std::string StoreFormat(Quorix::Common::CFormat& format)
{
    return StoreBytes([&](Quorix::Common::CSerializer& s) { s.SerializeFormat(format); });
}

// A restore serializer over the given bytes (build them from hex text with FromHex).
struct Reader
{
    explicit Reader(const std::string& bytes) : serializer(1)
    {
        serializer.SetData(bytes.data(), static_cast<int>(bytes.size()));
    }
    explicit Reader(const char* hex) = delete; // hex text is no bytes: wrap it in FromHex
    Quorix::Common::CSerializer serializer;
};

} // namespace QxTest

#endif // TESTS_SUPPORT_BYTERECORDS_H
