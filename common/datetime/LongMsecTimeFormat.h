// CLongMsecTimeFormat: TypeLong durations, a signed count of milliseconds, as days and clock text.
#ifndef COMMON_DATETIME_LONGMSECTIMEFORMAT_H
#define COMMON_DATETIME_LONGMSECTIMEFORMAT_H

#include "common/base/detail/NamedFormat.h"

#include <string>

namespace Quorix
{
namespace Common
{

// The units a duration shows.
enum DurationFlags
{
    ShowDays = 0x01,
    ShowHours = 0x02,
    ShowMinutes = 0x04,
    ShowSeconds = 0x08,
    ShowMilliseconds = 0x10
};

// Shows a duration in the units its flags select: "1 1:01:01.500" (days, then hours:minutes:seconds and
// milliseconds behind '.'), the largest shown unit carrying the whole count of its kind; with the zero
// fill off, leading units that are zero are left out. A day suffix follows the day count and a time
// suffix the time; negative durations carry "-". The marks are fixed: the date and time settings are
// not read. Reading accepts the same texts: the units must form one unbroken run, digits after the last
// separator of the time are a fraction of a second when milliseconds are shown, only the largest unit the
// text supplies may exceed its range, and the result must fit in 32 bits. The record is the version, the
// flags, the zero fill, the day suffix and the time suffix. Owns its two suffix strings.
class CLongMsecTimeFormat : public CNamedFormat<CLongMsecTimeFormat>
{
public:
    CLongMsecTimeFormat(); // hours, minutes, seconds and milliseconds; no zero fill, no suffixes
    CLongMsecTimeFormat(int flags, bool zeroFill, const std::string& timeSuffix, const std::string& daySuffix);

    std::string FormatLongStl(long value, CDataObject* object) const override;
    bool ParseLongStl(const std::string& text, long& out, CDataObject* object) const override;

    bool IsDateTimeFormat() const override;
    void Serialize(CSerializer& serializer) override;

    virtual int GetFlags() const; // the DurationFlags set

    static std::string StaticClassName(); // "Common::CLongMsecTimeFormat"

private:
    // The settings in the order of the record.
    struct Settings
    {
        int flags;              // DurationFlags: units shown and read
        bool zeroFill;          // show every selected unit, zero-padded
        std::string daySuffix;  // written right after the day count
        std::string timeSuffix; // written right after the time
    };

    static void ExchangeSettings(CSettingsRecord& record, Settings& settings); // the record after the version

    Settings m_settings; // changed only by Serialize after construction
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_DATETIME_LONGMSECTIMEFORMAT_H
