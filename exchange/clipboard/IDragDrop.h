// OLE drag and drop of grid rows.
#ifndef EXCHANGE_CLIPBOARD_IDRAGDROP_H
#define EXCHANGE_CLIPBOARD_IDRAGDROP_H

#include "grid/IAutoDelete.h"

namespace Quorix
{
namespace GUI
{

// Installed with CGrid::SetDragDrop; without one the grid uses the default of CGridDefaults.
// NOTE: declares no exchange operations yet.
class IDragDrop : public virtual IAutoDelete
{
};

} // namespace GUI
} // namespace Quorix

#endif
