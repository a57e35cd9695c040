// The registered window message of the hidden dispatcher window.
#ifndef GRID_DISPATCH_DISPATCHERMESSAGES_H
#define GRID_DISPATCH_DISPATCHERMESSAGES_H

#include <windows.h>

namespace Quorix
{
namespace GUI
{

// "Quorix.Grid.Dispatcher.SyncMessage", received by the dispatcher window; wParam is a DispatcherSyncCode.
// kDrainChanges: posted by the dispatcher to itself when its change queue stops being empty; lParam 0.
// kRemoveObject: sent by a thread that destroys a data object; lParam the CDataObject* (its address only).
extern const UINT g_dispatcherSyncMessage;

enum DispatcherSyncCode
{
    kDrainChanges = 0,
    kRemoveObject = 1,
};

} // namespace GUI
} // namespace Quorix

#endif
