// CEmptyFormat: every conversion answers empty text or false (the base's answers).
#include "common/base/EmptyFormat.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"

namespace Quorix
{
namespace Common
{

CEmptyFormat::CEmptyFormat() : CNamedFormat(TypeNone)
{
}

CEmptyFormat::CEmptyFormat(int type) : CNamedFormat(type)
{
}

CEmptyFormat::CEmptyFormat(const CEmptyFormat& other) : CNamedFormat(other)
{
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
