// The dispatcher's registered message, registered by a static initialiser before the program starts.
#include "grid/dispatch/DispatcherMessages.h"

namespace Quorix
{
namespace GUI
{

const UINT g_dispatcherSyncMessage = RegisterWindowMessageA("Quorix.Grid.Dispatcher.SyncMessage");

} // namespace GUI
} // namespace Quorix
