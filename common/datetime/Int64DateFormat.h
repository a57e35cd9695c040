// CInt64DateFormat: TypeInt64 dates in FILETIME units, shown and read without any time zone.
#ifndef COMMON_DATETIME_INT64DATEFORMAT_H
#define COMMON_DATETIME_INT64DATEFORMAT_H

#include "common/datetime/detail/DateFlagsFormat.h"

namespace Quorix
{
namespace Common
{

// Shows a FILETIME value (100-nanosecond intervals since 1 January 1601) with the calendar fields its
// DateTimeFlags select (date bits, and time bits with milliseconds) in the date order and with the date
// separator of CDateTimeSettings; the clock fields are joined by ':' and the milliseconds by '.', whatever
// the settings. No time-zone conversion: the fields are those of the value itself. A negative value shows
// as the empty text. Reading refuses a text that supplies none of the shown fields (a date when the flags
// show one, else a time) and any field out of its range (years 1601-30827); fields the text leaves out
// start from 1 January 2000 00:00:00.000. Flags ShowYear2 | ShowMonth | ShowDay unless restored from a
// record (there is no flags constructor); the record is the version and the flags.
class CInt64DateFormat : public CDateFlagsFormat<CInt64DateFormat>
{
public:
    CInt64DateFormat();

    std::string FormatInt64Stl(long long value, CDataObject* object) const override;
    bool ParseInt64Stl(const std::string& text, long long& out, CDataObject* object) const override;

    virtual int GetFlags() const; // the DateTimeFlags set

    static std::string StaticClassName(); // "Common::CInt64DateFormat"
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_DATETIME_INT64DATEFORMAT_H
