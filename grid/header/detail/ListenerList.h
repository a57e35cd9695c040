// CListenerList: the listener list shared by columns and headers.
#ifndef GRID_HEADER_DETAIL_LISTENERLIST_H
#define GRID_HEADER_DETAIL_LISTENERLIST_H

#include "common/base/CritSection.h"

#include <algorithm>
#include <vector>

namespace Quorix
{
namespace GUI
{

// Listeners in the order they were added, each once, under their own lock. Callers notify from a snapshot, so
// the lock is never held while a listener runs and a listener may advise or unadvise from its callback. Any
// thread may call it.
template<class Listener> class CListenerList
{
public:
    // Null and a listener already in the list are ignored.
    void Add(Listener* listener)
    {
        if (listener == nullptr)
            return;
        Common::CScopedLock guard(m_lock);
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
            m_listeners.push_back(listener);
    }

    void Remove(Listener* listener)
    {
        Common::CScopedLock guard(m_lock);
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    }

    std::vector<Listener*> Snapshot()
    {
        Common::CScopedLock guard(m_lock);
        return m_listeners;
    }

private:
    Common::CCritSection m_lock;        // guards m_listeners; never held while a listener runs
    std::vector<Listener*> m_listeners; // not owned; in the order they were added
};

} // namespace GUI
} // namespace Quorix

#endif // GRID_HEADER_DETAIL_LISTENERLIST_H
