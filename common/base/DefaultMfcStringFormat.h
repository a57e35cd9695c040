// CDefaultMfcStringFormat: the identity format of CString values.
#ifndef COMMON_BASE_DEFAULTMFCSTRINGFORMAT_H
#define COMMON_BASE_DEFAULTMFCSTRINGFORMAT_H

#include "common/base/detail/NamedFormat.h"

namespace Quorix
{
namespace Common
{

// The text of a CString value is the string itself and every text is accepted as it stands. Serves only
// its own string kind: a std::string value gives empty text. No settings; the record is the version.
class CDefaultMfcStringFormat : public CNamedFormat<CDefaultMfcStringFormat>
{
public:
    CDefaultMfcStringFormat();

    CString FormatMfcStringMfc(const CString& value, CDataObject* object) const override;
    bool ParseMfcStringMfc(const CString& text, CString& out, CDataObject* object) const override;
    std::string FormatMfcStringStl(const CString& value, CDataObject* object) const override;
    bool ParseMfcStringStl(const std::string& text, CString& out, CDataObject* object) const override;

    static std::string StaticClassName(); // "Common::CDefaultMfcStringFormat"
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_DEFAULTMFCSTRINGFORMAT_H
