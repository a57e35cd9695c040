// The date formats' shared text pieces: trimming, splitting, token hand-out, checks of what was read,
// date and time layouts, the flags record.
#include "common/datetime/detail/DateTimeText.h"

#include "common/base/detail/TextScan.h"

namespace Quorix
{
namespace Common
{
namespace DateTimeText
{

using TextScan::IsDigit;

namespace
{
// Reading turns a text into Fields. SplitDateAndTime cuts it into a date and a time piece, then
// ReadDateText and ReadTimeText give the tokens, from the last one forward, to the fields the
// flags select. A field that gets no token keeps the start value its caller put there. Callers
// next ask SuppliesShownFields, widen a two-digit year and only then check ranges, because the
// range check looks at the widened year. Writing picks a layout from the same flags and gives an
// empty text where none exists; ShowsDate and ShowsTime ask those same layouts, so both directions
// agree on what is shown.
const char kFixedDateSeparators[] = "/";
const char kFixedTimeMarks[] = ":.,";
const char kFixedClockSeparators[] = ":";
const int kTimeBits = ShowHour | ShowMinute | ShowSecond | ShowMillisecond;
const int kYearDigits = 4;
const int kMonthsPerYear = 12;
const int kFirstFractionWeight = 100; // of the first digit after the mark, in milliseconds
const long long kTwoDigitLimit = 100;
const long long kFirstCenturyYear = 70; // the first two-digit year of the 1900s
const long long kCenturyBase = 1900;
const long long kNextCenturyBase = 2000;

// Both year fields are stored in Fields::year; they differ in the flag that selects them and in
// the digits written.
enum DateField
{
    FieldYear4,
    FieldYear2,
    FieldMonth,
    FieldDay
};

// Splits at every separator character; empty tokens between two separators are kept.
std::vector<std::string> SplitAt(const std::string& text, const std::string& separators)
{
    // The result holds at least one token: a text without a separator comes back whole, and
    // "5//2010" gives "5", "" and "2010".
    std::vector<std::string> tokens;
    std::string::size_type start = 0;
    for (;;)
    {
        const std::string::size_type end = text.find_first_of(separators, start);
        if (end == std::string::npos)
        {
            tokens.push_back(text.substr(start));
            return tokens;
        }
        tokens.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// An empty text holds nothing, so an empty piece is never taken for the date or the time by its
// marks.
bool Holds(const std::string& text, const std::string& characters)
{
    return text.find_first_of(characters) != std::string::npos;
}

// The next token from the back, or false when they are used up. An empty token is handed out but supplies
// nothing (value false in `supplied`).
struct TokenCursor
{
    // Only a reference: the token vector must outlive the cursor.
    const std::vector<std::string>& tokens;
    std::size_t remaining; // tokens not yet handed out, taken from the back

    // Gives the next token to a selected field: false for a token that is no number; `supplied` tells
    // whether the field received a value.
    bool Next(long long& field, bool& supplied)
    {
        supplied = false;
        // Running out of tokens is no error; the field keeps its start value.
        if (remaining == 0)
            return true;
        // An empty token is used up as well, so the tokens before it still reach their own fields:
        // in day-month-year order "5//2010" leaves the month at its start value and 5 is the day.
        const std::string& token = tokens[--remaining];
        if (token.empty())
            return true;
        if (!ReadLeadingNumber(token, field))
            return false;
        supplied = true;
        return true;
    }
};

// The date fields in the order that takes tokens from the back.
std::vector<DateField> HandOutOrder(int dateOrder)
{
    // Each list is the text order reversed, so a short text loses its front fields: "05/2010" in
    // day-month-year order sets year and month and leaves the day. An unknown order hands out
    // nothing, and the text then supplies no date.
    switch (dateOrder)
    {
    case DateOrderDMY:
        return {FieldYear4, FieldYear2, FieldMonth, FieldDay};
    case DateOrderMDY:
        return {FieldYear4, FieldYear2, FieldDay, FieldMonth};
    case DateOrderYMD:
        return {FieldDay, FieldMonth, FieldYear4, FieldYear2};
    default:
        return {};
    }
}

int FlagOf(DateField field)
{
    switch (field)
    {
    case FieldYear4:
        return ShowYear4;
    case FieldYear2:
        return ShowYear2;
    case FieldMonth:
        return ShowMonth;
    default:
        return ShowDay;
    }
}

// The fields of a shown date in text order; empty for the combinations without a layout.
std::vector<DateField> DateLayout(int dateBits, int dateOrder)
{
    const bool ymd = dateOrder == DateOrderYMD;
    const DateField year = (dateBits & ShowYear4) != 0 ? FieldYear4 : FieldYear2; // for the layouts with a year
    // The cases compare the whole value, so callers must mask with kDateMask first. A day and year
    // without the month, or both year flags together, match no case and have no layout.
    switch (dateBits)
    {
    case ShowYear4:
        return {FieldYear4};
    case ShowYear2:
        return {FieldYear2};
    case ShowMonth:
        return {FieldMonth};
    case ShowDay:
        return {FieldDay};
    case ShowMonth | ShowYear4:
    case ShowMonth | ShowYear2:
        return ymd ? std::vector<DateField>{year, FieldMonth} : std::vector<DateField>{FieldMonth, year};
    case ShowDay | ShowMonth:
        if (dateOrder == DateOrderDMY)
            return {FieldDay, FieldMonth};
        // Month before day serves the year-first order as well as month-day-year.
        return {FieldMonth, FieldDay};
    case ShowDay | ShowMonth | ShowYear4:
    case ShowDay | ShowMonth | ShowYear2:
        if (dateOrder == DateOrderDMY)
            return {FieldDay, FieldMonth, year};
        if (dateOrder == DateOrderMDY)
            return {FieldMonth, FieldDay, year};
        return {year, FieldMonth, FieldDay};
    default:
        return {};
    }
}
} // namespace

Marks Marks::Current()
{
    // The settings are read anew on each call. A caller takes one Marks per conversion, so that
    // splitting and reading work with the same separators.
    Marks marks;
    marks.dateOrder = CDateTimeSettings::GetDateOrder();
    marks.dateSeparator = CDateTimeSettings::GetDateSeparator();
    marks.timeSeparator = CDateTimeSettings::GetTimeSeparator();
    const std::string decimalSeparator = CDateTimeSettings::GetDecimalSeparator();
    // The sets below are searched character by character, and the fixed marks are accepted next to
    // the configured ones. Writing uses the plain separators, not these sets.
    marks.dateSeparators = marks.dateSeparator + kFixedDateSeparators;
    marks.timeMarks = marks.timeSeparator + decimalSeparator + kFixedTimeMarks;
    marks.clockSeparators = marks.timeSeparator + kFixedClockSeparators;
    marks.decimalMarks = decimalSeparator + kFractionMarks;
    return marks;
}

std::string TrimToDigits(const std::string& text)
{
    std::string::size_type first = 0;
    while (first < text.size() && !IsDigit(text[first]))
        ++first;
    if (first == text.size())
        return std::string();
    std::string::size_type last = text.size() - 1;
    // Needs no lower bound: the digit found at first stops it at the latest.
    while (!IsDigit(text[last]))
        --last;
    return text.substr(first, last - first + 1);
}

std::string::size_type ReadFractionMs(const std::string& text, std::string::size_type pos, long long& ms)
{
    long long sum = 0;
    // The digits weigh 100, 10 and 1, so "25" gives 200 + 50 = 250. Further digits are passed over
    // without rounding: "2509" is 250 too, and the result stays below 1000.
    int weight = kFirstFractionWeight;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos)
    {
        sum += (text[pos] - '0') * weight;
        weight /= 10; // 0 from the fourth digit on
    }
    ms = sum;
    // The position behind the digit run; it equals the one passed in when no digit stood there,
    // which is how a caller tells a missing fraction from a zero one.
    return pos;
}

bool ReadLeadingNumber(const std::string& token, long long& value)
{
    // Leading blanks are skipped and whatever follows the digits is ignored. On failure value
    // stays untouched.
    std::string::size_type pos = token.find_first_not_of(kBlanks);
    if (pos == std::string::npos || !IsDigit(token[pos]))
        return false;
    long long number = 0;
    for (; pos < token.size() && IsDigit(token[pos]); ++pos)
    {
        // Saturate instead of overflowing: any digit run longer than the cap reads as the cap.
        if (number < kNumberCap)
            number = number * 10 + (token[pos] - '0');
        // One step can pass the cap, though it stays below ten times the cap, which long long must
        // be able to hold.
        if (number > kNumberCap)
            number = kNumberCap;
    }
    value = number;
    return true;
}

Pieces SplitDateAndTime(const std::string& text, int flags, const Marks& marks)
{
    std::string first;
    std::string second = text;
    const std::string::size_type blank = text.find_first_of(kBlanks);
    // Only the first blank splits. Without one, or with a blank in front, the whole text stays in
    // second and first is empty.
    if (blank != std::string::npos && blank > 0)
    {
        first = text.substr(0, blank);
        second = text.substr(blank);
    }
    first = TrimToDigits(first);
    second = TrimToDigits(second);

    // 0 none, 1 first, 2 second.
    const int datePiece = Holds(first, marks.dateSeparators) ? 1 : Holds(second, marks.dateSeparators) ? 2 : 0;
    const int timePiece = Holds(first, marks.timeMarks) ? 1 : Holds(second, marks.timeMarks) ? 2 : 0;

    Pieces pieces;
    // One piece that holds both date and time marks cannot be divided and is refused; without a
    // date mark there is nothing to confuse.
    pieces.isSeparable = datePiece == 0 || datePiece != timePiece;
    if (!pieces.isSeparable)
        return pieces;
    if (datePiece != 0)
    {
        // The marked piece is the date wherever it stands, and an unmarked partner becomes the
        // time: "05/03/2010 14" gives the time "14".
        pieces.date = datePiece == 1 ? first : second;
        if (timePiece != 0)
            pieces.time = timePiece == 1 ? first : second;
        else
            pieces.time = datePiece == 1 ? second : first;
    }
    else if (timePiece != 0)
    {
        pieces.time = timePiece == 1 ? first : second;
        pieces.date = timePiece == 1 ? second : first;
    }
    else if (!first.empty() && !second.empty())
    {
        // Two bare numbers carry no hint, so their order decides: the date comes first.
        pieces.date = first;
        pieces.time = second;
    }
    else
    {
        // Both may be empty here; then both pieces stay empty and the readers supply nothing.
        const std::string& lone = first.empty() ? second : first;
        // Date bits without a layout show a lone time ("14"): the number is that time, not a year.
        if (ShowsDate(flags))
            pieces.date = lone;
        else
            pieces.time = lone;
    }
    return pieces;
}

bool ReadDateText(const std::string& dateText, int flags, const Marks& marks, Fields& fields)
{
    if (dateText.empty())
        return true;
    const std::vector<std::string> tokens = SplitAt(dateText, marks.dateSeparators);
    TokenCursor cursor{tokens, tokens.size()};
    for (DateField field : HandOutOrder(marks.dateOrder))
    {
        // A field that is not selected takes no token, so the next selected one gets it. On a
        // false return, fields handed out earlier are already changed.
        if ((flags & FlagOf(field)) == 0)
            continue;
        long long* target = field == FieldMonth ? &fields.month : field == FieldDay ? &fields.day : &fields.year;
        bool supplied = false;
        if (!cursor.Next(*target, supplied))
            return false;
        if (supplied)
        {
            fields.hasDate = true;
            // Marks the year as read from the text, which WidenTwoDigitYear requires before it
            // changes it.
            if (target == &fields.year)
                fields.hasYear = true;
        }
    }
    return true;
}

bool ReadTimeText(const std::string& timeText, int flags, const Marks& marks, Fields& fields)
{
    if (timeText.empty())
        return true;
    // The fraction is cut off and not read here: "14:07:09.5" leaves "14:07:09". A format that
    // shows milliseconds has to take them out beforehand.
    const std::string::size_type fraction = timeText.find_last_of(marks.decimalMarks);
    const std::string clock = fraction == std::string::npos ? timeText : timeText.substr(0, fraction);
    const std::vector<std::string> tokens = SplitAt(clock, marks.clockSeparators);
    TokenCursor cursor{tokens, tokens.size()};
    const struct
    {
        int flag;
        long long* target;
    } handOut[] = {{ShowSecond, &fields.second}, {ShowMinute, &fields.minute}, {ShowHour, &fields.hour}};
    // Seconds take the last token, if selected. With only hours and minutes selected, "14:07"
    // gives minute 7 and hour 14.
    for (const auto& unit : handOut)
    {
        if ((flags & unit.flag) == 0)
            continue;
        bool supplied = false;
        if (!cursor.Next(*unit.target, supplied))
            return false;
        fields.hasTime = fields.hasTime || supplied;
    }
    return true;
}

bool ReadDateAndTime(const std::string& text, int flags, const Marks& marks, Fields& fields)
{
    const Pieces pieces = SplitDateAndTime(text, flags, marks);
    if (!pieces.isSeparable)
        return false;
    return ReadDateText(pieces.date, flags, marks, fields) && ReadTimeText(pieces.time, flags, marks, fields);
}

bool ShowsDate(int flags)
{
    return !DateLayout(flags & kDateMask, DateOrderDMY).empty(); // the order moves fields, it drops none
}

bool ShowsTime(int timeBits)
{
    // Zero counts still print digits because nothing is trimmed, so the text is empty only for
    // bits without a layout.
    return !FormatTimePart(timeBits, std::string(), 0, 0, 0, 0).empty();
}

bool SuppliesShownFields(int flags, int timeMask, const Fields& fields, bool moreTime)
{
    // A shown date decides alone: "14:07" is refused by a format that shows date and time.
    // moreTime stands for clock values the caller read itself, such as milliseconds. When nothing
    // is shown, no text is enough.
    if (ShowsDate(flags))
        return fields.hasDate;
    if (ShowsTime(flags & timeMask))
        return fields.hasTime || moreTime;
    return false;
}

void WidenTwoDigitYear(Fields& fields, long long lastNextCenturyYear)
{
    // Must run before the range check. With 38 as the last year of the 2000s, 85 becomes 1985 and
    // 15 becomes 2015, while 45 stays 45 and is left for the range check to refuse.
    if (!fields.hasYear || fields.year >= kTwoDigitLimit)
        return;
    if (fields.year >= kFirstCenturyYear)
        fields.year += kCenturyBase;
    else if (fields.year <= lastNextCenturyYear)
        fields.year += kNextCenturyBase;
}

bool IsValidDateTime(const Fields& fields, long long firstYear, long long lastYear)
{
    // Callers cast the fields to narrower types afterwards, so a number saturated in reading has
    // to fail here.
    return fields.year >= firstYear && fields.year <= lastYear && IsValidDate(fields.year, fields.month, fields.day) &&
           IsValidClock(fields.hour, fields.minute, fields.second);
}

bool IsLeapYear(long long year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool IsValidDate(long long year, long long month, long long day)
{
    static const int kDaysInMonth[kMonthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes the table.
    if (month < 1 || month > kMonthsPerYear || day < 1)
        return false;
    const int days = kDaysInMonth[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
    return day <= days;
}

bool IsValidClock(long long hour, long long minute, long long second)
{
    return hour >= 0 && hour < kHoursPerDay && minute >= 0 && minute < kMinutesPerHour && second >= 0 &&
           second < kSecondsPerMinute;
}

std::string ZeroPadded(long long value, int digits)
{
    std::string text = std::to_string(value);
    // Pads but never cuts, so a longer number keeps all its digits. The value must not be
    // negative, as the zeros would land before its sign.
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<std::string::size_type>(digits) - text.size(), '0');
    return text;
}

std::string FormatDatePart(int flags, const Marks& marks, long long year, int month, int day)
{
    std::string text;
    for (DateField field : DateLayout(flags & kDateMask, marks.dateOrder))
    {
        // Each field writes at least one digit, so an empty text means the first field.
        if (!text.empty())
            text += marks.dateSeparator;
        switch (field)
        {
        case FieldYear4:
            text += ZeroPadded(year, kYearDigits);
            break;
        case FieldYear2:
            // 2005 is written as "05".
            text += ZeroPadded(year % 100, kFieldDigits);
            break;
        case FieldMonth:
            text += ZeroPadded(month, kFieldDigits);
            break;
        case FieldDay:
            text += ZeroPadded(day, kFieldDigits);
            break;
        }
    }
    return text;
}

std::string JoinShownUnits(const ShownUnits& units, const std::string& separator, bool trimLeading)
{
    int first = 0;
    while (first < ClockUnitCount && !units.shown[first])
        ++first;
    if (first == ClockUnitCount)
        return std::string();
    // The shown units must form one unbroken run, from first to last.
    int last = first;
    while (last + 1 < ClockUnitCount && units.shown[last + 1])
        ++last;
    for (int unit = last + 1; unit < ClockUnitCount; ++unit)
    {
        if (units.shown[unit])
            return std::string(); // a gap: "14:09" for hours and seconds would read as minutes
    }
    if (trimLeading)
    {
        // Stops at the last unit, so a zero count still shows "0". Hours 0, minutes 1, seconds 30
        // become "1:30", against "00:01:30" untrimmed.
        while (first < last && units.count[first] == 0)
            ++first;
    }
    std::string text;
    for (int unit = first; unit <= last; ++unit)
    {
        const bool milliseconds = unit == ClockMilliseconds;
        // The string around the mark gives both branches one type; the separator is never put
        // before milliseconds.
        if (unit != first)
            text += milliseconds ? std::string(1, kMillisecondMark) : separator;
        // A trimmed text starts without padding: 5 milliseconds alone read "5", but behind seconds
        // they are "005".
        const int digits = trimLeading && unit == first ? 1 : milliseconds ? kMillisecondDigits : kFieldDigits;
        text += ZeroPadded(units.count[unit], digits);
    }
    return text;
}

std::string FormatTimePart(int timeBits, const std::string& separator, int hour, int minute, int second,
                           int millisecond)
{
    // A bit that is no clock field empties the whole result, so callers mask their flags first.
    if ((timeBits & ~kTimeBits) != 0)
        return std::string();
    // Both lists must keep the order of ClockUnit, since JoinShownUnits uses it as the index.
    const ShownUnits units = {{(timeBits & ShowHour) != 0, (timeBits & ShowMinute) != 0, (timeBits & ShowSecond) != 0,
                               (timeBits & ShowMillisecond) != 0},
                              {hour, minute, second, millisecond}};
    return JoinShownUnits(units, separator, false);
}

std::string JoinDateAndTime(const std::string& datePart, bool showsTime, const std::string& timePart)
{
    // The blank depends on showsTime, not on whether timePart is empty, and a time without a date
    // gets none.
    return !datePart.empty() && showsTime ? datePart + ' ' + timePart : datePart + timePart;
}

} // namespace DateTimeText
} // namespace Common
} // namespace Quorix
