// CDefaultStlStringFormat: std::string values as themselves.
#include "common/base/DefaultStlStringFormat.h"

#include "common/base/Value.h"

namespace Quorix
{
namespace Common
{

// Passes std::string values through unchanged in both directions, copying the text and keeping no
// state of its own.
CDefaultStlStringFormat::CDefaultStlStringFormat() : CNamedFormat(TypeStlString)
{
}

std::string CDefaultStlStringFormat::FormatStlStringStl(const std::string& value, CDataObject*) const
{
    return value;
}

// Empty text is accepted too: it clears out and returns true, so an empty result is not a failure.
bool CDefaultStlStringFormat::ParseStlStringStl(const std::string& text, std::string& out, CDataObject*) const
{
    out = text;
    return true;
}

std::string CDefaultStlStringFormat::StaticClassName()
{
    return "Common::CDefaultStlStringFormat";
}

} // namespace Common
} // namespace Quorix
