/*
 * Describes SDL's displays as adapters, with their modes converted and narrowed to true colour. A
 * display or mode that SDL cannot describe is skipped.
 */
#include "platform/devices/sdl/graphics/SdlAdapters.h"

#include <SDL2/SDL.h>

namespace Velk
{
namespace
{

SurfaceFormat ToSurfaceFormat(std::uint32_t pixelFormat)
{
    return SDL_BITSPERPIXEL(pixelFormat) >= 24 ? SurfaceFormat::X8R8G8B8 : SurfaceFormat::Unknown;
}

DisplayMode ToDisplayMode(const SDL_DisplayMode& mode)
{
    return {{mode.w, mode.h}, mode.refresh_rate, ToSurfaceFormat(mode.format)};
}

} // namespace

DynamicVector<Adapter> ListSdlAdapters()
{
    DynamicVector<Adapter> adapters;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display)
    {
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(display, &desktop) != 0)
            continue;
        Adapter adapter;
        // SDL's own index, not the place in the list: if display 0 is skipped, the first adapter
        // has ordinal 1.
        adapter.ordinal = display;
        adapter.desktopMode = ToDisplayMode(desktop);
        adapter.desktopMode.format = SurfaceFormat::X8R8G8B8;
        for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index)
        {
            SDL_DisplayMode sdlMode;
            if (SDL_GetDisplayMode(display, index, &sdlMode) != 0)
                continue;
            const DisplayMode mode = ToDisplayMode(sdlMode);
            // SDL may list one size and rate in several pixel formats. Those of 24 and 32 bits
            // become equal modes here, so the second is dropped.
            if (mode.format == SurfaceFormat::X8R8G8B8 && !adapter.displayModes.Contains(mode))
                adapter.displayModes.PushBack(mode);
        }
        AddTrueColorCombinations(adapter);
        adapters.PushBack(std::move(adapter));
    }
    return adapters;
}

} // namespace Velk
