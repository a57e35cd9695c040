// The grid's sides of the benchmark cases: filling a sorted grid, re-sorting it, changes from a worker end to
// end, expanding and collapsing a large subtree, and the memory of rows and of the application's objects.
#include "bench/BenchCase.h"
#include "bench/BenchCases.h"
#include "bench/BenchClock.h"
#include "bench/BenchRecords.h"
#include "bench/BenchSample.h"

#include "common/objects/DynamicObject.h"
#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/window/Grid.h"
#include "grid/window/GridNotifications.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <random>
#include <thread>

namespace QxBench
{

namespace
{

using Quorix::Common::CDynamicObject;
using Quorix::Common::CValue;
using namespace Quorix::GUI;

// Returned as a trial's own figure it marks the sample as failed, and Median drops it. An empty
// optional means something else: the run succeeded and the sampler's own timing stands.
const double kFailed = std::numeric_limits<double>::quiet_NaN();
const int kWindowWidthPx = 800;
const int kWindowHeightPx = 600;
const int kColumnWidthPx = 100;
const UINT kGridId = 1000;
const int kChangedRows = 1000;
const unsigned kChangeSeed = 77;
const int kChangedColumn = 4;
const int kSubtreeRows = 10000;
const double kDeliveryDeadlineMs = 120000;
const DWORD kPumpWaitMs = 10;

// The application's object of one record: six text values under the column numbers.
class CBenchObject : public CDynamicObject
{
public:
    explicit CBenchObject(const BenchRecord& record) : CDynamicObject(false)
    {
        for (int column = 0; column < kRecordColumns; ++column)
            SetValue(column, CValue(record.text[column]));
    }
};

std::vector<std::unique_ptr<CBenchObject>> MakeObjects(const std::vector<BenchRecord>& records)
{
    std::vector<std::unique_ptr<CBenchObject>> objects;
    // Sizing the pointer array once keeps outgrown copies of it out of the memory figure of
    // CAppObjectsTrial.
    objects.reserve(records.size());
    for (const BenchRecord& record : records)
        objects.emplace_back(new CBenchObject(record));
    return objects;
}

// A hidden owner window that counts the grid's RowUpdated notifications.
class COwnerWindow : public CWnd
{
public:
    COwnerWindow()
    {
        // Created without WS_VISIBLE and not shown later, so the grid inside stays off screen
        // despite its own WS_VISIBLE and painting does not enter the figures.
        CreateEx(0, nullptr, "bench grid", WS_POPUP, 0, 0, kWindowWidthPx, kWindowHeightPx, nullptr, nullptr);
    }
    ~COwnerWindow() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The code is read only once the message is known to be WM_NOTIFY, since lParam is an
        // NMHDR pointer only then. Window procedures run on the thread that created the window, so
        // a plain int is enough for the count even when a worker makes the changes.
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == GridRowUpdated)
            ++updates;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int updates = 0;
};

// A grid window of the records' six columns, sorted on product and count.
class CGridWorld
{
public:
    // Everything here happens before a trial's Run when the world is a member of the trial, so
    // records, objects, window and header stay out of the measured time.
    explicit CGridWorld(int n, bool makeObjects = true) : m_records(MakeRecords(n))
    {
        if (makeObjects)
            m_objects = MakeObjects(m_records);
        const CRect rect(0, 0, kWindowWidthPx, kWindowHeightPx);
        m_created = m_grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, &m_owner, kGridId) != FALSE;
        CHeader* header = new CHeader(true);
        for (int column = 0; column < kRecordColumns; ++column)
            header->AddColumn(new CColumn(column, ColumnTitle(column), kColumnWidthPx, 0, false, -1, -1, nullptr,
                                          nullptr, nullptr, ""));
        // The sort levels are in place before any row exists, so Fill adds its rows to a grid that
        // is already sorted. Rows equal on level 0 are ordered by level 1.
        header->SetSortInfo(0, CSortInfo(kFirstSortColumn, false));
        header->SetSortInfo(1, CSortInfo(kSecondSortColumn, false));
        m_grid.SetHeader(header);
        PumpPending();
    }
    ~CGridWorld()
    {
        // The rows go with the window, before their objects.
        m_grid.DestroyWindow();
    }

    // Stops at the first row the grid refuses and leaves the earlier ones in. The grid gets raw
    // pointers; m_objects keeps the ownership.
    bool Fill()
    {
        for (const auto& object : m_objects)
        {
            if (m_grid.AddObject(object.get(), AsItem(RootScrollable), nullptr) == nullptr)
                return false;
        }
        return true;
    }

