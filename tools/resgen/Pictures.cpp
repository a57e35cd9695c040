// Drawing of the demonstration program's pictures. Integer arithmetic only, so every compiler makes the same bytes.
#include "tools/resgen/Pictures.h"

#include <cstdint>

namespace Quorix
{
namespace Tools
{

namespace
{

// The named colours of the toolbar glyphs, once rich and once from the 16 standard colours.
struct GlyphPalette
{
    Rgba background; // mask colour or button face
    Rgba outline;    // frames of sheets and boxes
    Rgba paper;      // inside of sheets
    Rgba header;     // header bands, tree items
    Rgba headerSoft; // a header row inside a table
    Rgba line;       // grid and tree lines
    Rgba separator;  // the bar under fixed rows
    Rgba red;
    Rgba green;
    Rgba blue;
    Rgba yellow;
    Rgba sky;
    Rgba hill; // the far hill of the picture glyph
};

const GlyphPalette kRichGlyphs = {kToolbarMask,       Rgb(56, 62, 74),    Rgb(255, 255, 255), Rgb(62, 112, 186),
                                  Rgb(196, 216, 242), Rgb(120, 128, 140), Rgb(30, 48, 88),    Rgb(214, 58, 48),
                                  Rgb(62, 162, 72),   Rgb(52, 98, 214),   Rgb(246, 196, 36),  Rgb(150, 200, 242),
                                  Rgb(36, 118, 52)};

const GlyphPalette kStandardGlyphs = {kToolbarFace16,   Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(0, 0, 128),
                                      Rgb(0, 255, 255), Rgb(128, 128, 128), Rgb(0, 0, 0),       Rgb(255, 0, 0),
                                      Rgb(0, 255, 0),   Rgb(0, 0, 255),     Rgb(255, 255, 0),   Rgb(0, 255, 255),
                                      Rgb(0, 128, 0)};

// A one-pixel frame around the pixels [x0, x1) x [y0, y1) filled with `inside`.
void FramedBox(CCanvas& c, int x0, int y0, int x1, int y1, Rgba frame, Rgba inside)
{
    c.Fill(PixelBox(x0, y0, x1, y1), frame);
    c.Fill(PixelBox(x0 + 1, y0 + 1, x1 - 1, y1 - 1), inside);
}

// The tree button with the parent item beside it; the plus or minus says what a click does.
void TreeButton(CCanvas& c, const GlyphPalette& p, bool plus)
{
    FramedBox(c, 2, 2, 13, 13, p.outline, p.paper);
    c.Fill(PixelBox(5, 7, 10, 8), p.header);
    if (plus)
        c.Fill(PixelBox(7, 5, 8, 10), p.header);
    FramedBox(c, 14, 4, 23, 10, p.outline, p.header);
}

void ExpandGlyph(CCanvas& c, const GlyphPalette& p)
{
    TreeButton(c, p, true);
    // The children the expansion shows, hanging from the button by tree lines.
    c.Fill(PixelBox(7, 13, 8, 21), p.line);
    c.Fill(PixelBox(8, 15, 12, 16), p.line);
    c.Fill(PixelBox(8, 20, 12, 21), p.line);
    FramedBox(c, 12, 13, 23, 18, p.outline, p.headerSoft);
    FramedBox(c, 12, 18, 23, 23, p.outline, p.headerSoft);
}

void CollapseGlyph(CCanvas& c, const GlyphPalette& p)
{
    TreeButton(c, p, false);
    // Folded children: an arrow pointing up into the button.
    c.Fill(Triangle{{7 * kSub + kSub / 2, 13 * kSub, 2 * kSub}, {14 * kSub, 20 * kSub, 20 * kSub}}, p.header);
    c.Fill(PixelBox(6, 20, 9, 23), p.header);
}

void LinesGlyph(CCanvas& c, const GlyphPalette& p)
{
    FramedBox(c, 2, 3, 22, 21, p.outline, p.paper);
    c.Fill(PixelBox(3, 4, 21, 8), p.headerSoft);
    for (int y : {8, 12, 16})
        c.Fill(PixelBox(3, y, 21, y + 1), p.outline);
    for (int x : {8, 15})
        c.Fill(PixelBox(x, 4, x + 1, 20), p.outline);
}

void IconsGlyph(CCanvas& c, const GlyphPalette& p)
{
    FramedBox(c, 2, 4, 22, 20, p.outline, p.sky);
    const Box inside = PixelBox(3, 5, 21, 19);
    c.Fill(Disc(16 * kSub, 9 * kSub, 3 * kSub), p.yellow);
    const Ellipse farHill{17 * kSub, 21 * kSub, 8 * kSub, 7 * kSub};
    const Ellipse nearHill{8 * kSub, 22 * kSub, 9 * kSub, 8 * kSub};
    c.Fill([&](int sx, int sy) { return inside(sx, sy) && farHill(sx, sy); }, p.hill);
    c.Fill([&](int sx, int sy) { return inside(sx, sy) && nearHill(sx, sy); }, p.green);
}

void ColoursGlyph(CCanvas& c, const GlyphPalette& p)
{
    struct Spot
    {
        int cx; // sub-pixels
        int cy; // sub-pixels
        Rgba colour;
    };
    const Spot spots[] = {{9 * kSub, 9 * kSub, p.red}, {15 * kSub, 9 * kSub, p.green}, {12 * kSub, 15 * kSub, p.blue}};
    for (const Spot& s : spots)
    {
        c.Fill(Disc(s.cx, s.cy, 6 * kSub), p.outline);
        c.Fill(Disc(s.cx, s.cy, 5 * kSub), s.colour);
    }
}

void FixedContentGlyph(CCanvas& c, const GlyphPalette& p)
{
    FramedBox(c, 2, 3, 22, 21, p.outline, p.paper);
    c.Fill(PixelBox(3, 4, 21, 11), p.header);
    c.Fill(PixelBox(3, 7, 21, 8), p.headerSoft);
    c.Fill(PixelBox(3, 11, 21, 13), p.separator);
    for (int y : {16, 19})
        c.Fill(PixelBox(3, y, 21, y + 1), p.line);
    // The pin that holds the top rows in place.
    c.Fill(Disc(19 * kSub, 5 * kSub, 4 * kSub), p.outline);
    c.Fill(Disc(19 * kSub, 5 * kSub, 3 * kSub), p.red);
}

// Half a turn of the coin in six steps of 30 degrees, scaled by 1024: |cos| squeezes the face; sin moves it across
// the coin's thickness, and past the quarter turn the other face shows, on the other side of the edge.
const int kTurnCos[kAnimationFrameCount] = {1024, 887, 512, 0, 512, 887};
const int kFaceShift[kAnimationFrameCount] = {0, 512, 887, 1024, -887, -512};

// One frame: the coin's face is an ellipse squeezed by the turn, its edge the band the face sweeps over the
// coin's thickness.
void CoinFrame(CCanvas& c, int frame)
{
    const Rgba edge = Rgb(150, 98, 12);
    const Rgba rim = Rgb(196, 138, 22);
    const Rgba face = Rgb(238, 186, 44);
    const Rgba engraving = Rgb(186, 128, 18);
    const Rgba shine = Rgb(252, 226, 132);
    const int cx = 8 * kSub;
    const int cy = 8 * kSub;
    const int radius = 7 * kSub;
    const int thicknessHalf = kSub * 3 / 2;
    const int cosT = kTurnCos[frame];
    const int halfWidth = radius * cosT / 1024;
    const int shift = thicknessHalf * kFaceShift[frame] / 1024; // face centre offset from the coin centre
    const int sweep = shift < 0 ? -shift : shift;               // the edge band spans [-sweep, sweep]

    // Points of the face ellipse scaled by k/8 around the face centre, tested without dividing by the width.
    auto inFace = [&](int sx, int sy, int eighths)
    {
        const std::int64_t dx = std::int64_t(sx - cx - shift) * 1024;
        const std::int64_t dy = sy - cy;
        const std::int64_t r = std::int64_t(radius) * eighths / 8;
        return dx * dx + dy * dy * cosT * cosT <= r * r * cosT * cosT;
    };
    auto inBand = [&](int sx, int sy)
    {
        const int dx = sx - cx;
        const int dy = sy - cy;
        if (dy < -radius || dy > radius)
            return false;
        const int nearest = dx < -sweep ? -sweep : (dx > sweep ? sweep : dx);
        const std::int64_t off = dx - nearest;
        const std::int64_t a = halfWidth;
        const std::int64_t r = radius;
        return off * off * r * r + std::int64_t(dy) * dy * a * a <= a * a * r * r;
    };
    c.Fill(inBand, edge);
    if (cosT == 0)
        return;
    c.Fill([&](int sx, int sy) { return inFace(sx, sy, 8); }, rim);
    c.Fill([&](int sx, int sy) { return inFace(sx, sy, 6); }, face);
    c.Fill([&](int sx, int sy) { return inFace(sx, sy, 4) && !inFace(sx, sy, 3); }, engraving);
    // The light falls from the upper left and stays there while the coin turns.
    c.Fill([&](int sx, int sy) { return inFace(sx, sy, 6) && !inFace(sx, sy, 5) && sx < cx + shift && sy < cy; },
           shine);
}

// Deterministic pseudo-random numbers (a linear congruential generator with fixed constants).
class CSequence
{
public:
    explicit CSequence(std::uint32_t seed) : m_state(seed) {}
    int Next(int range)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return int((m_state >> 8) % std::uint32_t(range));
    }

private:
    std::uint32_t m_state; // the generator's state, advanced by every draw
};

int Blend(int from, int to, std::int64_t num, std::int64_t den)
{
    return int(from + (to - from) * num / den);
}

} // namespace

CCanvas MakeToolbarStrip(bool trueColour)
{
    const GlyphPalette& p = trueColour ? kRichGlyphs : kStandardGlyphs;
    typedef void (*GlyphPainter)(CCanvas&, const GlyphPalette&);
    const GlyphPainter painters[kToolbarGlyphCount] = {&ExpandGlyph, &CollapseGlyph, &LinesGlyph,
                                                       &IconsGlyph,  &ColoursGlyph,  &FixedContentGlyph};
    CCanvas strip(kToolbarGlyphPx * kToolbarGlyphCount, kToolbarGlyphPx, p.background, true);
    for (int i = 0; i < kToolbarGlyphCount; ++i)
    {
        CCanvas glyph(kToolbarGlyphPx, kToolbarGlyphPx, p.background, true);
        painters[i](glyph, p);
        strip.Blit(glyph, i * kToolbarGlyphPx, 0);
    }
    return strip;
}

CCanvas MakePriceAnimation()
{
    CCanvas strip(kAnimationFramePx * kAnimationFrameCount, kAnimationFramePx, kAnimationMask, true);
    for (int i = 0; i < kAnimationFrameCount; ++i)
    {
        CCanvas frame(kAnimationFramePx, kAnimationFramePx, kAnimationMask, true);
        CoinFrame(frame, i);
        strip.Blit(frame, i * kAnimationFramePx, 0);
    }
    return strip;
}

CCanvas MakeBackground()
{
    const int w = kBackgroundWidthPx;
    const int h = kBackgroundHeightPx;
    const Rgba from = Rgb(222, 234, 248); // top left: a cool light blue
    const Rgba to = Rgb(250, 244, 228);   // bottom right: warm cream
    const int kStripePeriodPx = 24;       // faint diagonal pinstripes
    const int kStripeDarkening = 3;
    CCanvas picture(w, h, from, false);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const std::int64_t num = std::int64_t(x) * h + std::int64_t(y) * w;
            const std::int64_t den = 2 * std::int64_t(w) * h;
            const int stripe = (x + y) % kStripePeriodPx < 2 ? kStripeDarkening : 0;
            picture.Set(x, y,
                        Rgb(Blend(from.r, to.r, num, den) - stripe, Blend(from.g, to.g, num, den) - stripe,
                            Blend(from.b, to.b, num, den) - stripe));
        }
    }
    // Soft light spots, brighter towards their centres, some tinted blue.
    CSequence random(20240611u);
    const int kSpotCount = 14;
    for (int i = 0; i < kSpotCount; ++i)
    {
        const int cx = random.Next(w);
        const int cy = random.Next(h);
        const int r = 60 + random.Next(140);
        const bool blue = random.Next(3) == 0;
        const int strength = 8 + random.Next(9); // 32nds of the way to the tint at the centre
        const Rgba tint = blue ? Rgb(190, 212, 248) : Rgb(255, 255, 255);
        const std::int64_t r2 = std::int64_t(r) * r;
        for (int y = cy - r < 0 ? 0 : cy - r; y < h && y <= cy + r; ++y)
        {
            for (int x = cx - r < 0 ? 0 : cx - r; x < w && x <= cx + r; ++x)
            {
                const std::int64_t d2 = std::int64_t(x - cx) * (x - cx) + std::int64_t(y - cy) * (y - cy);
                if (d2 >= r2)
                    continue;
                // (1 - d^2/r^2)^2 * strength/32 of the way to the tint: soft edges, no visible rim.
                const std::int64_t fall = (r2 - d2) * (r2 - d2) * strength;
                const std::int64_t fallDen = r2 * r2 * 32;
                const Rgba old = picture.Get(x, y);
                picture.Set(x, y,
                            Rgb(Blend(old.r, tint.r, fall, fallDen), Blend(old.g, tint.g, fall, fallDen),
                                Blend(old.b, tint.b, fall, fallDen)));
            }
        }
    }
    return picture;
}

