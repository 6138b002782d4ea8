/*
 * Checks what fleet, setting and player commands do to the game state once they are granted, and
 * what the sender sees before that. Most tests set up ships or balances, fill in a command and
 * pass it to RunAsGranted, then read the result from the entities or the economy. Tests of pending
 * state call SendCommand instead, look at the shown value, and only then clump, tick and execute
 * by hand. Game events raised on the way land in a recorder that the fixture hooks into the
 * galaxy's presentation.
 */
#include "engine/foundation/text/Utf.h"
#include "game/entity/Entity.h"
#include "game/entity/IName.h"
#include "game/entity/IPing.h"
#include "game/net/commands/fleets/ChangeCohesionRangeCommand.h"
#include "game/net/commands/fleets/ChangePlayerBountyCommand.h"
#include "game/net/commands/fleets/CreateFleetCommand.h"
#include "game/net/commands/fleets/DisbandFleetCommand.h"
#include "game/net/commands/fleets/RenameEntityCommand.h"
#include "game/net/commands/fleets/RequestAllianceChangeCommand.h"
#include "game/net/commands/players/PingCommand.h"
#include "game/net/commands/players/TradeResourceCommand.h"
#include "game/net/commands/settings/ChangeAutoAttackRangeCommand.h"
#include "game/net/commands/settings/ToggleAutoAttackCommand.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/PendingSetting.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/ships/ShipNotices.h"
#include "tests/game/net/commands/CommandsTest.h"

#include <gmock/gmock.h>

#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;

/// The local player's game events, with their texts.
class RecordingNotices final : public ShipNotices
{
public:
    // Drops the player index and the entity, so a test can't tell from the record whom an event
    // was for. The two vectors grow together: texts[i] belongs to events[i].
    void RaiseGameEvent(int /*playerIndex*/, GameEventType type, StringView text, Entity*) override
    {
        events.push_back(type);
        texts.push_back(ToUtf8(text));
    }

    std::vector<GameEventType> events;
    std::vector<std::string> texts;
};

class FleetAndSettingCommandsTest : public CommandsTest
{
protected:
    // The hook holds a plain pointer to the member notices, which is already constructed when this
    // body runs.
    FleetAndSettingCommandsTest() { SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, &notices); }
    ~FleetAndSettingCommandsTest() override
    {
        // Unhooks the recorder before the member is destroyed, since the galaxy lives on in the
        // base class.
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, nullptr);
    }

    // Puts the ships into one fleet and flushes, so that the fleet has joined the galaxy before a
    // command runs. The list must be one that CreateFleet accepts, because its result is
    // dereferenced unchecked.
    Entity& Fleet(std::initializer_list<Entity*> ships)
    {
        EntityList list;
        for (Entity* ship : ships)
            list.PushBack(ship);
        Entity* fleet = CreateFleet(list);
        GetGalaxy().FlushAddedEntities();
        return *fleet;
    }

    // Ships stand on the x axis, so a test spaces them with a single number.
    Entity& Ship(float x, int owner = 0) { return CreateShip(frigateName, owner, {x, 0.0f, 0.0f}); }

    IPlayer& Player(int index) { return GetPlayer(index); }

    RecordingNotices notices;
};

// The fleets start at different ranges to tell a shared step from separate ones. The first goes
// from None to Near, and the second must follow it there from Far; stepping by itself it would go
// from Far to None.
TEST_F(FleetAndSettingCommandsTest, CohesionStepsRoundFromTheFirstFleetForEveryFleet)
{
    Entity& first = Fleet({&Ship(0.0f), &Ship(300.0f)});
    Entity& second = Fleet({&Ship(2000.0f)});
    first.GetIFleet()->SetCohesionRange(CohesionRange::None);
    second.GetIFleet()->SetCohesionRange(CohesionRange::Far);

    ChangeCohesionRangeCommand change;
    // The command names ships, here each fleet's leader, and not the fleets themselves.
    change.GetEntities().PushBack(first.GetIFleet()->GetLeader()->GetID());
    change.GetEntities().PushBack(second.GetIFleet()->GetLeader()->GetID());
    std::vector<CohesionRange> seen;
    for (int step = 0; step < 3; ++step)
    {
        RunAsGranted(change, 0);
        seen.push_back(first.GetIFleet()->GetCohesionRange());
        EXPECT_EQ(second.GetIFleet()->GetCohesionRange(), seen.back()) << "the first fleet decides";
    }
    EXPECT_THAT(seen, ElementsAre(CohesionRange::Near, CohesionRange::Far, CohesionRange::None));
}

