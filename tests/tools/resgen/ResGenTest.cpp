// The resource generator: the committed pictures are its output, its masked strips have clean edges, and its
// encoders refuse what they cannot write.
#include "tools/resgen/Canvas.h"
#include "tools/resgen/Encoders.h"
#include "tools/resgen/Pictures.h"
#include "tools/resgen/ResourceFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace Quorix::Tools;

// Holds the resource generator to the files in the resource folder and to its own limits. Two
// tests load that folder through ReadFile and compare contents and file names with what
// GenerateResourceFiles returns; the other two stay in memory and look at strip pixels and encoder
// results. A file that cannot be opened reads as empty, so callers have to rule out emptiness
// themselves.
std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The build compiles the committed files, so a generator change without regenerate.sh must show here.
TEST(ResGen, CommittedPicturesAreWhatTheGeneratorMakes)
{
    for (const CGeneratedFile& file : GenerateResourceFiles())
    {
        // Without this check, an empty generated file would match a committed one that is missing.
        ASSERT_FALSE(file.bytes.empty()) << file.name;
        const std::vector<std::uint8_t> committed = ReadFile(std::string(QX_DEMO_RES_DIR) + "/" + file.name);
        // The sizes are compared separately so that a failure prints both numbers, while the byte
        // comparison reports just the name instead of dumping the contents.
        EXPECT_EQ(file.bytes.size(), committed.size()) << file.name;
        EXPECT_TRUE(file.bytes == committed) << file.name << " differs: run tools/resgen/regenerate.sh";
    }
}

TEST(ResGen, ResourceScriptUsesExactlyTheGeneratedFiles)
{
    const std::vector<std::uint8_t> script = ReadFile(std::string(QX_DEMO_RES_DIR) + "/Tavolin.rc");
    ASSERT_FALSE(script.empty());
    const std::string text(script.begin(), script.end());
    std::set<std::string> used;
    // Matches quoted bare names with a lower-case extension; a name with a folder in front is not
    // picked up. Group 1 leaves out the quotes.
    const std::regex fileName("\"([A-Za-z0-9_]+\\.(bmp|ico))\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), fileName); it != std::sregex_iterator(); ++it)
        used.insert((*it)[1].str());
    std::set<std::string> generated;
    for (const CGeneratedFile& file : GenerateResourceFiles())
        generated.insert(file.name);
    // Equality works both ways: a generated file the script omits fails, and so does a script
    // entry nobody generates. Repeated mentions collapse in the set.
    EXPECT_EQ(generated, used);
}

// A mask colour that bled into a shape's border would leave a fringe around every toolbar image and icon frame.
TEST(ResGen, MaskedStripsHaveNoFringes)
{
    struct Case
    {
        const char* name;
        CCanvas strip;
        Rgba mask;
    };
    const Case cases[] = {
        {"toolbar, true colour", MakeToolbarStrip(true), kToolbarMask},
        {"toolbar, 16 colours", MakeToolbarStrip(false), kToolbarFace16},
        {"price animation", MakePriceAnimation(), kAnimationMask},
    };
    const int kMinDistance = 60; // sum of channel differences from the mask
    for (const Case& c : cases)
    {
        int near = 0;
        for (int y = 0; y < c.strip.GetHeight(); ++y)
        {
            for (int x = 0; x < c.strip.GetWidth(); ++x)
            {
                const Rgba p = c.strip.Get(x, y);
                const int distance = std::abs(p.r - c.mask.r) + std::abs(p.g - c.mask.g) + std::abs(p.b - c.mask.b);
                // A pixel equal to the mask is background; one that is merely close to it is a
                // fringe. Being off by 19 in each channel gives 57 and counts, off by 20 gives 60
                // and passes.
                near += p != c.mask && distance < kMinDistance ? 1 : 0;
            }
        }
        EXPECT_EQ(0, near) << c.name;
    }
}

TEST(ResGen, EncodersRefuseWhatTheyCannotWrite)
{
    // The pictures isolate one reason for refusal each: `wide` is small enough but not square,
    // `huge` is square but one pixel too large.
    const CCanvas square(16, 16, Rgb(10, 20, 30), false);
    const CCanvas empty(0, 0, Rgb(0, 0, 0), false);
    const CCanvas wide(32, 16, Rgb(0, 0, 0), false);
    const CCanvas huge(257, 257, Rgb(0, 0, 0), false);
    CCanvas standard(4, 1, kStandardPalette[3], true);
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"8 bits per pixel", EncodeBmp(square, 8)},
        {"empty picture", EncodeBmp(empty, 24)},
        {"4 bits with a colour outside the palette", EncodeBmp(square, 4)},
        {"icon without pictures", EncodeIco({})},
        {"icon from a null picture", EncodeIco({&square, nullptr})},
        {"icon that is not square", EncodeIco({&wide})},
        {"icon wider than 256", EncodeIco({&huge})},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.bytes.empty()) << c.name;
    // Shows that the encoder does not simply refuse everything. The sum is file header, info
    // header, 16 palette entries of 4 bytes and one row, whose 4 pixels need 2 bytes and are
    // padded to 4, so 122 in total.
    EXPECT_EQ(14u + 40 + 16 * 4 + 4, EncodeBmp(standard, 4).size()) << "palette colours encode at 4 bits";
}

} // namespace