    // The order of these members matters: they are destroyed in reverse, so the grid and its owner
    // window are gone before the objects the rows were made from.
    std::vector<BenchRecord> m_records;
    std::vector<std::unique_ptr<CBenchObject>> m_objects;
    COwnerWindow m_owner;
    CGrid m_grid;
    bool m_created = false;
};

class CInsertSortedTrial : public IBenchTrial
{
public:
    explicit CInsertSortedTrial(int n) : m_world(n) {}
    std::optional<double> Run() override
    {
        // Good for one run per trial: the rows stay in the grid, and a second call would add the
        // same objects again.
        if (!m_world.m_created || !m_world.Fill())
            return kFailed;
        return std::nullopt;
    }

private:
    CGridWorld m_world;
};

// Replaces the first level (product) by the price: one full sort on price, then count.
class CResortTrial : public IBenchTrial
{
public:
    // Filling belongs to the setup, so the sampler times the re-sort alone.
    explicit CResortTrial(int n) : m_world(n) { m_filled = m_world.m_created && m_world.Fill(); }
    std::optional<double> Run() override
    {
        if (!m_filled)
            return kFailed;
        m_world.m_grid.GetHeader()->SetSortInfo(0, CSortInfo(kResortColumn, false));
        return std::nullopt;
    }

private:
    CGridWorld m_world;
    bool m_filled = false;
};

