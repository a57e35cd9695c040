// The single-document shell in one process: creation order, title and resources, command routing, menu and idle
// updates, the status bar and its prompts, bar toggles and layout, tooltips, printing without a printer, closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellApp.h"
#include "support/MessageRecorder.h"
#include "support/PumpUntil.h"

using QxTest::EventLog;
using QxTest::ShellFixture;
using QxTest::StatusPaneText;

namespace
{

const UINT kSentinelMessage = WM_APP + 23; // posted after the messages under test

// One string holds the number, order and text of the events, so a single comparison checks all
// three and a failure prints the whole sequence. Two events "a" and "b" give "a | b"; an empty log
// gives an empty string.
std::string Join(const EventLog& log)
{
    std::string text;
    for (const std::string& event : log)
        text += (text.empty() ? "" : " | ") + event;
    return text;
}

// Runs the application's own PumpMessage (pre-translation and accelerators included) until the sentinel passed.
bool PumpThroughApp(CWinApp& app)
{
    // Posted messages come out of the queue in the order they went in, so what the test posted
    // earlier has been handled once the sentinel appears. It has no window, which is why the peek
    // below must not filter by one.
    PostThreadMessageA(GetCurrentThreadId(), kSentinelMessage, 0, 0);
    const DWORD start = GetTickCount();
    for (;;)
    {
        MSG msg;
        // The message is only looked at, because PumpMessage fetches it itself and would block on
        // an empty queue.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE))
        {
            // PumpMessage returns false for WM_QUIT, so the sentinel can no longer be waited for.
            if (!app.PumpMessage())
                return false;
            if (app.m_msgCur.message == kSentinelMessage)
                return true;
        }
        // The unsigned subtraction stays right when the tick count wraps around to 0 during the
        // wait.
        if (GetTickCount() - start > QxTest::kDefaultDeadlineMs)
            return false;
        // Sleeps for at most 10 ms, so the deadline is tested again even if nothing arrives.
        // MWMO_INPUTAVAILABLE also ends the wait for input that an earlier peek has already seen.
        MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

bool HasPrinter()
{
    PRINTDLGA pd = {};
    pd.lStructSize = sizeof(pd);
    // With this flag PrintDlgA shows no dialog: it fills in the default printer, or fails if there
    // is none. The two handles it returns belong to the caller and are freed below.
    pd.Flags = PD_RETURNDEFAULT;
    if (!PrintDlgA(&pd))
        return false;
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);
    return true;
}

// The view's rectangle in the frame's client coordinates.
CRect ViewRectInFrame(CWnd& view, CWnd& frame)
{
    CRect rect;
    view.GetWindowRect(&rect);
    frame.ScreenToClient(&rect);
    return rect;
}

class AppShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_world.Open()) << Join(m_world.m_pApp->m_events);
        // The idle prompt is posted by the frame's creation.
        ASSERT_TRUE(QxTest::PumpUntil([&] { return StatusPaneText(StatusBar(), 0) == "Ready"; }));
    }
    void TearDown() override { m_world.Close(); }

    HWND StatusBar() const { return m_world.m_pFrame->m_wndStatusBar.m_hWnd; }
    HWND ToolBar() const { return m_world.m_pFrame->m_wndToolBar.m_hWnd; }
    EventLog& Events() { return m_world.m_pApp->m_events; }
    // Hands over the recorded events and leaves the log empty, so the next comparison covers just
    // what happened in between. Tests also call it without using the result, to drop the events of
    // the creation.
    EventLog TakeEvents()
    {
        EventLog events;
        events.swap(Events());
        return events;
    }
    HMENU Popup(int nIndex) { return GetSubMenu(GetMenu(m_world.m_pFrame->m_hWnd), nIndex); }
    // Sends what the system sends when a popup opens, which makes the frame run the update
    // handlers without entering a modal menu loop. The high word 0 says that it is not the window
    // menu. Item states read from the popup are as old as the last such call.
    void InitPopup(int nIndex)
    {
        m_world.m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(Popup(nIndex)), MAKELPARAM(nIndex, 0));
    }

    ShellFixture m_world;
};

