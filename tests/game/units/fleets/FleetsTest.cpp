/*
 * Builds small groups of ships and checks how they are gathered into formations, which give their
 * members offsets from a leader, and into fleets, which pick a leader and hold their ships in one
 * formation. The tests create ships, put them under a planet where the place matters, call free
 * functions such as CreateFormation, CreateFleet or DetachShipsFromFleetsForOrder, and read the
 * result back through the ships' own interfaces. Where a fleet is later looked up by ID or
 * expected to go, the galaxy's added entities are flushed first. A second fixture supplies a speed
 * buff and runs a chain of changes after which the speed a formation keeps must equal one worked
 * out from its ships.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/IArchive.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IShipPhysics.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

class FleetsTest : public ShipsTest
{
protected:
    /// In the front row, with the capital ships; the light frigates stand in the row behind, the scouts in the third.
    static constexpr std::string_view heavyFrigateName = "FrigateTechHeavy";
    static constexpr std::string_view scoutName = "FrigateTechScout";

    /// Ships along the x axis, which is the right axis of a formation led by a ship of the default facing.
    EntityList MakeLine(std::string_view name, const std::vector<float>& xs, int ownerIndex = -1)
    {
        // With the default owner of -1 the ships belong to no player; tests that pass a player's
        // index call AddPlayers first.
        EntityList ships;
        for (float x : xs)
            ships.PushBack(&CreateShip(name, ownerIndex, {x, 0.0f, 0.0f}));
        return ships;
    }

    // The values come in the order of the list, not from left to right, so an expected row names
    // the ships as they were pushed. A leader reads 0, since offsets are measured from it.
    static std::vector<float> GetRights(const EntityList& ships)
    {
        std::vector<float> rights;
        for (Entity* ship : ships)
            rights.push_back(ship->GetIFormationMember()->GetOffset().x);
        return rights;
    }
};

TEST_F(FleetsTest, FrigatesAloneStandInOneLineTwoHundredAndFiftyApart)
{
    // perColumn = floor(sqrt(5 / 2)) = 1 and five columns, centred on the middle one: -500 to 500, then moved so that
    // the leader, the leftmost, is at the origin.
    const EntityList ships = MakeLine(frigateName, {0.0f, 40.0f, 90.0f, 130.0f, 170.0f});
    Entity* formation = CreateFormation(ships, ships.Front());
    ASSERT_TRUE(formation);
    // The ships were created 40 to 50 apart, so these are the slots they are to take, not the
    // places where they are.
    EXPECT_THAT(GetRights(ships), testing::ElementsAre(0.0f, 250.0f, 500.0f, 750.0f, 1000.0f));
    for (Entity* ship : ships)
        EXPECT_EQ(ship->GetIFormationMember()->GetFormation(), formation);
}

TEST_F(FleetsTest, ACapitalShipStandsBetweenTheColumnsOfFrigates)
{
    // k = ceil(4 / 2) = 2: the frigates at 0, 250, 1500 and 1750, the capital ship at 1000, all centred by 875, and
    // then moved by the capital ship's 125, since it leads.
    EntityList ships = MakeLine(heavyFrigateName, {-300.0f, -100.0f, 100.0f, 300.0f});
    Entity& capital = CreateShip(capitalShipName, -1, {0.0f, 0.0f, 0.0f});
    ships.PushBack(&capital);
    ASSERT_TRUE(CreateFormation(ships, &capital));
    // Centring by 875 gives -875, -625, 625 and 875 for the frigates and 125 for the capital ship;
    // taking 125 from each gives the values here. The capital ship comes last because it was
    // pushed last.
    EXPECT_THAT(GetRights(ships), testing::ElementsAre(-1000.0f, -750.0f, 500.0f, 750.0f, 0.0f));
    EXPECT_EQ(capital.GetIFormationMember()->GetOffset(), Vector3());
}

TEST_F(FleetsTest, ARankTwoMemberStandsThreeThousandBehindTheFrontRow)
{
    EntityList ships = MakeLine(heavyFrigateName, {0.0f});
    ships.Append(MakeLine(scoutName, {0.0f}));
    ASSERT_TRUE(CreateFormation(ships, ships.Front()));
    // Each row holds one ship, which stands in its middle, so the offset has no sideways part;
    // negative z is behind the leader.
    EXPECT_EQ(ships.Back()->GetIFormationMember()->GetOffset(), Vector3(0.0f, 0.0f, -3000.0f));
}

TEST_F(FleetsTest, AFormationOfOneShipIsNone)
{
    const EntityList pair = MakeLine(frigateName, {0.0f, 100.0f});
    ASSERT_TRUE(CreateFormation(pair, pair.Front()));
    EntityList one;
    one.PushBack(pair.Front());
    EXPECT_EQ(CreateFormation(one, pair.Front()), nullptr);
    // The refused call is not without effect: the ship has lost the formation of the pair that it
    // was in before, so a caller must not count on the old one after a null result.
    EXPECT_EQ(pair.Front()->GetIFormationMember()->GetFormation(), nullptr);
    EXPECT_EQ(CreateFormation(EntityList(), nullptr), nullptr);
}

TEST_F(FleetsTest, AFleetIsLedByItsCapitalShipAndKeepsItsShipsInOneFormation)
{
    AddPlayers();
    EntityList ships = MakeLine(frigateName, {-500.0f, 500.0f}, 2);
    Entity& capital = CreateShip(capitalShipName, 2, {});
    // Pushed last, so that a leader taken simply from the front of the list would fail the check
    // below.
    ships.PushBack(&capital);

    Entity* fleet = CreateFleet(ships);
    ASSERT_TRUE(fleet);
    IFleet& group = *fleet->GetIFleet();
    EXPECT_EQ(group.GetLeader(), &capital);
    EXPECT_EQ(fleet->GetIPlayerOwned()->GetPlayerIndex(), 2);
    EXPECT_EQ(group.GetIconIndex(), 0) << "the first fleet of its player";
    Entity* formation = capital.GetIFormationMember()->GetFormation();
    ASSERT_TRUE(formation);
    EXPECT_EQ(formation->GetIFormation()->GetLeader(), &capital);
    for (Entity* ship : ships)
    {
        EXPECT_EQ(ship->GetIFleetMember()->GetFleet(), fleet);
        EXPECT_EQ(ship->GetIFormationMember()->GetFormation(), formation);
    }
    EXPECT_TRUE(AreShipsOfOneFleet(ships));
    EXPECT_TRUE(AreAllFleetLeadersInList(ships));
}

TEST_F(FleetsTest, FleetsAndFormationsLeaveTheGalaxyWithTheirLastShip)
{
    const EntityList ships = MakeLine(frigateName, {0.0f, 300.0f});
    Entity* fleet = CreateFleet(ships);
    ASSERT_TRUE(fleet);
    Entity* formation = ships.Front()->GetIFormationMember()->GetFormation();
    ASSERT_TRUE(formation);
    // The fleet and its formation must have been taken in by the galaxy before the lookups by ID
    // below can find them.
    GetGalaxy().FlushAddedEntities();
    // The IDs are noted while both entities exist, since the pointers must not be followed once
    // the galaxy has removed them.
    const int fleetID = fleet->GetID();
    const int formationID = formation->GetID();

    GetGalaxy().RemoveEntity(*ships.Front());
    GetGalaxy().FlushRemovedEntities();
    // One ship is enough to keep a fleet alive, although it is too few to create a formation. The
    // check is fatal because the next lines follow the pointer.
    ASSERT_EQ(GetGalaxy().FindEntityById(fleetID), fleet);
    // The remaining ship has to be the leader now, whichever of the two led before.
    EXPECT_EQ(fleet->GetIFleet()->GetLeader(), ships.Back());
    EXPECT_EQ(fleet->GetIFleet()->GetShips().GetCount(), 1);

    GetGalaxy().RemoveEntity(*ships.Back());
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(GetGalaxy().FindEntityById(fleetID), nullptr);
    EXPECT_EQ(GetGalaxy().FindEntityById(formationID), nullptr);
}

TEST_F(FleetsTest, TheLeaderIsTheBestShipWhereMostOfTheShipsAre)
{
    // Three ships at each of two planets, listed by turns: the first planet with the highest count wins, and there
    // the first of the frigates, which sort by damage, stands before a frigate of its own kind.
    Entity& first = Create("PlanetTerran");
    Entity& second = Create("PlanetTerran");
    EntityList ships;
    for (int index = 0; index < 6; ++index)
    {
        // Even indices go to the first planet and odd ones to the second, so each has three ships
        // and the tie is settled by the first ship in the list, number 0.
        Entity& ship = CreateShip(frigateName, -1, {float(100 * index), 0.0f, 0.0f});
        (index % 2 == 0 ? first : second).GetIParent()->AddChild(ship);
        ships.PushBack(&ship);
    }
    EXPECT_EQ(ChooseFleetLeader(ships), ships.Front());

    // A capital ship goes before frigates wherever it stands in the list.
    Entity& capital = CreateShip(capitalShipName, -1, {});
    // This makes it four ships against three, so the choice moves to the second planet, where the
    // capital ship stands last in the list behind three frigates.
    second.GetIParent()->AddChild(capital);
    ships.PushBack(&capital);
    EXPECT_EQ(ChooseFleetLeader(ships), &capital) << "the second planet now has four";
    // The comparison of two ships is checked in both directions, as an ordering that called both
    // better would make the choice depend on the list.
    EXPECT_TRUE(IsBetterFleetLeader(capital, *ships.Front()));
    EXPECT_FALSE(IsBetterFleetLeader(*ships.Front(), capital));
}

/// Research by which one player's weapons deal half as much again.
class WeaponResearch final : public CombatPlayers
{
public:
    // Answers for any index, so the ships of both players in the test have their research asked
    // for.
    bool HasPlayer(int) const override { return true; }
    float GetResearchFloatModifier(int playerIndex, ResearchFloatModifierType type) const override
    {
        // The modifier is a share added to the base, so 0.5 means 1.5 times the damage; other
        // modifier types and other players get 0, which changes nothing.
        return playerIndex == strongerPlayer && type == ResearchFloatModifierType::WeaponDamageAdjustment ? 0.5f : 0.0f;
    }

    int strongerPlayer = 1;
};

TEST_F(FleetsTest, FrigatesLeadByWhatTheirWeaponsDealWithTheirPlayersResearch)
{
    AddPlayers();
    WeaponResearch research;
    // The galaxy is handed the address of a local object, which therefore has to be taken away
    // again before the test returns.
    GetGalaxy().SetCombatPlayers(&research);
    Entity& plain = CreateShip(frigateName, 0, {});
    Entity& researched = CreateShip(frigateName, 1, {300.0f, 0.0f, 0.0f});
    EntityList ships;
    // The weaker ship is first in the list, so a choice that took equal hulls for equal ships
    // would pick it and fail.
    ships.PushBack(&plain);
    ships.PushBack(&researched);
    EXPECT_TRUE(IsBetterFleetLeader(researched, plain));
    EXPECT_FALSE(IsBetterFleetLeader(plain, researched));
    EXPECT_EQ(ChooseFleetLeader(ships), &researched);
    // The checks above are not fatal, so this line is reached after a failed one too, and the
    // galaxy is not left pointing at the local object.
    GetGalaxy().SetCombatPlayers(nullptr);
}

TEST_F(FleetsTest, AShipJoinsByItselfTheFleetThatHasTheMostShipsOfItsKindWhereItIs)
{
    AddPlayers();
    Entity& planet = Create("PlanetTerran");
    planet.GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
    // Being a child of the planet is what puts a ship at its orbit body, where the fleets to join
    // are sought. The ships belong to player 0, like both fleets.
    const auto arrive = [&](std::string_view name) -> Entity& {
        Entity& ship = CreateShip(name, 0, {});
        planet.GetIParent()->AddChild(ship);
        return ship;
    };
    EntityList capitals;
    EntityList lights;
    for (int index = 0; index < 3; ++index)
        capitals.PushBack(&arrive(capitalShipName));
    for (int index = 0; index < 2; ++index)
        lights.PushBack(&arrive(frigateName));
    // The order of these two calls matters: the capital ships' fleet is the earlier one, which
    // decides the tie in the second case below.
    Entity* capitalFleet = CreateFleet(capitals);
    Entity* lightFleet = CreateFleet(lights);
    ASSERT_TRUE(capitalFleet && lightFleet);

    struct Case
    {
        std::string_view name;
        Entity* fleet;
    };
    // The cases share the two fleets and must run in this order. The fleets start with 3 and 2
    // ships; the frigate joins the second and makes it 3, so the scout meets two fleets of 3 and
    // takes the earlier. The last ship then finds three capital ships in a fleet of 4 that also
    // holds the scout.
    const Case cases[] = {
        {frigateName, lightFleet},       // two of its kind beat three capital ships
        {scoutName, capitalFleet},       // none of its kind anywhere: the largest, the earlier of equals
        {capitalShipName, capitalFleet}, // three of its kind
    };
    for (const Case& c : cases)
    {
        Entity& ship = arrive(c.name);
        EXPECT_TRUE(ship.GetIFleetMember()->AutoJoinFleetAtOrbitBody()) << c.name;
        EXPECT_EQ(ship.GetIFleetMember()->GetFleet(), c.fleet) << c.name;
        EXPECT_FALSE(ship.GetIFleetMember()->AutoJoinFleetAtOrbitBody()) << "it has a fleet now";
    }

    // Two frigates of its kind are in a fleet right here, so without the switch on the next line
    // this ship would join them.
    Entity& disabled = arrive(frigateName);
    disabled.GetIFleetMember()->SetAutoJoinFleetEnabled(false);
    // A trade ship is refused without any switch being set, by what it is.
    Entity& trader = arrive("FrigateTechTradeShip");
    for (Entity* ship : {&disabled, &trader})
        EXPECT_FALSE(ship->GetIFleetMember()->AutoJoinFleetAtOrbitBody());

    Entity& computers = arrive(frigateName);
    // Control is switched on after the ship has arrived and off again below, where the same ship
    // can join. The refusal thus follows the player's present state and leaves no mark on the
    // ship.
    GetPlayer(0).GetAI().SetPlayerAIControlActive(true);
    EXPECT_FALSE(computers.GetIFleetMember()->CanAutoJoinFleet()) << "the computer player groups its own ships";
    EXPECT_FALSE(computers.GetIFleetMember()->AutoJoinFleetAtOrbitBody());
    EXPECT_EQ(computers.GetIFleetMember()->GetFleet(), nullptr);
    GetPlayer(0).GetAI().SetPlayerAIControlActive(false);
    EXPECT_TRUE(computers.GetIFleetMember()->AutoJoinFleetAtOrbitBody());
}

TEST_F(FleetsTest, AFleetShowsTheIconOfItsNumberAmongThoseOfItsLeadersRace)
{
    AddPlayers();
    // The brush names used below are looked up in these sets, so they have to be loaded first.
    BrushSystem::Get().LoadBrushSets();
    // The race's definition is handed out as const; the cast lets the test put in a list of three
    // icons whose order it knows.
    auto& icons = const_cast<IPlayerDef&>(GetPlayer(0).GetRace()).data.hudSkinData.fleetIcons;
    icons = {BrushRef(u"GameEventPing"), BrushRef(u"GameEventProduction"), BrushRef(u"GameEventAlliance")};
    // The next fleet takes the number after the one set here, so 6 leads to the 7 checked below.
    GetPlayer(0).SetNextFleetIconIndex(6);
    Entity* fleet = CreateFleet(MakeLine(frigateName, {0.0f, 300.0f}, 0));
    ASSERT_TRUE(fleet);
    ASSERT_EQ(fleet->GetIFleet()->GetIconIndex(), 7);
    // 7 modulo 3 is 1, and index 1 is the second brush of the list. It must not be null, or the
    // comparison would also hold for a fleet that shows no icon.
    const Brush* second = BrushRef(u"GameEventProduction").GetBrush();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(fleet->GetIEmpireWindow()->GetNodeIcon(), second) << "7 modulo 3";

    // With no owner there is no race to take a list of icons from, so the fleet shows none.
    Entity* ownerless = CreateFleet(MakeLine(frigateName, {0.0f, 300.0f}));
    ASSERT_TRUE(ownerless);
    EXPECT_EQ(ownerless->GetIEmpireWindow()->GetNodeIcon(), nullptr);
    // Emptying the list takes the test's icons out of the definition again and sets up the last
    // case: a count of zero allows no modulo, and the fleet must answer null.
    icons = {};
    EXPECT_EQ(fleet->GetIEmpireWindow()->GetNodeIcon(), nullptr);
}

TEST_F(FleetsTest, AFleetSavesItsFoldOutsideSnapshotsThenItsShipsThenItsOwner)
{
    AddPlayers();
    Entity* fleet = CreateFleet(MakeLine(frigateName, {0.0f, 300.0f}, 2));
    ASSERT_TRUE(fleet);
    // Reduces the written text to its outermost labels. Lines that begin with a tab are nested
    // values and are dropped, as are empty lines and those with an id; of the others the part
    // before the first space is kept, or the whole line if it has none.
    const auto labels = [fleet] {
        std::istringstream text(WriteToText([fleet](Fields& fields) { fleet->GetIArchive()->DescribeState(fields); }));
        std::vector<std::string> found;
        for (std::string line; std::getline(text, line);)
            if (!line.empty() && line.front() != '\t' && !line.starts_with("id "))
                found.push_back(line.substr(0, line.find(' ')));
        return found;
    };
    EXPECT_THAT(labels(), testing::ElementsAre("areChildrenVisible", "ships", "leader", "pipCloudContainer",
                                               "iconIndex", "playerIndex"));
    // Lasts until the end of the scope, so the full list has to be checked before it. While it
    // exists the fold, which is local to one player's display, is not written, and the other
    // labels keep their order.
    LocalStateLeftOut snapshot;
    EXPECT_THAT(labels(), testing::ElementsAre("ships", "leader", "pipCloudContainer", "iconIndex", "playerIndex"));
}

TEST_F(FleetsTest, ShipsOrderedWithoutTheirLeaderStayOnlyForATargetAtTheLeadersOrbitBody)
{
    Entity& home = Create("PlanetTerran");
    Entity& away = Create("PlanetTerran");
    // A target that is no planet counts by the orbit body it is at, here the one that the leader
    // is not at.
    Entity& elsewhere = CreateShip(frigateName, -1, {});
    away.GetIParent()->AddChild(elsewhere);
    struct Case
    {
        Entity* target;
        bool withLeader;
        bool stay;
    };
    // Staying takes either the leader among those ordered or a target at the leader's planet. A
    // null target is nowhere, so the ship leaves as it would for a distant one.
    const Case cases[] = {
        {&home, false, true},    {&away, false, false}, {&elsewhere, false, false},
        {nullptr, false, false}, {&away, true, true},
    };
    for (const Case& c : cases)
    {
        // Each case builds its own ships and fleet, since the call under test may take a ship out
        // of the fleet.
        EntityList ships;
        for (std::string_view name : {capitalShipName, frigateName, frigateName})
        {
            Entity& ship = CreateShip(name, -1, {});
            home.GetIParent()->AddChild(ship);
            ships.PushBack(&ship);
        }
        Entity* fleet = CreateFleet(ships);
        ASSERT_TRUE(fleet);
        ASSERT_EQ(fleet->GetIFleet()->GetLeader(), ships.Front());
        // The middle ship is never among those ordered, so a fleet that loses its last ship still
        // has 2, and one that keeps it has 3.
        EntityList ordered;
        if (c.withLeader)
            ordered.PushBack(ships.Front());
        ordered.PushBack(ships.Back());
        DetachShipsFromFleetsForOrder(ordered, c.target);
        EXPECT_EQ(ships.Back()->GetIFleetMember()->GetFleet(), c.stay ? fleet : nullptr)
            << (c.target ? c.target->GetID() : -1) << " with leader " << c.withLeader;
        EXPECT_EQ(fleet->GetIFleet()->GetShips().GetCount(), c.stay ? 3 : 2);
    }
}

TEST_F(FleetsTest, AFleetOfNoShipsIsNone)
{
    EXPECT_EQ(CreateFleet(EntityList()), nullptr);
    EXPECT_EQ(ChooseFleetLeader(EntityList()), nullptr);
}

TEST_F(FleetsTest, AShipGivenToAnotherFleetLeavesItsOldOneWhichGoesWhenEmpty)
{
    const EntityList first = MakeLine(frigateName, {0.0f, 300.0f});
    Entity* oldFleet = CreateFleet(first);
    ASSERT_TRUE(oldFleet);
    // Takes the old fleet into the galaxy before it is emptied, so that what is checked below is
    // the removal of an entity already there.
    GetGalaxy().FlushAddedEntities();

    EntityList second = MakeLine(frigateName, {600.0f});
    // One new ship and both ships of the old fleet make three, which leaves the old fleet with
    // none.
    second.Append(first);
    Entity* newFleet = CreateFleet(second);
    ASSERT_TRUE(newFleet);
    EXPECT_EQ(newFleet->GetIFleet()->GetShips().GetCount(), 3);
    // The removal is not flushed in this test, so the pointer to the old fleet can still be used
    // here.
    EXPECT_TRUE(GetGalaxy().IsEntityPendingRemoval(*oldFleet));
    for (Entity* ship : second)
        EXPECT_EQ(ship->GetIFleetMember()->GetFleet(), newFleet);
}

TEST_F(FleetsTest, AFleetKeepsItsShipsInThePipCloudsOfTheLocalPlayersViewAndFilesThemAgainAfterALoad)
{
    AddPlayers();
    // The viewer is the owner of the ships, so they are filed as friendly.
    SetViewer(2);
    EntityList ships = MakeLine(frigateName, {-500.0f, 500.0f}, 2);
    Entity* fleet = CreateFleet(ships);
    ASSERT_TRUE(fleet);
    GetGalaxy().FlushAddedEntities();
    // The fleet is looked up by its ID on each call, so the same check works after a load, when
    // earlier pointers are of no use. The -1 tells a missing cloud from one that exists but is
    // empty.
    const auto members = [this](int fleetID, PipCloudType type) {
        Entity* cloud = GetGalaxy().FindEntityById(fleetID)->GetIFleet()->GetPipClouds().GetPipCloud(type);
        return cloud ? cloud->GetIPipCloud()->GetEntities().GetCount() : -1;
    };
    const int fleetID = fleet->GetID();
    EXPECT_EQ(members(fleetID, PipCloudType::FriendlyShips), 2);
    EXPECT_EQ(members(fleetID, PipCloudType::EnemyShips), 0);

    fleet->GetIFleet()->RemoveShip(*ships.Back(), true);
    EXPECT_EQ(members(fleetID, PipCloudType::FriendlyShips), 1);

    // The ship that was removed must not come back with the load: the cloud is filled from the
    // fleet's ships as saved, which is one.
    Load(Save(ArchiveType::Text));
    EXPECT_EQ(members(fleetID, PipCloudType::FriendlyShips), 1);
}

TEST_F(FleetsTest, AFormationJumpsOnceNineTenthsOfItsSlotsAreReady)
{
    struct Member
    {
        std::string_view name;
        bool ready; ///< Already charging its drive.
    };
    struct Case
    {
        std::vector<Member> members; ///< Slot counts: heavy 10, carrier 8, support 7, light 5, scout 2.
        bool ready;
    };
    // What counts is the share of slots, not of ships. In the first case two ships of three are
    // ready, but 10 + 8 of 20 slots is exactly nine tenths, which is enough; 5 of 7 is about 0.71
    // and is not.
    const Case cases[] = {
        {{{"FrigateTechHeavy", true}, {"FrigateTechCarrier", true}, {scoutName, false}}, true}, // 18 / 20
        {{{"FrigateTechHeavy", true}, {"FrigateTechSupport", true}, {"FrigateTechConstructor", false}}, false},
        {{{frigateName, true}, {scoutName, false}}, false}, // 5 / 7
        {{{frigateName, true}, {scoutName, true}}, true},
    };
    Entity& planet = Create("PlanetTerran");
    for (const Case& c : cases)
    {
        EntityList ships;
        for (const Member& member : c.members)
        {
            Entity& ship = CreateShip(member.name, -1, {float(100 * ships.GetCount()), 0.0f, 0.0f});
            planet.GetIParent()->AddChild(ship);
            if (member.ready)
                ship.GetIHyperspace()->SetState(HyperspaceState::Charging);
            ships.PushBack(&ship);
        }
        Entity* formation = CreateFormation(ships, ships.Front());
        ASSERT_TRUE(formation);
        // The last ship asks, which in the first three cases is the one not charging, so the
        // answer speaks for the formation and not for the ship's own drive.
        Entity& asking = *ships.Back();
        EXPECT_TRUE(formation->GetIFormation()->IsReadyToJump(asking)) << "it does not wait for the formation";
        // From here on the ship goes by the formation's share, so the same question may get
        // another answer.
        asking.GetIFormationMember()->SetMoveWithFormation(true);
        EXPECT_EQ(formation->GetIFormation()->IsReadyToJump(asking), c.ready) << c.members.front().name;
    }
}

/// A speed-up of a half that never ends.
void WriteSpeedBuff()
{
    // The value is 0.5 at each of the three levels, so the level at which the buff is applied
    // makes no difference, and with no finish conditions nothing ends it during the test.
    WriteWholeFile(std::filesystem::path("GameInfo") / "TestBuffSpeed.entity",
                   "TXT\nentityType \"Buff\"\nonReapplyDuplicateType \"StackNewBuff\"\n"
                   "buffExclusivityForAIType \"NotExclusive\"\nisInterruptable TRUE\nisChannelling FALSE\n"
                   "numInstantActions 0\nnumPeriodicActions 0\nnumOverTimeActions 0\n"
                   "numEntityModifiers 1\nentityModifier\n\tbuffEntityModifierType \"LinearMaxSpeed\"\n"
                   "\tvalue\n\t\tLevel:0 0.5\n\t\tLevel:1 0.5\n\t\tLevel:2 0.5\n"
                   "numEntityBoolModifiers 0\nnumFinishConditions 0\n");
}

class FormationSpeedTest : public ShipsTest
{
protected:
    // The buff is looked up by name from its file, so the writer is handed to the base instead of
    // being called in the test.
    FormationSpeedTest() : ShipsTest(WriteSpeedBuff) {}

    Entity& CreatePlanet(int ownerIndex)
    {
        Entity& planet = Create("PlanetTerran");
        planet.GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
        SetOwner(planet, ownerIndex);
        // The info of player 0 keeps the owner that this player last detected, apart from the
        // planet's true owner. Refreshing it here starts the test with the two in agreement. It
        // needs the Init above, which sets up the info of the players.
        planet.GetIOrbitBody()->GetPlayerInfo(0)->RefreshOwner();
        return planet;
    }

    /// The slowest speed of the members, each found afresh.
    static float FindSlowest(const EntityList& ships)
    {
        // Starting from the largest float lets the first ship set the value; an empty list would
        // return that number, so callers pass at least one ship.
        float slowest = std::numeric_limits<float>::max();
        for (Entity* ship : ships)
            slowest = std::min(slowest, ship->GetIShipPhysics()->GetMaxSpeedLinear());
        return slowest;
    }
};

TEST_F(FormationSpeedTest, TheSlowestSpeedIsFoundAgainAfterEachChangeOfAMembersSpeedWithinOneTick)
{
    AddPlayers();
    Entity& unowned = CreatePlanet(-1);
    Entity& enemys = CreatePlanet(1);
    Entity& lagging = CreateShip(frigateName, 0, {});
    Entity& leading = CreateShip(frigateName, 0, {});
    for (Entity* ship : {&lagging, &leading})
        unowned.GetIParent()->AddChild(*ship);
    // This list mirrors the formation's members and has to be changed along with it, because
    // FindSlowest reads the list and not the formation.
    EntityList ships;
    ships.PushBack(&leading);
    ships.PushBack(&lagging);
    IFormation& formation = *CreateFormation(ships, &leading)->GetIFormation();
    PlayerOrbitBodyInfo& seen = *enemys.GetIOrbitBody()->GetPlayerInfo(0);
    IBuffContainer& buffs = *leading.GetIBuffContainer();

    // Each change, none of which advances the clock, sets a new slowest speed that the formation must find, whatever
    // it kept after what prepared the change. A member in a safe area is faster than one outside.
    struct Change
    {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> make;
    };
    const auto nothing = [] {};
    // The changes build on one another and must run in this order: the lagging ship stays at the
    // enemy's planet from the first until it leaves, and the steps between make that place safe
    // and unsafe by turns.
    const Change changes[] = {
        {"a member reaches an enemy's planet", nothing, [&] { MoveToParent(lagging, enemys); }},
        {"the planet loses its owner", nothing, [&] { SetOwner(enemys, -1); }},
        {"the planet is the enemy's again", nothing, [&] { SetOwner(enemys, 1); }},
        {"the grace of a broken peace with the enemy ends",
         [&] {
             // The treaty has to be made before it can be broken, and breaking it is what starts
             // the grace, during which the planet still counts as safe.
             for (bool isAllied : {true, false})
                 GetPlayer(0).GetAlliance().SetAllianceStatus(1, AllianceType::PeaceTreaty, isAllied);
         },
         [&] {
             // The end is worked out when the change is made, at the same game time as the break.
             // The loop then ticks until the time is past it, not just equal to it.
             const double graceEnd =
                 GameClock::Get().GetGameTime() + GameplayConstantsSystem::Get().timeForPeaceTreatyCooldown;
             while (GameClock::Get().GetGameTime() <= graceEnd)
                 GameClock::Get().AdvanceTick();
         }},
        {"the player sees that the planet is its own now",
         [&] {
             // The planet changes hands, but the player's record is set back to the old owner, so
             // the ship stays slow until RefreshOwner finds the new one.
             SetOwner(enemys, 0);
             seen.lastDetectedPlayerOwnerIndex = 1;
         },
         [&] { seen.RefreshOwner(); }},
        {"the player sees an armed enemy there",
         [&] { enemys.GetIParent()->AddChild(CreateShip(capitalShipName, 1, {})); }, [&] { seen.Refresh(); }},
        {"the slow member leaves", nothing,
         [&] {
             // The ship left over is at the planet without an owner, so the slowest speed rises
             // once the member in danger no longer counts.
             formation.RemoveShip(lagging, true);
             ships.Remove(&lagging);
         }},
        {"the other speeds up",
         [&] {
             // Applying and activating the buff does not change the speed yet; the update that
             // follows does, even with a time of zero.
             buffs.ApplyBuff(EntityDefName(u"TestBuffSpeed"), &leading, nullptr, &leading, nullptr, 0, 0.0f, 0.0f);
             buffs.ActivateNewBuffs();
         },
         [&] { buffs.UpdateBuffs(0.0f); }},
    };
    for (const Change& change : changes)
    {
        change.prepare();
        // Asking the formation just before the change makes it hold a value that is right for now,
        // so that a value kept too long shows up in the last check.
        ASSERT_EQ(formation.GetSlowestMaxSpeed(), FindSlowest(ships)) << change.name;
        const float before = FindSlowest(ships);
        change.make();
        // Proves that the change does alter the speed; without this a formation that never looked
        // again could pass.
        ASSERT_NE(FindSlowest(ships), before) << change.name;
        EXPECT_EQ(formation.GetSlowestMaxSpeed(), FindSlowest(ships)) << change.name;
    }
}

} // namespace
} // namespace Velk
