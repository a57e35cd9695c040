// CFormatRegistry: the process-wide table from format class name to factory.
#include "common/base/Format.h"

#include "common/base/detail/FormatRegistryImpl.h"

namespace Quorix
{
namespace Common
{

CFormatRegistry::CFormatRegistry() : m_pImpl(new Impl)
{
    AddBuiltinFormats();
}

CFormatRegistry::~CFormatRegistry()
{
}

// A function-local static, so the first caller builds it whatever the order of static initialisation.
CFormatRegistry& CFormatRegistry::Instance()
{
    static CFormatRegistry registry;
    return registry;
}

bool CFormatRegistry::Register(const std::string& className, FormatFactory factory)
{
    return Instance().m_pImpl->formats.Add(className, factory);
}

CFormat* CFormatRegistry::Create(const std::string& className)
{
    return Instance().m_pImpl->formats.Create(className);
}

CFormatRegistration::CFormatRegistration(const std::string& className, FormatFactory factory)
{
    CFormatRegistry::Register(className, factory);
}

} // namespace Common
} // namespace Quorix
