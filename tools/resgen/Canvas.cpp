// The picture the generator paints into: compositing of one covered pixel and copying between pictures.
#include "tools/resgen/Canvas.h"

namespace Quorix
{
namespace Tools
{

namespace
{
const int kSamplesPerPixel = kSamples * kSamples;

std::uint8_t Mix(int src, int srcA, int dst, int dstPart, int outA)
{
    // dstPart is the destination's remaining weight times 255, so both terms share the scale 255 * 255.
    const int numerator = src * srcA * 255 + dst * dstPart;
    const int denominator = outA * 255;
    const int mixed = (numerator + denominator / 2) / denominator;
    return std::uint8_t(mixed > 255 ? 255 : mixed); // the rounded alpha can be a hair below the exact one
}
} // namespace

CCanvas::CCanvas(int width, int height, Rgba fill, bool hardEdges)
    : m_width(width), m_height(height), m_hardEdges(hardEdges), m_pixels(std::size_t(width) * std::size_t(height), fill)
{
}

void CCanvas::Blit(const CCanvas& source, int x, int y)
{
    for (int j = 0; j < source.GetHeight(); ++j)
    {
        for (int i = 0; i < source.GetWidth(); ++i)
        {
            if (x + i >= 0 && x + i < m_width && y + j >= 0 && y + j < m_height)
                Set(x + i, y + j, source.Get(i, j));
        }
    }
}

void CCanvas::Paint(int x, int y, Rgba c, int covered)
{
    if (m_hardEdges)
    {
        if (covered * 2 < kSamplesPerPixel)
            return;
        covered = kSamplesPerPixel;
    }
    const int srcA = c.a * covered / kSamplesPerPixel;
    if (srcA == 0)
        return;
    const Rgba d = Get(x, y);
    const int dstPart = d.a * (255 - srcA);
    const int outA = srcA + (dstPart + 127) / 255;
    Rgba out;
    out.r = Mix(c.r, srcA, d.r, dstPart, outA);
    out.g = Mix(c.g, srcA, d.g, dstPart, outA);
    out.b = Mix(c.b, srcA, d.b, dstPart, outA);
    out.a = std::uint8_t(outA);
    Set(x, y, out);
}

} // namespace Tools
} // namespace Quorix
