// Registered window messages of the grid window, registered by static initialisers before the program starts.
#include "grid/window/GridMessages.h"

namespace Quorix
{
namespace GUI
{

const UINT g_gridSyncMessage = RegisterWindowMessageA("Quorix.Grid.SyncMessage");
const UINT g_colorPickerMessage = RegisterWindowMessageA("Quorix.ColorPicker");

} // namespace GUI
} // namespace Quorix
