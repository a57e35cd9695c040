// The demonstration program started in-process as its entry point starts it (InitInstance), checked through
// win32: caption, menu states, toolbar buttons, status panes, the grid's header and rows, the Settings commands;
// and the program itself run as a child process with its screenshot option.
#include "demo/MainFrame.h"
#include "demo/Order.h"
#include "demo/TavolinApp.h"
#include "demo/TavolinDoc.h"
#include "demo/TavolinView.h"
#include "demo/res/resource.h"

#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowTypes.h"
#include "grid/view/BackgroundImage.h"
#include "grid/view/GridAppearance.h"

#include "support/DibSection.h"
#include "support/PngWriter.h"
#include "support/PumpUntil.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using Quorix::GUI::AsItem;
using Quorix::GUI::CGrid;
using Quorix::GUI::CGridItem;
using Quorix::GUI::ListFixed;
using Quorix::GUI::ListScrolling;

namespace
{

// Zero-based position in the frame's menu bar, so a popup inserted before Settings shifts it; it
// also goes out as the position in WM_INITMENUPOPUP.
const int kSettingsMenuIndex = 2;
// Bounds the wait for each child process and the pumping in the shutdown test: 30000 ms is 30
// seconds.
const unsigned kProgramDeadlineMs = 30000;

// Callback for EnumThreadWindows: lParam carries the address of the caller's int, and returning
// TRUE keeps the enumeration going to the last window.
BOOL CALLBACK CountWindow(HWND, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

// Counts the calling thread's top-level windows, hidden ones included, but no child windows. The
// result means something only against an earlier count, since other windows may already exist.
int CountThreadWindows()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Text beyond 255 characters is cut. The zeroed buffer makes a failed call or a window without
// text come back as an empty string.
std::string WindowText(HWND hWnd)
{
    char text[256] = {};
    GetWindowTextA(hWnd, text, sizeof(text));
    return text;
}

std::string ClassName(HWND hWnd)
{
    char name[64] = {};
    GetClassNameA(hWnd, name, sizeof(name));
    return name;
}

// One program for the whole suite: the main frame is shown activated, as InitInstance orders, and Wine takes a
// while to destroy such a window without a window manager. Tests that flip a setting flip it back.
class TavolinTest : public testing::Test
{
protected:
    // The application object must exist before AfxWinInit, which fills in the current application,
    // and InitInstance needs both. The outcome is only stored here; SetUp asserts it, so a failed
    // start is reported by each test that uses this fixture.
    static void SetUpTestSuite()
    {
        s_pApp = new CTavolinApp;
        // Does the set-up the framework's own WinMain would do, as the test program has its own
        // entry point. SW_SHOWNOACTIVATE becomes the application's initial show command.
        AfxWinInit(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNOACTIVATE);
        s_bStarted = s_pApp->InitInstance() != FALSE;
        QxTest::PumpPending();
    }

    static void TearDownTestSuite()
    {
        // The pointer is null when InitInstance failed before creating a frame, so only an
        // existing window is destroyed.
        if (s_pApp->m_pMainWnd != nullptr)
            s_pApp->m_pMainWnd->DestroyWindow();
        QxTest::PumpPending();
        MSG msg;
        // Destroying the main window makes the framework post WM_QUIT. Left in the queue, it could
        // end a later message loop on this thread, such as the one in TavolinShutdownTest.
        while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        {
        }
        delete s_pApp;
        s_pApp = nullptr;
    }

    // Runs before each test and fetches the frame, view and document afresh, because each test
    // gets a new fixture object while the program stays the same. A failed assertion here keeps
    // the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(s_bStarted);
        m_pFrame = dynamic_cast<CMainFrame*>(s_pApp->m_pMainWnd);
        ASSERT_NE(nullptr, m_pFrame);
        m_pView = dynamic_cast<CTavolinView*>(m_pFrame->GetActiveView());
        ASSERT_NE(nullptr, m_pView);
        m_pDoc = m_pView->GetDocument();
        ASSERT_NE(nullptr, m_pDoc);
    }

    CGrid& Grid() { return m_pView->GetGrid(); }

    // The Settings popup's item states after the frame prepared the popup, as it does before showing it.
    UINT SettingsItemState(UINT nID)
    {
        HMENU hSettings = GetSubMenu(::GetMenu(m_pFrame->GetSafeHwnd()), kSettingsMenuIndex);
        // Menu states are refreshed only when the popup is about to open, so without this message
        // the state read next could be stale. The high word of lParam is 0, which marks it as not
        // the system menu.
        m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hSettings), kSettingsMenuIndex);
        // An id absent from the popup gives 0xFFFFFFFF, in which both the checked and the grayed
        // bit are set.
        return GetMenuState(hSettings, nID, MF_BYCOMMAND);
    }

    HWND ToolBar() { return ::GetDlgItem(m_pFrame->GetSafeHwnd(), AFX_IDW_TOOLBAR); }

    bool IsButtonChecked(UINT nID)
    {
        // Button states are normally refreshed in idle time, which a test does not reach by
        // itself, so the update message is sent by hand. The first TRUE disables buttons whose
        // command has no handler; the last two reach nested children but only permanent window
        // objects.
        m_pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        return ::SendMessageA(ToolBar(), TB_ISBUTTONCHECKED, nID, 0) != 0;
    }

    // The message is sent, not posted, so the handler has finished when this returns and tests can
    // check its effect at once.
    void Command(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, nID, 0); }

    static CTavolinApp* s_pApp; // owned by the suite
    static bool s_bStarted;     // InitInstance answered TRUE

    // Borrowed pointers: the framework's frame, view and document outlive each test and are not
    // deleted here.
    CMainFrame* m_pFrame = nullptr;
    CTavolinView* m_pView = nullptr;
    CTavolinDoc* m_pDoc = nullptr;
};

