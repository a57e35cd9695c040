// CDateTimeSettings, the process-wide date order and separators, and the field bits of the date formats.
#ifndef COMMON_DATETIME_DATETIMESETTINGS_H
#define COMMON_DATETIME_DATETIMESETTINGS_H

#include <string>

namespace Quorix
{
namespace Common
{

// The order of the date fields in a date text.
enum DateOrder
{
    DateOrderDMY = 0, // day-month-year
    DateOrderMDY = 1, // month-day-year
    DateOrderYMD = 2  // year-month-day
};

// The fields a date format shows (CLongDateFormat, CInt64DateFormat) and the segments of the date-time
// editor. The low four bits are the date mask; hours are always 00-23.
enum DateTimeFlags
{
    ShowYear4 = 0x01,      // four-digit year
    ShowYear2 = 0x02,      // two-digit year (year modulo 100)
    ShowMonth = 0x04,      // month 01-12
    ShowDay = 0x08,        // day of month 01-31
    ShowHour = 0x10,       // hour 00-23
    ShowMinute = 0x20,     // minute 00-59
    ShowSecond = 0x40,     // second 00-59
    ShowMillisecond = 0x80 // millisecond 000-999 (the FILETIME format and the editor only)
};

// Process-wide date order and separators of date and time texts (date "/", time ":", "." before
// fractions of a second, day-month-year unless set). The date formats and the date-time editor read
// them on every conversion. Built on first use, destroyed at exit; any thread may call it, each getter
// takes the settings' lock for its copy.
class CDateTimeSettings
{
public:
    static int GetDateOrder();                // a DateOrder code
    static std::string GetDateSeparator();    // a copy
    static std::string GetTimeSeparator();    // a copy
    static std::string GetDecimalSeparator(); // a copy; the mark before fractions of a second

    // Replaces all four settings at once. The library itself never calls it: it lets tests, and an
    // application at start-up, pick another date order or other marks. Call it before other threads
    // convert dates: a conversion running meanwhile may read some old and some new marks. Refused (false,
    // nothing changed) unless the order is a DateOrder code and each separator is one character, neither a
    // digit nor a blank or tab, that reading can still tell apart: the three differ, the date separator is
    // none of ':', '.', ',' (marks of the time text), the time separator none of '/', '.', ',', the
    // decimal separator neither '/' nor ':'.
    static bool Set(int dateOrder, const std::string& dateSeparator, const std::string& timeSeparator,
                    const std::string& decimalSeparator);
    // Back to day-month-year, "/", ":" and ".".
    static void RestoreDefaults();

    CDateTimeSettings() = delete;
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_DATETIME_DATETIMESETTINGS_H
