// Creating into a GDI wrapper that holds a handle already. A debug build asserts on that programmer error; this
// file is also built against a release build of the framework (mfc_core_release), where the assertion is compiled
// away and the refusal itself is checked: FALSE, the first handle kept, the new one deleted.
#include "mfc/afxwin.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

#ifdef NDEBUG
// More than a process may hold at once (Windows stops at 10,000 GDI objects by default, Wine at 65,536): had any
// refused creation kept its handle, the last creations would fail.
const int kRefusedCreationCount = 70000;
#endif

// One wrapper of each kind, all empty.
struct Wrappers
{
    CPen pen;
    CBrush brush;
    CFont font;
    CBitmap bitmap;
    CRgn rgn;
    CDC dc;
    CImageList images;
};

struct Case
{
    const char* name;
    std::function<BOOL(Wrappers&)> create;          // one creation into its wrapper
    std::function<const void*(const Wrappers&)> held; // the handle that wrapper holds
};

const void* HeldGdi(const CGdiObject& object)
{
    return object.GetSafeHandle();
}

TEST(GdiWrappers, CreateIntoAFullWrapperKeepsTheFirstHandle)
{
    const Case cases[] = {
        {"CPen::CreatePen", [](Wrappers& w) { return w.pen.CreatePen(PS_SOLID, 1, RGB(1, 2, 3)); },
         [](const Wrappers& w) { return HeldGdi(w.pen); }},
        {"CPen::CreatePen with a LOGBRUSH",
         [](Wrappers& w)
         {
             const LOGBRUSH logBrush = {BS_SOLID, RGB(4, 5, 6), 0};
             return w.pen.CreatePen(PS_GEOMETRIC | PS_SOLID, 2, &logBrush);
         },
         [](const Wrappers& w) { return HeldGdi(w.pen); }},
        {"CBrush::CreateSolidBrush", [](Wrappers& w) { return w.brush.CreateSolidBrush(RGB(7, 8, 9)); },
         [](const Wrappers& w) { return HeldGdi(w.brush); }},
        {"CFont::CreateFontIndirect",
         [](Wrappers& w)
         {
             LOGFONT logFont = {};
             logFont.lfHeight = -12;
             lstrcpyA(logFont.lfFaceName, "Arial");
             return w.font.CreateFontIndirect(&logFont);
         },
         [](const Wrappers& w) { return HeldGdi(w.font); }},
        {"CBitmap::CreateBitmap", [](Wrappers& w) { return w.bitmap.CreateBitmap(4, 4, 1, 1, nullptr); },
         [](const Wrappers& w) { return HeldGdi(w.bitmap); }},
        {"CRgn::CreateRectRgn", [](Wrappers& w) { return w.rgn.CreateRectRgn(0, 0, 10, 10); },
         [](const Wrappers& w) { return HeldGdi(w.rgn); }},
        {"CDC::CreateCompatibleDC", [](Wrappers& w) { return w.dc.CreateCompatibleDC(nullptr); },
         [](const Wrappers& w) { return static_cast<const void*>(w.dc.m_hDC); }},
        {"CImageList::Create", [](Wrappers& w) { return w.images.Create(16, 16, ILC_COLOR32, 1, 1); },
         [](const Wrappers& w) { return static_cast<const void*>(w.images.GetSafeHandle()); }},
    };
    for (const Case& c : cases)
    {
        Wrappers wrappers;
        ASSERT_TRUE(c.create(wrappers)) << c.name;
        const void* const first = c.held(wrappers);
        ASSERT_NE(nullptr, first) << c.name;
#ifdef NDEBUG
        int nAccepted = 0;
        for (int i = 0; i < kRefusedCreationCount; ++i)
            nAccepted += c.create(wrappers) ? 1 : 0;
        EXPECT_EQ(0, nAccepted) << c.name;
        EXPECT_EQ(first, c.held(wrappers)) << c.name;
        Wrappers fresh;
        EXPECT_TRUE(c.create(fresh)) << c.name << ": the refused handles were not deleted";
#else
        EXPECT_DEATH(c.create(wrappers), "Assertion failed") << c.name;
        EXPECT_EQ(first, c.held(wrappers)) << c.name;
#endif
    }
}

} // namespace