CTavolinApp* TavolinTest::s_pApp = nullptr;
bool TavolinTest::s_bStarted = false;

TEST_F(TavolinTest, FrameShowsTheNewDocumentsTitleAndIsVisible)
{
    EXPECT_EQ("Quorix", std::string(m_pDoc->GetTitle()));
    EXPECT_EQ("Quorix - Tavolin", WindowText(m_pFrame->GetSafeHwnd()));
    EXPECT_TRUE(::IsWindowVisible(m_pFrame->GetSafeHwnd()));
    // The name comes from the class's runtime-class macros; without them the object would report
    // the name of its nearest base class that has them.
    EXPECT_EQ(std::string("CMainFrame"), m_pFrame->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(std::string("CTavolinView"), m_pView->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(std::string("CTavolinDoc"), m_pDoc->GetRuntimeClass()->m_lpszClassName);
}

// The expected states are those at start-up, so they hold only while other tests restore what they
// flip. The frame's popup preparation grays an item whose command has no handler, which is why the
// fixed-content item is expected grayed.
TEST_F(TavolinTest, SettingsMenuChecksFollowTheViewAndFixedContentIsDisabled)
{
    struct Item
    {
        UINT id;
        UINT state; // MF_CHECKED and MF_GRAYED bits expected
    };
    const Item kItems[] = {
        {ID_SETTINGS_EXPAND, 0},         {ID_SETTINGS_COLLAPSE, 0},        {ID_SETTINGS_LINES, 0},
        {ID_SETTINGS_ICONS, MF_CHECKED}, {ID_SETTINGS_COLORS, MF_CHECKED}, {ID_SETTINGS_FIXED_MENU, MF_GRAYED},
    };
    for (const Item& item : kItems)
        EXPECT_EQ(item.state, SettingsItemState(item.id) & (MF_CHECKED | MF_GRAYED)) << "command " << item.id;
}

TEST_F(TavolinTest, ToolbarHasSixButtonsWithTheTrueColourImages)
{
    const UINT kCommands[] = {ID_SETTINGS_EXPAND, ID_SETTINGS_COLLAPSE, ID_SETTINGS_LINES,
                              ID_SETTINGS_ICONS,  ID_SETTINGS_COLORS,   ID_SETTINGS_FIXED};
    HWND hToolBar = ToolBar();
    ASSERT_NE(nullptr, hToolBar);
    EXPECT_TRUE(::IsWindowVisible(hToolBar));
    ASSERT_EQ(6, ::SendMessageA(hToolBar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < 6; ++i)
    {
        TBBUTTON button = {};
        ASSERT_TRUE(::SendMessageA(hToolBar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button)));
        // Position, command and picture must agree: button i carries the i-th command and image i,
        // so reordering the buttons means reordering the image strip too.
        EXPECT_EQ(static_cast<int>(kCommands[i]), button.idCommand) << "button " << i;
        EXPECT_EQ(i, button.iBitmap) << "button " << i;
    }
    HIMAGELIST hImages = reinterpret_cast<HIMAGELIST>(::SendMessageA(hToolBar, TB_GETIMAGELIST, 0, 0));
    // A toolbar control uses an image list without owning it, so the frame's m_toolbarImages has
    // to live as long as the toolbar shows it.
    EXPECT_EQ(m_pFrame->m_toolbarImages.GetSafeHandle(), hImages);
    ASSERT_NE(nullptr, hImages);
    EXPECT_EQ(6, ImageList_GetImageCount(hImages));
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(hImages, &cx, &cy);
    EXPECT_EQ(24, cx);
    EXPECT_EQ(24, cy);
}

// Counts the pixels of a rectangle of the bitmap that are magenta and those that differ from the background.
struct PixelCounts
{
    int magenta = 0;
    int drawn = 0;
};

// Stores the pixels row by row from y = 0, four bytes each. Alpha is written as 255 because a
// COLORREF carries none; a 144 x 24 strip gives 13824 bytes.
void SavePng(const QxTest::CDibSection& dib, const std::string& name)
{
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < dib.GetHeight(); ++y)
        for (int x = 0; x < dib.GetWidth(); ++x)
        {
            const COLORREF pixel = dib.GetPixel(x, y);
            rgba.insert(rgba.end(), {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel), 255});
        }
    QxTest::WritePng(QxTest::ArtifactPath(name), dib.GetWidth(), dib.GetHeight(), rgba);
}

