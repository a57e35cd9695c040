// CDefaultStlStringFormat: the identity format of std::string values.
#ifndef COMMON_BASE_DEFAULTSTLSTRINGFORMAT_H
#define COMMON_BASE_DEFAULTSTLSTRINGFORMAT_H

#include "common/base/detail/NamedFormat.h"

namespace Quorix
{
namespace Common
{

// The text of a std::string value is the string itself and every text is accepted as it stands. Serves
// only its own string kind: a CString value gives empty text. No settings; the record is the version.
class CDefaultStlStringFormat : public CNamedFormat<CDefaultStlStringFormat>
{
public:
    CDefaultStlStringFormat();

    std::string FormatStlStringStl(const std::string& value, CDataObject* object) const override;
    bool ParseStlStringStl(const std::string& text, std::string& out, CDataObject* object) const override;

    static std::string StaticClassName(); // "Common::CDefaultStlStringFormat"
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_DEFAULTSTLSTRINGFORMAT_H
