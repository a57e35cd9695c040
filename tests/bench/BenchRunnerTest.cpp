// The runner without real work: registration rules, what one sample reports, and the printed report, over
// trials whose figures are fixed in advance (nothing here depends on how long anything takes).
#include "bench/BenchRunner.h"
#include "bench/BenchCase.h"
#include "bench/BenchSample.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace
{

using QxBench::BenchCase;
using QxBench::BenchSide;
using QxBench::CBenchRegistry;
using QxBench::IBenchTrial;
using QxBench::TrialFactory;

// A trial that reports a figure chosen by the test, or throws from Run when asked to.
class CFixedTrial : public IBenchTrial
{
public:
    CFixedTrial(std::optional<double> figure, bool throws) : m_figure(figure), m_throws(throws) {}
    std::optional<double> Run() override
    {
        if (m_throws)
            throw std::runtime_error("trial failed");
        return m_figure;
    }

private:
    // Empty when the trial has no figure of its own, which leaves the sample to the runner's
    // clock.
    std::optional<double> m_figure;
    bool m_throws;
};

TrialFactory Fixed(std::function<double(int)> figure)
{
    // The figure function is copied into the factory and called once for each trial made, with the
    // size asked for, so one factory serves every size of a case.
    return [figure](int n) { return std::unique_ptr<IBenchTrial>(new CFixedTrial(figure(n), false)); };
}

TrialFactory Throwing()
{
    // The empty figure is never returned, since Run throws first.
    return [](int) { return std::unique_ptr<IBenchTrial>(new CFixedTrial(std::nullopt, true)); };
}

// Leaves both sides without a factory; a test fills in the ones it needs, directly or through
// SetSide. The baseline name "Fake" is looked for again in the printed table.
BenchCase MakeCase(const char* name, std::vector<int> sizes)
{
    BenchCase c;
    c.name = name;
    c.what = "test case";
    c.baselineName = "Fake";
    c.sizes = std::move(sizes);
    return c;
}

TEST(BenchRegistry, RefusesMalformedCasesAndUnknownNames)
{
    struct Case
    {
        const char* name;
        BenchCase c;
    };
    // Each entry breaks one rule only, so a wrongly accepted case points to the rule that was
    // lost.
    const Case refused[] = {
        {"no name", MakeCase("", {1000})},
        {"no sizes", MakeCase("a", {})},
        {"sizes out of order", MakeCase("a", {10000, 1000})},
        {"repeated size", MakeCase("a", {1000, 1000})},
        {"size zero", MakeCase("a", {0, 1000})},
        {"name taken", MakeCase("taken", {1000})},
    };
    for (const Case& c : refused)
    {
        // A fresh registry for each entry keeps the entries named "a" from clashing with each
        // other, which would get them refused for the wrong reason.
        CBenchRegistry registry;
        ASSERT_TRUE(registry.AddCase(MakeCase("taken", {1000, 10000})));
        EXPECT_FALSE(registry.AddCase(c.c)) << c.name;
        // The count must still be 1: a refused case may not be left behind in the registry.
        EXPECT_EQ(1u, registry.Cases().size()) << c.name;
    }

    CBenchRegistry registry;
    ASSERT_TRUE(registry.AddCase(MakeCase("known", {1000, 10000})));
    EXPECT_FALSE(registry.SetSide("unknown", BenchSide::Grid, Fixed([](int) { return 1.0; })));
    // The refused SetSide must not have landed on the one known case, whose grid side still has no
    // factory and so runs at no size.
    EXPECT_FALSE(QxBench::RunsAt(registry.Cases()[0], BenchSide::Grid, 1000));
}

TEST(BenchRegistry, SideRunsUpToItsLargestSize)
{
    CBenchRegistry registry;
    ASSERT_TRUE(registry.AddCase(MakeCase("c", {1000, 10000, 100000})));
    // The last argument is the side's largest size and is inclusive: 10000 still runs and 100000
    // does not. The grid side below omits it and runs at every size of the case.
    ASSERT_TRUE(registry.SetSide("c", BenchSide::Baseline, Fixed([](int) { return 1.0; }), 10000));
    ASSERT_TRUE(registry.SetSide("c", BenchSide::Grid, Fixed([](int) { return 1.0; })));
    const BenchCase& c = *registry.Find("c");
    EXPECT_TRUE(QxBench::RunsAt(c, BenchSide::Baseline, 10000));
    EXPECT_FALSE(QxBench::RunsAt(c, BenchSide::Baseline, 100000));
    EXPECT_TRUE(QxBench::RunsAt(c, BenchSide::Grid, 100000));
}

TEST(BenchSample, ReportsTheTrialsFigureOrFailure)
{
    struct Case
    {
        const char* name;
        TrialFactory make; // empty: side absent
        double expected;   // NaN: failed sample
    };
    const double nan = std::nan("");
    // The first entry asks for size 1000 and gets 1000 * 2.0 = 2000, which shows that the size
    // reaches the factory. The others fail at different points: in Run, by a null trial, inside
    // the factory, and with no factory at all.
    const Case cases[] = {
        {"own figure replaces the time", Fixed([](int n) { return n * 2.0; }), 2000},
        {"throwing run fails", Throwing(), nan},
        {"factory without a trial fails", [](int) { return std::unique_ptr<IBenchTrial>(); }, nan},
        {"throwing factory fails", [](int) -> std::unique_ptr<IBenchTrial> { throw std::runtime_error("no world"); },
         nan},
        {"absent side fails", TrialFactory(), nan},
    };
    for (const Case& c : cases)
    {
        BenchCase bc = MakeCase("c", {1000});
        bc.grid.make = c.make;
        const double figure = QxBench::SampleInProcess(bc, BenchSide::Grid, 1000);
        // NaN compares unequal even to itself, so an expected failure needs its own check.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(figure)) << c.name << ": " << figure;
        else
            EXPECT_DOUBLE_EQ(c.expected, figure) << c.name;
    }

    // Without a figure of its own the sample is the runner's time: some finite, non-negative value.
    BenchCase timed = MakeCase("timed", {1000});
    timed.grid.make = [](int) { return std::unique_ptr<IBenchTrial>(new CFixedTrial(std::nullopt, false)); };
    const double time = QxBench::SampleInProcess(timed, BenchSide::Grid, 1000);
    EXPECT_TRUE(std::isfinite(time) && time >= 0) << time;
}

// Runs the report into a temporary file and returns what was printed.
std::string RunToText(const CBenchRegistry& registry, const QxBench::RunOptions& options, int& failed)
{
    char dir[MAX_PATH];
    char path[MAX_PATH];
    EXPECT_NE(0u, GetTempPathA(sizeof(dir), dir));
    // Passing 0 makes Windows choose a unique name and create the file, so test runs side by side
    // do not share one.
    EXPECT_NE(0u, GetTempFileNameA(dir, "qxb", 0, path));
    // Opened for update, because the same stream is read back after the report is written.
    std::FILE* out = std::fopen(path, "w+");
    EXPECT_NE(nullptr, out);
    // A fatal gtest assertion cannot be used in a function that returns a value, so the failure is
    // recorded above and the function leaves by hand, with `failed` untouched.
    if (!out)
        return {};
    failed = QxBench::RunReport(registry, options, out);
    std::string text;
    // C requires a repositioning call between writing to an update stream and reading from it.
    std::rewind(out);
    // The character is held as an int so that EOF stays distinct from every byte value.
    for (int ch = std::fgetc(out); ch != EOF; ch = std::fgetc(out))
        text += char(ch);
    // Closing comes first, since Windows will not delete the file while this stream holds it open.
    std::fclose(out);
    DeleteFileA(path);
    return text;
}

// The table row of case `name` at size n, or empty.
std::string TableRow(const std::string& text, const std::string& name, int n)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        std::string first;
        int size = 0;
        // Only table rows have the size as their second word. Growth and flatness lines have
        // "grid" or "baseline" there, so reading a number fails and they are passed over.
        if (words >> first >> size && first == name && size == n)
            return line;
    }
    return {};
}

