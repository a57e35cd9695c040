// CSettingsRecord: one code path that stores or restores the settings fields of a format's record.
#ifndef COMMON_BASE_DETAIL_SETTINGSRECORD_H
#define COMMON_BASE_DETAIL_SETTINGSRECORD_H

#include <string>

namespace Quorix
{
namespace Common
{

class CSerializer;

// Writes each field it is handed when the serializer stores and reads it when the serializer restores,
// so a format lists its settings once for both ways. The field's C++ type picks the stored width: int
// and long are int32, bool one byte (any non-zero byte reads as true), char and signed char one byte,
// std::string a serializer string. Short input raises the serializer's exception part way through the
// list; CNamedFormat::SerializeSettings hands in a copy so that nothing is changed then. Points to the
// serializer, which outlives it; one thread.
class CSettingsRecord
{
public:
    explicit CSettingsRecord(CSerializer& serializer);

    bool IsRestoring() const;
    CSerializer& Serializer() const; // for records with variable parts (item lists)

    CSettingsRecord& Exchange(int& value);
    CSettingsRecord& Exchange(long& value);
    CSettingsRecord& Exchange(bool& value);
    CSettingsRecord& Exchange(char& value);
    CSettingsRecord& Exchange(signed char& value);
    CSettingsRecord& Exchange(std::string& value);

private:
    CSerializer& m_serializer; // not owned, outlives this object
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_DETAIL_SETTINGSRECORD_H
