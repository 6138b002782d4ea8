#pragma once

#include "tests/support/ShipsTest.h"

#include <string_view>

namespace Velk
{

class Entity;
class PlayerAI;
struct Vector3;

/// A galaxy of the lobby's ten players and a pirate faction (index 10) on a map built by hand: stars, planets that
/// every player has explored, and phase lanes between them. The galaxy's own schedule runs the computer players.
class ComputerPlayersTest : public ShipsTest
{
protected:
    static constexpr int pirateIndex = 10;

    ComputerPlayersTest();

    Entity& CreateStar(const Vector3& position);

    /// A Terran planet of the star, `offset` from it, owned by `ownerIndex` (-1 for none), as every player saw it.
    Entity& CreatePlanet(Entity& star, const Vector3& offset, int ownerIndex = -1);

    /// The planet changes hands, and every player sees it.
    void SetPlanetOwner(Entity& planet, int ownerIndex);

    /// A phase lane between two planets.
    void Link(Entity& a, Entity& b);

    /// Of the owner, in the planet's gravity well.
    Entity& CreateShipAt(std::string_view definitionName, Entity& planet, int ownerIndex);

    PlayerAI& GetAI(int index);

    /// What the player knows of the orbit body.
    struct PlayerOrbitBodyInfo& GetKnowledge(Entity& body, int playerIndex);
};

} // namespace Velk