TEST_F(FleetAndSettingCommandsTest, ANewFleetTakesTheNamedLeaderOrTheBestShipWhenItIsGone)
{
    Entity& gone = Ship(0.0f);
    Entity& second = Ship(400.0f);
    Entity& third = Ship(800.0f);
    Entity& foreign = Ship(1200.0f, 1);
    // The id is saved first, because the reference can't be used once the removal is flushed.
    const int goneID = gone.GetID();
    GetGalaxy().RemoveEntity(gone);
    GetGalaxy().FlushRemovedEntities();

    CreateFleetCommand create;
    // Names a leader that no longer exists, so the command has to choose among the listed ships.
    create.SetLeader(goneID);
    for (const Entity* ship : {&second, &third, &foreign})
        create.GetShips().PushBack(ship->GetID());
    RunAsGranted(create, 0);

    Entity* fleet = second.GetIFleetMember()->GetFleet();
    ASSERT_TRUE(fleet);
    EXPECT_EQ(third.GetIFleetMember()->GetFleet(), fleet);
    EXPECT_EQ(fleet->GetIFleet()->GetShips().GetCount(), 2) << "the foreign ship stays out";
    EXPECT_EQ(foreign.GetIFleetMember()->GetFleet(), nullptr);
    // Either ship will do: the test doesn't fix which of two equal frigates counts as best.
    EXPECT_TRUE(fleet->GetIFleet()->GetLeader() == &second || fleet->GetIFleet()->GetLeader() == &third);

    create.SetLeader(third.GetID());
    // The same command runs again on ships that are already in a fleet. The fleet is then looked
    // up anew through the ship, as it need not be the one found above.
    RunAsGranted(create, 0);
    EXPECT_EQ(third.GetIFleetMember()->GetFleet()->GetIFleet()->GetLeader(), &third);
}

TEST_F(FleetAndSettingCommandsTest, DisbandingEveryShipLeavesNoFleet)
{
    Entity& first = Ship(0.0f);
    Entity& second = Ship(300.0f);
    // Keeps the id and not the reference, because the fleet entity is expected to be gone at the
    // end.
    const int fleetID = Fleet({&first, &second}).GetID();

    DisbandFleetCommand disband;
    disband.GetShips().PushBack(first.GetID());
    disband.GetShips().PushBack(second.GetID());
    RunAsGranted(disband, 0);

    EXPECT_EQ(first.GetIFleetMember()->GetFleet(), nullptr);
    EXPECT_EQ(second.GetIFleetMember()->GetFleet(), nullptr);
    EXPECT_EQ(GetGalaxy().FindEntityById(fleetID), nullptr);
}

// The first ship sets the new value for the whole selection. Its range steps from GravityWell to
// None and its auto attack from on to off, and the others take those values whatever they had.
TEST_F(FleetAndSettingCommandsTest, AutoAttackSettingsFollowTheFirstShip)
{
    Entity* ships[] = {&Ship(0.0f), &Ship(300.0f), &Ship(600.0f)};
    const AutoAttackRange ranges[] = {AutoAttackRange::GravityWell, AutoAttackRange::None, AutoAttackRange::LocalArea};
    ChangeAutoAttackRangeCommand range;
    ToggleAutoAttackCommand toggle;
    for (int index = 0; index < 3; ++index)
    {
        ships[index]->GetIAttacker()->SetAutoAttackRange(ranges[index]);
        // Only the middle ship starts off. Toggled by itself it would turn on, so finding it off
        // after the first toggle shows that the first ship decided.
        ships[index]->GetIAttacker()->SetAutoAttackEnabled(index != 1);
        range.GetEntities().PushBack(ships[index]->GetID());
        toggle.GetEntities().PushBack(ships[index]->GetID());
    }
    RunAsGranted(range, 0);
    RunAsGranted(toggle, 0);
    for (Entity* ship : ships)
    {
        EXPECT_EQ(ship->GetIAttacker()->GetAutoAttackRange(), AutoAttackRange::None);
        EXPECT_FALSE(ship->GetIAttacker()->IsAutoAttackEnabled());
    }
    RunAsGranted(toggle, 0);
    EXPECT_TRUE(ships[1]->GetIAttacker()->IsAutoAttackEnabled()) << "two toggles give on";
}

