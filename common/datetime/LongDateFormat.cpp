// CLongDateFormat: local-time text of time_t values and its reading.
//
// FormatLongStl: localtime -> date part (settings' order and separator) [+ blank] + time part.
// ParseLongStl: trim -> split into date and time text -> tokens to fields from the back -> widen a
// two-digit year -> range checks -> mktime (daylight saving decided by it) -> the local date must be the
// date that was read.
#include "common/datetime/LongDateFormat.h"

#include "common/base/Value.h"
#include "common/datetime/detail/DateTimeText.h"

#include <ctime>

namespace Quorix
{
namespace Common
{

namespace
{
const int kTimeMask = ShowHour | ShowMinute | ShowSecond;

// Where the fields that a text leaves out start. 01:00 keeps a date-only text an hour clear of
// midnight, so a daylight-saving change at midnight cannot move it to the day before.
const int kStartYear = 2000;
const int kStartMonth = 1;
const int kStartDay = 1;
const int kStartHour = 1;

// The local years a 32-bit time_t reaches (1969 west of Greenwich); mktime decides the exact ends.
const long long kFirstYear = 1969;
const long long kLastYear = 2038;
const long long kLastMonth = 12;
const long long kLastDayOfMonth = 31;
// Two-digit years: 70-99 are 1970-1999, 0-38 are 2000-2038; 39-69 stay as written and are refused.
const long long kLastNextCenturyYear = 38;
const int kTmYearBase = 1900;
} // namespace

CLongDateFormat::CLongDateFormat() : CDateFlagsFormat(TypeLong)
{
}

CLongDateFormat::CLongDateFormat(int flags) : CDateFlagsFormat(TypeLong, flags)
{
}

std::string CLongDateFormat::FormatLongStl(long value, CDataObject*) const
{
    if (value < 0)
        return std::string();
    const time_t seconds = static_cast<time_t>(value);
    const struct tm* local = localtime(&seconds); // per-thread result in the C runtime
    if (local == nullptr)
        return std::string();
    const struct tm fields = *local;

    const DateTimeText::Marks marks = DateTimeText::Marks::Current();
    return DateTimeText::JoinDateAndTime(
        DateTimeText::FormatDatePart(m_flags, marks, fields.tm_year + kTmYearBase, fields.tm_mon + 1, fields.tm_mday),
        (m_flags & kTimeMask) != 0,
        DateTimeText::FormatTimePart(m_flags & kTimeMask, marks.timeSeparator, fields.tm_hour, fields.tm_min,
                                     fields.tm_sec, 0));
}

bool CLongDateFormat::ParseLongStl(const std::string& text, long& out, CDataObject*) const
{
    const DateTimeText::Marks marks = DateTimeText::Marks::Current();
    const std::string trimmed = DateTimeText::TrimToDigits(text);
    if (trimmed.empty())
        return false; // no digit: no date or time in the text

    DateTimeText::Fields fields = {kStartYear, kStartMonth, kStartDay, kStartHour, 0, 0, false, false, false};
    if (!DateTimeText::ReadDateAndTime(trimmed, m_flags, marks, fields) ||
        !DateTimeText::SuppliesShownFields(m_flags, kTimeMask, fields, false))
        return false;
    DateTimeText::WidenTwoDigitYear(fields, kLastNextCenturyYear);
    // Checked here, not left to mktime: it would carry 31 February into March and an hour 25 into the
    // next day, and its int fields must not receive a saturated token.
    if (!DateTimeText::IsValidDateTime(fields, kFirstYear, kLastYear))
        return false;

    // The C runtime's mktime refuses every local date before 1970, also the evening of 31 December 1969
    // that west of Greenwich is already 1970 in UTC: that evening is read as the next day's, a day earlier.
    const bool lastDayOf1969 = fields.year == kFirstYear;
    if (lastDayOf1969 && (fields.month != kLastMonth || fields.day != kLastDayOfMonth))
        return false;
    struct tm broken = {};
    broken.tm_year = static_cast<int>((lastDayOf1969 ? kFirstYear + 1 : fields.year) - kTmYearBase);
    broken.tm_mon = lastDayOf1969 ? 0 : static_cast<int>(fields.month - 1);
    broken.tm_mday = lastDayOf1969 ? 1 : static_cast<int>(fields.day);
    broken.tm_hour = static_cast<int>(fields.hour);
    broken.tm_min = static_cast<int>(fields.minute);
    broken.tm_sec = static_cast<int>(fields.second);
    broken.tm_isdst = -1; // the C runtime decides daylight saving
    time_t seconds = mktime(&broken);
    if (seconds < 0)
        return false; // after January 2038 in UTC
    if (lastDayOf1969)
        seconds -= static_cast<time_t>(DateTimeText::kSecondsPerDay);
    if (seconds < 0)
        return false; // before 1970 in UTC
    // A local time inside a daylight-saving gap is moved by mktime; it may keep its hour, never its day.
    const struct tm* local = localtime(&seconds);
    if (local == nullptr || local->tm_year + kTmYearBase != fields.year || local->tm_mon + 1 != fields.month ||
        local->tm_mday != fields.day)
        return false;
    out = static_cast<long>(seconds);
    return true;
}

int CLongDateFormat::GetFlags() const
{
    return m_flags;
}

std::string CLongDateFormat::StaticClassName()
{
    return "Common::CLongDateFormat";
}

long CLongDateFormat::Now()
{
    return static_cast<long>(time(nullptr));
}

} // namespace Common
} // namespace Quorix
