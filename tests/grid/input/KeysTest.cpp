// The default key manager through real key presses (SendInput to the focused grid, offered to the grid by this
// thread's message loop) and through the grid's keyboard actions.
#include "InputFixture.h"

#include "grid/rows/RowTypes.h"
#include "grid/window/GridNotifications.h"
#include "presentation/draw/KeyManager.h"
#include "support/MessageRecorder.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>

using namespace Quorix::GUI;
using QxTest::InputWorld;

namespace
{

// The kinds passed to CGrid::HandleKey. The test EachKindReachesItsMoveOfTheInstalledManager pins
// each value to its move.
enum KeyAction
{
    ActUp = 0,
    ActDown = 1,
    ActPageUp = 2,
    ActPageDown = 3,
    ActHome = 4,
    ActEnd = 5,
};

// Single bits, so that Press can take both together as kModCtrl | kModShift.
const unsigned kModShift = 1;
const unsigned kModCtrl = 2;

// SendInput only queues the event for whichever window has the keyboard focus. The key arrives
// later, so callers must pump messages before they look at its effect.
void SendKey(WORD vk, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(input));
}

// Runs this thread's loop (which offers keys to PreTranslateMessage) until the condition holds.
bool PumpLoopUntil(CWinThread& thread, const std::function<bool()>& condition)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        MSG msg;
        // Only looks whether a message is waiting and leaves it queued; PumpMessage then fetches
        // it and offers it to PreTranslateMessage. Without the check, PumpMessage would block on
        // an empty queue.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE))
        {
            // PumpMessage returns false on WM_QUIT, which ends the wait as a failure.
            if (!thread.PumpMessage())
                return false;
        }
        // Tested only once the queue is empty, so the effects of waiting messages are included,
        // and before the deadline, so a condition met at the last moment still counts.
        if (condition())
            return true;
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to
        // 0x00000010 gives 0x20, which is 32 ms.
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= QxTest::kDefaultDeadlineMs)
            return false;
        // Sleeps until input arrives, but for 10 ms at most, so a condition that changes without a
        // message is checked again too. MWMO_INPUTAVAILABLE also wakes the wait for input that was
        // already seen but is still queued.
        MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

// Collects row indexes of the scrolling list only; selected fixed rows do not appear in the set.
std::set<int> SelectedScrolling(CGrid& grid)
{
    std::set<int> out;
    for (int i = 0; i < grid.GetRowCount(ListScrolling); ++i)
    {
        if (grid.IsRowSelected(i, ListScrolling))
            out.insert(i);
    }
    return out;
}

class Keys : public ::testing::Test
{
protected:
    // Injected keys go to the focused window of the foreground thread, so the owner is shown and
    // brought forward before the grid takes the focus. If the focus does not arrive, the assertion
    // stops the test before a key is sent.
    void SetUp() override
    {
        world.AddRows(6);
        ShowWindow(world.owner.GetHwnd(), SW_SHOW);
        SetForegroundWindow(world.owner.GetHwnd());
        world.grid.SetFocus();
        ASSERT_TRUE(PumpLoopUntil(thread, [&] { return GetFocus() == world.grid.m_hWnd; }));
    }
    // Gives a known start: the focus and the only selected row are the same, whatever an earlier
    // case left behind.
    void FocusAndSelect(int index)
    {
        world.grid.ClearSelection();
        world.grid.SetFocusRow(index, ListScrolling);
        world.grid.SelectRow(index, ListScrolling, true);
    }
    // Presses the key with the modifiers and releases everything, pumping between each step.
    void Press(WORD vk, unsigned modifiers)
    {
        if (modifiers & kModShift)
            SendKey(VK_SHIFT, false);
        if (modifiers & kModCtrl)
            SendKey(VK_CONTROL, false);
        // GetKeyState follows the messages this thread has taken from its queue, and a negative
        // value means the key is down. Waiting here makes the grid see the modifiers as held when
        // the main key arrives.
        PumpLoopUntil(thread,
                      [&]
                      {
                          return ((modifiers & kModShift) == 0 || GetKeyState(VK_SHIFT) < 0) &&
                                 ((modifiers & kModCtrl) == 0 || GetKeyState(VK_CONTROL) < 0);
                      });
        SendKey(vk, false);
        PumpLoopUntil(thread, [&] { return GetKeyState(vk) < 0; });
        SendKey(vk, true);
        if (modifiers & kModCtrl)
            SendKey(VK_CONTROL, true);
        if (modifiers & kModShift)
            SendKey(VK_SHIFT, true);
        // Waits until all keys are up again, so that a held modifier cannot leak into the next
        // press. A failing ASSERT leaves only this helper; the calling test carries on with its
        // next statement.
        ASSERT_TRUE(PumpLoopUntil(
            thread,
            [&] { return GetKeyState(vk) >= 0 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0; }));
    }
    // Lends its PumpMessage to the test's own thread; no second thread is started on it. Declared
    // before world, it is still there while the world is torn down.
    CWinThread thread;
    InputWorld world;
};

} // namespace

