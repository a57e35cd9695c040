// The grid window: class and styles, the two initialisation paths, destroying and creating again, erasing, the
// key routing, timer 0, asynchronous edit ends and posted heap records.
#include "GridFixture.h"

#include "grid/window/GridMessages.h"
#include "presentation/draw/IKeyManager.h"
#include "presentation/draw/InPlaceTooltipCtrl.h"
#include "support/PumpUntil.h"

using namespace Quorix::GUI;
using QxTest::PumpUntil;

namespace
{

// No window is made here, because some tests need the grid before it has one, or attach it to a
// window of another class. The grid is declared after the parent and so is destroyed first.
class WindowTest : public testing::Test
{
protected:
    QxTest::CParentWindow m_parent;
    CGrid m_grid;
};

// A key manager that takes the keys it is told to and records the last one.
class CRecordingKeys : public IKeyManager
{
public:
    bool IsAutoDelete() const override { return false; }
    bool OnKeyDown(CGrid* grid, UINT key, UINT repeat, UINT flags) override
    {
        lastGrid = grid;
        lastDown = key;
        lastRepeat = repeat;
        lastFlags = flags;
        // The test sees this answer as the result of PreTranslateMessage: true means the key is
        // used up, false lets it go on.
        return takeKeys;
    }
    bool OnKeyUp(CGrid*, UINT key, UINT, UINT) override
    {
        lastUp = key;
        return takeKeys;
    }
    void MoveUp(CGrid*, bool, bool) override {}
    void MoveDown(CGrid*, bool, bool) override {}
    void PageUp(CGrid*, bool, bool) override {}
    void PageDown(CGrid*, bool, bool) override {}
    void MoveHome(CGrid*, bool, bool) override {}
    void MoveEnd(CGrid*, bool, bool) override {}
    void MoveLeft(CGrid*, bool, bool) override {}
    void MoveRight(CGrid*, bool, bool) override {}

    bool takeKeys = true;
    CGrid* lastGrid = nullptr;
    UINT lastDown = 0;
    UINT lastUp = 0;
    UINT lastRepeat = 0;
    UINT lastFlags = 0;
};

// Counts deletions through the virtual destructor, so a delete through a HeapRequest pointer is
// counted as well. The counter belongs to the test and must outlive the requests.
struct CountedRequest : HeapRequest
{
    explicit CountedRequest(int* deleted) : pDeleted(deleted) {}
    ~CountedRequest() override { ++*pDeleted; }
    int* pDeleted;
};

} // namespace

TEST_F(WindowTest, ClassAndStylesOfTheWindow)
{
    ASSERT_TRUE(QxTest::CreateGridWindow(m_grid, m_parent));
    char className[64] = {};
    GetClassNameA(m_grid.m_hWnd, className, sizeof(className));
    EXPECT_STREQ("Quorix.Grid", className);
    // The mask leaves just the two clipping styles, so other style bits cannot affect the
    // comparison.
    EXPECT_EQ(DWORD(WS_CLIPCHILDREN | WS_CLIPSIBLINGS), m_grid.GetStyle() & (WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
    WNDCLASSA wc = {};
    ASSERT_TRUE(GetClassInfoA(AfxGetInstanceHandle(), "Quorix.Grid", &wc));
    EXPECT_EQ(11u, wc.style);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(16), wc.hbrBackground);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), wc.hCursor);
    EXPECT_STREQ("CGrid", m_grid.GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(1u, m_grid.GetRuntimeClass()->m_wSchema);
}

TEST_F(WindowTest, CreatedWindowIsInitialisedDuringCreate)
{
    ASSERT_TRUE(QxTest::CreateGridWindow(m_grid, m_parent));
    CGrid::CGridImpl& impl = QxTest::ImplOf(m_grid);
    EXPECT_TRUE(impl.m_marshal.initialized);
    EXPECT_EQ(GetCurrentThreadId(), impl.m_marshal.ownerThread.load());
    // Taken before the pumping below. If the posted request ran the initialisation a second time
    // and made a new control, the two pointers would differ.
    ITooltipCtrl* inPlace = m_grid.GetInPlaceTooltipCtrl();
    QxTest::PumpPending(); // the posted initialisation request finds the work done
    EXPECT_EQ(inPlace, m_grid.GetInPlaceTooltipCtrl());
}

