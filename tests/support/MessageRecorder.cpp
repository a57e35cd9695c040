// Message recorder: plain win32 subclassing plus a WH_GETMESSAGE hook that tells queued messages from sent ones.
#include "support/MessageRecorder.h"

#include <algorithm>
#include <cstdio>

namespace QxTest
{

// The recorder's state on one window, reached from the window through a property.
struct CMessageRecorder::Hook
{
    CMessageRecorder* pRecorder; // not owned; null once the recorder is gone and the hook only forwards
    MessageTarget target;
    WNDPROC pOldProc; // the procedure the recorder replaced
    bool bHasQueued;  // `queued` holds the last message taken from the queue for this window, not yet seen
    MSG queued;
};

namespace
{

const char kHookProp[] = "QxTest.MessageRecorder";
const size_t kMinColumnWidth = 24;

// Pairs a constant with its own spelling: # takes the argument unexpanded, so the text is
// "WM_SIZE" and not its number.
#define QX_MESSAGE_NAME(m)                                                                                             \
    {                                                                                                                  \
        m, #m                                                                                                          \
    }
const struct
{
    UINT message;
    const char* name;
} kStandardNames[] = {
    QX_MESSAGE_NAME(WM_NULL),
    QX_MESSAGE_NAME(WM_CREATE),
    QX_MESSAGE_NAME(WM_DESTROY),
    QX_MESSAGE_NAME(WM_MOVE),
    QX_MESSAGE_NAME(WM_SIZE),
    QX_MESSAGE_NAME(WM_ACTIVATE),
    QX_MESSAGE_NAME(WM_SETFOCUS),
    QX_MESSAGE_NAME(WM_KILLFOCUS),
    QX_MESSAGE_NAME(WM_ENABLE),
    QX_MESSAGE_NAME(WM_SETREDRAW),
    QX_MESSAGE_NAME(WM_SETTEXT),
    QX_MESSAGE_NAME(WM_GETTEXT),
    QX_MESSAGE_NAME(WM_GETTEXTLENGTH),
    QX_MESSAGE_NAME(WM_PAINT),
    QX_MESSAGE_NAME(WM_CLOSE),
    QX_MESSAGE_NAME(WM_ERASEBKGND),
    QX_MESSAGE_NAME(WM_SHOWWINDOW),
    QX_MESSAGE_NAME(WM_ACTIVATEAPP),
    QX_MESSAGE_NAME(WM_CANCELMODE),
    QX_MESSAGE_NAME(WM_SETCURSOR),
    QX_MESSAGE_NAME(WM_MOUSEACTIVATE),
    QX_MESSAGE_NAME(WM_CHILDACTIVATE),
    QX_MESSAGE_NAME(WM_GETMINMAXINFO),
    QX_MESSAGE_NAME(WM_SETFONT),
    QX_MESSAGE_NAME(WM_GETFONT),
    QX_MESSAGE_NAME(WM_WINDOWPOSCHANGING),
    QX_MESSAGE_NAME(WM_WINDOWPOSCHANGED),
    QX_MESSAGE_NAME(WM_GETOBJECT),
    QX_MESSAGE_NAME(WM_NOTIFY),
    QX_MESSAGE_NAME(WM_CONTEXTMENU),
    QX_MESSAGE_NAME(WM_STYLECHANGING),
    QX_MESSAGE_NAME(WM_STYLECHANGED),
    QX_MESSAGE_NAME(WM_GETICON),
    QX_MESSAGE_NAME(WM_SETICON),
    QX_MESSAGE_NAME(WM_NCCREATE),
    QX_MESSAGE_NAME(WM_NCDESTROY),
    QX_MESSAGE_NAME(WM_NCCALCSIZE),
    QX_MESSAGE_NAME(WM_NCHITTEST),
    QX_MESSAGE_NAME(WM_NCPAINT),
    QX_MESSAGE_NAME(WM_NCACTIVATE),
    QX_MESSAGE_NAME(WM_GETDLGCODE),
    QX_MESSAGE_NAME(WM_SYNCPAINT),
    QX_MESSAGE_NAME(WM_NCMOUSEMOVE),
    QX_MESSAGE_NAME(WM_NCLBUTTONDOWN),
    QX_MESSAGE_NAME(WM_KEYDOWN),
    QX_MESSAGE_NAME(WM_KEYUP),
    QX_MESSAGE_NAME(WM_CHAR),
    QX_MESSAGE_NAME(WM_SYSKEYDOWN),
    QX_MESSAGE_NAME(WM_SYSKEYUP),
    QX_MESSAGE_NAME(WM_SYSCHAR),
    QX_MESSAGE_NAME(WM_INITDIALOG),
    QX_MESSAGE_NAME(WM_COMMAND),
    QX_MESSAGE_NAME(WM_SYSCOMMAND),
    QX_MESSAGE_NAME(WM_TIMER),
    QX_MESSAGE_NAME(WM_HSCROLL),
    QX_MESSAGE_NAME(WM_VSCROLL),
    QX_MESSAGE_NAME(WM_INITMENU),
    QX_MESSAGE_NAME(WM_INITMENUPOPUP),
    QX_MESSAGE_NAME(WM_MENUSELECT),
    QX_MESSAGE_NAME(WM_ENTERIDLE),
    QX_MESSAGE_NAME(WM_CTLCOLORMSGBOX),
    QX_MESSAGE_NAME(WM_CTLCOLOREDIT),
    QX_MESSAGE_NAME(WM_CTLCOLORLISTBOX),
    QX_MESSAGE_NAME(WM_CTLCOLORBTN),
    QX_MESSAGE_NAME(WM_CTLCOLORDLG),
    QX_MESSAGE_NAME(WM_CTLCOLORSCROLLBAR),
    QX_MESSAGE_NAME(WM_CTLCOLORSTATIC),
    QX_MESSAGE_NAME(WM_MOUSEMOVE),
    QX_MESSAGE_NAME(WM_LBUTTONDOWN),
    QX_MESSAGE_NAME(WM_LBUTTONUP),
    QX_MESSAGE_NAME(WM_LBUTTONDBLCLK),
    QX_MESSAGE_NAME(WM_RBUTTONDOWN),
    QX_MESSAGE_NAME(WM_RBUTTONUP),
    QX_MESSAGE_NAME(WM_RBUTTONDBLCLK),
    QX_MESSAGE_NAME(WM_MBUTTONDOWN),
    QX_MESSAGE_NAME(WM_MBUTTONUP),
    QX_MESSAGE_NAME(WM_MBUTTONDBLCLK),
    QX_MESSAGE_NAME(WM_MOUSEWHEEL),
    QX_MESSAGE_NAME(WM_MOUSEHWHEEL),
    QX_MESSAGE_NAME(WM_PARENTNOTIFY),
    QX_MESSAGE_NAME(WM_ENTERMENULOOP),
    QX_MESSAGE_NAME(WM_EXITMENULOOP),
    QX_MESSAGE_NAME(WM_CAPTURECHANGED),
    QX_MESSAGE_NAME(WM_IME_SETCONTEXT),
    QX_MESSAGE_NAME(WM_IME_NOTIFY),
    QX_MESSAGE_NAME(WM_MOUSEHOVER),
    QX_MESSAGE_NAME(WM_MOUSELEAVE),
    QX_MESSAGE_NAME(WM_CUT),
    QX_MESSAGE_NAME(WM_COPY),
    QX_MESSAGE_NAME(WM_PASTE),
    QX_MESSAGE_NAME(WM_CLEAR),
    QX_MESSAGE_NAME(WM_PRINT),
    QX_MESSAGE_NAME(WM_PRINTCLIENT),
};
#undef QX_MESSAGE_NAME

// Noise that nearly every action causes and few tests care about.
const UINT kDefaultIgnored[] = {
    WM_GETICON,           WM_NCHITTEST,      WM_SETCURSOR,      WM_PAINT,           WM_NCPAINT,     WM_ERASEBKGND,
    WM_SYNCPAINT,         WM_CTLCOLORMSGBOX, WM_CTLCOLOREDIT,   WM_CTLCOLORLISTBOX, WM_CTLCOLORBTN, WM_CTLCOLORDLG,
    WM_CTLCOLORSCROLLBAR, WM_CTLCOLORSTATIC, WM_IME_SETCONTEXT, WM_IME_NOTIFY,      WM_GETOBJECT};

// `format` must consume exactly one unsigned long; longer results are cut to 63 characters.
std::string Printf(const char* format, unsigned long value)
{
    char text[64];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

const char* TargetName(MessageTarget target)
{
    return target == kControl ? "control" : "parent";
}

// Only these two messages carry a notification code; for others EntryMatches does not compare the
// code and Describe does not print it.
bool HasCode(UINT message)
{
    return message == WM_NOTIFY || message == WM_COMMAND;
}

// Notification codes are negative constants (NM_CLICK is -2): shown signed.
std::string CodeText(UINT code)
{
    char text[32];
    std::snprintf(text, sizeof(text), "code=%d", static_cast<int>(code));
    return text;
}

// Message and window must agree in every case; delivery, wParam and lParam count only when their
// check bit is set, so an entry with kAnyDelivery accepts sent and posted messages alike.
// kOptional plays no part here; Matches handles it.
bool EntryMatches(const ExpectedMessage& e, const RecordedMessage& a)
{
    if (e.message != a.message || e.target != a.target)
        return false;
    if (HasCode(e.message) && e.code != a.code)
        return false;
    // kFromOtherThread demands a sent message too, so either bit rejects one taken from the queue.
    if ((e.checks & (kSent | kFromOtherThread)) != 0 && !a.sent)
        return false;
    if ((e.checks & kPosted) != 0 && a.sent)
        return false;
    if ((e.checks & kFromOtherThread) != 0 && !a.fromOtherThread)
        return false;
    if ((e.checks & kWParam) != 0 && e.wParam != a.wParam)
        return false;
    if ((e.checks & kLParam) != 0 && e.lParam != a.lParam)
        return false;
    return true;
}

bool IsOptional(const ExpectedMessage& e)
{
    return (e.checks & kOptional) != 0;
}

} // namespace

// Looks in the table first, then expresses private messages relative to their base: 0x0405 gives
// "WM_USER+5" and 0x8003 gives "WM_APP+3". Anything else becomes hex, including registered
// messages, whose ids start at 0xC000 just above the WM_APP range.
std::string StandardMessageName(UINT message)
{
    for (const auto& entry : kStandardNames)
    {
        if (entry.message == message)
            return entry.name;
    }
    if (message >= WM_APP && message <= 0xBFFF)
        return Printf("WM_APP+%lu", message - WM_APP);
    if (message >= WM_USER && message < WM_APP)
        return Printf("WM_USER+%lu", message - WM_USER);
    return Printf("0x%04lX", message);
}

// Stands in for the window's own procedure: it classifies and logs the message, then passes it on
// unchanged and returns the original result. Logging comes first, so messages the original
// procedure sends while handling this one appear after it in the log.
LRESULT CALLBACK CMessageRecorder::RecordingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Hook* hook = static_cast<Hook*>(GetPropA(hWnd, kHookProp));
    if (hook == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    // Copied to a local because WM_NCDESTROY deletes the hook below, before the original procedure
    // is called.
    const WNDPROC pOldProc = hook->pOldProc;
    CMessageRecorder* pRecorder = hook->pRecorder; // the hook may be gone when the original procedure returns
    if (pRecorder != nullptr)
    {
        RecordedMessage entry = {};
        entry.message = message;
        entry.target = hook->target;
        entry.wParam = wParam;
        entry.lParam = lParam;
        entry.threadId = GetCurrentThreadId();
        // A same-thread send looks like a dispatched message to InSendMessageEx, so the queue hook's note decides
        // between the two; a message nested in a cross-thread send shows that send's bits, so nesting decides.
        const DWORD sendState = InSendMessageEx(nullptr) & (ISMEX_SEND | ISMEX_NOTIFY | ISMEX_CALLBACK);
        // With m_sendStates empty, a message showing ISMEX_SEND counts as sent by another thread.
        // If its handler then sends a message on its own thread, that one shows ISMEX_SEND as
        // well, but it equals the innermost stacked state and so counts as a same-thread send.
        entry.fromOtherThread =
            sendState != 0 && (pRecorder->m_sendStates.empty() || pRecorder->m_sendStates.back() != sendState);
        bool queued = false;
        // All three values must equal the noted message. Clearing the note makes it good for one
        // delivery: an identical message sent from the handler afterwards reads as sent.
        if (!entry.fromOtherThread && hook->bHasQueued && hook->queued.message == message &&
            hook->queued.wParam == wParam && hook->queued.lParam == lParam)
        {
            queued = true;
            hook->bHasQueued = false;
        }
        entry.sent = !queued;
        // The code is copied now because the NMHDR belongs to the sender and need not outlive the
        // call; a log entry keeps only the pointer value.
        if (message == WM_NOTIFY && lParam != 0)
            entry.code = reinterpret_cast<const NMHDR*>(lParam)->code;
        else if (message == WM_COMMAND)
            entry.code = HIWORD(wParam);
        // The filter affects the log alone. Ignored messages still use up their queue note and
        // still push a send state, so messages nested inside them are classified correctly.
        if (pRecorder->IsRecorded(message))
            pRecorder->m_log.push_back(entry);
        // Pushed even when zero, so that each push has its pop after the original procedure
        // returns.
        pRecorder->m_sendStates.push_back(sendState);
    }
    // WM_NCDESTROY is the last message a window receives, so the hook is dismantled here and the
    // message is then forwarded through the saved procedure.
    if (message == WM_NCDESTROY)
    {
        // The window ends with the procedure it had, unless someone subclassed it after the recorder.
        if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC)) == &RecordingProc)
            SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pOldProc));
        RemovePropA(hWnd, kHookProp);
        // Clearing the slot makes IsRecording report false and keeps a later Release away from the
        // deleted hook.
        if (pRecorder != nullptr)
            pRecorder->m_hooks[hook->target] = nullptr;
        delete hook;
    }
    const LRESULT result = CallWindowProcA(pOldProc, hWnd, message, wParam, lParam);
    if (pRecorder != nullptr)
        pRecorder->m_sendStates.pop_back();
    return result;
}

