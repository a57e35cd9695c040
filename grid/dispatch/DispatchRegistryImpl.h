// Private part of CDispatchRegistry; included by its own sources and its tests only.
#ifndef GRID_DISPATCH_DISPATCHREGISTRYIMPL_H
#define GRID_DISPATCH_DISPATCHREGISTRYIMPL_H

#include "common/base/CritSection.h"
#include "grid/dispatch/DispatchRegistry.h"
#include "grid/dispatch/Dispatcher.h"

#include <map>
#include <vector>

namespace Quorix
{
namespace GUI
{

// Invariants: a pair (object, row) is present at most once; pairs of one object keep their insertion order
// (multimap inserts at the end of an equal range); removing holds exactly the objects whose RemoveObject runs
// (more than one when a handler destroys another object meanwhile).
struct CDispatchRegistry::Impl
{
    typedef std::multimap<Common::CDataObject*, CGridItem*> Pairs;

    explicit Impl(CDispatchRegistry* owner) : dispatcher(owner) {}

    // The pair's position, or pairs.end(); lock held by the caller.
    Pairs::iterator FindPair(Common::CDataObject* object, CGridItem* row);
    // Appends the object's rows in pair order; lock held by the caller.
    void CopyRows(Common::CDataObject* object, std::vector<CGridItem*>& out) const;

    Pairs pairs;                                // object -> rows showing it, ordered by object address
    mutable Common::CCritSection lock;          // re-entrant; guards pairs, removing and observer
    CDispatcher dispatcher;                     // the sink added to every object with a pair, and its window
    std::vector<Common::CDataObject*> removing; // inside their destructors: Unsubscribe leaves their sinks alone
    IDeliveryObserver* observer = nullptr;      // not owned; told of each change Dispatch hands to rows; null none
};

} // namespace GUI
} // namespace Quorix

#endif
