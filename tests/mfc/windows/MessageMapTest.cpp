// Message maps on real windows: the creation hook, entry kinds, argument cracking, reflection and command routing.
#include "mfc/afxwin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ProbeWnd.h"

using QxTest::CProbeWnd;
using QxTest::EventLog;

namespace
{

// Flattens a log so that one string comparison checks the events, their order and their number.
// {"a", "b"} becomes "a | b", and an empty log becomes "", which is what cases expecting no event
// compare with.
std::string Join(const EventLog& log)
{
    std::string text;
    for (const std::string& event : log)
        text += (text.empty() ? "" : " | ") + event;
    return text;
}

// One probe popup per test, destroyed with the fixture.
class MessageMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running. Creating the popup logs its own
        // creation events, so the log is emptied afterwards and each test starts with none.
        ASSERT_TRUE(QxTest::CreateProbePopup(m_wnd, 40, 40, 200, 120));
        m_log.clear();
    }

    // Must stay declared before m_wnd: the window keeps a pointer to the log, and members are
    // destroyed in reverse order, so the log outlives events logged while the window goes away.
    EventLog m_log;
    CProbeWnd m_wnd{&m_log};
};

TEST(CreationHook, AttachesTheObjectBeforeTheWindowsFirstMessage)
{
    // Only CreateProbePopup registers the class on its own; this test calls CreateEx directly, so
    // it has to register first.
    ASSERT_TRUE(QxTest::RegisterProbeClass());
    struct Case
    {
        const char* name;
        const char* className; // null: the framework's default class
    };
    const Case cases[] = {
        {"own class registered with DefWindowProc", QxTest::kProbeClassName},
        {"system class EDIT", "EDIT"},
        {"default class of a null name", nullptr},
    };
    for (const Case& c : cases)
    {
        EventLog log;
        CProbeWnd wnd(&log);
        ASSERT_TRUE(wnd.CreateEx(0, c.className, "title", WS_POPUP, 0, 0, 120, 30, nullptr, nullptr)) << c.name;
        // PreSubclassWindow coming first shows that the object was attached before WM_NCCREATE
        // arrived. WindowProc logs WM_CREATE before the message map calls OnCreate, hence the last
        // two entries.
        const EventLog expected = {"PreSubclassWindow", "WindowProc WM_NCCREATE", "WindowProc WM_CREATE", "OnCreate"};
        EXPECT_EQ(Join(expected), Join(log)) << c.name;
        EXPECT_EQ(wnd.m_hWnd, wnd.m_hWndSeenInCreate) << c.name;
        EXPECT_TRUE(wnd.m_bPermanentInCreate) << c.name;
        CString text;
        wnd.GetWindowText(text); // the window's own procedure stored the title from WM_NCCREATE
        EXPECT_STREQ("title", text) << c.name;
        EXPECT_TRUE(wnd.DestroyWindow()) << c.name;
    }
}

TEST(CreationHook, FailedCreationLeavesNoWindowAttached)
{
    EventLog log;
    CProbeWnd wnd(&log);
    // No class of this name is registered, so no window ever exists. The empty log below shows
    // that not even PreSubclassWindow ran.
    EXPECT_FALSE(wnd.CreateEx(0, "QxTest.NoSuchClass", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_TRUE(log.empty()) << Join(log);
}

TEST_F(MessageMapTest, RegisteredMessageEntryFiresForItsId)
{
    ASSERT_NE(0u, QxTest::kProbeRegisteredMessage);
    // The handler returns wParam + lParam, so 2 + 3 = 5 proves that both arguments and the result
    // pass through the map unchanged.
    EXPECT_EQ(5, m_wnd.SendMessage(QxTest::kProbeRegisteredMessage, 2, 3));
    EXPECT_EQ("OnProbeRegisteredMessage", Join(m_log));

    // An entry whose variable holds 0 (never registered) matches no message, not even WM_NULL.
    m_log.clear();
    // WM_NULL is 0, the same value kNeverRegisteredMessage holds. A plain comparison of ids would
    // match that entry and log OnNeverRegisteredMessage.
    m_wnd.SendMessage(WM_NULL);
    EXPECT_TRUE(m_log.empty()) << Join(m_log);
}

TEST_F(MessageMapTest, HandlersGetCrackedArguments)
{
    struct Case
    {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* expected;
        LRESULT result;
    };
    // The signed cases fail if a word is widened without its sign. For the wheel, -120 is stored
    // as 0xFF88 in the high word of wParam and must come back as a short, while MK_SHIFT in the
    // low word gives the 4. For the key, 'A' is 65, the low word of lParam is the repeat count 3
    // and the high word 0x1E is 30.
    const Case cases[] = {
        {"size type and extents", WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(300, 200), "size 2 300 200", 0},
        {"mouse position is signed", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, 7), "lbuttondown 1 -5 7", 0},
        {"wheel delta is signed", WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -120), MAKELPARAM(10, -20), "wheel 4 -120 -20",
         TRUE},
        {"key repeat count and flags", WM_KEYDOWN, 'A', MAKELPARAM(3, 0x1E), "keydown 65 3 30", 0},
        {"timer id", WM_TIMER, 7, 0, "timer 7", 0},
    };
    for (const Case& c : cases)
    {
        // Without this, a message that reached no handler could be judged by the text an earlier
        // case left behind.
        m_wnd.m_lastArgs.clear();
        EXPECT_EQ(c.result, m_wnd.SendMessage(c.message, c.wParam, c.lParam)) << c.name;
        EXPECT_EQ(c.expected, m_wnd.m_lastArgs) << c.name;
    }
}

