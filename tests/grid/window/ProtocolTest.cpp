// The cross-thread protocol: the code table, operations called on a worker thread running on the grid's thread,
// the wire form of codes and arguments, empty results once the window or the grid object is gone.
#include "GridFixture.h"

#include "grid/rows/IRowFilter.h"
#include "grid/window/GridMessages.h"
#include "grid/window/GridRegistry.h"
#include "presentation/draw/ITooltipCtrl.h"
#include "support/PumpUntil.h"

#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace Quorix::GUI;
using QxTest::PumpUntil;
using QxTest::RunOnWorker;

namespace
{

// A tooltip control that records the thread it was created on, and asks the registry from inside the call: a
// registry lock held by the caller would block it.
class CThreadProbeCtrl : public ITooltipCtrl
{
public:
    // The probe is a local variable of the test, so it must not ask to be deleted by its user.
    bool IsAutoDelete() const override { return false; }
    bool Create(CGrid* grid) override
    {
        createThread = GetCurrentThreadId();
        foundInRegistry = CGridRegistry::Instance().Find(grid) != nullptr;
        return true;
    }
    void Destroy() override {}

    // Zero is not a valid thread identifier, so the comparison in the test fails if Create was not
    // called at all.
    DWORD createThread = 0;
    bool foundInRegistry = false;
};

class CNoFilter : public IRowFilter
{
public:
    bool IsAutoDelete() const override { return false; }
    bool IsFiltered(CGrid*, CGridItem*, Quorix::Common::CDataObject*) override { return false; }
};

// Records the sync messages that reach a window, then passes them on.
struct WireRecord
{
    WPARAM code;
    LPARAM argument;
    // A copy, because lParam points at a record that belongs to the call in progress, while the
    // test reads the log after the calls have returned.
    SetFilterArgs filterRecord; // the record's contents when the code is opSetFilter
    DWORD thread;
};
// The spy is a plain window procedure without access to the test's locals, so the log is a static.
// It outlives a test and has to be cleared before use. The grid's thread both fills and reads it,
// so it needs no lock.
std::vector<WireRecord>& WireLog()
{
    static std::vector<WireRecord> log;
    return log;
}
WNDPROC& SpiedProc()
{
    static WNDPROC proc = nullptr;
    return proc;
}
LRESULT CALLBACK SpyProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CGrid::GetSyncMessage())
    {
        WireRecord record = {wParam, lParam, {nullptr}, GetCurrentThreadId()};
        // The code must be tested first: lParam is an address just for the record form. For a
        // scalar such as the separator height 7, this line would read through address 7.
        if (wParam == opSetFilter)
            record.filterRecord = *reinterpret_cast<SetFilterArgs*>(lParam);
        WireLog().push_back(record);
    }
    // Forwarding comes after the recording, so the copied record shows the out field as it was
    // sent, before the operation fills it. CallWindowProcA is needed because the value returned by
    // SetWindowLongPtrA may be a handle instead of a callable address.
    return CallWindowProcA(SpiedProc(), hWnd, message, wParam, lParam);
}

class ProtocolTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QxTest::CreateGridWindow(m_grid, m_parent));
        QxTest::PumpPending(); // the posted initialisation request
    }

    // Members are destroyed in reverse order, so the grid goes before the parent window that
    // contains it.
    QxTest::CParentWindow m_parent;
    CGrid m_grid;
};

} // namespace

