// CBoolFormat: "true"/"false" out, exactly those words (any case, blanks ignored) back in.
#include "common/base/BoolFormat.h"

#include "common/base/Value.h"
#include "common/base/detail/TextScan.h"

namespace Quorix
{
namespace Common
{

namespace
{
const std::string& TrueText()
{
    static const std::string text("true");
    return text;
}

const std::string& FalseText()
{
    static const std::string text("false");
    return text;
}
} // namespace

CBoolFormat::CBoolFormat() : CNamedFormat(TypeBool)
{
}

std::string CBoolFormat::FormatBoolStl(bool value, CDataObject*) const
{
    return value ? TrueText() : FalseText();
}

bool CBoolFormat::ParseBoolStl(const std::string& text, bool& out, CDataObject*) const
{
    std::string word;
    word.reserve(text.size());
    for (char ch : text)
    {
        if (!TextScan::IsBlank(ch))
            word += TextScan::LowerAscii(ch);
    }
    // Only the format's own words: anything else ("1", "yes", empty) is refused, not read as false.
    if (word == TrueText())
        out = true;
    else if (word == FalseText())
        out = false;
    else
        return false;
    return true;
}

std::string CBoolFormat::StaticClassName()
{
    return "Common::CBoolFormat";
}

} // namespace Common
} // namespace Quorix
