// CEmptyFormat: every conversion answers empty text or false (the base's answers).
#include "common/base/EmptyFormat.h"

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

std::string CEmptyFormat::StaticClassName()
{
    return "Common::CEmptyFormat";
}

} // namespace Common
} // namespace Quorix
