// Windows bitmap and icon files from pictures, written byte by byte (little-endian, no platform headers).
#ifndef TOOLS_RESGEN_ENCODERS_H
#define TOOLS_RESGEN_ENCODERS_H

#include <cstdint>
#include <vector>

namespace Quorix
{
namespace Tools
{

class CCanvas;
struct Rgba;

// The 16 standard colours in the order of the classic 4-bit palette.
extern const Rgba kStandardPalette[16];

// A .bmp file (file header, BITMAPINFOHEADER, palette, bottom-up rows padded to 4 bytes).
// bitsPerPixel 4: every pixel must be one of kStandardPalette (alpha ignored), the palette is written with it;
// 24: blue, green, red; 32: blue, green, red, alpha, with alpha forced to 255 (the pictures are opaque).
// Empty for any other depth, an empty picture or a 4-bit picture with a colour outside the palette.
std::vector<std::uint8_t> EncodeBmp(const CCanvas& picture, int bitsPerPixel);

// A .ico file holding each picture as a 32-bit image with alpha and with an AND mask (set where alpha < 128).
// Empty when there is no picture, or a picture is not square or not 1-256 pixels wide.
std::vector<std::uint8_t> EncodeIco(const std::vector<const CCanvas*>& pictures);

} // namespace Tools
} // namespace Quorix

#endif
