// The two meters of the benchmark: the performance counter and the process's working set.
#ifndef BENCH_BENCHCLOCK_H
#define BENCH_BENCHCLOCK_H

#include <cstddef>

namespace QxBench
{

// Milliseconds on the performance counter since an arbitrary origin; safe on any thread.
double NowMs();

// The process's working set in bytes (GetProcessMemoryInfo); 0 when the system does not tell.
size_t WorkingSetBytes();

} // namespace QxBench

#endif
