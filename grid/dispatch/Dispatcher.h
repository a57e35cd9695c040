// CDispatcher: the hidden window that carries data-object changes to the GUI thread.
#ifndef GRID_DISPATCH_DISPATCHER_H
#define GRID_DISPATCH_DISPATCHER_H

#include "common/base/CritSection.h"
#include "common/objects/DataObject.h"
#include "grid/dispatch/UpdateRecord.h"
#include "mfc/afxwin.h"

#include <atomic>
#include <deque>

namespace Quorix
{
namespace GUI
{

class CDispatchRegistry;

// The one CDataObject::ISink the library adds to data objects that have rows, and a hidden zero-size pop-up
// window ("Quorix.Grid.Dispatcher") on the thread that made it (the dispatcher thread, the GUI thread).
//
// Changes are kept in the dispatcher's own queue, in the order they were made, and the window is woken by
// one posted message when that queue stops being empty; the wake-up delivers every queued change, each as
// its own delivery. So a burst of changes costs one posted message, never fills the thread's message queue
// and is never lost to a refused post; a change made on the GUI thread still waits for the message loop.
// The destruction of a data object is handled at once on the dispatcher thread and sent from other threads.
//
// Owned by the subscription registry (embedded in its private part); points to that registry.
// The sink operations may be called on any thread; everything else on the dispatcher thread.
class CDispatcher : public CWnd, public Common::CDataObject::ISink
{
public:
    explicit CDispatcher(CDispatchRegistry* registry);
    ~CDispatcher() override;

    // Registers the window class when absent, creates the window on this thread (which becomes the dispatcher
    // thread) and wakes it for changes queued while there was none. True when the window exists. Without a
    // window, changes wait in the queue for a later successful call; nothing is dropped.
    bool CreateDispatcherWindow();
    // CreateDispatcherWindow when there is no window and this is the thread that built the dispatcher; cheap
    // when the window exists. The registry calls it as rows are bound.
    void EnsureWindow();

    // The sink. OnFieldsUpdated does nothing: grids react to single-field changes only.
    void OnFieldsUpdated(const std::set<int>& ids, Common::CDataObject* object) override;
    void OnFieldUpdated(int id, Common::CDataObject* object) override;
    void OnObjectDestroyed(Common::CDataObject* object) override;

    // Queues the change and, when the queue was idle, posts one wake-up. Null object: nothing. Any thread.
    void PostUpdate(int fieldId, Common::CDataObject* object);
    // Delivers queued changes one at a time, in order, until the queue is empty. Dispatcher thread; a
    // handler that pumps messages meanwhile continues the same drain, so the order holds.
    void DeliverQueued();
    // Runs the removal of the object's rows (CDispatchRegistry::RemoveObject) and forgets its queued changes.
    void DeliverRemoval(Common::CDataObject* object);

    DWORD GetDispatcherThread() const; // 0 until the window was created
    size_t GetQueuedCount() const;     // changes waiting for delivery

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSyncMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The change queue. Invariant: wakePending is true from the post of a wake-up until its handler starts,
    // so at most one wake-up waits in the thread's queue; records are in the order their changes were made.
    struct QueueState
    {
        mutable Common::CCritSection lock; // guards the two members below only; never held while rows run
        std::deque<UpdateRecord> records;  // changes not delivered yet, oldest first
        bool wakePending = false;          // a wake-up message is posted and not yet handled
    };

    bool PostWake();
    void WakeIfQueued();

    CDispatchRegistry* m_pRegistry;        // not owned; the registry that embeds this object, outlives it
    std::atomic<HWND> m_hTarget;           // the window while it lives (WM_CREATE to WM_DESTROY); read by any thread
    std::atomic<DWORD> m_dispatcherThread; // thread that made the window; 0 until WM_CREATE; read by any thread
    DWORD m_ownerThread;                   // thread that built this object, the one that may create the window
    QueueState m_queue;
};

} // namespace GUI
} // namespace Quorix

#endif
