/*
 * Checks that each player's lists of owned entities follow every change of owner, every
 * destruction and every load. The fixture seats the players; the tests then create entities for an
 * owner, hand them on with SetOwner, where -1 stands for nobody, and compare the lists by pointer
 * and order. Modules are filed twice, in a list of their own kind and in a list of the planets
 * where that kind stands, so the two have to change together. The load test edits a text save by
 * hand, while the later tests cover the home planet, the ship name counter, travelled connections
 * and frigates by role.
 */
#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/text/Utf.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityList.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/StringTables.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Copies the pointers, so matchers compare identity and order rather than content. The copy is a
// snapshot: after a change of owner the list has to be read again.
std::vector<Entity*> Entries(const EntityList& list)
{
    return {list.begin(), list.end()};
}

class PlayerEntitiesTest : public PlayersTest
{
protected:
    PlayerEntitiesTest() { AddPlayers(); }
};

TEST_F(PlayerEntitiesTest, AnEntityThatChangesOwnerMovesToTheEndOfTheNewOwnersListOfItsKind)
{
    struct KindCase
    {
        const char* definition;
        // A pointer to the getter lets one loop body run over four lists. The calls below need the
        // inner parentheses, as in (player.*list)(), because the call binds tighter than .* does.
        const EntityList& (PlayerEntities::*list)() const;
    };
    const KindCase cases[] = {
        {"CapitalShipTechBattleship", &PlayerEntities::GetOwnedCapitalShips},
        {"FrigateTechLight", &PlayerEntities::GetOwnedFrigates},
        {"PlanetDesert", &PlayerEntities::GetOwnedPlanets},
        {"Fleet", &PlayerEntities::GetOwnedFleets},
    };
    for (const KindCase& kind : cases)
    {
        // Player 3 gets one of the kind before the moving one arrives, so the expected order,
        // earlier and then moving, proves that a new arrival is appended. Entities of earlier
        // rounds stay with player 3, so each later round also shows that kinds do not mix.
        Entity& earlier = CreateOwned(kind.definition, 3);
        Entity& moving = CreateOwned(kind.definition, 2);
        CreateOwned(kind.definition, -1);
        EXPECT_THAT(Entries((GetPlayer(2).*kind.list)()), ElementsAre(&moving)) << kind.definition;

        SetOwner(moving, 3);
        EXPECT_THAT(Entries((GetPlayer(2).*kind.list)()), IsEmpty()) << kind.definition;
        EXPECT_THAT(Entries((GetPlayer(3).*kind.list)()), ElementsAre(&earlier, &moving)) << kind.definition;
        for (int other : {0, 1, 4, 9, 10})
            EXPECT_THAT(Entries((GetPlayer(other).*kind.list)()), IsEmpty()) << kind.definition << " " << other;
    }
    EXPECT_THAT(Entries(GetPlayer(3).GetOwnedPlanetModules()), IsEmpty()) << "no module among them";
}

TEST_F(PlayerEntitiesTest, APlayerWithoutAnIndexOwnsNothing)
{
    IPlayer& unnumbered = *Create("PlayerTech").GetIPlayer();
    // The ship begins with nobody, passes through player 4 and ends with nobody again. An owner
    // index of -1 must file it under no player, not even under one that has no index itself.
    Entity& ship = CreateOwned("FrigateTechLight", -1);
    SetOwner(ship, 4);
    SetOwner(ship, -1);
    EXPECT_THAT(Entries(unnumbered.GetOwnedFrigates()), IsEmpty());
    EXPECT_THAT(Entries(GetPlayer(4).GetOwnedFrigates()), IsEmpty());
}