TEST_F(FleetAndSettingCommandsTest, TwoQuickTogglesAskForOffThenOnAndLeaveNothingPending)
{
    Entity& ship = Ship(0.0f);
    ToggleAutoAttackCommand toggle;
    toggle.GetEntities().PushBack(ship.GetID());
    PendingSetting<bool>& pending = ship.GetIAttacker()->GetPendingAutoAttackSwitches();

    commands.SendCommand(toggle);
    // Each check passes GetShown the opposite of the value it expects, so a result that merely
    // echoed the argument would fail.
    EXPECT_FALSE(pending.GetShown(true)) << "the first click asks for off";
    commands.SendCommand(toggle);
    EXPECT_TRUE(pending.GetShown(false)) << "the second, seen over the first, for on";
    // Both toggles wait in the queue by now and run after the same tick: on to off, then off to
    // on.
    commands.ClumpPendingCommands(0);
    GameClock::Get().AdvanceTick();
    commands.ExecuteSimulationCommandClump();

    EXPECT_TRUE(ship.GetIAttacker()->IsAutoAttackEnabled());
    EXPECT_EQ(pending.GetCount(), 0);
}

TEST_F(FleetAndSettingCommandsTest, ARenameKeepsTheFirstTwentyFourCharacters)
{
    Entity& ship = CreateShip(capitalShipName, 0, {});
    ASSERT_TRUE(ship.GetIName());
    RenameEntityCommand rename;
    rename.SetEntity(ship.GetID());
    // The name has 28 characters. "The Long Night of the " takes 22, which leaves room for the
    // "Co" of the last word.
    rename.SetNewName(u"The Long Night of the Comets");
    RunAsGranted(rename, 0);
    EXPECT_EQ(ToUtf8(ship.GetIName()->GetName()), "The Long Night of the Co");
}

TEST_F(FleetAndSettingCommandsTest, ABountyPlacesAtMostTheCreditsHeldAndTheSenderSeesItAtOnce)
{
    PlayerEconomy& economy = Player(0).GetEconomy();
    // Adds the difference to reach exactly 300 whatever the player starts with: a balance of 1000
    // would get -700.
    economy.AddResource(ResourceType::Credits, 300.0f - economy.GetResource(ResourceType::Credits));
    ChangePlayerBountyCommand bounty;
    bounty.Set(0, 4, 500.0f);

    commands.SendCommand(bounty);
    // 500 is asked for and 300 is held, so the shown balance stops at 0 and doesn't fall to -200.
    // The real balance stays at 300 until execution.
    EXPECT_FLOAT_EQ(economy.GetDisplayResource(ResourceType::Credits, true), 0.0f) << "pending until it executes";
    EXPECT_FLOAT_EQ(economy.GetResource(ResourceType::Credits), 300.0f);
    commands.ClumpPendingCommands(0);
    RunTicks(1);
    commands.ExecuteSimulationCommandClump();

    EXPECT_FLOAT_EQ(economy.GetResource(ResourceType::Credits), 0.0f);
    EXPECT_FLOAT_EQ(economy.GetDisplayResource(ResourceType::Credits, true), 0.0f);
    EXPECT_FLOAT_EQ(economy.GetBounty().GetAmountOnPlayer(4, false), 300.0f);
    // With pending amounts included, the bounty must equal the settled 300; an entry left behind
    // would be counted on top.
    EXPECT_FLOAT_EQ(economy.GetBounty().GetAmountOnPlayer(4, true), 300.0f) << "its pending entry is gone";
}

