// The baseline of the worker-changes case: one bare PostMessage per change, from a worker thread to a window
// of the GUI thread, timed from the first post to the last receipt.
#include "bench/BenchCase.h"
#include "bench/BenchCases.h"
#include "bench/BenchClock.h"

#include <windows.h>

#include <atomic>
#include <limits>
#include <random>
#include <thread>

namespace QxBench
{

namespace
{
// Sender: the worker thread; receiver: the trial's message-only window; wParam the row, lParam the new value.
const UINT kChangeMessage = WM_APP + 1;
// Posts are retried while the queue is full (Windows caps pending posts per thread), but not forever.
const double kDeliveryDeadlineMs = 120000;
const DWORD kPumpWaitMs = 10;
const unsigned kChangeSeed = 77;
const int kChangedRows = 1000;

const double kFailed = std::numeric_limits<double>::quiet_NaN();

struct Change
{
    WPARAM row;
    LPARAM value;
};

// What the receiving window sees; touched only on the GUI thread.
struct ReceiverState
{
    std::vector<LPARAM> values; // last value received per row
    int received = 0;           // changes received so far
    int expected = 0;           // changes the trial posts
    double lastReceiptMs = 0;   // NowMs() at the last expected receipt; 0 until then
};

LRESULT CALLBACK ReceiverProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kChangeMessage)
    {
        auto* state = reinterpret_cast<ReceiverState*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
        if (state && wParam < state->values.size())
        {
            state->values[wParam] = lParam;
            if (++state->received == state->expected)
                state->lastReceiptMs = NowMs();
        }
        return 0;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

class CPostMessageTrial : public IBenchTrial
{
public:
    explicit CPostMessageTrial(int n)
    {
        std::mt19937 random(kChangeSeed);
        m_changes.resize(size_t(n));
        for (Change& change : m_changes)
            change = {WPARAM(random() % kChangedRows), LPARAM(random())};
        m_state.values.assign(kChangedRows, 0);
        m_state.expected = n;
        // A static control is enough as receiver once its procedure is replaced.
        m_hReceiver =
            CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), nullptr);
        if (m_hReceiver)
        {
            SetWindowLongPtrA(m_hReceiver, GWLP_USERDATA, LONG_PTR(&m_state));
            SetWindowLongPtrA(m_hReceiver, GWLP_WNDPROC, LONG_PTR(&ReceiverProc));
        }
    }

    ~CPostMessageTrial() override
    {
        if (m_hReceiver)
            DestroyWindow(m_hReceiver);
    }

    std::optional<double> Run() override
    {
        if (!m_hReceiver)
            return kFailed;
        std::atomic<bool> stop(false);
        bool posted = true;
        double firstPostMs = 0;
        std::thread worker([&] { posted = PostAll(stop, firstPostMs); });
        const double deadline = NowMs() + kDeliveryDeadlineMs;
        while (m_state.received < m_state.expected && NowMs() < deadline)
        {
            MsgWaitForMultipleObjectsEx(0, nullptr, kPumpWaitMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&msg);
        }
        stop = true;
        worker.join();
        if (!posted || m_state.received != m_state.expected)
            return kFailed;
        return m_state.lastReceiptMs - firstPostMs;
    }

private:
    // Worker thread: posts every change in order; false when a post kept failing until `stop` or the deadline.
    bool PostAll(const std::atomic<bool>& stop, double& firstPostMs) const
    {
        firstPostMs = NowMs();
        const double deadline = firstPostMs + kDeliveryDeadlineMs;
        for (const Change& change : m_changes)
        {
            while (!PostMessageA(m_hReceiver, kChangeMessage, change.row, change.value))
            {
                if (stop || NowMs() > deadline)
                    return false;
                SwitchToThread();
            }
        }
        return true;
    }

    std::vector<Change> m_changes; // made before the run, posted in order
    ReceiverState m_state;
    HWND m_hReceiver = nullptr; // owned message-only window of the constructing thread
};
} // namespace

bool AddPostMessageBaseline(CBenchRegistry& registry)
{
    return registry.SetSide(kCaseWorkerChanges, BenchSide::Baseline,
                            [](int n) { return std::unique_ptr<IBenchTrial>(new CPostMessageTrial(n)); });
}

} // namespace QxBench