// gtest builds a new fixture object for each test, so every test starts with its own registry
// holding the same four cases.
class BenchReport : public testing::Test
{
protected:
    void SetUp() override
    {
        // Grid figures grow linearly and are twice the baseline's; the baseline stops at 10^4.
        BenchCase linear = MakeCase("linear", {1000, 10000, 100000});
        // At 1000 rows this gives 10.0 against 5.0 for the baseline, a ratio of 2.00; at 100000
        // the grid reaches 1000.0.
        linear.grid.make = Fixed([](int n) { return n / 100.0; });
        linear.baseline.make = Fixed([](int n) { return n / 200.0; });
        linear.baseline.maxN = 10000;
        ASSERT_TRUE(m_registry.AddCase(linear));

        BenchCase broken = MakeCase("broken", {1000});
        // The grid side is left unset, so this one case covers both an absent side and a failing
        // one.
        broken.baseline.make = Throwing();
        ASSERT_TRUE(m_registry.AddCase(broken));

        // Must stay flat within 10 %: the grid grows by 20 %, the baseline by 5 %.
        BenchCase flat = MakeCase("flat", {1000, 10000});
        flat.flatLimit = 1.10;
        flat.grid.make = Fixed([](int n) { return n == 1000 ? 10.0 : 12.0; });
        flat.baseline.make = Fixed([](int n) { return n == 1000 ? 10.0 : 10.5; });
        ASSERT_TRUE(m_registry.AddCase(flat));

        BenchCase counted = MakeCase("counted", {10000});
        // With this unit the figures are printed as whole counts, "3 paints", and not as
        // milliseconds.
        counted.unit = QxBench::BenchUnit::Paints;
        counted.grid.make = Fixed([](int) { return 3.0; });
        counted.baseline.make = Fixed([](int) { return 1.0; });
        ASSERT_TRUE(m_registry.AddCase(counted));
    }

