// The demonstration program's resources, read from Tavolin.exe through win32 as the framework will read them.
// Each bitmap and icon is also saved as a PNG under the build's artifacts/ folder for people to look at.
#include "demo/res/resource.h"

#include "support/DibSection.h"
#include "support/PngWriter.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

const WORD kToolbarResourceType = 241; // RT_TOOLBAR of the framework's toolbar resources
// Dialog templates name the standard window classes by these predefined numbers instead of by
// text.
const WORD kStaticClassAtom = 0x0082;
const WORD kButtonClassAtom = 0x0080;
const int kBackgroundDarkestChannel = 200;    // no channel of the background picture goes below this
const int kBackgroundMinSpread = 8;           // levels of blue between the top left pixel and the most different one
const std::size_t kDlgTemplateBytes = 18;     // the packed DLGTEMPLATE, before the menu
const std::size_t kDlgItemTemplateBytes = 18; // the packed DLGITEMTEMPLATE, before the class

// The program's executable, loaded as data only: its code never runs.
class ResourcesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_module = LoadLibraryExA(QX_TAVOLIN_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, m_module) << QX_TAVOLIN_EXE << ": error " << GetLastError();
    }
    void TearDown() override
    {
        // TearDown also runs when the assertion in SetUp failed, and then there is no module to
        // free.
        if (m_module)
            FreeLibrary(m_module);
    }

    // The raw bytes of a resource; empty when it is missing.
    std::vector<BYTE> Raw(WORD id, LPCSTR type) const
    {
        // Each step runs only if the one before it succeeded, so a missing resource ends as a null
        // pointer and not as a call on a null handle.
        HRSRC info = FindResourceA(m_module, MAKEINTRESOURCEA(id), type);
        HGLOBAL data = info ? LoadResource(m_module, info) : nullptr;
        const BYTE* bytes = data ? static_cast<const BYTE*>(LockResource(data)) : nullptr;
        if (!bytes)
            return {};
        // The bytes are copied because the locked pointer refers to the module's own mapping and
        // is only good until FreeLibrary. Resource memory needs no unlocking.
        return std::vector<BYTE>(bytes, bytes + SizeofResource(m_module, info));
    }

    HMODULE m_module = nullptr; // loaded as a data file; freed by TearDown
};

std::string MenuText(HMENU menu, UINT index)
{
    // Zeroed, so that an item without text, such as a separator, gives an empty string.
    char text[128] = {};
    GetMenuStringA(menu, index, text, sizeof(text), MF_BYPOSITION);
    return text;
}

