/*
 * Decodes TGA data, plain or run-length encoded, into an Image. DecodeTga reads the header,
 * chooses the channel masks, checks the extents and only then has ReadBitmap fetch pixels from a
 * PixelReader and place them by the direction flags. One ByteReader serves all steps, so they must
 * run in the order of the file: header, ID field, colour map, pixels. Single reads are not
 * checked; DecodeTga asks whether the reader has run out after the header and again after the
 * pixels.
 */
#include "platform/devices/ByteReader.h"
#include "platform/devices/graphics/images/ImageDecoders.h"
#include "platform/devices/graphics/images/PixelMasks.h"

#include <climits>
#include <optional>

namespace Velk
{
namespace
{

enum class PixelKind
{
    ColorMapped = 1,
    TrueColor = 2,
    Grey = 3
};

/// Added to the pixel kind.
constexpr int runLengthFlag = 8;

// The descriptor byte.
constexpr int alphaBitCountMask = 0x0F;
constexpr int rightToLeftFlag = 0x10;
constexpr int topToBottomFlag = 0x20;

// The first byte of a run-length packet.
constexpr int repeatFlag = 0x80;
constexpr int maxPacketLength = 128;

struct Header
{
    int idLength = 0;
    bool hasColorMap = false;
    PixelKind pixelKind = PixelKind::TrueColor;
    bool isRunLengthEncoded = false;
    int firstMapIndex = 0;
    int mapLength = 0;
    int bitsPerMapEntry = 0;
    Size size;
    int bitsPerPixel = 0;
    int descriptor = 0;
};

Header ReadHeader(ByteReader& reader)
{
    Header header;
    header.idLength = reader.Read8();
    header.hasColorMap = reader.Read8() != 0;
    const int imageType = reader.Read8();
    // Clearing the flag turns type 10 into 2, true colour. A number without a name in PixelKind,
    // such as 0, passes through here and is turned away by GetMasks.
    header.pixelKind = PixelKind(imageType & ~runLengthFlag);
    header.isRunLengthEncoded = imageType & runLengthFlag;
    header.firstMapIndex = reader.Read16();
    header.mapLength = reader.Read16();
    header.bitsPerMapEntry = reader.Read8();
    reader.Skip(2 * sizeof(std::uint16_t)); // A position on the screen.
    // Braces evaluate their values from left to right, so the width is read before the height.
    header.size = {reader.Read16(), reader.Read16()};
    header.bitsPerPixel = reader.Read8();
    header.descriptor = reader.Read8();
    return header;
}

int CountBytes(int bitCount)
{
    // Rounds up, so a pixel of 15 bits takes 2 bytes.
    return (bitCount + CHAR_BIT - 1) / CHAR_BIT;
}

/// A fourth byte is alpha even where the descriptor counts no alpha bits: many paint programs leave that count at 0.
std::optional<PixelMasks> GetColorMasks(int bitCount, int descriptor)
{
    switch (bitCount)
    {
    case 15:
        return PixelMasks{0x7C00, 0x03E0, 0x001F};
    case 16:
        // When the descriptor counts no alpha bits, the top bit is ignored and the pixel unpacks
        // as opaque.
        return PixelMasks{0x7C00, 0x03E0, 0x001F, descriptor & alphaBitCountMask ? 0x8000u : 0u};
    case 24:
        return PixelMasks{0xFF0000, 0xFF00, 0xFF};
    case 32:
        return PixelMasks{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    default:
        return std::nullopt;
    }
}

/// Of the pixels, or in a colour-mapped image of the map's entries.
std::optional<PixelMasks> GetMasks(const Header& header)
{
    if (header.pixelKind == PixelKind::TrueColor)
        return GetColorMasks(header.bitsPerPixel, header.descriptor);
    // This bounds grey values and map indices alike. Together with the depths that GetColorMasks
    // accepts, it also rules out 0 bits a pixel, by which GetMaxPixelCount would otherwise divide.
    if (header.bitsPerPixel != 8 && header.bitsPerPixel != 16)
        return std::nullopt;
    // The three colours share the low byte, so one stored value lands in each of them; a second
    // byte is alpha.
    if (header.pixelKind == PixelKind::Grey)
        return PixelMasks{0xFF, 0xFF, 0xFF, header.bitsPerPixel == 16 ? 0xFF00u : 0u};
    if (header.pixelKind == PixelKind::ColorMapped && header.hasColorMap)
        return GetColorMasks(header.bitsPerMapEntry, header.descriptor);
    return std::nullopt;
}

/// Gives the stored pixels one by one, through the colour map and the run-length packets.
class PixelReader
{
public:
    PixelReader(ByteReader& reader, const Header& header, const PixelMasks& masks)
        : reader(reader), header(header), masks(masks)
    {
        reader.Skip(header.idLength);
        // A true-colour image may carry a map as well. It is read all the same, so that the reader
        // then stands at the first pixel.
        if (header.hasColorMap)
            colorMap = reader.ReadBytes(header.mapLength * CountBytes(header.bitsPerMapEntry));
    }

    /// The most that the rest of the file can hold.
    std::int64_t GetMaxPixelCount() const
    {
        const int bytesPerPixel = CountBytes(header.bitsPerPixel);
        // The densest packet is a count byte and one pixel repeated 128 times, so 400 bytes left
        // at 3 bytes a pixel hold at most 400 / 4 * 128 = 12800 pixels.
        if (header.isRunLengthEncoded)
            return reader.GetRemainingCount() / (1 + bytesPerPixel) * maxPacketLength;
        return reader.GetRemainingCount() / bytesPerPixel;
    }

    bool HasMissedColorMap() const { return hasMissedColorMap; }

    Pixel Read()
    {
        if (!header.isRunLengthEncoded)
            return ReadStored();
        // The count lasts from call to call, so a packet may run on from one row into the next.
        if (leftInPacket == 0)
            BeginPacket();
        --leftInPacket;
        return repeated ? *repeated : ReadStored();
    }

private:
    void BeginPacket()
    {
        const int packet = reader.Read8();
        // The low seven bits hold the count less one: 0x83 repeats one pixel 4 times.
        leftInPacket = (packet & ~repeatFlag) + 1;
        // Without this, a packet of separate pixels would go on giving the last repeated one.
        repeated.reset();
        if (packet & repeatFlag)
            repeated = ReadStored();
    }

    Pixel ReadStored()
    {
        const auto value = std::uint32_t(reader.ReadNumber(CountBytes(header.bitsPerPixel)));
        return masks.Unpack(header.pixelKind == PixelKind::ColorMapped ? LookUp(int(value)) : value);
    }

    std::uint32_t LookUp(int index)
    {
        // The map stores only the entries from firstMapIndex on: with 16 there, index 20 is entry
        // 4.
        const int entry = index - header.firstMapIndex;
        if (entry < 0 || entry >= header.mapLength)
        {
            // Reading goes on with a 0 in place of the entry, and DecodeTga turns the flag into a
            // fault at the end.
            hasMissedColorMap = true;
            return 0;
        }
        const int bytesPerEntry = CountBytes(header.bitsPerMapEntry);
        return std::uint32_t(ByteReader(colorMap.subspan(entry * bytesPerEntry)).ReadNumber(bytesPerEntry));
    }

    // The reader and the header are only referred to, so both must outlive this object.
    ByteReader& reader;
    const Header& header;
    PixelMasks masks;
    std::span<const std::uint8_t> colorMap;
    int leftInPacket = 0;
    std::optional<Pixel> repeated;
    bool hasMissedColorMap = false;
};

Bitmap ReadBitmap(PixelReader& pixels, const Header& header)
{
    const auto [width, height] = header.size;
    Bitmap bitmap(header.size);
    for (int row = 0; row < height; ++row)
    {
        // Rows are stored from the bottom up unless the flag is set: with a height of 4, the first
        // stored row goes to y = 3.
        const int y = header.descriptor & topToBottomFlag ? row : height - 1 - row;
        for (int column = 0; column < width; ++column)
            bitmap.At(header.descriptor & rightToLeftFlag ? width - 1 - column : column, y) = pixels.Read();
    }
    return bitmap;
}

} // namespace

DecodedImage DecodeTga(std::span<const std::uint8_t> bytes)
{
    ByteReader reader(bytes);
    const Header header = ReadHeader(reader);
    if (reader.HasRunOut())
        return ImageFault::Truncated();
    const std::optional<PixelMasks> masks = GetMasks(header);
    if (!masks)
        return ImageFault::UnknownFormat();
    if (!Image::IsValidExtent(header.size.width) || !Image::IsValidExtent(header.size.height))
        return ImageFault::BadSize();

    // The constructor moves past the ID field and the colour map, so the count below covers pixel
    // bytes alone.
    PixelReader pixels(reader, header, *masks);
    // Testing before the bitmap exists keeps a short file with a large stated size from allocating
    // it. The product is formed in 64 bits.
    if (pixels.GetMaxPixelCount() < std::int64_t(header.size.width) * header.size.height)
        return ImageFault::Truncated();

    const Bitmap bitmap = ReadBitmap(pixels, header);
    // The earlier count was only an upper bound, so a run-length image can pass it and still end
    // too soon.
    if (reader.HasRunOut())
        return ImageFault::Truncated();
    if (pixels.HasMissedColorMap())
        return ImageFault{"a pixel lies outside the colour map"};
    return Image(bitmap, masks->GetUnpackedFormat());
}

} // namespace Velk
