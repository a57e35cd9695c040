// The colour scheme of a grid.
#ifndef GRID_VIEW_GRIDAPPEARANCE_H
#define GRID_VIEW_GRIDAPPEARANCE_H

namespace Quorix
{
namespace GUI
{

// The process-wide defaults hold one; every grid starts with a copy. A plain value, copied by assignment.
// NOTE: holds no colours yet; nothing is painted so far.
class CGridAppearance
{
};

} // namespace GUI
} // namespace Quorix

#endif
