// The message recorder tells sent from posted, windows and notification codes apart, and lists mismatches.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/MessageRecorder.h"
#include "support/PumpUntil.h"

namespace
{

using QxTest::CMessageRecorder;
using QxTest::ExpectedMessage;
using QxTest::kControl;
using QxTest::kFromOtherThread;
using QxTest::kLParam;
using QxTest::kOptional;
using QxTest::kParent;
using QxTest::kPosted;
using QxTest::kSent;
using QxTest::kWParam;

const char kHostClass[] = "QxTest.RecorderHost";
const char kControlClass[] = "QxTest.RecorderControl";
const char kPingName[] = "QxTest.RecorderTest.Ping";
const UINT kControlId = 101;
const UINT_PTR kClickTimerId = 7;
const UINT kClickTimerMs = 1;
const WORD kClickDoneCode = 0x300; // WM_COMMAND code the control sends when its timer fired
// An application-range value has no registered name, so a test that wants it readable in a listing
// names it through NameMessage.
const UINT kAfterPingMessage = WM_APP + 7;
const LPARAM kClickPos = MAKELPARAM(5, 6);

// A small control with a visible protocol: a click notifies the parent at once and arms a timer; the timer is
// killed and the parent hears a command. A ping sends one notification to the parent.
LRESULT CALLBACK ControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hParent = GetParent(hWnd);
    switch (message)
    {
    case WM_LBUTTONDOWN:
    {
        NMHDR hdr = {hWnd, kControlId, static_cast<UINT>(NM_CLICK)};
        // The send returns only after the parent has handled it, so the stack NMHDR stays valid
        // and the notification is logged before the timer is armed.
        SendMessageA(hParent, WM_NOTIFY, kControlId, reinterpret_cast<LPARAM>(&hdr));
        SetTimer(hWnd, kClickTimerId, kClickTimerMs, nullptr);
        return 0;
    }
    case WM_TIMER:
        // Other timer ids are swallowed without effect, which lets the filter test send id 8 and
        // get a lone WM_TIMER with no command after it.
        if (wParam == kClickTimerId)
        {
            // SetTimer repeats until killed. Without this a click could produce several commands,
            // while Click waits for a count of exactly one.
            KillTimer(hWnd, kClickTimerId);
            SendMessageA(hParent, WM_COMMAND, MAKEWPARAM(kControlId, kClickDoneCode), reinterpret_cast<LPARAM>(hWnd));
        }
        return 0;
    default:
        // A registered message gets its number at run time, so it cannot be a case label.
        if (message == RegisterWindowMessageA(kPingName))
        {
            NMHDR hdr = {hWnd, kControlId, static_cast<UINT>(NM_RCLICK)};
            SendMessageA(hParent, WM_NOTIFY, kControlId, reinterpret_cast<LPARAM>(&hdr));
            // DefWindowProc would answer 0 for this message, so a 1 shows the tests that the ping
            // reached this procedure.
            return 1;
        }
        return DefWindowProcA(hWnd, message, wParam, lParam);
    }
}

// Every test's SetUp calls this, but a class stays registered for the whole process, so an already
// existing class counts as success.
bool RegisterClasses()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kHostClass;
    if (!RegisterClassA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return false;
    // The structure is reused; only the procedure and the name differ between the two classes.
    wc.lpfnWndProc = ControlProc;
    wc.lpszClassName = kControlClass;
    return RegisterClassA(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// A hidden parent with one control child, both destroyed with the fixture.
class MessageRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion leaves SetUp at once with the handles still null, a state TearDown
        // copes with.
        ASSERT_TRUE(RegisterClasses());
        m_hParent = CreateWindowExA(0, kHostClass, "host", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, m_hParent);
        // For a child window the menu argument carries the control id, here 101.
        m_hControl = CreateWindowExA(0, kControlClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, m_hParent,
                                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kControlId)),
                                     GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, m_hControl);
    }

    void TearDown() override
    {
        // The recorder goes first, so that it lets go of the windows while they still exist.
        m_pRecorder.reset();
        // The handle is null when creation failed or when a test destroyed the parent itself.
        // Destroying the parent takes the control with it.
        if (m_hParent != nullptr)
            DestroyWindow(m_hParent);
    }

    CMessageRecorder& Recorder()
    {
        // Created on first use, because a window accepts one recorder at a time: tests that build
        // their own on m_hControl must not call this while theirs is attached.
        if (!m_pRecorder)
            m_pRecorder.reset(new CMessageRecorder(m_hControl, m_hParent));
        return *m_pRecorder;
    }

    // Posts a click to the control and pumps until its timer told the parent it is done.
    void Click()
    {
        // Posting only queues the click; it runs once PumpUntil dispatches it. The wait needs a
        // log without an earlier WM_COMMAND to the parent, since it looks for a count of exactly
        // one.
        PostMessageA(m_hControl, WM_LBUTTONDOWN, MK_LBUTTON, kClickPos);
        EXPECT_TRUE(QxTest::PumpUntil([&] { return Recorder().Count(WM_COMMAND, kParent) == 1; }));
    }

    HWND m_hParent = nullptr;
    HWND m_hControl = nullptr;
    std::unique_ptr<CMessageRecorder> m_pRecorder;
};

