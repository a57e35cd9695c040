// CSettingsRecord: each field type mapped to its serializer read and write.
#include "common/base/detail/SettingsRecord.h"

#include "common/base/Serializer.h"

namespace Quorix
{
namespace Common
{

namespace
{
// The serializer's read or write of one field, by its mode.
template<typename T, typename Write>
void Transfer(CSerializer& serializer, T& value, CSerializer& (CSerializer::*read)(T&), Write write)
{
    if (serializer.IsRestoring())
        (serializer.*read)(value);
    else
        (serializer.*write)(value);
}
} // namespace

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

// int and signed char travel as the serializer's long and char.
CSettingsRecord& CSettingsRecord::Exchange(int& value)
{
    long stored = value;
    Exchange(stored);
    value = static_cast<int>(stored);
    return *this;
}

CSettingsRecord& CSettingsRecord::Exchange(signed char& value)
{
    char stored = static_cast<char>(value);
    Exchange(stored);
    value = static_cast<signed char>(stored);
    return *this;
}

CSettingsRecord& CSettingsRecord::Exchange(long& value)
{
    Transfer(m_serializer, value, &CSerializer::ReadLong, &CSerializer::WriteLong);
    return *this;
}

CSettingsRecord& CSettingsRecord::Exchange(bool& value)
{
    Transfer(m_serializer, value, &CSerializer::ReadBool, &CSerializer::WriteBool);
    return *this;
}

CSettingsRecord& CSettingsRecord::Exchange(char& value)
{
    Transfer(m_serializer, value, &CSerializer::ReadChar, &CSerializer::WriteChar);
    return *this;
}

CSettingsRecord& CSettingsRecord::Exchange(std::string& value)
{
    Transfer(m_serializer, value, &CSerializer::ReadStlString, &CSerializer::WriteStlString);
    return *this;
}

} // namespace Common
} // namespace Quorix