// Notes each message taken from the queue for a recorded window, so its procedure knows it was posted.
// NOTE: a posted message that is taken but never dispatched (eaten by a pre-translation) leaves its note until the
// window's next queued message; an identical same-thread send in between would read as posted.
LRESULT CALLBACK CMessageRecorder::GetMessageHook(int code, WPARAM removal, LPARAM lParam)
{
    // A peek with PM_NOREMOVE leaves the message in the queue, to be seen again later; only its
    // removal precedes a dispatch.
    if (code == HC_ACTION && removal == PM_REMOVE)
    {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        // Messages posted to the thread rather than to a window have a null hwnd and no property
        // to look up.
        Hook* hook = msg->hwnd != nullptr ? static_cast<Hook*>(GetPropA(msg->hwnd, kHookProp)) : nullptr;
        if (hook != nullptr)
        {
            // There is one note per window, so a newer queued message replaces an older one.
            hook->bHasQueued = true;
            hook->queued = *msg;
        }
    }
    // The first argument of CallNextHookEx is ignored by the system, so the static procedure needs
    // no hook handle.
    return CallNextHookEx(nullptr, code, removal, lParam);
}

// The queue hook covers the calling thread only, which is why no module handle is passed. Attach
// compares window owners with m_threadId, so it runs in the body, after the members are set. If
// both handles name the same window, the control slot gets it and the parent slot stays null.
CMessageRecorder::CMessageRecorder(HWND hControl, HWND hParent)
    : m_hGetMessageHook(SetWindowsHookExA(WH_GETMESSAGE, &GetMessageHook, nullptr, GetCurrentThreadId())),
      m_threadId(GetCurrentThreadId()), m_ignored(std::begin(kDefaultIgnored), std::end(kDefaultIgnored))
{
    Attach(hControl, kControl);
    Attach(hParent, kParent);
}

