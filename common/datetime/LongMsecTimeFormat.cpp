// CLongMsecTimeFormat: duration text out of a millisecond count and back.
//
// FormatLongStl: magnitude -> whole counts per unit -> day text, time text by the time bits -> suffixes ->
// sign. ParseLongStl: unit run check -> sign -> cleaned text -> day text and time text -> digit runs from
// the end, the fraction first -> units from the smallest up -> range and 32-bit checks.
#include "common/datetime/LongMsecTimeFormat.h"

#include "common/datetime/detail/DateTimeText.h"
#include "common/base/Serializer.h"
#include "common/base/Value.h"

#include <vector>

namespace Quorix
{
namespace Common
{

namespace
{
const int kDefaultFlags = ShowHours | ShowMinutes | ShowSeconds | ShowMilliseconds;
const int kUnitMask = 0x1F;
const int kTimeMask = 0x1E;
const char kKeptCharacters[] = "0123456789.,:;/ \t";
const char kBlanks[] = " \t";
const char kDecimalMarks[] = ".,";
const char kClockSeparator = ':';
const char kFractionMark = '.';
const char kMinusSign = '-';
const int kFieldDigits = 2;
const int kMillisecondDigits = 3;
const int kFirstFractionWeight = 100;

const long long kMsPerSecond = 1000;
const long long kMsPerMinute = 60 * kMsPerSecond;
const long long kMsPerHour = 60 * kMsPerMinute;
const long long kMsPerDay = 24 * kMsPerHour;
const long long kSecondsPerMinute = 60;
const long long kMinutesPerHour = 60;
const long long kHoursPerDay = 24;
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
const long long kUnitLimits[UnitCount] = {kMsPerSecond, kSecondsPerMinute, kMinutesPerHour, kHoursPerDay, 0};
const long long kUnitMs[UnitCount] = {1, kMsPerSecond, kMsPerMinute, kMsPerHour, kMsPerDay};

// True when the selected units do not form one unbroken run of days, hours, minutes, seconds, ms.
bool HasGap(int flags)
{
    const bool days = (flags & ShowDays) != 0;
    const bool hours = (flags & ShowHours) != 0;
    const bool minutes = (flags & ShowMinutes) != 0;
    const bool seconds = (flags & ShowSeconds) != 0;
    const bool ms = (flags & ShowMilliseconds) != 0;
    return (ms && !seconds && (minutes || hours || days)) || (seconds && !minutes && (hours || days)) ||
           (minutes && !hours && days);
}

std::string Plain(long long value)
{
    return std::to_string(value);
}

std::string Two(long long value)
{
    return DateTimeText::ZeroPadded(value, kFieldDigits);
}

std::string Three(long long value)
{
    return DateTimeText::ZeroPadded(value, kMillisecondDigits);
}

std::string Clock(const std::string& a, const std::string& b)
{
    return a + kClockSeparator + b;
}

std::string Fraction(const std::string& a, long long ms)
{
    return a + kFractionMark + Three(ms);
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
        if (!DateTimeText::IsDigit(text[pos]))
        {
            separators += text[pos++];
            continue;
        }
        const std::string::size_type start = pos;
        while (pos < text.size() && DateTimeText::IsDigit(text[pos]))
            ++pos;
        const bool afterMark = !runs.empty() && separators.find_first_of(kDecimalMarks) != std::string::npos;
        runs.push_back({text.substr(start, pos - start), afterMark});
        separators.clear();
    }
    return std::vector<DigitRun>(runs.rbegin(), runs.rend());
}

// Digits as a decimal fraction of a second: weights 100, 10, 1; later digits are dropped.
long long FractionMs(const std::string& digits)
{
    long long ms = 0;
    int weight = kFirstFractionWeight;
    for (std::string::size_type i = 0; i < digits.size() && weight > 0; ++i, weight /= 10)
        ms += (digits[i] - '0') * weight;
    return ms;
}
} // namespace

CLongMsecTimeFormat::CLongMsecTimeFormat() : CNamedFormat(TypeLong), m_flags(kDefaultFlags), m_zeroFill(false)
{
}

CLongMsecTimeFormat::CLongMsecTimeFormat(int flags, bool zeroFill, const std::string& timeSuffix,
                                         const std::string& daySuffix)
    : CNamedFormat(TypeLong), m_flags(flags), m_zeroFill(zeroFill), m_daySuffix(daySuffix), m_timeSuffix(timeSuffix)
{
}

CLongMsecTimeFormat::CLongMsecTimeFormat(const CLongMsecTimeFormat& other)
    : CNamedFormat(other), m_flags(other.m_flags), m_zeroFill(other.m_zeroFill), m_daySuffix(other.m_daySuffix),
      m_timeSuffix(other.m_timeSuffix)
{
}

std::string CLongMsecTimeFormat::FormatLongStl(long value, CDataObject*) const
{
    const int flags = m_flags & kUnitMask;
    // A run with a gap would show the same time twice (days and whole minutes); reading refuses it too.
    if (HasGap(flags))
        return std::string();
    const bool negative = value < 0;
    const long long a = negative ? -static_cast<long long>(value) : static_cast<long long>(value);
    const long long d = a / kMsPerDay;
    const long long ht = a / kMsPerHour;
    const long long mt = a / kMsPerMinute;
    const long long st = a / kMsPerSecond;
    const long long ms = a % kMsPerSecond;
    const long long m = mt % kMinutesPerHour;
    const long long s = st % kSecondsPerMinute;
    const long long h = (flags & ShowDays) != 0 ? ht % kHoursPerDay : ht;
    const bool nonZero = ((flags & ShowDays) != 0 && d != 0) || ((flags & ShowHours) != 0 && ht != 0) ||
                         ((flags & ShowMinutes) != 0 && mt != 0) || ((flags & ShowSeconds) != 0 && st != 0) ||
                         ((flags & ShowMilliseconds) != 0 && a != 0);

    std::string dayText;
    if ((flags & ShowDays) != 0 && (m_zeroFill || d != 0 || flags == ShowDays))
        dayText = Plain(d);

    const bool zf = m_zeroFill;
    std::string timeText;
    switch (flags & kTimeMask)
    {
    case ShowHours:
        timeText = zf ? Two(h) : Plain(h);
        break;
    case ShowMinutes:
        timeText = zf ? Two(mt) : Plain(mt);
        break;
    case ShowHours | ShowMinutes:
        timeText = zf ? Clock(Two(h), Two(m)) : h != 0 ? Clock(Plain(h), Two(m)) : Plain(m);
        break;
    case ShowSeconds:
        timeText = zf ? Two(st) : Plain(st);
        break;
    case ShowMinutes | ShowSeconds:
        timeText = zf ? Clock(Two(mt), Two(s)) : mt != 0 ? Clock(Plain(mt), Two(s)) : Plain(s);
        break;
    case ShowHours | ShowMinutes | ShowSeconds:
        timeText = zf       ? Clock(Clock(Two(h), Two(m)), Two(s))
                   : h != 0 ? Clock(Clock(Plain(h), Two(m)), Two(s))
                   : m != 0 ? Clock(Plain(m), Two(s))
                            : Plain(s);
        break;
    case ShowMilliseconds:
        timeText = zf ? Three(a) : Plain(a);
        break;
    case ShowSeconds | ShowMilliseconds:
        timeText = zf ? Fraction(Two(st), ms) : st != 0 ? Fraction(Plain(st), ms) : Plain(ms);
        break;
    case ShowMinutes | ShowSeconds | ShowMilliseconds:
        timeText = zf        ? Fraction(Clock(Two(mt), Two(s)), ms)
                   : mt != 0 ? Fraction(Clock(Plain(mt), Two(s)), ms)
                   : s != 0  ? Fraction(Plain(s), ms)
                             : Plain(ms);
        break;
    case ShowHours | ShowMinutes | ShowSeconds | ShowMilliseconds:
        timeText = zf       ? Fraction(Clock(Clock(Two(h), Two(m)), Two(s)), ms)
                   : h != 0 ? Fraction(Clock(Clock(Plain(h), Two(m)), Two(s)), ms)
                   : m != 0 ? Fraction(Clock(Plain(m), Two(s)), ms)
                   : s != 0 ? Fraction(Plain(s), ms)
                            : Plain(ms);
        break;
    default:
        break;
    }

    std::string text;
    if (!dayText.empty())
    {
        text = dayText + m_daySuffix;
        if (!timeText.empty())
            text += ' ';
    }
    if (!timeText.empty())
        text += timeText + m_timeSuffix;
    if (negative && nonZero)
        text.insert(0, 1, kMinusSign);
    return text;
}

bool CLongMsecTimeFormat::ParseLongStl(const std::string& text, long& out, CDataObject*) const
{
    const int flags = m_flags & kUnitMask;
    if (flags == 0 || HasGap(flags))
        return false;

    // A '-' met before any digit makes the duration negative; suffix letters and other marks go.
    std::string::size_type start = 0;
    while (start < text.size() && !DateTimeText::IsDigit(text[start]) && text[start] != kMinusSign)
        ++start;
    const bool negative = start < text.size() && text[start] == kMinusSign;
    const std::string::size_type lastDigit = text.find_last_of("0123456789");
    if (lastDigit == std::string::npos || lastDigit < start)
        return false; // no digit: no duration in the text
    std::string cleaned;
    for (std::string::size_type i = start; i <= lastDigit; ++i)
    {
        if (std::string(kKeptCharacters).find(text[i]) != std::string::npos)
            cleaned += text[i];
    }

    std::string dayText;
    std::string timeText = cleaned;
    const std::string::size_type blank = cleaned.find_first_of(kBlanks);
    if (blank != std::string::npos && blank > 0)
    {
        dayText = cleaned.substr(0, blank);
        timeText = cleaned.substr(blank);
    }
    dayText = DateTimeText::TrimToDigits(dayText);
    timeText = DateTimeText::TrimToDigits(timeText);

    // Tokens from the end. Digits behind a decimal mark are a fraction of a second: milliseconds when
    // they are shown, dropped otherwise. With milliseconds shown, a clock text without a fraction
    // ("1:30") ends in seconds; only a lone number counts milliseconds, as the format shows them.
    const std::vector<DigitRun> runs = DigitRunsFromEnd(timeText);
    long long units[UnitCount] = {};
    bool supplied[UnitCount] = {};
    std::size_t next = 0;
    int unit = UnitMillisecond;
    if (runs.size() > 1 && runs[0].followsDecimalMark)
    {
        if ((flags & ShowMilliseconds) != 0)
        {
            units[UnitMillisecond] = FractionMs(runs[0].digits);
            supplied[UnitMillisecond] = true;
        }
        next = 1;
        unit = UnitSecond;
    }
    else if (runs.size() > 1 && (flags & ShowMilliseconds) != 0)
    {
        unit = UnitSecond;
    }
    // The day text is the day count; the clock reaches the days itself only when there is none.
    const int lastClockUnit = dayText.empty() ? UnitDay : UnitHour;
    for (; unit <= lastClockUnit && next < runs.size(); ++unit)
    {
        if ((flags & kUnitFlags[unit]) == 0)
            continue;
        DateTimeText::ReadLeadingNumber(runs[next++].digits, units[unit]);
        supplied[unit] = true;
    }
    if (next < runs.size())
        return false; // more numbers than the format has units: reading them would lose the largest
    if (!dayText.empty())
    {
        if ((flags & ShowDays) == 0 || !DateTimeText::ReadLeadingNumber(dayText, units[UnitDay]))
            return false;
        supplied[UnitDay] = true;
    }

    int largest = -1;
    for (int u = 0; u < UnitCount; ++u)
    {
        if (supplied[u])
            largest = u;
    }
    if (largest < 0)
        return false;
    long long magnitude = 0;
    for (int u = 0; u < UnitCount; ++u)
    {
        // Only the largest unit carries a whole count of its kind (90:00 is 90 minutes).
        if (supplied[u] && u != largest && units[u] >= kUnitLimits[u])
            return false;
        magnitude += units[u] * kUnitMs[u];
    }
    if (magnitude > (negative ? kLargestNegativeMagnitude : kLargestPositive))
        return false;
    out = static_cast<long>(negative ? -magnitude : magnitude);
    return true;
}

bool CLongMsecTimeFormat::IsDateTimeFormat() const
{
    return true;
}

void CLongMsecTimeFormat::Serialize(CSerializer& serializer)
{
    if (!SerializeVersion(serializer))
        return;
    if (!serializer.IsRestoring())
    {
        DateTimeText::SerializeFlags(serializer, m_flags);
        serializer.WriteBool(m_zeroFill).WriteStlString(m_daySuffix).WriteStlString(m_timeSuffix);
        return;
    }
    // A record cut short throws part way: the settings change only once all of them were read.
    int flags = m_flags;
    bool zeroFill = m_zeroFill;
    std::string daySuffix;
    std::string timeSuffix;
    DateTimeText::SerializeFlags(serializer, flags);
    serializer.ReadBool(zeroFill);
    serializer.ReadStlString(daySuffix);
    serializer.ReadStlString(timeSuffix);
    m_flags = flags;
    m_zeroFill = zeroFill;
    m_daySuffix.swap(daySuffix);
    m_timeSuffix.swap(timeSuffix);
}

int CLongMsecTimeFormat::GetFlags() const
{
    return m_flags;
}

std::string CLongMsecTimeFormat::StaticClassName()
{
    return "Common::CLongMsecTimeFormat";
}

CFormat* CLongMsecTimeFormat::CreateInstance()
{
    return new CLongMsecTimeFormat();
}

} // namespace Common
} // namespace Quorix
