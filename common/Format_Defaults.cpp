// CFormat::GetDefaultFormat: the shared default format of each value type.
#include "common/Format.h"

#include "common/BoolFormat.h"
#include "common/DefaultMfcStringFormat.h"
#include "common/DefaultStlStringFormat.h"
#include "common/EmptyFormat.h"
#include "common/Value.h"

namespace Quorix
{
namespace Common
{

namespace
{
// Each default is built on its first request and lives until exit; callers never delete it.
CFormat* EmptyDefault()
{
    static CEmptyFormat format(TypeNone);
    return &format;
}

CFormat* PointerDefault()
{
    static CEmptyFormat format(TypePointer);
    return &format;
}

CFormat* MfcStringDefault()
{
    static CDefaultMfcStringFormat format;
    return &format;
}

CFormat* StlStringDefault()
{
    static CDefaultStlStringFormat format;
    return &format;
}

CFormat* BoolDefault()
{
    static CBoolFormat format;
    return &format;
}
} // namespace

CFormat* CFormat::GetDefaultFormat(int type)
{
    switch (type)
    {
    case TypeMfcString:
        return MfcStringDefault();
    case TypeStlString:
        return StlStringDefault();
    case TypeBool:
        return BoolDefault();
    case TypePointer:
        return PointerDefault();
    default:
        // NOTE: the integer and floating-point defaults join here once their formats exist.
        return EmptyDefault();
    }
}

} // namespace Common
} // namespace Quorix