TEST_F(Keys, PressedKeysMoveTheFocusAndTheSelection)
{
    struct Case
    {
        const char* name;
        WORD vk;
        unsigned modifiers;
        int focus;
        std::set<int> selected;
    };
    // Each case starts with row 2 of rows 0-5 focused and selected, so Down expects 3 and Up
    // expects 1. A page reaches past both ends of the six rows, so Space stops at 5 and
    // Shift+Space at 0.
    const Case cases[] = {
        {"Down", VK_DOWN, 0, 3, {3}},
        {"Up", VK_UP, 0, 1, {1}},
        {"Ctrl+Down moves the focus only", VK_DOWN, kModCtrl, 3, {2}},
        {"Shift+Down extends", VK_DOWN, kModShift, 3, {2, 3}},
        {"Home", VK_HOME, 0, 0, {0}},
        {"End", VK_END, 0, 5, {5}},
        {"Space pages down", VK_SPACE, 0, 5, {5}},
        {"Shift+Space pages up without extending", VK_SPACE, kModShift, 0, {0}},
        {"Escape clears and drops the focus", VK_ESCAPE, 0, -1, {}},
        {"Ctrl+A selects all", 'A', kModCtrl, 2, {0, 1, 2, 3, 4, 5}},
        {"Ctrl+Shift+A does nothing", 'A', kModCtrl | kModShift, 2, {2}},
        {"plain A finds no row and does nothing", 'A', 0, 2, {2}},
        {"Ctrl+C answers without changing anything", 'C', kModCtrl, 2, {2}},
    };
    for (const Case& c : cases)
    {
        // Restores the start for each case; Escape, for example, leaves neither a focus row nor a
        // selection.
        FocusAndSelect(2);
        Press(c.vk, c.modifiers);
        EXPECT_EQ(c.focus, world.grid.GetFocusRow()) << c.name;
        EXPECT_EQ(c.selected, SelectedScrolling(world.grid)) << c.name;
    }
}

TEST_F(Keys, ShiftStepsGrowAndShrinkTheSelection)
{
    FocusAndSelect(2);
    // Three steps with shift move the focus from 2 over 3 and 4 to 5, adding each row on the way.
    for (int i = 0; i < 3; ++i)
        world.grid.HandleKey(ActDown, true, false, 0);
    EXPECT_EQ(5, world.grid.GetFocusRow());
    EXPECT_EQ((std::set<int>{2, 3, 4, 5}), SelectedScrolling(world.grid));
    // Stepping back towards the start of the block drops row 5, the row the focus leaves.
    world.grid.HandleKey(ActUp, true, false, 0);
    EXPECT_EQ(4, world.grid.GetFocusRow());
    EXPECT_EQ((std::set<int>{2, 3, 4}), SelectedScrolling(world.grid));
    world.grid.HandleKey(ActEnd, true, false, 0);
    EXPECT_EQ((std::set<int>{2, 3, 4, 5}), SelectedScrolling(world.grid));
    world.grid.HandleKey(ActHome, true, false, 0);
    EXPECT_EQ(0, world.grid.GetFocusRow());
    // The walk from the new focus keeps rows up to the first one already selected (the block's start, row 2)
    // and drops the rest: the selection now spans from the block's start to the top.
    EXPECT_EQ((std::set<int>{0, 1, 2}), SelectedScrolling(world.grid));
}

