#pragma once

namespace Velk
{

/// How a surface stores its pixels. Channels are named from the highest bits down.
enum class SurfaceFormat
{
    Unknown = 0,
    R8G8B8 = 1,
    A8R8G8B8 = 2,
    X8R8G8B8 = 3,
    R5G6B5 = 4,
    X1R5G5B5 = 5,
    A1R5G5B5 = 6,
    A4R4G4B4 = 7,
    R3G3B2 = 8,
    A8R3G3B2 = 10,
    X4R4G4B4 = 11,
    A2B10G10R10 = 12,
    A8B8G8R8 = 13,
    A2R10G10B10 = 16,
    A16B16G16R16 = 17,
    Dxt1 = 33,
    Dxt2 = 34,
    Dxt3 = 35,
    Dxt4 = 36,
    Dxt5 = 37,
    D16Lockable = 38,
    D32 = 39,
    D15S1 = 40,
    D24S8 = 41,
    D24X8 = 42,
    D24X4S4 = 43,
    D16 = 44,
    D32FLockable = 45,
    D24FS8 = 46
};

} // namespace Velk