TEST_F(PlayerEntitiesTest, APlanetStaysInAModuleKindsPlanetsWhileOneModuleOfThatKindStandsAtIt)
{
    // Two extractors share the planet, so the planets list must name it once and keep it until the
    // second one goes. The culture centre appears only in the general module list; the trade port
    // and the refinery each have a kind list and a planets list.
    Entity& planet = CreateOwned("PlanetDesert", 1);
    Entity& metal = CreateModule("PLANETMODULE_TECHORBITALMETALEXTRACTOR", planet, 1);
    Entity& crystal = CreateModule("PLANETMODULE_TECHORBITALCRYSTALEXTRACTOR", planet, 1);
    Entity& culture = CreateModule("PlanetModuleTechCultureCenter", planet, 1);
    Entity& port = CreateModule("PlanetModuleTechTradePort", planet, 1);
    Entity& refinery = CreateModule("PlanetModuleTechRefinery", planet, 1);

    IPlayer& player = GetPlayer(1);
    EXPECT_THAT(Entries(player.GetOwnedPlanetModules()), ElementsAre(&metal, &crystal, &culture, &port, &refinery));
    EXPECT_THAT(Entries(player.GetOwnedResourceExtractors()), ElementsAre(&metal, &crystal));
    EXPECT_THAT(Entries(player.GetOwnedResourceExtractorPlanets()), ElementsAre(&planet)) << "once";
    EXPECT_THAT(Entries(player.GetOwnedTradePorts()), ElementsAre(&port));
    EXPECT_THAT(Entries(player.GetOwnedTradePortPlanets()), ElementsAre(&planet));
    EXPECT_THAT(Entries(player.GetOwnedRefineries()), ElementsAre(&refinery));
    EXPECT_THAT(Entries(player.GetOwnedRefineryPlanets()), ElementsAre(&planet));

    // Player 1 goes from two extractors at the planet to one, so the planet stays in its list.
    // Player 4 gains the planet in its own list too, although it does not own the planet: what
    // counts is the owner of the module.
    SetOwner(metal, 4);
    EXPECT_THAT(Entries(player.GetOwnedResourceExtractorPlanets()), ElementsAre(&planet)) << "the crystal one stays";
    EXPECT_THAT(Entries(GetPlayer(4).GetOwnedResourceExtractorPlanets()), ElementsAre(&planet));

    // The last extractor goes, from one to none, and takes the planet out of the list. Giving it
    // to nobody must do this just as giving it to another player does.
    SetOwner(crystal, -1);
    EXPECT_THAT(Entries(player.GetOwnedResourceExtractors()), IsEmpty());
    EXPECT_THAT(Entries(player.GetOwnedResourceExtractorPlanets()), IsEmpty());
    EXPECT_THAT(Entries(player.GetOwnedPlanetModules()), ElementsAre(&culture, &port, &refinery));

    SetOwner(port, 4);
    SetOwner(refinery, 4);
    EXPECT_THAT(Entries(player.GetOwnedTradePortPlanets()), IsEmpty());
    EXPECT_THAT(Entries(player.GetOwnedRefineryPlanets()), IsEmpty());
    // The order is that of the handovers to player 4: metal first, then port and refinery. The
    // crystal extractor went to nobody and so is not among them.
    EXPECT_THAT(Entries(GetPlayer(4).GetOwnedPlanetModules()), ElementsAre(&metal, &port, &refinery));
}

// Every list of what a player owns, or of the planets where its modules of a kind stand, is what the galaxy's entities
// say of it once a save is read; a list that lacks one refuses the load, as one that holds another's does.
TEST_F(PlayerEntitiesTest, ALoadRefusesAListThatLacksWhatItsPlayerOwns)
{
    // One entity for each list under test, because the edits below only match a list that holds
    // exactly one entry.
    Entity& planet = CreateOwned("PlanetDesert", 1);
    const Entity& frigate = CreateOwned("FrigateTechLight", 1);
    const Entity& extractor = CreateModule("PLANETMODULE_TECHORBITALMETALEXTRACTOR", planet, 1);
    const Entity& port = CreateModule("PlanetModuleTechTradePort", planet, 1);
    const std::string path = Save(ArchiveType::Text);
    const std::string saved = ReadWholeFile(path);
    const auto id = [](const Entity& entity) { return std::to_string(entity.GetID()); };
    // Rewrites the count and the entry together: with an id of 12, "ownedPlanets 1" followed by
    // "id 12" becomes "ownedPlanets 0". Were only the entry removed, the count would no longer fit
    // the entries, and the load could fail for that instead of for the owner.
    const auto drop = [](const std::string& text, const std::string& list, const std::string& dropped) {
        return Replace(text, "\t" + list + " 1\n\tid " + dropped + "\n", "\t" + list + " 0\n");
    };
    // Starts from the untouched save each time, so the edits of one case do not carry over into
    // the next.
    const auto without = [&](const std::string& list, const std::string& dropped) {
        return drop(saved, list, dropped);
    };
    // A module's planet leaves the list of its kind's planets with it, or that list names a planet without one.
    const auto withoutModule = [&](const std::string& list, const std::string& planets, const Entity& module) {
        return drop(without(list, id(module)), planets, id(planet));
    };
    // Each is blamed on the owner field of the entity that the lists lack, or of the module on the planet they lack.
    struct Case
    {
        std::string edited;
        std::string report;
        std::string blamed;
    };
    const Case cases[] = {
        {without("ownedPlanets", id(planet)),
         "Entity " + id(planet) + " has the playerIndex 1, whose player does not list it in \"ownedPlanets\"",
         id(planet)},
        {without("ownedFrigates", id(frigate)),
         "Entity " + id(frigate) + " has the playerIndex 1, whose player does not list it in \"ownedFrigates\"",
         id(frigate)},
        {withoutModule("ownedResourceExtractors", "ownedResourceExtractorPlanets", extractor),
         "Entity " + id(extractor) +
             " has the playerIndex 1, whose player does not list it in \"ownedResourceExtractors\"",
         id(extractor)},
        {withoutModule("ownedTradePorts", "ownedTradePortPlanets", port),
         "Entity " + id(port) + " has the playerIndex 1, whose player does not list it in \"ownedTradePorts\"",
         id(port)},
        {without("ownedResourceExtractorPlanets", id(planet)),
         "\"ownedResourceExtractorPlanets\" lacks the planet " + id(planet) +
             ", where the player's resource extractor " + id(extractor) + " stands",
         id(extractor)},
        {without("ownedTradePortPlanets", id(planet)),
         "\"ownedTradePortPlanets\" lacks the planet " + id(planet) + ", where the player's trade port " + id(port) +
             " stands",
         id(port)},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.report);
        WriteWholeFile(path, test.edited);
        // Finds the record of the blamed entity, then the first playerIndex after it. The line
        // breaks around the id keep 1 from matching 12. If the record is not found, the second
        // search starts at npos and yields npos as well, so the one assertion below covers both.
        const std::size_t entity = test.edited.find("\n\tentityID " + test.blamed + "\n");
        const std::size_t field = test.edited.find("\tplayerIndex ", entity);
        ASSERT_NE(field, std::string::npos);
        // Made anew for each case, so the count of one stands for this load alone.
        const HeldReports reports;
        EXPECT_FALSE(TryLoad(path));
        EXPECT_EQ(reports.GetCount(), 1);
        EXPECT_EQ(reports.GetFirstLine(),
                  std::count(test.edited.begin(), test.edited.begin() + std::ptrdiff_t(field), '\n') + 1);
        EXPECT_EQ(ToUtf8(reports.GetFirst()), test.report);
    }
    // The unedited save must still load, which shows that the refusals above come from the edits
    // and not from the save itself.
    WriteWholeFile(path, saved);
    EXPECT_TRUE(TryLoad(path));
}

