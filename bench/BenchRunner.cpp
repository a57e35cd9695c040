// The runner: samples each side of each case at each size, takes medians and prints the report.
//   RunReport -> per case and size: Repetitions() rounds of one sample per side (SampleInProcess or
//                SampleInChild) -> Median per side -> one table row;
//             -> then PrintGrowth and PrintFlatness over the collected figures.
#include "bench/BenchRunner.h"

#include "bench/BenchCase.h"
#include "bench/BenchSample.h"
#include "bench/BenchStats.h"

#include <cmath>
#include <limits>
#include <vector>

namespace QxBench
{

namespace
{
// Inclusive: a size of exactly 10000 still runs in a quick run.
const int kQuickMaxN = 10000;
const int kRepetitions = 5;
const int kQuickRepetitions = 3;
// Large sizes and fresh processes cost seconds per sample: fewer of them still give a median.
const int kLargeN = 100000;
const int kLargeRepetitions = 3;
const int kFigureChars = 32;
// Also the order in which the sides take turns within a round.
const BenchSide kSides[] = {BenchSide::Grid, BenchSide::Baseline};
const int kSideCount = 2;

// The median figures of one case at one size; NaN where a side failed, `ran` false where it did not run.
struct SizeFigures
{
    int n;
    // Holds 0, not NaN, where the side did not run, so check `ran` before reading it.
    double value[kSideCount];
    bool ran[kSideCount];
};

// The table code uses these positions directly: 0 is the grid and 1 the baseline.
int SideIndex(BenchSide side)
{
    return side == BenchSide::Grid ? 0 : 1;
}

int Repetitions(const BenchCase& c, int n, bool quick)
{
    // Quick mode decides first, whatever the size or isolation of the case.
    if (quick)
        return kQuickRepetitions;
    // An isolated case gets 3 samples even at N = 1000; an ordinary one gets 5 at 10000 and 3 at
    // 100000.
    return c.isolated || n >= kLargeN ? kLargeRepetitions : kRepetitions;
}

std::string FormatFigure(double value, BenchUnit unit)
{
    // NaN is how a failed sample travels through the runner, and it becomes a word only here.
    if (!std::isfinite(value))
        return "failed";
    char text[kFigureChars];
    // Times below 10 ms keep three decimals and longer ones a single decimal: 9.8765 prints as
    // 9.877 ms, 12.34 as 12.3 ms.
    if (unit == BenchUnit::BytesPerRow)
        std::snprintf(text, sizeof(text), "%.0f B/row", value);
    else if (unit == BenchUnit::Paints)
        std::snprintf(text, sizeof(text), "%.0f paints", value);
    else if (value < 10)
        std::snprintf(text, sizeof(text), "%.3f ms", value);
    else
        std::snprintf(text, sizeof(text), "%.1f ms", value);
    return text;
}

std::string FormatRatio(double ratio)
{
    // Covers a side that failed or did not run, and also a division by a zero figure.
    if (!std::isfinite(ratio))
        return "-";
    char text[kFigureChars];
    std::snprintf(text, sizeof(text), "%.2f", ratio);
    return text;
}

void PrintTableHead(std::FILE* out)
{
    std::fprintf(out, "%-20s %9s %16s %16s %14s  %s\n", "case", "N", "grid", "baseline", "grid/baseline",
                 "baseline is");
}

void PrintTableRow(std::FILE* out, const BenchCase& c, const SizeFigures& f)
{
    const std::string grid = f.ran[0] ? FormatFigure(f.value[0], c.unit) : "-";
    const std::string baseline = f.ran[1] ? FormatFigure(f.value[1], c.unit) : "-";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Below 1 the grid's figure is the smaller one: 3 ms against 6 ms prints 0.50. A failed side
    // has a NaN figure, which makes the ratio NaN too.
    const double ratio = f.ran[0] && f.ran[1] ? f.value[0] / f.value[1] : nan;
    std::fprintf(out, "%-20s %9d %16s %16s %14s  %s\n", c.name.c_str(), f.n, grid.c_str(), baseline.c_str(),
                 FormatRatio(ratio).c_str(), c.baselineName.empty() ? "-" : c.baselineName.c_str());
    // Flushed per row, so that finished rows are visible during a long run and are not lost if a
    // later case ends the program.
    std::fflush(out);
}

// Ratios of consecutive measured sizes of each side, next to linear and N log N growth.
void PrintGrowth(std::FILE* out, const BenchCase& c, const std::vector<SizeFigures>& figures)
{
    for (BenchSide side : kSides)
    {
        const int s = SideIndex(side);
        // The last size at which this side ran. It stays null until the first such size, so a side
        // measured at one size prints no line.
        const SizeFigures* previous = nullptr;
        for (const SizeFigures& f : figures)
        {
            if (!f.ran[s])
                continue;
            if (previous)
            {
                // For example, 2 ms at N = 1000 and 40 ms at N = 10000 is a ratio of 20 where
                // linear work would give 10, and k in figure ~ N^k is about 1.30.
                const GrowthStep step = Growth(previous->n, previous->value[s], f.n, f.value[s]);
                // The dash stays in place unless a finite exponent overwrites it.
                char exponent[kFigureChars] = "-";
                if (std::isfinite(step.exponent))
                    std::snprintf(exponent, sizeof(exponent), "%.2f", step.exponent);
                std::fprintf(out, "%-20s %-8s %8d -> %-8d x%-8s (N x%.1f, N log N x%.1f)  k=%s\n", c.name.c_str(),
                             SideName(side), previous->n, f.n, FormatRatio(step.figureRatio).c_str(), step.nRatio,
                             step.nLogNRatio, exponent);
            }
            previous = &f;
        }
    }
}

// For cases whose figure must not grow with N: largest size against smallest, checked against the limit.
void PrintFlatness(std::FILE* out, const BenchCase& c, const std::vector<SizeFigures>& figures)
{
    // Zero is the default and means that the case makes no promise of flatness.
    if (c.flatLimit <= 0)
        return;
    for (BenchSide side : kSides)
    {
        const int s = SideIndex(side);
        // Sizes ascend, so the first and last entries that ran are the smallest and largest
        // measured.
        const SizeFigures* first = nullptr;
        const SizeFigures* last = nullptr;
        for (const SizeFigures& f : figures)
        {
            if (!f.ran[s])
                continue;
            if (!first)
                first = &f;
            last = &f;
        }
        // Nothing to compare when the side ran at no size or at just one.
        if (!first || first == last)
            continue;
        const double ratio = last->value[s] / first->value[s];
        // The finite test comes first because comparing NaN with the limit is false and would read
        // as OVER. With a limit of 1.10, going from 2.0 to 2.3 ms gives 1.15, which is OVER; a
        // ratio equal to the limit is within.
        const char* verdict = !std::isfinite(ratio) ? "failed" : ratio <= c.flatLimit ? "within" : "OVER";
        std::fprintf(out, "%-20s %-8s N=%d against N=%d: x%s, %s the limit x%.2f\n", c.name.c_str(), SideName(side),
                     last->n, first->n, FormatRatio(ratio).c_str(), verdict, c.flatLimit);
    }
}

std::string SizeList(const std::vector<int>& sizes)
{
    std::string list;
    for (int n : sizes)
        list += (list.empty() ? "" : ", ") + std::to_string(n);
    return list;
}

std::string DescribeSide(const BenchCase& c, BenchSide side)
{
    const BenchSideSpec& spec = c.Side(side);
    if (!spec.make)
        return "absent";
    // A baseline is described by its name where it has one, such as "ListView up to N=100000" when
    // maxN is 100000.
    std::string text = side == BenchSide::Baseline && !c.baselineName.empty() ? c.baselineName : "present";
    if (spec.maxN > 0)
        text += " up to N=" + std::to_string(spec.maxN);
    return text;
}
} // namespace

void ListCases(const CBenchRegistry& registry, std::FILE* out)
{
    for (const BenchCase& c : registry.Cases())
    {
        std::fprintf(out, "%s\n  %s\n  unit %s; N = %s%s\n  grid: %s; baseline: %s\n", c.name.c_str(), c.what.c_str(),
                     UnitName(c.unit), SizeList(c.sizes).c_str(), c.isolated ? "; each sample in a fresh process" : "",
                     DescribeSide(c, BenchSide::Grid).c_str(), DescribeSide(c, BenchSide::Baseline).c_str());
    }
}

int RunReport(const CBenchRegistry& registry, const RunOptions& options, std::FILE* out)
{
    // Checked before anything is printed, so an unknown name leaves `out` untouched. The negative
    // value cannot be mistaken for a count of failures.
    if (!options.onlyCase.empty() && !registry.Find(options.onlyCase))
        return -1;
    if (options.quick)
        std::fprintf(out, "Quorix Grid benchmark, quick run: N up to %d, medians of %d samples\n", kQuickMaxN,
                     kQuickRepetitions);
    else
        std::fprintf(out,
                     "Quorix Grid benchmark, full run: medians of %d samples (%d at N >= %d and in fresh "
                     "processes)\n",
                     kRepetitions, kLargeRepetitions, kLargeN);
    std::fprintf(out, "Times in ms per operation, memory in bytes per row; \"-\" where a side does not run.\n\n");
    PrintTableHead(out);

    int failed = 0;
    // Kept until every case has run, because the growth and flatness sections follow the whole
    // table. The pointers stay valid since the registry is not changed during the run.
    std::vector<std::pair<const BenchCase*, std::vector<SizeFigures>>> all;
    for (const BenchCase& c : registry.Cases())
    {
        if (!options.onlyCase.empty() && c.name != options.onlyCase)
            continue;
        std::vector<SizeFigures> figures;
        for (int n : c.sizes)
        {
            // A skipped size never enters `figures`, so in a quick run growth and flatness also
            // compare sizes up to 10000 only.
            if (options.quick && n > kQuickMaxN)
                continue;
            SizeFigures f = {n, {0, 0}, {false, false}};
            for (BenchSide side : kSides)
                f.ran[SideIndex(side)] = RunsAt(c, side, n);
            // Progress goes to stderr, so it does not mix with a report redirected from `out`.
            if (f.ran[0] || f.ran[1])
                std::fprintf(stderr, "bench: %s N=%d\n", c.name.c_str(), n);
            // The sides take turns, so a burst of load on a shared machine hits both rather than one.
            std::vector<double> samples[kSideCount];
            for (int i = 0; i < Repetitions(c, n, options.quick); ++i)
            {
                for (BenchSide side : kSides)
                {
                    // Both functions report failure as a NaN figure, so a failed sample still
                    // takes its place in the list. SampleInChild starts this program again with
                    // --trial, and that child takes its one sample through SampleInProcess.
                    if (f.ran[SideIndex(side)])
                        samples[SideIndex(side)].push_back(c.isolated ? SampleInChild(c, side, n)
                                                                      : SampleInProcess(c, side, n));
                }
            }
            for (int s = 0; s < kSideCount; ++s)
            {
                // A side that did not run has no samples to take a median of; it keeps 0 and is
                // not counted as failed.
                f.value[s] = f.ran[s] ? Median(samples[s]) : 0;
                if (f.ran[s] && !std::isfinite(f.value[s]))
                    ++failed;
            }
            // Printed even when neither side runs at this size; both figures then show as "-".
            PrintTableRow(out, c, f);
            figures.push_back(f);
        }
        all.emplace_back(&c, figures);
    }

    std::fprintf(out, "\nGrowth between consecutive sizes: figure ratio, what linear and N log N work would give, "
                      "and k in figure ~ N^k\n");
    for (const auto& entry : all)
        PrintGrowth(out, *entry.first, entry.second);
    std::fprintf(out, "\nFigures that must not grow with N\n");
    for (const auto& entry : all)
        PrintFlatness(out, *entry.first, entry.second);
    // Counts medians, one per side and size, rather than single samples; main turns any count
    // above zero into exit status 1.
    return failed;
}

} // namespace QxBench
