// The painting sides: full repaints and one-row scrolls of a shown grid, and a burst of highlighted changes,
// against the list view of the same size showing the same rows.
#include "bench/BenchCase.h"
#include "bench/BenchCases.h"
#include "bench/BenchClock.h"
#include "bench/BenchRecords.h"
#include "bench/BenchSample.h"
#include "bench/ListViewHost.h"

#include "common/objects/DynamicObject.h"
#include "grid/dispatch/DispatchRegistry.h"
#include "grid/dispatch/Dispatcher.h"
#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/view/HighlightSettings.h"
#include "grid/window/Grid.h"

#include <commctrl.h>

#include <limits>
#include <memory>
#include <random>
#include <string>

namespace QxBench
{

namespace
{

using Quorix::Common::CDynamicObject;
using Quorix::Common::CValue;
using namespace Quorix::GUI;

const double kFailed = std::numeric_limits<double>::quiet_NaN();
const int kColumnWidthPx = kPaintWidthPx / kRecordColumns; // as the list view's columns
const UINT kGridId = 1001;
// Paints and scrolls are short: each sample repeats them and reports the time of one, like the baselines.
const int kPaintsPerSample = 20;
const int kScrollsPerSample = 20;
// Only the top rows are ever seen; past this many records the rows share the objects of the first ones, so a
// million rows fit the 32-bit process.
const int kDistinctObjects = 10000;
const int kBurstChanges = 10000;
const int kBurstRows = 20;       // all on screen in both windows
const int kBurstGridRows = 1000; // more than the window shows
const unsigned kBurstSeed = 91;
const double kBurstDeadlineMs = 60000;
const UINT_PTR kPaintCounterId = 1;

// The application's object of one record. Its setters announce their changes, which travel through the
// grid's dispatcher.
class CPaintObject : public CDynamicObject
{
public:
    explicit CPaintObject(const BenchRecord& record) : CDynamicObject(true)
    {
        for (int column = 0; column < kRecordColumns; ++column)
            SetValue(column, CValue(record.text[column]));
    }
};

// A shown pop-up holding the grid; not activated (activated windows are slow to go away under Wine).
class CPaintOwner : public CWnd
{
public:
    CPaintOwner()
    {
        CreateEx(0, nullptr, "bench paint", WS_POPUP | WS_CLIPCHILDREN, 0, 0, kPaintWidthPx, kPaintHeightPx, nullptr,
                 nullptr);
        ShowWindow(SW_SHOWNOACTIVATE);
    }
    ~CPaintOwner() override { DestroyWindow(); }
};

// Counts the WM_PAINTs the grid handles.
class CCountingGrid : public CGrid
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT)
            ++paints;
        return CGrid::WindowProc(message, wParam, lParam);
    }
    int paints = 0;
};

// A shown 800x600 grid of N unsorted rows of the six text columns, in the list view's font, painted once.
class CShownGrid
{
public:
    explicit CShownGrid(int n) : m_records(MakeRecords(std::min(n, kDistinctObjects)))
    {
        m_objects.reserve(m_records.size());
        for (const BenchRecord& record : m_records)
            m_objects.emplace_back(new CPaintObject(record));
        const CRect rect(0, 0, kPaintWidthPx, kPaintHeightPx);
        if (!m_owner.GetSafeHwnd() || !m_grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, &m_owner, kGridId))
            return;
        m_grid.SendMessage(WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        CHeader* header = new CHeader(true);
        for (int column = 0; column < kRecordColumns; ++column)
            header->AddColumn(new CColumn(column, ColumnTitle(column), kColumnWidthPx, 0, false, -1, -1, nullptr,
                                          nullptr, nullptr, ""));
        m_grid.SetHeader(header);
        for (int i = 0; i < n; ++i)
        {
            CPaintObject* object = m_objects[size_t(i) % m_objects.size()].get();
            if (m_grid.AddObject(object, AsItem(RootScrollable), AsItem(PositionLast)) == nullptr)
                return;
        }
        PumpPending();
        m_grid.UpdateLayout();
        RedrawWindow(m_grid.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpPending();
        m_ready = m_grid.GetRowCount(ListScrolling) == n;
    }
    ~CShownGrid()
    {
        // The rows go with the window, before their objects.
        m_grid.DestroyWindow();
    }
    CShownGrid(const CShownGrid&) = delete;
    CShownGrid& operator=(const CShownGrid&) = delete;

    bool IsReady() const { return m_ready; }
    CCountingGrid& Grid() { return m_grid; }
    CPaintObject* Object(int i) { return m_objects[size_t(i)].get(); }

private:
    std::vector<BenchRecord> m_records;
    std::vector<std::unique_ptr<CPaintObject>> m_objects;
    CPaintOwner m_owner;
    CCountingGrid m_grid;
    bool m_ready = false;
};

// Invalidating, erasing and painting the whole grid now, as the list view's baseline does.
class CGridPaintFullTrial : public IBenchTrial
{
public:
    explicit CGridPaintFullTrial(int n) : m_view(n) {}