TEST_F(PlayerEntitiesTest, TheMostPlanetsOwnedAtOnceStaysWhenPlanetsAreLost)
{
    std::vector<Entity*> planets;
    for (int planet = 0; planet < 5; ++planet)
        planets.push_back(&CreateOwned("PlanetIce", 6));
    // Five planets set the peak at 5. Losing one to player 7 and one to nobody leaves 5 - 2 = 3
    // owned, yet the peak stays at 5, while the single planet gained lifts player 7's own peak to
    // 1.
    EXPECT_EQ(GetPlayer(6).GetMaxOwnedPlanetsCount(), 5);

    SetOwner(*planets[4], 7);
    SetOwner(*planets[3], -1);
    EXPECT_EQ(GetPlayer(6).GetOwnedPlanets().GetCount(), 3);
    EXPECT_EQ(GetPlayer(6).GetMaxOwnedPlanetsCount(), 5);
    EXPECT_EQ(GetPlayer(7).GetMaxOwnedPlanetsCount(), 1);
}

TEST_F(PlayerEntitiesTest, ADestroyedEntityLeavesEveryListAndADeadOneStaysUntilThen)
{
    Entity& planet = CreateOwned("PlanetDesert", 2);
    Entity& ship = CreateOwned("CapitalShipTechBattleship", 2);
    Entity& module = CreateModule("PlanetModuleTechTradePort", planet, 2);
    IPlayer& owner = GetPlayer(2);
    owner.SetHomePlanet(&planet);

    // The player system's removal leaves the ship in its owner's list. It is gone once the galaxy
    // has removed it and flushed the removals, as the next step checks.
    GetGalaxy().GetPlayerSystem().RemoveEntity(ship, false);
    EXPECT_THAT(Entries(owner.GetOwnedCapitalShips()), ElementsAre(&ship)) << "dead, not yet destroyed";

    GetGalaxy().RemoveEntity(ship);
    // The module has to leave three lists and take its planet out of the trade port planets. The
    // planet itself still stands, so the home planet must not change yet.
    GetGalaxy().RemoveEntity(module);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_THAT(Entries(owner.GetOwnedCapitalShips()), IsEmpty());
    EXPECT_THAT(Entries(owner.GetOwnedPlanetModules()), IsEmpty());
    EXPECT_THAT(Entries(owner.GetOwnedTradePorts()), IsEmpty());
    EXPECT_THAT(Entries(owner.GetOwnedTradePortPlanets()), IsEmpty());
    EXPECT_EQ(owner.GetHomePlanet(), &planet);

    // With the planet destroyed, the home planet has to become null, or the player would keep a
    // pointer to an entity that is gone.
    GetGalaxy().RemoveEntity(planet);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_THAT(Entries(owner.GetOwnedPlanets()), IsEmpty());
    EXPECT_EQ(owner.GetHomePlanet(), nullptr);
}

