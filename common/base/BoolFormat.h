// CBoolFormat: TypeBool values as "true" and "false".
#ifndef COMMON_BASE_BOOLFORMAT_H
#define COMMON_BASE_BOOLFORMAT_H

#include "common/base/detail/NamedFormat.h"

namespace Quorix
{
namespace Common
{

// Shows true as "true" and false as "false"; reads back exactly those two words, in any letter case and
// with blanks, tabs and line breaks anywhere ignored. No settings; the record is the version alone.
class CBoolFormat : public CNamedFormat<CBoolFormat>
{
public:
    CBoolFormat();

    std::string FormatBoolStl(bool value, CDataObject* object) const override;
    bool ParseBoolStl(const std::string& text, bool& out, CDataObject* object) const override;

    static std::string StaticClassName(); // "Common::CBoolFormat"
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_BOOLFORMAT_H
