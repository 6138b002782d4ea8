#pragma once

// What the developer menu's items for the active player do: each is the function of a ContextDebugMenuItem.

namespace Velk
{

class DebugMenuContext;

/// Hands the local user's seat to the next lobby player who plays, Human or AI; never in a network game.
void ChangeActivePlayer(DebugMenuContext& context, bool isForward);

/// Lets the computer take over the active player's decisions and units, or hands them back.
void ChangeActivePlayerIsAI(DebugMenuContext& context, bool isForward);

/// The active player becomes one of the next of the game's races, after the last the first, with its research made
/// again for that race.
void ChangePlayerRace(DebugMenuContext& context, bool isForward);

/// The active player's lobby colour steps to the next of the ten, and everything owned shows its owner's colour anew.
void ChangePlayerColor(DebugMenuContext& context, bool isForward);

/// The active player's theme index moves by one, unchecked: the theme lookup copes with an index out of range.
void ChangePlayerTheme(DebugMenuContext& context, bool isForward);

/// The active player's picture index moves by one, unchecked as the theme's.
void ChangePlayerPicture(DebugMenuContext& context, bool isForward);

} // namespace Velk
