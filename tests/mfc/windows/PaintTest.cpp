// GDI wrappers drawing for real: a window painted through CPaintDC, and a DIB section drawn through CDC.
#include "mfc/afxgdi.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "ProbeWnd.h"
#include "mfc/afxwin.h"
#include "support/DibSection.h"
#include "support/PumpUntil.h"

namespace
{

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(200, 0, 0);
const COLORREF kBlue = RGB(0, 0, 200);
const COLORREF kGreen = RGB(0, 160, 0);
const COLORREF kYellow = RGB(250, 220, 0);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kCyan = RGB(0, 200, 200);
const COLORREF kMagenta = RGB(200, 0, 200);
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kOrange = RGB(250, 130, 10);
const COLORREF kNavy = RGB(0, 0, 100);
const COLORREF kMaskColor = RGB(255, 0, 255); // transparent in the image-list bitmap

std::string Hex(COLORREF color)
{
    std::ostringstream text;
    text << "0x" << std::hex << color;
    return text.str();
}

// A sample point of a rendering and the colour it must have exactly.
struct Probe
{
    const char* name;
    int x;
    int y;
    COLORREF expected;
};

void ExpectPixels(const QxTest::CDibSection& dib, const Probe* probes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const Probe& p = probes[i];
        const COLORREF actual = dib.GetPixel(p.x, p.y);
        EXPECT_EQ(Hex(p.expected), Hex(actual)) << p.name << " at (" << p.x << ", " << p.y << ")";
    }
}

// A bitmap of w x h compatible with pDC, filled by `fill` through a memory DC.
void MakeFilledBitmap(CBitmap& bitmap, CDC* pDC, int w, int h, const std::function<void(CDC&)>& fill)
{
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(pDC, w, h));
    CDC memDC;
    ASSERT_TRUE(memDC.CreateCompatibleDC(pDC));
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    fill(memDC);
    memDC.SelectObject(pOld);
}

TEST(PaintDc, PaintsTheWholeClientArea)
{
    QxTest::EventLog log;
    QxTest::CProbeWnd wnd(&log);
    wnd.m_bPaintSolid = true;
    wnd.m_paintColor = RGB(0x30, 0x90, 0x50);
    // Away from the corner where other programs put their windows: the pixels are read from the screen.
    ASSERT_TRUE(QxTest::CreateProbePopup(wnd, 960, 760, 60, 40));
    SetForegroundWindow(wnd.m_hWnd);
    wnd.UpdateWindow();
    ASSERT_TRUE(QxTest::PumpUntil([&] { return wnd.m_nPaintCount > 0; }));
    RECT update;
    EXPECT_FALSE(wnd.GetUpdateRect(&update)) << "EndPaint validated the window";

    QxTest::CDibSection dib(60, 40);
    ASSERT_TRUE(dib.IsValid());
    const Probe probes[] = {
        {"top left", 0, 0, wnd.m_paintColor},
        {"top right", 59, 0, wnd.m_paintColor},
        {"centre", 30, 20, wnd.m_paintColor},
        {"bottom right", 59, 39, wnd.m_paintColor},
    };
    // The X server may show the window a little after the paint: read until the colour arrives.
    QxTest::PumpUntil(
        [&]
        {
            dib.CaptureClient(wnd.m_hWnd);
            return dib.GetPixel(59, 39) == wnd.m_paintColor;
        });
    ExpectPixels(dib, probes, sizeof(probes) / sizeof(probes[0]));
}

// A white 72 x 40 DIB section drawn through a CDC; the pen and brush it started with are kept to check they come
// back after each selection.
class DeviceContextDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dib.IsValid());
        m_pDC = CDC::FromHandle(m_dib.GetDC());
        ASSERT_NE(nullptr, m_pDC);
        m_hOriginalPen = GetCurrentObject(m_dib.GetDC(), OBJ_PEN);
        m_hOriginalBrush = GetCurrentObject(m_dib.GetDC(), OBJ_BRUSH);
        CRect all(0, 0, kWidthPx, kHeightPx);
        m_pDC->FillSolidRect(&all, kWhite);
    }

    template<size_t N> void ExpectPixels(const Probe (&probes)[N]) const { ::ExpectPixels(m_dib, probes, N); }

    HGDIOBJ CurrentObject(UINT type) const { return GetCurrentObject(m_dib.GetDC(), type); }

    // Runs `draw` with a solid 1-pixel pen and a solid brush selected, and puts back what they replaced.
    void DrawWith(COLORREF penColor, COLORREF brushColor, const std::function<void()>& draw)
    {
        CPen pen(PS_SOLID, 1, penColor);
        CBrush brush(brushColor);
        CPen* pOldPen = m_pDC->SelectObject(&pen);
        CBrush* pOldBrush = m_pDC->SelectObject(&brush);
        draw();
        m_pDC->SelectObject(pOldPen);
        m_pDC->SelectObject(pOldBrush);
    }

    // Runs `blit` with a memory DC that holds a 4 x 4 orange bitmap.
    void BlitFromOrangeBlock(const std::function<void(CDC&)>& blit)
    {
        CBitmap orange;
        MakeFilledBitmap(orange, m_pDC, 4, 4, [](CDC& dc) { dc.FillSolidRect(0, 0, 4, 4, kOrange); });
        CDC memDC;
        ASSERT_TRUE(memDC.CreateCompatibleDC(m_pDC));
        CBitmap* pOldBitmap = memDC.SelectObject(&orange);
        blit(memDC);
        memDC.SelectObject(pOldBitmap);
    }

    static const int kWidthPx = 72;
    static const int kHeightPx = 40;
    QxTest::CDibSection m_dib{kWidthPx, kHeightPx};
    CDC* m_pDC = nullptr;               // temporary wrapper of the DIB section's DC
    HGDIOBJ m_hOriginalPen = nullptr;   // selected before the test drew
    HGDIOBJ m_hOriginalBrush = nullptr; // selected before the test drew
};