// The right and bottom edges are excluded, as usual for a RECT: {24, 0, 48, 24} covers 576 pixels.
// Magenta is tested first, so a pixel adds to one counter at most, and one near the background
// adds to neither.
PixelCounts CountPixels(const QxTest::CDibSection& dib, const RECT& rect, COLORREF background)
{
    PixelCounts counts;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
        {
            const COLORREF pixel = dib.GetPixel(x, y);
            if (QxTest::ColorsNear(pixel, RGB(255, 0, 255), 8))
                ++counts.magenta;
            else if (!QxTest::ColorsNear(pixel, background, 8))
                ++counts.drawn;
        }
    return counts;
}

TEST_F(TavolinTest, ToolbarImagesShowWithMagentaTransparent)
{
    const COLORREF kBackground = RGB(255, 255, 255);
    QxTest::CDibSection dib(24 * 6, 24);
    ASSERT_TRUE(dib.IsValid());
    dib.Fill(kBackground);
    // Places the images side by side, image i at x = 24 * i, so the third starts at 48. Where an
    // image is transparent the white fill stays visible, which the counts below rely on.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(ImageList_Draw(m_pFrame->m_toolbarImages.GetSafeHandle(), i, dib.GetDC(), 24 * i, 0, ILD_NORMAL));
    for (int i = 0; i < 6; ++i)
    {
        const RECT cell = {24 * i, 0, 24 * i + 24, 24};
        const PixelCounts counts = CountPixels(dib, cell, kBackground);
        EXPECT_EQ(0, counts.magenta) << "image " << i;
        // More than 24 of a cell's 576 pixels must differ from the white, which rules out an empty
        // image or a few stray dots.
        EXPECT_GT(counts.drawn, 24) << "image " << i;
    }
    SavePng(dib, "demo_toolbar_images.png");

    // On the screen, after the loop's idle work, enabled, checked or not: every button shows its picture.
    for (LONG count = 0; s_pApp->OnIdle(count); ++count)
    {
    }
    // The loop above repeats OnIdle until it reports no more work, so command states are settled;
    // UpdateWindow then has the frame's outstanding paint done at once instead of waiting for the
    // message loop.
    m_pFrame->UpdateWindow();
    EXPECT_EQ(6, m_pFrame->m_toolbarImages.GetImageCount());
    HWND hToolBar = ToolBar();
    RECT client = {};
    ::GetClientRect(hToolBar, &client);
    QxTest::CDibSection shot(client.right, client.bottom);
    ASSERT_TRUE(shot.CaptureClient(hToolBar));
    SavePng(shot, "demo_toolbar.png");
    // Takes the toolbar's background colour from the last column at half height. This works only
    // while no button reaches that pixel; otherwise the counts below compare with the wrong
    // colour.
    const COLORREF face = shot.GetPixel(client.right - 1, client.bottom / 2);
    for (int i = 0; i < 6; ++i)
    {
        TBBUTTON info = {};
        ::SendMessageA(hToolBar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&info));
        // Checked separately because the pixel counts cannot tell a disabled button's picture from
        // an enabled one.
        EXPECT_NE(0, ::SendMessageA(hToolBar, TB_ISBUTTONENABLED, info.idCommand, 0)) << "button " << i;
        RECT button = {};
        ASSERT_TRUE(::SendMessageA(hToolBar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&button)));
        const PixelCounts counts = CountPixels(shot, button, face);
        EXPECT_EQ(0, counts.magenta) << "button " << i;
        EXPECT_GT(counts.drawn, 24) << "button " << i;
    }
}