TEST(SyncOpTable, KindsOfTheCodes)
{
    const int kNoOperation[] = {2, 6, 40, 50, 75, 88, 178, 179};
    // Code 107 is internal too, but it is missing from the posted list below, so its delivery is
    // not checked here.
    const int kInternal[] = {1, 4, 49, 74, 82, 107, 187};
    const int kHeapRecords[] = {4, 82, 187};
    const int kPosted[] = {1, 4, 49, 74, 82, 187};
    // Each entry must carry its own code. An entry inserted or dropped in the table would shift
    // the later ones, and this loop would report the first code that no longer matches.
    for (int code = kFirstSyncOp; code <= kLastSyncOp; ++code)
        EXPECT_EQ(code, GetSyncOpInfo(code).code);
    for (int code : kNoOperation)
        EXPECT_EQ(SyncOpKind::None, GetSyncOpInfo(code).kind) << code;
    for (int code : kInternal)
        EXPECT_EQ(SyncOpKind::Internal, GetSyncOpInfo(code).kind) << code;
    for (int code : kHeapRecords)
        EXPECT_EQ(SyncArg::HeapRecord, GetSyncOpInfo(code).arg) << code;
    for (int code : kPosted)
        EXPECT_EQ(SyncDelivery::Posted, GetSyncOpInfo(code).delivery) << code;
    EXPECT_EQ(SyncDelivery::SentOrPosted, GetSyncOpInfo(opEndEdit).delivery);
    // Zero is a real row index, so these getters need -1 to say that there is no answer.
    for (int code : {opGetRowIndex, opGetTopRow, opGetLastVisibleIndex, opGetFocusRow})
        EXPECT_EQ(SyncEmpty::MinusOne, GetSyncOpInfo(code).empty) << code;
    // These getters hand out the address of a record inside the grid object, which exists without
    // a window. The test of foreign calls after DestroyWindow checks this for the paste options.
    for (int code : {opGetAppearance, opGetBackgroundImage, opGetTooltipOptions, opGetPasteOptions, opGetDragOptions,
                     opGetEditSettings})
        EXPECT_EQ(SyncEmpty::OwnAddress, GetSyncOpInfo(code).empty) << code;
    EXPECT_EQ(SyncArg::Record, GetSyncOpInfo(opSetFilter).arg);
    EXPECT_EQ(SyncArg::Scalar, GetSyncOpInfo(opSetHeader).arg);
    EXPECT_EQ(SyncArg::None, GetSyncOpInfo(opGetTopRow).arg);
    EXPECT_EQ(SyncOpKind::None, GetSyncOpInfo(0).kind);
    EXPECT_EQ(SyncOpKind::None, GetSyncOpInfo(191).kind);
}

TEST_F(ProtocolTest, UnknownCodesAnswerZeroAndChangeNothing)
{
    // The codes 2, 40 and 50 have entries of kind None, while 0 and 191 must also look up as None.
    // Cast to WPARAM, -1 becomes the largest unsigned value, so a range check with just a lower
    // bound would let it through. If some code were taken for a setter, the argument 12345 could
    // show up in the state read below.
    for (int code : {0, 2, 40, 50, 191, 200, -1})
        EXPECT_EQ(0, ::SendMessageA(m_grid.m_hWnd, CGrid::GetSyncMessage(), static_cast<WPARAM>(code), 12345)) << code;
    EXPECT_EQ(2, m_grid.GetSeparatorHeight());
    EXPECT_TRUE(m_grid.IsSelectionEnabled());
}

TEST_F(ProtocolTest, WorkerCallsRunOnTheGridsThread)
{
    CThreadProbeCtrl probe;
    // An impossible pointer as the start value: a null afterwards proves that the call delivered a
    // result.
    ITooltipCtrl* previous = reinterpret_cast<ITooltipCtrl*>(1);
    // The worker's call can finish only while this thread handles sent messages, so a plain join
    // in place of RunOnWorker would leave both threads waiting.
    RunOnWorker([&] { previous = m_grid.SetTooltipCtrl(&probe); });
    EXPECT_EQ(nullptr, previous);
    EXPECT_EQ(GetCurrentThreadId(), probe.createThread);
    EXPECT_TRUE(probe.foundInRegistry) << "the registry is not locked while the operation runs";
    ITooltipCtrl* installed = nullptr;
    RunOnWorker([&] { installed = m_grid.GetTooltipCtrl(); });
    EXPECT_EQ(&probe, installed);
    // The probe is destroyed before the fixture's grid, so it has to be taken out while it still
    // exists.
    m_grid.SetTooltipCtrl(nullptr);
}

