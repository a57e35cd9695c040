// An RGBA picture and the shapes the resource generator paints into it, in integer arithmetic only.
#ifndef TOOLS_RESGEN_CANVAS_H
#define TOOLS_RESGEN_CANVAS_H

#include <cstdint>
#include <vector>

namespace Quorix
{
namespace Tools
{

// Shapes are given in sub-pixels: kSub per pixel in each direction. Each pixel is sampled at kSamples x kSamples
// points, so a shape's edge covers a pixel in steps of 1/(kSamples * kSamples).
const int kSub = 8;
const int kSamples = 4;

struct Rgba
{
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;
};

inline bool operator==(const Rgba& x, const Rgba& y)
{
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

inline bool operator!=(const Rgba& x, const Rgba& y)
{
    return !(x == y);
}

// Opaque colour.
inline Rgba Rgb(int r, int g, int b)
{
    return Rgba{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 255};
}

// A width x height picture, top row first. The generator must give the same bytes with every compiler, so
// nothing here uses floating point.
//
// Edge mode: a picture with soft edges blends each shape by its coverage (icons, the background); a picture with
// hard edges paints a pixel fully or not at all, so a mask colour never bleeds into the shapes' borders
// (toolbar strips, the animation strip).
class CCanvas
{
public:
    CCanvas(int width, int height, Rgba fill, bool hardEdges);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool HasHardEdges() const { return m_hardEdges; }
    Rgba Get(int x, int y) const { return m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)]; }
    void Set(int x, int y, Rgba c) { m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] = c; }

    // Paints `c` over the pixels the shape covers; shape(sx, sy) answers whether a sub-pixel point lies inside.
    // Only the pixels of the clip box [x0, x1) x [y0, y1) are visited.
    template<class Shape> void Fill(const Shape& shape, Rgba c, int x0, int y0, int x1, int y1)
    {
        for (int y = y0 < 0 ? 0 : y0; y < y1 && y < m_height; ++y)
        {
            for (int x = x0 < 0 ? 0 : x0; x < x1 && x < m_width; ++x)
            {
                int covered = 0;
                for (int j = 0; j < kSamples; ++j)
                {
                    for (int i = 0; i < kSamples; ++i)
                    {
                        const int sx = x * kSub + (2 * i + 1) * kSub / (2 * kSamples);
                        const int sy = y * kSub + (2 * j + 1) * kSub / (2 * kSamples);
                        if (shape(sx, sy))
                            ++covered;
                    }
                }
                Paint(x, y, c, covered);
            }
        }
    }
    template<class Shape> void Fill(const Shape& shape, Rgba c) { Fill(shape, c, 0, 0, m_width, m_height); }

    // Copies `source` with its top left corner at (x, y), clipped to this picture.
    void Blit(const CCanvas& source, int x, int y);

private:
    // Blends c over one pixel by `covered` of kSamples * kSamples samples (source-over compositing).
    void Paint(int x, int y, Rgba c, int covered);

    int m_width;                // pixels
    int m_height;               // pixels
    bool m_hardEdges;           // true: a pixel is painted when at least half its samples are inside, else left
    std::vector<Rgba> m_pixels; // m_width * m_height, top row first
};

// Shapes, all in sub-pixels. Squares are compared in 64 bits: sub-pixel coordinates stay below 2^16.

// The half-open box [x0, x1) x [y0, y1).
struct Box
{
    int x0;
    int y0;
    int x1;
    int y1;
    bool operator()(int sx, int sy) const { return sx >= x0 && sx < x1 && sy >= y0 && sy < y1; }
};

// A pixel-aligned box: the pixels [x0, x1) x [y0, y1).
inline Box PixelBox(int x0, int y0, int x1, int y1)
{
    return Box{x0 * kSub, y0 * kSub, x1 * kSub, y1 * kSub};
}

// The axis-aligned ellipse around (cx, cy) with half axes rx and ry; a disc when they are equal.
struct Ellipse
{
    int cx;
    int cy;
    int rx;
    int ry;
    bool operator()(int sx, int sy) const
    {
        const std::int64_t dx = sx - cx;
        const std::int64_t dy = sy - cy;
        const std::int64_t ax = rx;
        const std::int64_t ay = ry;
        return dx * dx * ay * ay + dy * dy * ax * ax <= ax * ax * ay * ay;
    }
};

inline Ellipse Disc(int cx, int cy, int r)
{
    return Ellipse{cx, cy, r, r};
}

// The ring between two discs around one centre: inner radius excluded, outer included.
struct Ring
{
    int cx;
    int cy;
    int inner;
    int outer;
    bool operator()(int sx, int sy) const
    {
        const std::int64_t dx = sx - cx;
        const std::int64_t dy = sy - cy;
        const std::int64_t d2 = dx * dx + dy * dy;
        return d2 <= std::int64_t(outer) * outer && d2 > std::int64_t(inner) * inner;
    }
};

// The segment from (ax, ay) to (bx, by) drawn with round ends, `width` wide.
struct Stroke
{
    int ax;
    int ay;
    int bx;
    int by;
    int width;
    bool operator()(int sx, int sy) const
    {
        const std::int64_t ux = bx - ax;
        const std::int64_t uy = by - ay;
        const std::int64_t px = sx - ax;
        const std::int64_t py = sy - ay;
        const std::int64_t len2 = ux * ux + uy * uy;
        const std::int64_t half = width / 2;
        const std::int64_t along = px * ux + py * uy;
        if (len2 == 0 || along <= 0)
            return px * px + py * py <= half * half;
        if (along >= len2)
        {
            const std::int64_t qx = sx - bx;
            const std::int64_t qy = sy - by;
            return qx * qx + qy * qy <= half * half;
        }
        const std::int64_t cross = px * uy - py * ux;
        return cross * cross <= half * half * len2;
    }
};

// The triangle through three points, in either winding.
struct Triangle
{
    int x[3];
    int y[3];
    bool operator()(int sx, int sy) const
    {
        bool negative = false;
        bool positive = false;
        for (int i = 0; i < 3; ++i)
        {
            const int j = (i + 1) % 3;
            const std::int64_t side = std::int64_t(x[j] - x[i]) * (sy - y[i]) - std::int64_t(y[j] - y[i]) * (sx - x[i]);
            negative = negative || side < 0;
            positive = positive || side > 0;
        }
        return !(negative && positive);
    }
};

// The box [x0, x1) x [y0, y1) with corners rounded by radius r.
struct RoundBox
{
    int x0;
    int y0;
    int x1;
    int y1;
    int r;
    bool operator()(int sx, int sy) const
    {
        if (sx < x0 || sx >= x1 || sy < y0 || sy >= y1)
            return false;
        const int cx = sx < x0 + r ? x0 + r : (sx >= x1 - r ? x1 - r : sx);
        const int cy = sy < y0 + r ? y0 + r : (sy >= y1 - r ? y1 - r : sy);
        const std::int64_t dx = sx - cx;
        const std::int64_t dy = sy - cy;
        return dx * dx + dy * dy <= std::int64_t(r) * r;
    }
};

} // namespace Tools
} // namespace Quorix

#endif
