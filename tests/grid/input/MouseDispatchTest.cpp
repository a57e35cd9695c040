// CUserInputHelper turns each message into its handler's call with the arguments cracked from wParam and lParam.
#include "grid/input/UserInputHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace QxTest
{

using Quorix::GUI::CUserInputHelper;

namespace
{

// Records the last handler reached and its arguments; answers true so the dispatcher's answer shows it.
class CProbeHelper : public CUserInputHelper
{
public:
    // A single set of fields serves all handlers. The three numbers are long long, so a negative
    // coordinate, a flag word, a key code and a window handle can all be compared with plain
    // EXPECT_EQ.
    std::string handler;
    long long a = 0;
    long long b = 0;
    long long c = 0;

    // Shared by the handlers whose arguments are an unsigned value and up to two more numbers, so
    // size and scroll messages use it too. x and y stay int until they are widened, which keeps -5
    // as -5.
    bool Mouse(const char* name, UINT flags, int x, int y)
    {
        handler = name;
        a = flags;
        b = x;
        c = y;
        return true;
    }
    bool Key(const char* name, WPARAM key, UINT repeat, UINT flags)
    {
        handler = name;
        a = static_cast<long long>(key);
        b = repeat;
        c = flags;
        return true;
    }
    bool OnMouseMove(UINT f, int x, int y, LRESULT*) override { return Mouse("MouseMove", f, x, y); }
    bool OnLButtonDown(UINT f, int x, int y, LRESULT*) override { return Mouse("LButtonDown", f, x, y); }
    bool OnLButtonUp(UINT f, int x, int y, LRESULT*) override { return Mouse("LButtonUp", f, x, y); }
    bool OnLButtonDblClk(UINT f, int x, int y, LRESULT*) override { return Mouse("LButtonDblClk", f, x, y); }
    bool OnRButtonUp(UINT f, int x, int y, LRESULT*) override { return Mouse("RButtonUp", f, x, y); }
    bool OnMButtonDblClk(UINT f, int x, int y, LRESULT*) override { return Mouse("MButtonDblClk", f, x, y); }
    // The handle is recorded as a number and never used as a window, so the table can pass any
    // value. It arrives in lParam, while OnSetCursor below gets its handle from wParam.
    bool OnCaptureChanged(HWND w, LRESULT*) override
    {
        handler = "CaptureChanged";
        a = reinterpret_cast<long long>(w);
        b = c = 0;
        return true;
    }
    bool OnSetCursor(HWND w, UINT hit, UINT message, LRESULT*) override
    {
        handler = "SetCursor";
        a = reinterpret_cast<long long>(w);
        b = hit;
        c = message;
        return true;
    }
    // The message carries no arguments, so zeros are recorded to match the zeros in its table row.
    bool OnMouseLeave(LRESULT*) override { return Mouse("MouseLeave", 0, 0, 0); }
    bool OnKeyDown(WPARAM k, UINT r, UINT f, LRESULT*) override { return Key("KeyDown", k, r, f); }
    bool OnSysDeadChar(WPARAM k, UINT r, UINT f, LRESULT*) override { return Key("SysDeadChar", k, r, f); }
    bool OnSize(UINT type, int w, int h, LRESULT*) override { return Mouse("Size", type, w, h); }
    // The scroll bar handle is not recorded; c is a fixed 0, so the table checks only the code and
    // the position.
    bool OnVScroll(UINT code, UINT position, HWND, LRESULT*) override { return Mouse("VScroll", code, position, 0); }
};

} // namespace

TEST(UserInputHelper, MessagesReachTheirHandlersWithCrackedArguments)
{
    struct Case
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* handler;
        long long a, b, c;
    };
    // Each row holds the raw message first, then the handler name and the three values expected
    // from it. In the WM_KEYDOWN row the low word 3 of lParam must come out as the repeat count
    // and the high word 0x150 as the flags. In the WM_VSCROLL row the words are split from wParam
    // instead: SB_THUMBTRACK low, 17 high.
    const Case cases[] = {
        {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 20), "MouseMove", MK_LBUTTON, 10, 20},
        {WM_LBUTTONDOWN, MK_SHIFT, MAKELPARAM(static_cast<WORD>(-5), static_cast<WORD>(-7)), "LButtonDown", MK_SHIFT,
         -5, -7}, // coordinates are signed: a captured mouse left of the window
        {WM_LBUTTONUP, 0, MAKELPARAM(1, 2), "LButtonUp", 0, 1, 2},
        {WM_LBUTTONDBLCLK, MK_CONTROL, MAKELPARAM(3, 4), "LButtonDblClk", MK_CONTROL, 3, 4},
        {WM_RBUTTONUP, 0, MAKELPARAM(5, 6), "RButtonUp", 0, 5, 6},
        {WM_MBUTTONDBLCLK, 0, MAKELPARAM(7, 8), "MButtonDblClk", 0, 7, 8},
        {WM_CAPTURECHANGED, 0, 0x1234, "CaptureChanged", 0x1234, 0, 0},
        {WM_SETCURSOR, 0x42, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "SetCursor", 0x42, HTCLIENT, WM_MOUSEMOVE},
        {WM_MOUSELEAVE, 0, 0, "MouseLeave", 0, 0, 0},
        {WM_KEYDOWN, VK_DOWN, MAKELPARAM(3, 0x150), "KeyDown", VK_DOWN, 3, 0x150},
        {WM_SYSDEADCHAR, 'a', MAKELPARAM(1, 0x2000), "SysDeadChar", 'a', 1, 0x2000},
        {WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200), "Size", SIZE_RESTORED, 300, 200},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 17), 0, "VScroll", SB_THUMBTRACK, 17, 0},
    };
    for (const Case& c : cases)
    {
        // A new probe for each row, so values left by the previous message cannot satisfy this
        // one.
        CProbeHelper probe;
        LRESULT result = 0;
        EXPECT_TRUE(probe.OnMessage(c.message, c.wParam, c.lParam, &result)) << c.handler;
        // probe.handler is a std::string, so this compares the text and not the pointers.
        EXPECT_EQ(c.handler, probe.handler);
        EXPECT_EQ(c.a, probe.a) << c.handler;
        EXPECT_EQ(c.b, probe.b) << c.handler;
        EXPECT_EQ(c.c, probe.c) << c.handler;
    }
}

TEST(UserInputHelper, DefaultsAndOtherMessagesHandleNothing)
{
    // The plain base class with nothing overridden: a message that has a handler, such as
    // WM_MOUSEMOVE, must still answer false, just like one that may have none.
    CUserInputHelper helper;
    LRESULT result = 0;
    for (UINT message : {UINT(WM_MOUSEMOVE), UINT(WM_RBUTTONDOWN), UINT(WM_KEYUP), UINT(WM_HSCROLL),
                         UINT(WM_MOUSEHOVER), UINT(WM_PAINT), UINT(WM_MOUSEWHEEL)})
        EXPECT_FALSE(helper.OnMessage(message, 0, 0, &result)) << message;
}

} // namespace QxTest