// Release skips slots that are null, whether the window was not attached or has already been
// destroyed.
CMessageRecorder::~CMessageRecorder()
{
    Release(kControl);
    Release(kParent);
    if (m_hGetMessageHook != nullptr)
        UnhookWindowsHookEx(m_hGetMessageHook);
}

// Each early exit that does not take over a hook leaves the slot null, which is how callers learn
// through IsRecording that the window is not being recorded.
void CMessageRecorder::Attach(HWND hWnd, MessageTarget target)
{
    if (hWnd == nullptr || !IsWindow(hWnd) || GetWindowThreadProcessId(hWnd, nullptr) != m_threadId)
        return;
    if (Hook* left = static_cast<Hook*>(GetPropA(hWnd, kHookProp)))
    {
        // A hook an earlier recorder had to leave under a later subclass is taken over; a live one is not shared.
        if (left->pRecorder == nullptr)
        {
            // The procedure is not installed again, since it is still in the window's chain.
            // Installing it a second time would save the later subclass as pOldProc, and that one
            // forwards back to RecordingProc, giving an endless loop.
            left->pRecorder = this;
            left->target = target;
            m_hooks[target] = left;
            m_windows[target] = hWnd;
        }
        return;
    }
    Hook* hook = new Hook{this, target, nullptr, false, MSG()};
    // The property goes on before the procedure is swapped, because RecordingProc finds its state
    // through it and falls back to DefWindowProcA without it.
    if (!SetPropA(hWnd, kHookProp, hook))
    {
        delete hook;
        return;
    }
    hook->pOldProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingProc)));
    // A null previous procedure means the swap failed; the property must go before the hook it
    // points to is deleted.
    if (hook->pOldProc == nullptr)
    {
        RemovePropA(hWnd, kHookProp);
        delete hook;
        return;
    }
    m_hooks[target] = hook;
    m_windows[target] = hWnd;
}