// Expects the start-up state. Expand and collapse are one-time actions and never look pressed
// here, while the fixed-content button has its own id, apart from the grayed menu item's.
TEST_F(TavolinTest, ToolbarChecksFollowTheSwitches)
{
    struct Button
    {
        UINT id;
        bool checked;
    };
    const Button kButtons[] = {
        {ID_SETTINGS_EXPAND, false}, {ID_SETTINGS_COLLAPSE, false}, {ID_SETTINGS_LINES, false},
        {ID_SETTINGS_ICONS, true},   {ID_SETTINGS_COLORS, true},    {ID_SETTINGS_FIXED, true},
    };
    for (const Button& button : kButtons)
        EXPECT_EQ(button.checked, IsButtonChecked(button.id)) << "command " << button.id;
}

TEST_F(TavolinTest, StatusBarHasTheMessagePaneAndThreeKeyIndicators)
{
    CWnd* pStatusBar = m_pFrame->GetMessageBar();
    ASSERT_NE(nullptr, pStatusBar);
    EXPECT_EQ(AFX_IDW_STATUS_BAR, ::GetDlgCtrlID(pStatusBar->GetSafeHwnd()));
    EXPECT_TRUE(::IsWindowVisible(pStatusBar->GetSafeHwnd()));
    // With a part count of 0 the message copies no edges and just returns the number of parts: one
    // message pane and three indicators make 4.
    EXPECT_EQ(4, ::SendMessageA(pStatusBar->GetSafeHwnd(), SB_GETPARTS, 0, 0));
}

TEST_F(TavolinTest, GridFillsTheViewWithSixColumns)
{
    HWND hGrid = ::GetDlgItem(m_pView->GetSafeHwnd(), CTavolinView::kGridId);
    ASSERT_EQ(Grid().GetSafeHwnd(), hGrid);
    EXPECT_EQ("Quorix.Grid", ClassName(hGrid));
    RECT view = {};
    RECT grid = {};
    ::GetClientRect(m_pView->GetSafeHwnd(), &view);
    ::GetWindowRect(hGrid, &grid);
    // The client rectangle starts at 0, 0, so its right and bottom are the size, while the window
    // rectangle is in screen coordinates and needs subtracting. Only the sizes are compared, not
    // the position.
    EXPECT_EQ(view.right, grid.right - grid.left);
    EXPECT_EQ(view.bottom, grid.bottom - grid.top);
    // Keeps the comparison above from passing with a view of no height.
    EXPECT_GT(view.bottom, 0);

    struct Column
    {
        int id;
        const char* caption;
        int width;
        int alignment;
        bool editable;
    };
    const Column kColumns[] = {
        {1000, "Product", 150, 1, false}, {1001, "Unit price", 80, 0, false}, {1002, "Count", 80, 0, true},
        {1003, "Price", 80, 0, false},    {1004, "Time", 100, 1, true},       {1005, "Status", 100, 1, true},
    };
    Quorix::GUI::CHeader* header = Grid().GetHeader();
    ASSERT_NE(nullptr, header);
    ASSERT_EQ(6, header->GetColumnCount());
    for (int i = 0; i < 6; ++i)
    {
        Quorix::GUI::CColumn* column = header->GetColumn(i);
        ASSERT_NE(nullptr, column);
        SCOPED_TRACE(kColumns[i].caption);
        EXPECT_EQ(kColumns[i].id, column->GetId());
        EXPECT_EQ(kColumns[i].caption, column->GetCaption());
        EXPECT_EQ(kColumns[i].width, column->GetWidth());
        EXPECT_EQ(kColumns[i].alignment, column->GetAlignment());
        EXPECT_EQ(kColumns[i].editable, column->IsEditable());
    }
}

