/*
 * Looks formats up in a single table and names multisample types by index. A format without a row
 * yields the unknown name and zero bits instead of an error. The choice of a video mode compares
 * formats by these bit counts, so changing a number here can change which mode is picked.
 */
#include "engine/media/device/SurfaceFormats.h"

#include <algorithm>
#include <iterator>

namespace Velk
{
namespace
{

constexpr std::string_view unknownName = "???";

// The defaults serve twice: for the columns a row leaves out, and as the whole answer when no row
// matches.
struct FormatInfo
{
    SurfaceFormat format = SurfaceFormat::Unknown;
    std::string_view name = unknownName;
    // The narrowest of red, green and blue, not their sum, with alpha left out: 5 for R5G6B5, 2
    // for R3G3B2 and 10 for A2R10G10B10.
    int colorChannelBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
};

// Rows are found by their format, so their order is free. The DXT rows carry only a name and thus
// report 0 bits of every kind.
constexpr FormatInfo formatInfos[] = {
    {SurfaceFormat::R8G8B8, "R8G8B8", 8},
    {SurfaceFormat::A8R8G8B8, "A8R8G8B8", 8},
    {SurfaceFormat::X8R8G8B8, "X8R8G8B8", 8},
    {SurfaceFormat::R5G6B5, "R5G6B5", 5},
    {SurfaceFormat::X1R5G5B5, "X1R5G5B5", 5},
    {SurfaceFormat::A1R5G5B5, "A1R5G5B5", 5},
    {SurfaceFormat::A4R4G4B4, "A4R4G4B4", 4},
    {SurfaceFormat::R3G3B2, "R3G3B2", 2},
    {SurfaceFormat::A8R3G3B2, "A8R3G3B2", 2},
    {SurfaceFormat::X4R4G4B4, "X4R4G4B4", 4},
    {SurfaceFormat::A2B10G10R10, "A2B10G10R10", 10},
    {SurfaceFormat::A8B8G8R8, "A8B8G8R8", 8},
    {SurfaceFormat::A2R10G10B10, "A2R10G10B10", 10},
    {SurfaceFormat::A16B16G16R16, "A16B16G16R16", 16},
    {SurfaceFormat::Dxt1, "DXT1"},
    {SurfaceFormat::Dxt2, "DXT2"},
    {SurfaceFormat::Dxt3, "DXT3"},
    {SurfaceFormat::Dxt4, "DXT4"},
    {SurfaceFormat::Dxt5, "DXT5"},
    {.format = SurfaceFormat::D16Lockable, .name = "D16_LOCKABLE", .depthBits = 16},
    {.format = SurfaceFormat::D32, .name = "D32", .depthBits = 32},
    {.format = SurfaceFormat::D15S1, .name = "D15S1", .depthBits = 15, .stencilBits = 1},
    {.format = SurfaceFormat::D24S8, .name = "D24S8", .depthBits = 24, .stencilBits = 8},
    {.format = SurfaceFormat::D24X8, .name = "D24X8", .depthBits = 24},
    {.format = SurfaceFormat::D24X4S4, .name = "D24X4S4", .depthBits = 24, .stencilBits = 4},
    {.format = SurfaceFormat::D16, .name = "D16", .depthBits = 16},
    {.format = SurfaceFormat::D32FLockable, .name = "D32F_LOCKABLE", .depthBits = 32},
    {.format = SurfaceFormat::D24FS8, .name = "D24FS8", .depthBits = 24, .stencilBits = 8},
};

// Indexed by the numeric value of the type, so the order is fixed; from index 2 on, the index
// equals the number of samples.
constexpr std::string_view multiSampleNames[] = {"None",       "Non-Maskable", "2 Samples",  "3 Samples",  "4 Samples",
                                                 "5 Samples",  "6 Samples",    "7 Samples",  "8 Samples",  "9 Samples",
                                                 "10 Samples", "11 Samples",   "12 Samples", "13 Samples", "14 Samples",
                                                 "15 Samples", "16 Samples"};

FormatInfo GetFormatInfo(SurfaceFormat format)
{
    const FormatInfo* info = std::ranges::find(formatInfos, format, &FormatInfo::format);
    // The end pointer must not be dereferenced, so a format that is not listed gets a default row.
    return info != std::end(formatInfos) ? *info : FormatInfo{};
}

} // namespace

std::string_view GetD3DFormatName(SurfaceFormat format)
{
    return GetFormatInfo(format).name;
}

int GetColorChannelBits(SurfaceFormat format)
{
    return GetFormatInfo(format).colorChannelBits;
}

int GetDepthBits(SurfaceFormat format)
{
    return GetFormatInfo(format).depthBits;
}

int GetStencilBits(SurfaceFormat format)
{
    return GetFormatInfo(format).stencilBits;
}

std::string_view GetMultiSampleTypeName(MultiSampleType type)
{
    const int code = int(type);
    // The last valid code is 16; a negative one or 17 would read outside the array.
    return code >= 0 && code < std::ssize(multiSampleNames) ? multiSampleNames[code] : unknownName;
}

} // namespace Velk
