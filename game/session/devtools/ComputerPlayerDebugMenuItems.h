#pragma once

// What the developer menu's items for the computer players do: each is the function of a ContextDebugMenuItem.

namespace Velk
{

class DebugMenuContext;

/// Every other lobby player who plays grows happier with the active player, or less happy in reverse.
void AIGiveHappiness(DebugMenuContext& context, bool isForward);

/// Every other lobby player who plays gives the active player a new quest, in place of the one it has.
void AIGiveQuest(DebugMenuContext& context, bool isForward);

/// The owner of the selection's primary entity taunts of a hostile fleet's arrival, as its own rules allow.
void AIForceSendHostileFleetArrivedTaunt(DebugMenuContext& context, bool isForward);

} // namespace Velk
