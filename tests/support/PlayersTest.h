#pragma once

#include "game/player/records/Price.h"
#include "tests/support/GalaxyTest.h"

#include <functional>
#include <string_view>

namespace Velk
{

class Entity;
class Galaxy;
class IPlayer;

/// The lobby's ten players of the race, then `npcCount` pirate factions from index 10, listed as the galaxy's
/// generator lists them.
void AddPlayersToGalaxy(Galaxy& galaxy, int npcCount = 1, std::string_view race = "PlayerTech");

/// A galaxy of players, and owned test entities of every kind that a player keeps lists of.
class PlayersTest : public GalaxyTest
{
protected:
    /// `alsoBeforeLoading` may register classes in place of the test entities.
    explicit PlayersTest(const std::function<void()>& alsoBeforeLoading = {});
    ~PlayersTest() override;

    void AddPlayers(int npcCount = 1, std::string_view race = "PlayerTech")
    {
        AddPlayersToGalaxy(GetGalaxy(), npcCount, race);
    }

    IPlayer& GetPlayer(int index);

    /// Made, added and given to the owner (-1 for none).
    Entity& CreateOwned(std::string_view definitionName, int ownerIndex);

    /// A planet of the game's data for the owner (-1 for none), with its resource asteroids, as a new galaxy makes it.
    Entity& CreatePlanetWithResources(std::string_view definitionName, int ownerIndex);

    /// A module of the owner in orbit of the planet.
    Entity& CreateModule(std::string_view definitionName, Entity& planet, int ownerIndex);

    static void SetOwner(Entity& entity, int ownerIndex);

    /// The player's committed credits, metal and crystal.
    Price GetStock(int playerIndex);

    /// What was taken from `before` to leave `after`.
    static Price Spent(const Price& before, const Price& after);
};

} // namespace Velk
