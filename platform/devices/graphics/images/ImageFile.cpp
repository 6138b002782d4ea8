/*
 * Turns image bytes into an Image by handing them to the DDS or TGA decoder, and writes a Bitmap
 * out as an uncompressed BMP. Loading reads the file and passes its bytes to the same decoding
 * function that serves callers with bytes in memory, so decoding faults are reported in one place.
 * Saving writes the header first and then the rows; both take the padded row size from one
 * function, so the sizes in the header agree with the bytes that follow. Screenshots go to the PNG
 * or the BMP writer by the last four characters of the path.
 */
#include "platform/devices/graphics/images/ImageFile.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/text/StringUtilities.h"
#include "platform/devices/MediaFile.h"
#include "platform/devices/graphics/images/ImageDecoders.h"
#include "platform/devices/graphics/images/PngFile.h"

#include <climits>
#include <concepts>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

constexpr int bitmapBytesPerPixel = 3;

int GetBitmapRowByteCount(Size size)
{
    // BMP rows fill whole groups of four bytes, so the size is rounded up: a width of 5 has 15
    // bytes of pixels and a row of 16.
    constexpr int alignment = 4;
    return (size.width * bitmapBytesPerPixel + alignment - 1) / alignment * alignment;
}

template<std::unsigned_integral Number>
void WriteNumber(File& file, Number number)
{
    for (int byteIndex = 0; byteIndex < int(sizeof(Number)); ++byteIndex)
    {
        // The lowest byte goes out first whatever the byte order of the machine: 54 as 32 bits
        // becomes 36 00 00 00 in hexadecimal.
        const auto byte = std::uint8_t(number >> (byteIndex * CHAR_BIT));
        file.Write(&byte, sizeof(byte));
    }
}

void WriteBitmapHeader(File& file, Size size)
{
    constexpr std::uint32_t fileHeaderSize = 14;
    constexpr std::uint32_t infoHeaderSize = 40;
    constexpr std::uint32_t pixelOffset = fileHeaderSize + infoHeaderSize;
    constexpr std::uint32_t reserved = 0;
    constexpr std::uint16_t planeCount = 1;
    constexpr std::uint16_t bitsPerPixel = bitmapBytesPerPixel * CHAR_BIT;
    constexpr std::uint32_t uncompressed = 0;
    constexpr std::uint32_t pixelsPerMeter = 3780;
    constexpr std::uint32_t paletteSize = 0;
    const auto pixelByteCount = std::uint32_t(GetBitmapRowByteCount(size) * size.height);

    file.Write("BM");
    for (const std::uint32_t word : {pixelOffset + pixelByteCount, reserved, pixelOffset, infoHeaderSize,
                                     std::uint32_t(size.width), std::uint32_t(size.height)})
        WriteNumber(file, word);
    WriteNumber(file, planeCount);
    WriteNumber(file, bitsPerPixel);
    for (const std::uint32_t word :
         {uncompressed, pixelByteCount, pixelsPerMeter, pixelsPerMeter, paletteSize, paletteSize})
        WriteNumber(file, word);
}

/// The bottom row comes first.
void WriteBitmapRows(File& file, const Bitmap& bitmap)
{
    // The vector starts out as zeros and the inner loop writes only the pixel bytes, so the
    // padding is zero in each row.
    std::vector<std::uint8_t> row(GetBitmapRowByteCount(bitmap.GetSize()));
    for (int y = bitmap.GetSize().height - 1; y >= 0; --y)
    {
        auto output = row.begin();
        for (int x = 0; x < bitmap.GetSize().width; ++x)
        {
            const Pixel pixel = bitmap.At(x, y);
            *output++ = pixel.blue;
            *output++ = pixel.green;
            *output++ = pixel.red;
        }
        file.Write(row.data(), int(row.size()));
    }
}

} // namespace

std::optional<Image> LoadImageFile(StringView path)
{
    const auto bytes = ReadMediaFile(path);
    return bytes ? DecodeImageFile(path, *bytes) : std::nullopt;
}

std::optional<Image> DecodeImageFile(StringView path, std::span<const std::uint8_t> bytes)
{
    // TGA has no signature at its start to test for, so it gets whatever is not DDS, and its
    // decoder turns away what does not fit.
    DecodedImage decoded = IsDds(bytes) ? DecodeDds(bytes) : DecodeTga(bytes);
    if (const auto* fault = std::get_if<ImageFault>(&decoded))
    {
        ReportError("Failed to load the image '%s': %s.\n", path, fault->reason);
        return std::nullopt;
    }
    return std::get<Image>(std::move(decoded));
}

bool SaveBitmapFile(StringView path, const Bitmap& bitmap)
{
    File file = File::Open(path, FileMode::Write, FileType::Binary);
    if (!file)
        return false;
    WriteBitmapHeader(file, bitmap.GetSize());
    WriteBitmapRows(file, bitmap);
    return file.Close();
}

bool SaveScreenshotFile(StringView path, const Bitmap& bitmap)
{
    // The length test comes first because a shorter path has no fourth character from the end for
    // substr to start at.
    const bool isPng = path.size() >= 4 && StringEqualsNoCase(path.substr(path.size() - 4), u".png");
    return isPng ? SavePngFile(path, bitmap) : SaveBitmapFile(path, bitmap);
}

} // namespace Velk
