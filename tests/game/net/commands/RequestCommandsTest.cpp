/*
 * Checks what becomes of a player's request between sending and running. Sending changes the
 * sender's own view at once, while the simulation's value moves when the command runs, so most
 * tests read a pair of getters: true includes pending changes, false leaves them out. The fixture
 * gives player 0 a planet, a factory and a known stock. Tests then either send a command and call
 * RunSent, or use RunAsGranted to run it directly in the name of a chosen player. The recurring
 * rule is that both views agree again once a command has run, whether it was carried out or
 * refused.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/requests/ChangeCapitalShipQueuedPurchasedLevelCommand.h"
#include "game/net/commands/requests/ChangePlanetUpgradeQueuedLevelCommand.h"
#include "game/net/commands/requests/IncreaseCapitalAbilityLevelCommand.h"
#include "game/net/commands/requests/ShipRequestCommand.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/planets/upgrades/PlanetUpgradePath.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/research/PlayerResearch.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/units/ships/ICapitalShip.h"
#include "tests/game/net/commands/CommandsTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace Velk
{
namespace
{

// From the definitions: the light frigate costs 320 credits and 50 metal.
const EntityDefName lightFrigate(u"FrigateTechLight");

/// Player 0's planet with a finished frigate factory, and credits for one light frigate.
class RequestCommandsTest : public CommandsTest
{
protected:
    RequestCommandsTest()
    {
        Entity& planet = CreateOwned("PlanetTerran", 0);
        planetId = planet.GetID();
        planet.GetIPlanet()->ResetHealthAndAllegiance();
        GetGalaxy().FlushAddedEntities();
        IPlayer& player = GetPlayer(0);
        player.GetResearch().CreateSubjects();
        player.GetResearch().RecalculateModifiers(false);
        player.GetResearch().RecalculateModifiers(true);
        // 500 credits pay for one frigate at 320 but not for two at 640, while 500 metal would
        // cover ten at 50. Credits alone therefore decide how many requests go through.
        SetStock(ResourceType::Credits, 500.0f);
        SetStock(ResourceType::Metal, 500.0f);
        player.GetEconomy().RecalculateUsedShipSlots();
        DebugSwitches::Get().noSlotRestrictions = true;

        Entity& factory = CreateModule("PlanetModuleTechFrigateFactory", planet, 0);
        factory.GetIPlanetModule()->SetPlanet(&planet, nullptr);
        factory.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add({9000.0f, 0.0f, 0.0f});
        factory.GetIPlanetModule()->FinishConstructionInstantly(&player.GetEntity());
        GetGalaxy().FlushAddedEntities();
    }

    // The switch sits in an object reached through Get() that outlives the fixture, so leaving it
    // on would change the rules for later tests in the same process.
    ~RequestCommandsTest() override { DebugSwitches::Get().noSlotRestrictions = false; }

    // Reaches the amount by adding the difference to what is there: with 500 in stock, a call for
    // 100000 adds 99500. A lower target passes a negative amount.
    void SetStock(ResourceType resource, float amount)
    {
        PlayerEconomy& economy = GetPlayer(0).GetEconomy();
        economy.AddResource(resource, amount - economy.GetResource(resource));
    }

    float GetShown(ResourceType resource) { return GetPlayer(0).GetEconomy().GetDisplayResource(resource, true); }
    float GetReal(ResourceType resource) { return GetPlayer(0).GetEconomy().GetResource(resource); }

    /// Every command sent so far runs at the start of the next tick, the sender's own steps first.
    void RunSent()
    {
        // The order matters: sent commands must be in a clump and the clock must have reached the
        // next tick before there is anything to execute.
        commands.ClumpPendingCommands(0);
        GameClock::Get().AdvanceTick();
        commands.ExecuteSimulationCommandClump();
    }

    // The request holds the planet's id and not the entity, so a test can still run it after the
    // planet has been removed.
    AddFrigateRequestCommand MakeRequest()
    {
        AddFrigateRequestCommand request;
        request.Set(planetId, lightFrigate);
        return request;
    }

    int planetId = -1;
};

TEST_F(RequestCommandsTest, OfTwoRequestsThatTheCreditsCannotBothPayOnlyTheFirstIsQueued)
{
    AddFrigateRequestCommand request = MakeRequest();
    commands.SendCommand(request);
    EXPECT_FLOAT_EQ(GetShown(ResourceType::Credits), 180.0f) << "the sender sees the price spent at once";
    EXPECT_FLOAT_EQ(GetReal(ResourceType::Credits), 500.0f);
    // Sent while the sender sees 180 credits, short of the 320 that another frigate costs,
    // although the simulation still holds 500.
    commands.SendCommand(request);
    RunSent();

    PlanetCapitalShipManagement& queue = GetGalaxy().FindEntityById(planetId)->GetIPlanet()->GetShipManagement();
    EXPECT_EQ(queue.CountFrigateRequests(lightFrigate, false), 1);
    EXPECT_FLOAT_EQ(GetReal(ResourceType::Credits), 180.0f);
    EXPECT_FLOAT_EQ(GetShown(ResourceType::Credits), 180.0f) << "no pending change is left";
    // One frigate's metal is gone, 500 - 50; a second charge would show 400.
    EXPECT_FLOAT_EQ(GetShown(ResourceType::Metal), 450.0f);
    EXPECT_EQ(queue.CountFrigateRequests(lightFrigate, true), 1) << "no fake request is left";
}

TEST_F(RequestCommandsTest, ARequestForAPlanetThatIsGoneChangesNothingAndItsPendingChangesGo)
{
    AddFrigateRequestCommand request = MakeRequest();
    commands.SendCommand(request);
    // The planet goes after the send and before the run, so the command carries an id that no
    // longer finds an entity.
    GetGalaxy().RemoveEntity(*GetGalaxy().FindEntityById(planetId));
    GetGalaxy().FlushRemovedEntities();
    RunSent();

    EXPECT_FLOAT_EQ(GetReal(ResourceType::Credits), 500.0f);
    EXPECT_FLOAT_EQ(GetShown(ResourceType::Credits), 500.0f);
    // The request also reserved supply for the sender's view. Comparing the two views, and not a
    // fixed number, keeps the check free of the frigate's supply cost.
    EXPECT_FLOAT_EQ(GetPlayer(0).GetEconomy().GetShipSlots().GetUsedSupplySlots(true),
                    GetPlayer(0).GetEconomy().GetShipSlots().GetUsedSupplySlots(false));
}

TEST_F(RequestCommandsTest, AnotherPlayersPlanetTakesNoRequestFromTheSender)
{
    AddFrigateRequestCommand request = MakeRequest();
    RunAsGranted(request, 1);
    EXPECT_EQ(GetGalaxy().FindEntityById(planetId)->GetIPlanet()->GetShipManagement().CountFrigateRequests(lightFrigate,
                                                                                                           false),
              0);
    // The same request from the owner is the control: it succeeds, so the refusal above came from
    // the sender and not from the request.
    RunAsGranted(request, 0);
    EXPECT_EQ(GetGalaxy().FindEntityById(planetId)->GetIPlanet()->GetShipManagement().CountFrigateRequests(lightFrigate,
                                                                                                           false),
              1);
}

TEST_F(RequestCommandsTest, TheSendersPendingChangesGoWhenTheirTargetChangesHandsBeforeTheCommandRuns)
{
    Entity& newShip = CreateShip(capitalShipName, 0, {0.0f, 0.0f, 30000.0f});
    const int shipId = newShip.GetID();
    newShip.GetICapitalShip()->OnBuilt(0);
    RunTicks(1); // Its abilities join the galaxy.
    // Ample stock keeps prices from being the reason that a row below shows no pending change.
    SetStock(ResourceType::Credits, 100000.0f);
    SetStock(ResourceType::Metal, 100000.0f);
    SetStock(ResourceType::Crystal, 100000.0f);
    ICapitalShip& ship = *GetGalaxy().FindEntityById(shipId)->GetICapitalShip();
    ship.SetExperienceLevel(1, false);
    PlanetUpgradePath& path =
        GetGalaxy().FindEntityById(planetId)->GetIPlanet()->GetUpgrade().GetPath(PlanetUpgradePathType::Population);

    // Each row pairs a way to make one command with a way to read its effect, so a single loop can
    // test three unrelated command types.
    struct Case
    {
        const char* name;
        int targetId;
        std::function<std::unique_ptr<Command>()> make;
        std::function<int()> pendingChange; ///< What the sender sees beyond the simulation's value.
    };
    // The lambdas capture path and ship by reference, so both objects must stay alive through the
    // loop; only their owner changes there.
    const Case cases[] = {
        {"an upgrade stage", planetId,
         [&] {
             auto command = std::make_unique<ChangePlanetUpgradeQueuedLevelCommand>();
             command->Set(planetId, int(PlanetUpgradePathType::Population), true);
             return command;
         },
         [&] { return path.GetQueuedStageCount(true) - path.GetQueuedStageCount(false); }},
        {"a purchased level", shipId,
         [&] {
             auto command = std::make_unique<ChangeCapitalShipQueuedPurchasedLevelCommand>();
             command->Set(shipId, true);
             return command;
         },
         [&] { return ship.GetQueuedPurchasedLevels(true) - ship.GetQueuedPurchasedLevels(false); }},
        {"an ability point", shipId,
         [&] {
             auto command = std::make_unique<IncreaseCapitalAbilityLevelCommand>();
             command->Set(shipId, 1);
             return command;
         },
         [&] { return ship.GetUnspentAbilityPoints(true) - ship.GetUnspentAbilityPoints(false); }},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        commands.SendCommand(*row.make());
        // This has to stop the test on failure: if nothing were pending here, the zero expected
        // after the run would prove nothing.
        ASSERT_NE(row.pendingChange(), 0) << "the sender sees the change at once";
        IPlayerOwned& owned = *GetGalaxy().FindEntityById(row.targetId)->GetIPlayerOwned();
        // Player 0 owned the target when sending, but player 1 owns it when the command runs,
        // which is what makes the run refuse it.
        owned.SetPlayerIndex(1);
        RunSent();
        EXPECT_EQ(row.pendingChange(), 0) << "nothing of the command is left in the sender's view";
        // Hands the target back, since the next row may use the same one and needs player 0 as its
        // owner when sending.
        owned.SetPlayerIndex(0);
    }
}

} // namespace
} // namespace Velk
