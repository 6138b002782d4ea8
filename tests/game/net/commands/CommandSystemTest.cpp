#include "engine/archive/BitStreamArchive.h"
#include "engine/foundation/containers/ListNode.h"
#include "game/entity/Entity.h"
#include "game/net/commands/UpdateSimulationCommand.h"
#include "game/net/commands/chat/InGameChatMessageCommand.h"
#include "game/net/commands/chat/LobbyChatMessageCommand.h"
#include "game/net/commands/orders/SetCapitalShipsStopCommand.h"
#include "game/units/orders/IOrder.h"
#include "tests/game/net/commands/CommandsTest.h"
#include "tests/support/AllocationCounter.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

/// A grant whose command list holds one command of the id, whose fields are an empty list.
std::vector<std::uint8_t> EncodeGrantHolding(int commandId)
{
    BitStreamArchive stream;
    for (const int value :
         {int(CommandId::UpdateSimulation), -1, int(CommandReceiveAction::Execute), 1, commandId, 0, 0})
        stream.WriteInt("", value);
    const auto message = stream.GetMessage();
    return {message.begin(), message.end()};
}

class CommandSystemTest : public CommandsTest
{
protected:
    /// A stop order for one ship of player 1, as player 1's client sends it to the host.
    std::vector<std::uint8_t> EncodeStop(int sender, CommandReceiveAction action = CommandReceiveAction::AddToPending)
    {
        SetCapitalShipsStopCommand stop;
        stop.GetEntities().PushBack(7);
        return Encode(stop, sender, action);
    }

    /// A stop order to the ships numbered from 0, as the sender's client sends it to the host.
    std::vector<std::uint8_t> EncodeStop(int sender, int shipCount)
    {
        SetCapitalShipsStopCommand stop;
        for (int id = 0; id < shipCount; ++id)
            stop.GetEntities().PushBack(id);
        return Encode(stop, sender, CommandReceiveAction::AddToPending);
    }

    /// The number of commands of each clump so far.
    std::vector<int> GetClumpSizes() const
    {
        std::vector<int> sizes;
        for (int index = 0; index < commands.GetClumpCount(); ++index)
            sizes.push_back(commands.GetClump(index).commands.GetCount());
        return sizes;
    }
};

TEST_F(CommandSystemTest, TheHostQueuesOnlyWhatAClientMaySendForItsOwnSlot)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> message;
        CommandOrigin origin;
        int expectedPending;
        int expectedErrors = 0;
    };
    std::vector<std::uint8_t> truncated = EncodeStop(1);
    truncated.resize(truncated.size() - 1);
    const Case cases[] = {
        {"its own order", EncodeStop(1), CommandOrigin::FromClient(1), 1},
        {"a forged sender", EncodeStop(2), CommandOrigin::FromClient(1), 0},
        {"a simulation command to execute at once", EncodeStop(1, CommandReceiveAction::Execute),
         CommandOrigin::FromClient(1), 0},
        {"a simulation command to send on", EncodeStop(1, CommandReceiveAction::SendToAll),
         CommandOrigin::FromClient(1), 0},
        {"a host's grant", EncodeGrantHolding(int(CommandId::SetCapitalShipsStop)), CommandOrigin::FromClient(1), 0},
        {"a truncated order", truncated, CommandOrigin::FromClient(1), 0, 1},
        {"an unknown receive action", EncodeStop(1, CommandReceiveAction(3)), CommandOrigin::Local(), 0},
        {"an order from the host's connection", EncodeStop(1), CommandOrigin::FromServer(), 0},
        {"an id past the table", EncodeHeader(51, 1, 2), CommandOrigin::FromClient(1), 0},
        {"a negative id", EncodeHeader(-1, 1, 2), CommandOrigin::FromClient(1), 0},
        {"half a header", {1, 2, 3, 4, 5}, CommandOrigin::FromClient(1), 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        commands.ReceiveCommandData(test.message, test.origin);
        EXPECT_EQ(commands.GetPendingCommandCount(), test.expectedPending);
        EXPECT_EQ(int(TakeErrors().size()), test.expectedErrors);
        commands.Reset();
        commands.SetGalaxy(&GetGalaxy());
    }
    EXPECT_EQ(commands.GetReceivedCount(CommandId::SetCapitalShipsStop), 2) << "the queued one and the one destroyed";
}

