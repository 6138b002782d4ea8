#pragma once

// From the video mode that the user wants to the nearest settings that the machine offers.

#include "platform/devices/graphics/Adapter.h"

#include <optional>
#include <span>

namespace Velk
{

struct VideoModeRequest
{
    bool operator==(const VideoModeRequest&) const = default;

    bool isWindowed = true;
    int adapterOrdinal = 0;
    SurfaceFormat adapterFormat = SurfaceFormat::X8R8G8B8;
    SurfaceFormat backBufferFormat = SurfaceFormat::A8R8G8B8;
    SurfaceFormat depthStencilFormat = SurfaceFormat::D32;
    Size fullScreenSize = {};
    int refreshRate = 0; ///< Hertz, in full screen.
    Size windowedSize = {};
    MultiSampleType multiSampleType = MultiSampleType::None;
    int multiSampleQuality = 0;
    bool clipCursorWhenFullScreen = false;
};

/// The settings of the combination that scores best, the first of equals; nothing when none scores at all.
std::optional<DeviceSettings> FindBestDeviceSettings(std::span<const Adapter> adapters,
                                                     const VideoModeRequest& request);

/// The adapter outweighs the device type, which outweighs windowed or not, which outweighs all the rest together.
float ScoreDeviceCombination(const Adapter& adapter, const DeviceCombination& combination,
                             const VideoModeRequest& request);

/// The settings of one combination that come closest to the request.
DeviceSettings FillDeviceSettings(const Adapter& adapter, const DeviceCombination& combination,
                                  const VideoModeRequest& request);

// Each gives the first match, or null.
const Adapter* FindAdapter(std::span<const Adapter> adapters, int ordinal);
const DeviceCombination* FindDeviceCombination(std::span<const Adapter> adapters, int adapterOrdinal,
                                               DeviceType deviceType, SurfaceFormat backBufferFormat, bool isWindowed);

} // namespace Velk