TEST_F(WindowTest, SubclassedWindowIsInitialisedByThePostedRequest)
{
    // This window has had its creation messages before the grid is attached, so the grid cannot
    // initialise itself from them and depends on the posted request.
    const HWND hWnd = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 50, 50, m_parent.m_hWnd, nullptr,
                                      AfxGetInstanceHandle(), nullptr);
    ASSERT_TRUE(m_grid.SubclassWindow(hWnd));
    CGrid::CGridImpl& impl = QxTest::ImplOf(m_grid);
    EXPECT_FALSE(impl.m_marshal.initialized);
    // The owner thread is known as soon as the window is attached, before the initialisation has
    // run.
    EXPECT_EQ(GetCurrentThreadId(), impl.m_marshal.ownerThread.load());
    EXPECT_TRUE(PumpUntil([&] { return impl.m_marshal.initialized; }));
    EXPECT_NE(nullptr, m_grid.GetInPlaceTooltipCtrl());
    m_grid.DestroyWindow();
}

TEST_F(WindowTest, WindowMadeAgainIsInitialisedAgain)
{
    ASSERT_TRUE(QxTest::CreateGridWindow(m_grid, m_parent));
    // The concrete type is needed for GetGrid, which shows whether the control is currently
    // attached. The pointer stays in use across DestroyWindow, because the control object outlives
    // the window.
    CInPlaceTooltipCtrl* inPlace = dynamic_cast<CInPlaceTooltipCtrl*>(m_grid.GetInPlaceTooltipCtrl());
    ASSERT_NE(nullptr, inPlace);
    EXPECT_EQ(&m_grid, inPlace->GetGrid());
    m_grid.DestroyWindow();
    EXPECT_EQ(nullptr, inPlace->GetGrid()) << "the control's window goes with the grid's";
    EXPECT_FALSE(QxTest::ImplOf(m_grid).m_marshal.initialized);
    ASSERT_TRUE(QxTest::CreateGridWindow(m_grid, m_parent));
    EXPECT_TRUE(QxTest::ImplOf(m_grid).m_marshal.initialized);
    EXPECT_EQ(inPlace, m_grid.GetInPlaceTooltipCtrl()) << "the same control, not a second one";
    EXPECT_EQ(&m_grid, inPlace->GetGrid());
}

TEST_F(WindowTest, EraseBackgroundErasesNothing)
{
    ASSERT_TRUE(QxTest::CreateGridWindow(m_grid, m_parent));
    const COLORREF kRed = RGB(255, 0, 0);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made from the screen DC: a fresh memory DC holds a monochrome bitmap, and one compatible
    // with it could not store red.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT all = {0, 0, 8, 8};
    FillRect(memory, &all, red);
    // The result 1 tells the system that the background has been dealt with, while the pixel check
    // shows that the red was not painted over.
    EXPECT_EQ(1, m_grid.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0));
    EXPECT_EQ(kRed, GetPixel(memory, 4, 4));
    // A bitmap cannot be deleted properly while it is selected into a DC, so the old one goes back
    // first.
    SelectObject(memory, old);
    DeleteObject(red);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

TEST_F(WindowTest, KeysGoToTheKeyManagerAndEditorKeysAreDispatched)
{
    ASSERT_TRUE(QxTest::CreateGridWindow(m_grid, m_parent));
    CRecordingKeys keys;
    m_grid.SetKeyManager(&keys);
    // For key messages the low word of lParam is the repeat count and the high word holds the
    // flags, so 3 and 0x50 must arrive as separate arguments.
    MSG down = {m_grid.m_hWnd, WM_KEYDOWN, VK_DOWN, MAKELPARAM(3, 0x50), 0, {0, 0}};
    EXPECT_TRUE(m_grid.PreTranslateMessage(&down));
    EXPECT_EQ(&m_grid, keys.lastGrid);
    EXPECT_EQ(UINT(VK_DOWN), keys.lastDown);
    EXPECT_EQ(3u, keys.lastRepeat);
    EXPECT_EQ(0x50u, keys.lastFlags);
    MSG up = {m_grid.m_hWnd, WM_SYSKEYUP, VK_MENU, 0, 0, {0, 0}};
    EXPECT_TRUE(m_grid.PreTranslateMessage(&up));
    EXPECT_EQ(UINT(VK_MENU), keys.lastUp);
    // When the manager declines a key, the message has to be reported as not handled, so that
    // normal processing continues.
    keys.takeKeys = false;
    EXPECT_FALSE(m_grid.PreTranslateMessage(&down));

    // A child's key-down is dispatched at once and taken.
    const HWND child =
        CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 50, 20, m_grid.m_hWnd, nullptr, AfxGetInstanceHandle(), nullptr);
    MSG childKey = {child, WM_KEYDOWN, 'A', 1, 0, {0, 0}};
    // Cleared because the declined key above was recorded too. A zero afterwards shows that the
    // child's key did not get here.
    keys.lastDown = 0;
    EXPECT_TRUE(m_grid.PreTranslateMessage(&childKey));
    EXPECT_EQ(0u, keys.lastDown) << "an editor's key does not reach the key manager";
    MSG childChar = {child, WM_CHAR, 'A', 1, 0, {0, 0}};
    EXPECT_FALSE(m_grid.PreTranslateMessage(&childChar));
    m_grid.SetKeyManager(nullptr);
}