    CBenchRegistry m_registry;
};

TEST_F(BenchReport, TableShowsFiguresRatiosAndMissingSides)
{
    // Starts at a value the report is not expected to give, so a run that never set it cannot
    // pass.
    int failed = -2;
    const std::string text = RunToText(m_registry, QxBench::RunOptions(), failed);
    // Only the throwing baseline of "broken" counts as failed. Absent sides, sizes past a side's
    // limit and the flat case going over its limit do not.
    EXPECT_EQ(1, failed) << text;

    struct Case
    {
        const char* name;
        const char* caseName;
        int n;
        std::vector<const char*> words; // in the order they appear in the row
    };
    const Case cases[] = {
        {"both sides and their ratio", "linear", 1000, {"10.0 ms", "5.000 ms", "2.00", "Fake"}},
        {"baseline past its largest size", "linear", 100000, {"1000.0 ms", " - "}},
        {"failed side", "broken", 1000, {" - ", "failed", " - "}},
        {"a count", "counted", 10000, {"3 paints", "1 paints", "3.00"}},
    };
    for (const Case& c : cases)
    {
        const std::string row = TableRow(text, c.caseName, c.n);
        ASSERT_FALSE(row.empty()) << c.name << "\n" << text;
        size_t at = 0;
        for (const char* word : c.words)
        {
            // The search resumes after the previous word, so the words must appear in this order
            // and one dash cannot satisfy two entries.
            at = row.find(word, at);
            ASSERT_NE(std::string::npos, at) << c.name << ": '" << word << "' in '" << row << "'";
            at += std::strlen(word);
        }
    }
}

TEST_F(BenchReport, GrowthAndFlatnessLines)
{
    int failed = 0;
    const std::string text = RunToText(m_registry, QxBench::RunOptions(), failed);
    // The N log N factors are 10 * 4 / 3 = 13.3 and 10 * 5 / 4 = 12.5, and k is log 10 / log 10 =
    // 1 for a figure that grows tenfold with N. The lines are matched character for character, so
    // a change of column widths in the report must be made here too.
    const char* expected[] = {
        "linear               grid         1000 -> 10000    x10.00    (N x10.0, N log N x13.3)  k=1.00",
        "linear               grid        10000 -> 100000   x10.00    (N x10.0, N log N x12.5)  k=1.00",
        "linear               baseline     1000 -> 10000    x10.00",
        "flat                 grid     N=10000 against N=1000: x1.20, OVER the limit x1.10",
        "flat                 baseline N=10000 against N=1000: x1.05, within the limit x1.10",
    };
    for (const char* line : expected)
        EXPECT_NE(std::string::npos, text.find(line)) << line << "\n" << text;
    // The baseline stops at 10000, so no step may start there. The spacing must follow the
    // report's layout, or this check would pass without testing anything.
    EXPECT_EQ(std::string::npos, text.find("linear               baseline    10000 ->")) << text;
}

TEST_F(BenchReport, QuickRunStopsAtSmallSizesAndUnknownCaseIsRefused)
{
    QxBench::RunOptions quick;
    quick.quick = true;
    int failed = 0;
    const std::string text = RunToText(m_registry, quick, failed);
    // The quick run keeps 10000 and drops 100000, so both sides of the cut are checked.
    EXPECT_FALSE(TableRow(text, "linear", 10000).empty()) << text;
    EXPECT_TRUE(TableRow(text, "linear", 100000).empty()) << text;

    QxBench::RunOptions only;
    only.onlyCase = "flat";
    const std::string flatOnly = RunToText(m_registry, only, failed);
    // The failing case is not run when only "flat" is chosen, and going over the flatness limit is
    // not a failure, so the count is 0.
    EXPECT_EQ(0, failed);
    EXPECT_TRUE(TableRow(flatOnly, "linear", 1000).empty()) << flatOnly;
    EXPECT_FALSE(TableRow(flatOnly, "flat", 1000).empty()) << flatOnly;

    only.onlyCase = "missing";
    // An unknown case name gives -1, which stays distinct from a count of failures. The output
    // itself is not examined, so no temporary file is needed.
    EXPECT_EQ(-1, QxBench::RunReport(m_registry, only, stdout));
}

} // namespace
