// The subscription registry: pairs of data object and row under one lock.
#include "grid/dispatch/DispatchRegistry.h"

#include "common/base/CritSection.h"

#include <map>

namespace Quorix
{
namespace GUI
{

using Common::CDataObject;

struct CDispatchRegistry::Impl
{
    std::multimap<CDataObject*, CGridItem*> pairs; // pairs of one object in insertion order
    mutable Common::CCritSection lock;             // guards pairs; re-entrant for its thread
};

CDispatchRegistry& CDispatchRegistry::Instance()
{
    static CDispatchRegistry registry;
    return registry;
}

CDispatchRegistry::CDispatchRegistry() : m_pImpl(new Impl)
{
}

CDispatchRegistry::~CDispatchRegistry() = default;

void CDispatchRegistry::Subscribe(CDataObject* object, CGridItem* row)
{
    if (object == nullptr || row == nullptr)
        return;
    Common::CScopedLock guard(m_pImpl->lock);
    m_pImpl->pairs.emplace(object, row); // after the object's present pairs
}

void CDispatchRegistry::Unsubscribe(CDataObject* object, CGridItem* row)
{
    if (object == nullptr || row == nullptr)
        return;
    Common::CScopedLock guard(m_pImpl->lock);
    const auto range = m_pImpl->pairs.equal_range(object);
    for (auto it = range.first; it != range.second; ++it)
    {
        if (it->second == row)
        {
            m_pImpl->pairs.erase(it);
            return;
        }
    }
}

bool CDispatchRegistry::IsSubscribed(CDataObject* object, CGridItem* row) const
{
    if (object == nullptr || row == nullptr)
        return false;
    Common::CScopedLock guard(m_pImpl->lock);
    const auto range = m_pImpl->pairs.equal_range(object);
    for (auto it = range.first; it != range.second; ++it)
    {
        if (it->second == row)
            return true;
    }
    return false;
}

bool CDispatchRegistry::HasSubscribers(CDataObject* object) const
{
    if (object == nullptr)
        return false;
    Common::CScopedLock guard(m_pImpl->lock);
    return m_pImpl->pairs.count(object) != 0;
}

} // namespace GUI
} // namespace Quorix