TEST_F(AppShellTest, FileNewCreatesDocumentFrameAndViewInTheFrameworksOrder)
{
    const EventLog kCreationSequence = {
        "document constructed",
        "frame OnCreate",
        "view OnCreate: CShellDoc lists the view", // added from the creation context before the view's code runs
        "frame bars created",
        "document OnNewDocument",
        "view OnInitialUpdate",
    };
    EXPECT_EQ(Join(kCreationSequence), Join(Events()));
    EXPECT_EQ(m_world.m_pFrame, m_world.m_pApp->m_pMainWnd);
    EXPECT_EQ(m_world.m_pFrame, AfxGetMainWnd());
    EXPECT_EQ(m_world.m_pFrame, m_world.m_pView->GetParentFrame());
    // The frame's layout gives the space left over by the bars to the child with this identifier,
    // so the view has to carry it.
    EXPECT_EQ(static_cast<UINT>(AFX_IDW_PANE_FIRST), static_cast<UINT>(m_world.m_pView->GetDlgCtrlID()));
    EXPECT_TRUE(m_world.m_pFrame->IsWindowVisible());
}

TEST_F(AppShellTest, FileNewAgainReusesTheDocumentAndTheFrame)
{
    // The creation events are dropped, so a second "document constructed" or "frame OnCreate"
    // would show up in the comparison below.
    TakeEvents();
    m_world.m_pFrame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    EXPECT_EQ("document OnNewDocument | view OnInitialUpdate", Join(TakeEvents()));
    EXPECT_EQ(m_world.m_pFrame, m_world.m_pApp->m_pMainWnd);
    EXPECT_EQ(m_world.m_pDoc, m_world.m_pView->GetDocument());
}

TEST_F(AppShellTest, FrameTakesTitleMenuAcceleratorsAndIconFromItsResource)
{
    CString strText;
    m_world.m_pFrame->GetWindowText(strText);
    EXPECT_STREQ("Untitled - ShellTest", strText); // the document's name before the template's window title
    m_world.m_pDoc->SetTitle("Quorix");
    // Read again without any pumping: changing the document's title must update the frame's
    // caption at once.
    m_world.m_pFrame->GetWindowText(strText);
    EXPECT_STREQ("Quorix - ShellTest", strText);
    // GetTitle gives the template's part alone, without the document's name that the caption
    // shows.
    EXPECT_STREQ("ShellTest", m_world.m_pFrame->GetTitle());

    EXPECT_EQ(3, GetMenuItemCount(GetMenu(m_world.m_pFrame->m_hWnd)));
    EXPECT_NE(nullptr, m_world.m_pFrame->GetDefaultAccelerator());
    const HICON hIcon = reinterpret_cast<HICON>(GetClassLongPtrA(m_world.m_pFrame->m_hWnd, GCLP_HICON));
    EXPECT_EQ(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TESTFRAME)), hIcon);
    EXPECT_STREQ("Shell Test Application", m_world.m_pApp->m_pszAppName); // AFX_IDS_APP_TITLE
    EXPECT_STREQ("mfc_app", m_world.m_pApp->m_pszExeName);
}

