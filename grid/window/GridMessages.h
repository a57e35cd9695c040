// Registered window messages of the grid window.
#ifndef GRID_WINDOW_GRIDMESSAGES_H
#define GRID_WINDOW_GRIDMESSAGES_H

#include <windows.h>

namespace Quorix
{
namespace GUI
{

// "Quorix.Grid.SyncMessage": sent by a CGrid operation called on a foreign thread, and posted by the grid to
// itself for deferred requests; received by the grid window. wParam: a GridSyncOp code; lParam: the single
// argument, the address of an argument record on the sender's stack, or a heap record the handler frees.
extern const UINT g_gridSyncMessage;

// "Quorix.ColorPicker": registered before the program starts; nothing sends or handles it.
extern const UINT g_colorPickerMessage;

} // namespace GUI
} // namespace Quorix

#endif
