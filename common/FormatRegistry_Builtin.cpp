// The library's own formats, registered when the format registry is first built.
// Every format of the library adds its line to kBuiltinFormats; see Format.h.
#include "common/Format.h"

#include "common/BoolFormat.h"
#include "common/DefaultMfcStringFormat.h"
#include "common/DefaultStlStringFormat.h"
#include "common/EmptyFormat.h"
#include "common/FormatRegistryImpl.h"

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
