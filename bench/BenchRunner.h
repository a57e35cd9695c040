// The table-driven runner: runs every case at its sizes and prints the report.
#ifndef BENCH_BENCHRUNNER_H
#define BENCH_BENCHRUNNER_H

#include <cstdio>
#include <string>

namespace QxBench
{

class CBenchRegistry;

struct RunOptions
{
    bool quick = false;   // small sizes and fewer samples only
    std::string onlyCase; // run just this case; empty runs all
};

// Prints each case with its sizes and sides, running nothing.
void ListCases(const CBenchRegistry& registry, std::FILE* out);

// Runs the cases and prints the figure table, the growth between sizes and the flatness checks on `out`,
// progress on stderr. Returns the number of figures that failed (0 when every sample worked); -1 when
// `onlyCase` names no case.
int RunReport(const CBenchRegistry& registry, const RunOptions& options, std::FILE* out);

} // namespace QxBench

#endif