TEST_F(Keys, StepsCrossBetweenTheFixedAndTheScrollingRows)
{
    world.Add(100, "f0", ListFixed);
    world.Add(101, "f1", ListFixed);
    world.grid.SetFocusRow(0, ListScrolling);
    // Up from the first scrolling row continues on the last fixed row. With f0 and f1 that is
    // index 1 of the fixed list, so the focus list has to be checked along with the index.
    world.grid.HandleKey(ActUp, false, false, 0);
    EXPECT_EQ(1, world.grid.GetFocusRow());
    EXPECT_EQ(ListFixed, world.grid.GetFocusList());
    EXPECT_TRUE(world.grid.IsRowSelected(1, ListFixed));
    world.grid.HandleKey(ActDown, false, false, 0);
    // Going down from the fixed rows enters at the first row on view, which need not be row 0.
    EXPECT_EQ(world.grid.GetTopRow(), world.grid.GetFocusRow());
    EXPECT_EQ(ListScrolling, world.grid.GetFocusList());
    EXPECT_FALSE(world.grid.IsRowSelected(1, ListFixed));
}

TEST_F(Keys, PageDownFromAFixedRowStaysInsideTheScrollingRows)
{
    world.Add(100, "f0", ListFixed);
    world.Add(101, "f1", ListFixed);
    world.Add(102, "f2", ListFixed);
    world.grid.Clear(MaskScrolling);
    // Leaves fewer scrolling rows than fixed ones: the focused fixed index 2 does not exist among
    // scrolling rows 0 and 1, so the result has to stop at 1.
    world.AddRows(2);
    ASSERT_EQ(0, world.grid.GetTopRow());
    world.grid.SetFocusRow(2, ListFixed);
    world.grid.HandleKey(ActPageDown, false, false, 0);
    EXPECT_EQ(ListScrolling, world.grid.GetFocusList());
    EXPECT_EQ(1, world.grid.GetFocusRow()); // the last scrolling row
    // On the last row Page Down changes nothing.
    world.grid.HandleKey(ActPageDown, false, false, 0);
    EXPECT_EQ(1, world.grid.GetFocusRow());
    EXPECT_EQ((std::set<int>{1}), SelectedScrolling(world.grid));
}

TEST_F(Keys, LeftAndRightWalkTheTree)
{
    world.grid.Clear(MaskScrolling);
    CGridItem* parent = world.Add(1, "parent");
    CGridItem* child = world.Add(2, "child", ListScrolling, parent);
    // Sets the starting state explicitly, so that the first Right has something to expand.
    world.grid.Collapse(parent, false);
    world.grid.SetFocusRow(0, ListScrolling);
    // Right on a collapsed parent only expands it; the next Right, with the child now shown, moves
    // the focus to that child.
    Press(VK_RIGHT, 0);
    EXPECT_TRUE(world.grid.IsExpanded(parent));
    Press(VK_RIGHT, 0);
    EXPECT_EQ(world.grid.GetRowIndex(child), world.grid.GetFocusRow());
    Press(VK_LEFT, 0);
    EXPECT_EQ(0, world.grid.GetFocusRow()); // to the parent
    Press(VK_LEFT, 0);
    EXPECT_FALSE(world.grid.IsExpanded(parent)); // its children were shown: collapse
    Press(VK_RETURN, 0);
    EXPECT_TRUE(world.grid.IsExpanded(parent));
}

TEST(KeyManager, KeyUpAndForeignKeysAreNotTaken)
{
    InputWorld world;
    world.AddRows(2);
    CKeyManager manager(false);
    // The manager is called directly, without real key input, so this test needs no focus. The
    // return value tells whether the key was taken: key-up, F5 and a null grid are refused, while
    // Down is accepted.
    EXPECT_FALSE(manager.OnKeyUp(&world.grid, VK_DOWN, 1, 0));
    EXPECT_FALSE(manager.OnKeyDown(&world.grid, VK_F5, 1, 0));
    EXPECT_FALSE(manager.OnKeyDown(nullptr, VK_DOWN, 1, 0));
    EXPECT_TRUE(manager.OnKeyDown(&world.grid, VK_DOWN, 1, 0));
}

