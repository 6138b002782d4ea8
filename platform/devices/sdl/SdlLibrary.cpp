#include "platform/devices/sdl/SdlLibrary.h"

#include "engine/foundation/text/Utf.h"

#include <SDL2/SDL.h>

#include <string_view>

namespace Velk
{
namespace
{

std::uint32_t ToSdlFlags(std::uint32_t parts)
{
    std::uint32_t flags = 0;
    if (parts & SdlLibrary::Video)
        flags |= SDL_INIT_VIDEO;
    if (parts & SdlLibrary::Audio)
        flags |= SDL_INIT_AUDIO;
    if (parts & SdlLibrary::Controllers)
        flags |= SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;
    return flags;
}

/// Without a display SDL falls back on drivers that draw where nobody sees it, unless one is asked for by name.
bool IsUnseenVideoDriver()
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((asked && *asked) || !driver)
        return false;
    const std::string_view name = driver;
    return name == "offscreen" || name == "dummy";
}

} // namespace

SdlLibrary::SdlLibrary(std::uint32_t parts) : flags(ToSdlFlags(parts))
{
    // The game keeps the display awake itself while it plays, and only then.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    isOpen = SDL_InitSubSystem(flags) == 0;
    if (!isOpen)
    {
        error = GetSdlError();
        return;
    }
    if ((flags & SDL_INIT_VIDEO) && IsUnseenVideoDriver())
    {
        error = DynamicString(u"there is no X or Wayland server, only SDL's " + ToUtf16(SDL_GetCurrentVideoDriver()) +
                              u" driver, which shows nothing");
        SDL_QuitSubSystem(flags);
        isOpen = false;
    }
}

SdlLibrary::~SdlLibrary()
{
    if (isOpen)
        SDL_QuitSubSystem(flags);
}

DynamicString GetSdlError()
{
    return DynamicString(ToUtf16(SDL_GetError()));
}

} // namespace Velk
