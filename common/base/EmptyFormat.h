// CEmptyFormat: shows every value as empty text and accepts no text.
#ifndef COMMON_BASE_EMPTYFORMAT_H
#define COMMON_BASE_EMPTYFORMAT_H

#include "common/base/detail/NamedFormat.h"

namespace Quorix
{
namespace Common
{

// The default format of TypePointer and of the codes without a format of their own. It keeps the type
// code it was given, but the code is not stored: one created by the registry has type 0. Every
// conversion, the four dispatchers included, answers empty text or false and never writes an out-value:
// the base's answers, since it overrides no conversion.
class CEmptyFormat : public CNamedFormat<CEmptyFormat>
{
public:
    CEmptyFormat(); // type 0, as the registry creates it
    explicit CEmptyFormat(int type);

    static std::string StaticClassName(); // "Common::CEmptyFormat"
};

} // namespace Common
} // namespace Quorix

#endif // COMMON_BASE_EMPTYFORMAT_H
