// The grid's millisecond clock.
#include "grid/Milliseconds.h"

#include <windows.h>

namespace Quorix
{
namespace GUI
{

int GetMilliseconds()
{
    static const DWORD start = GetTickCount();
    return static_cast<int>(GetTickCount() - start);
}

} // namespace GUI
} // namespace Quorix
