// The process-wide registry of live grids.
#ifndef GRID_WINDOW_GRIDREGISTRY_H
#define GRID_WINDOW_GRIDREGISTRY_H

#include "common/base/CritSection.h"
#include "grid/window/Grid.h"

#include <map>

namespace Quorix
{
namespace GUI
{

// Maps each live CGrid to its implementation, and counts the calls that run on a grid from threads that may race
// with its destruction, so the destructor can wait for them. Every operation holds the lock for its own run only;
// no caller's code (a handler, a notification) ever runs under it. Any thread.
class CGridRegistry
{
public:
    static CGridRegistry& Instance();

    // False when the grid is present already (nothing changes then).
    bool Register(CGrid* grid, CGrid::CGridImpl* impl);
    // Refuses new calls on the grid, waits until the calls in flight have left (running this thread's sent
    // messages meanwhile, so a call sent to this thread finishes), then erases it. True when it was present.
    bool Unregister(CGrid* grid);
    // The implementation of a live grid of this process; null for anything else (also a stale pointer).
    CGrid::CGridImpl* Find(CWnd* window) const;

    // Starts a call on the grid: its implementation, or null when the grid is not live (the call must not run).
    // A call on a thread that may race with the destruction (not the grid's own thread; before the window exists,
    // not the thread that registered the grid) is counted: *counted is set and it must end with one Leave.
    CGrid::CGridImpl* Enter(const CGrid* grid, bool* counted);
    void Leave(const CGrid* grid);

    CGridRegistry(const CGridRegistry&) = delete;
    CGridRegistry& operator=(const CGridRegistry&) = delete;

private:
    CGridRegistry();
    ~CGridRegistry();

    struct Entry
    {
        CGrid::CGridImpl* impl; // not owned
        DWORD creatorThread;    // the thread that registered the grid
        int inFlight;           // counted calls running now
        bool closing;           // Unregister runs: no new calls
    };

    mutable Common::CCritSection m_lock; // guards m_grids
    std::map<const CWnd*, Entry> m_grids;
    HANDLE m_hLeft; // owned; set when a counted call of a closing grid left
};

} // namespace GUI
} // namespace Quorix

#endif
