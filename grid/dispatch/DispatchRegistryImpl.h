// Private part of CDispatchRegistry; included by its own sources and its tests only.
#ifndef GRID_DISPATCH_DISPATCHREGISTRYIMPL_H
#define GRID_DISPATCH_DISPATCHREGISTRYIMPL_H

#include "common/base/CritSection.h"
#include "common/base/PointerMap.h"
#include "grid/dispatch/DispatchRegistry.h"
#include "grid/dispatch/Dispatcher.h"

#include <memory>
#include <vector>

namespace Quorix
{
namespace GUI
{

// The rows bound to one object, in the order they were bound; the first one inline, as most objects are shown
// by one row.
struct ObjectRows
{
    bool IsEmpty() const { return first == nullptr; }
    bool IsSingle() const { return first != nullptr && !more; }
    bool Contains(const CGridItem* row) const;
    void Add(CGridItem* row);
    bool Remove(const CGridItem* row); // false when the row is not there
    void AppendTo(std::vector<CGridItem*>& out) const;

    CGridItem* first = nullptr;                    // null: no row
    std::unique_ptr<std::vector<CGridItem*>> more; // the rows after the first; null when there are none
};

// Invariants: a pair (object, row) is present at most once; an object has an entry only while it has rows;
// removing holds exactly the objects whose RemoveObject runs (more than one when a handler destroys another
// object meanwhile).
struct CDispatchRegistry::Impl
{
    // Hashed: every row bound or unbound looks its object up, and a large grid binds as many objects as rows.
    // Flat, so binding an object allocates nothing but the table's occasional growth. A value pointer from it
    // lasts until the next subscription change: never keep one across a call that may run row handlers.
    typedef Common::CPointerMap<Common::CDataObject, ObjectRows> Pairs;

    explicit Impl(CDispatchRegistry* owner) : dispatcher(owner) {}

    // Whether the pair is present; lock held by the caller.
    bool HasPair(Common::CDataObject* object, const CGridItem* row) const;
    // Appends the object's rows in binding order; lock held by the caller.
    void CopyRows(Common::CDataObject* object, std::vector<CGridItem*>& out) const;

    Pairs pairs;                                // object -> rows showing it
    mutable Common::CCritSection lock;          // re-entrant; guards pairs, removing and observer
    CDispatcher dispatcher;                     // the sink added to every object with a pair, and its window
    std::vector<Common::CDataObject*> removing; // inside their destructors: Unsubscribe leaves their sinks alone
    IDeliveryObserver* observer = nullptr;      // not owned; told of each change Dispatch hands to rows; null none
};

} // namespace GUI
} // namespace Quorix

#endif