CCanvas MakeApplicationIcon(int size)
{
    // Design units: 1/64 of the icon's side.
    auto u = [size](int d) { return d * kSub * size / 64; };
    CCanvas icon(size, size, Rgba{0, 0, 0, 0}, false);
    icon.Fill(RoundBox{u(4), u(8), u(56), u(58), u(5)}, Rgb(40, 70, 120));
    icon.Fill(Box{u(7), u(11), u(53), u(55)}, Rgb(255, 255, 255));
    icon.Fill(Box{u(7), u(11), u(53), u(21)}, Rgb(62, 112, 186));
    icon.Fill(Box{u(7), u(30), u(53), u(39)}, Rgb(226, 236, 250));
    for (int y : {29, 38, 47})
        icon.Fill(Box{u(7), u(y), u(53), u(y + 2)}, Rgb(176, 188, 204));
    icon.Fill(Box{u(22), u(21), u(24), u(55)}, Rgb(176, 188, 204));
    // The coin of the price animation.
    icon.Fill(Disc(u(46), u(46), u(15)), Rgb(150, 98, 12));
    icon.Fill(Disc(u(46), u(46), u(13)), Rgb(238, 186, 44));
    icon.Fill(Ring{u(46), u(46), u(7), u(9)}, Rgb(186, 128, 18));
    icon.Fill(Disc(u(41), u(41), u(3)), Rgb(252, 226, 132));
    return icon;
}

