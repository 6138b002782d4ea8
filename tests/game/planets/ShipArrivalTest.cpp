/*
 * Checks what a player gains without a build queue. One test spawns a group of ships for a planet
 * and checks its size against the free supply, then its place, heading, owner and order. The
 * others lose capital ships through LoseShip and read the player's record of dead ships, which
 * holds one level for each type and has room for nine types.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/text/Utf.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/ShipSpawning.h"
#include "game/galaxy/records/SpawnShips.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ShipsTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

// Ships that a player gains without building them: spawned groups, and what a lost capital ship leaves behind.
class ShipArrivalTest : public ShipsTest
{
protected:
    // Planet and research belong to player 0, so the players are added first. The used slots are
    // counted once here, before a test reads the free supply.
    ShipArrivalTest()
    {
        AddPlayers();
        planetId = CreateOwned("PlanetTerran", 0).GetID();
        GetGalaxy().FlushAddedEntities();
        GetPlayer(0).GetResearch().CreateSubjects();
        GetPlayer(0).GetResearch().RecalculateModifiers(false);
        GetPlayer(0).GetEconomy().RecalculateUsedShipSlots();
    }

    Entity& GetPlanet() { return *GetGalaxy().FindEntityById(planetId); }

    /// A capital ship of the type and level is built and destroyed; it detaches at the end of its tick.
    void LoseShip(std::string_view type, int owner, int level)
    {
        Entity& ship = CreateShip(type, owner, Vector3());
        ship.GetICapitalShip()->OnBuilt(owner);
        // The level has to be set before the kill, because the record takes the level that the
        // ship had when it was lost.
        ship.GetICapitalShip()->SetExperienceLevel(level, false);
        ship.GetIDamage()->Kill();
        RunTicks(1);
    }

    int planetId = -1;
};

TEST_F(ShipArrivalTest, ASpawnedGroupIsHeldToTheFreeSupplyAndJumpsToThePlanet)
{
    // Light frigates of 5 supply each, asked for 1000 points: no more than the supply that is free.
    SpawnShips recipe;
    SpawnShipsRandomEntity& light = recipe.randomShips.EmplaceBack();
    light.type = EntityDefName(u"FrigateTechLight");
    // With a single entry every random pick gives a light frigate, so the supply of the group can
    // be counted in steps of 5.
    light.weight = 1;
    const PlayerEconomyShipSlots& slots = GetPlayer(0).GetEconomy().GetShipSlots();
    // The free supply is copied before the spawn, while slots is a reference and shows the used
    // supply afterwards.
    const float free = slots.maxSupplySlots - slots.GetUsedSupplySlots(false);
    // At least two frigates must fit, so the group below cannot be empty when its front is read.
    ASSERT_GE(free, 10.0f);

    EntityList ships;
    SpawnForPlayer(recipe, &ships, &GetPlanet(), 0, 1000.0f, 1000.0f, 1.0f, 30.0f, HyperspaceSpawnType(1));
    // A remainder too small for a whole ship stays free: with 12 points free, 2 ships would come.
    ASSERT_EQ(ships.GetCount(), int(free / 5.0f));
    GetGalaxy().FlushAddedEntities();
    EXPECT_EQ(slots.GetUsedSupplySlots(false), 5.0f * float(ships.GetCount()));

    // The first ship stands at the planet moved by 30 s of the race's jump speed, facing it.
    const float speed = GetPlayer(0).GetRace().data.hyperspaceData.baseHyperspaceSpeed;
    const GalaxyBasis& first = ships.Front()->GetISpatial()->GetBasis();
    const Vector3 toPlanet =
        GalaxyPosition::GetVectorTo(first.position, GetPlanet().GetISpatial()->GetBasis().position);
    EXPECT_NEAR(toPlanet.GetLength(), speed * 30.0f, speed * 30.0f * 1e-4f);
    // Both vectors have length 1, so a product of 1 means that the ship looks straight at the
    // planet.
    EXPECT_NEAR(Vector3::DotProduct(toPlanet.GetNormalized(), first.rotation.forward), 1.0f, 1e-4f);
    for (Entity* ship : ships)
    {
        EXPECT_EQ(ship->GetIPlayerOwned()->GetPlayerIndex(), 0);
        EXPECT_EQ(ship->GetIHyperspace()->GetSpawnType(), HyperspaceSpawnType(1));
        EXPECT_EQ(ship->GetIOrder()->GetCurrentOrderType(), OrderType::ForceHyperspace);
    }
}

TEST_F(ShipArrivalTest, ALostCapitalShipLeavesTheHighestLevelOfItsType)
{
    LoseShip(capitalShipName, 0, 5);
    // A lower level lost later must not replace the 5, and the 7 of player 1 goes to that player's
    // own record.
    LoseShip(capitalShipName, 0, 3);
    LoseShip(capitalShipName, 1, 7);

    PlayerShipResurrection& record = GetPlayer(0).GetShipResurrection();
    const PlayerShipResurrection::DeadShipLevelInfo* entry =
        record.FindDeadShipLevelInfo(EntityDefName(ToUtf16(capitalShipName)));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->level, 5);
    EXPECT_EQ(GetPlayer(1).GetShipResurrection().FindDeadShipLevelInfo(EntityDefName(ToUtf16(capitalShipName)))->level,
              7);
    // A type that was never lost has no entry, which the search reports as null.
    EXPECT_EQ(record.FindDeadShipLevelInfo(EntityDefName(ToUtf16(frigateName))), nullptr);
    ExpectSaveRuleHolds(ArchiveType::Text, 10);
}

TEST_F(ShipArrivalTest, ARecordOfNineTypesTakesNoTenthAndKeepsAnEntryThatABuffConsumed)
{
    // Eight other types, then this type's entry at level 0, as a resurrection leaves it.
    std::string text = "deadShipLevelInfoCount 9\n";
    // The letters A to H give eight entries; with the one below they make the nine that the first
    // line announces.
    for (char type = 'A'; type < 'I'; ++type)
        text += std::string("deadShipLevelInfo\n\tshipType \"") + type + "\"\n\tlevel 2\n";
    text += "deadShipLevelInfo\n\tshipType \"" + std::string(capitalShipName) + "\"\n\tlevel 0\n";
    PlayerShipResurrection& record = GetPlayer(0).GetShipResurrection();
    ReadFromText(text, record);

    // The record is full, but this type has its entry already, so the entry rises from 0 to 4. An
    // entry at level 0 is still found and still takes up its place.
    LoseShip(capitalShipName, 0, 4);
    LoseShip("CapitalShipTechCarrier", 0, 6);
    EXPECT_EQ(record.FindDeadShipLevelInfo(EntityDefName(ToUtf16(capitalShipName)))->level, 4);
    // The carrier would be the tenth type. Its loss is left out, and none of the nine entries
    // gives way to it.
    EXPECT_EQ(record.FindDeadShipLevelInfo(EntityDefName(u"CapitalShipTechCarrier")), nullptr);
    EXPECT_THAT(WriteToText(record), testing::StartsWith("deadShipLevelInfoCount 9\n"));
}

} // namespace
} // namespace Velk
