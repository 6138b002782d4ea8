#pragma once

namespace Velk
{

struct KeyEvent;
struct Point;

// What the HUD's in-game screens share of their input.

/// A key that none of the screen's windows took: the accept key opens the entry of the in-game chat, as it does over
/// the game; true when the key was taken.
bool OpenChatEntryOnEnter(const KeyEvent& event);

/// A release of the cursor outside a screen closes it, unless it lies strictly inside the HUD's quick market window,
/// which stays usable beside the screen.
bool IsInsideQuickMarketWindow(Point point);

} // namespace Velk
