/*
 * Describes a made-up display adapter from the constants below, and builds window settings that
 * use the same display format.
 */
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

} // namespace

Adapter MakeHeadlessAdapter()
{
    Adapter adapter;
    adapter.desktopMode = {desktopSize, desktopRefreshRate, displayFormat};
    // Four sizes at two rates make eight modes. The desktop mode is one of them, as it is built
    // from the same constants.
    for (const Size size : displaySizes)
    {
        for (const int refreshRate : refreshRates)
            adapter.displayModes.PushBack({size, refreshRate, displayFormat});
    }
    AddTrueColorCombinations(adapter);
    return adapter;
}

DeviceSettings MakeHeadlessWindowSettings(Size backBufferSize)
{
    DeviceSettings settings;
    settings.adapterFormat = displayFormat;
    settings.backBufferSize = backBufferSize;
    // Unlike the display format, this one has an alpha channel. Settings not assigned here keep
    // their defaults.
    settings.backBufferFormat = SurfaceFormat::A8R8G8B8;
    return settings;
}

} // namespace Velk