TEST_F(ResourcesTest, MenuHoldsTheFrameCommandsInOrder)
{
    struct Item
    {
        const char* popup;
        const char* text;
        UINT id;
    };
    // The popup's title is repeated for each command, which flattens the two menu levels into one
    // list that can be compared line by line.
    const Item kItems[] = {
        {"&File", "E&xit", 57665},
        {"&View", "&Toolbar", 59392},
        {"&View", "&Status Bar", 59393},
        {"&Settings", "Expand", 32772},
        {"&Settings", "Collapse", 32771},
        {"&Settings", "Lines", 32778},
        {"&Settings", "Icons", 32775},
        {"&Settings", "Colors", 32777},
        {"&Settings", "Fixed content", 32779},
        {"&Help", "&About Tavolin...", 57664},
    };
    HMENU menu = LoadMenuA(m_module, MAKEINTRESOURCEA(IDR_MAINFRAME));
    ASSERT_NE(nullptr, menu);
    std::vector<Item> actual;
    std::vector<std::string> texts; // keeps the strings the actual items point to
    // Growing the vector would move its strings, and short ones keep their characters inside the
    // object, so the pointers taken with c_str would dangle. The expected menu needs 14 strings, 4
    // titles and 10 items, well within the reserve.
    texts.reserve(64);
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
    {
        HMENU popup = GetSubMenu(menu, i);
        // A top-level entry that is a plain command has no popup, and the inner loop would have
        // nothing valid to walk.
        ASSERT_NE(nullptr, popup) << "top-level item " << i << " opens a popup";
        texts.push_back(MenuText(menu, UINT(i)));
        const char* popupText = texts.back().c_str();
        for (int j = 0; j < GetMenuItemCount(popup); ++j)
        {
            texts.push_back(MenuText(popup, UINT(j)));
            actual.push_back({popupText, texts.back().c_str(), GetMenuItemID(popup, j)});
            EXPECT_EQ(0u, GetMenuState(popup, UINT(j), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED))
                << texts.back() << ": the framework decides enabling and checks, not the resource";
        }
    }
    // The menu can go before the comparison, since the texts were copied out and the items hold
    // only ids and pointers into those copies.
    DestroyMenu(menu);

    // Checked before the loop because it reads the expected items with the index of the actual
    // ones. A separator would count as an item and show up here.
    ASSERT_EQ(sizeof(kItems) / sizeof(kItems[0]), actual.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
    {
        EXPECT_STREQ(kItems[i].popup, actual[i].popup) << "item " << i << " " << kItems[i].text;
        EXPECT_STREQ(kItems[i].text, actual[i].text) << "item " << i;
        EXPECT_EQ(kItems[i].id, actual[i].id) << kItems[i].text;
    }
}

TEST_F(ResourcesTest, AcceleratorsUseVirtualKeysWithTheirModifiers)
{
    // Several commands have two keys: 57643 answers to both Ctrl+Z and Alt+Backspace. The table is
    // compared in order, so moving an entry fails the test even when each key still works.
    const ACCEL kEntries[] = {
        {FVIRTKEY | FCONTROL, 'N', 57600}, {FVIRTKEY | FCONTROL, 'O', 57601},
        {FVIRTKEY | FCONTROL, 'S', 57603}, {FVIRTKEY | FCONTROL, 'P', 57607},
        {FVIRTKEY | FCONTROL, 'Z', 57643}, {FVIRTKEY | FALT, VK_BACK, 57643},
        {FVIRTKEY | FCONTROL, 'X', 57635}, {FVIRTKEY | FSHIFT, VK_DELETE, 57635},
        {FVIRTKEY | FCONTROL, 'C', 57634}, {FVIRTKEY | FCONTROL, VK_INSERT, 57634},
        {FVIRTKEY | FCONTROL, 'V', 57637}, {FVIRTKEY | FSHIFT, VK_INSERT, 57637},
        {FVIRTKEY, VK_F6, 57680},          {FVIRTKEY | FSHIFT, VK_F6, 57681},
    };
    const int kCount = int(sizeof(kEntries) / sizeof(kEntries[0]));
    HACCEL table = LoadAcceleratorsA(m_module, MAKEINTRESOURCEA(IDR_MAINFRAME));
    ASSERT_NE(nullptr, table);
    // Room for more than the 14 expected entries, so a longer table is seen as a wrong count and
    // is not cut to a matching one.
    ACCEL actual[32] = {};
    const int count = CopyAcceleratorTableA(table, actual, 32);
    // The entries were copied out, so the table is released before the assertion, which may leave
    // the test early.
    DestroyAcceleratorTable(table);
    ASSERT_EQ(kCount, count);
    for (int i = 0; i < kCount; ++i)
    {
        EXPECT_EQ(kEntries[i].key, actual[i].key) << "entry " << i;
        EXPECT_EQ(kEntries[i].fVirt, actual[i].fVirt) << "entry " << i << " (key " << kEntries[i].key << ")";
        EXPECT_EQ(kEntries[i].cmd, actual[i].cmd) << "entry " << i << " (key " << kEntries[i].key << ")";
    }
}

TEST_F(ResourcesTest, ToolbarResourceHasSixButtonsOf24Pixels)
{
    // This resource type has no predefined name in win32, so it is passed as a number in place of
    // the type string.
    const std::vector<BYTE> raw = Raw(IDR_TOOLBAR, MAKEINTRESOURCEA(kToolbarResourceType));
    const WORD kExpected[] = {1, 24, 24, 6, 32772, 32771, 32778, 32775, 32777, 32780}; // version, w, h, count, ids
    // Ten words make 20 bytes. The exact match matters for the copy below, which reads that many
    // bytes without checking again.
    ASSERT_EQ(sizeof(kExpected), raw.size());
    WORD actual[sizeof(kExpected) / sizeof(WORD)];
    std::memcpy(actual, raw.data(), sizeof(actual));
    const char* kNames[] = {"version",  "width",    "height",   "count",    "button 0",
                            "button 1", "button 2", "button 3", "button 4", "button 5"};
    for (std::size_t i = 0; i < sizeof(kExpected) / sizeof(WORD); ++i)
        EXPECT_EQ(kExpected[i], actual[i]) << kNames[i];
}

// The pixels of a loaded bitmap as RGBA, top row first (alpha forced opaque: no picture here is transparent).
std::vector<std::uint8_t> ReadPixels(HBITMAP bitmap, int width, int height)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = width;
    // A negative height asks for the top row first; a positive one would deliver the picture
    // upside down for PixelAt and the PNG.
    bmi.bmiHeader.biHeight = -height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    // At four bytes a pixel the rows need no padding, so the buffer is one unbroken run of width x
    // height pixels.
    std::vector<std::uint8_t> bgra(std::size_t(width) * height * 4);
    HDC screen = GetDC(nullptr);
    // The screen's device context only serves the conversion to 32 bits; the return value is the
    // number of rows copied, and anything short of the full height gives an empty result for the
    // caller to assert on.
    const int rows = GetDIBits(screen, bitmap, 0, UINT(height), bgra.data(), &bmi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != height)
        return {};
    for (std::size_t i = 0; i < bgra.size(); i += 4)
    {
        // The rows arrive as blue, green, red; swapping the first and third byte gives the order
        // that PixelAt and the PNG writer's input use here.
        std::swap(bgra[i], bgra[i + 2]);
        bgra[i + 3] = 255;
    }
    return bgra;
}

