// The library's own formats, registered when the format registry is first built.
// Every format of the library adds its line to kBuiltinFormats; see Format.h.
#include "common/Format.h"

#include "common/BoolFormat.h"
#include "common/DefaultMfcStringFormat.h"
#include "common/DefaultStlStringFormat.h"
#include "common/EmptyFormat.h"
#include "common/FloatFormat.h"
#include "common/FormatRegistryImpl.h"
#include "common/Int64DateFormat.h"
#include "common/IntegerFormat.h"
#include "common/LongDateFormat.h"
#include "common/LongEnumFormat.h"
#include "common/LongMsecTimeFormat.h"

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
        m_pImpl->Add(format.className(), format.factory);
}

} // namespace Common
} // namespace Quorix
