#pragma once

#include "engine/foundation/math/Size.h"
#include "platform/devices/graphics/SurfaceFormat.h"

#include <cstdint>

namespace Velk
{

class HostWindow;

enum class DeviceType
{
    Hardware,
    Reference,
    Software
};

/// From 2 to 16, the value is the number of samples.
enum class MultiSampleType
{
    None = 0,
    NonMaskable = 1,
    TwoSamples = 2,
    FourSamples = 4,
    EightSamples = 8,
    SixteenSamples = 16
};

/// All that a graphics device is created with.
struct DeviceSettings
{
    static bool Differ(const DeviceSettings& a, const DeviceSettings& b) { return a != b; }
    bool operator==(const DeviceSettings&) const = default;

    /// A reset can change anything but the adapter, the type and the behaviour flags.
    bool CanResetTo(const DeviceSettings& other) const
    {
        return adapterOrdinal == other.adapterOrdinal && deviceType == other.deviceType &&
               behaviorFlags == other.behaviorFlags;
    }

    int adapterOrdinal = 0;
    DeviceType deviceType = DeviceType::Hardware;
    SurfaceFormat adapterFormat = SurfaceFormat::Unknown;
    std::uint32_t behaviorFlags = 0;

    Size backBufferSize;
    SurfaceFormat backBufferFormat = SurfaceFormat::Unknown;
    int backBufferCount = 0;
    MultiSampleType multiSampleType = MultiSampleType::None;
    int multiSampleQuality = 0;
    int swapEffect = 0;
    HostWindow* deviceWindow = nullptr;
    bool isWindowed = true;
    bool hasAutoDepthStencil = false;
    SurfaceFormat depthStencilFormat = SurfaceFormat::Unknown;
    std::uint32_t flags = 0;
    int refreshRate = 0; ///< Hertz; 0 in a window.
    int presentationInterval = 0;
};

} // namespace Velk
