/*
 * Builds galaxies with players, planets and modules for tests. The constructor has the base class
 * register the test entity classes before the definitions load, and AddPlayersToGalaxy then makes
 * the players and fills the player system's lists. The creating helpers make an entity first and
 * give it its owner last, through SetOwner, where -1 stands for none.
 */
#include "tests/support/PlayersTest.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/FixedString.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "tests/support/PlanetTestEntities.h"
#include "tests/support/PlayerTestEntities.h"

namespace Velk
{

PlayersTest::PlayersTest(const std::function<void()>& alsoBeforeLoading)
    : GalaxyTest([&] {
          AddPlanetTestEntityClasses();
          AddPlayerTestEntityClasses();
          // Runs after both registrations, so that a test can put its own class in the place of
          // one of theirs. An empty function is skipped, as calling it would throw.
          if (alsoBeforeLoading)
              alsoBeforeLoading();
      })
{}

// The body runs before the base class's destructor, while the galaxy still exists.
PlayersTest::~PlayersTest()
{
    // The galaxy leaves modules and fleets to their owners, which these tests do not have.
    for (EntityType type : {EntityType::PlanetModuleStandard, EntityType::PlanetModuleTradePort,
                            EntityType::PlanetModuleRefinery, EntityType::Fleet})
        GetGalaxy().RemoveAllEntitiesOfType(type);
}

// Low indices take the race and a fixed slot, the rest are pirates appended as NPCs: with ten
// normal players and the default count, index 10 is the only pirate.
void AddPlayersToGalaxy(Galaxy& galaxy, int npcCount, std::string_view race)
{
    PlayerSystem& players = galaxy.GetPlayerSystem();
    for (int index = 0; index < normalPlayerCount + npcCount; ++index)
    {
        FixedString<80> name;
        name.GetBuffer().AssignUtf8(index < normalPlayerCount ? race : "PlayerPirate");
        Entity& player = *galaxy.CreateEntity(EntityDefName(name));
        galaxy.FlushAddedEntities();
        player.GetIPlayer()->SetIndex(index);
        if (index < normalPlayerCount)
            players.SetNormalPlayer(index, &player);
        else
            players.AddNpcPlayer(player);
    }
    players.BuildAllPlayersList();
    // Sized for all players, the player itself included: 10 + 1 = 11 records by default.
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
        player->GetIPlayer()->GetAlliance().CreateRecords(normalPlayerCount + npcCount);
    // What a test made with an owner before the players came joins its owner's lists, as in a game, where the players
    // come first and list each entity as its owner is set: a load checks that the lists hold all that each player owns.
    for (const EntityType type : EnumValues<EntityType>())
        for (Entity* entity : galaxy.GetEntities(type))
            if (const IPlayerOwned* owned = entity->GetIPlayerOwned(); owned && owned->GetPlayerIndex() != -1)
                players.OnEntityOwnerChanged(*entity, -1);
}

// The index must be that of a player already added, as the lookup's result is used as it is.
IPlayer& PlayersTest::GetPlayer(int index)
{
    return *GetGalaxy().GetPlayerSystem().FindPlayer(index)->GetIPlayer();
}

Entity& PlayersTest::CreateOwned(std::string_view definitionName, int ownerIndex)
{
    Entity& entity = Create(definitionName);
    SetOwner(entity, ownerIndex);
    return entity;
}

Entity& PlayersTest::CreatePlanetWithResources(std::string_view definitionName, int ownerIndex)
{
    Entity& planet = Create(definitionName);
    planet.GetIPlanet()->InitResources(RandomStreams::Get().simulation);
    GetGalaxy().FlushAddedEntities();
    planet.GetIOrbitBody()->SetInitialRotation(planet.GetISpatial()->GetBasis().rotation);
    // The planet's information on each player is built from the list of players, so they must be
    // added before the planet is made.
    planet.GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
    SetOwner(planet, ownerIndex);
    return planet;
}

Entity& PlayersTest::CreateModule(std::string_view definitionName, Entity& planet, int ownerIndex)
{
    Entity& module = Create(definitionName);
    planet.GetIParent()->AddChild(module);
    SetOwner(module, ownerIndex);
    return module;
}

Price PlayersTest::GetStock(int playerIndex)
{
    const PlayerEconomy& economy = GetPlayer(playerIndex).GetEconomy();
    return Price(economy.GetResource(ResourceType::Credits), economy.GetResource(ResourceType::Metal),
                 economy.GetResource(ResourceType::Crystal));
}

// A gain comes out negative: 3000 credits before and 3200 after give -200.
Price PlayersTest::Spent(const Price& before, const Price& after)
{
    return Price(before.credits - after.credits, before.metal - after.metal, before.crystal - after.crystal);
}

void PlayersTest::SetOwner(Entity& entity, int ownerIndex)
{
    entity.GetIPlayerOwned()->SetPlayerIndex(ownerIndex);
}

} // namespace Velk
