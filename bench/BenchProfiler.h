// A sampling profiler for the benchmark: a thread stops the measured thread about once a millisecond and notes
// its instruction pointer and the return addresses of its frame-pointer chain. tools/profile.sh builds the
// program with frame pointers and turns the file into self and inclusive counts per function.
#ifndef BENCH_BENCHPROFILER_H
#define BENCH_BENCHPROFILER_H

#include <string>

namespace QxBench
{

// Starts sampling the calling thread; the samples are written to path when the program ends. False when the
// thread could not be opened or the file cannot be written.
bool StartProfiling(const std::string& path);
void StopProfiling();

} // namespace QxBench

#endif
