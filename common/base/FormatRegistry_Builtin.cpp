// The library's own formats, registered when the format registry is first built.
// Every format of the library adds its line to kBuiltinFormats; see Format.h.
#include "common/base/Format.h"

#include "common/base/BoolFormat.h"
#include "common/base/DefaultMfcStringFormat.h"
#include "common/base/DefaultStlStringFormat.h"
#include "common/base/EmptyFormat.h"
#include "common/numeric/FloatFormat.h"
#include "common/base/detail/FormatRegistryImpl.h"
#include "common/datetime/Int64DateFormat.h"
#include "common/numeric/IntegerFormat.h"
#include "common/datetime/LongDateFormat.h"
#include "common/objects/LongEnumFormat.h"
#include "common/datetime/LongMsecTimeFormat.h"

namespace Quorix
{
namespace Common
{

namespace
{
struct BuiltinFormat
{
    std::string (*className)(); // the class's StaticClassName
    FormatFactory factory;      // the class's CreateInstance
};

// Naming CreateInstance here also keeps each format's object file in every program that links the
// registry, so a format is creatable by name even when the program never names its class.
const BuiltinFormat kBuiltinFormats[] = {
    {&CEmptyFormat::StaticClassName, &CEmptyFormat::CreateInstance},
    {&CBoolFormat::StaticClassName, &CBoolFormat::CreateInstance},
    {&CDefaultStlStringFormat::StaticClassName, &CDefaultStlStringFormat::CreateInstance},
    {&CDefaultMfcStringFormat::StaticClassName, &CDefaultMfcStringFormat::CreateInstance},
    {&CCharFormat::StaticClassName, &CCharFormat::CreateInstance},
    {&CUCharFormat::StaticClassName, &CUCharFormat::CreateInstance},
    {&CShortFormat::StaticClassName, &CShortFormat::CreateInstance},
    {&CUShortFormat::StaticClassName, &CUShortFormat::CreateInstance},
    {&CLongFormat::StaticClassName, &CLongFormat::CreateInstance},
    {&CULongFormat::StaticClassName, &CULongFormat::CreateInstance},
    {&CInt64Format::StaticClassName, &CInt64Format::CreateInstance},
    {&CFloatFormat::StaticClassName, &CFloatFormat::CreateInstance},
    {&CDoubleFormat::StaticClassName, &CDoubleFormat::CreateInstance},
    {&CLongEnumFormat::StaticClassName, &CLongEnumFormat::CreateInstance},
    {&CLongDateFormat::StaticClassName, &CLongDateFormat::CreateInstance},
    {&CLongMsecTimeFormat::StaticClassName, &CLongMsecTimeFormat::CreateInstance},
    {&CInt64DateFormat::StaticClassName, &CInt64DateFormat::CreateInstance},
};
} // namespace

// Runs inside the registry's construction: it must not go through Instance().
void CFormatRegistry::AddBuiltinFormats()
{
    for (const BuiltinFormat& format : kBuiltinFormats)
        m_pImpl->formats.Add(format.className(), format.factory);
}

} // namespace Common
} // namespace Quorix
