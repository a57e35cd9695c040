// The process-wide registry of subscriptions: which rows, in any grid, show which data object.
#ifndef GRID_DISPATCH_DISPATCHREGISTRY_H
#define GRID_DISPATCH_DISPATCHREGISTRY_H

#include <memory>
#include <vector>

class CWnd;

namespace Quorix
{
namespace Common
{
class CDataObject;
}

namespace GUI
{

class CDispatcher;
class CGridItem;
struct UpdateRecord;

// Maps each data object to the rows bound to it (pairs of one object in insertion order) and owns the hidden
// dispatcher window, the one observer the library adds to every data object that has at least one row.
// Subscribe, Unsubscribe, IsSubscribed, HasSubscribers and GetItems may be called from any thread; Dispatch and
// RemoveObject touch rows and run on the dispatcher's (the GUI) thread. Every operation holds the registry's
// re-entrant lock for its whole run, so row handlers reached from Dispatch or RemoveObject may subscribe and
// unsubscribe again; a data object's own lock is never taken while the registry's is held.
class CDispatchRegistry
{
public:
    // Built on first call (the first grid's constructor), destroyed at process exit.
    static CDispatchRegistry& Instance();

    // Adds the pair; both must be non-null (else nothing). The object's first pair makes the dispatcher one of
    // its sinks, added after the lock is released. A binding subscribes a pair once.
    void Subscribe(Common::CDataObject* object, CGridItem* row);
    // Erases the first pair equal to (object, row), if any. When that was the object's last pair, the
    // dispatcher leaves the object's sinks after the lock is released (not while the object is being removed:
    // it is inside its destructor then and has dropped its sinks already). Null arguments: nothing.
    void Unsubscribe(Common::CDataObject* object, CGridItem* row);
    bool IsSubscribed(Common::CDataObject* object, CGridItem* row) const; // false for null
    bool HasSubscribers(Common::CDataObject* object) const;               // false for null

    // Appends to *out, in pair order, the object's rows that lie in a grid list (not detached) and, when grid
    // is given, belong to that grid window. Null object or out: nothing.
    void GetItems(Common::CDataObject* object, std::vector<CGridItem*>* out, CWnd* grid) const;

    // Hands the change to every row subscribed to its object, in pair order, under the lock for the whole
    // walk (the rows' notifications to their owners included). A row whose pair goes away during the walk
    // gets nothing more; the walk goes on with the pairs that remain. Dispatcher thread only.
    void Dispatch(const UpdateRecord& record);

    // The object is being destroyed: removes each of its rows from its grid (a detached row is deleted) and
    // erases all its pairs. Dispatcher thread only; the dispatcher brings a removal from another thread here.
    void RemoveObject(Common::CDataObject* object);

    // The hidden dispatcher window and sink, owned by the registry.
    CDispatcher& GetDispatcher();

    // Told of each change that Dispatch is about to hand to the object's rows (also when it has none), on the
    // dispatcher thread with the lock held. A seam for tests that record deliveries; the library sets none.
    class IDeliveryObserver
    {
    public:
        virtual ~IDeliveryObserver() = default;
        virtual void OnDeliver(const UpdateRecord& record) = 0;
    };
    // Installs the observer (not owned; null removes it) and answers the previous one.
    IDeliveryObserver* SetDeliveryObserver(IDeliveryObserver* observer);

    CDispatchRegistry(const CDispatchRegistry&) = delete;
    CDispatchRegistry& operator=(const CDispatchRegistry&) = delete;

private:
    struct Impl;

    CDispatchRegistry();
    ~CDispatchRegistry();

    std::unique_ptr<Impl> m_pImpl; // owned, never null
};

} // namespace GUI
} // namespace Quorix

#endif
