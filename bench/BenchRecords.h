// The application's side of the rows: six text keys per row, made the same way for every side and run.
#ifndef BENCH_BENCHRECORDS_H
#define BENCH_BENCHRECORDS_H

#include <string>
#include <vector>

namespace QxBench
{

const int kRecordColumns = 6;

// Columns of a record: 0 order id (unique), 1 product, 2 count, 3 price, 4 time stamp, 5 status. Rows are
// sorted on two levels (product, then count) when added and re-sorted on the price.
const int kFirstSortColumn = 1;
const int kSecondSortColumn = 2;
const int kResortColumn = 3;

// One row's texts as the application holds them; every text sorts as its value would (fixed widths).
struct BenchRecord
{
    std::string text[kRecordColumns];
};

// n records in a fixed pseudo-random order: the same n gives the same records in every run.
std::vector<BenchRecord> MakeRecords(int n);

// The header texts of the six columns.
const char* ColumnTitle(int column);

} // namespace QxBench

#endif
