// Tooltip text providers.
#ifndef PRESENTATION_DRAW_ITOOLTIP_H
#define PRESENTATION_DRAW_ITOOLTIP_H

#include "grid/IAutoDelete.h"

namespace Quorix
{
namespace GUI
{

// Gives the text of a cell's tooltip; installed with CGrid::SetTooltip.
// NOTE: declares no text operations yet; no tooltip is shown so far.
class ITooltip : public IAutoDelete
{
};

} // namespace GUI
} // namespace Quorix

#endif
