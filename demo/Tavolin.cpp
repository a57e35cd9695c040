// Stand-in main window of the demonstration program until the grid can be shown.
// "/screenshot FILE.bmp" on the command line saves the painted client area and exits.
#include "demo/res/resource.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace
{
const char kMainClass[] = "Tavolin.Placeholder";
const char kTitle[] = "Tavolin - Quorix Grid";
const int kWidthPx = 800;
const int kHeightPx = 600;

std::string g_screenshotPath; // target of "/screenshot"; empty when the program runs normally

bool SaveClientBitmap(HWND hWnd, const std::string& path)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    const int w = rc.right;
    const int h = rc.bottom;
    BITMAPINFOHEADER bih = {};
    bih.biSize = sizeof(bih);
    bih.biWidth = w;
    bih.biHeight = h;
    bih.biPlanes = 1;
    bih.biBitCount = 32;
    bih.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateDIBSection(mem, reinterpret_cast<BITMAPINFO*>(&bih), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!mem || !bmp)
        return false;
    HGDIOBJ old = SelectObject(mem, bmp);
    SendMessageA(hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    SelectObject(mem, old);
    DeleteDC(mem);

    const DWORD imageBytes = DWORD(w) * DWORD(h) * 4;
    BITMAPFILEHEADER bfh = {};
    bfh.bfType = 0x4D42;
    bfh.bfOffBits = sizeof(bfh) + sizeof(bih);
    bfh.bfSize = bfh.bfOffBits + imageBytes;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    bool ok = file != INVALID_HANDLE_VALUE;
    if (ok)
    {
        DWORD written = 0;
        ok = WriteFile(file, &bfh, sizeof(bfh), &written, nullptr) &&
             WriteFile(file, &bih, sizeof(bih), &written, nullptr) &&
             WriteFile(file, bits, imageBytes, &written, nullptr);
        CloseHandle(file);
    }
    DeleteObject(bmp);
    return ok;
}

void Paint(HWND hWnd, HDC dc)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_WINDOW));
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    const char text[] = "Quorix Grid: the grid control is not built yet.";
    DrawTextA(dc, text, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, old);
}

LRESULT CALLBACK MainProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_PAINT:
    {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hWnd, &ps);
        Paint(hWnd, dc);
        EndPaint(hWnd, &ps);
        if (!g_screenshotPath.empty())
            PostMessageA(hWnd, WM_APP, 0, 0);
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(hWnd, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == ID_APP_EXIT)
        {
            DestroyWindow(hWnd);
            return 0;
        }
        break;
    case WM_APP:
        PostQuitMessage(SaveClientBitmap(hWnd, g_screenshotPath) ? 0 : 1);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int show)
{
    const char* flag = std::strstr(cmdLine, "/screenshot ");
    if (flag)
        g_screenshotPath = flag + std::strlen("/screenshot ");

    WNDCLASSA wc = {};
    wc.lpfnWndProc = MainProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDR_MAINFRAME));
    wc.lpszClassName = kMainClass;
    RegisterClassA(&wc);
    HWND hWnd =
        CreateWindowExA(0, kMainClass, kTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, kWidthPx, kHeightPx,
                        nullptr, LoadMenuA(instance, MAKEINTRESOURCEA(IDR_MAINFRAME)), instance, nullptr);
    if (!hWnd)
        return 1;
    ShowWindow(hWnd, show);
    UpdateWindow(hWnd);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return int(msg.wParam);
}
