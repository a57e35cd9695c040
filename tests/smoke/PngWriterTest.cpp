// The PNG writer makes files other programs can read: exact chunk layout, checksums and stored deflate blocks.
#include "support/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using QxTest::EncodePng;

// PNG stores numbers with the high byte first, so 0, 0, 0, 13 reads as 13. Each byte is widened
// before its shift, as a top byte such as 0x89 would not fit a signed int. The caller makes sure
// that four bytes exist at the position.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// Taking int lets character literals and values such as 0x89 stand in one list without narrowing
// errors; only the low eight bits are kept.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> out;
    for (int v : values)
        out.push_back(std::uint8_t(v));
    return out;
}

// The range must lie inside the vector, since the iterators are not checked here.
std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t size)
{
    return std::vector<std::uint8_t>(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + size));
}

TEST(PngWriter, ChecksumsMatchTheStandardCheckValues)
{
    const char digits[] = "123456789";
    // The length 9 leaves out the terminating zero of the string.
    EXPECT_EQ(0xCBF43926u, QxTest::Crc32(reinterpret_cast<const std::uint8_t*>(digits), 9));
    const char word[] = "Wikipedia";
    EXPECT_EQ(0x11E60398u, QxTest::Adler32(reinterpret_cast<const std::uint8_t*>(word), 9));
    EXPECT_EQ(1u, QxTest::Adler32(nullptr, 0)) << "Adler-32 starts at 1";
}

// One opaque red pixel and one half-transparent blue one: every byte of the file is known.
TEST(PngWriter, TwoPixelImageHasTheExactFileLayout)
{
    // The stored block holds 1 filter byte and 2 pixels of 4 bytes, so 9. IDAT adds 2 bytes of
    // zlib header, 5 of block header and 4 of Adler-32, which makes 20. The block length is low
    // byte first, unlike the chunk lengths.
    const std::vector<std::uint8_t> png = EncodePng(2, 1, Bytes({255, 0, 0, 255, 0, 0, 255, 128}));
    const std::vector<std::uint8_t> expected =
        Bytes({0x89, 'P',  'N',  'G',  '\r', '\n', 0x1A, '\n',                           // signature
               0,    0,    0,    13,   'I',  'H',  'D',  'R',                            // IHDR, 13 bytes
               0,    0,    0,    2,    0,    0,    0,    1,    8,    6,    0,    0,   0, // 2 x 1, 8-bit RGBA
               0xF4, 0x22, 0x7F, 0x8A,                                                   // CRC of IHDR
               0,    0,    0,    20,   'I',  'D',  'A',  'T',                            // IDAT, 20 bytes
               0x78, 0x01,                                                               // zlib header
               0x01, 9,    0,    0xF6, 0xFF,                                             // last stored block, 9 bytes
               0,    255,  0,    0,    255,  0,    0,    255,  128,                      // filter byte, two pixels
               0x0F, 0x7A, 0x03, 0x7E, 0x4A, 0x6E, 0x70, 0x0C,                           // Adler-32, CRC of IDAT
               0,    0,    0,    0,    'I',  'E',  'N',  'D',  0xAE, 0x42, 0x60, 0x82});
    EXPECT_EQ(expected, png);
}

