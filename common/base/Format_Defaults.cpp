// CFormat::GetDefaultFormat: the shared default format of each value type.
#include "common/base/Format.h"

#include "common/base/BoolFormat.h"
#include "common/base/DefaultMfcStringFormat.h"
#include "common/base/DefaultStlStringFormat.h"
#include "common/base/EmptyFormat.h"
#include "common/base/Value.h"
#include "common/base/detail/ValueTypeTraits.h"
#include "common/numeric/FloatFormat.h"
#include "common/numeric/IntegerFormat.h"

#include <type_traits>

namespace Quorix
{
namespace Common
{

namespace
{
// Each default is built with its class's default settings on its first request and lives until exit;
// callers never delete it. An empty format serves the type it is the default of.
template<typename Trait> CFormat* SharedDefault(Trait)
{
    typedef typename Trait::DefaultFormat Format;
    if constexpr (std::is_same<Format, CEmptyFormat>::value)
    {
        static CEmptyFormat format(Trait::kType);
        return &format;
    }
    else
    {
        static Format format;
        return &format;
    }
}

CFormat* EmptyDefault()
{
    static CEmptyFormat format(TypeNone);
    return &format;
}
} // namespace

CFormat* CFormat::GetDefaultFormat(int type)
{
    return VisitValueType(type, [](auto trait) { return SharedDefault(trait); }, EmptyDefault());
}

} // namespace Common
} // namespace Quorix
