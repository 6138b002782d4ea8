#include "tests/support/ComputerPlayersTest.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"

namespace Velk
{
namespace
{

void MakeExploredByAll(Entity& body, std::span<Entity* const> players)
{
    AllPlayerOrbitBodyInfo& knowledge = body.GetIOrbitBody()->GetAllPlayerInfo();
    knowledge.Init(players);
    for (int index = 0; index < knowledge.GetCount(); ++index)
        knowledge.Find(index)->isExplored = true;
}

Vector3 GetPlace(Entity& entity)
{
    return GalaxyPosition::GetVectorToAbsolute(GalaxyPosition(), entity.GetISpatial()->GetBasis().position);
}

} // namespace

ComputerPlayersTest::ComputerPlayersTest()
{
    AddPlayers();
}

Entity& ComputerPlayersTest::CreateStar(const Vector3& position)
{
    Entity& star = Create("StarYellow");
    star.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add(position);
    MakeExploredByAll(star, GetGalaxy().GetPlayerSystem().GetAllPlayers());
    return star;
}

Entity& ComputerPlayersTest::CreatePlanet(Entity& star, const Vector3& offset, int ownerIndex)
{
    Entity& planet = Create("PlanetTerran");
    planet.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add(GetPlace(star) + offset);
    star.GetIParent()->AddChild(planet);
    MakeExploredByAll(planet, GetGalaxy().GetPlayerSystem().GetAllPlayers());
    if (ownerIndex != -1)
        SetPlanetOwner(planet, ownerIndex);
    return planet;
}

void ComputerPlayersTest::SetPlanetOwner(Entity& planet, int ownerIndex)
{
    SetOwner(planet, ownerIndex);
    AllPlayerOrbitBodyInfo& knowledge = planet.GetIOrbitBody()->GetAllPlayerInfo();
    for (int index = 0; index < knowledge.GetCount(); ++index)
        knowledge.Find(index)->lastDetectedPlayerOwnerIndex = ownerIndex;
}

void ComputerPlayersTest::Link(Entity& a, Entity& b)
{
    Entity& lane = Create("PlanetConnection");
    lane.GetIPlanetConnection()->Setup(a, b, 1.0f, PlanetConnectionType::PhaseLane);
    a.GetIOrbitBody()->AddConnection(lane);
    b.GetIOrbitBody()->AddConnection(lane);
}

Entity& ComputerPlayersTest::CreateShipAt(std::string_view definitionName, Entity& planet, int ownerIndex)
{
    Entity& ship = CreateShip(definitionName, ownerIndex, GetPlace(planet) + Vector3(3000.0f, 0.0f, 0.0f));
    planet.GetIParent()->AddChild(ship);
    return ship;
}

PlayerAI& ComputerPlayersTest::GetAI(int index)
{
    return GetPlayer(index).GetAI();
}

PlayerOrbitBodyInfo& ComputerPlayersTest::GetKnowledge(Entity& body, int playerIndex)
{
    return *body.GetIOrbitBody()->GetPlayerInfo(playerIndex);
}

} // namespace Velk
