#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/orders/SetCapitalShipsAttackTargetCommand.h"
#include "game/net/commands/settings/ChangeSquadRequestCommand.h"
#include "game/net/commands/settings/LaunchOrDockSquadCommand.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/weapons/IWeaponOwner.h"
#include "tests/game/net/commands/CommandsTest.h"
#include "tests/support/SquadsTest.h"

#include <gmock/gmock.h>

#include <initializer_list>

namespace Velk
{
namespace
{

/// The combat type of the game's carriers and hangars; their second type is the bomber.
constexpr int combatType = 0;
constexpr int bomberType = 1;

class SquadCommandsTest : public CommandsTest
{
protected:
    SquadCommandsTest()
    {
        GetGalaxy().SetCombatPlayers(&players);
        planet = &Create("PlanetTerran");
    }

    ~SquadCommandsTest() override
    {
        GetGalaxy().Clear();
        GetGalaxy().SetCombatPlayers(nullptr);
    }

    /// A carrier of the owner at the planet, armed; the game's carrier keeps one squad.
    Entity& Carrier(int owner, float x)
    {
        Entity& carrier = CreateShip("CapitalShipTechCarrier", owner, {x, 0.0f, 0.0f});
        planet->GetIParent()->AddChild(carrier);
        carrier.GetIWeaponOwner()->SetupWeapons(true);
        GetGalaxy().FlushAddedEntities();
        return carrier;
    }

    /// A squad of two fighters of the owner's type that the owner has asked for, with no orders of its own.
    Entity& AddSquad(Entity& owner, int type) { return AttachNewSquad(GetGalaxy(), owner, type, 2); }

    static ChangeSquadRequestCommand Request(std::initializer_list<const Entity*> owners, int type, int delta)
    {
        ChangeSquadRequestCommand command;
        for (const Entity* owner : owners)
            command.GetSquadOwners().PushBack(owner->GetID());
        command.SetSquadTypeIndex(type);
        command.SetDelta(delta);
        return command;
    }

    static LaunchOrDockSquadCommand LaunchOrDock(const Entity& entity, int type, bool launch)
    {
        LaunchOrDockSquadCommand command;
        command.GetEntities().PushBack(entity.GetID());
        command.SetSquadTypeIndex(type);
        command.SetLaunch(launch);
        return command;
    }

    static int Requested(Entity& owner, int type) { return owner.GetISquadOwner()->GetSquadTypeInfo(type).requested; }
    static OrderType FrontOrder(Entity& unit) { return unit.GetIOrder()->GetCurrentOrderType(); }

