// Private part of CDispatchRegistry; included by its own sources and its tests only.
#ifndef GRID_DISPATCH_DISPATCHREGISTRYIMPL_H
#define GRID_DISPATCH_DISPATCHREGISTRYIMPL_H

#include "common/base/CritSection.h"
#include "grid/dispatch/DispatchRegistry.h"
#include "grid/dispatch/Dispatcher.h"

#include <map>

namespace Quorix
{
namespace GUI
{

// Invariants: a pair (object, row) is present at most once; pairs of one object keep their insertion order
// (multimap inserts at the end of an equal range); busy is true only while RemoveObject runs.
struct CDispatchRegistry::Impl
{
    typedef std::multimap<Common::CDataObject*, CGridItem*> Pairs;

    explicit Impl(CDispatchRegistry* owner) : dispatcher(owner) {}

    // The pair's position, or pairs.end(); lock held by the caller.
    Pairs::iterator FindPair(Common::CDataObject* object, CGridItem* row);

    Pairs pairs;                           // object -> rows showing it, ordered by object address
    mutable Common::CCritSection lock;     // re-entrant; guards pairs, busy and observer
    CDispatcher dispatcher;                // the sink added to every object with a pair, and its window
    bool busy = false;                     // RemoveObject runs: Unsubscribe leaves the object's sinks alone
    IDeliveryObserver* observer = nullptr; // not owned; told of each change Dispatch hands to rows; null none
};

} // namespace GUI
} // namespace Quorix

#endif