TEST_F(Keys, DownNotifiesTheFocusPairThenTheSelection)
{
    FocusAndSelect(2);
    // Created after FocusAndSelect, so the notifications of the preparation are not among the
    // recorded ones.
    QxTest::CMessageRecorder recorder(world.grid.m_hWnd, world.owner.GetHwnd());
    ASSERT_TRUE(recorder.IsRecording(QxTest::kParent));
    recorder.RecordOnly({WM_NOTIFY});
    Press(VK_DOWN, 0);
    const QxTest::ExpectedMessage expected[] = {
        {WM_NOTIFY, QxTest::kParent, GridFocusChanged},     // row 2 lost it
        {WM_NOTIFY, QxTest::kParent, GridFocusChanged},     // row 3 gained it
        {WM_NOTIFY, QxTest::kParent, GridSelectionChanged}, // row 2 deselected
        {WM_NOTIFY, QxTest::kParent, GridSelectionChanged}, // row 3 selected
    };
    EXPECT_TRUE(recorder.Matches(expected, "Down from a selected focus row"));
}

TEST_F(Keys, ActionsWaitForScrollingRows)
{
    world.grid.Clear(MaskScrolling);
    world.Add(100, "f0", ListFixed);
    world.Add(101, "f1", ListFixed);
    world.grid.SetFocusRow(0, ListFixed);
    // A second fixed row is there to move to, yet with an empty scrolling list the focus stays on
    // row 0 and nothing gets selected.
    world.grid.HandleKey(ActDown, false, false, 0);
    EXPECT_EQ(0, world.grid.GetFocusRow());
    EXPECT_EQ(0, world.grid.GetSelectedCount());
}

TEST_F(Keys, PagesMoveByTheVisibleRowsAndScroll)
{
    world.grid.Clear(MaskScrolling);
    world.AddRows(60);
    // The page size depends on the grid's layout, so messages are pumped until it is known. More
    // than two rows are required so that a page step differs from a single step.
    ASSERT_TRUE(QxTest::PumpUntil([&] { return world.grid.GetRowsPerPage(true) > 2; }));
    const int page = world.grid.GetRowsPerPage(true);
    FocusAndSelect(0);
    world.grid.HandleKey(ActPageDown, false, false, 0);
    EXPECT_EQ(page - 1, world.grid.GetFocusRow()); // the last row of the page
    EXPECT_EQ((std::set<int>{page - 1}), SelectedScrolling(world.grid));

    // Both ends count: with a page of 10 rows, going from row 9 back to row 0 selects 10 rows.
    world.grid.HandleKey(ActPageUp, true, false, 0); // back to the top, selecting the rows in between
    EXPECT_EQ(0, world.grid.GetFocusRow());
    EXPECT_EQ(static_cast<size_t>(page), SelectedScrolling(world.grid).size());

    world.grid.HandleKey(ActPageDown, false, false, 0);
    world.grid.HandleKey(ActPageDown, false, false, 0); // from the page's last row: one page further
    // A page step moves page - 1 rows, so the old last row becomes the new first one. With 10 rows
    // per page the focus goes from 0 to 9 and then to 18, which is 2 * 10 - 2.
    const int target = 2 * page - 2;
    EXPECT_EQ(target, world.grid.GetFocusRow());
    EXPECT_TRUE(QxTest::PumpUntil([&] { return world.grid.IsRowVisible(target, ListScrolling); }));
    EXPECT_GT(world.grid.GetTopRow(), 0);

    world.grid.HandleKey(ActEnd, false, false, 0);
    EXPECT_EQ(59, world.grid.GetFocusRow());
    // Even with shift held, the selection stays at the single row 59, the last of the 60 rows.
    world.grid.HandleKey(ActPageDown, true, false, 0); // on the last row nothing changes
    EXPECT_EQ(59, world.grid.GetFocusRow());
    EXPECT_EQ((std::set<int>{59}), SelectedScrolling(world.grid));
}

