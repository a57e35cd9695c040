// The smallest world of the mouse tests.
#include "MouseFixture.h"

#include "grid/header/Column.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/rows/RowTypes.h"
#include "grid/window/GridRegistry.h"
#include "support/PumpUntil.h"

#include <algorithm>

namespace QxTest
{

using namespace Quorix::GUI;

namespace
{

// Away from the top left corner where other tests' windows show, and topmost above them: the mouse reaches
// whatever window lies under it.
const int kParentLeftPx = 760;
const int kParentTopPx = 560;
const int kParentFreeXPx = 280; // a parent client point outside the grid
const int kParentFreeYPx = 240;

void SendMouse(DWORD flags, LONG dx = 0, LONG dy = 0)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

void SendKey(UINT vk, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(vk);
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(input));
}

} // namespace

void MouseTest::SetUp()
{
    ASSERT_TRUE(m_parent.CreateEx(WS_EX_TOPMOST, nullptr, "mouse parent", WS_POPUP, kParentLeftPx, kParentTopPx, 300,
                                  260, nullptr, nullptr));
    m_grid.reset(new CGrid);
    ASSERT_TRUE(
        m_grid->Create(nullptr, "", WS_VISIBLE, CRect(0, 0, kMouseGridWidthPx, kMouseGridHeightPx), &m_parent, 1000));
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    m_impl = CGridRegistry::Instance().Find(m_grid.get());
    ASSERT_NE(nullptr, m_impl);
    m_header.reset(new CHeader(false));
    for (int id = 1; id <= 3; ++id)
        ASSERT_TRUE(m_header->AddColumn(
            new CColumn(id, "c", kMouseColumnWidthPx, 0, false, -1, -1, nullptr, nullptr, nullptr, "")));
    m_grid->SetHeader(m_header.get());
    m_header->SetHeight(kMouseHeaderHeightPx); // after installing, which measures it
    PumpPending();
    ::SetForegroundWindow(m_parent.m_hWnd);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == m_parent.m_hWnd; }));
    // Late focus events of the display reset the key state: let them arrive before any modifier is pressed.
    PumpUntil([] { return false; }, 100);
}

void MouseTest::TearDown()
{
    for (UINT vk : m_heldKeys)
        SendKey(vk, true);
    if (GetKeyState(VK_LBUTTON) < 0 || GetAsyncKeyState(VK_LBUTTON) < 0)
        SendMouse(MOUSEEVENTF_LEFTUP);
    PumpPending();
    if (m_grid)
        m_grid->SetHeader(nullptr);
    m_grid.reset();
    m_header.reset();
    m_parent.DestroyWindow();
    m_objects.clear();
    PumpPending();
}

CGridItem* MouseTest::AddRows(int listKind, int count, CGridItem* parent)
{
    if (parent == nullptr)
        parent = reinterpret_cast<CGridItem*>(listKind == ListFixed ? RootFixed : RootScrollable);
    CGridItem* last = nullptr;
    for (int i = 0; i < count; ++i)
    {
        m_objects.emplace_back(new Quorix::Common::CDynamicObject(false));
        AddObjectArgs args{m_objects.back().get(), parent, nullptr};
        m_impl->AddObject(args);
        EXPECT_NE(nullptr, args.result);
        if (args.result == nullptr)
            return nullptr;
        args.result->SetHeight(kMouseRowHeightPx);
        last = args.result;
    }
    m_impl->m_layout.lowestChangedIndex = 0;
    m_impl->UpdateLayout();
    PumpPending();
    return last;
}

CGridItem* MouseTest::Row(int listKind, int index) const
{
    return m_impl->GetListOfKind(listKind)->GetRow(index);
}

POINT MouseTest::RowPoint(int listKind, int index) const
{
    RECT rect = {};
    m_impl->GetRowRect(m_impl->GetListOfKind(listKind), index, rect);
    return POINT{kMouseColumnWidthPx + kMouseColumnWidthPx / 2, (rect.top + rect.bottom) / 2};
}

void MouseTest::MoveTo(int x, int y)
{
    POINT screen = {x, y};
    m_grid->ClientToScreen(&screen);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // The centre of the target pixel in the 0..65535 range, so rounding lands on it.
    const LONG dx = static_cast<LONG>((screen.x * 65536LL + 32768) / width);
    const LONG dy = static_cast<LONG>((screen.y * 65536LL + 32768) / height);
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, dx, dy);
    POINT cursor = {};
    ASSERT_TRUE(PumpUntil([&] { return GetCursorPos(&cursor) && cursor.x == screen.x && cursor.y == screen.y; }))
        << "cursor at " << cursor.x << "," << cursor.y;
    PumpPending();
}

void MouseTest::ForgetLastClick()
{
    // A middle click on the parent's free corner: the next left press on the grid cannot pair with an earlier one
    // (window handles are reused between tests) into a double click.
    POINT corner = {kParentFreeXPx, kParentFreeYPx};
    m_parent.ClientToScreen(&corner);
    m_grid->ScreenToClient(&corner);
    MoveTo(corner.x, corner.y);
    SendMouse(MOUSEEVENTF_MIDDLEDOWN);
    ASSERT_TRUE(PumpUntil([] { return GetKeyState(VK_MBUTTON) < 0; }));
    SendMouse(MOUSEEVENTF_MIDDLEUP);
    ASSERT_TRUE(PumpUntil([] { return GetKeyState(VK_MBUTTON) >= 0; }));
}

void MouseTest::Press(int x, int y)
{
    ForgetLastClick();
    MoveTo(x, y);
    PressHere();
}

void MouseTest::ClickWithKey(UINT vk, int x, int y)
{
    // The modifier goes down after the moves: the display's pointer events carry no modifiers and reset them.
    ForgetLastClick();
    MoveTo(x, y);
    HoldKey(vk);
    PressHere();
    SendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntil([&] { return GetCapture() != m_grid->m_hWnd && GetKeyState(VK_LBUTTON) >= 0; }));
    PumpPending();
    ReleaseKey(vk);
}

void MouseTest::PressHere()
{
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(PumpUntil([&] { return GetCapture() == m_grid->m_hWnd; })) << "the press reached the grid";
    PumpPending();
}

void MouseTest::Release(int x, int y)
{
    MoveTo(x, y);
    SendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntil([&] { return GetCapture() != m_grid->m_hWnd && GetKeyState(VK_LBUTTON) >= 0; }))
        << "the release reached the grid";
    PumpPending();
}

void MouseTest::DoubleClick(int x, int y)
{
    Click(x, y);
    MoveTo(x, y);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(PumpUntil([&] { return GetKeyState(VK_LBUTTON) < 0; }));
    SendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntil([&] { return GetKeyState(VK_LBUTTON) >= 0; }));
    PumpPending();
}

void MouseTest::HoldKey(UINT vk)
{
    SendKey(vk, false);
    m_heldKeys.push_back(vk);
    ASSERT_TRUE(PumpUntil([&] { return GetAsyncKeyState(vk) < 0; })) << "key " << vk << " down";
    PumpPending();
}

void MouseTest::ReleaseKey(UINT vk)
{
    SendKey(vk, true);
    m_heldKeys.erase(std::remove(m_heldKeys.begin(), m_heldKeys.end(), vk), m_heldKeys.end());
    ASSERT_TRUE(PumpUntil([&] { return GetAsyncKeyState(vk) >= 0; })) << "key " << vk << " up";
    PumpPending();
}

} // namespace QxTest
