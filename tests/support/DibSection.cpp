// 32-bpp DIB section for pixel checks.
#include "support/DibSection.h"

#include <cstdlib>

namespace QxTest
{

// Gives tests a 32-bpp bitmap they can draw into with GDI or fill from a window, then read pixel
// by pixel. The constructor sets m_bits only when both the DC and the bitmap exist, so IsValid and
// GetPixel depend on that one pointer. The destructor puts the old bitmap back before deleting,
// since a selected bitmap cannot be freed.
CDibSection::CDibSection(int width, int height)
    : m_width(width), m_height(height), m_hDC(nullptr), m_hBitmap(nullptr), m_hOld(nullptr), m_bits(nullptr)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = width;
    bmi.bmiHeader.biHeight = -height; // top-down
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_hDC = CreateCompatibleDC(nullptr);
    m_hBitmap = CreateDIBSection(m_hDC, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (m_hDC && m_hBitmap)
    {
        m_hOld = SelectObject(m_hDC, m_hBitmap);
        m_bits = static_cast<const DWORD*>(bits);
    }
}

CDibSection::~CDibSection()
{
    if (m_hDC && m_hOld)
        SelectObject(m_hDC, m_hOld);
    if (m_hBitmap)
        DeleteObject(m_hBitmap);
    if (m_hDC)
        DeleteDC(m_hDC);
}

COLORREF CDibSection::GetPixel(int x, int y) const
{
    if (!m_bits || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    // GDI batches drawing calls, so pending ones must reach the bitmap before its memory is read
    // directly.
    GdiFlush();
    const DWORD v = m_bits[y * m_width + x];
    // The bits hold red in the high colour byte, a COLORREF in the low one: 0x002080C0 becomes
    // 0x00C08020.
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

void CDibSection::Fill(COLORREF color)
{
    RECT rc = {0, 0, m_width, m_height};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(m_hDC, &rc, brush);
    DeleteObject(brush);
}

bool CDibSection::CaptureClient(HWND hWnd)
{
    HDC src = ::GetDC(hWnd);
    if (!src)
        return false;
    const BOOL ok = BitBlt(m_hDC, 0, 0, m_width, m_height, src, 0, 0, SRCCOPY);
    ReleaseDC(hWnd, src);
    return ok != FALSE;
}

bool ColorsNear(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(int(GetRValue(a)) - int(GetRValue(b))) <= tolerance &&
           std::abs(int(GetGValue(a)) - int(GetGValue(b))) <= tolerance &&
           std::abs(int(GetBValue(a)) - int(GetBValue(b))) <= tolerance;
}

} // namespace QxTest