struct SequenceCase
{
    // Labels the case in failure output and is also passed to Matches as the name of the sequence.
    const char* name;
    std::vector<ExpectedMessage> expected;
    // The verdict Matches should give, so rejected sequences are tested as well as accepted ones.
    bool matches;
};

TEST_F(MessageRecorderTest, ComparesClickSequenceWithExpectedTables)
{
    // The flags choose what is compared: a wParam or lParam value counts only when kWParam or
    // kLParam is set, and delivery only when kPosted, kSent or kFromOtherThread is.
    const ExpectedMessage down = {WM_LBUTTONDOWN, kControl, 0, kPosted | kWParam | kLParam, MK_LBUTTON, kClickPos};
    const ExpectedMessage click = {WM_NOTIFY, kParent, static_cast<UINT>(NM_CLICK), kSent};
    const ExpectedMessage timer = {WM_TIMER, kControl, 0, kPosted | kWParam, kClickTimerId};
    const ExpectedMessage done = {WM_COMMAND, kParent, kClickDoneCode, kSent};
    const ExpectedMessage absent = {WM_NOTIFY, kParent, static_cast<UINT>(NM_RCLICK), kOptional};
    // The variants below are copies of a correct entry with one aspect changed, so a case that
    // fails to match can be traced to that aspect.
    ExpectedMessage optionalClick = click;
    optionalClick.checks |= kOptional;
    ExpectedMessage downSent = down;
    // This replaces the whole set of flags, so the parameters are no longer compared and delivery
    // alone decides the mismatch.
    downSent.checks = kSent;
    ExpectedMessage clickWrongCode = click;
    clickWrongCode.code = static_cast<UINT>(NM_DBLCLK);
    ExpectedMessage timerWrongId = timer;
    timerWrongId.wParam = kClickTimerId + 1;
    ExpectedMessage clickAtControl = click;
    clickAtControl.target = kControl;
    ExpectedMessage clickFromOtherThread = click;
    clickFromOtherThread.checks = kFromOtherThread;
    // With no flags set, neither delivery nor parameters are compared.
    const ExpectedMessage timerAnyDelivery = {WM_TIMER, kControl};

    // The log holds one NM_CLICK. In the optional twin case the optional entry must therefore give
    // it up to the required one behind it; a matcher that took the first fit would fail there. The
    // missing and extra cases show that both lists have to be used up completely.
    const SequenceCase cases[] = {
        {"the full sequence matches", {down, click, timer, done}, true},
        {"delivery left open matches either", {down, click, timerAnyDelivery, done}, true},
        {"an absent optional entry is skipped", {down, absent, click, timer, done, absent}, true},
        {"a present optional entry is taken", {down, optionalClick, timer, done}, true},
        {"an optional entry before its required twin", {down, optionalClick, click, timer, done}, true},
        {"a posted message expected as sent", {downSent, click, timer, done}, false},
        {"a wrong notification code", {down, clickWrongCode, timer, done}, false},
        {"a wrong wParam", {down, click, timerWrongId, done}, false},
        {"the wrong window", {down, clickAtControl, timer, done}, false},
        {"a same-thread send expected from another thread", {down, clickFromOtherThread, timer, done}, false},
        {"a required entry missing from the log", {down, click, timer, done, done}, false},
        {"an extra entry in the log", {down, click, done}, false},
        {"an empty expectation for a busy log", {}, false},
    };

    // A stray mouse move during pumping would add an entry and make the matching cases fail.
    Recorder().IgnoreMessage(WM_MOUSEMOVE);
    Recorder().Flush();
    // One click serves all the cases, so Matches has to leave the log as it found it.
    Click();
    for (const SequenceCase& c : cases)
    {
        const ::testing::AssertionResult result = Recorder().Matches(c.expected, c.name);
        // A wrong verdict prints the matcher's own listing along with the case name.
        EXPECT_EQ(c.matches, static_cast<bool>(result)) << c.name << "\n" << result.message();
    }
}

