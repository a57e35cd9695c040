// A 32-bpp top-down DIB section in a memory DC, for rendering and reading pixels back.
#ifndef TESTS_SUPPORT_DIBSECTION_H
#define TESTS_SUPPORT_DIBSECTION_H

#include <windows.h>

namespace QxTest
{

// Owns the bitmap and the memory DC it is selected into. Pixels are read straight from the bits.
class CDibSection
{
public:
    CDibSection(int width, int height);
    ~CDibSection();
    CDibSection(const CDibSection&) = delete;
    CDibSection& operator=(const CDibSection&) = delete;

    bool IsValid() const { return m_bits != nullptr; }
    HDC GetDC() const { return m_hDC; }
    HBITMAP GetBitmap() const { return m_hBitmap; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // The colour at (x, y) as a COLORREF (0x00BBGGRR); CLR_INVALID outside the bitmap. Flushes GDI first.
    COLORREF GetPixel(int x, int y) const;
    void Fill(COLORREF color);
    // Copies what the screen shows of a window's client area into the bitmap.
    bool CaptureClient(HWND hWnd);

private:
    int m_width;          // pixels
    int m_height;         // pixels
    HDC m_hDC;            // owned memory DC
    HBITMAP m_hBitmap;    // owned, selected into m_hDC
    HGDIOBJ m_hOld;       // bitmap the DC held before, put back on destruction
    const DWORD* m_bits;  // top-down rows of 0x00RRGGBB, owned by the bitmap
};

// True when each channel of the two colours differs by at most `tolerance`.
bool ColorsNear(COLORREF a, COLORREF b, int tolerance = 1);

} // namespace QxTest

#endif
