// The list-view baselines: filling, sorting, memory per item and painting, each on its own trial class.
#include "bench/BenchCase.h"
#include "bench/BenchCases.h"
#include "bench/BenchClock.h"
#include "bench/ListViewHost.h"

#include <commctrl.h>

#include <cstring>
#include <limits>

namespace QxBench
{

namespace
{
// The list view is measured up to this many items; its inserts grow too slowly past it.
const int kListViewMaxItems = 100000;
// Paints and scrolls are short: each sample repeats them and reports the time of one.
const int kPaintsPerSample = 20;
const int kScrollsPerSample = 20;

const double kFailed = std::numeric_limits<double>::quiet_NaN();

// Inserting the items into an empty, hidden list view.
class CInsertTrial : public IBenchTrial
{
public:
    explicit CInsertTrial(int n) : m_records(MakeRecords(n)), m_host(false) {}

    std::optional<double> Run() override
    {
        if (!m_host.Fill(m_records))
            return kFailed;
        return std::nullopt;
    }

private:
    std::vector<BenchRecord> m_records; // the application's rows
    CListViewHost m_host;
};

// LVM_SORTITEMS hands over the items' lParam, the record index; the keys stay with the application.
int CALLBACK CompareResortKeys(LPARAM left, LPARAM right, LPARAM context)
{
    const auto& records = *reinterpret_cast<const std::vector<BenchRecord>*>(context);
    return std::strcmp(records[size_t(left)].text[kResortColumn].c_str(),
                       records[size_t(right)].text[kResortColumn].c_str());
}

// Sorting a filled, hidden list view on the price column.
class CResortTrial : public IBenchTrial
{
public:
    explicit CResortTrial(int n) : m_records(MakeRecords(n)), m_host(false) { m_filled = m_host.Fill(m_records); }

    std::optional<double> Run() override
    {
        if (!m_filled || !SendMessageA(m_host.GetList(), LVM_SORTITEMS, WPARAM(&m_records), LPARAM(&CompareResortKeys)))
            return kFailed;
        return std::nullopt;
    }

private:
    std::vector<BenchRecord> m_records; // the application's rows and their sort keys
    CListViewHost m_host;
    bool m_filled = false;
};

// Working-set growth of filling the list view, past the empty window and the application's records.
// Runs in a fresh process (the case is isolated).
class CMemoryPerItemTrial : public IBenchTrial
{
public:
    explicit CMemoryPerItemTrial(int n) : m_n(n) {}

    std::optional<double> Run() override
    {
        std::vector<BenchRecord> records = MakeRecords(m_n);
        CListViewHost host(false);
        const size_t before = WorkingSetBytes();
        if (!host.Fill(records) || before == 0)
            return kFailed;
        const size_t after = WorkingSetBytes();
        return (double(after) - double(before)) / m_n;
    }

private:
    int m_n; // items
};

// Working-set growth of the application's records alone: the share the per-item figure leaves out.
class CAppObjectsTrial : public IBenchTrial
{
public:
    explicit CAppObjectsTrial(int n) : m_n(n) {}

    std::optional<double> Run() override
    {
        const size_t before = WorkingSetBytes();
        std::vector<BenchRecord> records = MakeRecords(m_n);
        const size_t after = WorkingSetBytes();
        if (before == 0 || records.size() != size_t(m_n))
            return kFailed;
        return (double(after) - double(before)) / m_n;
    }

private:
    int m_n; // records
};

// A shown, filled list view of the painted size, painted once before the samples start.
class CShownListView
{
public:
    explicit CShownListView(int n) : m_records(MakeRecords(n)), m_host(true)
    {
        m_ready = m_host.Fill(m_records);
        if (m_ready)
        {
            InvalidateRect(m_host.GetList(), nullptr, TRUE);
            UpdateWindow(m_host.GetList());
        }
    }

    bool IsReady() const { return m_ready; }
    HWND GetList() const { return m_host.GetList(); }
    int GetRowHeightPx() const { return m_host.GetRowHeightPx(); }

private:
    std::vector<BenchRecord> m_records;
    CListViewHost m_host;
    bool m_ready = false;
};

// A full repaint: RedrawWindow invalidates the list and its header and paints them before returning.
class CPaintFullTrial : public IBenchTrial
{
public:
    explicit CPaintFullTrial(int n) : m_view(n) {}

    std::optional<double> Run() override
    {
        if (!m_view.IsReady())
            return kFailed;
        const double start = NowMs();
        for (int i = 0; i < kPaintsPerSample; ++i)
        {
            RedrawWindow(m_view.GetList(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            UpdateWindow(m_view.GetList());
        }
        GdiFlush();
        return (NowMs() - start) / kPaintsPerSample;
    }

private:
    CShownListView m_view;
};

// Scrolling down by one row and painting what the scroll uncovered.
class CPaintScrollRowTrial : public IBenchTrial
{
public:
    explicit CPaintScrollRowTrial(int n) : m_view(n) {}

    std::optional<double> Run() override
    {
        const int rowHeightPx = m_view.GetRowHeightPx();
        if (!m_view.IsReady() || rowHeightPx <= 0)
            return kFailed;
        const double start = NowMs();
        for (int i = 0; i < kScrollsPerSample; ++i)
        {
            if (!SendMessageA(m_view.GetList(), LVM_SCROLL, 0, LPARAM(rowHeightPx)))
                return kFailed;
            UpdateWindow(m_view.GetList());
        }
        GdiFlush();
        return (NowMs() - start) / kScrollsPerSample;
    }

private:
    CShownListView m_view;
};

template<class Trial> TrialFactory Make()
{
    return [](int n) { return std::unique_ptr<IBenchTrial>(new Trial(n)); };
}
} // namespace

bool AddListViewBaselines(CBenchRegistry& registry)
{
    bool ok = true;
    ok &= registry.SetSide(kCaseInsertSorted, BenchSide::Baseline, Make<CInsertTrial>(), kListViewMaxItems);
    ok &= registry.SetSide(kCaseResort, BenchSide::Baseline, Make<CResortTrial>(), kListViewMaxItems);
    ok &= registry.SetSide(kCaseMemoryPerRow, BenchSide::Baseline, Make<CMemoryPerItemTrial>(), kListViewMaxItems);
    ok &= registry.SetSide(kCaseMemoryAppObjects, BenchSide::Baseline, Make<CAppObjectsTrial>(), kListViewMaxItems);
    ok &= registry.SetSide(kCasePaintFull, BenchSide::Baseline, Make<CPaintFullTrial>(), kListViewMaxItems);
    ok &= registry.SetSide(kCasePaintScrollRow, BenchSide::Baseline, Make<CPaintScrollRowTrial>(), kListViewMaxItems);
    return ok;
}

} // namespace QxBench
