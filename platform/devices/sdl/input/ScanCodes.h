#pragma once

#include "platform/devices/input/Key.h"

namespace Velk
{

/// The engine's key at a place on the keyboard that SDL names by its USB usage; None for a place without one.
Key GetKeyOfScanCode(int scanCode);

/// SDL's name for the place of a key; 0 for a code without a key.
int GetScanCodeOfKey(Key key);

} // namespace Velk