// N changes of random rows among the first thousand, made on a worker; from the first change until the owner
// has had every RowUpdated.
class CWorkerChangesTrial : public IBenchTrial
{
public:
    // Here n is the number of changes; the grid keeps kChangedRows rows at every size. The changes
    // are prepared in advance from a fixed seed, so each sample replays the same ones and the
    // worker spends no time generating them.
    explicit CWorkerChangesTrial(int n) : m_world(kChangedRows), m_n(n)
    {
        m_filled = m_world.m_created && m_world.Fill();
        std::mt19937 random(kChangeSeed);
        m_changes.resize(size_t(n));
        for (auto& change : m_changes)
            change = {int(random() % kChangedRows), std::to_string(random())};
        // Messages left over from filling must be delivered before the counter is reset, or they
        // could be counted as changes.
        PumpPending();
        m_world.m_owner.updates = 0;
    }
    std::optional<double> Run() override
    {
        if (!m_filled)
            return kFailed;
        // Read before the thread exists, so the figure includes starting the worker. Being
        // returned, it replaces the sampler's time.
        const double start = NowMs();
        std::thread worker(
            [this]
            {
                for (const auto& change : m_changes)
                {
                    CBenchObject* object = m_world.m_objects[size_t(change.first)].get();
                    object->SetValue(kChangedColumn, CValue(change.second));
                    object->NotifyUpdate(kChangedColumn);
                }
            });
        const double deadline = start + kDeliveryDeadlineMs;
        // This thread owns the windows, so it has to keep pumping while the worker runs; the
        // deadline ends the wait if some notifications do not arrive.
        while (m_world.m_owner.updates < m_n && NowMs() < deadline)
        {
            // MWMO_INPUTAVAILABLE makes the wait return for messages that are already queued but
            // were seen by an earlier peek. The timeout bounds each wait, so the deadline is
            // checked again even when no message comes.
            MsgWaitForMultipleObjectsEx(0, nullptr, kPumpWaitMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            PumpPending();
        }
        // Needed on the timeout path too: the worker still uses m_changes and the objects, and
        // destroying a joinable std::thread terminates the program.
        worker.join();
        // One notification per change is required, so a surplus fails the sample just as a
        // shortfall does.
        if (m_world.m_owner.updates != m_n)
            return kFailed;
        return NowMs() - start;
    }

private:
    CGridWorld m_world;
    int m_n;
    bool m_filled = false;
    std::vector<std::pair<int, std::string>> m_changes;
};

// A grid of N top-level rows, the first of which holds 10^4 collapsed children; expands and collapses it.
class CExpandCollapseTrial : public IBenchTrial
{
public:
    // Row 0 is the parent and at least one child is needed. With n = 100000 there are 10000
    // children and 89999 further top-level rows; with n = 5000 all other 4999 rows become
    // children; with n = 1 nothing is built and Run fails.
    explicit CExpandCollapseTrial(int n) : m_world(n), m_children(std::min(kSubtreeRows, n - 1))
    {
        if (!m_world.m_created || m_children <= 0)
            return;
        CGrid& grid = m_world.m_grid;
        // Drops the two sort levels CGridWorld has set, so the case measures expanding and
        // collapsing without them.
        grid.GetHeader()->ClearSort();
        m_parent = grid.AddObject(m_world.m_objects[0].get(), AsItem(RootScrollable), nullptr);
        for (int i = 1; i <= m_children && m_parent != nullptr; ++i)
            grid.AddObject(m_world.m_objects[size_t(i)].get(), m_parent, nullptr);
        for (size_t i = size_t(m_children) + 1; i < m_world.m_objects.size(); ++i)
            grid.AddObject(m_world.m_objects[i].get(), AsItem(RootScrollable), nullptr);
        PumpPending();
    }
    std::optional<double> Run() override
    {
        if (m_parent == nullptr)
            return kFailed;
        CGrid& grid = m_world.m_grid;
        // The row counts prove that both steps took effect: with n = 100000 the grid should go
        // from 90000 rows to 100000 and back. Expand and Collapse are timed together as one
        // figure.
        const int collapsed = grid.GetRowCount(ListScrolling);
        grid.Expand(m_parent, false);
        const bool shown = grid.GetRowCount(ListScrolling) == collapsed + m_children;
        grid.Collapse(m_parent, false);
        // The NaN is wrapped in an optional so that both branches of the conditional have a common
        // type.
        return shown && grid.GetRowCount(ListScrolling) == collapsed ? std::nullopt : std::optional<double>(kFailed);
    }

private:
    CGridWorld m_world;
    int m_children; // rows under the expanded one
    CGridItem* m_parent = nullptr;
};

// Working-set growth of adding the rows, past the window and the application's objects (fresh process).
class CMemoryPerRowTrial : public IBenchTrial
{
public:
    explicit CMemoryPerRowTrial(int n) : m_n(n) {}
    std::optional<double> Run() override
    {
        // Built inside Run so that the first reading already includes the records, the objects and
        // the empty window; only what Fill adds lies between the two readings.
        CGridWorld world(m_n);
        const size_t before = WorkingSetBytes();
        if (!world.m_created || !world.Fill() || before == 0)
            return kFailed;
        PumpPending();
        const size_t after = WorkingSetBytes();
        // Converted before subtracting, because size_t would wrap around if the working set had
        // shrunk. Growth from 50000000 to 62000000 bytes over 100000 rows gives 120 bytes per row.
        return (double(after) - double(before)) / m_n;
    }

private:
    int m_n;
};

// Working-set growth of the application's objects alone.
class CAppObjectsTrial : public IBenchTrial
{
public:
    explicit CAppObjectsTrial(int n) : m_n(n) {}
    std::optional<double> Run() override
    {
        // Made before the first reading, so the records are left out of the figure; the list
        // view's side of this case measures the records themselves.
        std::vector<BenchRecord> records = MakeRecords(m_n);
        const size_t before = WorkingSetBytes();
        std::vector<std::unique_ptr<CBenchObject>> objects = MakeObjects(records);
        const size_t after = WorkingSetBytes();
        if (before == 0 || objects.size() != size_t(m_n))
            return kFailed;
        return (double(after) - double(before)) / m_n;
    }

private:
    int m_n;
};

template<class Trial> TrialFactory Make()
{
    // Each call builds a new trial, setup included, so samples share no grid or objects.
    return [](int n) { return std::unique_ptr<IBenchTrial>(new Trial(n)); };
}

} // namespace

bool AddGridSides(CBenchRegistry& registry)
{
    // Combined with &= rather than &&, so one refused registration does not keep the later ones
    // from being tried; the result is true only if all succeed.
    bool ok = registry.SetSide(kCaseInsertSorted, BenchSide::Grid, Make<CInsertSortedTrial>());
    ok &= registry.SetSide(kCaseResort, BenchSide::Grid, Make<CResortTrial>());
    ok &= registry.SetSide(kCaseWorkerChanges, BenchSide::Grid, Make<CWorkerChangesTrial>());
    ok &= registry.SetSide(kCaseExpandCollapse, BenchSide::Grid, Make<CExpandCollapseTrial>());
    ok &= registry.SetSide(kCaseMemoryPerRow, BenchSide::Grid, Make<CMemoryPerRowTrial>());
    ok &= registry.SetSide(kCaseMemoryAppObjects, BenchSide::Grid, Make<CAppObjectsTrial>());
    return ok;
}

} // namespace QxBench
