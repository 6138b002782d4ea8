/*
 * Builds small TGA, WAVE and DDS files in memory as strings of bytes. Each format is a chain of
 * fixed-width fields, whose numbers go through ToLittleEndian, so the result does not depend on
 * the byte order of the machine.
 */
#include "tests/support/MediaFiles.h"

#include <climits>
#include <cmath>
#include <vector>

namespace Velk
{
namespace
{

std::string Word(std::uint64_t number)
{
    return ToLittleEndian(number, sizeof(std::uint32_t));
}

std::string HalfWord(std::uint64_t number)
{
    return ToLittleEndian(number, sizeof(std::uint16_t));
}

std::string ZeroWords(int count)
{
    return std::string(count * sizeof(std::uint32_t), '\0');
}

// A RIFF chunk: tag, size, body and a zero byte that makes an odd body even. The size leaves that
// byte out: a body of 3 bytes has size 3 but the chunk takes 12.
std::string MakeChunk(const std::string& tag, const std::string& body)
{
    return tag + Word(body.size()) + body + std::string(body.size() % 2, '\0');
}

} // namespace

std::string ToLittleEndian(std::uint64_t number, int byteCount)
{
    std::string bytes;
    // The shift must stay below 64 bits, so byteCount may be 8 at most. 0x1234 in 2 bytes gives 34
    // 12.
    for (int i = 0; i < byteCount; ++i)
        bytes += char(number >> (i * CHAR_BIT));
    return bytes;
}

// The span borrows the bytes, so the string behind the view must outlive it.
std::span<const std::uint8_t> AsBytes(std::string_view file)
{
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

std::string MakeTgaFile(Size size, std::span<const std::uint32_t> pixels)
{
    constexpr char trueColor = 2;
    constexpr char bitsPerPixel = 32;
    constexpr char topFirstWithAlpha = 0x28;
    // The header is 18 bytes: 4, then 8 of zeros for the rest of the colour map fields and the
    // origin, 2 each for width and height, and 1 each for depth and descriptor.
    std::string file = std::string{0, 0, trueColor, 0} + ZeroWords(2) + HalfWord(size.width) + HalfWord(size.height) +
                       bitsPerPixel + topFirstWithAlpha;
    // Lowest byte first turns 0xAARRGGBB into the blue, green, red, alpha order of TGA: 0xFF102030
    // becomes 30 20 10 FF.
    for (const std::uint32_t pixel : pixels)
        file += Word(pixel);
    return file;
}

std::string MakeTgaFile(Size size, std::uint32_t color)
{
    return MakeTgaFile(size, std::vector(size.width * size.height, color));
}

std::string MakeWaveFile(double seconds)
{
    constexpr int uncompressed = 1;
    constexpr int channelCount = 1;
    constexpr int samplesPerSecond = 1000;
    constexpr int bytesPerSample = 1;
    // Samples of 8 bits are unsigned in a WAVE file, so silence is the middle of the range, not
    // zero.
    constexpr char silence = '\x80';
    const std::string format = HalfWord(uncompressed) + HalfWord(channelCount) + Word(samplesPerSecond) +
                               Word(samplesPerSecond * bytesPerSample) + HalfWord(bytesPerSample) +
                               HalfWord(bytesPerSample * CHAR_BIT);
    const std::string samples(std::lround(seconds * samplesPerSecond), silence);
    // The outer size counts the inner chunks whole: 0.25 seconds give 4 + 24 + 258 = 286.
    return MakeChunk("RIFF", "WAVE" + MakeChunk("fmt ", format) + MakeChunk("data", samples));
}

std::string DdsHeader::ToBytes() const
{
    constexpr int headerSize = 124;
    constexpr int requiredFlags = 0x1007;
    constexpr int pixelFormatSize = 32;
    constexpr int hasFormatTag = 0x4;
    constexpr int isTexture = 0x1000;

    // With the leading tag the header comes to 128 bytes, and the pixel data start right there.
    std::string bytes = "DDS " + Word(headerSize) + Word(requiredFlags) + Word(size.height) + Word(size.width) +
                        ZeroWords(1) + Word(depth) + Word(levelCount) + ZeroWords(11) + Word(pixelFormatSize);
    // Both branches must write 8 bytes, so a format tag needs exactly four characters; another
    // length would shift each field after it.
    bytes += formatTag.empty() ? Word(pixelFlags) + ZeroWords(1) : Word(hasFormatTag) + std::string(formatTag);
    bytes += Word(bitsPerPixel);
    for (const std::uint32_t mask : masks)
        bytes += Word(mask);
    return bytes + Word(isTexture) + Word(shape) + ZeroWords(3);
}

} // namespace Velk
