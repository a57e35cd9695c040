// Taking one sample of one side of a case at one size, in this process or in a fresh one.
#ifndef BENCH_BENCHSAMPLE_H
#define BENCH_BENCHSAMPLE_H

#include "bench/BenchCase.h"

namespace QxBench
{

// Makes a trial, times its Run on the performance counter and destroys it; the trial's own figure, when it
// gives one, replaces the time. NaN when the side is absent, the trial fails or throws.
double SampleInProcess(const BenchCase& c, BenchSide side, int n);

// Runs this program again as "--trial CASE SIDE N" and reads the figure the child prints; NaN when the child
// fails, prints no figure or runs past its deadline (it is then terminated).
double SampleInChild(const BenchCase& c, BenchSide side, int n);

// The child's half: one in-process sample, printed as "figure VALUE" (or "figure failed") on `out`.
// Returns the process exit code: 0 with a figure, 1 when the sample failed, 2 for an unknown case or side.
int RunChildTrial(const CBenchRegistry& registry, const char* caseName, const char* sideName, int n);

// Hands out the messages waiting for this thread (posted requests, late paints, destroyed windows' leftovers),
// so a trial measures from a quiet queue and the next one starts clean.
void PumpPending();

} // namespace QxBench

#endif
