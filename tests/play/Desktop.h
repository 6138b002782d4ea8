#pragma once

#include "engine/foundation/math/Rectangle.h"

#include <optional>
#include <vector>

namespace Velk
{

/// Moves the pointer of the X server that DISPLAY names to a point of its screen, as a player would; false where there
/// is no server to move it on.
bool MoveDesktopPointer(int x, int y);

/// Presses or releases a button of that server's pointer, as a player would: 1 is the left button, 3 the right. False
/// where there is no server, or it cannot take input that does not come from a device.
bool SetDesktopButton(int button, bool isDown);

/// What the X server that DISPLAY names shows: its screen, and the windows that lie on it, as no window manager
/// frames them.
struct DesktopWindows
{
    Rectangle screen;
    /// The areas of the screen's top-level windows that are mapped, bottom first.
    std::vector<Rectangle> shown;
};

/// None where there is no server to ask.
std::optional<DesktopWindows> FindDesktopWindows();

} // namespace Velk
