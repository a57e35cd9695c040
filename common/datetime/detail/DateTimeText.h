// Text helpers shared by the date and time formats: time constants, number tokens and fractions of a
// second, the split of a text into a date and a time text, the hand-out of tokens to calendar fields, the
// checks of what was read, and the date and time parts of a shown text. Private to the date and time
// formats' sources.
#ifndef COMMON_DATETIME_DETAIL_DATETIMETEXT_H
#define COMMON_DATETIME_DETAIL_DATETIMETEXT_H

#include "common/datetime/DateTimeSettings.h"

#include <string>
#include <vector>

namespace Quorix
{
namespace Common
{
namespace DateTimeText
{

const long long kMsPerSecond = 1000;
const long long kSecondsPerMinute = 60;
const long long kMinutesPerHour = 60;
const long long kHoursPerDay = 24;
const long long kMsPerMinute = kSecondsPerMinute * kMsPerSecond;
const long long kMsPerHour = kMinutesPerHour * kMsPerMinute;
const long long kMsPerDay = kHoursPerDay * kMsPerHour;
const long long kSecondsPerDay = kHoursPerDay * kMinutesPerHour * kSecondsPerMinute;

const int kFieldDigits = 2;         // shown clock fields, months, days and two-digit years
const int kMillisecondDigits = 3;   // shown milliseconds
const char kMillisecondMark = '.';  // before the milliseconds of a shown time
const char kFractionMarks[] = ".,"; // either starts a fraction of a second in a text read
const char kBlanks[] = " \t";       // split a text into its date and time text

const int kDateMask = ShowYear4 | ShowYear2 | ShowMonth | ShowDay; // the date bits of DateTimeFlags

// Number tokens saturate here: beyond every field's range, and small enough that a duration's units
// multiplied out stay inside 64 bits.
const long long kNumberCap = 10000000000LL;

// The date and time settings, read once per conversion so that one text is read with one set of marks.
struct Marks
{
    int dateOrder;               // a DateOrder code
    std::string dateSeparator;   // the setting; joins the date fields of a shown text
    std::string timeSeparator;   // the setting; joins the clock fields of a shown long date
    std::string dateSeparators;  // split a date text: the setting and '/'
    std::string timeMarks;       // tell a time text: time and decimal settings, ':', '.', ','
    std::string clockSeparators; // split a time text: the time setting and ':'
    std::string decimalMarks;    // end the seconds of a time text: the decimal setting, '.', ','