// Undoes Attach when RecordingProc is still the outermost procedure; otherwise it only detaches
// the hook from this recorder.
void CMessageRecorder::Release(MessageTarget target)
{
    Hook* hook = m_hooks[target];
    if (hook == nullptr)
        return;
    m_hooks[target] = nullptr;
    const HWND hWnd = m_windows[target];
    // Restoring the old procedure while a later subclass sits on top would cut that subclass out
    // of the chain.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC)) == &RecordingProc)
    {
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook->pOldProc));
        RemovePropA(hWnd, kHookProp);
        delete hook;
    }
    else
    {
        hook->pRecorder = nullptr; // stays in the chain, forwarding; freed at WM_NCDESTROY
    }
}

// Counts logged entries only, so a message filtered out by IsRecorded gives 0 however often it
// arrived.
size_t CMessageRecorder::Count(UINT message, MessageTarget target) const
{
    return static_cast<size_t>(std::count_if(m_log.begin(), m_log.end(),
                                             [&](const RecordedMessage& r)
                                             { return r.message == message && r.target == target; }));
}

void CMessageRecorder::IgnoreMessage(UINT message)
{
    m_ignored.insert(message);
}

void CMessageRecorder::RecordMessage(UINT message)
{
    m_ignored.erase(message);
}