TEST_F(TavolinTest, FixedListHoldsTheFirstOrderItsChildrenAndTheDocument)
{
    const std::vector<COrder*>& orders = m_pDoc->GetOrders();
    ASSERT_EQ(100u, orders.size());
    ASSERT_EQ(5, Grid().GetRowCount(ListFixed));
    // The expected fixed rows from top to bottom: the first order, its three children and the
    // document, at levels 0, 1, 1, 1, 0.
    const Quorix::Common::CDataObject* const kFixed[] = {orders[0], orders[1], orders[2], orders[3], m_pDoc};
    for (int i = 0; i < 5; ++i)
    {
        CGridItem* row = Grid().GetRow(i, ListFixed);
        ASSERT_NE(nullptr, row) << "fixed row " << i;
        EXPECT_EQ(kFixed[i], row->GetDataObject()) << "fixed row " << i;
        EXPECT_EQ(i >= 1 && i <= 3 ? 1 : 0, Grid().GetLevel(row)) << "fixed row " << i;
    }
    // The children count as rows only while their parent is expanded; collapsed, the list would
    // have 2 rows instead of 5.
    EXPECT_TRUE(Grid().IsExpanded(Grid().GetRow(0, ListFixed)));
    ASSERT_EQ(96, Grid().GetRowCount(ListScrolling));
    for (int i = 0; i < 96; ++i)
    {
        CGridItem* row = Grid().GetRow(i, ListScrolling);
        ASSERT_NE(nullptr, row) << "scrolling row " << i;
        // The first four orders sit in the fixed list, so scrolling row 0 is order 4 and row 95 is
        // order 99. The assertion stops at the first mismatch, since one shifted row would make
        // the following ones fail as well.
        ASSERT_EQ(orders[static_cast<size_t>(i) + 4], row->GetDataObject()) << "scrolling row " << i;
    }
}

TEST_F(TavolinTest, InstalledObjectsAreTheViewsAndHighlightingIsOff)
{
    // Addresses are compared because the grid must work with the view's own objects: a switch
    // flipped through the view's custom draw then takes effect in the grid without a further call.
    EXPECT_EQ(&m_pView->GetCustomDraw(), Grid().GetCustomDraw());
    EXPECT_EQ(&m_pView->GetFilter(), Grid().GetFilter());
    EXPECT_FALSE(Grid().IsHighlightingEnabled());
    // The custom draw's row height holds in both lists.
    EXPECT_EQ(16, Grid().GetItemHeight(Grid().GetRow(0, ListFixed)));
    EXPECT_EQ(16, Grid().GetItemHeight(Grid().GetRow(0, ListScrolling)));
    Quorix::GUI::CBackgroundImage* background = Grid().GetBackgroundImage();
    ASSERT_NE(nullptr, background);
    EXPECT_NE(nullptr, background->GetBitmap());
    EXPECT_EQ(1, background->GetMode());
    EXPECT_EQ(125, background->GetBlend());
    BITMAP info = {};
    // GetBitmap returns 0 on failure, and the assertion stops there before the zeroed structure is
    // read as a size.
    ASSERT_NE(0, background->GetBitmap()->GetBitmap(&info));
    EXPECT_EQ(800, info.bmWidth);
    EXPECT_EQ(640, info.bmHeight);
}

// The second command must bring back 5 rows, not 2, so the first order's expansion survives
// hiding. It also leaves the switch as the other tests expect it.
TEST_F(TavolinTest, FixedContentHidesAndShowsEveryFixedRow)
{
    Command(ID_SETTINGS_FIXED);
    EXPECT_EQ(0, Grid().GetRowCount(ListFixed));
    EXPECT_EQ(96, Grid().GetRowCount(ListScrolling));
    EXPECT_FALSE(IsButtonChecked(ID_SETTINGS_FIXED));
    Command(ID_SETTINGS_FIXED);
    EXPECT_EQ(5, Grid().GetRowCount(ListFixed));
    EXPECT_TRUE(IsButtonChecked(ID_SETTINGS_FIXED));
    // The menu's item carries another command, which nothing handles.
    Command(ID_SETTINGS_FIXED_MENU);
    EXPECT_EQ(5, Grid().GetRowCount(ListFixed));
}

