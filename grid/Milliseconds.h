// The grid's millisecond clock.
#ifndef GRID_MILLISECONDS_H
#define GRID_MILLISECONDS_H

namespace Quorix
{
namespace GUI
{

// Milliseconds since the first call, from the system tick count (32-bit, wraps with it). Any thread.
int GetMilliseconds();

} // namespace GUI
} // namespace Quorix

#endif