// Replaces any earlier list instead of adding to it. The ignore list is kept and applies again
// once an empty list is given.
void CMessageRecorder::RecordOnly(const std::vector<UINT>& messages)
{
    m_only = std::set<UINT>(messages.begin(), messages.end());
}

// The system hands out the same id for the same name throughout a session, so the test gets the id
// the control uses if it registers the same string. A null or empty name returns 0 without
// registering anything.
UINT CMessageRecorder::RegisterMessage(const char* name)
{
    if (name == nullptr || *name == '\0')
        return 0;
    const UINT message = RegisterWindowMessageA(name);
    if (message != 0)
        m_names[message] = name;
    return message;
}

void CMessageRecorder::NameMessage(UINT message, const char* name)
{
    if (name != nullptr)
        m_names[message] = name;
}

// Names given by the test win over the standard table, and naming a message again replaces its
// earlier name.
std::string CMessageRecorder::GetMessageName(UINT message) const
{
    auto it = m_names.find(message);
    return it != m_names.end() ? it->second : StandardMessageName(message);
}

bool CMessageRecorder::IsRecorded(UINT message) const
{
    if (!m_only.empty())
        return m_only.count(message) != 0;
    return m_ignored.count(message) == 0;
}

// Prints only what the entry checks, so a listing shows what was demanded: {WM_TIMER, kControl, 0,
// kPosted | kWParam, 5} reads "WM_TIMER control posted wParam=0x5".
std::string CMessageRecorder::Describe(const ExpectedMessage& entry) const
{
    std::string text = GetMessageName(entry.message) + " " + TargetName(entry.target);
    if (HasCode(entry.message))
        text += " " + CodeText(entry.code);
    if ((entry.checks & kFromOtherThread) != 0)
        text += " sent from other thread";
    else if ((entry.checks & kSent) != 0)
        text += " sent";
    else if ((entry.checks & kPosted) != 0)
        text += " posted";
    if ((entry.checks & kWParam) != 0)
        text += Printf(" wParam=0x%lX", static_cast<unsigned long>(entry.wParam));
    if ((entry.checks & kLParam) != 0)
        text += Printf(" lParam=0x%lX", static_cast<unsigned long>(entry.lParam));
    if (IsOptional(entry))
        text += " (optional)";
    return text;
}

