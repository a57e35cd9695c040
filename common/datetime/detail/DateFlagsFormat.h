// CDateFlagsFormat: the part the two date formats share.
#ifndef COMMON_DATETIME_DETAIL_DATEFLAGSFORMAT_H
#define COMMON_DATETIME_DETAIL_DATEFLAGSFORMAT_H

#include "common/base/detail/NamedFormat.h"
#include "common/datetime/DateTimeSettings.h"

namespace Quorix
{
namespace Common
{

// Sits between CNamedFormat and a date format (CLongDateFormat, CInt64DateFormat): keeps the DateTimeFlags
// word, 14 (ShowYear2 | ShowMonth | ShowDay) unless given, and stores it in the record {int32 version 1,
// int32 flags}; the format is a date-time format. Derived converts the values and answers GetFlags (whose
// slot differs between the two).
template<typename Derived> class CDateFlagsFormat : public CNamedFormat<Derived>
{
public:
    bool IsDateTimeFormat() const override { return true; }

    void Serialize(CSerializer& serializer) override { this->SerializeSettings(serializer, m_flags, &ExchangeFlags); }

protected:
    explicit CDateFlagsFormat(int type, int flags = ShowYear2 | ShowMonth | ShowDay)
        : CNamedFormat<Derived>(type), m_flags(flags)
    {
    }

    int m_flags; // DateTimeFlags: fields shown and read; changed only by Serialize after construction

private:
    static void ExchangeFlags(CSettingsRecord& record, int& flags) { record.Exchange(flags); }
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_DATETIME_DETAIL_DATEFLAGSFORMAT_H