TEST_F(ProtocolTest, CodesAndArgumentFormsOnTheWire)
{
    WireLog().clear();
    // This thread handles no messages between the exchange and the assignment, so the spy cannot
    // run before it knows the procedure to forward to.
    SpiedProc() =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(m_grid.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SpyProc)));
    CNoFilter filter;
    IRowFilter* previousFilter = reinterpret_cast<IRowFilter*>(1);
    int top = 0;
    RunOnWorker(
        [&]
        {
            // The three calls cover the three argument forms: a scalar, a record passed by
            // address, and no argument.
            m_grid.SetSeparatorHeight(7);
            previousFilter = m_grid.SetFilter(&filter);
            top = m_grid.GetTopRow();
        });
    // The original procedure goes back before the first assertion, because a failed ASSERT leaves
    // the test at once and would leave the spy installed.
    SetWindowLongPtrA(m_grid.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SpiedProc()));

    // This has to be an ASSERT: the checks below index the log up to entry 2.
    ASSERT_EQ(3u, WireLog().size());
    EXPECT_EQ(WPARAM(opSetSeparatorHeight), WireLog()[0].code);
    EXPECT_EQ(7, WireLog()[0].argument) << "a scalar travels in lParam";
    EXPECT_EQ(WPARAM(opSetFilter), WireLog()[1].code);
    EXPECT_EQ(&filter, WireLog()[1].filterRecord.filter) << "a record travels by address";
    EXPECT_EQ(nullptr, WireLog()[1].filterRecord.previous) << "out fields start empty";
    EXPECT_EQ(WPARAM(opGetTopRow), WireLog()[2].code);
    EXPECT_EQ(0, WireLog()[2].argument);
    for (const WireRecord& record : WireLog())
        EXPECT_EQ(GetCurrentThreadId(), record.thread);
    EXPECT_EQ(nullptr, previousFilter);
    EXPECT_EQ(&filter, m_grid.GetFilter());
    EXPECT_EQ(7, m_grid.GetSeparatorHeight());
    // The same -1 is also the empty answer, so it is the log entry for opGetTopRow that proves the
    // call reached the window.
    EXPECT_EQ(-1, top);
    m_grid.SetFilter(nullptr);
}

TEST_F(ProtocolTest, AfterDestroyWindowForeignCallsAnswerEmptyAtOnce)
{
    // Live values that differ from the empty answer: a worker that still reached the state would
    // get 4 and 0 instead of -1 and -1.
    QxTest::ImplOf(m_grid).m_layout.topRow = 4;
    QxTest::ImplOf(m_grid).m_focus.focusRow = 0;
    CNoFilter filter;
    m_grid.SetFilter(&filter);
    m_grid.DestroyWindow();
    // Each field starts with a value other than the expected one, so an answer that was not
    // written fails its check. The separator, for example, starts at -5 and must become 0.
    struct Answers
    {
        int top = 0;
        int focus = 0;
        int separator = -5;
        bool selection = true;
        IRowFilter* filter = reinterpret_cast<IRowFilter*>(1);
        CPasteOptions* paste = nullptr;
        CTooltipOptions* inPlace = reinterpret_cast<CTooltipOptions*>(1);
        bool endEdit = true;
    } answers;
    // No pumping: a call that waited for this thread would hang the worker.
    std::thread worker(
        [&]
        {
            answers.top = m_grid.GetTopRow();
            answers.focus = m_grid.GetFocusRow();
            answers.separator = m_grid.GetSeparatorHeight();
            answers.selection = m_grid.IsSelectionEnabled();
            answers.filter = m_grid.GetFilter();
            answers.paste = m_grid.GetPasteOptions();
            answers.inPlace = m_grid.GetInPlaceTooltipOptions();
            answers.endEdit = m_grid.EndEdit(0, true);
            m_grid.SetSeparatorHeight(9);
        });
    worker.join();
    EXPECT_EQ(-1, answers.top);
    EXPECT_EQ(-1, answers.focus);
    EXPECT_EQ(0, answers.separator);
    EXPECT_FALSE(answers.selection);
    EXPECT_EQ(nullptr, answers.filter);
    EXPECT_EQ(&QxTest::ImplOf(m_grid).m_exchange.pasteOptions, answers.paste) << "settings records stay reachable";
    EXPECT_EQ(nullptr, answers.inPlace);
    EXPECT_FALSE(answers.endEdit);
    EXPECT_EQ(2, m_grid.GetSeparatorHeight()) << "the foreign setter changed nothing";
    // The grid's own thread still runs operations directly.
    m_grid.SetSeparatorHeight(5);
    EXPECT_EQ(5, m_grid.GetSeparatorHeight());
    EXPECT_EQ(4, m_grid.GetTopRow());
    // The filter is a local that dies before the fixture's grid, so the grid must let go of it
    // here.
    m_grid.SetFilter(nullptr);
}

