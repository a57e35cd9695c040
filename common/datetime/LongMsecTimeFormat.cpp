// CLongMsecTimeFormat: duration text out of a millisecond count and back.
//
// FormatLongStl: magnitude -> whole count per unit, wrapped below the largest shown unit -> day text and
// the time text of the shown clock units (DateTimeText::JoinShownUnits) -> suffixes -> sign.
// ParseLongStl: unit run check -> sign and cleaned text -> day text and time text -> digit runs from the
// end, the fraction first, to the shown units -> range and 32-bit checks.
#include "common/datetime/LongMsecTimeFormat.h"

#include "common/base/Value.h"
#include "common/base/detail/TextScan.h"
#include "common/datetime/detail/DateTimeText.h"

#include <vector>

namespace Quorix
{
namespace Common
{

namespace
{
const int kUnitMask = ShowDays | ShowHours | ShowMinutes | ShowSeconds | ShowMilliseconds;
const int kDefaultFlags = ShowHours | ShowMinutes | ShowSeconds | ShowMilliseconds;
const char kKeptCharacters[] = "0123456789.,:;/ \t";
const char kClockSeparator[] = ":";
const char kMinusSign = '-';
const char kDaySeparator = ' '; // between the day text and the time text
const long long kLargestPositive = 2147483647LL;
const long long kLargestNegativeMagnitude = 2147483648LL;

// The units from the smallest up, as reading hands them out.
enum Unit
{
    UnitMillisecond,
    UnitSecond,
    UnitMinute,
    UnitHour,
    UnitDay,
    UnitCount
};

const int kUnitFlags[UnitCount] = {ShowMilliseconds, ShowSeconds, ShowMinutes, ShowHours, ShowDays};
// The count a unit may reach when a larger unit is supplied as well; the day has no larger unit.
const long long kUnitLimits[UnitCount] = {DateTimeText::kMsPerSecond, DateTimeText::kSecondsPerMinute,
                                          DateTimeText::kMinutesPerHour, DateTimeText::kHoursPerDay, 0};
const long long kUnitMs[UnitCount] = {1, DateTimeText::kMsPerSecond, DateTimeText::kMsPerMinute,
                                      DateTimeText::kMsPerHour, DateTimeText::kMsPerDay};
// The clock units in the order of DateTimeText::ClockUnit, largest first.
const Unit kClockUnits[DateTimeText::ClockUnitCount] = {UnitHour, UnitMinute, UnitSecond, UnitMillisecond};

bool Shows(int flags, int unit)
{
    return (flags & kUnitFlags[unit]) != 0;
}

// True when the selected units do not form one unbroken run of days, hours, minutes, seconds, ms.
bool HasGap(int flags)
{
    int unit = UnitMillisecond;
    while (unit < UnitCount && !Shows(flags, unit))
        ++unit;
    while (unit < UnitCount && Shows(flags, unit))
        ++unit;
    for (; unit < UnitCount; ++unit)
    {
        if (Shows(flags, unit))
            return true;
    }
    return false;
}

// One run of digits in a time text.
struct DigitRun
{
    std::string digits;
    bool followsDecimalMark; // the separators right before it hold '.' or ','
};

// The digit runs of a text, the last one first.
std::vector<DigitRun> DigitRunsFromEnd(const std::string& text)
{
    std::vector<DigitRun> runs;
    std::string::size_type pos = 0;
    std::string separators;
    while (pos < text.size())
    {
        if (!TextScan::IsDigit(text[pos]))
        {
            separators += text[pos++];
            continue;
        }
        const std::string::size_type start = pos;
        while (pos < text.size() && TextScan::IsDigit(text[pos]))
            ++pos;
        const bool afterMark =
            !runs.empty() && separators.find_first_of(DateTimeText::kFractionMarks) != std::string::npos;
        runs.push_back({text.substr(start, pos - start), afterMark});
        separators.clear();
    }
    return std::vector<DigitRun>(runs.rbegin(), runs.rend());
}

// The units a text supplied while it is read.
struct UnitCounts
{
    long long count[UnitCount] = {};
    bool supplied[UnitCount] = {};
};

// The duration part of a text: a '-' met before any digit makes it negative; what stands before that or
// after the last digit goes, and so do suffix letters and other marks between. False without a digit.
bool CleanDurationText(const std::string& text, bool& negative, std::string& cleaned)
{
    std::string::size_type start = 0;
    while (start < text.size() && !TextScan::IsDigit(text[start]) && text[start] != kMinusSign)
        ++start;
    negative = start < text.size() && text[start] == kMinusSign;
    const std::string::size_type lastDigit = text.find_last_of(TextScan::kDecimalDigits);
    if (lastDigit == std::string::npos || lastDigit < start)
        return false;
    for (std::string::size_type i = start; i <= lastDigit; ++i)
    {
        if (std::string(kKeptCharacters).find(text[i]) != std::string::npos)
            cleaned += text[i];
    }
    return true;
}

// Tokens from the end of the time text. Digits behind a decimal mark are a fraction of a second:
// milliseconds when they are shown, dropped otherwise. With milliseconds shown, a clock text without a
// fraction ("1:30") ends in seconds; only a lone number counts milliseconds, as the format shows them.
// The clock reaches the days only when there is no day text. False for more numbers than units.
bool ReadClockUnits(const std::string& timeText, int flags, bool hasDayText, UnitCounts& units)
{
    const std::vector<DigitRun> runs = DigitRunsFromEnd(timeText);
    std::size_t next = 0;
    int unit = UnitMillisecond;
    if (runs.size() > 1 && runs[0].followsDecimalMark)
    {
        if (Shows(flags, UnitMillisecond))
        {
            DateTimeText::ReadFractionMs(runs[0].digits, 0, units.count[UnitMillisecond]);
            units.supplied[UnitMillisecond] = true;
        }
        next = 1;
        unit = UnitSecond;
    }
    else if (runs.size() > 1 && Shows(flags, UnitMillisecond))
    {
        unit = UnitSecond;
    }
    const int lastClockUnit = hasDayText ? UnitHour : UnitDay;
    for (; unit <= lastClockUnit && next < runs.size(); ++unit)
    {
        if (!Shows(flags, unit))
            continue;
        DateTimeText::ReadLeadingNumber(runs[next++].digits, units.count[unit]);
        units.supplied[unit] = true;
    }
    return next == runs.size(); // a number left over would lose the largest unit
}

// The supplied units as one signed count of milliseconds. Only the largest unit carries a whole count
// of its kind (90:00 is 90 minutes); the result must fit in 32 bits.
bool SumUnits(const UnitCounts& units, bool negative, long& out)
{
    int largest = -1;
    for (int unit = 0; unit < UnitCount; ++unit)
    {
        if (units.supplied[unit])
            largest = unit;
    }
    if (largest < 0)
        return false;
    long long magnitude = 0;
    for (int unit = 0; unit < UnitCount; ++unit)
    {
        if (units.supplied[unit] && unit != largest && units.count[unit] >= kUnitLimits[unit])
            return false;
        magnitude += units.count[unit] * kUnitMs[unit];
    }
    if (magnitude > (negative ? kLargestNegativeMagnitude : kLargestPositive))
        return false;
    out = static_cast<long>(negative ? -magnitude : magnitude);
    return true;
}
} // namespace

CLongMsecTimeFormat::CLongMsecTimeFormat() : CLongMsecTimeFormat(kDefaultFlags, false, std::string(), std::string())
{
}

CLongMsecTimeFormat::CLongMsecTimeFormat(int flags, bool zeroFill, const std::string& timeSuffix,
                                         const std::string& daySuffix)
    : CNamedFormat(TypeLong), m_settings{flags, zeroFill, daySuffix, timeSuffix}
{
}

std::string CLongMsecTimeFormat::FormatLongStl(long value, CDataObject*) const
{
    const int flags = m_settings.flags & kUnitMask;
    // A run with a gap would show the same time twice (days and whole minutes); reading refuses it too.
    if (HasGap(flags))
        return std::string();
    const bool negative = value < 0;
    const long long magnitude = negative ? -static_cast<long long>(value) : static_cast<long long>(value);

    // Whole counts of each unit; below the largest shown unit a count wraps at the next unit.
    long long counts[UnitCount] = {};
    bool largerShown = false;
    bool showsNonZero = false;
    for (int unit = UnitDay; unit >= UnitMillisecond; --unit)
    {
        const long long whole = magnitude / kUnitMs[unit];
        counts[unit] = largerShown ? whole % kUnitLimits[unit] : whole;
        if (Shows(flags, unit))
        {
            showsNonZero = showsNonZero || whole != 0;
            largerShown = true;
        }
    }

    std::string dayText;
    if (Shows(flags, UnitDay) && (m_settings.zeroFill || counts[UnitDay] != 0 || flags == ShowDays))
        dayText = std::to_string(counts[UnitDay]);
    DateTimeText::ShownUnits clock;
    for (int i = 0; i < DateTimeText::ClockUnitCount; ++i)
    {
        clock.shown[i] = Shows(flags, kClockUnits[i]);
        clock.count[i] = counts[kClockUnits[i]];
    }
    // Without the zero fill, leading zero units are left out.
    const std::string timeText = DateTimeText::JoinShownUnits(clock, kClockSeparator, !m_settings.zeroFill);

    std::string text;
    if (!dayText.empty())
    {
        text = dayText + m_settings.daySuffix;
        if (!timeText.empty())
            text += kDaySeparator;
    }
    if (!timeText.empty())
        text += timeText + m_settings.timeSuffix;
    if (negative && showsNonZero)
        text.insert(0, 1, kMinusSign);
    return text;
}

bool CLongMsecTimeFormat::ParseLongStl(const std::string& text, long& out, CDataObject*) const
{
    const int flags = m_settings.flags & kUnitMask;
    if (flags == 0 || HasGap(flags))
        return false;
    bool negative = false;
    std::string cleaned;
    if (!CleanDurationText(text, negative, cleaned))
        return false; // no digit: no duration in the text

    // The day text stands before the first blank, when something stands before it.
    std::string dayText;
    std::string timeText = cleaned;
    const std::string::size_type blank = cleaned.find_first_of(DateTimeText::kBlanks);
    if (blank != std::string::npos && blank > 0)
    {
        dayText = DateTimeText::TrimToDigits(cleaned.substr(0, blank));
        timeText = cleaned.substr(blank);
    }
    timeText = DateTimeText::TrimToDigits(timeText);

    UnitCounts units;
    if (!ReadClockUnits(timeText, flags, !dayText.empty(), units))
        return false;
    if (!dayText.empty())
    {
        if (!Shows(flags, UnitDay) || !DateTimeText::ReadLeadingNumber(dayText, units.count[UnitDay]))
            return false;
        units.supplied[UnitDay] = true;
    }
    return SumUnits(units, negative, out);
}

bool CLongMsecTimeFormat::IsDateTimeFormat() const
{
    return true;
}

void CLongMsecTimeFormat::Serialize(CSerializer& serializer)
{
    SerializeSettings(serializer, m_settings, &CLongMsecTimeFormat::ExchangeSettings);
}

void CLongMsecTimeFormat::ExchangeSettings(CSettingsRecord& record, Settings& settings)
{
    record.Exchange(settings.flags).Exchange(settings.zeroFill).Exchange(settings.daySuffix);
    record.Exchange(settings.timeSuffix);
}

int CLongMsecTimeFormat::GetFlags() const
{
    return m_settings.flags;
}

std::string CLongMsecTimeFormat::StaticClassName()
{
    return "Common::CLongMsecTimeFormat";
}

} // namespace Common
} // namespace Quorix
