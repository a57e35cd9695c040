// The cases the benchmark knows, and the functions that give them their sides.
#ifndef BENCH_BENCHCASES_H
#define BENCH_BENCHCASES_H

namespace QxBench
{

class CBenchRegistry;

// Case names, shared by the declarations and by the code that installs a side.
const char kCaseInsertSorted[] = "insert-sorted";
const char kCaseResort[] = "resort";
const char kCaseWorkerChanges[] = "worker-changes";
const char kCaseExpandCollapse[] = "expand-collapse";
const char kCaseMemoryPerRow[] = "memory-per-row";
const char kCaseMemoryAppObjects[] = "memory-app-objects";
const char kCasePaintFull[] = "paint-full";
const char kCasePaintScrollRow[] = "paint-scroll-row";
const char kCaseHighlightBurst[] = "highlight-burst";
const char kCaseHighlightBurstPaints[] = "highlight-paints";

// Declares every case without sides; false when a declaration was refused.
bool DeclareCases(CBenchRegistry& registry);

// Install the baseline sides; false when a case they name is missing.
bool AddListViewBaselines(CBenchRegistry& registry);
bool AddPostMessageBaseline(CBenchRegistry& registry);
// Install the grid's sides.
bool AddGridSides(CBenchRegistry& registry);
bool AddGridPaintSides(CBenchRegistry& registry);

} // namespace QxBench

#endif