namespace
{

// One round of the stress tests: a worker calls while this thread lets a random number of calls through, then
// ends the window (or the whole grid). A call that started after the end must answer the empty result.
struct StressRound
{
    std::atomic<int> calls{0};
    std::atomic<bool> ended{false};
    std::atomic<bool> done{false};
    std::atomic<int> bad{0};
    std::string firstBad; // the answers of the first bad call; written by the worker, read after join
};

void StressWorker(const CGrid* grid, StressRound& round, DWORD guiThread)
{
    // The live grid answers top row 4, separator 3 and selection on; the empty answers are -1, 0 and false.
    const CGrid& g = *grid;
    for (int i = 0; i < 1000 && !round.done; ++i)
    {
        // The flag is read before the three calls. Read after them, it could be set by an end that
        // came in the middle, and answers that were right when given would count as bad.
        const bool endedBefore = round.ended;
        const int top = g.GetTopRow();
        const int separator = g.GetSeparatorHeight();
        const bool selection = g.IsSelectionEnabled();
        const bool valid = top == 4 && separator == 3 && selection;
        const bool empty = top == -1 && separator == 0 && !selection;
        // The three getters are separate calls, so the end can fall between them. Top 4, separator
        // 3 and selection false is neither valid nor empty, but it is accepted as mixed as long as
        // endedBefore is false.
        const bool mixed = !valid && !empty && (top == 4 || top == -1) && (separator == 3 || separator == 0);
        if ((endedBefore && !empty) || (!valid && !empty && !mixed) || top == 0)
        {
            // The increment yields the old count, so the string is written once, for the first bad
            // call of the round.
            if (round.bad++ == 0)
                round.firstBad = "after the end " + std::to_string(endedBefore) + ": top " + std::to_string(top) +
                                 ", separator " + std::to_string(separator) + ", selection " +
                                 std::to_string(selection);
        }
        ++round.calls;
        // One pass that began after the end is enough, since its answers have just been checked.
        if (endedBefore)
            break;
    }
    // Set before the wake-up message, so that the condition already holds when the pump wakes and
    // tests it.
    round.done = true;
    PostThreadMessageA(guiThread, WM_NULL, 0, 0); // wakes the pump at once
}

void RunStress(bool deleteGrid)
{
    QxTest::CParentWindow parent;
    // Fixed seeds repeat the same series of call counts in each run; the thread timing still
    // varies.
    std::mt19937 random(deleteGrid ? 7u : 11u);
    const int kRounds = 150;
    int bad = 0;
    std::string firstBad;
    for (int i = 0; i < kRounds; ++i)
    {
        CGrid* grid = new CGrid;
        ASSERT_TRUE(QxTest::CreateGridWindow(*grid, parent));
        QxTest::ImplOf(*grid).m_layout.topRow = 4;
        grid->SetSeparatorHeight(3);
        StressRound round;
        // The range is 0 to 11. With 0 the wait below is satisfied at once, so the end can come
        // before the worker's first call.
        const int letThrough = static_cast<int>(random() % 12);
        std::thread worker(StressWorker, grid, std::ref(round), GetCurrentThreadId());
        PumpUntil([&] { return round.calls >= letThrough || round.done; });
        if (deleteGrid)
            delete grid;
        else
            grid->DestroyWindow();
        // Set only when the end is complete, so calls that overlap it may still give live or mixed
        // answers.
        round.ended = true;
        // The pump runs until the worker reports done. Joining straight away could block for good
        // if a call were still waiting for this thread.
        PumpUntil([&] { return round.done.load(); });
        worker.join();
        // In the rounds that end just the window, the object has to outlive the worker, which
        // keeps calling it until it has seen the end.
        if (!deleteGrid)
            delete grid;
        if (round.bad > 0 && firstBad.empty())
            firstBad = round.firstBad;
        bad += round.bad;
    }
    EXPECT_EQ(0, bad) << "first bad answer: " << firstBad;
}

} // namespace

TEST(ProtocolStress, WindowDestroyedWhileAWorkerCalls)
{
    RunStress(false);
}

TEST(ProtocolStress, GridDeletedWhileAWorkerCalls)
{
    RunStress(true);
}