CCanvas MakeDocumentIcon(int size)
{
    auto u = [size](int d) { return d * kSub * size / 64; };
    CCanvas icon(size, size, Rgba{0, 0, 0, 0}, false);
    // A page with its top right corner folded down.
    auto page = [&](int inset)
    {
        const Box left{u(10 + inset), u(4 + inset), u(40), u(60 - inset)};
        const Box right{u(10 + inset), u(16), u(54 - inset), u(60 - inset)};
        const Triangle corner{{u(40), u(54 - inset), u(40)}, {u(4 + inset), u(16), u(16)}};
        return [=](int sx, int sy) { return left(sx, sy) || right(sx, sy) || corner(sx, sy); };
    };
    icon.Fill(page(0), Rgb(84, 92, 108));
    icon.Fill(page(2), Rgb(255, 255, 255));
    icon.Fill(Triangle{{u(40), u(40), u(54)}, {u(4), u(18), u(18)}}, Rgb(84, 92, 108));
    icon.Fill(Triangle{{u(42), u(42), u(50)}, {u(8), u(16), u(16)}}, Rgb(214, 220, 230));
    icon.Fill(Box{u(16), u(22), u(48), u(29)}, Rgb(62, 112, 186));
    for (int y : {34, 41, 48})
        icon.Fill(Box{u(16), u(y), u(48), u(y + 3)}, Rgb(150, 164, 184));
    return icon;
}

} // namespace Tools
} // namespace Quorix