TEST_F(TavolinTest, CollapseAndExpandActOnTheFixedTreeOnly)
{
    Command(ID_SETTINGS_COLLAPSE);
    // The collapsed first order and the document remain: 5 rows less 3 children.
    EXPECT_EQ(2, Grid().GetRowCount(ListFixed));
    EXPECT_FALSE(Grid().IsExpanded(Grid().GetRow(0, ListFixed)));
    EXPECT_EQ(96, Grid().GetRowCount(ListScrolling));
    Command(ID_SETTINGS_EXPAND);
    EXPECT_EQ(5, Grid().GetRowCount(ListFixed));
    EXPECT_TRUE(Grid().IsExpanded(Grid().GetRow(0, ListFixed)));
}

// The command turns both kinds off if either is on, and both on only if neither is. The last step
// ends with both off, the state at start-up, so nothing needs restoring.
TEST_F(TavolinTest, LinesSwitchBothKindsTogether)
{
    Quorix::GUI::CGridAppearance* appearance = Grid().GetAppearance();
    ASSERT_NE(nullptr, appearance);
    struct Step
    {
        const char* name;
        bool vertBefore;
        bool horzBefore;
        bool after; // both kinds
    };
    const Step kSteps[] = {
        {"both off: both on", false, false, true},
        {"both on: both off", true, true, false},
        {"only vertical on: both off", true, false, false},
        {"only horizontal on: both off", false, true, false},
    };
    for (const Step& step : kSteps)
    {
        SCOPED_TRACE(step.name);
        // The starting state is set directly on the appearance, because the command leaves both
        // kinds equal and could not produce the mixed cases.
        appearance->ShowVertLines(step.vertBefore);
        appearance->ShowHorzLines(step.horzBefore);
        // One visible kind is enough for the button to look pressed.
        EXPECT_EQ(step.vertBefore || step.horzBefore, IsButtonChecked(ID_SETTINGS_LINES));
        Command(ID_SETTINGS_LINES);
        EXPECT_EQ(step.after, appearance->AreVertLinesShown());
        EXPECT_EQ(step.after, appearance->AreHorzLinesShown());
        EXPECT_EQ(step.after, (SettingsItemState(ID_SETTINGS_LINES) & MF_CHECKED) != 0);
    }
}

TEST_F(TavolinTest, ColorsAndIconsFlipTheCustomDrawSwitches)
{
    COrderCustomDraw& draw = m_pView->GetCustomDraw();
    Command(ID_SETTINGS_COLORS);
    // Colours are off while icons stay on, which shows that the two switches are independent.
    EXPECT_FALSE(draw.IsShowingColors());
    EXPECT_TRUE(draw.IsShowingIcons());
    EXPECT_FALSE(IsButtonChecked(ID_SETTINGS_COLORS));
    Command(ID_SETTINGS_ICONS);
    EXPECT_FALSE(draw.IsShowingIcons());
    EXPECT_EQ(0u, SettingsItemState(ID_SETTINGS_ICONS) & MF_CHECKED);
    // Flips both switches back for the tests that expect them on.
    Command(ID_SETTINGS_COLORS);
    Command(ID_SETTINGS_ICONS);
    EXPECT_TRUE(draw.IsShowingColors());
    EXPECT_TRUE(draw.IsShowingIcons());
    EXPECT_TRUE(IsButtonChecked(ID_SETTINGS_ICONS));
    // The animation's strip: six 16 x 16 frames.
    ASSERT_NE(nullptr, draw.GetIconStrip()->GetSafeHandle());
    EXPECT_EQ(6, draw.GetIconStrip()->GetImageCount());
}

TEST_F(TavolinTest, OrderChangesReachTheirRowsCells)
{
    COrder* order = m_pDoc->GetOrders()[4]; // the first scrolling row
    ASSERT_EQ(order, Grid().GetRow(0, ListScrolling)->GetDataObject());
    // The age of the last update of a cell in the first scrolling row; -1 stands for a cell that
    // has had none.
    const auto age = [&](int columnId) { return Grid().GetUpdateAge(0, ListScrolling, columnId); };
    ASSERT_EQ(-1, age(COrder::kTimeStampField));
    // Writing the present value back must still announce a change, so the test triggers an update
    // without altering the data.
    order->SetCount(order->GetCount());
    // The change reaches the grid through the message queue, so the cell's age can turn
    // non-negative only while messages are pumped.
    EXPECT_TRUE(QxTest::PumpUntil([&] { return age(COrder::kPriceField) >= 0; }));
    EXPECT_LE(0, age(COrder::kCountField));
    // Has to be checked before the status is set, since that marks the time cell too.
    EXPECT_EQ(-1, age(COrder::kTimeStampField)) << "the count touches the count and the price only";
    order->SetStatus(order->GetStatus());
    EXPECT_TRUE(QxTest::PumpUntil([&] { return age(COrder::kTimeStampField) >= 0; })) << "the status: every cell";
    EXPECT_LE(0, age(COrder::kProductField));
}

