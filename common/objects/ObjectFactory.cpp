// CObjectFactory: class name -> creator, under the factory's lock.
#include "common/objects/ObjectFactory.h"

#include "common/base/CritSection.h"

#include <map>

namespace Quorix
{
namespace Common
{

struct CObjectFactory::Impl
{
    CCritSection lock;                             // held for every whole call, creator runs included
    std::map<std::string, ObjectCreator> creators; // by class name, byte-wise order; first creator wins
};

CObjectFactory::CObjectFactory() : m_pImpl(new Impl)
{
}

CObjectFactory::~CObjectFactory()
{
    delete m_pImpl;
}

// A function-local static, so the first caller builds it whatever the order of static initialisation.
CObjectFactory& CObjectFactory::Instance()
{
    static CObjectFactory factory;
    return factory;
}

bool CObjectFactory::Register(const std::string& className, ObjectCreator creator)
{
    Impl& impl = *Instance().m_pImpl;
    CScopedLock guard(impl.lock);
    return impl.creators.insert(std::make_pair(className, creator)).second;
}

CDataObject* CObjectFactory::Create(const std::string& className)
{
    Impl& impl = *Instance().m_pImpl;
    CScopedLock guard(impl.lock);
    std::map<std::string, ObjectCreator>::const_iterator found = impl.creators.find(className);
    if (found == impl.creators.end() || found->second == nullptr)
        return nullptr;
    return found->second();
}

} // namespace Common
} // namespace Quorix
