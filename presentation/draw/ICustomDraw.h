// The hook through which a grid draws and measures what it shows.
#ifndef PRESENTATION_DRAW_ICUSTOMDRAW_H
#define PRESENTATION_DRAW_ICUSTOMDRAW_H

#include "grid/IAutoDelete.h"

namespace Quorix
{
namespace GUI
{

// Installed into a grid with CGrid::SetCustomDraw; without one the grid uses the default of CGridDefaults.
// NOTE: declares no drawing operations yet; the grid draws nothing through it so far.
class ICustomDraw : public virtual IAutoDelete
{
};

} // namespace GUI
} // namespace Quorix

#endif
