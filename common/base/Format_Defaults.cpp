// CFormat::GetDefaultFormat: the shared default format of each value type.
#include "common/base/Format.h"

#include "common/base/BoolFormat.h"
#include "common/base/DefaultMfcStringFormat.h"
#include "common/base/DefaultStlStringFormat.h"
#include "common/base/EmptyFormat.h"
#include "common/numeric/FloatFormat.h"
#include "common/numeric/IntegerFormat.h"
#include "common/base/Value.h"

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

CFormat* CharDefault()
{
    static CCharFormat format(IntegerModeChar, true, true, true);
    return &format;
}

CFormat* UCharDefault()
{
    static CUCharFormat format(IntegerModeChar, true, true, true);
    return &format;
}

CFormat* ShortDefault()
{
    static CShortFormat format(IntegerModeDecimal, true, ' ', true, true);
    return &format;
}

CFormat* UShortDefault()
{
    static CUShortFormat format(IntegerModeDecimal, true, ' ', true, true);
    return &format;
}

CFormat* LongDefault()
{
    static CLongFormat format(IntegerModeDecimal, true, ' ', true, false);
    return &format;
}

CFormat* ULongDefault()
{
    static CULongFormat format(IntegerModeDecimal, true, ' ', true, false);
    return &format;
}

CFormat* Int64Default()
{
    static CInt64Format format(IntegerModeDecimal, true, ' ', true, false);
    return &format;
}

CFormat* FloatDefault()
{
    static CFloatFormat format(2, false, true, 0, 0, ' ');
    return &format;
}

CFormat* DoubleDefault()
{
    static CDoubleFormat format(3, false, true, 0, 0, ' ');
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
    case TypeChar:
        return CharDefault();
    case TypeUChar:
        return UCharDefault();
    case TypeShort:
        return ShortDefault();
    case TypeUShort:
        return UShortDefault();
    case TypeLong:
        return LongDefault();
    case TypeULong:
        return ULongDefault();
    case TypeInt64:
        return Int64Default();
    case TypeBool:
        return BoolDefault();
    case TypeFloat:
        return FloatDefault();
    case TypeDouble:
        return DoubleDefault();
    case TypePointer:
        return PointerDefault();
    default:
        return EmptyDefault();
    }
}

} // namespace Common
} // namespace Quorix
