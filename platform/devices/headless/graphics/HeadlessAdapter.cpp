#include "platform/devices/headless/graphics/HeadlessAdapter.h"

namespace Velk
{
namespace
{

constexpr SurfaceFormat displayFormat = SurfaceFormat::X8R8G8B8;
constexpr Size desktopSize = {1920, 1080};
constexpr int desktopRefreshRate = 60;
constexpr Size displaySizes[] = {{800, 600}, {1024, 768}, {1280, 1024}, desktopSize};
constexpr int refreshRates[] = {desktopRefreshRate, 75};

DeviceCombination MakeCombination(SurfaceFormat backBufferFormat, bool isWindowed)
{
    DeviceCombination combination;
    combination.adapterFormat = displayFormat;
    combination.backBufferFormat = backBufferFormat;
    combination.isWindowed = isWindowed;
    combination.depthStencilFormats = {SurfaceFormat::D16, SurfaceFormat::D24S8, SurfaceFormat::D32};
    for (const auto type : {MultiSampleType::None, MultiSampleType::TwoSamples, MultiSampleType::FourSamples})
        combination.multiSampleTypes.PushBack({.type = type, .maxQuality = 1, .conflictingDepthStencilFormats = {}});
    return combination;
}

} // namespace

Adapter MakeHeadlessAdapter()
{
    Adapter adapter;
    adapter.desktopMode = {desktopSize, desktopRefreshRate, displayFormat};
    for (const Size size : displaySizes)
    {
        for (const int refreshRate : refreshRates)
            adapter.displayModes.PushBack({size, refreshRate, displayFormat});
    }
    for (const SurfaceFormat backBufferFormat : {SurfaceFormat::A8R8G8B8, SurfaceFormat::X8R8G8B8})
    {
        for (const bool isWindowed : {true, false})
            adapter.combinations.PushBack(MakeCombination(backBufferFormat, isWindowed));
    }
    return adapter;
}

DeviceSettings MakeHeadlessWindowSettings(Size backBufferSize)
{
    DeviceSettings settings;
    settings.adapterFormat = displayFormat;
    settings.backBufferSize = backBufferSize;
    settings.backBufferFormat = SurfaceFormat::A8R8G8B8;
    return settings;
}

} // namespace Velk
