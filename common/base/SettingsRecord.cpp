// CSettingsRecord: each field type mapped to its serializer read and write.
#include "common/base/detail/SettingsRecord.h"

#include "common/base/Serializer.h"

namespace Quorix
{
namespace Common
{

CSettingsRecord::CSettingsRecord(CSerializer& serializer) : m_serializer(serializer)
{
}

bool CSettingsRecord::IsRestoring() const
{
    return m_serializer.IsRestoring() != 0;
}

CSerializer& CSettingsRecord::Serializer() const
{
    return m_serializer;
}

CSettingsRecord& CSettingsRecord::Exchange(int& value)
{
    long stored = value;
    Exchange(stored);
    value = static_cast<int>(stored);
    return *this;
}

CSettingsRecord& CSettingsRecord::Exchange(long& value)
{
    if (IsRestoring())
        m_serializer.ReadLong(value);
    else
        m_serializer.WriteLong(value);
    return *this;
}

CSettingsRecord& CSettingsRecord::Exchange(bool& value)
{
    if (IsRestoring())
        m_serializer.ReadBool(value);
    else
        m_serializer.WriteBool(value);
    return *this;
}

CSettingsRecord& CSettingsRecord::Exchange(char& value)
{
    if (IsRestoring())
        m_serializer.ReadChar(value);
    else
        m_serializer.WriteChar(value);
    return *this;
}

CSettingsRecord& CSettingsRecord::Exchange(signed char& value)
{
    char byte = static_cast<char>(value);
    Exchange(byte);
    value = static_cast<signed char>(byte);
    return *this;
}

CSettingsRecord& CSettingsRecord::Exchange(std::string& value)
{
    if (IsRestoring())
        m_serializer.ReadStlString(value);
    else
        m_serializer.WriteStlString(value);
    return *this;
}

} // namespace Common
} // namespace Quorix