// What the about box showed while it was up, and the button the timer pressed to close it.
struct AboutProbe
{
    UINT closeWith = IDOK; // IDOK or IDCANCEL (what Escape sends)
    std::string caption;   // of the dialog found
    std::string version;   // its first static text
    bool closedFromTimer = false;
};

AboutProbe* g_pAboutProbe = nullptr; // the probe of the running test; the timer callback has no other context

// Runs inside the about box's own modal loop, the only code active on this thread while the test
// waits for its command to return. It records what the dialog shows and then asks it to close.
void CALLBACK CloseAboutBox(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    HWND hDialog = ::FindWindowA(nullptr, "About Tavolin");
    if (hDialog == nullptr || g_pAboutProbe == nullptr)
        return; // not up yet: the timer fires again
    // Stops the timer before anything else, so the dialog is read and closed once.
    KillTimer(nullptr, idEvent);
    g_pAboutProbe->caption = WindowText(hDialog);
    // Walks the children in window order, passing over those without text and the icon, whose
    // style type is SS_ICON; the first one left is taken as the version line.
    HWND hChild = ::GetWindow(hDialog, GW_CHILD);
    while (hChild != nullptr &&
           (WindowText(hChild).empty() || (::GetWindowLongA(hChild, GWL_STYLE) & SS_TYPEMASK) == SS_ICON))
        hChild = ::GetWindow(hChild, GW_HWNDNEXT);
    g_pAboutProbe->version = hChild != nullptr ? WindowText(hChild) : "";
    // Set before the closing command, which is posted rather than sent, so this callback returns
    // before the dialog starts to end.
    g_pAboutProbe->closedFromTimer = true;
    ::PostMessageA(hDialog, WM_COMMAND, g_pAboutProbe->closeWith, 0);
}

TEST_F(TavolinTest, AboutCommandRunsTheAboutBoxAndReturnsToTheFrame)
{
    const UINT kCloseWith[] = {IDOK, IDCANCEL};
    for (UINT closeWith : kCloseWith)
    {
        SCOPED_TRACE(closeWith == IDOK ? "OK" : "Escape");
        AboutProbe probe;
        probe.closeWith = closeWith;
        g_pAboutProbe = &probe;
        // The probe and the timer must be ready first, because the command below does not return
        // while the dialog is up. With no window the system picks the timer id, and the callback
        // receives it for KillTimer.
        ASSERT_NE(0u, SetTimer(nullptr, 0, USER_TIMER_MINIMUM, CloseAboutBox));
        Command(ID_APP_ABOUT); // returns when the modal loop ends
        // The probe is local to this pass of the loop, so the global pointer is cleared before it
        // goes out of scope.
        g_pAboutProbe = nullptr;
        EXPECT_TRUE(probe.closedFromTimer);
        EXPECT_EQ("About Tavolin", probe.caption);
        EXPECT_EQ("Tavolin Version 1.0", probe.version);
        EXPECT_EQ(nullptr, ::FindWindowA(nullptr, "About Tavolin"));
        // A modal dialog disables its owner while it is open; the frame must accept input again
        // afterwards.
        EXPECT_TRUE(::IsWindowEnabled(m_pFrame->GetSafeHwnd()));
        EXPECT_EQ(5, Grid().GetRowCount(ListFixed));
    }
}

