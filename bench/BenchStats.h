// Arithmetic of the report: medians of samples and how a figure grows between two sizes.
#ifndef BENCH_BENCHSTATS_H
#define BENCH_BENCHSTATS_H

#include <vector>

namespace QxBench
{

// Median of the finite samples (mean of the middle two for an even count); NaN when none is finite,
// so one failed sample does not hide the others but a side that always fails shows as failed.
double Median(std::vector<double> samples);

// The growth of a figure from size n1 to the larger size n2, next to what linear and N log N work would give.
struct GrowthStep
{
    double figureRatio; // figure(n2) / figure(n1); NaN when either figure is missing or not positive
    double nRatio;      // n2 / n1
    double nLogNRatio;  // (n2 log n2) / (n1 log n1)
    double exponent;    // k in figure ~ N^k between the two sizes; NaN with figureRatio
};

// Precondition: 1 < n1 < n2 (log 1 = 0 leaves N log N undefined).
GrowthStep Growth(int n1, double figure1, int n2, double figure2);

} // namespace QxBench

#endif