TEST(GridKeys, TypeAheadCharacters)
{
    // The virtual-key codes of letters and digits equal their upper-case characters, so 'K' comes
    // back unchanged. Keypad digits have codes of their own and need converting: VK_NUMPAD3 gives
    // '3'. An expected 0 means that the key starts no type-ahead.
    struct Case
    {
        const char* name;
        UINT key;
        bool shift;
        bool control;
        char expected;
    } const kCases[] = {
        {"letter", 'K', false, false, 'K'},
        {"digit", '7', false, false, '7'},
        {"keypad digit", VK_NUMPAD3, false, false, '3'},
        {"shifted letter", 'K', true, false, 0},
        {"control digit", '7', false, true, 0},
        {"arrow", VK_DOWN, false, false, 0},
        {"keypad multiply", VK_MULTIPLY, false, false, 0},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.expected, TypeAheadCharacter(c.key, c.shift, c.control)) << c.name;
}

TEST(GridLayout, TopRowPulledBackAfterResize)
{
    // The limit is displayed minus fitting. With 10 rows and room for 4 it is 6, so a top of 8 is
    // pulled back to 6 and a top of 3 gives -1, meaning no change. A top exactly at the limit
    // returns 6, not -1. A single row gives -1 even though its top 0 equals its limit 0.
    struct Case
    {
        const char* name;
        int top;
        int displayed;
        int fitting;
        int expected;
    } const kCases[] = {
        {"last rows visible move up", 8, 10, 4, 6}, {"top before the limit stays", 3, 10, 4, -1},
        {"exactly at the limit", 6, 10, 4, 6},      {"one row is left alone", 0, 1, 1, -1},
        {"everything fits", 2, 5, 9, -1},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.expected, PulledBackTopRow(c.top, c.displayed, c.fitting)) << c.name;
}

TEST(HighlightTimer, ArmingRules)
{
    // An elapse of -1 means that no timer is pending; a start of 0 is an ordinary clock value. A
    // timer started at 1000 for 500 has 200 left at 1300, so a request for 500 keeps it and one
    // for 100 rearms it. At 1600 it is overdue by 100 and is left alone, since its expiry is still
    // to be delivered.
    struct Case
    {
        const char* name;
        int start;
        int elapse;
        int now;
        int requested;
        bool runNow;
        bool arm;
        int armedElapse;
    } const kCases[] = {
        {"5 ms becomes 10", 0, -1, 1000, 5, false, true, 10},
        {"0 runs at once", 0, -1, 1000, 0, true, false, 0},
        {"negative runs at once", 0, -1, 1000, -3, true, false, 0},
        {"longer than the pending one keeps it", 1000, 500, 1300, 500, false, false, 500},
        {"shorter than the pending one rearms", 1000, 500, 1300, 100, false, true, 100},
        {"pending with 0 left stays armed", 1000, 500, 1500, 20, false, false, 20},
        {"an overdue, undelivered one is not re-armed", 1000, 500, 1600, 800, false, false, 800},
        {"a timer armed at clock 0 is pending", 0, 500, 100, 800, false, false, 800},
        {"a timer armed at clock 0 is rearmed for a nearer end", 0, 500, 100, 100, false, true, 100},
        {"a wrapped clock keeps the pending one", 2147483547, 500, -2147483548, 800, false, false, 800},
        {"a wrapped clock rearms for a nearer end", 2147483547, 500, -2147483548, 100, false, true, 100},
    };
    for (const Case& c : kCases)
    {
        const HighlightTimerPlan plan = PlanHighlightTimer(c.start, c.elapse, c.now, c.requested);
        EXPECT_EQ(c.runNow, plan.runNow) << c.name;
        EXPECT_EQ(c.arm, plan.arm) << c.name;
        // The elapse matters only when a timer is to be armed, so the last column of the other
        // rows is not compared.
        if (c.arm)
        {
            EXPECT_EQ(c.armedElapse, plan.elapseMs) << c.name;
        }
    }
    EXPECT_EQ(200, RemainingHighlightMs(1000, 500, 1300));
    EXPECT_EQ(-1, RemainingHighlightMs(0, -1, 1300)) << "none pending";
    // The plain difference would be -200. It is cut off at 0, which keeps an overdue timer
    // distinct from the -1 for none pending.
    EXPECT_EQ(0, RemainingHighlightMs(1000, 500, 1700)) << "overdue";
    EXPECT_EQ(299, RemainingHighlightMs(2147483547, 500, -2147483548)) << "201 ms after the start, across the wrap";
}

