// CEmptyFormat: every conversion answers empty text or false (the base's answers).
#include "common/EmptyFormat.h"

#include "common/Serializer.h"
#include "common/Value.h"

namespace Quorix
{
namespace Common
{

CEmptyFormat::CEmptyFormat() : CFormat(TypeNone)
{
}

CEmptyFormat::CEmptyFormat(int type) : CFormat(type)
{
}

CEmptyFormat::CEmptyFormat(const CEmptyFormat& other) : CFormat(other)
{
}

CFormat* CEmptyFormat::Clone() const
{
    return new CEmptyFormat(*this);
}

std::string CEmptyFormat::GetClassName() const
{
    return StaticClassName();
}

bool CEmptyFormat::IsSerializable() const
{
    return true;
}

// The type code is not part of the record.
void CEmptyFormat::Serialize(CSerializer& serializer)
{
    SerializeVersion(serializer);
}

std::string CEmptyFormat::StaticClassName()
{
    return "Common::CEmptyFormat";
}

CFormat* CEmptyFormat::CreateInstance()
{
    return new CEmptyFormat(TypeNone);
}

} // namespace Common
} // namespace Quorix
