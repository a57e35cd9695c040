// CInt64DateFormat: zone-less calendar text of FILETIME values and its reading.
//
// FormatInt64Stl: FileTimeToSystemTime -> date part (settings' order and separator) [+ blank] + time part
// with fixed marks. ParseInt64Stl: trim -> milliseconds from the first '.' (or ',') and its digits taken
// out -> split into date and time text (a bare count there is the milliseconds when they are the only
// clock field) -> tokens to fields from the back -> widen a two-digit year -> range checks ->
// SystemTimeToFileTime.
#include "common/datetime/Int64DateFormat.h"

#include "common/base/Value.h"
#include "common/base/detail/TextScan.h"
#include "common/datetime/detail/DateTimeText.h"

#include <windows.h>

namespace Quorix
{
namespace Common
{

namespace
{
const int kTimeMask = ShowHour | ShowMinute | ShowSecond | ShowMillisecond;
const char kClockSeparator[] = ":";
const char kFractionMark = '.';
const char kAlternativeFractionMark = ',';

// Where the fields that a text leaves out start: the first instant of 1 January 2000. No time zone is
// involved, so a date-only text means the start of its day.
const int kStartYear = 2000;
const int kStartMonth = 1;
const int kStartDay = 1;

// The years SYSTEMTIME and FILETIME share; checked here because the conversion may accept more and
// the fields are 16 bits wide.
const long long kFirstYear = 1601;
const long long kLastYear = 30827;
const long long kLastMillisecond = DateTimeText::kMsPerSecond - 1;
// Two-digit years: 70-99 are 1970-1999, 0-69 are 2000-2069.
const long long kLastNextCenturyYear = 69;
const int kHighWordShift = 32;
} // namespace

CInt64DateFormat::CInt64DateFormat() : CDateFlagsFormat(TypeInt64)
{
}

std::string CInt64DateFormat::FormatInt64Stl(long long value, CDataObject*) const
{
    if (value < 0)
        return std::string();
    FILETIME fileTime;
    fileTime.dwLowDateTime = static_cast<DWORD>(static_cast<unsigned long long>(value));
    fileTime.dwHighDateTime = static_cast<DWORD>(static_cast<unsigned long long>(value) >> kHighWordShift);
    SYSTEMTIME fields;
    if (!FileTimeToSystemTime(&fileTime, &fields))
        return std::string();

    const DateTimeText::Marks marks = DateTimeText::Marks::Current();
    return DateTimeText::JoinDateAndTime(
        DateTimeText::FormatDatePart(m_flags, marks, fields.wYear, fields.wMonth, fields.wDay),
        (m_flags & kTimeMask) != 0,
        DateTimeText::FormatTimePart(m_flags & kTimeMask, kClockSeparator, fields.wHour, fields.wMinute, fields.wSecond,
                                     fields.wMilliseconds));
}

bool CInt64DateFormat::ParseInt64Stl(const std::string& text, long long& out, CDataObject*) const
{
    const DateTimeText::Marks marks = DateTimeText::Marks::Current();
    std::string rest = DateTimeText::TrimToDigits(text);
    if (rest.empty())
        return false; // no digit: no date or time in the text

    // Milliseconds: the digits after the first fraction mark as a decimal fraction of a second; with
    // milliseconds as the only shown field, a bare number counts them.
    const bool msOnlyClock = (m_flags & kTimeMask) == ShowMillisecond;
    const std::string::size_type comma = rest.find(kAlternativeFractionMark);
    if (comma != std::string::npos)
        rest[comma] = kFractionMark;
    long long millisecond = 0;
    bool hasMillisecond = false;
    const std::string::size_type mark = rest.find(kFractionMark);
    if (mark != std::string::npos)
    {
        const std::string::size_type end = DateTimeText::ReadFractionMs(rest, mark + 1, millisecond);
        hasMillisecond = end > mark + 1;
        // Only the fraction goes: a date after the time ("14:07:09.250 05/03/2010") is still read.
        rest.erase(mark, end - mark);
    }
    else if (msOnlyClock && !DateTimeText::ShowsDate(m_flags))
    {
        hasMillisecond = DateTimeText::ReadLeadingNumber(rest, millisecond);
        rest.clear();
    }

    DateTimeText::Pieces pieces = DateTimeText::SplitDateAndTime(rest, m_flags, marks);
    if (!pieces.isSeparable)
        return false;
    // A date with milliseconds as the only clock field is shown as "05/03/2010 250": the bare count
    // behind the date is the milliseconds.
    if (mark == std::string::npos && msOnlyClock && !pieces.time.empty() &&
        pieces.time.find_first_not_of(TextScan::kDecimalDigits) == std::string::npos)
    {
        hasMillisecond = DateTimeText::ReadLeadingNumber(pieces.time, millisecond);
        pieces.time.clear();
    }

    DateTimeText::Fields fields = {kStartYear, kStartMonth, kStartDay, 0, 0, 0, false, false, false};
    if (!DateTimeText::ReadDateText(pieces.date, m_flags, marks, fields) ||
        !DateTimeText::ReadTimeText(pieces.time, m_flags, marks, fields) ||
        !DateTimeText::SuppliesShownFields(m_flags, kTimeMask, fields,
                                           hasMillisecond && (m_flags & ShowMillisecond) != 0))
        return false;
    DateTimeText::WidenTwoDigitYear(fields, kLastNextCenturyYear);
    if (!DateTimeText::IsValidDateTime(fields, kFirstYear, kLastYear) || millisecond > kLastMillisecond)
        return false;

    SYSTEMTIME system = {};
    system.wYear = static_cast<WORD>(fields.year);
    system.wMonth = static_cast<WORD>(fields.month);
    system.wDay = static_cast<WORD>(fields.day);
    system.wHour = static_cast<WORD>(fields.hour);
    system.wMinute = static_cast<WORD>(fields.minute);
    system.wSecond = static_cast<WORD>(fields.second);
    system.wMilliseconds = static_cast<WORD>(millisecond);
    FILETIME fileTime;
    if (!SystemTimeToFileTime(&system, &fileTime))
        return false;
    out = static_cast<long long>((static_cast<unsigned long long>(fileTime.dwHighDateTime) << kHighWordShift) |
                                 fileTime.dwLowDateTime);
    return true;
}

int CInt64DateFormat::GetFlags() const
{
    return m_flags;
}

std::string CInt64DateFormat::StaticClassName()
{
    return "Common::CInt64DateFormat";
}

} // namespace Common
} // namespace Quorix
