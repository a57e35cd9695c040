// Performance counter and working set.
#include "bench/BenchClock.h"

#include <windows.h>

#include <psapi.h>

namespace QxBench
{

namespace
{
const double kMsPerSecond = 1000.0;
} // namespace

double NowMs()
{
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    // The counter is converted to double before it is multiplied, so the product cannot overflow
    // 64-bit integers. A count of 5000000 at 10000000 ticks per second gives 500 ms.
    return double(now.QuadPart) * kMsPerSecond / double(frequency.QuadPart);
}

size_t WorkingSetBytes()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)))
        return 0;
    return counters.WorkingSetSize;
}

} // namespace QxBench