TEST_F(MessageRecorderTest, MismatchListsExpectedAndRecordedSideBySide)
{
    // Registering through the recorder yields the message number and also lets the listing show
    // the name instead of a number.
    const UINT ping = Recorder().RegisterMessage(kPingName);
    ASSERT_NE(0u, ping);
    Recorder().NameMessage(kAfterPingMessage, "kAfterPingMessage");
    Recorder().Flush();
    // The control notifies its parent while handling the ping, yet the ping is listed first:
    // messages are logged on arrival, not on return.
    SendMessageA(m_hControl, ping, 0, 0);
    SendMessageA(m_hControl, kAfterPingMessage, 1, 2);

    // Row 1 is optional and absent, so it is no difference. Row 3 is the first one: its wParam
    // agrees, but the message was sent, not posted. Row 4 has no recorded partner at all.
    const ExpectedMessage kPingSequence[] = {
        {ping, kControl, 0, kSent},
        {WM_NOTIFY, kParent, static_cast<UINT>(NM_CLICK), kOptional},
        {WM_NOTIFY, kParent, static_cast<UINT>(NM_RCLICK)},
        {kAfterPingMessage, kControl, 0, kPosted | kWParam, 1},
        {WM_TIMER, kControl},
    };
    const ::testing::AssertionResult result = Recorder().Matches(kPingSequence, "kPingSequence");
    ASSERT_FALSE(result);
    // The codes -2 and -5 are NM_CLICK and NM_RCLICK, and wParam 0x65 is the control id 101. The
    // WM_NOTIFY row shows no lParam; here that is a stack address, which would change the text
    // between runs.
    const std::string expected =
        "message sequence kPingSequence does not match the recorded messages (first difference marked >):\n"
        "     expected                                    | recorded\n"
        "   0 QxTest.RecorderTest.Ping control sent       | QxTest.RecorderTest.Ping control sent wParam=0x0 "
        "lParam=0x0\n"
        "   1 WM_NOTIFY parent code=-2 (optional)         | (optional, absent)\n"
        "   2 WM_NOTIFY parent code=-5                    | WM_NOTIFY parent code=-5 sent wParam=0x65\n"
        ">  3 kAfterPingMessage control posted wParam=0x1 | kAfterPingMessage control sent wParam=0x1 lParam=0x2\n"
        "   4 WM_TIMER control                            | \n";
    EXPECT_EQ(expected, result.message());
}

TEST_F(MessageRecorderTest, MessagesSentFromAnotherThreadAreRecordedAsSuchOnTheWindowThread)
{
    const UINT ping = Recorder().RegisterMessage(kPingName);
    ASSERT_NE(0u, ping);
    Recorder().Flush();
    const HWND hControl = m_hControl;
    std::atomic<LRESULT> answer(0);
    std::thread sender(
        [&]
        {
            // A send to a window of another thread blocks until that thread handles it, so the
            // message posted next is queued only after the ping and its notification are finished.
            answer = SendMessageA(hControl, ping, 3, 4);
            PostMessageA(hControl, kAfterPingMessage, 0, 0);
        });
    // Pumping has to come before the join: the sender waits for this thread to take its message,
    // and joining first would deadlock. The posted message serves as the end mark.
    EXPECT_TRUE(QxTest::PumpUntil([&] { return Recorder().Count(kAfterPingMessage, kControl) == 1; }));
    sender.join();

    // Only the ping crosses threads. The control sends its notification while running on the
    // window's thread, so that entry is an ordinary send.
    const ExpectedMessage kCrossThreadPing[] = {
        {ping, kControl, 0, kFromOtherThread | kWParam | kLParam, 3, 4},
        {WM_NOTIFY, kParent, static_cast<UINT>(NM_RCLICK), kSent},
        {kAfterPingMessage, kControl, 0, kPosted},
    };
    EXPECT_MESSAGE_SEQUENCE(Recorder(), kCrossThreadPing);
    // The control's answer travels back through the recorder to the sending thread unchanged.
    EXPECT_EQ(1, answer.load());
    // The recorded thread is the one that handled the message, not the one that sent it.
    for (const QxTest::RecordedMessage& entry : Recorder().GetLog())
        EXPECT_EQ(GetCurrentThreadId(), entry.threadId) << Recorder().Describe(entry);
    ASSERT_EQ(3u, Recorder().GetLog().size());
    EXPECT_FALSE(Recorder().GetLog()[1].fromOtherThread) << "the control's own send to its parent";
}