    static Marks Current(); // from CDateTimeSettings
};

// Calendar and clock fields while a text is read. Each field starts from the format's starting point;
// the flags tell which ones the text supplied.
struct Fields
{
    long long year;   // as written; two-digit years are widened by the format
    long long month;  // 1-12 once valid
    long long day;    // 1-31 once valid
    long long hour;   // 0-23 once valid
    long long minute; // 0-59 once valid
    long long second; // 0-59 once valid
    bool hasYear;     // a year token was read
    bool hasDate;     // some date field was read from the text
    bool hasTime;     // some clock field was read from the text
};

// A date text and a time text cut from one text; either may be empty.
struct Pieces
{
    std::string date;
    std::string time;
    bool isSeparable = true; // false when one piece holds both date and time marks; both texts are empty then
};

// Drops what stands before the first digit and after the last one; a text without digits becomes empty.
std::string TrimToDigits(const std::string& text);

// Reads the digit run at pos as a decimal fraction of a second: its first three digits are the
// milliseconds (weights 100, 10, 1), later ones are dropped. Answers the position after the run (pos for
// no digit, ms then 0).
std::string::size_type ReadFractionMs(const std::string& text, std::string::size_type pos, long long& ms);

// Reads a number token: blanks and tabs, then at least one digit; the digit run saturates at kNumberCap and
// what follows it is ignored. False, value unchanged, when no digit leads.
bool ReadLeadingNumber(const std::string& token, long long& value);

// Cuts a text that TrimToDigits has trimmed into its date and time text: at the first blank or tab, each
// piece trimmed; a piece holding a date separator is the date text, one holding a time mark the time text,
// the other piece completes the pair; with neither mark, one lone piece is the date text when the flags
// show a date (ShowsDate). Both pieces come back empty for an empty text. A piece holding both kinds of marks
// ("05/03/2010-14:07") cannot be told apart and makes the result not separable.
Pieces SplitDateAndTime(const std::string& text, int flags, const Marks& marks);

// Hands the date text's tokens (split at every date separator, empty tokens counted) from the last one
// backwards to the fields that the flags select, in the order of the date order; an empty token and a
// field left without a token keep the field's value. False when a non-empty token is no number.
bool ReadDateText(const std::string& dateText, int flags, const Marks& marks, Fields& fields);

// Drops the time text's fraction (from its last decimal mark on) and hands its tokens from the last one
// backwards to seconds, minutes and hours, as the flags select; otherwise as ReadDateText.
bool ReadTimeText(const std::string& timeText, int flags, const Marks& marks, Fields& fields);

// SplitDateAndTime, then ReadDateText and ReadTimeText on its pieces: false when the text cannot be split
// or a piece holds a token that is no number. The text is one that TrimToDigits has trimmed.
bool ReadDateAndTime(const std::string& text, int flags, const Marks& marks, Fields& fields);

// Whether the flags' date bits have a date layout, that is whether a shown text holds a date part. Date
// bits without one (both years, a day and a year without the month) show no date at all.
bool ShowsDate(int flags);

// Whether the time bits have a clock layout, that is whether a shown text holds a time part.
bool ShowsTime(int timeBits);

// Whether a read text gave what the flags show: the date when they show one, else a time (the clock bits of
// timeMask), counting moreTime (fields read outside Fields) as a time; nothing for flags that show neither.
// Decided as the formatting side decides, so that every shown text reads back.
bool SuppliesShownFields(int flags, int timeMask, const Fields& fields, bool moreTime);

// Widens a two-digit year the text supplied: 70-99 to 1970-1999, 0 to lastNextCenturyYear to 2000 and
// on; any other year stays as written.
void WidenTwoDigitYear(Fields& fields, long long lastNextCenturyYear);

// The year within [firstYear, lastYear], a valid date and a valid clock.
bool IsValidDateTime(const Fields& fields, long long firstYear, long long lastYear);

bool IsLeapYear(long long year); // Gregorian rules
// True for a month 1-12 and a day within it; the year is not limited here.
bool IsValidDate(long long year, long long month, long long day);
bool IsValidClock(long long hour, long long minute, long long second);

// The value in decimal with at least `digits` digits (zeros in front); the value is not negative.
std::string ZeroPadded(long long value, int digits);

// The date part of a shown text for the flags' date bits (empty for the combinations without a layout).
std::string FormatDatePart(int flags, const Marks& marks, long long year, int month, int day);

// The units of a shown time, largest first.
enum ClockUnit
{
    ClockHours,
    ClockMinutes,
    ClockSeconds,
    ClockMilliseconds,
    ClockUnitCount
};

// The units a time text shows and their counts (not negative; a count may exceed its unit's range).
struct ShownUnits
{
    bool shown[ClockUnitCount];
    long long count[ClockUnitCount];
};

// The shown units, largest first: hours, minutes and seconds with two digits joined by the separator,
// milliseconds with three behind '.'. With trimLeading the leading units that count zero are left out
// (never the last shown one) and the first unit written has no padding. Empty when no unit is shown or
// the shown units do not form one unbroken run.
std::string JoinShownUnits(const ShownUnits& units, const std::string& separator, bool trimLeading);

// The clock part for the time bits (ShowHour to ShowMillisecond): JoinShownUnits of those fields, every
// one padded; empty for a combination with a gap or with other bits.
std::string FormatTimePart(int timeBits, const std::string& separator, int hour, int minute, int second,
                           int millisecond);

// A shown date and time: the date part, a blank when it is not empty and the format shows time fields,
// then the time part.
std::string JoinDateAndTime(const std::string& datePart, bool showsTime, const std::string& timePart);

} // namespace DateTimeText
} // namespace Common
} // namespace Quorix

#endif // COMMON_DATETIME_DETAIL_DATETIMETEXT_H
