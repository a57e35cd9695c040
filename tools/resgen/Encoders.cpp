// Bitmap and icon file writers of the resource generator.
#include "tools/resgen/Encoders.h"

#include "tools/resgen/Canvas.h"

namespace Quorix
{
namespace Tools
{

// Serialises canvases into in-memory .bmp and .ico files. EncodeBmp and EncodeIco both append to a
// CBytes buffer in file order and share InfoHeader and RowBytes. Sizes and offsets go into the
// headers before the pixels they describe, so that arithmetic must match exactly what the loops
// append later. Input that fails the checks gives an empty vector, not a partial file.
const Rgba kStandardPalette[16] = {{0, 0, 0, 255},       {128, 0, 0, 255},   {0, 128, 0, 255},   {128, 128, 0, 255},
                                   {0, 0, 128, 255},     {128, 0, 128, 255}, {0, 128, 128, 255}, {192, 192, 192, 255},
                                   {128, 128, 128, 255}, {255, 0, 0, 255},   {0, 255, 0, 255},   {255, 255, 0, 255},
                                   {0, 0, 255, 255},     {255, 0, 255, 255}, {0, 255, 255, 255}, {255, 255, 255, 255}};

namespace
{
const std::uint32_t kFileHeaderBytes = 14;
const std::uint32_t kInfoHeaderBytes = 40;
const std::uint32_t kIconDirBytes = 6;
const std::uint32_t kIconEntryBytes = 16;
const int kMaxIconPx = 256;

// U16 and U32 split the value and emit the low half first, so 0x01020304 comes out as 04 03 02 01.
// U8 drops everything above the low 8 bits.
class CBytes
{
public:
    void U8(std::uint32_t v) { m_bytes.push_back(std::uint8_t(v)); }
    void U16(std::uint32_t v)
    {
        U8(v & 0xFF);
        U8(v >> 8);
    }
    void U32(std::uint32_t v)
    {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    // Counts from the start of the row, not of the buffer, because the headers can leave the
    // buffer at a length that is no multiple of 4.
    void PadTo4(std::size_t rowStart)
    {
        while ((m_bytes.size() - rowStart) % 4 != 0)
            U8(0);
    }
    std::size_t Size() const { return m_bytes.size(); }
    std::vector<std::uint8_t>& Get() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes; // little-endian output so far
};

// Rounds a row up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3
// words, 12 bytes. PadTo4 has to reach the same length.
std::uint32_t RowBytes(int width, int bitsPerPixel)
{
    return (std::uint32_t(width) * std::uint32_t(bitsPerPixel) + 31) / 32 * 4;
}

// The palette index of an exact standard colour; -1 when the colour is not in the palette.
int PaletteIndex(Rgba c)
{
    for (int i = 0; i < 16; ++i)
    {
        if (kStandardPalette[i].r == c.r && kStandardPalette[i].g == c.g && kStandardPalette[i].b == c.b)
            return i;
    }
    return -1;
}

// BITMAPINFOHEADER with no compression and no resolution; `rowsInFile` is twice the height in icons.
void InfoHeader(CBytes& out, int width, int rowsInFile, int bitsPerPixel, std::uint32_t imageBytes, int colours)
{
    out.U32(kInfoHeaderBytes);
    out.U32(std::uint32_t(width));
    out.U32(std::uint32_t(rowsInFile));
    out.U16(1); // planes
    out.U16(std::uint32_t(bitsPerPixel));
    out.U32(0); // BI_RGB
    out.U32(imageBytes);
    out.U32(0);
    out.U32(0);
    out.U32(std::uint32_t(colours));
    out.U32(0);
}
} // namespace

std::vector<std::uint8_t> EncodeBmp(const CCanvas& picture, int bitsPerPixel)
{
    const int w = picture.GetWidth();
    const int h = picture.GetHeight();
    // Must come before RowBytes, whose unsigned conversion would turn a negative width into a huge
    // one.
    if ((bitsPerPixel != 4 && bitsPerPixel != 24 && bitsPerPixel != 32) || w <= 0 || h <= 0)
        return {};
    const int colours = bitsPerPixel == 4 ? 16 : 0;
    const std::uint32_t imageBytes = RowBytes(w, bitsPerPixel) * std::uint32_t(h);
    // Palette entries take 4 bytes each, so pixels start at 14 + 40 + 64 = 118 for 4 bits and at
    // 54 for the other depths.
    const std::uint32_t offBits = kFileHeaderBytes + kInfoHeaderBytes + std::uint32_t(colours) * 4;

    CBytes out;
    out.U8('B');
    out.U8('M');
    out.U32(offBits + imageBytes);
    out.U32(0);
    out.U32(offBits);
    InfoHeader(out, w, h, bitsPerPixel, imageBytes, colours);
    for (int i = 0; i < colours; ++i)
    {
        out.U8(kStandardPalette[i].b);
        out.U8(kStandardPalette[i].g);
        out.U8(kStandardPalette[i].r);
        out.U8(0);
    }
    for (int y = h - 1; y >= 0; --y)
    {
        const std::size_t rowStart = out.Size();
        for (int x = 0; x < w; ++x)
        {
            const Rgba c = picture.Get(x, y);
            if (bitsPerPixel == 4)
            {
                const int index = PaletteIndex(c);
                if (index < 0)
                    return {};
                // Two pixels share a byte, the left one in the high nibble: indices 1 and 9 give
                // 0x10, then 0x19. With an odd width the last low nibble stays 0.
                if (x % 2 == 0)
                    out.U8(std::uint32_t(index) << 4);
                else
                    out.Get().back() = std::uint8_t(out.Get().back() | index);
                continue;
            }
            out.U8(c.b);
            out.U8(c.g);
            out.U8(c.r);
            if (bitsPerPixel == 32)
                out.U8(255);
        }
        out.PadTo4(rowStart);
    }
    return out.Get();
}

std::vector<std::uint8_t> EncodeIco(const std::vector<const CCanvas*>& pictures)
{
    if (pictures.empty())
        return {};
    for (const CCanvas* p : pictures)
    {
        if (!p || p->GetWidth() != p->GetHeight() || p->GetWidth() < 1 || p->GetWidth() > kMaxIconPx)
            return {};
    }
    CBytes out;
    out.U16(0);
    out.U16(1); // icon, not cursor
    out.U16(std::uint32_t(pictures.size()));
    // Images follow the whole directory, in the order of its entries. With sides 32 and 16 the
    // first starts at 6 + 2 * 16 = 38 and takes 40 + (128 + 4) * 32 = 4264 bytes, so the second
    // starts at 4302.
    std::uint32_t offset = kIconDirBytes + kIconEntryBytes * std::uint32_t(pictures.size());
    for (const CCanvas* p : pictures)
    {
        const int side = p->GetWidth();
        const std::uint32_t bytes = kInfoHeaderBytes + (RowBytes(side, 32) + RowBytes(side, 1)) * std::uint32_t(side);
        // A byte cannot hold 256, so the format stores that side as 0.
        out.U8(side == kMaxIconPx ? 0 : std::uint32_t(side));
        out.U8(side == kMaxIconPx ? 0 : std::uint32_t(side));
        out.U8(0); // no palette
        out.U8(0);
        out.U16(1);  // planes
        out.U16(32); // bits per pixel
        out.U32(bytes);
        out.U32(offset);
        offset += bytes;
    }
    for (const CCanvas* p : pictures)
    {
        const int side = p->GetWidth();
        const std::uint32_t imageBytes = (RowBytes(side, 32) + RowBytes(side, 1)) * std::uint32_t(side);
        // The height is doubled because it covers the colour rows and the mask rows after them.
        InfoHeader(out, side, 2 * side, 32, imageBytes, 0);
        for (int y = side - 1; y >= 0; --y)
        {
            for (int x = 0; x < side; ++x)
            {
                const Rgba c = p->Get(x, y);
                out.U8(c.b);
                out.U8(c.g);
                out.U8(c.r);
                out.U8(c.a);
            }
        }
        for (int y = side - 1; y >= 0; --y)
        {
            const std::size_t rowStart = out.Size();
            std::uint32_t bits = 0;
            for (int x = 0; x < side; ++x)
            {
                bits = (bits << 1) | (p->Get(x, y).a < 128 ? 1u : 0u);
                if (x % 8 == 7 || x == side - 1)
                {
                    // The leftmost pixel is the highest bit, so a short last group moves to the
                    // top of its byte: with side 20 the final 4 bits shift by 7 - 19 % 8 = 4.
                    out.U8(bits << (7 - x % 8));
                    bits = 0;
                }
            }
            out.PadTo4(rowStart);
        }
    }
    return out.Get();
}

} // namespace Tools
} // namespace Quorix
