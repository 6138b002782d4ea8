#pragma once

#include "game/session/devtools/ContextDebugMenuItem.h"

namespace Velk
{

class DebugMenuContext;
class Entity;

/// An item that acts on every lobby player who plays, Human or AI, in slot order, inside the next tick.
class AllPlayersDebugMenuItem final : public EntitiesDebugMenuItem
{
public:
    using EntitiesDebugMenuItem::EntitiesDebugMenuItem;

    void Activate(bool isForward) override;
};

/// 1000 metal and 1000 crystal for each player, counted as gained from the developer.
void GivePlayerResources(DebugMenuContext& context, bool isForward, Entity& player);

/// 1000 credits for each player, counted as gained from the developer.
void GivePlayerCredits(DebugMenuContext& context, bool isForward, Entity& player);

/// Every research subject of each player at its last level; an artifact subject gains an artifact, or loses one in
/// reverse.
void GivePlayerMaxResearchLevels(DebugMenuContext& context, bool isForward, Entity& player);

} // namespace Velk
