// CDefaultStlStringFormat: std::string values as themselves.
#include "common/base/DefaultStlStringFormat.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"

namespace Quorix
{
namespace Common
{

CDefaultStlStringFormat::CDefaultStlStringFormat() : CNamedFormat(TypeStlString)
{
}

CDefaultStlStringFormat::CDefaultStlStringFormat(const CDefaultStlStringFormat& other) : CNamedFormat(other)
{
}

std::string CDefaultStlStringFormat::FormatStlStringStl(const std::string& value, CDataObject*) const
{
    return value;
}

bool CDefaultStlStringFormat::ParseStlStringStl(const std::string& text, std::string& out, CDataObject*) const
{
    out = text;
    return true;
}

void CDefaultStlStringFormat::Serialize(CSerializer& serializer)
{
    SerializeVersion(serializer); // no settings follow
}

std::string CDefaultStlStringFormat::StaticClassName()
{
    return "Common::CDefaultStlStringFormat";
}

CFormat* CDefaultStlStringFormat::CreateInstance()
{
    return new CDefaultStlStringFormat();
}

} // namespace Common
} // namespace Quorix