// A picture whose rows need more than one stored block: the blocks chain up to exactly the filtered rows.
TEST(PngWriter, LargeImageSplitsIntoStoredBlocksThatRebuildTheRows)
{
    const int w = 200;
    const int h = 100; // 100 rows of 1 + 800 bytes: one full block of 65535 bytes and one of 14565
    std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
    // The product alone repeats every 256 bytes; the slowly growing second term breaks that
    // period, so misplaced data is more likely to show.
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = std::uint8_t(i * 7 + i / 1000);
    const std::vector<std::uint8_t> png = EncodePng(w, h, rgba);
    // 41 bytes cover the signature, IHDR and the length and type of IDAT, which are read next.
    ASSERT_GT(png.size(), 41u);

    // IHDR takes 25 bytes: 4 for the length, 4 for the type, 13 of data and 4 for the CRC.
    const std::size_t idat = 8 + 25; // after the signature and IHDR
    ASSERT_EQ(std::string("IDAT"), std::string(png.begin() + idat + 4, png.begin() + idat + 8));
    const std::uint32_t idatSize = ReadU32(png, idat);
    // A chunk's CRC covers its type and data but not its length, hence the start at idat + 4 and
    // the 4 extra bytes.
    EXPECT_EQ(ReadU32(png, idat + 8 + idatSize), QxTest::Crc32(png.data() + idat + 4, idatSize + 4));
    // Each chunk has 12 bytes around its data, and IEND has no data.
    EXPECT_EQ(png.size(), idat + 12 + idatSize + 12) << "IEND follows IDAT";

    std::vector<std::uint8_t> rows;
    std::vector<std::size_t> blockSizes;
    // Skips the chunk's length and type, then the two zlib header bytes.
    std::size_t at = idat + 8 + 2;
    bool last = false;
    // Ends at the block flagged as last, or when another 5-byte block header no longer fits in
    // IDAT.
    while (!last && at + 5 <= idat + 8 + idatSize)
    {
        // Bit 0 marks the last block; bits 1 and 2 give the block type, where 0 means stored.
        last = (png[at] & 1) != 0;
        EXPECT_EQ(0, png[at] & 6) << "stored block";
        const std::size_t len = png[at + 1] | std::size_t(png[at + 2]) << 8;
        const std::size_t nlen = png[at + 3] | std::size_t(png[at + 4]) << 8;
        // For the second block LEN is 0x38E5 and NLEN 0xC71A, and their exclusive or is 0xFFFF.
        EXPECT_EQ(0xFFFFu, len ^ nlen) << "NLEN is the complement of LEN";
        const std::vector<std::uint8_t> block = Slice(png, at + 5, len);
        rows.insert(rows.end(), block.begin(), block.end());
        blockSizes.push_back(len);
        at += 5 + len;
    }
    EXPECT_EQ((std::vector<std::size_t>{65535, 14565}), blockSizes);
    // Asserted because the loop below indexes rows by this size.
    ASSERT_EQ(std::size_t(h) * (1 + w * 4), rows.size());
    for (int y = 0; y < h; ++y)
    {
        // A row takes 801 bytes here but 800 in the source, so row 1 has its filter byte at 801
        // and its pixels from 802.
        EXPECT_EQ(0, rows[std::size_t(y) * (1 + w * 4)]) << "row " << y << " has filter type none";
        EXPECT_EQ(0, std::memcmp(&rows[std::size_t(y) * (1 + w * 4) + 1], &rgba[std::size_t(y) * w * 4], w * 4))
            << "row " << y;
    }
    // The walk left the position just behind the last block, where the checksum starts. It covers
    // the filter bytes as well as the pixels.
    EXPECT_EQ(QxTest::Adler32(rows.data(), rows.size()), ReadU32(png, at));
}

TEST(PngWriter, RefusesImpossibleImages)
{
    struct Case
    {
        const char* name;
        int width;
        int height;
        std::size_t bytes;
    };
    // Each case breaks one rule where it can: zero width comes with its matching 0 bytes, 2 x 2
    // needs 16 and gets one less or one more, and the oversized side has the right byte count.
    const Case cases[] = {
        {"zero width", 0, 4, 0},
        {"negative height", 4, -1, 16},
        {"too few bytes", 2, 2, 15},
        {"too many bytes", 2, 2, 17},
        {"side beyond the limit", 16385, 1, 16385 * 4},
    };
    for (const Case& c : cases)
    {
        // The encoder reports refusal by an empty result, the file writer by returning false.
        EXPECT_TRUE(EncodePng(c.width, c.height, std::vector<std::uint8_t>(c.bytes)).empty()) << c.name;
        EXPECT_FALSE(QxTest::WritePng(QxTest::ArtifactPath("refused.png"), c.width, c.height,
                                      std::vector<std::uint8_t>(c.bytes)))
            << c.name;
    }
}

TEST(PngWriter, WritesTheEncodedBytesIntoTheArtifactsFolder)
{
    const std::vector<std::uint8_t> rgba = Bytes({10, 20, 30, 255, 40, 50, 60, 0, 70, 80, 90, 255, 1, 2, 3, 4});
    const std::string path = QxTest::ArtifactPath("smoke_png_2x2.png");
    ASSERT_TRUE(QxTest::WritePng(path, 2, 2, rgba));
    // Binary mode matters: text mode on Windows would alter the line ends and stop at the 0x1A in
    // the signature.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, file) << path;
    // The buffer is far larger than the 86 bytes this image encodes to, so one read takes the
    // whole file and the resize leaves just what was read.
    std::vector<std::uint8_t> read(4096);
    read.resize(std::fread(read.data(), 1, read.size(), file));
    std::fclose(file);
    EXPECT_EQ(EncodePng(2, 2, rgba), read);
}

} // namespace
