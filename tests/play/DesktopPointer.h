#pragma once

namespace Velk
{

/// Moves the pointer of the X server that DISPLAY names to a point of its screen, as a player would; false where there
/// is no server to move it on.
bool MoveDesktopPointer(int x, int y);

} // namespace Velk
