// The process-wide map from data objects to the rows that show them.
#ifndef GRID_DISPATCH_DISPATCHREGISTRY_H
#define GRID_DISPATCH_DISPATCHREGISTRY_H

#include <memory>

namespace Quorix
{
namespace Common
{
class CDataObject;
}

namespace GUI
{

class CGridItem;

// Pairs (object, row), ordered by object, pairs of one object in insertion order; a row binds its object here.
// NOTE: holds the pairs only: no dispatcher window and no change sink on the objects yet, so nothing is
// delivered. Any thread; every operation takes the registry's lock.
class CDispatchRegistry
{
public:
    static CDispatchRegistry& Instance(); // built on first use, destroyed at exit

    // Both non-null, else nothing. A row is subscribed once per binding.
    void Subscribe(Common::CDataObject* object, CGridItem* row);
    // Erases the first equal pair; nothing for a null argument or a pair that is not there.
    void Unsubscribe(Common::CDataObject* object, CGridItem* row);
    bool IsSubscribed(Common::CDataObject* object, CGridItem* row) const; // false for a null argument
    bool HasSubscribers(Common::CDataObject* object) const;               // false for null

    CDispatchRegistry(const CDispatchRegistry&) = delete;
    CDispatchRegistry& operator=(const CDispatchRegistry&) = delete;

private:
    CDispatchRegistry();
    ~CDispatchRegistry();

    struct Impl;
    std::unique_ptr<Impl> m_pImpl; // owned
};

} // namespace GUI
} // namespace Quorix

#endif