TEST_F(DeviceContextDrawing, FillSolidRectLeavesItsColourAsTheBackgroundColour)
{
    EXPECT_EQ(kWhite, m_pDC->GetBkColor()) << "FillSolidRect leaves its colour as the background colour";
    m_pDC->FillSolidRect(16, 16, 12, 10, kGrey);
    EXPECT_EQ(kGrey, m_pDC->GetBkColor());
    const Probe probes[] = {
        {"white fill", 0, 0, kWhite},
        {"grey fill first pixel", 16, 16, kGrey},
        {"grey fill last pixel", 27, 25, kGrey},
        {"right of the grey fill", 28, 25, kWhite},
    };
    ExpectPixels(probes);
}

TEST_F(DeviceContextDrawing, Draw3dRectPutsTheFirstColourTopAndLeftAndTheSecondBottomAndRight)
{
    m_pDC->Draw3dRect(2, 2, 20, 10, kRed, kBlue);
    const Probe probes[] = {
        {"3-D frame top-left corner", 2, 2, kRed},
        {"3-D frame top edge end", 20, 2, kRed},
        {"3-D frame top-right corner", 21, 2, kBlue},
        {"3-D frame left edge end", 2, 10, kRed},
        {"3-D frame bottom-left corner", 2, 11, kBlue},
        {"3-D frame bottom-right corner", 21, 11, kBlue},
        {"3-D frame inside", 10, 6, kWhite},
    };
    ExpectPixels(probes);
}

TEST_F(DeviceContextDrawing, SelectedPenDrawsLineWithoutItsEndAndTheReturnedPenRestoresTheOriginal)
{
    {
        CPen pen(PS_SOLID, 1, kGreen);
        CPen* pOld = m_pDC->SelectObject(&pen);
        m_pDC->MoveTo(30, 2);
        m_pDC->LineTo(40, 2);
        m_pDC->SelectObject(pOld);
    }
    EXPECT_EQ(m_hOriginalPen, CurrentObject(OBJ_PEN)) << "the returned pen restores the original";
    const Probe probes[] = {
        {"line start", 30, 2, kGreen},
        {"line end excluded", 40, 2, kWhite},
        {"line last pixel", 39, 2, kGreen},
    };
    ExpectPixels(probes);
}

TEST_F(DeviceContextDrawing, FillRectWithABrushStopsBeforeTheRightAndBottomEdges)
{
    CBrush yellow(kYellow);
    CRect filled(30, 6, 40, 12);
    m_pDC->FillRect(&filled, &yellow);
    const Probe probes[] = {
        {"filled rectangle", 39, 11, kYellow},
        {"right of filled rectangle", 40, 11, kWhite},
    };
    ExpectPixels(probes);
}

TEST_F(DeviceContextDrawing, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    DrawWith(kBlack, kCyan, [&] { m_pDC->Rectangle(44, 2, 60, 12); });
    EXPECT_EQ(m_hOriginalPen, CurrentObject(OBJ_PEN));
    EXPECT_EQ(m_hOriginalBrush, CurrentObject(OBJ_BRUSH));
    const Probe probes[] = {
        {"rectangle border", 44, 2, kBlack},
        {"rectangle inside", 50, 6, kCyan},
    };
    ExpectPixels(probes);
}

