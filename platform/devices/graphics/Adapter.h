#pragma once

// What the machine's graphics adapters can do: the choices for DeviceSettings.

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Size.h"
#include "platform/devices/graphics/DeviceSettings.h"

#include <span>

namespace Velk
{

struct DisplayMode
{
    bool operator==(const DisplayMode&) const = default;

    Size size;
    int refreshRate = 0; ///< Hertz.
    SurfaceFormat format = SurfaceFormat::Unknown;
};

struct MultiSampleSupport
{
    MultiSampleType type = MultiSampleType::None;
    int maxQuality = 0; ///< Qualities below this one can be asked for.
    DynamicVector<SurfaceFormat> conflictingDepthStencilFormats;
};

/// Settings that work together.
struct DeviceCombination
{
    int adapterOrdinal = 0;
    DeviceType deviceType = DeviceType::Hardware;
    SurfaceFormat adapterFormat = SurfaceFormat::Unknown;
    SurfaceFormat backBufferFormat = SurfaceFormat::Unknown;
    bool isWindowed = true;
    DynamicVector<SurfaceFormat> depthStencilFormats;
    DynamicVector<MultiSampleSupport> multiSampleTypes;
};

struct Adapter
{
    int ordinal = 0;
    DisplayMode desktopMode; ///< A window must share its format.
    DynamicVector<DisplayMode> displayModes;
    DynamicVector<DeviceCombination> combinations;
};

/// The choices of a display in 32-bit colour, in the desktop's format: a back buffer with or without alpha, windowed
/// or full screen, with 16, 24 or 32 bits of depth and up to four samples a pixel.
void AddTrueColorCombinations(Adapter& adapter);

/// Whether a render target or a back buffer can have this size.
bool IsSurfaceSize(Size size);

/// Whether one of the adapters offers the settings: in full screen, one of its display modes as well.
bool OffersSettings(std::span<const Adapter> adapters, const DeviceSettings& settings);

} // namespace Velk
