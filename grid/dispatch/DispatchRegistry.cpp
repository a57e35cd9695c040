// CDispatchRegistry: the subscriptions of rows to data objects, and delivery of changes and removals to rows.
//
// Subscribe/Unsubscribe -> the pair under the lock -> the object's sink list after the lock is released.
// CDispatcher wake-up -> Dispatch -> lock -> copy the object's rows -> CGridItem::Update for each row still
//   subscribed.
// Object destructor -> CDispatcher::OnObjectDestroyed -> RemoveObject -> lock, mark as removing -> each row still
//   subscribed: its grid removes it, or a detached row is deleted -> erase what is left.
#include "grid/dispatch/DispatchRegistry.h"

#include "grid/dispatch/DispatchRegistryImpl.h"
#include "grid/dispatch/UpdateRecord.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/window/GridImpl.h"

#include <algorithm>
#include <iterator>

namespace Quorix
{
namespace GUI
{

using Common::CDataObject;
using Common::CScopedLock;

namespace
{
bool IsGridList(int kind)
{
    return kind == ListFixed || kind == ListScrolling;
}

// Marks an object as being removed for one RemoveObject, also when a row handler throws.
class CRemovalMark
{
public:
    CRemovalMark(std::vector<CDataObject*>& removing, CDataObject* object) : m_removing(removing)
    {
        m_removing.push_back(object);
    }
    ~CRemovalMark() { m_removing.pop_back(); }
    CRemovalMark(const CRemovalMark&) = delete;
    CRemovalMark& operator=(const CRemovalMark&) = delete;

private:
    std::vector<CDataObject*>& m_removing; // not owned; the registry's list, guarded by its lock
};
} // namespace

bool ObjectRows::Contains(const CGridItem* row) const
{
    if (first == row)
        return row != nullptr;
    return more && std::find(more->begin(), more->end(), row) != more->end();
}

void ObjectRows::Add(CGridItem* row)
{
    if (first == nullptr)
    {
        first = row;
        return;
    }
    if (!more)
        more.reset(new std::vector<CGridItem*>);
    more->push_back(row);
}

bool ObjectRows::Remove(const CGridItem* row)
{
    if (row == nullptr)
        return false;
    if (first == row)
    {
        first = more ? more->front() : nullptr;
        if (more)
            more->erase(more->begin());
    }
    else
    {
        if (!more)
            return false;
        const auto it = std::find(more->begin(), more->end(), row);
        if (it == more->end())
            return false;
        more->erase(it);
    }
    if (more && more->empty())
        more.reset();
    return true;
}

void ObjectRows::AppendTo(std::vector<CGridItem*>& out) const
{
    if (first != nullptr)
        out.push_back(first);
    if (more)
        out.insert(out.end(), more->begin(), more->end());
}

bool CDispatchRegistry::Impl::HasPair(CDataObject* object, const CGridItem* row) const
{
    const ObjectRows* rows = pairs.Find(object);
    return rows != nullptr && rows->Contains(row);
}

void CDispatchRegistry::Impl::CopyRows(CDataObject* object, std::vector<CGridItem*>& out) const
{
    const ObjectRows* rows = pairs.Find(object);
    if (rows != nullptr)
        rows->AppendTo(out);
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
    // Objects that still have rows at exit outlive this registry: they must not call a freed sink later.
    std::vector<CDataObject*> objects;
    {
        CScopedLock guard(m_pImpl->lock);
        for (const Impl::Pairs::Entry entry : m_pImpl->pairs)
            objects.push_back(entry.key);
    }
    for (CDataObject* object : objects)
        object->RemoveSink(&m_pImpl->dispatcher);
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
        ObjectRows* rows = m_pImpl->pairs.FindOrInsert(object);
        first = rows->IsEmpty();
        rows->Add(row);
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
        ObjectRows* rows = m_pImpl->pairs.Find(object);
        if (rows == nullptr || !rows->Remove(row))
            return;
        const bool alone = rows->IsEmpty();
        if (alone)
            m_pImpl->pairs.Erase(object);
        last =
            alone && std::find(m_pImpl->removing.begin(), m_pImpl->removing.end(), object) == m_pImpl->removing.end();
    }
    if (last)
        object->RemoveSink(&m_pImpl->dispatcher);
}

bool CDispatchRegistry::IsSubscribed(CDataObject* object, CGridItem* row) const
{
    if (object == nullptr || row == nullptr)
        return false;
    CScopedLock guard(m_pImpl->lock);
    return m_pImpl->HasPair(object, row);
}

bool CDispatchRegistry::HasSubscribers(CDataObject* object) const
{
    if (object == nullptr)
        return false;
    CScopedLock guard(m_pImpl->lock);
    return m_pImpl->pairs.Contains(object);
}

void CDispatchRegistry::GetItems(CDataObject* object, std::vector<CGridItem*>* out, CWnd* grid) const
{
    if (object == nullptr || out == nullptr)
        return;
    CScopedLock guard(m_pImpl->lock);
    std::vector<CGridItem*> rows;
    m_pImpl->CopyRows(object, rows);
    for (CGridItem* row : rows)
    {
        CRowList* list = row->GetRowList();
        if (list == nullptr || !IsGridList(list->GetKind()))
            continue;
        if (grid == nullptr || list->GetGrid() == grid)
            out->push_back(row);
    }
}

void CDispatchRegistry::Dispatch(const UpdateRecord& record)
{
    if (record.object == nullptr)
        return;
    CScopedLock guard(m_pImpl->lock);
    if (m_pImpl->observer != nullptr)
        m_pImpl->observer->OnDeliver(record);
    const ObjectRows* found = m_pImpl->pairs.Find(record.object);
    if (found == nullptr || found->IsEmpty())
        return;
    if (found->IsSingle())
    {
        // One row, the usual case: nothing can come after it, so no copy is needed. The handler may change the
        // table, so the entry is not looked at after it.
        found->first->Update(record);
        return;
    }
    // The handlers below may subscribe, unsubscribe or delete rows: walk a copy and skip rows whose pair went.
    std::vector<CGridItem*> rows;
    m_pImpl->CopyRows(record.object, rows);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // No handler has run before the first row, so only later rows can have lost their pair.
        if (i > 0 && !m_pImpl->HasPair(record.object, rows[i]))
            continue;
        rows[i]->Update(record);
    }
}

void CDispatchRegistry::RemoveObject(CDataObject* object)
{
    if (object == nullptr)
        return;
    CScopedLock guard(m_pImpl->lock);
    CRemovalMark mark(m_pImpl->removing, object);
    std::vector<CGridItem*> rows;
    m_pImpl->CopyRows(object, rows);
    for (CGridItem* row : rows)
    {
        // An earlier removal may have taken this row along with its parent.
        if (!m_pImpl->HasPair(object, row))
            continue;
        CRowList* list = row->GetRowList();
        if (list == nullptr || !IsGridList(list->GetKind()) || list->GetGridImpl() == nullptr)
        {
            delete row; // detached: its destructor deletes the subtree and unbinds every row
            continue;
        }
        if (!list->GetGridImpl()->RemoveItem(list, row) && m_pImpl->HasPair(object, row))
            row->SetDataObject(nullptr); // a row its grid would not remove still must not keep the address
    }
    m_pImpl->pairs.Erase(object);
}

} // namespace GUI
} // namespace Quorix
