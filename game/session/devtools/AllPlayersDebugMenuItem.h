#pragma once

#include "game/session/devtools/ContextDebugMenuItem.h"

namespace Velk
{

class DebugMenuContext;
class Entity;

/// An item that acts on every lobby player who plays, Human or AI, in slot order, inside the next tick.
class AllPlayersDebugMenuItem : public ContextDebugMenuItem
{
public:
    using ContextDebugMenuItem::ContextDebugMenuItem;

    void Activate(bool isForward) override;

    /// The change for one player, which runs inside the tick.
    virtual void ApplyToPlayer(bool isForward, Entity& player) = 0;
};

/// 1000 metal and 1000 crystal for each player, counted as gained from the developer.
class GivePlayerResourcesDebugMenuItem final : public AllPlayersDebugMenuItem
{
public:
    using AllPlayersDebugMenuItem::AllPlayersDebugMenuItem;

    void ApplyToPlayer(bool isForward, Entity& player) override;
};

/// 1000 credits for each player, counted as gained from the developer.
class GivePlayerCreditsDebugMenuItem final : public AllPlayersDebugMenuItem
{
public:
    using AllPlayersDebugMenuItem::AllPlayersDebugMenuItem;

    void ApplyToPlayer(bool isForward, Entity& player) override;
};

/// Every research subject of each player at its last level; an artifact subject gains an artifact, or loses one in
/// reverse.
class GivePlayerMaxResearchLevelsDebugMenuItem final : public AllPlayersDebugMenuItem
{
public:
    using AllPlayersDebugMenuItem::AllPlayersDebugMenuItem;

    void ApplyToPlayer(bool isForward, Entity& player) override;
};

} // namespace Velk
