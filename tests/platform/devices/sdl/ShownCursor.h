#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Size.h"

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Window;

namespace Velk
{

/// The cursor that the X server shows where the pointer is.
struct ShownCursor
{
    Size size;
    Point hotSpot;
    std::vector<std::uint32_t> pixels; ///< 0xAARRGGBB, row by row from the top.
};

/// Asked of the server through the window's own connection, once what SDL has sent on it has arrived. Nothing when the
/// window is not on an X server that can tell.
std::optional<ShownCursor> ReadShownCursor(SDL_Window* window);

} // namespace Velk