    WarringPlayers players;
    Entity* planet = nullptr;
};

TEST_F(SquadCommandsTest, ARequestGoesToTheFirstCarrierThatCanTakeItAndTheSenderCountsItUntilItRuns)
{
    Entity& full = Carrier(0, 0.0f);
    Entity& second = Carrier(0, 1000.0f);
    Entity& third = Carrier(0, 2000.0f);
    // A new carrier's command points keep three squads.
    full.GetISquadOwner()->GetSquadTypeInfo(combatType).requested = 3;
    ChangeSquadRequestCommand more = Request({&full, &second, &third}, combatType, 1);

    // The sender's screens show the change at once: nothing for the full carrier, one for the second.
    commands.SendCommand(more);
    EXPECT_THAT(full.GetISquadOwner()->GetSquadTypeInfo(combatType).pendingRequests, testing::ElementsAre(0));
    EXPECT_THAT(second.GetISquadOwner()->GetSquadTypeInfo(combatType).pendingRequests, testing::ElementsAre(1));
    EXPECT_TRUE(third.GetISquadOwner()->GetSquadTypeInfo(combatType).pendingRequests.IsEmpty());

    commands.ClumpPendingCommands(0);
    GameClock::Get().AdvanceTick();
    commands.ExecuteSimulationCommandClump();
    EXPECT_EQ(Requested(full, combatType), 3);
    EXPECT_EQ(Requested(second, combatType), 1);
    EXPECT_EQ(Requested(third, combatType), 0);
    EXPECT_TRUE(full.GetISquadOwner()->GetSquadTypeInfo(combatType).pendingRequests.IsEmpty());
    EXPECT_TRUE(second.GetISquadOwner()->GetSquadTypeInfo(combatType).pendingRequests.IsEmpty());

    // One fewer comes off the first carrier that has asked for any; none of a type that nobody asked for.
    RunAsGranted(Request({&third, &second, &full}, combatType, -1), 0);
    EXPECT_EQ(Requested(second, combatType), 0);
    EXPECT_EQ(Requested(full, combatType), 3);
    RunAsGranted(Request({&third, &second}, bomberType, -1), 0);
    EXPECT_EQ(Requested(second, bomberType), 0);
}

TEST_F(SquadCommandsTest, ALaunchSendsOutOnlyDockingSquadsAndADockCallsEveryOneHome)
{
    Entity& carrier = Carrier(0, 0.0f);
    Entity& combat = AddSquad(carrier, combatType);
    Entity& bomber = AddSquad(carrier, bomberType);

    // The squads are out with no orders: a launch has nothing to do.
    RunAsGranted(LaunchOrDock(carrier, combatType, true), 0);
    EXPECT_EQ(FrontOrder(combat), OrderType::None);

    RunAsGranted(LaunchOrDock(carrier, combatType, false), 0);
    EXPECT_EQ(FrontOrder(combat), OrderType::Dock);
    EXPECT_EQ(FrontOrder(bomber), OrderType::None) << "the other type";
    RunAsGranted(LaunchOrDock(carrier, combatType, true), 0);
    EXPECT_EQ(FrontOrder(combat), OrderType::Launch);

    // A squad named itself is docked whatever the type says.
    RunAsGranted(LaunchOrDock(bomber, -1, false), 0);
    EXPECT_EQ(FrontOrder(bomber), OrderType::Dock);
}

TEST_F(SquadCommandsTest, AHangarOrderedToAttackLaunchesItsSquadsAboardWhichAttackAndGetsNoOrderItself)
{
    Entity& hangar = CreateModule("PlanetModuleTechHangarDefense", *planet, 0);
    hangar.GetIPlanetModule()->SetPlanet(planet, nullptr);
    hangar.GetIPlanetModule()->FinishConstructionInstantly(&GetPlayer(0).GetEntity());
    GetGalaxy().FlushAddedEntities();
    Entity& aboard = AddSquad(hangar, combatType);
    Entity& out = AddSquad(hangar, combatType);
    out.GetIOrder()->PushMoveArbitraryOrder(planet, {0.0f, 0.0f, 4000.0f}, IOrder::replace);
    Entity& enemy = CreateShip(frigateName, 1, {0.0f, 0.0f, 8000.0f});
    planet->GetIParent()->AddChild(enemy);
    GetGalaxy().FlushAddedEntities();
    aboard.GetIOrder()->PushDockOrder(IOrder::replace);

    SetCapitalShipsAttackTargetCommand attack;
    attack.GetShips().PushBack(hangar.GetID());
    attack.GetTargets().PushBack(enemy.GetID());
    RunAsGranted(attack, 0);
    // The launch starts at once and lets the fighters out, so the attack that replaces it has its target.
    ASSERT_EQ(FrontOrder(aboard), OrderType::Attack);
    EXPECT_EQ(aboard.GetIOrder()->GetFrontOrder()->target, &enemy);
    EXPECT_EQ(FrontOrder(out), OrderType::MoveArbitrary) << "already out";
    EXPECT_EQ(FrontOrder(hangar), OrderType::None);

    const int aboardID = aboard.GetID();
    EXPECT_TRUE(RunUntil(
        [&] {
            Entity* squad = GetGalaxy().FindEntityById(aboardID);
            return squad && squad->GetISquad()->GetFirstUndockedFighter();
        },
        500));
}

} // namespace
} // namespace Velk
