// A minimal PNG encoder: signature, IHDR, one IDAT of stored deflate blocks, IEND.
#include "support/PngWriter.h"

#include <windows.h>

#include <cstdio>

namespace QxTest
{

namespace
{
// Turns RGBA pixels into a PNG image in memory and can save it to disk. EncodePng puts a filter
// byte before each pixel row, StoredZlib wraps the rows in uncompressed blocks closed by an
// Adler-32, and PutChunk frames each part with its length and CRC-32. An empty result means
// refusal, and WritePng then returns before it opens a file.
const int kMaxSidePx = 16384;
const std::size_t kMaxStoredBlockBytes = 65535; // LEN of a stored deflate block is 16 bits
const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
const std::uint8_t kBitDepth = 8;
const std::uint8_t kColourTypeRgba = 6;
const std::uint8_t kFilterNone = 0;
const std::uint8_t kZlibHeader[2] = {0x78, 0x01}; // deflate, 32 KiB window, no dictionary, fastest level

// Most significant byte first, as PNG and the zlib trailer require: 640 (0x280) becomes 00 00 02
// 80.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(std::uint8_t(v >> 24));
    out.push_back(std::uint8_t(v >> 16));
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data)
{
    PutU32(out, std::uint32_t(data.size()));
    // The CRC covers the type and the data but not the length, so its start is noted after the
    // length is written.
    const std::size_t crcStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc32(out.data() + crcStart, out.size() - crcStart));
}

// The zlib stream of `raw` in stored blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw)
{
    std::vector<std::uint8_t> z(kZlibHeader, kZlibHeader + 2);
    std::size_t pos = 0;
    // The body runs at least once, so empty input still gets a final block. 150000 bytes become
    // blocks of 65535, 65535 and 18930, with only the last one flagged.
    do
    {
        const std::size_t len = raw.size() - pos < kMaxStoredBlockBytes ? raw.size() - pos : kMaxStoredBlockBytes;
        const bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0); // BFINAL, BTYPE 00 (stored)
        // LEN and its one's complement go low byte first, unlike the checksum after the blocks: 5
        // gives 05 00 FA FF.
        z.push_back(std::uint8_t(len));
        z.push_back(std::uint8_t(len >> 8));
        z.push_back(std::uint8_t(~len));
        z.push_back(std::uint8_t(~len >> 8));
        z.insert(z.end(), raw.begin() + std::ptrdiff_t(pos), raw.begin() + std::ptrdiff_t(pos + len));
        pos += len;
    } while (pos < raw.size());
    PutU32(z, Adler32(raw.data(), raw.size()));
    return z;
}
} // namespace

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
    {
        crc ^= data[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::uint8_t* data, std::size_t size)
{
    const std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::size_t i = 0; i < size; ++i)
    {
        // Reducing at every step keeps both sums below 65521, so each fits its 16-bit half. The
        // single byte 97 gives a = 98 and b = 98, hence 0x00620062.
        a = (a + data[i]) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba)
{
    // The signs are tested before the casts, which would turn a negative side into a huge size. At
    // the limit the pixels take 2^30 bytes, which still fits a 32-bit size and the chunk length.
    if (width <= 0 || height <= 0 || width > kMaxSidePx || height > kMaxSidePx ||
        rgba.size() != std::size_t(width) * std::size_t(height) * 4)
        return {};
    const std::size_t rowBytes = std::size_t(width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * std::size_t(height));
    for (int y = 0; y < height; ++y)
    {
        raw.push_back(kFilterNone);
        const auto row = rgba.begin() + std::ptrdiff_t(rowBytes * std::size_t(y));
        raw.insert(raw.end(), row, row + std::ptrdiff_t(rowBytes));
    }

    std::vector<std::uint8_t> png(kSignature, kSignature + sizeof(kSignature));
    std::vector<std::uint8_t> header;
    PutU32(header, std::uint32_t(width));
    PutU32(header, std::uint32_t(height));
    header.push_back(kBitDepth);
    header.push_back(kColourTypeRgba);
    header.push_back(0); // compression: deflate
    header.push_back(0); // filter method: adaptive
    header.push_back(0); // no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    return png;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba)
{
    const std::vector<std::uint8_t> png = EncodePng(width, height, rgba);
    if (png.empty())
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // fclose comes first in the expression, so the file is closed even after a short write, and a
    // failed final flush also counts as failure.
    return std::fclose(file) == 0 && written;
}

std::string ArtifactPath(const std::string& name)
{
    CreateDirectoryA(QX_ARTIFACTS_DIR, nullptr); // fails harmlessly when it exists
    return std::string(QX_ARTIFACTS_DIR) + "/" + name;
}

} // namespace QxTest