// Closing the main frame as File Exit does takes every window of the program with it.
TEST(TavolinShutdownTest, ClosingTheMainFrameLeavesNoWindowOfTheProgram)
{
    // Taken before the application exists, so windows already on the thread are not counted as
    // left behind.
    const int windowsBefore = CountThreadWindows();
    CTavolinApp* pApp = new CTavolinApp;
    AfxWinInit(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_SHOWNOACTIVATE);
    ASSERT_TRUE(pApp->InitInstance());
    // The raw handle is kept because the frame's C++ object is gone after closing, while IsWindow
    // can still be asked about the handle.
    HWND hFrame = pApp->m_pMainWnd->GetSafeHwnd();
    // Without this check the later return to the starting count would also pass if no window had
    // been created.
    EXPECT_GT(CountThreadWindows(), windowsBefore);
    ::SendMessageA(hFrame, WM_COMMAND, ID_APP_EXIT, 0);
    EXPECT_TRUE(QxTest::PumpUntil([&] { return !::IsWindow(hFrame) && CountThreadWindows() == windowsBefore; },
                                  kProgramDeadlineMs));
    // Repeats half of the awaited condition so that a timeout reports the actual count.
    EXPECT_EQ(windowsBefore, CountThreadWindows());
    EXPECT_EQ(nullptr, pApp->m_pMainWnd);
    MSG msg;
    // Takes out the WM_QUIT that closing the main window posts, so it cannot end a later message
    // loop on this thread.
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
    {
    }
    delete pApp;
}

// The program itself, through the framework's entry point: with the screenshot option it paints, saves its
// main window's client area and closes, ending with exit code 0 and no window left behind.
TEST(TavolinProgramTest, ScreenshotRunSavesTheClientAreaAndExitsWithZero)
{
    char tempDir[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, tempDir);
    const std::string shot = std::string(tempDir) + "tavolin_test_shot.bmp";
    // Removes a file left by an earlier run, which could otherwise be mistaken for this run's
    // screenshot.
    DeleteFileA(shot.c_str());
    // Program and path are quoted so that spaces do not split them. The string is not const
    // because CreateProcess takes a writable command line.
    std::string commandLine = std::string("\"") + QX_TAVOLIN_EXE + "\" /screenshot \"" + shot + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        << GetLastError();
    const DWORD waited = WaitForSingleObject(pi.hProcess, kProgramDeadlineMs);
    // After a timeout the code read here is STILL_ACTIVE, as it is queried before the process is
    // terminated.
    DWORD exitCode = STILL_ACTIVE;
    GetExitCodeProcess(pi.hProcess, &exitCode);
    if (waited != WAIT_OBJECT_0)
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // Asserted only after termination and closing the handles, so a timeout leaves neither a
    // running process nor open handles.
    ASSERT_EQ(WAIT_OBJECT_0, waited);
    EXPECT_EQ(0u, exitCode);

    HANDLE hFile = CreateFileA(shot.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    BITMAPFILEHEADER bfh = {};
    BITMAPINFOHEADER bih = {};
    DWORD read = 0;
    // The two headers lie one after the other at the start of a BMP file, so two consecutive reads
    // fill them.
    ReadFile(hFile, &bfh, sizeof(bfh), &read, nullptr);
    ReadFile(hFile, &bih, sizeof(bih), &read, nullptr);
    const DWORD size = GetFileSize(hFile, nullptr);
    CloseHandle(hFile);
    DeleteFileA(shot.c_str());
    EXPECT_EQ(0x4D42, bfh.bfType);
    EXPECT_EQ(32, bih.biBitCount);
    EXPECT_GT(bih.biWidth, 0);
    EXPECT_GT(bih.biHeight, 0);
    // At 32 bits a pixel the rows need no padding, so the size is exact: with the pixels starting
    // at byte 54, a 100 x 50 picture would take 54 + 20000 = 20054 bytes.
    EXPECT_EQ(bfh.bfOffBits + DWORD(bih.biWidth) * DWORD(bih.biHeight) * 4, size);
}

// A bad option value is refused: a screenshot path that cannot be written ends the program with exit code 1.
TEST(TavolinProgramTest, UnwritableScreenshotPathEndsWithExitCodeOne)
{
    // Relies on the machine having no such directory on a drive Q.
    std::string commandLine = std::string("\"") + QX_TAVOLIN_EXE + "\" /screenshot \"Q:\\no\\such\\dir\\x.bmp\"";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    const DWORD waited = WaitForSingleObject(pi.hProcess, kProgramDeadlineMs);
    DWORD exitCode = STILL_ACTIVE;
    GetExitCodeProcess(pi.hProcess, &exitCode);
    if (waited != WAIT_OBJECT_0)
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    ASSERT_EQ(WAIT_OBJECT_0, waited);
    // TerminateProcess also uses 1, but a timed-out run cannot pass for a refusal: the code was
    // read before termination, and the assertion above has already failed.
    EXPECT_EQ(1u, exitCode);
}

} // namespace