// A recorded entry has no check bits, so its delivery and wParam are printed each time, for
// comparison with the expected text beside it.
std::string CMessageRecorder::Describe(const RecordedMessage& entry) const
{
    std::string text = GetMessageName(entry.message) + " " + TargetName(entry.target);
    if (HasCode(entry.message))
        text += " " + CodeText(entry.code);
    text += entry.fromOtherThread ? " sent from other thread" : entry.sent ? " sent" : " posted";
    text += Printf(" wParam=0x%lX", static_cast<unsigned long>(entry.wParam));
    if (entry.message != WM_NOTIFY) // a pointer to the record, different on every run
        text += Printf(" lParam=0x%lX", static_cast<unsigned long>(entry.lParam));
    if (entry.threadId != m_threadId)
        text += Printf(" on thread %lu", entry.threadId);
    return text;
}

::testing::AssertionResult CMessageRecorder::Matches(const ExpectedMessage* expected, size_t count,
                                                     const char* sequenceName) const
{
    // A null table counts as empty and therefore matches only an empty log.
    const size_t n = expected != nullptr ? count : 0;
    const size_t m = m_log.size();
    // fits[i][j]: expected[i..] matches log[j..]; optional entries may match or be skipped.
    std::vector<std::vector<char>> fits(n + 1, std::vector<char>(m + 1, 0));
    // Both sides used up is the one finished state; fits[n][j] stays 0 for j < m, so leftover
    // recorded messages are a mismatch.
    fits[n][m] = 1;
    // Runs from the end because each cell depends on the row below it. Trying both choices
    // matters: with an optional A followed by a required A and a log of one A, taking the log
    // entry for the optional one would leave the required one unmatched. Here fits[1][0] is 1, so
    // skipping the optional entry makes fits[0][0] 1.
    for (size_t i = n; i-- > 0;)
    {
        for (size_t j = m + 1; j-- > 0;)
        {
            // Skipping is also allowed at j == m, so optional entries at the end may be missing
            // from an exhausted log.
            const bool skip = IsOptional(expected[i]) && fits[i + 1][j];
            const bool take = j < m && EntryMatches(expected[i], m_log[j]) && fits[i + 1][j + 1];
            fits[i][j] = skip || take;
        }
    }
    if (fits[0][0])
        return ::testing::AssertionSuccess();

    // The listing follows matches greedily up to the first difference, then shows both rests side by side.
    struct Row
    {
        long expectedIndex; // -1: no expected entry on this row
        long actualIndex;   // -1: no recorded entry on this row
    };
    std::vector<Row> rows;
    size_t i = 0;
    size_t j = 0;
    // Prefers a match over skipping an optional entry, so the marked row may differ from where
    // another alignment would break. It cannot use up both sides, since that would have been a
    // match above; at least one row is therefore left to mark.
    while (i < n)
    {
        if (j < m && EntryMatches(expected[i], m_log[j]))
            rows.push_back({static_cast<long>(i++), static_cast<long>(j++)});
        else if (IsOptional(expected[i]))
            rows.push_back({static_cast<long>(i++), -1});
        else
            break;
    }
    const size_t firstDifference = rows.size();
    // Pairs the remainders by position without comparing them; the shorter side is filled with -1.
    // One expected entry against three recorded ones gives one full row and two with an empty left
    // side.
    while (i < n || j < m)
        rows.push_back({i < n ? static_cast<long>(i++) : -1, j < m ? static_cast<long>(j++) : -1});

    std::vector<std::string> left(rows.size());
    size_t width = kMinColumnWidth;
    for (size_t r = 0; r < rows.size(); ++r)
    {
        if (rows[r].expectedIndex >= 0)
            left[r] = Describe(expected[rows[r].expectedIndex]);
        width = std::max(width, left[r].size());
    }
    std::string text = std::string("message sequence ") + (sequenceName != nullptr ? sequenceName : "(unnamed)") +
                       " does not match the recorded messages (first difference marked >):\n";
    // The five blanks match the row prefix: marker, three-digit number and space. "expected" has 8
    // letters, and width is at least kMinColumnWidth, so width - 8 cannot wrap below zero.
    text += "     " + std::string("expected").append(width - 8, ' ') + " | recorded\n";
    for (size_t r = 0; r < rows.size(); ++r)
    {
        char number[16];
        std::snprintf(number, sizeof(number), "%c%3lu ", r == firstDifference ? '>' : ' ',
                      static_cast<unsigned long>(r));
        std::string right;
        if (rows[r].actualIndex >= 0)
            right = Describe(m_log[rows[r].actualIndex]);
        else if (r < firstDifference)
            right = "(optional, absent)";
        text += number + left[r] + std::string(width - left[r].size(), ' ') + " | " + right + "\n";
    }
    return ::testing::AssertionFailure() << text;
}

} // namespace QxTest
