// The report's arithmetic: medians over failed samples and growth against N and N log N.
#include "bench/BenchStats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

const double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(BenchStats, MedianSkipsFailedSamples)
{
    struct Case
    {
        const char* name;
        std::vector<double> samples;
        double expected; // NaN: no median
    };
    const Case cases[] = {
        {"odd count takes the middle", {3, 1, 2}, 2},
        {"even count takes the mean of the middle two", {4, 1, 3, 2}, 2.5},
        {"failed samples are left out", {kNan, 5, 1, kNan, 3}, 3},
        {"infinite samples are left out", {std::numeric_limits<double>::infinity(), 7}, 7},
        {"only failed samples give no median", {kNan, kNan}, kNan},
        {"no samples give no median", {}, kNan},
    };
    for (const Case& c : cases)
    {
        const double median = QxBench::Median(c.samples);
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(median)) << c.name << ": " << median;
        else
            EXPECT_DOUBLE_EQ(c.expected, median) << c.name;
    }
}

TEST(BenchStats, GrowthComparesWithLinearAndNLogN)
{
    // Linear work, ten times the rows: ten times the figure, exponent 1; N log N from 10^3 to 10^4 is 40/3.
    const QxBench::GrowthStep linear = QxBench::Growth(1000, 2.0, 10000, 20.0);
    EXPECT_DOUBLE_EQ(10.0, linear.figureRatio);
    EXPECT_DOUBLE_EQ(10.0, linear.nRatio);
    EXPECT_NEAR(40.0 / 3.0, linear.nLogNRatio, 1e-9);
    EXPECT_NEAR(1.0, linear.exponent, 1e-9);

    // Quadratic work over a step of 10: exponent 2; a flat figure: exponent 0.
    EXPECT_NEAR(2.0, QxBench::Growth(100, 1.0, 1000, 100.0).exponent, 1e-9);
    EXPECT_NEAR(0.0, QxBench::Growth(1000, 5.0, 100000, 5.0).exponent, 1e-9);
}

TEST(BenchStats, GrowthOfAMissingFigureIsUnknown)
{
    const double figures[][2] = {{kNan, 1}, {1, kNan}, {0, 1}, {1, 0}, {-1, 1}};
    for (const auto& f : figures)
    {
        const QxBench::GrowthStep step = QxBench::Growth(1000, f[0], 10000, f[1]);
        EXPECT_TRUE(std::isnan(step.figureRatio)) << f[0] << " -> " << f[1];
        EXPECT_TRUE(std::isnan(step.exponent)) << f[0] << " -> " << f[1];
        EXPECT_DOUBLE_EQ(10.0, step.nRatio);
    }
}

} // namespace
