// PNG files from RGBA pixels, for tests that save what they rendered under the build's artifacts/ folder.
#ifndef TESTS_SUPPORT_PNGWRITER_H
#define TESTS_SUPPORT_PNGWRITER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace QxTest
{

// A PNG file image of 8-bit RGBA pixels: rgba holds width * height * 4 bytes (r, g, b, a), top row first. The
// image data is a zlib stream of stored (uncompressed) deflate blocks, so no compression library is needed.
// Empty when a side is not positive, the image is larger than 16384 x 16384 or rgba has the wrong size.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

// Writes EncodePng's result to `path`; false when encoding or writing fails.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

// The checksums PNG uses: CRC-32 of chunks (polynomial 0xEDB88320) and Adler-32 of the zlib stream.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);
std::uint32_t Adler32(const std::uint8_t* data, std::size_t size);

// The path of `name` in the build's artifacts/ folder, which is created when missing.
std::string ArtifactPath(const std::string& name);

} // namespace QxTest

#endif
