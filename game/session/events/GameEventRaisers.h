#pragma once

#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/planets/PlanetNotices.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/units/ships/ShipNotices.h"

namespace Velk
{

class Galaxy;
class GameEventSystem;

/// Turns the news that the simulation's features tell the local player into game events of the game's event system.
/// The game installs it on its galaxy; what these notices carry besides events (taunts, pins, sounds, music, chat)
/// belongs to the presentation, which derives from this class to add it.
class GameEventRaisers : public ShipNotices, public PlanetNotices, public EconomyNotices, public PirateRaidNotices
{
public:
    explicit GameEventRaisers(GameEventSystem& events) : events(events) {}

    /// Onto the galaxy's systems, or off them again.
    void Install(Galaxy& galaxy);
    static void Uninstall(Galaxy& galaxy);

    // Ships and planets.
    void RaiseGameEvent(GameEventType type, StringView text, Entity* focus) override;
    void RaiseDetailedGameEvent(GameEventType type, StringView title, StringView details, Entity* focus) override;

    // The economy.
    void RaiseGameEvent(GameEventType type, StringView text) override;
    void RaisePirateGameEvent(GameEventType type, StringView text) override;
    void RaisePlayerGameEvent(GameEventType type, StringView text, int playerIndex) override;

    // The pirates.
    void RaiseRaidEvent(GameEventType type, StringView title, StringView details) override;

private:
    GameEventSystem& events;
};

} // namespace Velk
