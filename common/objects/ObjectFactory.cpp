// CObjectFactory: class name -> creator, under the factory's lock.
#include "common/objects/ObjectFactory.h"

#include "common/base/detail/NamedRegistry.h"

namespace Quorix
{
namespace Common
{

struct CObjectFactory::Impl
{
    CNamedRegistry<CDataObject> creators; // class name -> ObjectCreator
};

CObjectFactory::CObjectFactory() : m_pImpl(new Impl)
{
}

CObjectFactory::~CObjectFactory()
{
}

// A function-local static, so the first caller builds it whatever the order of static initialisation.
CObjectFactory& CObjectFactory::Instance()
{
    static CObjectFactory factory;
    return factory;
}

bool CObjectFactory::Register(const std::string& className, ObjectCreator creator)
{
    return Instance().m_pImpl->creators.Add(className, creator);
}

CDataObject* CObjectFactory::Create(const std::string& className)
{
    return Instance().m_pImpl->creators.Create(className);
}

} // namespace Common
} // namespace Quorix