TEST_F(MessageMapTest, FocusHandlerGetsTheWindowThatLostIt)
{
    QxTest::CProbeEdit edit(&m_log);
    ASSERT_TRUE(QxTest::CreateChildEdit(edit, m_wnd));
    // The message is sent by hand, so the focus itself need not move. wParam carries the handle of
    // the window losing it, and the handler reports that window's control id, 101 for the probe
    // edit.
    m_wnd.SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(edit.m_hWnd));
    EXPECT_EQ("setfocus from 101", m_wnd.m_lastArgs);
    m_wnd.SendMessage(WM_SETFOCUS, 0);
    EXPECT_EQ("setfocus from nobody", m_wnd.m_lastArgs);
}

TEST_F(MessageMapTest, DefaultInsideAHandlerPassesTheCurrentMessage)
{
    // OnSetText sends itself another message first, then lets Default store the text.
    m_wnd.SetWindowText("current text");
    // If the nested WM_GETTEXTLENGTH stayed current, this would differ and Default would forward
    // the wrong message, leaving the text unset.
    EXPECT_EQ(static_cast<UINT>(WM_SETTEXT), m_wnd.m_currentMessageInSetText);
    CString text;
    m_wnd.GetWindowText(text);
    EXPECT_STREQ("current text", text);
}

TEST_F(MessageMapTest, ReflectedEditUpdateReachesTheChildFirst)
{
    struct Case
    {
        const char* name;
        // A factory, because each case needs a fresh child of its own class that lives for just
        // one pass of the loop.
        std::function<std::unique_ptr<QxTest::CProbeEdit>(EventLog*)> make;
        const char* expected;
    };
    const Case cases[] = {
        {"ON_CONTROL_REFLECT takes it, the parent never sees it",
         [](EventLog* pLog) { return std::make_unique<QxTest::CReflectEdit>(pLog); }, "child EN_UPDATE"},
        {"ON_CONTROL_REFLECT_EX answering FALSE passes it on",
         [](EventLog* pLog) { return std::make_unique<QxTest::CReflectExEdit>(pLog); },
         "child EN_UPDATE | parent EN_UPDATE"},
        {"ON_CONTROL_REFLECT_EX answering TRUE keeps it",
         [](EventLog* pLog)
         {
             // m_bTake is set while the pointer still has the derived type; the conversion to the
             // base pointer comes last.
             auto edit = std::make_unique<QxTest::CReflectExEdit>(pLog);
             edit->m_bTake = true;
             return std::unique_ptr<QxTest::CProbeEdit>(std::move(edit));
         },
         "child EN_UPDATE"},
        {"a child without a reflected entry leaves it to the parent",
         [](EventLog* pLog) { return std::make_unique<QxTest::CProbeEdit>(pLog); }, "parent EN_UPDATE"},
    };
    for (const Case& c : cases)
    {
        // Destroyed at the end of each pass, so two children with the same control id never exist
        // side by side.
        std::unique_ptr<QxTest::CProbeEdit> edit = c.make(&m_log);
        ASSERT_TRUE(QxTest::CreateChildEdit(*edit, m_wnd)) << c.name;
        m_log.clear();
        // A typed character changes the text, so the edit box sends EN_UPDATE to its parent.
        edit->SendMessage(WM_CHAR, '7', 1);
        EXPECT_EQ(c.expected, Join(m_log)) << c.name;
    }
}

TEST_F(MessageMapTest, NotificationsAreReflectedToTheChildFirst)
{
    struct Case
    {
        const char* name;
        // The object is handed back through the reference so that it outlives the call. A sender
        // that leaves it empty has no object, and the loop then destroys the window itself.
        std::function<HWND(std::unique_ptr<QxTest::CProbeEdit>&)> makeSender;
        const char* expected;
        LRESULT result;
    };
    const Case cases[] = {
        {"a child with ON_NOTIFY_REFLECT answers itself",
         [this](std::unique_ptr<QxTest::CProbeEdit>& edit)
         {
             edit = std::make_unique<QxTest::CReflectNotifyWnd>(&m_log);
             return QxTest::CreateChildEdit(*edit, m_wnd) ? edit->m_hWnd : nullptr;
         },
         "child notify", 77},
        {"a child object without the entry leaves it to the parent's ON_NOTIFY",
         [this](std::unique_ptr<QxTest::CProbeEdit>& edit)
         {
             edit = std::make_unique<QxTest::CProbeEdit>(&m_log);
             return QxTest::CreateChildEdit(*edit, m_wnd) ? edit->m_hWnd : nullptr;
         },
         "parent notify 101", 42},
        {"a sender without an object goes to the parent's ON_NOTIFY",
         [this](std::unique_ptr<QxTest::CProbeEdit>&)
         {
             // Created through the API alone, so no CWnd is attached and there is nothing to
             // reflect to. It uses the same control id, so the parent's ON_NOTIFY entry still
             // matches.
             return CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 10, 10, m_wnd.m_hWnd,
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(QxTest::kEditId)),
                                    AfxGetInstanceHandle(), nullptr);
         },
         "parent notify 101", 42},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<QxTest::CProbeEdit> edit;
        const HWND hWndFrom = c.makeSender(edit);
        ASSERT_NE(nullptr, hWndFrom) << c.name;
        m_log.clear();
        NMHDR header = {hWndFrom, QxTest::kEditId, QxTest::kProbeNotifyCode};
        // The result tells who answered: 77 is written by the child's reflected handler and 42 by
        // the parent's.
        EXPECT_EQ(c.result, m_wnd.SendMessage(WM_NOTIFY, QxTest::kEditId, reinterpret_cast<LPARAM>(&header))) << c.name;
        EXPECT_EQ(c.expected, Join(m_log)) << c.name;
        if (edit == nullptr)
            ::DestroyWindow(hWndFrom);
    }
}

