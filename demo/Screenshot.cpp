// The screenshot option of the demonstration program, used to make the README's picture.
#include "demo/Screenshot.h"

#include "mfc/afxwin.h"

#include <string>

namespace
{

const char kScreenshotOption[] = "screenshot";
const UINT kScreenshotDelayMs = 0; // a timer message comes only once no paint is pending
const int kFailureExitCode = 1;
const WORD kBitmapFileType = 0x4D42; // "BM"
const DWORD kOpaqueAlpha = 0xFF000000;

std::string& PendingPath()
{
    static std::string path; // the one screenshot this process takes; empty when none is pending
    return path;
}

void CALLBACK OnScreenshotTimer(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    KillTimer(nullptr, idEvent);
    CWnd* pMainWnd = AfxGetMainWnd();
    const std::string path = PendingPath();
    PendingPath().clear();
    if (pMainWnd != nullptr)
    {
        // The bars may still be laid out and updated at the first idle time: do that now and paint everything
        // at once, so the picture shows what a person sees.
        pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        ::RedrawWindow(pMainWnd->GetSafeHwnd(), nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    if (pMainWnd == nullptr || !SaveClientArea(pMainWnd->GetSafeHwnd(), path.c_str()))
    {
        PostQuitMessage(kFailureExitCode);
        return;
    }
    pMainWnd->PostMessage(WM_CLOSE);
}

} // namespace

void CTavolinCommandLineInfo::ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast)
{
    if (m_bExpectScreenshotPath)
    {
        m_bExpectScreenshotPath = false;
        m_strScreenshotPath = pszParam;
        // An empty flag matches nothing; it lets the framework finish its parse after the last parameter.
        CCommandLineInfo::ParseParam("", TRUE, bLast);
        return;
    }
    if (bFlag && lstrcmpiA(pszParam, kScreenshotOption) == 0)
    {
        m_bExpectScreenshotPath = true;
        CCommandLineInfo::ParseParam("", TRUE, bLast);
        return;
    }
    CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
}

bool ScheduleScreenshot(const CString& path)
{
    PendingPath() = static_cast<LPCTSTR>(path);
    return SetTimer(nullptr, 0, kScreenshotDelayMs, OnScreenshotTimer) != 0;
}

bool SaveClientArea(HWND hWnd, const char* path)
{
    RECT rc = {};
    if (!GetClientRect(hWnd, &rc) || rc.right <= 0 || rc.bottom <= 0)
        return false;
    BITMAPINFOHEADER bih = {};
    bih.biSize = sizeof(bih);
    bih.biWidth = rc.right;
    bih.biHeight = rc.bottom;
    bih.biPlanes = 1;
    bih.biBitCount = 32;
    bih.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC hdcWindow = GetDC(hWnd);
    HDC hdcMem = CreateCompatibleDC(hdcWindow);
    HBITMAP hbm = CreateDIBSection(hdcMem, reinterpret_cast<BITMAPINFO*>(&bih), DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = hdcWindow != nullptr && hdcMem != nullptr && hbm != nullptr;
    if (ok)
    {
        HGDIOBJ hOld = SelectObject(hdcMem, hbm);
        ok = BitBlt(hdcMem, 0, 0, rc.right, rc.bottom, hdcWindow, 0, 0, SRCCOPY) != FALSE;
        GdiFlush();
        SelectObject(hdcMem, hOld);
        // GDI leaves the fourth byte as it happens to be; viewers read it as alpha.
        DWORD* pixel = static_cast<DWORD*>(bits);
        for (LONG i = 0; i < LONG(rc.right) * rc.bottom; ++i)
            pixel[i] |= kOpaqueAlpha;
    }
    if (ok)
    {
        const DWORD imageBytes = DWORD(rc.right) * DWORD(rc.bottom) * 4;
        BITMAPFILEHEADER bfh = {};
        bfh.bfType = kBitmapFileType;
        bfh.bfOffBits = sizeof(bfh) + sizeof(bih);
        bfh.bfSize = bfh.bfOffBits + imageBytes;
        HANDLE hFile = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ok = hFile != INVALID_HANDLE_VALUE;
        if (ok)
        {
            DWORD written = 0;
            ok = WriteFile(hFile, &bfh, sizeof(bfh), &written, nullptr) &&
                 WriteFile(hFile, &bih, sizeof(bih), &written, nullptr) &&
                 WriteFile(hFile, bits, imageBytes, &written, nullptr);
            CloseHandle(hFile);
        }
    }
    if (hbm != nullptr)
        DeleteObject(hbm);
    if (hdcMem != nullptr)
        DeleteDC(hdcMem);
    if (hdcWindow != nullptr)
        ReleaseDC(hWnd, hdcWindow);
    return ok;
}
