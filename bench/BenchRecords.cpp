// Deterministic records for the benchmark rows.
#include "bench/BenchRecords.h"

#include <cstdio>
#include <random>

namespace QxBench
{

namespace
{
// mt19937 gives the same sequence for the same seed, so this constant fixes the contents of the
// records.
const unsigned kRecordSeed = 20240601;
const int kMaxCount = 1000;
const int kMaxPriceCents = 1000000;
const unsigned kCentsPerUnit = 100;
const int kSecondsPerYear = 365 * 24 * 3600;
const int kTextBufferChars = 32;

const char* const kProducts[] = {"Anchor", "Bracket", "Clamp",  "Dowel",  "Elbow", "Flange", "Gasket", "Hinge",
                                 "Insert", "Joint",   "Knob",   "Lever",  "Mount", "Nozzle", "O-ring", "Pulley",
                                 "Quill",  "Rivet",   "Spacer", "Toggle", "Union", "Valve",  "Washer", "Yoke"};
const char* const kStatuses[] = {"new", "confirmed", "shipped", "cancelled"};
const char* const kTitles[kRecordColumns] = {"Order", "Product", "Count", "Price", "Time", "Status"};

// N is deduced from the array, so the index stays in range when names are added.
template<size_t N> const char* Pick(const char* const (&names)[N], std::mt19937& random)
{
    return names[random() % N];
}
} // namespace

std::vector<BenchRecord> MakeRecords(int n)
{
    // Each call starts a new generator and every row draws in the same order, so the records of a
    // small n are the first rows of a larger one. An added or moved draw changes the rows that
    // follow.
    std::mt19937 random(kRecordSeed);
    // A zero or negative n gives an empty vector.
    std::vector<BenchRecord> records(n > 0 ? size_t(n) : 0);
    char buffer[kTextBufferChars];
    for (int i = 0; i < n; ++i)
    {
        BenchRecord& r = records[size_t(i)];
        // Zero padding keeps text order equal to number order: 42 becomes 00000042.
        std::snprintf(buffer, sizeof(buffer), "%08d", i);
        r.text[0] = buffer;
        r.text[1] = Pick(kProducts, random);
        // Padded with spaces, which sort before digits in ASCII, so 42 comes before 100.
        std::snprintf(buffer, sizeof(buffer), "%4u", unsigned(random() % kMaxCount));
        r.text[2] = buffer;
        const unsigned cents = unsigned(random() % kMaxPriceCents);
        // 123456 cents become 1234.56, padded on the left to eight characters.
        std::snprintf(buffer, sizeof(buffer), "%5u.%02u", cents / kCentsPerUnit, cents % kCentsPerUnit);
        r.text[3] = buffer;
        std::snprintf(buffer, sizeof(buffer), "T+%09u", unsigned(random() % kSecondsPerYear));
        r.text[4] = buffer;
        r.text[5] = Pick(kStatuses, random);
    }
    return records;
}

const char* ColumnTitle(int column)
{
    return column >= 0 && column < kRecordColumns ? kTitles[column] : "";
}

} // namespace QxBench
