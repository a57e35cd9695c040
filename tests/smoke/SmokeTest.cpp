// Proves the whole chain: cross compiler, Wine, the Xvfb display and the installed fonts.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/DibSection.h"
#include "support/PumpUntil.h"

namespace
{

// Checks the drawing environment end to end: a solid-colour popup is read back from the screen,
// the display depth is compared with 32 bits, three font faces must resolve to themselves, and
// text must leave dark pixels in a memory bitmap. The popup test shares g_paintCount with
// SmokeProc: it clears the count, creates the window, then pumps messages until a paint has been
// counted and the colour has arrived.
const COLORREF kPaintColor = RGB(0x20, 0x80, 0xC0);
const char kSmokeClass[] = "QxTest.Smoke";

int g_paintCount = 0; // WM_PAINT calls of the smoke window; reset by each test

LRESULT CALLBACK SmokeProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT)
    {
        PAINTSTRUCT ps;
        // BeginPaint also validates the update region; without it the system would keep generating
        // WM_PAINT for this window.
        HDC dc = BeginPaint(hWnd, &ps);
        RECT rc;
        GetClientRect(hWnd, &rc);
        HBRUSH brush = CreateSolidBrush(kPaintColor);
        FillRect(dc, &rc, brush);
        DeleteObject(brush);
        EndPaint(hWnd, &ps);
        ++g_paintCount;
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

TEST(SmokeDisplay, PaintedWindowReadsBackFromScreen)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = SmokeProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kSmokeClass;
    ASSERT_NE(0, RegisterClassA(&wc));

    g_paintCount = 0;
    HWND hWnd = CreateWindowExA(WS_EX_TOPMOST, kSmokeClass, "smoke", WS_POPUP, 50, 50, 120, 80, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, hWnd);
    // Shown without activation: without a window manager, Wine takes seconds to destroy an activated window.
    ShowWindow(hWnd, SW_SHOWNOACTIVATE);
    SetForegroundWindow(hWnd);
    UpdateWindow(hWnd);
    ASSERT_TRUE(QxTest::PumpUntil([] { return g_paintCount > 0; }));

    QxTest::CDibSection dib(120, 80);
    ASSERT_TRUE(dib.IsValid());
    // The X server may show the window a little after the first paint: read until the colour arrives.
    COLORREF seen = CLR_INVALID;
    const bool arrived = QxTest::PumpUntil([&] {
        dib.CaptureClient(hWnd);
        // The middle of the 120 x 80 popup, which has no caption or border, so its client area
        // fills the whole window.
        seen = dib.GetPixel(60, 40);
        return QxTest::ColorsNear(kPaintColor, seen, 0);
    });
    EXPECT_TRUE(arrived) << "pixel read back as 0x" << std::hex << seen;
    DestroyWindow(hWnd);
}

TEST(SmokeDisplay, ScreenIs32BitsPerPixel)
{
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(32, GetDeviceCaps(screen, BITSPIXEL));
    ReleaseDC(nullptr, screen);
}

TEST(SmokeDisplay, WineFontsAreInstalled)
{
    const char* faces[] = {"Marlett", "Tahoma", "MS Sans Serif"};
    for (const char* face : faces)
    {
        LOGFONTA lf = {};
        // A negative height asks for a character height of 12 pixels; a positive one would mean
        // the cell height.
        lf.lfHeight = -12;
        lf.lfCharSet = DEFAULT_CHARSET;
        lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
        HFONT font = CreateFontIndirectA(&lf);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, font);
        char actual[LF_FACESIZE] = {};
        GetTextFaceA(dc, LF_FACESIZE, actual);
        // The font must leave the DC before DeleteObject can free it.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(font);
        // Font mapping substitutes another face when the requested one is missing, so only the
        // name comparison reveals the absence.
        EXPECT_STREQ(face, actual) << "font face " << face;
    }
}

TEST(SmokeDisplay, TextDrawsIntoDibSection)
{
    QxTest::CDibSection dib(64, 32);
    ASSERT_TRUE(dib.IsValid());
    dib.Fill(RGB(255, 255, 255));
    SetTextColor(dib.GetDC(), RGB(0, 0, 0));
    SetBkMode(dib.GetDC(), TRANSPARENT);
    HGDIOBJ old = SelectObject(dib.GetDC(), GetStockObject(DEFAULT_GUI_FONT));
    TextOutA(dib.GetDC(), 2, 2, "WWWW", 4);
    SelectObject(dib.GetDC(), old);
    int dark = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            dark += GetRValue(dib.GetPixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 20);
}

} // namespace