namespace
{

// Records which move the grid asked for.
class CMoveLog : public IKeyManager
{
public:
    // Has to stay false: the test keeps the log on its stack, so the grid must not delete it.
    bool IsAutoDelete() const override { return false; }
    // Refuses keys because the test drives the moves through HandleKey and only the move methods
    // are of interest.
    bool OnKeyDown(CGrid*, UINT, UINT, UINT) override { return false; }
    bool OnKeyUp(CGrid*, UINT, UINT, UINT) override { return false; }
    void MoveUp(CGrid*, bool shift, bool ctrl) override { Log("up", shift, ctrl); }
    void MoveDown(CGrid*, bool shift, bool ctrl) override { Log("down", shift, ctrl); }
    void PageUp(CGrid*, bool shift, bool ctrl) override { Log("page up", shift, ctrl); }
    void PageDown(CGrid*, bool shift, bool ctrl) override { Log("page down", shift, ctrl); }
    void MoveHome(CGrid*, bool shift, bool ctrl) override { Log("home", shift, ctrl); }
    void MoveEnd(CGrid*, bool shift, bool ctrl) override { Log("end", shift, ctrl); }
    void MoveLeft(CGrid*, bool shift, bool ctrl) override { Log("left", shift, ctrl); }
    void MoveRight(CGrid*, bool shift, bool ctrl) override { Log("right", shift, ctrl); }
    std::string last;

private:
    // Keeps only the latest move, written as in the expected texts: home with both modifiers
    // becomes "home+shift+ctrl".
    void Log(const char* what, bool shift, bool ctrl)
    {
        last = std::string(what) + (shift ? "+shift" : "") + (ctrl ? "+ctrl" : "");
    }
};

} // namespace

TEST(KeyActions, EachKindReachesItsMoveOfTheInstalledManager)
{
    InputWorld world;
    world.AddRows(3);
    CMoveLog log;
    world.grid.SetKeyManager(&log);
    struct Case
    {
        int kind;
        bool shift;
        bool ctrl;
        const char* expected;
    };
    // Kind 7 is outside KeyAction and must reach no move, so its expected text is empty.
    const Case cases[] = {{ActUp, false, false, "up"},
                          {ActDown, true, false, "down+shift"},
                          {ActPageUp, false, true, "page up+ctrl"},
                          {ActPageDown, false, false, "page down"},
                          {ActHome, true, true, "home+shift+ctrl"},
                          {ActEnd, false, false, "end"},
                          {7, false, false, ""}};
    for (const Case& c : cases)
    {
        // Without this, the empty text expected for kind 7 would be compared with the "end" left
        // by the case before it.
        log.last.clear();
        world.grid.HandleKey(c.kind, c.shift, c.ctrl, 0);
        EXPECT_EQ(c.expected, log.last) << c.kind;
    }
    // The log is declared after world and so is destroyed first. Taking it out here keeps the grid
    // from holding a pointer to a dead manager during its own teardown.
    world.grid.SetKeyManager(nullptr);
}

TEST(KeyActions, AnotherThreadMovesTheFocusThroughTheGridsThread)
{
    InputWorld world;
    world.AddRows(4);
    world.grid.SetFocusRow(1, ListScrolling);
    std::atomic<bool> done{false};
    std::thread worker(
        [&]
        {
            world.grid.HandleKey(ActDown, false, false, 0);
            done = true;
        });
    // Messages are pumped before the join: if the worker's call waits for the grid's thread,
    // joining first would leave the two threads waiting for each other.
    EXPECT_TRUE(QxTest::PumpUntil([&] { return done.load(); }));
    worker.join();
    // Read after the join, when the worker can no longer change anything: one step down from row 1
    // gives row 2, focused and selected.
    EXPECT_EQ(2, world.grid.GetFocusRow());
    EXPECT_EQ((std::set<int>{2}), SelectedScrolling(world.grid));
}
