// Helpers of the date and time format tests: expected values computed from calendar fields by plain
// arithmetic (independent of the C runtime and of win32) and a fixture that puts the date and time
// settings back after every test. Hex bytes and stored records: support/ByteRecords.h.
#ifndef TESTS_COMMON_DATETIME_DATETIMETESTSUPPORT_H
#define TESTS_COMMON_DATETIME_DATETIMETESTSUPPORT_H

#include "common/base/Format.h"
#include "common/base/Serializer.h"
#include "common/datetime/DateTimeSettings.h"
#include "support/ByteRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace QxDateTimeTest
{

using Quorix::Common::ShowDay;
using Quorix::Common::ShowHour;
using Quorix::Common::ShowMillisecond;
using Quorix::Common::ShowMinute;
using Quorix::Common::ShowMonth;
using Quorix::Common::ShowSecond;
using Quorix::Common::ShowYear2;
using Quorix::Common::ShowYear4;

// Flag words the cases name often.
const int kDayMonthYear2 = ShowDay | ShowMonth | ShowYear2; // the date formats' default
const int kDayMonthYear4 = ShowDay | ShowMonth | ShowYear4;
const int kDateBits = ShowYear4 | ShowYear2 | ShowMonth | ShowDay;
const int kClock = ShowHour | ShowMinute | ShowSecond;
const int kClockMs = kClock | ShowMillisecond;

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

// Whether the date bits (flags & kDateBits) have a date layout: the others show no date at all.
inline bool ShowsDate(int flags)
{
    switch (flags & kDateBits)
    {
    case ShowYear4:
    case ShowYear2:
    case ShowMonth:
    case ShowYear4 | ShowMonth:
    case ShowYear2 | ShowMonth:
    case ShowDay:
    case ShowMonth | ShowDay:
    case ShowYear4 | ShowMonth | ShowDay:
    case ShowYear2 | ShowMonth | ShowDay:
        return true;
    default:
        return false;
    }
}

// The time bits (ShowHour to ShowMillisecond) a shown text holds: the combinations with a gap show none.
inline int ShownTimeBits(int timeBits)
{
    switch (timeBits)
    {
    case ShowHour:
    case ShowMinute:
    case ShowHour | ShowMinute:
    case ShowSecond:
    case ShowMinute | ShowSecond:
    case ShowHour | ShowMinute | ShowSecond:
    case ShowMillisecond:
    case ShowSecond | ShowMillisecond:
    case ShowMinute | ShowSecond | ShowMillisecond:
    case ShowHour | ShowMinute | ShowSecond | ShowMillisecond:
        return timeBits;
    default:
        return 0;
    }
}

// Every test starts and ends with the default settings.
class SettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override { Quorix::Common::CDateTimeSettings::RestoreDefaults(); }
    void TearDown() override { Quorix::Common::CDateTimeSettings::RestoreDefaults(); }
};

} // namespace QxDateTimeTest

#endif // TESTS_COMMON_DATETIME_DATETIMETESTSUPPORT_H
