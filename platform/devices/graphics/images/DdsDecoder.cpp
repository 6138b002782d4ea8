/*
 * Decodes DDS files into an Image. DecodeDds reads the fixed header, checks it, turns it into a
 * TextureDescription and hands both to ReadLayers. There FileLayout finds each layer in the file,
 * and the layers are appended in the order that Image expects. Block-compressed layers are copied
 * as they are, while other pixels are widened to four bytes. The checks on the header come before
 * the steps that compute with its numbers.
 */
#include "platform/devices/ByteReader.h"
#include "platform/devices/graphics/images/BlockCompression.h"
#include "platform/devices/graphics/images/ImageDecoders.h"
#include "platform/devices/graphics/images/PixelMasks.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

constexpr std::string_view fileTag = "DDS ";

// Pixel flags.
constexpr std::uint32_t hasAlphaChannel = 0x1;
constexpr std::uint32_t isAlphaOnly = 0x2;
constexpr std::uint32_t hasFormatTag = 0x4;
constexpr std::uint32_t isLuminance = 0x20000;

// Shape flags.
constexpr std::uint32_t isCube = 0x200;
// One bit for each of the six faces.
constexpr std::uint32_t allCubeFaces = 0xFC00;
constexpr std::uint32_t isVolume = 0x200000;

constexpr std::pair<std::string_view, SurfaceFormat> blockFormats[] = {{"DXT1", SurfaceFormat::Dxt1},
                                                                       {"DXT2", SurfaceFormat::Dxt2},
                                                                       {"DXT3", SurfaceFormat::Dxt3},
                                                                       {"DXT4", SurfaceFormat::Dxt4},
                                                                       {"DXT5", SurfaceFormat::Dxt5}};

// The header's fields as they stand in the file, apart from masks and depth, which are adjusted to
// suit the flags.
struct Header
{
    std::uint32_t height = 0;
    std::uint32_t width = 0;
    std::uint32_t depth = 0;
    std::uint32_t levelCount = 0;
    std::uint32_t pixelFlags = 0;
    std::string_view formatTag;
    std::uint32_t bitsPerPixel = 0;
    PixelMasks masks;
    std::uint32_t shapeFlags = 0;
};

void SkipWords(ByteReader& reader, int count)
{
    reader.Skip(count * std::int64_t(sizeof(std::uint32_t)));
}

PixelMasks ReadMasks(ByteReader& reader, std::uint32_t pixelFlags)
{
    // Braces guarantee that the four reads run from left to right. As arguments in parentheses
    // they could run in any order and mix up the channels.
    PixelMasks masks{reader.Read32(), reader.Read32(), reader.Read32(), reader.Read32()};
    // Luminance is stored once, under the red mask. Sharing that mask makes all three colours read
    // the same bits, which gives grey.
    if (pixelFlags & isLuminance)
        masks.green = masks.blue = masks.red;
    // Without an alpha flag, whatever the file holds in the alpha mask does not count.
    if (!(pixelFlags & (hasAlphaChannel | isAlphaOnly)))
        masks.alpha = 0;
    return masks;
}

// The fields are read strictly in file order, so no read or skip can be moved. Together they cover
// 32 words, or 128 bytes, and leave the reader at the first pixel data.
Header ReadHeader(ByteReader& reader)
{
    Header header;
    SkipWords(reader, 3); // The tag, the header's size, and flags that writers often get wrong.
    header.height = reader.Read32();
    header.width = reader.Read32();
    SkipWords(reader, 1); // The pitch, which follows from the format.
    header.depth = reader.Read32();
    header.levelCount = reader.Read32();
    SkipWords(reader, 12); // Reserved, then the size of the pixel format.
    header.pixelFlags = reader.Read32();
    header.formatTag = reader.ReadTag();
    header.bitsPerPixel = reader.Read32();
    header.masks = ReadMasks(reader, header.pixelFlags);
    SkipWords(reader, 1); // Flags that follow from the rest.
    header.shapeFlags = reader.Read32();
    SkipWords(reader, 3); // Reserved.

    // The depth means something only for a volume. Setting it to 1 lets other textures pass the
    // check on extents, whatever the field holds.
    if (!(header.shapeFlags & isVolume))
        header.depth = 1;
    return header;
}

// A format tag takes precedence over the masks, and an unknown tag is not retried as plain pixels.
// Plain pixels must fill one to four whole bytes, so 24 bits pass and 15 do not. AppendUnpacked
// and FileLayout depend on this.
SurfaceFormat GetFormat(const Header& header)
{
    if (header.pixelFlags & hasFormatTag)
    {
        for (const auto& [tag, format] : blockFormats)
        {
            if (tag == header.formatTag)
                return format;
        }
        return SurfaceFormat::Unknown;
    }
    const std::uint32_t bytesPerPixel = header.bitsPerPixel / CHAR_BIT;
    if (header.bitsPerPixel % CHAR_BIT != 0 || bytesPerPixel < 1 || bytesPerPixel > sizeof(std::uint32_t))
        return SurfaceFormat::Unknown;
    return header.masks.GetUnpackedFormat();
}

TextureKind GetKind(const Header& header)
{
    // When both shape flags are set, volume wins.
    if (header.shapeFlags & isVolume)
        return TextureKind::Volume;
    return header.shapeFlags & isCube ? TextureKind::Cube : TextureKind::Flat;
}