TEST_F(MessageRecorderTest, FiltersNoiseByDefaultAndAsTheTestChooses)
{
    struct FilterCase
    {
        const char* name;
        // Runs after the recorder is attached and before the messages are sent, so a filter
        // applies to all four of them.
        std::function<void(CMessageRecorder&)> configure;
        std::vector<ExpectedMessage> expected;
    };
    // The same four messages go out in each case. By default only WM_TIMER remains, which makes
    // the other three the noise; RecordOnly drops even WM_TIMER and lets a message through that is
    // otherwise ignored.
    const FilterCase cases[] = {
        {"noise is ignored by default", [](CMessageRecorder&) {}, {{WM_TIMER, kControl, 0, kSent}}},
        {"an ignored message can be recorded",
         [](CMessageRecorder& r) { r.RecordMessage(WM_GETICON); },
         {{WM_GETICON, kControl, 0, kSent}, {WM_TIMER, kControl, 0, kSent}}},
        {"a message can be ignored", [](CMessageRecorder& r) { r.IgnoreMessage(WM_TIMER); }, {}},
        {"only chosen messages are recorded",
         [](CMessageRecorder& r) { r.RecordOnly({WM_SETCURSOR}); },
         {{WM_SETCURSOR, kControl, 0, kSent}}},
    };
    for (const FilterCase& c : cases)
    {
        // Its lifetime is one pass of the loop; a recorder still attached from the case before
        // would make the next one be refused.
        CMessageRecorder recorder(m_hControl);
        c.configure(recorder);
        SendMessageA(m_hControl, WM_GETICON, ICON_SMALL, 0);
        SendMessageA(m_hControl, WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hControl), 0);
        SendMessageA(m_hControl, WM_NCHITTEST, 0, 0);
        // An id other than the click timer's keeps the control from killing a timer or sending a
        // command.
        SendMessageA(m_hControl, WM_TIMER, kClickTimerId + 1, 0);
        EXPECT_TRUE(recorder.Matches(c.expected, c.name)) << c.name;
    }
}

// Swaps in for the control's procedure after the recorder, counting what passes.
LRESULT CALLBACK CountingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const char kCountProp[] = "QxTest.RecorderTest.Count";
    const char kNextProp[] = "QxTest.RecorderTest.Next";
    // The count is kept as the property's handle value. A missing property reads as null, so the
    // first message stores 1.
    SetPropA(hWnd, kCountProp, reinterpret_cast<HANDLE>(reinterpret_cast<UINT_PTR>(GetPropA(hWnd, kCountProp)) + 1));
    // Read before the WM_NCDESTROY branch removes the property, since the call below still needs
    // it.
    const WNDPROC next = reinterpret_cast<WNDPROC>(GetPropA(hWnd, kNextProp));
    if (message == WM_NCDESTROY)
    {
        // WM_NCDESTROY is the last message a window gets, and properties must be removed before
        // the window is gone.
        RemovePropA(hWnd, kCountProp);
        RemovePropA(hWnd, kNextProp);
    }
    return CallWindowProcA(next, hWnd, message, wParam, lParam);
}

