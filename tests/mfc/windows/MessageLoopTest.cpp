// The thread's message loop: keys offered to PreTranslateMessage up the parent chain, Run, idle work.
#include "mfc/afxwin.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "ProbeWnd.h"
#include "support/PumpUntil.h"

using QxTest::CProbeWnd;
using QxTest::EventLog;

namespace
{

const UINT kSentinelMessage = WM_APP + 17; // posted to the thread after the messages under test

std::string Join(const EventLog& log)
{
    std::string text;
    for (const std::string& event : log)
        text += (text.empty() ? "" : " | ") + event;
    return text;
}

// Runs the thread object's PumpMessage until `condition` holds; false at the deadline. Waits only while the queue
// is empty, so PumpMessage never blocks.
bool PumpThreadUntil(CWinThread& thread, const std::function<bool()>& condition,
                     unsigned deadlineMs = QxTest::kDefaultDeadlineMs)
{
    // Elapsed time is an unsigned difference, which stays right when the tick count wraps: from
    // 0xFFFFFFF0 to 0x10 gives 32 ms.
    const DWORD start = GetTickCount();
    for (;;)
    {
        MSG msg;
        // The message is just looked at and stays in the queue, so that PumpMessage retrieves it
        // itself and the thread's own path is what gets tested.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE))
        {
            // False from PumpMessage means WM_QUIT, after which the condition can no longer be
            // waited for.
            if (!thread.PumpMessage())
                return false;
            if (condition())
                return true;
        }
        // Checked again with the queue empty, because messages sent from elsewhere are delivered
        // during the peek and can fulfil the condition without a posted message.
        if (condition())
            return true;
        const DWORD elapsed = GetTickCount() - start;
        // This test comes before the subtraction below, which would otherwise wrap to a huge
        // timeout.
        if (elapsed >= deadlineMs)
            return false;
        // The flag makes the wait return for input that is already queued but was seen by an
        // earlier peek; without it the wait could sleep on such input.
        MsgWaitForMultipleObjectsEx(0, nullptr, deadlineMs - elapsed, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

// Everything posted before this call has gone through the loop when it returns true.
bool PumpThroughSentinel(CWinThread& thread)
{
    // The message goes to the thread, not to a window. Posted messages come out in order, so
    // finding it in m_msgCur means that the earlier ones are done.
    PostThreadMessageA(GetCurrentThreadId(), kSentinelMessage, 0, 0);
    return PumpThreadUntil(thread, [&] { return thread.m_msgCur.message == kSentinelMessage; });
}

void SendKey(WORD vk, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(input));
}

// A parent popup with a child edit box, both with objects, and this thread's loop.
class MessageLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QxTest::CreateProbePopup(m_parent, 60, 60, 220, 80));
        ASSERT_TRUE(QxTest::CreateChildEdit(m_edit, m_parent));
        ASSERT_TRUE(PumpThroughSentinel(m_thread)); // the windows' own start-up messages
        m_log.clear();
    }

    CString EditText() const
    {
        CString text;
        m_edit.GetWindowText(text);
        return text;
    }

    // Destruction runs from the bottom up: the edit box, its parent, the log both write to, and
    // last the thread object.
    CWinThread m_thread;
    EventLog m_log;
    CProbeWnd m_parent{&m_log};
    QxTest::CProbeEdit m_edit{&m_log};
};

TEST_F(MessageLoopTest, KeysForAChildAreOfferedUpTheParentChain)
{
    struct Case
    {
        const char* name;
        UINT message;
        WPARAM key;
        bool childEats;
        bool parentEats;
        const char* expectedLog;
        const char* expectedText; // what the edit box shows afterwards
    };
    // EN_UPDATE in the first row is the edit box telling its parent that the character arrived, so
    // its absence in the next two rows shows that the key was not dispatched. F9 produces no
    // character, so the text stays empty although nobody takes the key.
    const Case cases[] = {
        {"a key nobody takes reaches the edit box", WM_CHAR, 'x', false, false,
         "child PreTranslateMessage WM_CHAR | parent PreTranslateMessage WM_CHAR for child | parent EN_UPDATE", "x"},
        {"a key the parent takes is not dispatched", WM_CHAR, 'x', false, true,
         "child PreTranslateMessage WM_CHAR | parent PreTranslateMessage WM_CHAR for child", ""},
        {"a key the child takes never reaches the parent", WM_CHAR, 'x', true, false,
         "child PreTranslateMessage WM_CHAR", ""},
        {"a key-down is offered the same way", WM_KEYDOWN, VK_F9, false, false,
         "child PreTranslateMessage WM_KEYDOWN | parent PreTranslateMessage WM_KEYDOWN for child", ""},
    };
    for (const Case& c : cases)
    {
        // Clearing the text can itself notify the parent, so the log is emptied after this step.
        m_edit.SetWindowText("");
        m_log.clear();
        // The flags stay on the windows from row to row, so both are set every time.
        m_edit.m_bEatKeys = c.childEats;
        m_parent.m_bEatKeys = c.parentEats;
        ASSERT_TRUE(m_edit.PostMessage(c.message, c.key, 1)) << c.name;
        ASSERT_TRUE(PumpThroughSentinel(m_thread)) << c.name;
        EXPECT_EQ(c.expectedLog, Join(m_log)) << c.name;
        EXPECT_STREQ(c.expectedText, EditText()) << c.name;
    }
}

