// CDefaultMfcStringFormat: CString values as themselves; here the CString forms do the work.
#include "common/base/DefaultMfcStringFormat.h"

#include "common/base/Value.h"

namespace Quorix
{
namespace Common
{

// Passes CString values through unchanged in both directions. The CString methods hold the rule,
// and the std::string methods convert and then call them, so a change to the rule belongs in the
// CString pair alone.
CDefaultMfcStringFormat::CDefaultMfcStringFormat() : CNamedFormat(TypeMfcString)
{
}

CString CDefaultMfcStringFormat::FormatMfcStringMfc(const CString& value, CDataObject*) const
{
    return value;
}

std::string CDefaultMfcStringFormat::FormatMfcStringStl(const CString& value, CDataObject* object) const
{
    return ToStlString(FormatMfcStringMfc(value, object));
}

bool CDefaultMfcStringFormat::ParseMfcStringMfc(const CString& text, CString& out, CDataObject*) const
{
    out = text;
    return true;
}

// Converts the text first and returns the CString form's answer, which is true for every text, the
// empty one included.
bool CDefaultMfcStringFormat::ParseMfcStringStl(const std::string& text, CString& out, CDataObject* object) const
{
    return ParseMfcStringMfc(ToMfcString(text), out, object);
}

std::string CDefaultMfcStringFormat::StaticClassName()
{
    return "Common::CDefaultMfcStringFormat";
}

} // namespace Common
} // namespace Quorix
