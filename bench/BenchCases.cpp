// Declarations of the cases: names, sizes, units and what each one measures. Sides are installed elsewhere.
#include "bench/BenchCases.h"

#include "bench/BenchCase.h"

namespace QxBench
{

namespace
{
// Steps of ten let PrintGrowth compare like with like: linear work shows as about x10 between
// neighbours.
const std::vector<int> kRowCounts = {1000, 10000, 100000, 1000000};
const std::vector<int> kChangeCounts = {1000, 10000, 100000};
// The expand-collapse case works on a subtree of 10^4 rows, so its grid cannot be smaller than
// that.
const std::vector<int> kTreeRowCounts = {10000, 100000, 1000000};
// The burst is one size: its N is the number of changes.
const std::vector<int> kBurstSizes = {10000};
// A full paint of the largest list may cost at most this much more than one of the smallest list.
const double kPaintFlatLimit = 1.10;

// Leaves isolated, flatLimit and both sides at their defaults. A case that needs isolation or a
// limit sets it on the returned object before registering it, and RunsAt stays false for both
// sides until SetSide gives them a factory.
BenchCase Declare(const char* name, const char* what, const char* baselineName, BenchUnit unit,
                  const std::vector<int>& sizes)
{
    BenchCase c;
    c.name = name;
    c.what = what;
    c.baselineName = baselineName;
    c.unit = unit;
    c.sizes = sizes;
    return c;
}
} // namespace

bool DeclareCases(CBenchRegistry& registry)
{
    // The &= form still makes every registration after one has been refused, where && would skip
    // the rest; a single refusal is enough to make the result false.
    bool ok = true;
    // AddCase appends, so the order of these calls is the order of the listing and of the report.
    ok &= registry.AddCase(Declare(kCaseInsertSorted,
                                   "add N rows of six text columns; grid sorted on two levels, list view with "
                                   "redraw off",
                                   "ListView", BenchUnit::Milliseconds, kRowCounts));
    ok &= registry.AddCase(Declare(kCaseResort,
                                   "full re-sort of N rows on another column (LVM_SORTITEMS over the "
                                   "application's text keys)",
                                   "ListView", BenchUnit::Milliseconds, kRowCounts));
    ok &= registry.AddCase(Declare(kCaseWorkerChanges,
                                   "N random value changes made on a worker thread, first post to last receipt "
                                   "on the GUI thread",
                                   "PostMessage", BenchUnit::Milliseconds, kChangeCounts));
    // There is no baseline to name here; the report prints the empty name as "-".
    ok &=
        registry.AddCase(Declare(kCaseExpandCollapse, "expand and collapse a subtree of 10^4 rows in a grid of N rows",
                                 "", BenchUnit::Milliseconds, kTreeRowCounts));

    BenchCase perRow = Declare(kCaseMemoryPerRow, "working-set growth per row, without the application's objects",
                               "ListView", BenchUnit::BytesPerRow, kRowCounts);
    // Must be set before AddCase, which takes its own copy: a change made to this object
    // afterwards would not reach the registry.
    perRow.isolated = true;
    ok &= registry.AddCase(perRow);
    BenchCase appObjects = Declare(kCaseMemoryAppObjects,
                                   "working-set growth per row of the application's objects alone (the share "
                                   "left out of memory-per-row)",
                                   "ListView", BenchUnit::BytesPerRow, kRowCounts);
    // This figure is working-set growth as well, so it needs a fresh process for the same reason
    // as memory-per-row.
    appObjects.isolated = true;
    ok &= registry.AddCase(appObjects);

    BenchCase paintFull = Declare(kCasePaintFull, "one full paint of an 800x600 window showing N rows", "ListView",
                                  BenchUnit::Milliseconds, kRowCounts);
    // With a limit of 1.10, a paint that takes 2.00 ms at the smallest size may take up to 2.20 ms
    // at the largest one measured.
    paintFull.flatLimit = kPaintFlatLimit;
    ok &= registry.AddCase(paintFull);
    ok &= registry.AddCase(Declare(kCasePaintScrollRow,
                                   "scroll an 800x600 window showing N rows down by one row, with its paint",
                                   "ListView", BenchUnit::Milliseconds, kRowCounts));
    // With a single size there is no step between sizes, so this case gets a table row but no
    // growth line.
    ok &= registry.AddCase(Declare(kCaseHighlightBurst,
                                   "10^4 changes to the top 20 rows with highlighting on, until all are delivered "
                                   "and nothing is left to paint",
                                   "ListView", BenchUnit::Milliseconds, kBurstSizes));
    // A trial yields one figure in one unit, so the paint count of the burst needs a case of its
    // own beside the time.
    ok &= registry.AddCase(Declare(kCaseHighlightBurstPaints, "WM_PAINTs handled during the highlight burst",
                                   "ListView", BenchUnit::Paints, kBurstSizes));
    return ok;
}

} // namespace QxBench