TEST_F(WindowTest, HighlightTimerIsArmedAndFires)
{
    ASSERT_TRUE(QxTest::CreateGridWindow(m_grid, m_parent));
    CGrid::CGridImpl& impl = QxTest::ImplOf(m_grid);
    impl.ScheduleHighlightTimer(5);
    // The requested 5 ms are raised to the minimum of 10, as in the table of the arming rules.
    EXPECT_EQ(10, impl.m_timers.highlightElapseMs);
    EXPECT_NE(0, impl.m_timers.highlightStartMs + 1);
    EXPECT_TRUE(PumpUntil([&] { return impl.m_timers.highlightElapseMs == -1; })) << "timer 0 fired";
    impl.ScheduleHighlightTimer(50);
    // No messages are pumped after this call, so the -1 below cannot come from the 50 ms timer
    // firing.
    impl.ScheduleHighlightTimer(0);
    EXPECT_EQ(-1, impl.m_timers.highlightElapseMs) << "0 runs the expiry at once";
}

TEST_F(WindowTest, AsynchronousEndEditNeedsAWindow)
{
    EXPECT_FALSE(m_grid.EndEdit(0, true)) << "nothing to post to before the window exists";
    ASSERT_TRUE(QxTest::CreateGridWindow(m_grid, m_parent));
    // The asynchronous form reports whether the request was posted, not whether an edit ended. It
    // is therefore true here although no edit is running, while the direct form below answers
    // false.
    EXPECT_TRUE(m_grid.EndEdit(0, true));
    EXPECT_FALSE(m_grid.EndEdit(0, false)) << "no edit runs";
    QxTest::PumpPending();
    m_grid.DestroyWindow();
    EXPECT_FALSE(m_grid.EndEdit(0, true));
}

TEST_F(WindowTest, HeapRecordsAreFreedWhetherOrNotTheyArrive)
{
    ASSERT_TRUE(QxTest::CreateGridWindow(m_grid, m_parent));
    CGrid::CGridImpl& impl = QxTest::ImplOf(m_grid);
    int deleted = 0;
    // Ownership passes to the grid with this call, whatever it returns: the refused post further
    // down frees its record as well, so the caller must not delete it.
    ASSERT_TRUE(impl.PostHeapRequest(opOnEditEvent, new CountedRequest(&deleted)));
    EXPECT_TRUE(PumpUntil([&] { return deleted == 1; })) << "the handler frees what arrives";

    // These two are deliberately not pumped, so they are still queued when the window goes. With
    // the one already handled, the count must reach 3.
    ASSERT_TRUE(impl.PostHeapRequest(opUpdateItem, new CountedRequest(&deleted)));
    ASSERT_TRUE(impl.PostHeapRequest(opAddObjectPosted, new CountedRequest(&deleted)));
    m_grid.DestroyWindow();
    EXPECT_EQ(3, deleted) << "records lost with the window's queue are freed too";
    // A second free of a record would raise the count or crash here.
    QxTest::PumpPending();
    EXPECT_EQ(3, deleted);

    EXPECT_FALSE(impl.PostHeapRequest(opOnEditEvent, new CountedRequest(&deleted)));
    EXPECT_EQ(4, deleted) << "a request without a window is freed at once";
    // A record the grid did not post is not touched.
    CountedRequest stranger(&deleted);
    EXPECT_EQ(nullptr, impl.TakeHeapRequest(reinterpret_cast<LPARAM>(&stranger)));
    EXPECT_EQ(nullptr, impl.TakeHeapRequest(0));
}

TEST_F(WindowTest, GridFontFollowsSetFont)
{
    ASSERT_TRUE(QxTest::CreateGridWindow(m_grid, m_parent));
    EXPECT_EQ(nullptr, m_grid.GetFont());
    m_grid.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    CFont* font = m_grid.GetFont();
    ASSERT_NE(nullptr, font);
    LOGFONT given = {};
    LOGFONT own = {};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(given), &given);
    font->GetLogFont(&own);
    // The grid's font must match the given one in face name but have a different handle, so it
    // does not depend on the lifetime of the sender's font.
    EXPECT_STREQ(given.lfFaceName, own.lfFaceName);
    EXPECT_NE(GetStockObject(DEFAULT_GUI_FONT), font->m_hObject) << "the grid keeps its own font";
}