TEST_F(MessageMapTest, MenuCommandsRunUnlessTheirUpdateHandlerDisablesThem)
{
    struct Case
    {
        const char* name;
        UINT nID;
        WORD code; // 0 menu, 1 accelerator
        bool enabled;
        const char* expected;
    };
    // The range includes both ends. First + 3 is logged as 40013, so the handler gets the actual
    // id and not an offset, while last + 1 matches no entry and logs nothing.
    const Case cases[] = {
        {"menu command", QxTest::kCommandA, 0, true, "OnCommandA"},
        {"accelerator command", QxTest::kCommandA, 1, true, "OnCommandA"},
        {"command disabled by its update handler", QxTest::kCommandA, 0, false, ""},
        {"range handler receives the id", QxTest::kCommandRangeFirst + 3, 0, true, "OnCommandInRange 40013"},
        {"command past the range", QxTest::kCommandRangeLast + 1, 0, true, ""},
    };
    for (const Case& c : cases)
    {
        m_log.clear();
        m_wnd.m_bCommandAEnabled = c.enabled;
        // An lParam of 0 marks a menu or accelerator command; a control would pass its window
        // handle there.
        m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(c.nID, c.code), 0);
        EXPECT_EQ(c.expected, Join(m_log)) << c.name;
    }
}

TEST_F(MessageMapTest, HandlerInfoOnlyAsksWhetherAHandlerExists)
{
    // Passing a handler info makes OnCmdMsg fill in the target and function instead of calling the
    // handler, which is why the log must stay empty.
    AFX_CMDHANDLERINFO info = {nullptr, nullptr};
    EXPECT_TRUE(m_wnd.OnCmdMsg(QxTest::kCommandA, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(&m_wnd, info.pTarget);
    EXPECT_NE(nullptr, info.pfnThunk);
    EXPECT_TRUE(m_log.empty()) << Join(m_log);
    EXPECT_FALSE(m_wnd.OnCmdMsg(QxTest::kCommandNoHandler, CN_COMMAND, nullptr, &info));
}

// Records what an update pass decided about one item.
class CRecordingCmdUI : public CCmdUI
{
public:
    // Notes the decision, then lets the base class do its own work, since DoUpdate runs on the
    // base class's state.
    void Enable(BOOL bOn) override
    {
        m_enabled = bOn ? 1 : 0;
        CCmdUI::Enable(bOn);
    }
    int m_enabled = -1; // -1: Enable was not called
};

TEST_F(MessageMapTest, UpdatePassEnablesItemsByTheirHandlers)
{
    struct Case
    {
        const char* name;
        UINT nID;
        bool updateEnables;
        BOOL ranUpdateHandler;
        int enabled;
    };
    // The last two cases have no update handler, so DoUpdate returns FALSE, yet the item is still
    // set: enabled if a command handler exists, disabled if none does.
    const Case cases[] = {
        {"update handler enables", QxTest::kCommandA, true, TRUE, 1},
        {"update handler disables", QxTest::kCommandA, false, TRUE, 0},
        {"no update handler, a command handler", QxTest::kCommandRangeFirst, true, FALSE, 1},
        {"no handler at all", QxTest::kCommandNoHandler, true, FALSE, 0},
    };
    for (const Case& c : cases)
    {
        m_wnd.m_bCommandAEnabled = c.updateEnables;
        // A new item per case puts m_enabled back to -1, so a missing Enable call cannot pass as
        // the previous result.
        CRecordingCmdUI item;
        item.m_nID = c.nID;
        // TRUE asks for items without any handler to be disabled; with FALSE the last case would
        // not be.
        EXPECT_EQ(c.ranUpdateHandler, item.DoUpdate(&m_wnd, TRUE)) << c.name;
        EXPECT_EQ(c.enabled, item.m_enabled) << c.name;
    }
    EXPECT_TRUE(m_log.empty()) << "no command ran: " << Join(m_log);
}

} // namespace