TEST_F(CommandSystemTest, SimulationCommandsWaitForAGame)
{
    commands.SetGalaxy(nullptr);
    commands.ReceiveCommandData(EncodeStop(-1), CommandOrigin::FromClient(1));
    commands.ReceiveCommandData(EncodeStop(-1), CommandOrigin::Local());
    EXPECT_EQ(commands.GetPendingCommandCount(), 0);
}

TEST_F(CommandSystemTest, AGrantHoldsOnlySimulationCommandsAndNoMoreThanItsMessage)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> message;
        int expectedClumps;
        int expectedErrors;
    };
    std::vector<std::uint8_t> hugeCount = EncodeHeader(int(CommandId::UpdateSimulation), -1, 0);
    for (const std::uint8_t byte : {0xff, 0xff, 0xff, 0x7f})
        hugeCount.push_back(byte);
    const Case cases[] = {
        {"a stop order", EncodeGrantHolding(int(CommandId::SetCapitalShipsStop)), 1, 0},
        {"a grant inside the grant", EncodeGrantHolding(int(CommandId::UpdateSimulation)), 0, 0},
        {"a lobby chat line", EncodeGrantHolding(int(CommandId::LobbyChatMessage)), 0, 0},
        {"an unknown id", EncodeGrantHolding(77), 0, 0},
        {"more commands than the message holds", hugeCount, 0, 1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        commands.ReceiveCommandData(test.message, CommandOrigin::FromServer());
        EXPECT_EQ(commands.GetClumpCount(), test.expectedClumps);
        EXPECT_EQ(int(TakeErrors().size()), test.expectedErrors);
        commands.Reset();
        commands.SetGalaxy(&GetGalaxy());
    }
}

TEST_F(CommandSystemTest, TheHostRelaysEachPlayersCommandsAsItsAllowanceGrowsWithTheGrantsAndDropsAFlood)
{
    // Each order takes 20,000 bytes in a grant: its id, sender and count in 12 bytes, and 4,997 movers in 4 each.
    // Player 1's allowance of 32,000 lets two pass, leaving it at -8,000; six more wait, 120,000 bytes of the 128,000
    // that may, and the ninth is dropped. Player 2's order passes on its own allowance.
    constexpr int moverCount = 4'997;
    for (int order = 0; order < 9; ++order)
        commands.ReceiveCommandData(EncodeStop(1, moverCount), CommandOrigin::FromClient(1));
    commands.ReceiveCommandData(EncodeStop(2, moverCount), CommandOrigin::FromClient(2));
    EXPECT_EQ(commands.GetPendingCommandCount(), 3);

    // Each grant of five ticks gives back 1,600 bytes: the debt is paid at the fifth, and the sixth lets one pass.
    const auto grant = [&](int count) {
        for (int index = 0; index < count; ++index)
            commands.SendUpdateSimulationCommand();
    };
    grant(1);
    EXPECT_THAT(GetClumpSizes(), ElementsAre(3));
    grant(4);
    EXPECT_THAT(GetClumpSizes(), ElementsAre(3));
    grant(1);
    EXPECT_THAT(GetClumpSizes(), ElementsAre(3, 1));

    // The other five pass one for each 12.5 grants: all have passed 63 grants on, and none came after them.
    grant(62);
    EXPECT_THAT(GetClumpSizes(), ElementsAre(3, 1, 1, 1, 1, 1, 1));
    grant(100);
    EXPECT_THAT(GetClumpSizes(), ElementsAre(3, 1, 1, 1, 1, 1, 1));
}

