#pragma once

// SDL's record of a format of sound, named here after the function that fills one from a WAV file.

#include <SDL2/SDL.h>

#include <type_traits>

namespace Velk
{

using SdlSoundFormat = std::remove_pointer_t<decltype(SDL_LoadWAV_RW(nullptr, 0, nullptr, nullptr, nullptr))>;

} // namespace Velk
