// Which picture goes into which file, at which depth.
#include "tools/resgen/ResourceFiles.h"

#include "tools/resgen/Encoders.h"
#include "tools/resgen/Pictures.h"

namespace Quorix
{
namespace Tools
{

namespace
{
// Pairs each picture with a file name and an encoding, all in memory; an encoder's refusal travels
// on as empty bytes, which main reports as a failure.
const int kSmallIconPx = 16;
const int kLargeIconPx = 32;

// EncodeIco takes pointers, so both canvases stay in named locals until it returns. The large
// image comes first in the file.
std::vector<std::uint8_t> Icon(CCanvas (*make)(int))
{
    const CCanvas large = make(kLargeIconPx);
    const CCanvas small = make(kSmallIconPx);
    return EncodeIco({&large, &small});
}
} // namespace

std::vector<CGeneratedFile> GenerateResourceFiles()
{
    return {
        {"Toolbar.bmp", EncodeBmp(MakeToolbarStrip(false), 4)},
        {"ToolbarTrueColor.bmp", EncodeBmp(MakeToolbarStrip(true), 24)},
        {"Background.bmp", EncodeBmp(MakeBackground(), 32)},
        {"PriceAnimation.bmp", EncodeBmp(MakePriceAnimation(), 24)},
        {"Tavolin.ico", Icon(&MakeApplicationIcon)},
        {"TavolinDoc.ico", Icon(&MakeDocumentIcon)},
    };
}

} // namespace Tools
} // namespace Quorix
