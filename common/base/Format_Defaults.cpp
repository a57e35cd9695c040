// CFormat::GetDefaultFormat: the shared default format of each value type.
#include "common/base/Format.h"

#include "common/base/BoolFormat.h"
#include "common/base/DefaultMfcStringFormat.h"
#include "common/base/DefaultStlStringFormat.h"
#include "common/base/EmptyFormat.h"
#include "common/base/Value.h"
#include "common/numeric/FloatFormat.h"
#include "common/numeric/IntegerFormat.h"

namespace Quorix
{
namespace Common
{

namespace
{
// Each default is built with its class's default settings on its first request and lives until exit;
// callers never delete it.
template<typename Format> CFormat* SharedDefault()
{
    static Format format;
    return &format;
}

CFormat* PointerDefault()
{
    static CEmptyFormat format(TypePointer);
    return &format;
}
} // namespace

CFormat* CFormat::GetDefaultFormat(int type)
{
    switch (type)
    {
    case TypeMfcString:
        return SharedDefault<CDefaultMfcStringFormat>();
    case TypeStlString:
        return SharedDefault<CDefaultStlStringFormat>();
    case TypeChar:
        return SharedDefault<CCharFormat>();
    case TypeUChar:
        return SharedDefault<CUCharFormat>();
    case TypeShort:
        return SharedDefault<CShortFormat>();
    case TypeUShort:
        return SharedDefault<CUShortFormat>();
    case TypeLong:
        return SharedDefault<CLongFormat>();
    case TypeULong:
        return SharedDefault<CULongFormat>();
    case TypeInt64:
        return SharedDefault<CInt64Format>();
    case TypeBool:
        return SharedDefault<CBoolFormat>();
    case TypeFloat:
        return SharedDefault<CFloatFormat>();
    case TypeDouble:
        return SharedDefault<CDoubleFormat>();
    case TypePointer:
        return PointerDefault();
    default:
        return SharedDefault<CEmptyFormat>();
    }
}

} // namespace Common
} // namespace Quorix