    std::optional<double> Run() override
    {
        if (!m_view.IsReady())
            return kFailed;
        const HWND grid = m_view.Grid().GetSafeHwnd();
        const int before = m_view.Grid().paints;
        const double start = NowMs();
        for (int i = 0; i < kPaintsPerSample; ++i)
        {
            RedrawWindow(grid, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            UpdateWindow(grid);
        }
        GdiFlush();
        const double elapsed = NowMs() - start;
        // A sample that painted nothing measured nothing.
        return m_view.Grid().paints - before >= kPaintsPerSample ? elapsed / kPaintsPerSample : kFailed;
    }

private:
    CShownGrid m_view;
};

// The grid's own one-line scroll (WM_VSCROLL SB_LINEDOWN) and the paint of what it uncovered.
class CGridPaintScrollRowTrial : public IBenchTrial
{
public:
    explicit CGridPaintScrollRowTrial(int n) : m_view(n) {}

    std::optional<double> Run() override
    {
        if (!m_view.IsReady())
            return kFailed;
        CGrid& grid = m_view.Grid();
        const int top = grid.GetTopRow();
        const double start = NowMs();
        for (int i = 0; i < kScrollsPerSample; ++i)
        {
            grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
            grid.UpdateWindow();
        }
        GdiFlush();
        const double elapsed = NowMs() - start;
        return grid.GetTopRow() == top + kScrollsPerSample ? elapsed / kScrollsPerSample : kFailed;
    }

private:
    CShownGrid m_view;
};

// The burst: which of the top rows and which column each change hits, and its new text (every one differs,
// so every setter announces).
struct BurstChange
{
    int row;
    int column;
    std::string text;
};

std::vector<BurstChange> MakeBurst()
{
    std::mt19937 random(kBurstSeed);
    std::vector<BurstChange> changes(kBurstChanges);
    for (int i = 0; i < kBurstChanges; ++i)
        changes[size_t(i)] = {int(random() % kBurstRows), int(random() % kRecordColumns), std::to_string(i)};
    return changes;
}

// What a burst cost: the time until the screen was current and the WM_PAINTs on the way.
struct BurstFigures
{
    double ms = kFailed;
    double paints = kFailed;
};

// 10^4 changes made through the objects' setters on the GUI thread with highlighting on, then the message loop
// until every change is delivered and nothing is left to paint.
BurstFigures RunGridBurst()
{
    BurstFigures figures;
    CShownGrid view(kBurstGridRows);
    if (!view.IsReady())
        return figures;
    CCountingGrid& grid = view.Grid();
    grid.EnableHighlighting(true);
    CHighlightSettings settings; // the defaults: fading back colour over 2 s
    grid.SetHighlightSettings(settings);
    grid.UpdateWindow();
    PumpPending();
    const std::vector<BurstChange> changes = MakeBurst();
    const CDispatcher& dispatcher = CDispatchRegistry::Instance().GetDispatcher();
    const HWND window = grid.GetSafeHwnd();
    const int before = grid.paints;

    const double start = NowMs();
    for (const BurstChange& change : changes)
        view.Object(change.row)->SetStlString(change.column, change.text);
    const double deadline = start + kBurstDeadlineMs;
    bool current = false;
    while (!current && NowMs() < deadline)
    {
        PumpPending();
        current = dispatcher.GetQueuedCount() == 0 && !GetUpdateRect(window, nullptr, FALSE);
        if (!current)
            MsgWaitForMultipleObjectsEx(0, nullptr, 1, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    const double elapsed = NowMs() - start;
    if (!current)
        return figures;
    figures.ms = elapsed;
    figures.paints = grid.paints - before;
    return figures;
}

LRESULT CALLBACK CountPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    if (message == WM_PAINT)
        ++*reinterpret_cast<int*>(data);
    return DefSubclassProc(window, message, wParam, lParam);
}

// The same changes as LVM_SETITEMTEXT to the shown list view's top items, then UpdateWindow.
BurstFigures RunListViewBurst()
{
    BurstFigures figures;
    const std::vector<BenchRecord> records = MakeRecords(kBurstGridRows);
    CListViewHost host(true);
    if (!host.Fill(records))
        return figures;
    const HWND list = host.GetList();
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    PumpPending();
    int paints = 0;
    if (!SetWindowSubclass(list, &CountPaints, kPaintCounterId, DWORD_PTR(&paints)))
        return figures;
    const std::vector<BurstChange> changes = MakeBurst();

    const double start = NowMs();
    bool ok = true;
    for (const BurstChange& change : changes)
    {
        LVITEMA item = {};
        item.iSubItem = change.column;
        item.pszText = const_cast<char*>(change.text.c_str());
        ok &= SendMessageA(list, LVM_SETITEMTEXTA, WPARAM(change.row), LPARAM(&item)) != FALSE;
    }
    UpdateWindow(list);
    GdiFlush();
    const double elapsed = NowMs() - start;
    RemoveWindowSubclass(list, &CountPaints, kPaintCounterId);
    if (ok && !GetUpdateRect(list, nullptr, FALSE))
    {
        figures.ms = elapsed;
        figures.paints = paints;
    }
    return figures;
}

// One trial class per figure; the burst itself is the same.
template<BurstFigures (*Burst)(), double BurstFigures::*Figure> class CBurstTrial : public IBenchTrial
{
public:
    explicit CBurstTrial(int) {}
    std::optional<double> Run() override { return Burst().*Figure; }
};

template<class Trial> TrialFactory Make()
{
    return [](int n) { return std::unique_ptr<IBenchTrial>(new Trial(n)); };
}

} // namespace

bool AddGridPaintSides(CBenchRegistry& registry)
{
    bool ok = registry.SetSide(kCasePaintFull, BenchSide::Grid, Make<CGridPaintFullTrial>());
    ok &= registry.SetSide(kCasePaintScrollRow, BenchSide::Grid, Make<CGridPaintScrollRowTrial>());
    ok &= registry.SetSide(kCaseHighlightBurst, BenchSide::Grid, Make<CBurstTrial<&RunGridBurst, &BurstFigures::ms>>());
    ok &= registry.SetSide(kCaseHighlightBurst, BenchSide::Baseline,
                           Make<CBurstTrial<&RunListViewBurst, &BurstFigures::ms>>());
    ok &= registry.SetSide(kCaseHighlightBurstPaints, BenchSide::Grid,
                           Make<CBurstTrial<&RunGridBurst, &BurstFigures::paints>>());
    ok &= registry.SetSide(kCaseHighlightBurstPaints, BenchSide::Baseline,
                           Make<CBurstTrial<&RunListViewBurst, &BurstFigures::paints>>());
    return ok;
}

} // namespace QxBench
