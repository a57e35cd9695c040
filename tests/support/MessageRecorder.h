// Message-sequence tests: a recorder that subclasses a control (and optionally its parent), logs the messages
// they receive, and compares the log with a named table of expected entries.
#ifndef TESTS_SUPPORT_MESSAGERECORDER_H
#define TESTS_SUPPORT_MESSAGERECORDER_H

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace QxTest
{

// Which recorded window a message reached.
enum MessageTarget
{
    kControl,
    kParent
};

// What an expected entry checks beyond message, window and notification code.
enum MessageCheck : unsigned
{
    kAnyDelivery = 0,
    kSent = 1u << 0,            // delivered by SendMessage (from any thread)
    kPosted = 1u << 1,          // taken from the queue (PostMessage, timers, input, WM_PAINT)
    kFromOtherThread = 1u << 2, // sent by another thread; implies kSent
    kWParam = 1u << 3,          // wParam must equal the entry's wParam
    kLParam = 1u << 4,          // lParam must equal the entry's lParam
    kOptional = 1u << 5         // may be missing from the log
};

// One line of an expected sequence, e.g. {WM_NOTIFY, kParent, NM_CLICK} or
// {WM_TIMER, kControl, 0, kPosted | kWParam, kRelayoutTimerId}. `code` is the notification code and is compared
// for WM_NOTIFY (NMHDR::code) and WM_COMMAND (HIWORD(wParam)) only.
struct ExpectedMessage
{
    UINT message;
    MessageTarget target;
    UINT code = 0;
    unsigned checks = kAnyDelivery; // MessageCheck bits
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// One message as a recorded window's procedure saw it, before the original procedure ran.
struct RecordedMessage
{
    UINT message;
    MessageTarget target;
    bool sent;            // false when it came from the queue
    bool fromOtherThread; // sent by another thread; see the note on CMessageRecorder
    WPARAM wParam;
    LPARAM lParam;
    UINT code;      // NMHDR::code for WM_NOTIFY, HIWORD(wParam) for WM_COMMAND, else 0
    DWORD threadId; // thread the message was handled on
};

// Subclasses the control, and the parent when one is given, with SetWindowLongPtr and records what reaches them
// while the recorder lives. Noise is ignored by default (WM_GETICON, WM_NCHITTEST, WM_SETCURSOR, painting and
// colour messages, IME context messages); IgnoreMessage/RecordMessage/RecordOnly change that. Registered messages
// and the control's own WM_USER messages show by the names a test gives them.
//
// NOTE: InSendMessageEx describes the thread, not the message: while a cross-thread send is handled, a message
// the handler sends on its own thread reads the same. Nesting tells them apart when the cross-thread send went to
// a recorded window; when it went to an unrecorded one, the nested same-thread sends read as from another thread.
//
// Create, use and destroy it on the thread that owns the windows, never from within a recorded message. Either window
// may be destroyed first; the recorder then stops recording it. A later subclass of a recorded window stays intact: the
// recorder's procedure is then left in the chain, only forwarding, until the window is destroyed.
class CMessageRecorder
{
public:
    explicit CMessageRecorder(HWND hControl, HWND hParent = nullptr);
    ~CMessageRecorder();
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    // Forgets everything recorded so far: a test flushes, acts, then checks.
    void Flush() { m_log.clear(); }
    const std::vector<RecordedMessage>& GetLog() const { return m_log; }
    size_t Count(UINT message, MessageTarget target) const;

    void IgnoreMessage(UINT message);
    void RecordMessage(UINT message); // undoes IgnoreMessage, including a default one
    // From now on only these messages are recorded; an empty list returns to the ignore list.
    void RecordOnly(const std::vector<UINT>& messages);

    // Registers `name` with RegisterWindowMessage and shows the message by that name; returns its id (0 on failure).
    UINT RegisterMessage(const char* name);
    // Shows a message (a WM_USER or WM_APP message of the control) by `name` in listings.
    void NameMessage(UINT message, const char* name);
    std::string GetMessageName(UINT message) const;

    // Compares the log with `expected`; on a mismatch the failure text lists expected and actual side by side,
    // headed by `sequenceName`. Entries marked kOptional may be missing; nothing else may be missing or extra.
    ::testing::AssertionResult Matches(const ExpectedMessage* expected, size_t count, const char* sequenceName) const;
    template<size_t N>
    ::testing::AssertionResult Matches(const ExpectedMessage (&expected)[N], const char* sequenceName) const
    {
        return Matches(expected, N, sequenceName);
    }
    ::testing::AssertionResult Matches(const std::vector<ExpectedMessage>& expected, const char* sequenceName) const
    {
        return Matches(expected.data(), expected.size(), sequenceName);
    }

    std::string Describe(const ExpectedMessage& entry) const;
    std::string Describe(const RecordedMessage& entry) const;

    // False when the window was not given, is gone, belongs to another thread or is held by another live recorder
    // (it is then not subclassed).
    bool IsRecording(MessageTarget target) const { return m_hooks[target] != nullptr; }

private:
    struct Hook; // per-window subclass record; owned by the window while it is subclassed

    static LRESULT CALLBACK RecordingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK GetMessageHook(int code, WPARAM removal, LPARAM lParam);
    bool IsRecorded(UINT message) const;
    void Attach(HWND hWnd, MessageTarget target);
    void Release(MessageTarget target);

    Hook* m_hooks[2] = {nullptr, nullptr};  // indexed by MessageTarget; null when not recording that window
    HWND m_windows[2] = {nullptr, nullptr}; // the subclassed windows, indexed by MessageTarget; not owned
    HHOOK m_hGetMessageHook;                // owned; marks queued messages as posted
    DWORD m_threadId;                       // thread that created the recorder and owns the windows
    std::vector<RecordedMessage> m_log;     // in arrival order
    std::set<UINT> m_ignored;               // used while m_only is empty
    std::set<UINT> m_only;                  // when not empty, the only messages recorded
    std::map<UINT, std::string> m_names;    // names given by the test
    std::vector<DWORD> m_sendStates;        // cross-thread send bits of each recorded message being handled, innermost
                                            // last
};

// A standard message's name ("WM_NOTIFY"), or its number in hex for messages the table does not know.
std::string StandardMessageName(UINT message);

} // namespace QxTest

// Checks the recorder's log against a named expected array; the array's name heads the failure listing.
#define EXPECT_MESSAGE_SEQUENCE(recorder, expected) EXPECT_TRUE((recorder).Matches(expected, #expected))

#endif
