// A benchmark case: a named piece of work run at several sizes by the grid and by a baseline.
#ifndef BENCH_BENCHCASE_H
#define BENCH_BENCHCASE_H

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QxBench
{

// One sample of one side at one size. The constructor prepares the world (untimed), Run does the measured
// work once, the destructor tears the world down (untimed). A fresh trial is made for every repetition; all
// three run on the program's main thread, which owns the windows a trial creates.
class IBenchTrial
{
public:
    virtual ~IBenchTrial() = default;

    // The runner times this call. A trial whose figure is a narrower interval or not a time at all
    // (post-to-receipt latency, bytes per row) returns that figure, which replaces the runner's time;
    // a NaN figure marks a failed sample.
    virtual std::optional<double> Run() = 0;
};

using TrialFactory = std::function<std::unique_ptr<IBenchTrial>(int n)>;

enum class BenchUnit
{
    Milliseconds,
    BytesPerRow,
    Paints, // WM_PAINT messages handled
};

enum class BenchSide
{
    Grid,
    Baseline,
};

// How one side is run; absent while `make` is empty.
struct BenchSideSpec
{
    TrialFactory make; // builds one trial for size n
    int maxN = 0;      // largest size this side runs; 0 runs every size of the case
};

struct BenchCase
{
    std::string name;         // command-line name, e.g. "insert-sorted"
    std::string what;         // one line: what is measured
    std::string baselineName; // what the baseline is ("ListView", "PostMessage"); empty when none exists
    BenchUnit unit = BenchUnit::Milliseconds;
    std::vector<int> sizes; // ascending
    bool isolated = false;  // every sample runs in a fresh process, so freed memory of earlier work is not reused
    double flatLimit = 0;   // > 0: the figure at the largest size may exceed the smallest size's by this factor
    BenchSideSpec grid;
    BenchSideSpec baseline;

    const BenchSideSpec& Side(BenchSide side) const { return side == BenchSide::Grid ? grid : baseline; }
    BenchSideSpec& Side(BenchSide side) { return side == BenchSide::Grid ? grid : baseline; }
};

// Whether `side` of `c` runs at size n.
bool RunsAt(const BenchCase& c, BenchSide side, int n);

const char* SideName(BenchSide side);
const char* UnitName(BenchUnit unit);

// The cases in the order they are declared and reported. Owned by the program's main function and used on its
// thread only.
class CBenchRegistry
{
public:
    // Refuses (false) a case without a name or sizes, with sizes out of order, or whose name is taken.
    bool AddCase(BenchCase c);

    // Installs one side of a declared case; false when no case has that name.
    bool SetSide(const std::string& caseName, BenchSide side, TrialFactory make, int maxN = 0);

    const BenchCase* Find(const std::string& name) const;
    const std::vector<BenchCase>& Cases() const { return m_cases; }

private:
    std::vector<BenchCase> m_cases; // in declaration order, names unique
};

} // namespace QxBench

#endif