TextureDescription Describe(const Header& header)
{
    // A full chain halves down to 1, so a longest side of 256 allows bit_width(256) = 9 levels. A
    // stated count of 0 becomes 1, and 20 becomes 9. The extents must already be checked: if all
    // were zero, the upper limit would fall below the lower one, which std::clamp does not allow.
    const std::uint32_t maxLevelCount = std::bit_width(std::max({header.width, header.height, header.depth}));
    return {.kind = GetKind(header),
            .format = GetFormat(header),
            .size = {int(header.width), int(header.height)},
            .depth = int(header.depth),
            .levelCount = int(std::clamp(header.levelCount, 1u, maxLevelCount))};
}

/// Where the layers lie in a file: level by level, but in a cube face by face, each with all its levels.
class FileLayout
{
public:
    FileLayout(const Header& header, const TextureDescription& description)
        : description(description), bytesPerPixel(int(header.bitsPerPixel / CHAR_BIT))
    {}

    std::int64_t GetByteCount() const { return GetLevelOffset(description.levelCount) * GetFaceCount(); }

    std::span<const std::uint8_t> GetLayer(std::span<const std::uint8_t> body, int level, int layer) const
    {
        // From one cube face to the next lies a whole chain of levels; from one slice to the next,
        // only a slice. In a 2 by 2 cube of four-byte pixels with two levels, a face takes 16 + 4
        // = 20 bytes, so face 2 at level 1 starts at 16 + 2 * 20 = 56.
        const std::int64_t layerStride =
            description.kind == TextureKind::Cube ? GetLevelOffset(description.levelCount) : GetLayerByteCount(level);
        return body.subspan(GetLevelOffset(level) + layer * layerStride, GetLayerByteCount(level));
    }

private:
    int GetFaceCount() const { return description.kind == TextureKind::Cube ? TextureDescription::cubeFaceCount : 1; }

    std::int64_t GetLayerByteCount(int level) const
    {
        const Size size = description.GetLevelSize(level);
        if (IsBlockCompressed(description.format))
            return GetCompressedByteCount(description.format, size);
        return std::int64_t(bytesPerPixel) * size.width * size.height;
    }

    /// Within one face.
    std::int64_t GetLevelOffset(int level) const
    {
        std::int64_t offset = 0;
        // For a cube the division gives 1, which keeps the offset inside one face. A volume counts
        // all the slices of each larger level.
        for (int larger = 0; larger < level; ++larger)
            offset += GetLayerByteCount(larger) * (description.GetLayerCount(larger) / GetFaceCount());
        return offset;
    }

    // Only a reference, so the description must outlive the layout.
    const TextureDescription& description;
    int bytesPerPixel = 0;
};

void AppendUnpacked(std::vector<std::uint8_t>& bytes, std::span<const std::uint8_t> layer, const Header& header)
{
    for (ByteReader reader(layer); reader.GetRemainingCount() > 0;)
    {
        const Pixel pixel = header.masks.Unpack(std::uint32_t(reader.ReadNumber(int(header.bitsPerPixel / CHAR_BIT))));
        // The same byte order as Pixel, so that Image::Decode can copy the result straight into a
        // bitmap.
        for (const std::uint8_t channel : {pixel.blue, pixel.green, pixel.red, pixel.alpha})
            bytes.push_back(channel);
    }
}

DecodedImage ReadLayers(ByteReader& reader, const Header& header, const TextureDescription& description)
{
    const FileLayout layout(header, description);
    // The bytes must be present before any memory is reserved, so a short file with a huge stated
    // size is turned down without a large allocation.
    const auto body = reader.ReadBytes(layout.GetByteCount());
    if (reader.HasRunOut())
        return ImageFault::Truncated();

    std::vector<std::uint8_t> bytes;
    bytes.reserve(description.GetByteCount());
    // Image wants all layers of one level together. For a cube this jumps from face to face in the
    // file, where each face is stored with its whole chain.
    for (int level = 0; level < description.levelCount; ++level)
    {
        for (int layer = 0; layer < description.GetLayerCount(level); ++layer)
        {
            const auto stored = layout.GetLayer(body, level, layer);
            if (IsBlockCompressed(description.format))
                bytes.insert(bytes.end(), stored.begin(), stored.end());
            else
                AppendUnpacked(bytes, stored, header);
        }
    }
    return Image(description, std::move(bytes));
}

} // namespace

// DecodeDds skips the tag without looking at it, so this test has to be made separately.
bool IsDds(std::span<const std::uint8_t> bytes)
{
    return ByteReader(bytes).ReadTag() == fileTag;
}

DecodedImage DecodeDds(std::span<const std::uint8_t> bytes)
{
    ByteReader reader(bytes);
    const Header header = ReadHeader(reader);
    if (reader.HasRunOut())
        return ImageFault::Truncated();
    // The fields are unsigned and are widened to 64 bits here, so a huge value stays huge instead
    // of turning negative. Past this point the casts to int keep their value.
    if (!Image::IsValidExtent(header.width) || !Image::IsValidExtent(header.height) ||
        !Image::IsValidExtent(header.depth))
        return ImageFault::BadSize();

    const TextureDescription description = Describe(header);
    if (description.format == SurfaceFormat::Unknown)
        return ImageFault::UnknownFormat();
    // FileLayout counts on six faces, so a cube with fewer cannot be laid out.
    if (description.kind == TextureKind::Cube && (header.shapeFlags & allCubeFaces) != allCubeFaces)
        return ImageFault{"the cube lacks a face"};
    return ReadLayers(reader, header, description);
}

} // namespace Velk
