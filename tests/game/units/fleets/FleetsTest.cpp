#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/movement/IHyperspace.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/ShipsTest.h"

#include <gmock/gmock.h>

#include <vector>

namespace Velk
{
namespace
{

class FleetsTest : public ShipsTest
{
protected:
    ~FleetsTest() override { LocalPlayer::Get().SetIndex(LocalPlayer::none); }

    /// In the front row, with the capital ships; the light frigates stand in the row behind, the scouts in the third.
    static constexpr std::string_view heavyFrigateName = "FrigateTechHeavy";
    static constexpr std::string_view scoutName = "FrigateTechScout";

    /// Ships along the x axis, which is the right axis of a formation led by a ship of the default facing.
    EntityList MakeLine(std::string_view name, const std::vector<float>& xs, int ownerIndex = -1)
    {
        EntityList ships;
        for (float x : xs)
            ships.PushBack(&CreateShip(name, ownerIndex, {x, 0.0f, 0.0f}));
        return ships;
    }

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
    EXPECT_THAT(GetRights(ships), testing::ElementsAre(-1000.0f, -750.0f, 500.0f, 750.0f, 0.0f));
    EXPECT_EQ(capital.GetIFormationMember()->GetOffset(), Vector3());
}

TEST_F(FleetsTest, ARankTwoMemberStandsThreeThousandBehindTheFrontRow)
{
    EntityList ships = MakeLine(heavyFrigateName, {0.0f});
    ships.Append(MakeLine(scoutName, {0.0f}));
    ASSERT_TRUE(CreateFormation(ships, ships.Front()));
    EXPECT_EQ(ships.Back()->GetIFormationMember()->GetOffset(), Vector3(0.0f, 0.0f, -3000.0f));
}

TEST_F(FleetsTest, AFormationOfOneShipIsNone)
{
    const EntityList pair = MakeLine(frigateName, {0.0f, 100.0f});
    ASSERT_TRUE(CreateFormation(pair, pair.Front()));
    EntityList one;
    one.PushBack(pair.Front());
    EXPECT_EQ(CreateFormation(one, pair.Front()), nullptr);
    EXPECT_EQ(pair.Front()->GetIFormationMember()->GetFormation(), nullptr);
    EXPECT_EQ(CreateFormation(EntityList(), nullptr), nullptr);
}

TEST_F(FleetsTest, AFleetIsLedByItsCapitalShipAndKeepsItsShipsInOneFormation)
{
    AddPlayers();
    EntityList ships = MakeLine(frigateName, {-500.0f, 500.0f}, 2);
    Entity& capital = CreateShip(capitalShipName, 2, {});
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
    GetGalaxy().FlushAddedEntities();
    const int fleetID = fleet->GetID();
    const int formationID = formation->GetID();

    GetGalaxy().RemoveEntity(*ships.Front());
    GetGalaxy().FlushRemovedEntities();
    ASSERT_EQ(GetGalaxy().FindEntityById(fleetID), fleet);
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
        Entity& ship = CreateShip(frigateName, -1, {float(100 * index), 0.0f, 0.0f});
        (index % 2 == 0 ? first : second).GetIParent()->AddChild(ship);
        ships.PushBack(&ship);
    }
    EXPECT_EQ(ChooseFleetLeader(ships), ships.Front());

    // A capital ship goes before frigates wherever it stands in the list.
    Entity& capital = CreateShip(capitalShipName, -1, {});
    second.GetIParent()->AddChild(capital);
    ships.PushBack(&capital);
    EXPECT_EQ(ChooseFleetLeader(ships), &capital) << "the second planet now has four";
    EXPECT_TRUE(IsBetterFleetLeader(capital, *ships.Front()));
    EXPECT_FALSE(IsBetterFleetLeader(*ships.Front(), capital));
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
    GetGalaxy().FlushAddedEntities();

    EntityList second = MakeLine(frigateName, {600.0f});
    second.Append(first);
    Entity* newFleet = CreateFleet(second);
    ASSERT_TRUE(newFleet);
    EXPECT_EQ(newFleet->GetIFleet()->GetShips().GetCount(), 3);
    EXPECT_TRUE(GetGalaxy().IsEntityPendingRemoval(*oldFleet));
    for (Entity* ship : second)
        EXPECT_EQ(ship->GetIFleetMember()->GetFleet(), newFleet);
}

TEST_F(FleetsTest, AFleetKeepsItsShipsInThePipCloudsOfTheLocalPlayersViewAndFilesThemAgainAfterALoad)
{
    AddPlayers();
    LocalPlayer::Get().SetIndex(2);
    EntityList ships = MakeLine(frigateName, {-500.0f, 500.0f}, 2);
    Entity* fleet = CreateFleet(ships);
    ASSERT_TRUE(fleet);
    GetGalaxy().FlushAddedEntities();
    const auto members = [this](int fleetID, PipCloudType type) {
        Entity* cloud = GetGalaxy().FindEntityById(fleetID)->GetIFleet()->GetPipClouds().GetPipCloud(type);
        return cloud ? cloud->GetIPipCloud()->GetEntities().GetCount() : -1;
    };
    const int fleetID = fleet->GetID();
    EXPECT_EQ(members(fleetID, PipCloudType::FriendlyShips), 2);
    EXPECT_EQ(members(fleetID, PipCloudType::EnemyShips), 0);

    fleet->GetIFleet()->RemoveShip(*ships.Back(), true);
    EXPECT_EQ(members(fleetID, PipCloudType::FriendlyShips), 1);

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
        Entity& asking = *ships.Back();
        EXPECT_TRUE(formation->GetIFormation()->IsReadyToJump(asking)) << "it does not wait for the formation";
        asking.GetIFormationMember()->SetMoveWithFormation(true);
        EXPECT_EQ(formation->GetIFormation()->IsReadyToJump(asking), c.ready) << c.members.front().name;
    }
}

} // namespace
} // namespace Velk
