// Helpers of the date and time format tests: expected values computed from calendar fields by plain
// arithmetic (independent of the C runtime and of win32), hex records, and a fixture that puts the
// date and time settings back after every test.
#ifndef TESTS_COMMON_DATETIME_DATETIMETESTSUPPORT_H
#define TESTS_COMMON_DATETIME_DATETIMETESTSUPPORT_H

#include "common/DateTimeSettings.h"
#include "common/Format.h"
#include "common/Serializer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace QxDateTimeTest
{

// Days from 1 January 1970 to the given Gregorian date (negative before).
inline long long DaysFromCivil(long long year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Seconds since 1970 of a UTC time.
inline long UtcSeconds(long long year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return static_cast<long>(DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second);
}

// FILETIME units (100 ns since 1601) of the calendar fields.
inline long long FileTimeOf(long long year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0)
{
    const long long days = DaysFromCivil(year, month, day) - DaysFromCivil(1601, 1, 1);
    const long long ms = ((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL + millisecond;
    return ms * 10000;
}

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

// The format's record as stored.
inline std::string StoredRecord(Quorix::Common::CFormat& format)
{
    Quorix::Common::CSerializer serializer(0);
    serializer.SerializeFormat(format);
    std::string bytes(static_cast<size_t>(serializer.GetSize()), '\0');
    if (!bytes.empty())
        serializer.GetData(&bytes[0]);
    return bytes;
}

// A restore serializer over hex bytes.
struct Reader
{
    explicit Reader(const char* hex) : serializer(1)
    {
        const std::string bytes = Bytes(hex);
        serializer.SetData(bytes.data(), static_cast<int>(bytes.size()));
    }
    Quorix::Common::CSerializer serializer;
};

// Every test starts and ends with the default settings.
class SettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override { Quorix::Common::CDateTimeSettings::RestoreDefaults(); }
    void TearDown() override { Quorix::Common::CDateTimeSettings::RestoreDefaults(); }
};

} // namespace QxDateTimeTest

#endif // TESTS_COMMON_DATETIME_DATETIMETESTSUPPORT_H
