// The platform's list view in report view with the benchmark's six columns, inside a pop-up host window.
#ifndef BENCH_LISTVIEWHOST_H
#define BENCH_LISTVIEWHOST_H

#include "bench/BenchRecords.h"

#include <windows.h>

#include <vector>

namespace QxBench
{

// Client size of every window that is painted, the same for the grid and the list view.
const int kPaintWidthPx = 800;
const int kPaintHeightPx = 600;

// Owns a host window and its list-view child (LVS_REPORT, six text columns). Items carry the index of their
// record in lParam. GUI thread only: the thread that constructs it must pump and destroy it.
class CListViewHost
{
public:
    // A shown host is displayed without activation (activated windows are slow to go away under Wine).
    explicit CListViewHost(bool shown);
    ~CListViewHost();
    CListViewHost(const CListViewHost&) = delete;
    CListViewHost& operator=(const CListViewHost&) = delete;

    bool IsValid() const { return m_hList != nullptr; }
    HWND GetList() const { return m_hList; }

    // Appends one item per record with redraw switched off (WM_SETREDRAW FALSE) and switched back on
    // afterwards. The list view copies the texts. False when an insert was refused.
    bool Fill(const std::vector<BenchRecord>& records);

    // Height of one item in pixels; 0 while the list is empty.
    int GetRowHeightPx() const;

private:
    HWND m_hHost = nullptr; // owned pop-up window
    HWND m_hList = nullptr; // child of m_hHost, destroyed with it
};

} // namespace QxBench

#endif
