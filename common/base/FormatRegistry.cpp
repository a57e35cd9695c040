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
    delete m_pImpl;
}

// A function-local static, so the first caller builds it whatever the order of static initialisation.
CFormatRegistry& CFormatRegistry::Instance()
{
    static CFormatRegistry registry;
    return registry;
}

bool CFormatRegistry::Register(const std::string& className, FormatFactory factory)
{
    Impl& impl = *Instance().m_pImpl;
    CScopedLock guard(impl.lock);
    return impl.Add(className, factory);
}

CFormat* CFormatRegistry::Create(const std::string& className)
{
    Impl& impl = *Instance().m_pImpl;
    CScopedLock guard(impl.lock);
    std::map<std::string, FormatFactory>::const_iterator found = impl.factories.find(className);
    if (found == impl.factories.end() || found->second == nullptr)
        return nullptr;
    return found->second();
}

CFormatRegistration::CFormatRegistration(const std::string& className, FormatFactory factory)
{
    CFormatRegistry::Register(className, factory);
}

} // namespace Common
} // namespace Quorix