TEST_F(AppShellTest, CommandsReachTheFirstTargetThatHandlesThem)
{
    // Each row down to the application is handled by a later target on the route. Expecting
    // exactly one event also proves that the route stops at the first handler: ID_CMD_ALL logs
    // "view 40001" and nothing from the document or the frame.
    struct Case
    {
        const char* name;
        UINT nID;
        const char* expected; // the one event the command causes; empty: none
    };
    const Case kCases[] = {
        {"the view comes first", ID_CMD_ALL, "view 40001"},
        {"then the document", ID_CMD_DOC_ON, "document 40002"},
        {"then the document's template", ID_CMD_TEMPLATE_ON, "template 40003"},
        {"then the frame itself", ID_CMD_FRAME_ON, "frame 40004"},
        {"the application last", ID_CMD_APP_ONLY, "app 40005"},
        {"a command nobody handles does nothing", ID_CMD_NONE, ""},
        {"a command its update handler disables does not run", ID_CMD_DISABLED, ""},
    };
    for (const Case& c : kCases)
    {
        TakeEvents();
        // Both zeros matter: a control's handle in lParam or a code in the high word would make
        // this a control notification instead of a menu command.
        m_world.m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(c.nID, 0), 0);
        EXPECT_EQ(c.expected, Join(TakeEvents())) << c.name;
    }
}

TEST_F(AppShellTest, AcceleratorsRunThroughTheApplicationsLoop)
{
    struct Case
    {
        const char* name;
        WPARAM vk;
        const char* expected;
    };
    // VK_F7 and VK_F8 must leave the log empty: the key is translated, but its command has no
    // handler or is disabled.
    const Case kCases[] = {
        {"an accelerator of a handled command", VK_F5, "frame 40004"},
        {"an accelerator of a command without handler", VK_F7, ""},
        {"an accelerator of a disabled command", VK_F8, ""},
    };
    for (const Case& c : kCases)
    {
        TakeEvents();
        // Posted to the view: the walk from the target up to the main frame finds the frame's table.
        m_world.m_pView->PostMessage(WM_KEYDOWN, c.vk, 1);
        m_world.m_pView->PostMessage(WM_KEYUP, c.vk, 0xC0000001);
        // SendMessage would not do here, because accelerators are translated in the message loop,
        // before a message is dispatched.
        ASSERT_TRUE(PumpThroughApp(*m_world.m_pApp)) << c.name;
        EXPECT_EQ(c.expected, Join(TakeEvents())) << c.name;
    }
}