TEST_F(DeviceContextDrawing, ClosedPathIsStrokedAndFilled)
{
    DrawWith(kMagenta, kMagenta,
             [&]
             {
                 m_pDC->BeginPath();
                 m_pDC->MoveTo(2, 16);
                 m_pDC->LineTo(12, 21);
                 m_pDC->LineTo(2, 26);
                 m_pDC->CloseFigure();
                 m_pDC->EndPath();
                 m_pDC->StrokeAndFillPath();
             });
    EXPECT_EQ(m_hOriginalBrush, CurrentObject(OBJ_BRUSH));
    const Probe probes[] = {
        {"triangle inside", 4, 21, kMagenta},
        {"beside the triangle", 11, 25, kWhite},
    };
    ExpectPixels(probes);
}

TEST_F(DeviceContextDrawing, StockObjectTemporaryPutsThePreviousBrushBack)
{
    CGdiObject* pOldStock = m_pDC->SelectStockObject(BLACK_BRUSH);
    EXPECT_EQ(GetStockObject(BLACK_BRUSH), CurrentObject(OBJ_BRUSH));
    m_pDC->SelectObject(pOldStock); // a stock object's temporary puts the previous brush back too
    EXPECT_EQ(m_hOriginalBrush, CurrentObject(OBJ_BRUSH));
}

TEST_F(DeviceContextDrawing, ExcludedClipRectKeepsWhatIsBelowUntilRestoreDC)
{
    const int saved = m_pDC->SaveDC();
    m_pDC->ExcludeClipRect(20, 16, 24, 26);
    m_pDC->FillSolidRect(16, 16, 12, 10, kGrey);
    m_pDC->RestoreDC(saved);
    const Probe probes[] = {
        {"clipped fill", 17, 20, kGrey},
        {"excluded from the fill", 22, 20, kWhite},
    };
    ExpectPixels(probes);
}

TEST_F(DeviceContextDrawing, BitBltCopiesABlockFromAMemoryDC)
{
    BlitFromOrangeBlock([&](CDC& memDC) { m_pDC->BitBlt(30, 16, 4, 4, &memDC, 0, 0, SRCCOPY); });
    const Probe probes[] = {
        {"bit block", 33, 19, kOrange},
        {"below the bit block", 33, 20, kWhite},
    };
    ExpectPixels(probes);
}

TEST_F(DeviceContextDrawing, StretchBltScalesABlockFromAMemoryDC)
{
    BlitFromOrangeBlock([&](CDC& memDC) { m_pDC->StretchBlt(38, 16, 8, 8, &memDC, 0, 0, 4, 4, SRCCOPY); });
    const Probe probes[] = {
        {"stretched block far corner", 45, 23, kOrange},
        {"past the stretched block", 46, 24, kWhite},
    };
    ExpectPixels(probes);
}

TEST_F(DeviceContextDrawing, ImageListDrawsOnlyTheUnmaskedPartOfAnImage)
{
    // An image whose left half is the mask colour draws only its right half.
    CBitmap strip;
    MakeFilledBitmap(strip, m_pDC, 8, 8,
                     [](CDC& dc)
                     {
                         dc.FillSolidRect(0, 0, 4, 8, kMaskColor);
                         dc.FillSolidRect(4, 0, 4, 8, kNavy);
                     });
    CImageList images;
    ASSERT_TRUE(images.Create(8, 8, ILC_COLOR32 | ILC_MASK, 1, 1));
    EXPECT_EQ(0, images.Add(&strip, kMaskColor));
    EXPECT_EQ(1, images.GetImageCount());
    EXPECT_TRUE(images.Draw(m_pDC, 0, CPoint(50, 16), ILD_TRANSPARENT));
    const Probe probes[] = {
        {"transparent half of the image", 51, 20, kWhite},
        {"drawn half of the image", 55, 20, kNavy},
    };
    ExpectPixels(probes);
}

TEST(DeviceContext, OwnsOnlyWhatItCreatedOrWasGiven)
{
    // A DC taken over with Attach is deleted with its object; a detached one outlives it.
    const HDC hOwned = CreateCompatibleDC(nullptr);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(hOwned));
        EXPECT_FALSE(dc.Attach(hOwned)) << "one DC per object";
    }
    EXPECT_EQ(0, GetDeviceCaps(hOwned, BITSPIXEL)) << "deleted with its object";

    const HDC hKept = CreateCompatibleDC(nullptr);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(hKept));
        EXPECT_EQ(hKept, dc.Detach());
    }
    EXPECT_NE(0, GetDeviceCaps(hKept, BITSPIXEL));
    DeleteDC(hKept);

    // The same for GDI objects: an attached pen dies with its object.
    const HPEN hPen = CreatePen(PS_SOLID, 1, kRed);
    {
        CPen pen;
        ASSERT_TRUE(pen.Attach(hPen));
    }
    LOGPEN logPen;
    EXPECT_EQ(0, GetObjectA(hPen, sizeof(logPen), &logPen));
}

} // namespace