TEST_F(CommandSystemTest, AGrantCarriesAQuarterOfAMegabyteOfCommandsAndLeavesTheRestForTheNext)
{
    // Twenty orders of 20,000 bytes that the host itself gathered: thirteen make 260,000 of the 262,144 bytes.
    for (int order = 0; order < 20; ++order)
        commands.ReceiveCommandData(EncodeStop(0, 4'997), CommandOrigin::Local());
    commands.SendUpdateSimulationCommand();
    commands.SendUpdateSimulationCommand();
    EXPECT_THAT(GetClumpSizes(), ElementsAre(13, 7));
}

TEST_F(CommandSystemTest, AtTheHostAPlayerSaysTenLinesAtOnceAndThenOneInEveryFiveSecondsOfTheGame)
{
    InGameChatMessageCommand line;
    line.SetMessage(u"spam");
    const std::vector<std::uint8_t> message = Encode(line, 1, CommandReceiveAction::AddToPending);
    for (int count = 0; count < 25; ++count)
        commands.ReceiveCommandData(message, CommandOrigin::FromClient(1));
    EXPECT_EQ(commands.GetPendingCommandCount(), 10);

    // 99 grants are 495 ticks: not yet the 500 of a line.
    for (int grant = 0; grant < 99; ++grant)
        commands.SendUpdateSimulationCommand();
    commands.ReceiveCommandData(message, CommandOrigin::FromClient(1));
    commands.SendUpdateSimulationCommand();
    for (int count = 0; count < 3; ++count)
        commands.ReceiveCommandData(message, CommandOrigin::FromClient(1));
    EXPECT_EQ(commands.GetPendingCommandCount(), 1);

    // The lobby's chat, which the host sends on at once, says as many lines in a game as the game's chat.
    LobbyChatMessageCommand lobbyLine;
    lobbyLine.SetText(u"spam");
    lobbyLine.SetSenderSlot(2);
    const std::vector<std::uint8_t> lobbyMessage = Encode(lobbyLine, 2, CommandReceiveAction::SendToAll);
    for (int count = 0; count < 25; ++count)
        commands.ReceiveCommandData(lobbyMessage, CommandOrigin::FromClient(2));
    EXPECT_EQ(commands.GetSentCount(CommandId::LobbyChatMessage), 10);
}

TEST_F(CommandSystemTest, PastTheBudgetOfKeptCommandsTheClumpsThatRanAreLetGoAndTheGameIsNoLongerRecorded)
{
    // Each order of 9,999 movers takes 40 kB as it is written and far more in memory: three fit the budget.
    SetCapitalShipsStopCommand order;
    for (int id = 0; id < maxCommandEntityIdCount; ++id)
        order.GetEntities().PushBack(id);
    RunAsGranted(order, 0);
    const std::int64_t orderBytes = commands.GetKeptCommandBytes();
    commands.Reset();
    commands.SetGalaxy(&GetGalaxy());

    commands.SetMaxKeptCommandBytes(3 * orderBytes);
    for (int count = 1; count <= 3; ++count)
    {
        RunAsGranted(order, 0);
        EXPECT_TRUE(commands.AreAllClumpsKept());
        EXPECT_EQ(commands.GetClumpCount(), count);
    }
    RunAsGranted(order, 0);
    EXPECT_FALSE(commands.AreAllClumpsKept());
    EXPECT_EQ(commands.GetClumpCount(), 0);
    EXPECT_EQ(commands.GetExecutedClumpCount(), 4);
    EXPECT_FALSE(commands.IsClumpKept(3));
    RunAsGranted(order, 0);
    EXPECT_EQ(commands.GetClumpCount(), 0) << "each is let go as it runs";
}

TEST_F(CommandSystemTest, TheBudgetOfKeptCommandsCountsWhatTheyHoldInMemoryNotWhatTheyTakeOnTheWire)
{
    // Commands that are small on the wire and large in memory: orders whose identifiers each hold a list node, and
    // chat lines of no text, each of which holds the room of the longest line.
    SetCapitalShipsStopCommand order;
    for (int id = 0; id < maxCommandEntityIdCount; ++id)
        order.GetEntities().PushBack(id);
    InGameChatMessageCommand line;
    line.SetFromPlayer(0);
    struct Case
    {
        const char* name;
        const Command& command;
        std::int64_t leastHeldBytes;
    };
    const Case cases[] = {
        {"orders", order, std::int64_t(maxCommandEntityIdCount * sizeof(ListNode<int>))},
        {"empty chat lines", line, std::int64_t(sizeof(InGameChatMessageCommand))},
    };
    constexpr std::int64_t budget = 1 << 20;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        commands.Reset();
        commands.SetGalaxy(&GetGalaxy());
        commands.SetMaxKeptCommandBytes(budget);
        const std::int64_t count = budget / test.leastHeldBytes + 1;
        for (std::int64_t sent = 0; sent < count; ++sent)
            RunAsGranted(test.command, 0);
        EXPECT_FALSE(commands.AreAllClumpsKept()) << "they hold more than the budget";
        EXPECT_EQ(commands.GetClumpCount(), 0);
    }

    // What is counted is at least what the heap gives the kept order.
    commands.Reset();
    commands.SetGalaxy(&GetGalaxy());
    RunAsGranted(order, 0);
    const std::int64_t before = commands.GetKeptCommandBytes();
    const AllocationCounter allocations;
    RunAsGranted(order, 0);
    EXPECT_GE(allocations.GetCount(), maxCommandEntityIdCount) << "the shared pool of nodes is spent";
    EXPECT_GE(commands.GetKeptCommandBytes() - before, allocations.GetCount() * std::int64_t(sizeof(ListNode<int>)));
}

TEST_F(CommandSystemTest, AClientTakesFromTheHostOnlyItsMessagesToExecute)
{
    UpdateSimulationCommand grant;
    commands.ReceiveCommandData(Encode(grant, -1, CommandReceiveAction::AddToPending), CommandOrigin::FromServer());
    commands.ReceiveCommandData(EncodeStop(0, CommandReceiveAction::Execute), CommandOrigin::FromServer());
    EXPECT_EQ(commands.GetReceivedCount(CommandId::UpdateSimulation), 0);
    EXPECT_EQ(commands.GetReceivedCount(CommandId::SetCapitalShipsStop), 0);

    commands.ReceiveCommandData(Encode(grant, -1), CommandOrigin::FromServer());
    EXPECT_EQ(commands.GetReceivedCount(CommandId::UpdateSimulation), 1);
    commands.SetGalaxy(nullptr);
    commands.ReceiveCommandData(Encode(grant, -1), CommandOrigin::FromServer());
    EXPECT_EQ(commands.GetReceivedCount(CommandId::UpdateSimulation), 1) << "no grant before the game starts";
}

TEST_F(CommandSystemTest, AnIdentifierListReadsBackInOrderWithItsDuplicatesAndReplacesWhatItHeld)
{
    SetCapitalShipsStopCommand sent;
    for (const int id : {9, 4, 9})
        sent.GetEntities().PushBack(id);
    BitStreamArchive stream;
    sent.Write(stream);
    EXPECT_EQ(stream.GetMessage().size(), 16u) << "a count and three identifiers of 32 bits";

    SetCapitalShipsStopCommand received;
    received.GetEntities().PushBack(1);
    stream.Rewind();
    received.Read(stream);
    EXPECT_THAT(std::vector<int>(received.GetEntities().begin(), received.GetEntities().end()), ElementsAre(9, 4, 9));
}

TEST_F(CommandSystemTest, OrdersActOnlyOnTheSendersShips)
{
    Entity& own = CreateShip(frigateName, 0, {0.0f, 0.0f, 0.0f});
    Entity& foreign = CreateShip(frigateName, 1, {500.0f, 0.0f, 0.0f});
    for (Entity* ship : {&own, &foreign})
        ship->GetIOrder()->PushMoveToleranceOrder(ship, 10.0f, IOrder::replace);

    SetCapitalShipsStopCommand stop;
    stop.GetEntities().PushBack(own.GetID());
    stop.GetEntities().PushBack(foreign.GetID());
    stop.GetEntities().PushBack(12345);
    RunAsGranted(stop, 0);

    EXPECT_TRUE(own.GetIOrder()->GetOrderSegments().IsEmpty());
    EXPECT_EQ(foreign.GetIOrder()->GetOrderSegments().GetCount(), 1);
}

} // namespace
} // namespace Velk