COLORREF PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y)
{
    // Four bytes a pixel, row after row: in a picture 144 wide, the pixel at x 24, y 1 starts at
    // (144 + 24) x 4 = 672. The position isn't checked, so callers keep it inside the picture.
    const std::size_t at = (std::size_t(y) * width + x) * 4;
    return RGB(rgba[at], rgba[at + 1], rgba[at + 2]);
}

TEST_F(ResourcesTest, BitmapsHaveTheirSizeDepthAndMaskedCells)
{
    const COLORREF kNoMask = CLR_INVALID;
    struct Case
    {
        const char* name;
        WORD id;
        int width;
        int height;
        int bitsPerPixel;
        COLORREF ground; // colour of every cell's corners; kNoMask for the background picture
        int cellPx;      // side of the square cells the strip is cut into; 0 for a single picture
    };
    // Both toolbar strips are cut into 144 / 24 = 6 cells, the number of buttons in the toolbar
    // resource, and the animation into 96 / 16 = 6 cells, one for each frame from 0 to 5.
    const Case kCases[] = {
        {"toolbar, 16 colours", IDR_TOOLBAR, 144, 24, 4, RGB(192, 192, 192), 24},
        {"toolbar, true colour", IDB_TOOLBAR_TRUECOLOR, 144, 24, 24, RGB(255, 0, 255), 24},
        {"background", IDB_BACKGROUND, 800, 640, 32, kNoMask, 0},
        {"price animation", IDB_PRICE_ANIMATION, 96, 16, 24, RGB(255, 255, 255), 16},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<BYTE> raw = Raw(c.id, RT_BITMAP);
        // A bitmap resource has no file header: it starts directly with the info header, which
        // must be there in full before it is copied.
        ASSERT_GE(raw.size(), sizeof(BITMAPINFOHEADER));
        BITMAPINFOHEADER header;
        std::memcpy(&header, raw.data(), sizeof(header));
        EXPECT_EQ(c.width, header.biWidth);
        EXPECT_EQ(c.height, header.biHeight) << "bottom-up";
        EXPECT_EQ(c.bitsPerPixel, header.biBitCount);
        EXPECT_EQ(DWORD(BI_RGB), header.biCompression);

        // Loading as a DIB section keeps the depth stored in the resource; without that flag the
        // bitmap would take the screen's format and the depth check below would say nothing.
        HBITMAP bitmap = static_cast<HBITMAP>(
            LoadImageA(m_module, MAKEINTRESOURCEA(c.id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_DEFAULTSIZE));
        ASSERT_NE(nullptr, bitmap) << "the image-strip loader's way of loading";
        DIBSECTION dib = {};
        // The size returned tells the kinds of bitmap apart: the full DIBSECTION is filled in only
        // for a DIB section, while a device bitmap yields just the smaller BITMAP.
        ASSERT_EQ(int(sizeof(dib)), GetObjectA(bitmap, sizeof(dib), &dib));
        EXPECT_EQ(c.width, dib.dsBm.bmWidth);
        EXPECT_EQ(c.height, dib.dsBm.bmHeight);
        EXPECT_EQ(c.bitsPerPixel, dib.dsBm.bmBitsPixel);
        const std::vector<std::uint8_t> rgba = ReadPixels(bitmap, c.width, c.height);
        // Released before the assertion, so that a failed read doesn't leave the bitmap behind.
        DeleteObject(bitmap);
        ASSERT_FALSE(rgba.empty());
        const std::string png = QxTest::ArtifactPath("demo_bitmap_" + std::to_string(c.id) + ".png");
        EXPECT_TRUE(QxTest::WritePng(png, c.width, c.height, rgba)) << png;

        if (c.cellPx == 0)
        {
            // The picture shows through the grid's rows: light everywhere, yet not one flat colour.
            int darkest = 255;
            int spread = 0;
            const COLORREF first = PixelAt(rgba, c.width, 0, 0);
            for (std::size_t i = 0; i < rgba.size(); i += 4)
            {
                for (int k = 0; k < 3; ++k)
                    darkest = std::min(darkest, int(rgba[i + k]));
                // The spread looks at blue only, the third byte of each pixel, measured against
                // the top left pixel in either direction.
                spread = std::max(spread, std::abs(int(rgba[i + 2]) - int(GetBValue(first))));
            }
            EXPECT_GE(darkest, kBackgroundDarkestChannel);
            EXPECT_GE(spread, kBackgroundMinSpread);
            // The cell checks below don't apply to a single picture, and its cell size of 0 would
            // be a division by zero in the loop's bound.
            continue;
        }
        std::vector<std::vector<COLORREF>> cells;
        for (int cell = 0; cell < c.width / c.cellPx; ++cell)
        {
            const int x0 = cell * c.cellPx;
            const int last = c.cellPx - 1;
            // The top left and bottom right corner must show the bare ground colour. An image list
            // made with that colour as its mask depends on the exact value, so no tolerance is
            // given.
            EXPECT_EQ(c.ground, PixelAt(rgba, c.width, x0, 0)) << "cell " << cell;
            EXPECT_EQ(c.ground, PixelAt(rgba, c.width, x0 + last, last)) << "cell " << cell;
            std::vector<COLORREF> pixels;
            int drawn = 0;
            for (int y = 0; y < c.cellPx; ++y)
            {
                for (int x = x0; x < x0 + c.cellPx; ++x)
                {
                    pixels.push_back(PixelAt(rgba, c.width, x, y));
                    drawn += pixels.back() != c.ground ? 1 : 0;
                }
            }
            // An eighth of the square is the least that counts as a picture: 72 of 576 pixels in a
            // 24 pixel cell, 32 of 256 in a 16 pixel one.
            EXPECT_GE(drawn, c.cellPx * c.cellPx / 8) << "cell " << cell << " shows a picture";
            // Compares with each earlier cell, not just the previous one, so a picture repeated
            // further along the strip is found too.
            for (std::size_t other = 0; other < cells.size(); ++other)
                EXPECT_NE(cells[other], pixels) << "cells " << other << " and " << cell << " differ";
            cells.push_back(pixels);
        }
    }
}

// Reads a zero-terminated UTF-16 string or an ordinal (0xFFFF, id) of a dialog template and moves past it.
std::string TemplateText(const WORD*& p)
{
    // The pointer is a reference to the caller's, so successive calls walk through the template.
    // An ordinal takes two words: 0xFFFF followed by 128 is returned as "#128".
    if (*p == 0xFFFF)
    {
        const std::string ordinal = "#" + std::to_string(p[1]);
        p += 2;
        return ordinal;
    }
    // Narrowing each character to a char is enough for the plain ASCII texts compared here. An
    // empty string is a lone zero word, and the pointer still moves past it.
    std::string text;
    while (*p)
        text += char(*p++);
    ++p;
    return text;
}

TEST_F(ResourcesTest, AboutBoxTemplateHasItsTitleFontSizeAndControls)
{
    const std::vector<BYTE> raw = Raw(IDD_ABOUTBOX, RT_DIALOG);
    ASSERT_GE(raw.size(), kDlgTemplateBytes);
    // Copied into a local because the vector's bytes are not an object of this type.
    DLGTEMPLATE dlg;
    std::memcpy(&dlg, raw.data(), sizeof(dlg));
    const DWORD kStyle = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // Only the listed bits must be set; further style bits in the template don't fail the test.
    EXPECT_EQ(kStyle, dlg.style & kStyle);
    EXPECT_EQ(0, dlg.x);
    EXPECT_EQ(0, dlg.y);
    EXPECT_EQ(273, dlg.cx);
    EXPECT_EQ(58, dlg.cy);
    // The control loop runs to this count and indexes the expected controls with it, so another
    // number must stop the test here.
    ASSERT_EQ(4, dlg.cdit);

    // The variable part has a fixed order: menu, window class, title, and then, because DS_SETFONT
    // is set, the point size and the font's name. Each read has to consume exactly its own words
    // or the following ones are misread.
    const WORD* p = reinterpret_cast<const WORD*>(raw.data() + kDlgTemplateBytes);
    EXPECT_EQ("", TemplateText(p)) << "no menu";
    EXPECT_EQ("", TemplateText(p)) << "the standard dialog class";
    EXPECT_EQ("About Tavolin", TemplateText(p));
    EXPECT_EQ(8, *p++) << "point size";
    EXPECT_EQ("MS Sans Serif", TemplateText(p));

    struct Control
    {
        WORD classAtom;
        WORD id;
        short x;
        short y;
        short cx;
        short cy;
        const char* text;
        DWORD style; // bits the control must have
    };
    const WORD kStatic = WORD(IDC_STATIC);
    // In the order of the template, which for a dialog is also the tab order and the order of
    // creation.
    const Control kControls[] = {
        {kStaticClassAtom, kStatic, 7, 6, 0, 0, "#128", SS_ICON}, // an icon control takes the icon's size
        {kStaticClassAtom, kStatic, 35, 5, 119, 8, "Tavolin Version 1.0", SS_LEFT | SS_NOPREFIX},
        {kStaticClassAtom, kStatic, 35, 20, 175, 16,
         "Demonstrates how to create a rich Application with few lines of code.", SS_LEFT},
        {kButtonClassAtom, IDOK, 216, 37, 50, 14, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
    };
    for (int i = 0; i < dlg.cdit; ++i)
    {
        SCOPED_TRACE(kControls[i].text);
        // Each item starts at a multiple of 4 counted from the beginning of the template. The
        // first lies at 18 + 2 + 2 + 28 + 2 + 28 = 80 bytes, after the header, empty menu, empty
        // class, title, point size and font name, so it needs no padding.
        while ((reinterpret_cast<const BYTE*>(p) - raw.data()) % 4 != 0)
            ++p;
        DLGITEMTEMPLATE item;
        std::memcpy(&item, p, sizeof(item));
        // Moves by the packed size and not by counting fields, which leaves the pointer at the
        // class that follows the fixed part.
        p = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(p) + kDlgItemTemplateBytes);
        // A class given by name would be a string of unknown length, and the two-word step below
        // would land in the middle of it.
        ASSERT_EQ(0xFFFF, p[0]) << "a system class by atom";
        EXPECT_EQ(kControls[i].classAtom, p[1]);
        p += 2;
        EXPECT_EQ(kControls[i].text, TemplateText(p));
        // The word after the text gives the length of the creation data. For a control without any
        // it is zero, and the pointer moves on by that one word.
        p += 1 + *p / 2; // creation data
        EXPECT_EQ(kControls[i].id, item.id);
        EXPECT_EQ(kControls[i].x, item.x);
        EXPECT_EQ(kControls[i].y, item.y);
        EXPECT_EQ(kControls[i].cx, item.cx);
        EXPECT_EQ(kControls[i].cy, item.cy);
        // The low four bits hold the kind of static or button as a number, so they are compared as
        // a whole along with the required bits. SS_LEFT is 0: testing only for its own bits would
        // accept an icon control as well.
        EXPECT_EQ(kControls[i].style, item.style & (kControls[i].style | 0xF)) << std::hex << item.style;
        EXPECT_EQ(DWORD(WS_CHILD | WS_VISIBLE), item.style & (WS_CHILD | WS_VISIBLE));
    }
}

TEST_F(ResourcesTest, StringsHoldTheTemplatePromptsAndIndicators)
{
    struct Case
    {
        UINT id;
        const char* text; // "" for no string
    };
    // In the command strings the part before the line break is the status bar prompt and the part
    // after it the tooltip, as MFC splits them. The first string packs the document template's
    // names, where an empty line is a name left blank.
    const Case kCases[] = {
        {128, "Tavolin\n\nTavolin\n\n\nTavolin.Document\nTavolin Document"},
        {57344, "Tavolin"},
        {57345, "Ready"},
        {59136, "EXT"},
        {59137, "CAP"},
        {59138, "NUM"},
        {59139, "SCRL"},
        {59140, "OVR"},
        {59141, "REC"},
        {32771, "Collapse\nCollapse"},
        {32772, "Expand\nExpand"},
        {32773, "Show lines\nShow lines"},
        {32774, ""},
        {32775, "Show icons\nShow icons"},
        {32776, "Show colors\nShow colors"},
        {32777, "Show colors\nShow colors"},
        {32778, "Vertical and horizontal lines\nVertical and horizontal lines"},
        {32779, "Show fixed content\nShow fixed content"},
        {32780, "Show fixed content\nShow fixed content"},
        {32781, ""},
    };
    for (const Case& c : kCases)
    {
        // Zeroed, so that the text compares as empty when there is no string to load.
        char text[256] = {};
        const int length = LoadStringA(m_module, c.id, text, sizeof(text));
        // LoadString returns the number of characters without the terminator, and 0 for a missing
        // string, which equals the length of the expected "".
        EXPECT_EQ(int(std::strlen(c.text)), length) << "string " << c.id;
        EXPECT_STREQ(c.text, text) << "string " << c.id;
    }
}

TEST_F(ResourcesTest, IconsLoadInBothSizes)
{
    struct Case
    {
        const char* name;
        WORD id;
        int sizePx;
    };
    const Case kCases[] = {
        {"application", IDR_MAINFRAME, 16},
        {"application", IDR_MAINFRAME, 32},
        {"document", IDR_TAVOLINTYPE, 16},
        {"document", IDR_TAVOLINTYPE, 32},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.sizePx));
        // The group lists exactly the two sizes, so neither is stretched from the other.
        const std::vector<BYTE> group = Raw(c.id, RT_GROUP_ICON);
        // A 6 byte header is followed by one 14 byte entry per image, 34 bytes for two. The first
        // byte of an entry is the image's width, so the widths are at offsets 6 and 20.
        ASSERT_EQ(6u + 2 * 14, group.size()) << "directory of two images";
        EXPECT_EQ(32, group[6]);
        EXPECT_EQ(16, group[6 + 14]);

        HICON icon = static_cast<HICON>(
            LoadImageA(m_module, MAKEINTRESOURCEA(c.id), IMAGE_ICON, c.sizePx, c.sizePx, LR_DEFAULTCOLOR));
        ASSERT_NE(nullptr, icon);
        ICONINFO info = {};
        // GetIconInfo creates two new bitmaps that belong to the caller, which is why both are
        // deleted below, separately from the icon.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour = {};
        GetObjectA(info.hbmColor, sizeof(colour), &colour);
        EXPECT_EQ(c.sizePx, colour.bmWidth);
        EXPECT_EQ(c.sizePx, colour.bmHeight);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);

        // Drawn on white: the corner stays white, the picture covers much of the rest.
        QxTest::CDibSection dib(c.sizePx, c.sizePx);
        ASSERT_TRUE(dib.IsValid());
        dib.Fill(RGB(255, 255, 255));
        // DI_NORMAL applies the mask together with the image, so transparent parts leave the white
        // ground as it is. Passing the size draws the icon unscaled.
        EXPECT_TRUE(DrawIconEx(dib.GetDC(), 0, 0, icon, c.sizePx, c.sizePx, 0, nullptr, DI_NORMAL));
        // The picture is in the DIB by now, so the icon isn't needed for the pixel checks that
        // follow.
        DestroyIcon(icon);
        EXPECT_EQ(RGB(255, 255, 255), dib.GetPixel(0, 0)) << "transparent corner";
        std::vector<std::uint8_t> rgba;
        int drawn = 0;
        for (int y = 0; y < c.sizePx; ++y)
        {
            for (int x = 0; x < c.sizePx; ++x)
            {
                const COLORREF px = dib.GetPixel(x, y);
                drawn += px != RGB(255, 255, 255) ? 1 : 0;
                // The pixels are read after drawing on white and therefore carry no transparency
                // of their own, hence the fixed alpha of 255.
                rgba.insert(rgba.end(), {GetRValue(px), GetGValue(px), GetBValue(px), 255});
            }
        }
        // A quarter of the square: 64 of 256 pixels for the small icon, 256 of 1024 for the large
        // one.
        EXPECT_GE(drawn, c.sizePx * c.sizePx / 4) << "the icon covers a good part of its square";
        // The size is part of the name because both sizes share one id, and the second picture
        // would otherwise overwrite the first.
        const std::string png =
            QxTest::ArtifactPath("demo_icon_" + std::to_string(c.id) + "_" + std::to_string(c.sizePx) + ".png");
        EXPECT_TRUE(QxTest::WritePng(png, c.sizePx, c.sizePx, rgba)) << png;
    }
}

} // namespace