TEST_F(PlayerEntitiesTest, CapitalShipNamesGoRoundTheRacesPoolFromTheCounter)
{
    // The planet name sits between the ship names, so a place in the pool and a place in the
    // string table differ: the pool's second name is string 2, not 1.
    LoadStringTable({{"IDS_CAPITALSHIPNAME_TECH_A", "Alpha"},
                     {"IDS_PLANETNAME_A", "Rock"},
                     {"IDS_CAPITALSHIPNAME_TECH_B", "Beta"},
                     {"IDS_CAPITALSHIPNAME_TECH_C", "Gamma"}});
    IPlayer& player = GetPlayer(0);
    // The counter is taken modulo the three names: 4 % 3 = 1 gives Beta at string 2, 5 % 3 = 2
    // gives Gamma at string 3, and 6 % 3 = 0 comes round to Alpha at string 0. Each successful
    // call raises the counter by one.
    player.capitalShipNameIndex = 4;
    EXPECT_EQ(player.GetNextCapitalShipNameId(), 2) << "the second of three, at string 2";
    EXPECT_EQ(player.capitalShipNameIndex, 5);
    EXPECT_EQ(player.GetNextCapitalShipNameId(), 3);
    EXPECT_EQ(player.GetNextCapitalShipNameId(), 0);

    // In C++ -4 % 3 is -1, which is no place in the pool. The result is -1, and the counter stays
    // as it was.
    player.capitalShipNameIndex = -4;
    EXPECT_EQ(player.GetNextCapitalShipNameId(), -1) << "a negative counter from a save";
    EXPECT_EQ(player.capitalShipNameIndex, -4);

    // An empty pool would mean a division by zero in the modulo, so this also has to give -1 and
    // leave the counter alone.
    LoadStringTable({{"IDS_PLANETNAME_A", "Rock"}});
    player.capitalShipNameIndex = 7;
    EXPECT_EQ(player.GetNextCapitalShipNameId(), -1) << "a pool without names";
    EXPECT_EQ(player.capitalShipNameIndex, 7);
}

TEST_F(PlayerEntitiesTest, OnlyAConnectionInTheListHasBeenTravelled)
{
    Entity& travelled = Create("PlanetConnection");
    Entity& other = Create("PlanetConnection");
    Entity& planet = CreateOwned("PlanetDesert", -1);
    IPlayer& player = GetPlayer(8);
    // A planet goes into the list on purpose: being listed is not enough, the entity must also be
    // a connection. The list itself does not filter, so the planet is still there after the
    // destroyed connection has dropped out.
    player.travelledWormHoleConnections.PushBack(&travelled);
    player.travelledWormHoleConnections.PushBack(&planet);

    EXPECT_TRUE(player.HasTravelledWormHoleConnection(&travelled));
    EXPECT_FALSE(player.HasTravelledWormHoleConnection(&other));
    EXPECT_FALSE(player.HasTravelledWormHoleConnection(&planet)) << "no connection";
    EXPECT_FALSE(player.HasTravelledWormHoleConnection(nullptr));

    GetGalaxy().RemoveEntity(travelled);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_THAT(Entries(player.travelledWormHoleConnections), ElementsAre(&planet));
}

TEST_F(PlayerEntitiesTest, OwnedFrigatesAreCollectedByRoleInListOrder)
{
    Entity& light = CreateOwned("FrigateTechLight", 3);
    Entity& scout = CreateOwned("FrigateTechScout", 3);
    Entity& secondLight = CreateOwned("FrigateTechLight", 3);
    CreateOwned("FrigateTechLight", 4);

    const FrigateRoleType lightRole = static_cast<const FrigateDef&>(light.GetDefinition()).frigate.roleType;
    // Guards the test's premise: if both designs had the same role, the scout would be collected
    // too and the filter would not be tested.
    ASSERT_NE(lightRole, static_cast<const FrigateDef&>(scout.GetDefinition()).frigate.roleType);
    EntityList found;
    // The scout is put in beforehand to show that the call neither clears the list nor filters
    // what it already holds. The light frigate of player 4 must not turn up.
    found.PushBack(&scout);
    GetPlayer(3).CollectOwnedFrigatesOfType(found, lightRole);
    EXPECT_THAT(Entries(found), ElementsAre(&scout, &light, &secondLight)) << "appended";
}

} // namespace
} // namespace Velk
