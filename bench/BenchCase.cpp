// The case registry.
#include "bench/BenchCase.h"

#include <algorithm>

namespace QxBench
{

bool RunsAt(const BenchCase& c, BenchSide side, int n)
{
    // A side without a factory runs at no size, and a maxN of 0 means no cap. With maxN = 10000
    // the side still runs at n = 10000 but not at 100000.
    const BenchSideSpec& spec = c.Side(side);
    return spec.make && (spec.maxN == 0 || n <= spec.maxN);
}

const char* SideName(BenchSide side)
{
    return side == BenchSide::Grid ? "grid" : "baseline";
}

const char* UnitName(BenchUnit unit)
{
    switch (unit)
    {
    case BenchUnit::Milliseconds:
        return "ms";
    case BenchUnit::BytesPerRow:
        return "B/row";
    case BenchUnit::Paints:
        return "paints";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

bool CBenchRegistry::AddCase(BenchCase c)
{
    // The empty test also protects the call to front() below, which needs at least one size.
    if (c.name.empty() || c.sizes.empty() || Find(c.name))
        return false;
    // Sizes must be positive and strictly ascending. is_sorted lets equal neighbours such as
    // {1000, 1000} pass, so adjacent_find refuses them; once sorted, the front is the smallest, so
    // checking it covers the rest.
    if (!std::is_sorted(c.sizes.begin(), c.sizes.end()) || c.sizes.front() <= 0 ||
        std::adjacent_find(c.sizes.begin(), c.sizes.end()) != c.sizes.end())
        return false;
    m_cases.push_back(std::move(c));
    return true;
}

bool CBenchRegistry::SetSide(const std::string& caseName, BenchSide side, TrialFactory make, int maxN)
{
    auto it = std::find_if(m_cases.begin(), m_cases.end(), [&](const BenchCase& c) { return c.name == caseName; });
    if (it == m_cases.end())
        return false;
    // This refers to the stored case, so a second call for the same side replaces the first.
    BenchSideSpec& spec = it->Side(side);
    spec.make = std::move(make);
    spec.maxN = maxN;
    return true;
}

// The pointer leads into m_cases, so a later AddCase may invalidate it.
const BenchCase* CBenchRegistry::Find(const std::string& name) const
{
    for (const BenchCase& c : m_cases)
    {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

} // namespace QxBench
