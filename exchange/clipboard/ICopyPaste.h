// Copy, cut and paste of grid rows.
#ifndef EXCHANGE_CLIPBOARD_ICOPYPASTE_H
#define EXCHANGE_CLIPBOARD_ICOPYPASTE_H

#include "grid/IAutoDelete.h"

namespace Quorix
{
namespace GUI
{

// Installed with CGrid::SetCopyPaste; without one the grid uses the default of CGridDefaults.
// NOTE: declares no exchange operations yet.
class ICopyPaste : public virtual IAutoDelete
{
};

} // namespace GUI
} // namespace Quorix

#endif
