#include "platform/devices/sdl/SdlLibrary.h"

#include "engine/foundation/text/Utf.h"

#include <SDL2/SDL.h>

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

} // namespace

SdlLibrary::SdlLibrary(std::uint32_t parts) : flags(ToSdlFlags(parts))
{
    // The game keeps the display awake itself while it plays, and only then.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    isOpen = SDL_InitSubSystem(flags) == 0;
    if (!isOpen)
        error = GetSdlError();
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
