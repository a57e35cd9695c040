// Medians and growth ratios.
#include "bench/BenchStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QxBench
{

double Median(std::vector<double> samples)
{
    // NaN compares false with everything, which would break the ordering std::sort relies on, so
    // it goes first: {3, NaN, 1, 2} is sorted as {1, 2, 3} and gives 2.
    samples.erase(std::remove_if(samples.begin(), samples.end(), [](double s) { return !std::isfinite(s); }),
                  samples.end());
    if (samples.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(samples.begin(), samples.end());
    const size_t mid = samples.size() / 2;
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

GrowthStep Growth(int n1, double figure1, int n2, double figure2)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    GrowthStep step;
    step.nRatio = double(n2) / n1;
    // The logarithm's base cancels out: from 1000 to 10000 this is 10 * 4 / 3, about 13.3.
    step.nLogNRatio = (n2 * std::log(double(n2))) / (n1 * std::log(double(n1)));
    const bool usable = std::isfinite(figure1) && std::isfinite(figure2) && figure1 > 0 && figure2 > 0;
    step.figureRatio = usable ? figure2 / figure1 : nan;
    // Solves figureRatio = nRatio^k for k: a figure that grows 20 times over a tenfold size gives
    // about 1.3.
    step.exponent = usable ? std::log(step.figureRatio) / std::log(step.nRatio) : nan;
    return step;
}

} // namespace QxBench
