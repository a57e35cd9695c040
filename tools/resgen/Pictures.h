// The pictures of the demonstration program: toolbar glyphs, the price animation, the background and the icons.
#ifndef TOOLS_RESGEN_PICTURES_H
#define TOOLS_RESGEN_PICTURES_H

#include "tools/resgen/Canvas.h"

namespace Quorix
{
namespace Tools
{

const int kToolbarGlyphPx = 24;
const int kToolbarGlyphCount = 6;
const int kAnimationFramePx = 16;
const int kAnimationFrameCount = 6;
const int kBackgroundWidthPx = 800;
const int kBackgroundHeightPx = 640;

// Mask colours: the frame loads the true-colour toolbar strip masked with magenta and the animation strip masked
// with white, so no glyph pixel may have these colours. The 16-colour strip uses the classic button face grey.
const Rgba kToolbarMask = {255, 0, 255, 255};
const Rgba kAnimationMask = {255, 255, 255, 255};
const Rgba kToolbarFace16 = {192, 192, 192, 255};

// The six toolbar glyphs side by side, in button order: expand, collapse, lines, icons, colours, fixed content.
// trueColour: the rich strip on magenta; false: the same shapes in the 16 standard colours on button-face grey.
CCanvas MakeToolbarStrip(bool trueColour);

// Six frames of a coin turning half a revolution, on white, left to right; played in a loop.
CCanvas MakePriceAnimation();

// A light, soft picture for the grid to show through its rows.
CCanvas MakeBackground();

// The application icon (a table with a gold coin) and the document icon (a page with a table), size x size
// pixels on transparent ground.
CCanvas MakeApplicationIcon(int size);
CCanvas MakeDocumentIcon(int size);

} // namespace Tools
} // namespace Quorix

#endif