TEST_F(FleetAndSettingCommandsTest, ARepeatedAllianceOfferWithdrawsIt)
{
    RequestAllianceChangeCommand offer;
    offer.Set(RequestAllianceChangeCommand::Action::Toggle, 0, 2, AllianceType::Trade);
    const PlayerAlliance& alliance = Player(0).GetAlliance();

    commands.SendCommand(offer);
    EXPECT_TRUE(alliance.GetIsAlliedToward(2, AllianceType::Trade, true)) << "the sender sees its offer at once";
    commands.SendCommand(offer);
    EXPECT_FALSE(alliance.GetIsAlliedToward(2, AllianceType::Trade, true)) << "and the second click takes it back";
    // Both offers are still queued here, so the execution has to make and withdraw the offer just
    // as the display did.
    commands.ClumpPendingCommands(0);
    RunTicks(1);
    commands.ExecuteSimulationCommandClump();

    EXPECT_FALSE(alliance.GetIsAlliedToward(2, AllianceType::Trade, false));
    EXPECT_FALSE(Player(2).GetAlliance().GetIsAlliedToward(0, AllianceType::Trade, false));
    // The status entry itself must outlast the withdrawal, as the pointer is used unchecked; only
    // its pending list has to be empty.
    EXPECT_EQ(alliance.FindStatus(2, AllianceType::Trade)->pending.GetCount(), 0);
}

TEST_F(FleetAndSettingCommandsTest, ATradeMovesWhatTheTraderHasAndTellsTheAmountAskedFor)
{
    Player(0).GetEconomy().AddResource(ResourceType::Metal,
                                       300.0f - Player(0).GetEconomy().GetResource(ResourceType::Metal));
    // Read before the trade, because the test asks only that the receiver gains, not by how much.
    const float tradeeMetal = Player(1).GetEconomy().GetResource(ResourceType::Metal);
    // The receiver becomes the local player and the viewer, so that its notice is raised on this
    // machine.
    LocalPlayer::Get().SetIndex(1);
    SetViewer(1);
    TradeResourceCommand trade;
    trade.Set(0, 1, int(ResourceType::Metal), 500.0f);
    RunAsGranted(trade, 0);

    EXPECT_FLOAT_EQ(Player(0).GetEconomy().GetResource(ResourceType::Metal), 0.0f);
    EXPECT_GT(Player(1).GetEconomy().GetResource(ResourceType::Metal), tradeeMetal);
    EXPECT_THAT(notices.events, ElementsAre(GameEventType::PlayerReceivedResourcesFromAlly));
    ASSERT_EQ(notices.texts.size(), 1u);
    // The text gives the 500 asked for, although the trader held only 300.
    EXPECT_THAT(notices.texts.front(), testing::HasSubstr("500 Metal"));
}

TEST_F(FleetAndSettingCommandsTest, APingByAPlayerAtWarWithEveryoneShowsOnlyOnItsOwnScreen)
{
    // Player 1 owns the ship and is not at peace with the sender, so even the owner of the pinged
    // ship must not see the ping.
    ASSERT_FALSE(Player(0).GetAlliance().IsAtPeaceWith(1));
    Entity& ship = Ship(0.0f, 1);
    ASSERT_NE(ship.GetIPing(), nullptr);
    PingCommand ping;
    ping.Set(0, ship.GetID());

    // The hidden case has to come first. It expects the ping time still at -1, and the visible
    // ping below sets it to 0 or more.
    LocalPlayer::Get().SetIndex(1);
    RunAsGranted(ping, 0);
    EXPECT_EQ(ship.GetIPing()->GetLastPingTime(), -1.0f);
    LocalPlayer::Get().SetIndex(0);
    RunAsGranted(ping, 0);
    EXPECT_GE(ship.GetIPing()->GetLastPingTime(), 0.0f);
}

} // namespace
} // namespace Velk