TEST_F(AppShellTest, MenuUpdateDisablesCommandsWithoutHandlerAndSetsChecks)
{
    struct Case
    {
        const char* name;
        UINT nID;
        bool grayed;
        bool checked;
    };
    // The framework grays an item that has neither a command handler nor an update handler.
    // ID_CMD_APP_ONLY shows that the search for one goes on to the application before the item is
    // grayed.
    const Case kOff[] = {
        {"handled command", ID_CMD_ALL, false, false},
        {"handled only by the application", ID_CMD_APP_ONLY, false, false},
        {"no handler anywhere", ID_CMD_NONE, true, false},
        {"update handler sets no check", ID_CMD_CHECKED, false, false},
        {"update handler disables", ID_CMD_DISABLED, true, false},
    };
    m_world.m_pView->m_bChecked = FALSE;
    InitPopup(1);
    for (const Case& c : kOff)
    {
        const UINT state = GetMenuState(Popup(1), c.nID, MF_BYCOMMAND);
        EXPECT_EQ(c.grayed, (state & MF_GRAYED) != 0) << c.name;
        EXPECT_EQ(c.checked, (state & MF_CHECKED) != 0) << c.name;
    }
    m_world.m_pView->m_bChecked = TRUE;
    // Changing the flag does not touch the menu; the check appears only when the popup is
    // initialised again.
    InitPopup(1);
    EXPECT_NE(0u, GetMenuState(Popup(1), ID_CMD_CHECKED, MF_BYCOMMAND) & MF_CHECKED);
    m_world.m_pView->m_bChecked = FALSE;
    InitPopup(1);
    EXPECT_EQ(0u, GetMenuState(Popup(1), ID_CMD_CHECKED, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(AppShellTest, IdleUpdateSetsToolbarButtonStates)
{
    // Toolbar buttons have no moment of opening as a popup has, so their states are refreshed in
    // idle time. Count 0 is the first idle pass, the one that updates the windows, and it has to
    // be repeated after each change of the flag.
    m_world.m_pApp->OnIdle(0);
    const HWND hToolBar = ToolBar();
    EXPECT_NE(0, SendMessageA(hToolBar, TB_ISBUTTONENABLED, ID_CMD_ALL, 0));
    EXPECT_EQ(0, SendMessageA(hToolBar, TB_ISBUTTONENABLED, ID_CMD_NONE, 0)) << "no handler";
    EXPECT_EQ(0, SendMessageA(hToolBar, TB_ISBUTTONENABLED, ID_CMD_DISABLED, 0)) << "disabled by its handler";
    EXPECT_NE(0, SendMessageA(hToolBar, TB_ISBUTTONENABLED, ID_CMD_CHECKED, 0));
    EXPECT_EQ(0, SendMessageA(hToolBar, TB_ISBUTTONCHECKED, ID_CMD_CHECKED, 0));

    m_world.m_pView->m_bChecked = TRUE;
    m_world.m_pApp->OnIdle(0);
    EXPECT_NE(0, SendMessageA(hToolBar, TB_ISBUTTONCHECKED, ID_CMD_CHECKED, 0));
    m_world.m_pView->m_bChecked = FALSE;
    m_world.m_pApp->OnIdle(0);
    EXPECT_EQ(0, SendMessageA(hToolBar, TB_ISBUTTONCHECKED, ID_CMD_CHECKED, 0));
}

TEST_F(AppShellTest, ToolbarComesFromItsResourceWithTooltips)
{
    CToolBar& toolBar = m_world.m_pFrame->m_wndToolBar;
    // The separator counts as a button with an index of its own, so ID_CMD_CHECKED is at index 3,
    // not 2.
    const UINT kExpectedIds[] = {ID_CMD_ALL, ID_CMD_NONE, ID_SEPARATOR, ID_CMD_CHECKED, ID_CMD_DISABLED};
    ASSERT_EQ(5, SendMessageA(ToolBar(), TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(kExpectedIds[i], toolBar.GetItemID(i)) << "button " << i;
    EXPECT_EQ(3, toolBar.CommandToIndex(ID_CMD_CHECKED));
    // The low word is the width and the high word the height, so this expects buttons of 23 by 22.
    EXPECT_EQ(MAKELONG(16 + 7, 15 + 7), SendMessageA(ToolBar(), TB_GETBUTTONSIZE, 0, 0));
    EXPECT_EQ(static_cast<DWORD>(CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC),
              toolBar.GetBarStyle());
    // The CBRS bits share values with ordinary window styles, so they are kept in the bar object
    // and must not leak into the style of the window.
    EXPECT_EQ(0u, static_cast<DWORD>(toolBar.GetStyle()) & CBRS_GRIPPER) << "bar styles stay out of the window";

    // The control's tooltip asks the frame, which answers the part of the command's string after "\n".
    const HWND hTip = reinterpret_cast<HWND>(SendMessageA(ToolBar(), TB_GETTOOLTIPS, 0, 0));
    ASSERT_NE(nullptr, hTip);
    // The notifications are built by hand, so the test needs neither a real mouse nor a tooltip
    // that appears after a delay. The frame writes its answer into this structure.
    NMTTDISPINFOA info = {};
    info.hdr.hwndFrom = hTip;
    info.hdr.idFrom = ID_CMD_ALL;
    info.hdr.code = TTN_GETDISPINFOA;
    m_world.m_pFrame->SendMessage(WM_NOTIFY, ID_CMD_ALL, reinterpret_cast<LPARAM>(&info));
    EXPECT_STREQ("Everywhere", info.lpszText);

    // Fly-by: the hot button's prompt shows in the status bar until the mouse leaves.
    NMTBHOTITEM hot = {};
    hot.hdr.hwndFrom = ToolBar();
    hot.hdr.idFrom = AFX_IDW_TOOLBAR;
    hot.hdr.code = TBN_HOTITEMCHANGE;
    hot.idNew = ID_CMD_ALL;
    m_world.m_pFrame->SendMessage(WM_NOTIFY, AFX_IDW_TOOLBAR, reinterpret_cast<LPARAM>(&hot));
    EXPECT_EQ("Handled by every target", StatusPaneText(StatusBar(), 0));
    // idNew still names the button, so the frame must go by this flag to know that there is no hot
    // button any more.
    hot.dwFlags = HICF_LEAVING;
    m_world.m_pFrame->SendMessage(WM_NOTIFY, AFX_IDW_TOOLBAR, reinterpret_cast<LPARAM>(&hot));
    EXPECT_EQ("Ready", StatusPaneText(StatusBar(), 0));
}

TEST_F(AppShellTest, StatusBarShowsReadyAndTheKeyIndicatorsByKeyState)
{
    CStatusBar& statusBar = m_world.m_pFrame->m_wndStatusBar;
    ASSERT_EQ(4, statusBar.GetCount());
    EXPECT_EQ(4, SendMessageA(StatusBar(), SB_GETPARTS, 0, 0));
    EXPECT_EQ("Ready", StatusPaneText(StatusBar(), 0));

    struct Case
    {
        const char* name;
        int vk;
        int pane;
        const char* text;
    };
    const Case kCases[] = {
        {"caps lock", VK_CAPITAL, 1, "CAP"},
        {"num lock", VK_NUMLOCK, 2, "NUM"},
        {"scroll lock", VK_SCROLL, 3, "SCRL"},
    };
    // The key state belongs to the thread and would carry over into later tests, so it is saved
    // here and put back at the end.
    BYTE saved[256];
    ASSERT_TRUE(GetKeyboardState(saved));
    for (const Case& c : kCases)
    {
        BYTE keys[256];
        memcpy(keys, saved, sizeof(keys));
        // All three lock keys are cleared first, so one that is on at the machine running the test
        // cannot light a second pane.
        for (const Case& other : kCases)
            keys[other.vk] = 0;
        keys[c.vk] = 1; // toggled on
        SetKeyboardState(keys);
        m_world.m_pApp->OnIdle(0);
        // Comparing addresses tells whether the pane belongs to the key that is on. With caps lock
        // on, pane 1 must show "CAP" while panes 2 and 3 must be empty.
        for (const Case& shown : kCases)
            EXPECT_EQ(&shown == &c ? shown.text : "", StatusPaneText(StatusBar(), shown.pane))
                << c.name << " on, pane " << shown.pane;
        EXPECT_STREQ(c.text, statusBar.GetPaneText(c.pane)) << c.name;
    }
    SetKeyboardState(saved);
}

TEST_F(AppShellTest, MenuSelectionShowsThePromptAndTheMenuEndShowsReady)
{
    QxTest::CMessageRecorder recorder(StatusBar(), m_world.m_pFrame->m_hWnd);
    recorder.NameMessage(WM_SETMESSAGESTRING, "WM_SETMESSAGESTRING");
    // Other messages, such as painting, depend on timing and would make the exact sequence below
    // unstable.
    recorder.RecordOnly({WM_MENUSELECT, WM_SETMESSAGESTRING, WM_SETTEXT, SB_SETTEXTA});
    const HMENU hMenu = GetMenu(m_world.m_pFrame->m_hWnd);

    m_world.m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_CMD_ALL, MF_STRING), reinterpret_cast<LPARAM>(Popup(1)));
    // The frame turns the menu selection into a WM_SETMESSAGESTRING to itself with the command in
    // wParam. The text then reaches the bar as WM_SETTEXT, which the bar turns into SB_SETTEXTA
    // for its first pane.
    const QxTest::ExpectedMessage kPromptSequence[] = {
        {WM_MENUSELECT, QxTest::kParent},
        {WM_SETMESSAGESTRING, QxTest::kParent, 0, QxTest::kWParam, ID_CMD_ALL},
        {WM_SETTEXT, QxTest::kControl},
        {SB_SETTEXTA, QxTest::kControl},
    };
    EXPECT_MESSAGE_SEQUENCE(recorder, kPromptSequence);
    EXPECT_EQ("Handled by every target", StatusPaneText(StatusBar(), 0)); // the text before "\n"

    struct Case
    {
        const char* name;
        WPARAM wParam;
        LPARAM lParam;
        const char* expected;
    };
    // The order matters: the pane still shows the prompt from above when the popup is selected, so
    // the empty text proves that it was cleared. In the last row, flags of 0xFFFF with no menu are
    // the system's sign that the menu has closed.
    const Case kCases[] = {
        {"a popup says nothing", MAKEWPARAM(1, MF_POPUP), reinterpret_cast<LPARAM>(hMenu), ""},
        {"a command without a string says nothing", MAKEWPARAM(ID_CMD_DOC_ON, MF_STRING),
         reinterpret_cast<LPARAM>(Popup(1)), ""},
        {"a framework command has a built-in prompt", MAKEWPARAM(ID_VIEW_TOOLBAR, MF_STRING),
         reinterpret_cast<LPARAM>(Popup(2)), "Shows or hides the toolbar"},
        {"the menu's end shows the idle message", MAKEWPARAM(0, 0xFFFF), 0, "Ready"},
    };
    for (const Case& c : kCases)
    {
        m_world.m_pFrame->SendMessage(WM_MENUSELECT, c.wParam, c.lParam);
        EXPECT_EQ(c.expected, StatusPaneText(StatusBar(), 0)) << c.name;
    }
}

TEST_F(AppShellTest, BarTogglesHideAndShowTheBarsAndTheViewTakesTheRoom)
{
    QxTest::CShellFrame& frame = *m_world.m_pFrame;
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    CRect rectToolBar;
    CRect rectStatusBar;
    frame.m_wndToolBar.GetWindowRect(&rectToolBar);
    frame.ScreenToClient(&rectToolBar);
    frame.m_wndStatusBar.GetWindowRect(&rectStatusBar);
    frame.ScreenToClient(&rectStatusBar);
    ASSERT_GT(rectToolBar.Height(), 0);
    ASSERT_GT(rectStatusBar.Height(), 0);
    // The starting layout is checked first, because the rectangles measured here serve as the
    // reference for each later step.
    EXPECT_EQ(CRect(0, 0, rectClient.right, rectToolBar.Height()), rectToolBar);
    EXPECT_EQ(rectClient.bottom, rectStatusBar.bottom);
    EXPECT_EQ(CRect(0, rectToolBar.bottom, rectClient.right, rectStatusBar.top),
              ViewRectInFrame(*m_world.m_pView, frame));

    struct Case
    {
        const char* name;
        UINT nID;
        bool toolBarShown;
        bool statusBarShown;
    };
    // The rows build on each other: each sends one toggle to the state left by the row before. The
    // last one brings both bars back, and the view must then have its first rectangle again.
    const Case kCases[] = {
        {"toolbar hidden", ID_VIEW_TOOLBAR, false, true},
        {"status bar hidden too", ID_VIEW_STATUS_BAR, false, false},
        {"toolbar back", ID_VIEW_TOOLBAR, true, false},
        {"status bar back", ID_VIEW_STATUS_BAR, true, true},
    };
    for (const Case& c : kCases)
    {
        frame.SendMessage(WM_COMMAND, c.nID);
        EXPECT_EQ(c.toolBarShown, frame.m_wndToolBar.IsWindowVisible() != FALSE) << c.name;
        EXPECT_EQ(c.statusBarShown, frame.m_wndStatusBar.IsWindowVisible() != FALSE) << c.name;
        // A hidden toolbar lets the view start at 0, and a hidden status bar lets it reach the
        // bottom of the client area. With both hidden the view fills the whole client area.
        const CRect expected(0, c.toolBarShown ? rectToolBar.bottom : 0, rectClient.right,
                             c.statusBarShown ? rectStatusBar.top : rectClient.bottom);
        EXPECT_EQ(expected, ViewRectInFrame(*m_world.m_pView, frame)) << c.name;
        // The check marks follow the bars only when the popup is initialised, so this has to come
        // after the toggle and before the states are read.
        InitPopup(2);
        EXPECT_EQ(c.toolBarShown, (GetMenuState(Popup(2), ID_VIEW_TOOLBAR, MF_BYCOMMAND) & MF_CHECKED) != 0) << c.name;
        EXPECT_EQ(c.statusBarShown, (GetMenuState(Popup(2), ID_VIEW_STATUS_BAR, MF_BYCOMMAND) & MF_CHECKED) != 0)
            << c.name;
    }
}

TEST_F(AppShellTest, PrintingWithoutAPrinterIsRefusedBeforeAnythingStarts)
{
    // With a printer, the commands below could open a modal dialog or start a real job, so the
    // test cannot run there.
    if (HasPrinter())
        GTEST_SKIP() << "this prefix has a printer";
    struct Case
    {
        const char* name;
        UINT nID;
        const char* expected;
    };
    // The log must end at the prepare step. An "OnBeginPrinting" would mean that the job went on
    // without a device.
    const Case kCases[] = {
        {"print through the dialog", ID_FILE_PRINT, "OnPreparePrinting"},
        {"print directly", ID_FILE_PRINT_DIRECT, "OnPreparePrinting direct"},
    };
    for (const Case& c : kCases)
    {
        TakeEvents();
        m_world.m_pFrame->SendMessage(WM_COMMAND, c.nID);
        EXPECT_EQ(c.expected, Join(TakeEvents())) << c.name;
    }
    // Print setup has nothing to show either.
    m_world.m_pApp->OnFilePrintSetup();
    // A modal dialog disables its owner while it is open, so this shows that the frame was not
    // left unusable.
    EXPECT_TRUE(m_world.m_pFrame->IsWindowEnabled());
    EXPECT_EQ(nullptr, m_world.m_pApp->m_hDevNames);
}

TEST_F(AppShellTest, APrintJobThatCannotStartEndsTheHooksItBeganAndFreesItsDC)
{
    // A memory DC refuses StartDoc, as a printer that fails would.
    m_world.m_pView->m_bMemoryPrinter = TRUE;
    TakeEvents();
    m_world.m_pFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    // OnBeginPrinting has run by the time the job fails, so OnEndPrinting must follow to release
    // what the view set up there. No page is printed in between.
    EXPECT_EQ("OnPreparePrinting | OnBeginPrinting | OnEndPrinting", Join(TakeEvents()));
    // GetObjectType returns 0 for a handle that is no longer valid, which is how the test sees
    // that the DC was deleted.
    EXPECT_EQ(0u, GetObjectType(m_world.m_pView->m_hdcLent)) << "the print information deletes the DC";
}

TEST_F(AppShellTest, ClosingTheMainFrameEndsDocumentAndLoop)
{
    TakeEvents();
    // The handle is kept because a frame window deletes its own object when it is destroyed, so
    // m_pFrame must not be used after WM_CLOSE.
    const HWND hFrame = m_world.m_pFrame->m_hWnd;
    m_world.m_pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(hFrame));
    EXPECT_EQ(nullptr, m_world.m_pApp->m_pMainWnd);
    EXPECT_EQ("document destroyed", Join(TakeEvents()));
    MSG msg;
    // The filter picks out WM_QUIT alone. It is also removed from the queue, where it would
    // otherwise end the next message loop on this thread.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(0u, msg.wParam);
    EXPECT_EQ(0, m_world.m_pApp->ExitInstance());
}

} // namespace