TEST_F(MessageRecorderTest, LeavesWindowsAsItFoundThemAndSurvivesTheirDestruction)
{
    const LONG_PTR original = GetWindowLongPtrA(m_hControl, GWLP_WNDPROC);
    {
        CMessageRecorder recorder(m_hControl, m_hParent);
        EXPECT_TRUE(recorder.IsRecording(kControl));
        EXPECT_TRUE(recorder.IsRecording(kParent));
    }
    // Leaving the scope destroyed the recorder, which must put back the very procedure it found.
    EXPECT_EQ(original, GetWindowLongPtrA(m_hControl, GWLP_WNDPROC));

    // A later subclass stays in place when the recorder goes; the recorder's procedure then only forwards.
    {
        CMessageRecorder recorder(m_hControl);
        // The next procedure is stored before the swap, because CountingProc looks it up on its
        // first message. At this point it is the recorder's, giving the chain CountingProc,
        // recorder, control.
        SetPropA(m_hControl, "QxTest.RecorderTest.Next",
                 reinterpret_cast<HANDLE>(GetWindowLongPtrA(m_hControl, GWLP_WNDPROC)));
        SetWindowLongPtrA(m_hControl, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingProc));
    }
    const UINT ping = RegisterWindowMessageA(kPingName);
    EXPECT_EQ(1, SendMessageA(m_hControl, ping, 0, 0)); // still reaches the control's own procedure
    // Exactly one message passed since the swap, so the recorder's departure sent none to the
    // control.
    EXPECT_EQ(UINT_PTR(1), reinterpret_cast<UINT_PTR>(GetPropA(m_hControl, "QxTest.RecorderTest.Count")));

    // A window destroyed first stops being recorded; its WM_NCDESTROY is the last entry.
    CMessageRecorder recorder(m_hControl, m_hParent);
    // Destruction brings other messages too; limiting the log to these two keeps the sequence
    // exact.
    recorder.RecordOnly({WM_DESTROY, WM_NCDESTROY});
    DestroyWindow(m_hParent);
    // Keeps TearDown from destroying the same window again.
    m_hParent = nullptr;
    EXPECT_FALSE(recorder.IsRecording(kControl));
    EXPECT_FALSE(recorder.IsRecording(kParent));
    // Windows sends WM_DESTROY to the parent before its children, but WM_NCDESTROY to the children
    // before the parent.
    const ExpectedMessage kDestroySequence[] = {
        {WM_DESTROY, kParent, 0, kSent},
        {WM_DESTROY, kControl, 0, kSent},
        {WM_NCDESTROY, kControl, 0, kSent},
        {WM_NCDESTROY, kParent, 0, kSent},
    };
    EXPECT_MESSAGE_SEQUENCE(recorder, kDestroySequence);
}

TEST_F(MessageRecorderTest, RefusesWindowsItCannotRecord)
{
    std::atomic<HWND> hOtherThreadWindow(nullptr);
    std::atomic<bool> done(false);
    std::thread owner(
        [&]
        {
            const HWND hWnd = CreateWindowExA(0, kHostClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                              GetModuleHandleA(nullptr), nullptr);
            CMessageRecorder recorderOnOwner(hWnd);
            // Published only after the recorder is attached, so the main thread never sees the
            // handle earlier than that.
            hOtherThreadWindow = hWnd;
            EXPECT_TRUE(recorderOnOwner.IsRecording(kControl));
            // The window lives only as long as its thread, so the thread keeps pumping until the
            // checks are finished.
            while (!done)
                QxTest::PumpUntil([&] { return done.load(); }, 50);
            DestroyWindow(hWnd);
        });
    // IsWindow is false for the initial null handle, so this waits until the other thread has
    // published its window.
    ASSERT_TRUE(QxTest::PumpUntil([&] { return IsWindow(hOtherThreadWindow) != FALSE; }));

    CMessageRecorder foreign(hOtherThreadWindow);
    EXPECT_FALSE(foreign.IsRecording(kControl)) << "a window of another thread";
    CMessageRecorder none(nullptr);
    EXPECT_FALSE(none.IsRecording(kControl)) << "no window";
    EXPECT_FALSE(none.IsRecording(kParent)) << "no parent given";
    CMessageRecorder first(m_hControl);
    CMessageRecorder second(m_hControl);
    EXPECT_TRUE(first.IsRecording(kControl));
    // Refusal is silent: the constructor still succeeds, and IsRecording is the way to find out.
    EXPECT_FALSE(second.IsRecording(kControl)) << "a window another recorder holds";
    // Zero reports failure, which is why the other tests check the returned number before using
    // it.
    EXPECT_EQ(0u, first.RegisterMessage(""));
    EXPECT_EQ(0u, first.RegisterMessage(nullptr));
    // Must be set before the join, or the owner thread would keep looping and the join would never
    // return.
    done = true;
    owner.join();
}

} // namespace