TEST_F(MessageLoopTest, TypedKeyOfAFocusedChildReachesTheParent)
{
    // SendInput delivers to whichever window has the keyboard focus, so the test brings its popup
    // to the front and waits until the edit box has the focus.
    SetForegroundWindow(m_parent.m_hWnd);
    m_edit.SetFocus();
    ASSERT_TRUE(PumpThreadUntil(m_thread, [&] { return GetFocus() == m_edit.m_hWnd; }));
    SendKey('Q', false);
    ASSERT_TRUE(PumpThreadUntil(m_thread, [&] { return !m_log.empty(); }));
    SendKey('Q', true);
    // The character is a separate message that translating the key-down puts in the queue, so the
    // text appears some messages after the first log entry.
    EXPECT_TRUE(PumpThreadUntil(m_thread, [&] { return EditText() == "q"; })) << "edit shows " << EditText();
    // The character and its notification may add further entries, so just the first two are
    // compared, once it is certain that they exist.
    ASSERT_GE(m_log.size(), 2u);
    EXPECT_EQ("child PreTranslateMessage WM_KEYDOWN", m_log[0]);
    EXPECT_EQ("parent PreTranslateMessage WM_KEYDOWN for child", m_log[1]);
}

TEST_F(MessageLoopTest, RunOffersMessagesUntilQuitAndAnswersItsCode)
{
    m_parent.m_bEatKeys = true;
    ASSERT_TRUE(m_edit.PostMessage(WM_CHAR, 'z', 1));
    // WM_QUIT is handed out when no posted messages are left, so Run still processes the key
    // before it ends and returns 7.
    PostQuitMessage(7);
    EXPECT_EQ(7, m_thread.Run());
    EXPECT_EQ("child PreTranslateMessage WM_CHAR | parent PreTranslateMessage WM_CHAR for child", Join(m_log));
    EXPECT_STREQ("", EditText());
}

TEST_F(MessageLoopTest, IdleUpdatesTheVisibleMainWindow)
{
    m_thread.m_pMainWnd = &m_parent;
    EXPECT_EQ(&m_parent, AfxGetMainWnd());
    // The first idle step updates the main window and answers TRUE to ask for another. With the
    // window hidden the update is skipped, but the answer stays TRUE.
    EXPECT_TRUE(m_thread.OnIdle(0));
    EXPECT_EQ("WM_IDLEUPDATECMDUI", Join(m_log));

    m_log.clear();
    m_parent.ShowWindow(SW_HIDE);
    EXPECT_TRUE(m_thread.OnIdle(0));
    EXPECT_TRUE(m_log.empty()) << Join(m_log);
    EXPECT_FALSE(m_thread.OnIdle(1)) << "temporaries deleted, nothing more to do";
}

TEST_F(MessageLoopTest, EachThreadHasItsOwnThreadObject)
{
    EXPECT_EQ(&m_thread, AfxGetThread());
    // A plain CWinThread is current here, and it is not an application object.
    EXPECT_EQ(nullptr, AfxGetApp());
    {
        CWinThread second;
        // The same check after the block makes sure that destroying the second object does not
        // clear the current one either.
        EXPECT_EQ(&m_thread, AfxGetThread()) << "the first thread object stays current";
    }
    EXPECT_EQ(&m_thread, AfxGetThread());

    // It starts as non-null, so the null seen after the join can only have been written by the
    // other thread, which has no thread object of its own.
    CWinThread* seenElsewhere = &m_thread;
    std::thread other([&] { seenElsewhere = AfxGetThread(); });
    other.join();
    EXPECT_EQ(nullptr, seenElsewhere);
}

} // namespace
