// CDispatchRegistry: the subscriptions of rows to data objects, and delivery of changes and removals to rows.
//
// Subscribe/Unsubscribe -> the pair under the lock -> the object's sink list after the lock is released.
// CDispatcher wake-up -> Dispatch -> lock -> copy the object's rows -> CGridItem::Update for each row still
//   subscribed.
// Object destructor -> CDispatcher::OnObjectDestroyed -> RemoveObject -> lock, busy -> each row still
//   subscribed: its grid removes it, or a detached row is deleted -> erase what is left.
#include "grid/dispatch/DispatchRegistry.h"

#include "grid/dispatch/DispatchRegistryImpl.h"
#include "grid/dispatch/UpdateRecord.h"

namespace Quorix
{
namespace GUI
{

using Common::CDataObject;
using Common::CScopedLock;

CDispatchRegistry::Impl::Pairs::iterator CDispatchRegistry::Impl::FindPair(CDataObject* object, CGridItem* row)
{
    const std::pair<Pairs::iterator, Pairs::iterator> range = pairs.equal_range(object);
    for (Pairs::iterator it = range.first; it != range.second; ++it)
    {
        if (it->second == row)
            return it;
    }
    return pairs.end();
}

CDispatchRegistry& CDispatchRegistry::Instance()
{
    static CDispatchRegistry registry;
    return registry;
}

CDispatchRegistry::CDispatchRegistry() : m_pImpl(new Impl(this))
{
    // A failure leaves changes queued; the dispatcher tries again when rows are bound on its thread.
    m_pImpl->dispatcher.CreateDispatcherWindow();
}

CDispatchRegistry::~CDispatchRegistry()
{
    try
    {
        if (m_pImpl->dispatcher.GetSafeHwnd() != nullptr)
            m_pImpl->dispatcher.DestroyWindow();
    }
    catch (...)
    {
    }
}

CDispatcher& CDispatchRegistry::GetDispatcher()
{
    return m_pImpl->dispatcher;
}

CDispatchRegistry::IDeliveryObserver* CDispatchRegistry::SetDeliveryObserver(IDeliveryObserver* observer)
{
    CScopedLock guard(m_pImpl->lock);
    IDeliveryObserver* previous = m_pImpl->observer;
    m_pImpl->observer = observer;
    return previous;
}

void CDispatchRegistry::Subscribe(CDataObject* object, CGridItem* row)
{
    if (object == nullptr || row == nullptr)
        return;
    bool first = false;
    {
        CScopedLock guard(m_pImpl->lock);
        first = m_pImpl->pairs.count(object) == 0;
        m_pImpl->pairs.insert(Impl::Pairs::value_type(object, row));
    }
    m_pImpl->dispatcher.EnsureWindow();
    // The object's own lock is taken here, never under the registry's.
    if (first)
        object->AddSink(&m_pImpl->dispatcher);
}

void CDispatchRegistry::Unsubscribe(CDataObject* object, CGridItem* row)
{
    if (object == nullptr || row == nullptr)
        return;
    bool last = false;
    {
        CScopedLock guard(m_pImpl->lock);
        Impl::Pairs::iterator it = m_pImpl->FindPair(object, row);
        if (it == m_pImpl->pairs.end())
            return;
        m_pImpl->pairs.erase(it);
        last = !m_pImpl->busy && m_pImpl->pairs.count(object) == 0;
    }
    if (last)
        object->RemoveSink(&m_pImpl->dispatcher);
}

bool CDispatchRegistry::IsSubscribed(CDataObject* object, CGridItem* row) const
{
    if (object == nullptr || row == nullptr)
        return false;
    CScopedLock guard(m_pImpl->lock);
    return m_pImpl->FindPair(object, row) != m_pImpl->pairs.end();
}

bool CDispatchRegistry::HasSubscribers(CDataObject* object) const
{
    if (object == nullptr)
        return false;
    CScopedLock guard(m_pImpl->lock);
    return m_pImpl->pairs.find(object) != m_pImpl->pairs.end();
}

void CDispatchRegistry::GetItems(CDataObject* object, std::vector<CGridItem*>* out, CWnd* grid) const
{
    // NOTE: answers nothing until rows know their list and grid.
    (void)object;
    (void)out;
    (void)grid;
}

void CDispatchRegistry::Dispatch(const UpdateRecord& record)
{
    if (record.object == nullptr)
        return;
    CScopedLock guard(m_pImpl->lock);
    if (m_pImpl->observer != nullptr)
        m_pImpl->observer->OnDeliver(record);
    // NOTE: hands nothing to rows until rows can be updated.
}

void CDispatchRegistry::RemoveObject(CDataObject* object)
{
    if (object == nullptr)
        return;
    CScopedLock guard(m_pImpl->lock);
    m_pImpl->busy = true;
    // NOTE: erases the pairs only until rows can be removed from their grids.
    m_pImpl->pairs.erase(object);
    m_pImpl->busy = false;
}

} // namespace GUI
} // namespace Quorix
