// CLongDateFormat: TypeLong dates, seconds since 1970 UTC, shown and read in local time.
#ifndef COMMON_DATETIME_LONGDATEFORMAT_H
#define COMMON_DATETIME_LONGDATEFORMAT_H

#include "common/datetime/detail/DateFlagsFormat.h"

namespace Quorix
{
namespace Common
{

// Shows a time_t value as local-time text with the fields its DateTimeFlags select (date bits, and of the
// time bits ShowHour, ShowMinute and ShowSecond; ShowMillisecond is not known here) in the date order and
// with the separators of CDateTimeSettings, and reads such text back. Values cover 1 January 1970
// 00:00:00 UTC to 19 January 2038 03:14:07 UTC; a negative value shows as the empty text. Reading refuses
// a text that supplies none of the shown fields (a date when the flags show one, else a time) and any
// field out of its range; fields the text leaves out start from 1 January 2000 01:00:00 local time, the
// daylight-saving state decided by the C runtime. The record is the version and the flags. Conversions go
// through the C runtime's local-time functions and may run on several threads at once.
class CLongDateFormat : public CDateFlagsFormat<CLongDateFormat>
{
public:
    CLongDateFormat(); // flags ShowYear2 | ShowMonth | ShowDay
    explicit CLongDateFormat(int flags);

    std::string FormatLongStl(long value, CDataObject* object) const override;
    bool ParseLongStl(const std::string& text, long& out, CDataObject* object) const override;

    int GetFlags() const; // the DateTimeFlags set

    static std::string StaticClassName(); // "Common::CLongDateFormat"
    static long Now();                    // the current time, seconds since 1970 (the C runtime's time)
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_DATETIME_LONGDATEFORMAT_H
