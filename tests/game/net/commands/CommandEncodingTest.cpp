/*
 * Checks how commands are encoded as bytes, and the table that maps an id to a name, a class and a
 * receive class. MakeCases holds one filled-in command per id, and three of the four tests run off
 * it: one sends each command through a bit stream and back, one looks for ids that lack a case,
 * and one copies the simulation commands through an archive as a recording. The remaining test
 * reads an oversized identifier list. Commands are compared by the bytes WriteBody gives for them,
 * so a new command needs a case here but no comparison of its own.
 */
#include "engine/archive/BitStreamArchive.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/CommandVector.h"
#include "game/net/commands/SaveGameCommand.h"
#include "game/net/commands/UpdateSimulationCommand.h"
#include "game/net/commands/chat/InGameChatMessageCommand.h"
#include "game/net/commands/chat/InGamePlayerDisconnectedCommand.h"
#include "game/net/commands/chat/LobbyChatMessageCommand.h"
#include "game/net/commands/fleets/ChangeCohesionRangeCommand.h"
#include "game/net/commands/fleets/ChangeMarketCommand.h"
#include "game/net/commands/fleets/ChangePlayerBountyCommand.h"
#include "game/net/commands/fleets/CreateFleetCommand.h"
#include "game/net/commands/fleets/DisbandFleetCommand.h"
#include "game/net/commands/fleets/MoveToRallyPointCommand.h"
#include "game/net/commands/fleets/RenameEntityCommand.h"
#include "game/net/commands/fleets/RequestAllianceChangeCommand.h"
#include "game/net/commands/flow/SimulationUpdatedCommand.h"
#include "game/net/commands/flow/StartGameCommand.h"
#include "game/net/commands/flow/SyncErrorDetectedCommand.h"
#include "game/net/commands/flow/TogglePausedCommand.h"
#include "game/net/commands/flow/TogglePausedMessageCommand.h"
#include "game/net/commands/flow/UpdateGameServerMigrationCommand.h"
#include "game/net/commands/flow/UpdatePlayerClientInfoCommand.h"
#include "game/net/commands/lobby/ChangeClientPlayerSetupTypeCommand.h"
#include "game/net/commands/lobby/ChangePlayerSetupSlotCommand.h"
#include "game/net/commands/lobby/RequestChangePlayerSetupSlotCommand.h"
#include "game/net/commands/lobby/SetGalaxyCreationInfoCommand.h"
#include "game/net/commands/orders/SetCapitalShipUseAbilityCommand.h"
#include "game/net/commands/orders/SetCapitalShipsAttackTargetCommand.h"
#include "game/net/commands/orders/SetCapitalShipsMoveToTargetCommand.h"
#include "game/net/commands/orders/SetCapitalShipsStopCommand.h"
#include "game/net/commands/orders/SetGroupHyperspaceStateCommand.h"
#include "game/net/commands/orders/SetShipsRetreatCommand.h"
#include "game/net/commands/players/PingAllyRequestCommand.h"
#include "game/net/commands/players/PingCommand.h"
#include "game/net/commands/players/TradeResourceCommand.h"
#include "game/net/commands/requests/AddRemovePlanetModuleCommand.h"
#include "game/net/commands/requests/ChangeCapitalShipQueuedPurchasedLevelCommand.h"
#include "game/net/commands/requests/ChangePlanetUpgradeQueuedLevelCommand.h"
#include "game/net/commands/requests/IncreaseCapitalAbilityLevelCommand.h"
#include "game/net/commands/requests/ResearchUpgradeCommand.h"
#include "game/net/commands/requests/ShipRequestCommand.h"
#include "game/net/commands/settings/ChangeAutoAttackRangeCommand.h"
#include "game/net/commands/settings/ChangeSquadRequestCommand.h"
#include "game/net/commands/settings/LaunchOrDockSquadCommand.h"
#include "game/net/commands/settings/SetAbilityAutoCastCommand.h"
#include "game/net/commands/settings/ToggleAutoAttackCommand.h"
#include "game/net/commands/settings/ToggleAutoJoinFleetCommand.h"
#include "game/net/commands/settings/ToggleCapitalShipItemCommand.h"
#include "game/net/commands/settings/ToggleScuttleCapitalShipCommand.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace Velk
{
namespace
{

/// A command of each id with a value in every field that differs from its default, and the size of its body in the
/// bit stream as its Part's widths give it; 0 where nested records of their own decide the size.
struct EncodingCase
{
    // Must match what the made command reports from GetId, because the reading side creates its
    // object from this id alone.
    CommandId id;
    // A factory rather than a finished command: the cases are copied out of a braced list into the
    // vector, which a unique_ptr member would not allow. Each call makes a new object that the
    // caller owns, so a test can hand it on, as the recording test does.
    std::function<std::unique_ptr<Command>()> make;
    // The sum of the field widths in bits, not yet rounded to bytes and without the command's
    // header. With 0 the size check is skipped, but the round trip still runs.
    int bodyBits;
};

// Class has to be named at each call, since it cannot be deduced from a lambda. Once it is known,
// the lambda converts to a std::function and its auto& parameter becomes Class&.
template<class Class>
std::function<std::unique_ptr<Command>()> Filled(std::function<void(Class&)> fill)
{
    // The filler is captured by copy because the returned function is called long after the
    // parameter is gone.
    return [fill] {
        auto command = std::make_unique<Class>();
        fill(*command);
        return command;
    };
}

// Appends in the order given and drops no duplicates, so a list's size in the stream is 32 bits
// for the count plus 32 for each id passed.
void AddIds(EntityIdList& list, std::initializer_list<int> ids)
{
    for (const int id : ids)
        list.PushBack(id);
}

// The sums follow a few patterns: an id list is a 32-bit count and 32 bits per id, a string or
// definition name is 8 bits of length and 8 per character, and a flag is one bit. "Armor" after a
// 32-bit player thus gives 32 + 8 + 5 * 8 = 80 bits, or ten bytes. Changing a width in a command's
// Part means changing its sum here.
std::vector<EncodingCase> MakeCases()
{
    return {
        {CommandId::StartGame, Filled<StartGameCommand>([](auto& c) {
             c.randomStreamSeed = 1234;
             c.playerSetup.type = 3;
             c.playerSetup.slots[4].status = PlayerSetupSlotStatus::AI;
         }),
         0},
        {CommandId::UpdateSimulation, Filled<UpdateSimulationCommand>([](auto& c) {
             // The nested command keeps an empty list, which makes the sum easy to follow: 32 bits
             // for the number of commands, 64 for the nested id and sender, and 32 for the nested
             // list's count of zero. That is 128 bits, or 16 bytes.
             c.GetCommands().Add(std::make_unique<SetCapitalShipsStopCommand>());
         }),
         32 + 64 + 32},
        {CommandId::ChangePlayerSetupSlot, Filled<ChangePlayerSetupSlotCommand>([](auto& c) {
             PlayerSetupSlot slot;
             slot.status = PlayerSetupSlotStatus::Human;
             slot.colorIndex = 7;
             c.Set(3, slot);
         }),
         0},
        {CommandId::ChangeClientPlayerSetupType, Filled<ChangeClientPlayerSetupTypeCommand>([](auto& c) {
             c.hostPlayerSetupType = 5;
             c.hostExeInfo.exeStats.modCheckSum = 99;
             c.gameOptions.areTeamsLocked = true;
         }),
         0},
        {CommandId::SetGalaxyCreationInfo,
         Filled<SetGalaxyCreationInfoCommand>([](auto& c) { c.scenarioFileChecksum = -5; }), 0},
        {CommandId::UpdateGameServerMigration, Filled<UpdateGameServerMigrationCommand>([](auto& c) {
             c.migration.oldServerPlayerNetworkId = 1;
             c.migration.newServerPlayerNetworkId = 2;
             c.migration.newServerPort = 6112;
             c.migration.newServerAddress = 0x0100007f;
         }),
         4 * 32},
        {CommandId::UpdatePlayerClientInfo, Filled<UpdatePlayerClientInfoCommand>([](auto& c) {
             c.playerIndex = 2;
             c.clientInfo.isMigrating = true;
             c.clientInfo.latency = 0.25f;
             c.clientInfo.lastKnownTick = 300;
         }),
         32 + 1 + 1 + 4 * 32},
        {CommandId::TogglePausedMessage, Filled<TogglePausedMessageCommand>([](auto& c) {
             c.isPaused = true;
             c.playerIndex = 1;
             c.remainingPauseCount = 4;
         }),
         1 + 32 + 32},
        {CommandId::SimulationUpdated, Filled<SimulationUpdatedCommand>([](auto& c) {
             // Of the five fields only the player index is narrow: 9 is 1001 in binary and needs
             // all of its 4 bits. The other four take 32 each, so 132 bits round up to 17 bytes.
             c.playerIndex = 9;
             c.gameTimeTick = 400;
             c.checkSum = -77;
             c.simulationUpdateTime = 0.004f;
             c.userActionCount = 12.0f;
         }),
         4 + 4 * 32},
        {CommandId::RequestChangePlayerSetupSlot, Filled<RequestChangePlayerSetupSlotCommand>([](auto& c) {
             PlayerSetupSlot slot;
             slot.teamIndex = 2;
             c.Set(8, slot);
         }),
         0},
        {CommandId::TogglePaused, Filled<TogglePausedCommand>([](auto& c) { c.playerIndex = 6; }), 32},
        {CommandId::LobbyChatMessage, Filled<LobbyChatMessageCommand>([](auto& c) {
             // Five characters take 8 + 5 * 8 bits and the slot 4 more, 52 in all, so the last of
             // the seven bytes is only half used.
             c.SetText(u"hello");
             c.SetSenderSlot(3);
         }),
         8 + 5 * 8 + 4},
        {CommandId::InGamePlayerDisconnected, Filled<InGamePlayerDisconnectedCommand>([](auto& c) { c.Set(4, true); }),
         32 + 1},
        {CommandId::SaveGame, Filled<SaveGameCommand>([](auto& c) { c.SetFileName(u"Save1"); }), 8 + 5 * 8},
        {CommandId::InGameChatMessage, Filled<InGameChatMessageCommand>([](auto& c) {
             // These widths add up to 70 bits, which is not a whole number of bytes; nine bytes
             // are expected, the last of them partly filled.
             c.SetMessage(u"hi");
             c.SetFromPlayer(2);
             c.SetRecipient(5, true);
             c.SetMessageType(1);
         }),
         8 + 2 * 8 + 4 + 10 + 32},
        {CommandId::RequestAllianceChange, Filled<RequestAllianceChangeCommand>([](auto& c) {
             c.Set(RequestAllianceChangeCommand::Action::Toggle, 2, 7, AllianceType::CeaseFire);
         }),
         32 + 4 + 4 + 32},
        {CommandId::AddRemovePlanetModule, Filled<AddRemovePlanetModuleCommand>([](auto& c) {
             // The position takes 192 bits, three 32-bit integers and three floats, though only
             // one of the integers is set here. The whole body is 385 bits, one more than 48 bytes
             // hold, so 49 bytes are expected, and a body without the flag's single bit would come
             // out a byte short.
             GalaxyPosition position;
             position.sectorIndexX = 1;
             position.sectorPosition = {10.0f, 20.0f, 30.0f};
             c.SetBuild(7, position, EntityDefName(u"Lab"), 8, 2, true);
             AddIds(c.GetRemovals(), {9});
         }),
         32 + (3 * 32 + 96) + (8 + 3 * 8) + 32 + 32 + 1 + (32 + 32)},
        {CommandId::RenameEntity, Filled<RenameEntityCommand>([](auto& c) {
             c.SetEntity(40);
             c.SetNewName(u"Voyager");
         }),
         32 + 8 + 7 * 8},
        {CommandId::AddResearchUpgrade,
         Filled<AddResearchUpgradeCommand>([](auto& c) { c.Set(1, EntityDefName(u"Armor")); }), 32 + 8 + 5 * 8},
        {CommandId::RemoveResearchUpgrade,
         Filled<RemoveResearchUpgradeCommand>([](auto& c) { c.Set(2, EntityDefName(u"Hull")); }), 32 + 8 + 4 * 8},
        {CommandId::AddCapitalShipRequest,
         Filled<AddCapitalShipRequestCommand>([](auto& c) { c.Set(3, EntityDefName(u"Battleship")); }),
         32 + 8 + 10 * 8},
        {CommandId::RemoveCapitalShipRequest,
         Filled<RemoveCapitalShipRequestCommand>([](auto& c) { c.Set(4, EntityDefName(u"Carrier")); }), 32 + 8 + 7 * 8},
        {CommandId::AddFrigateRequest,
         Filled<AddFrigateRequestCommand>([](auto& c) { c.Set(5, EntityDefName(u"Scout")); }), 32 + 8 + 5 * 8},
        {CommandId::RemoveFrigateRequest,
         Filled<RemoveFrigateRequestCommand>([](auto& c) { c.Set(6, EntityDefName(u"Colony")); }), 32 + 8 + 6 * 8},
        {CommandId::IncreaseCapitalAbilityLevel,
         Filled<IncreaseCapitalAbilityLevelCommand>([](auto& c) { c.Set(12, 3); }), 64},
        {CommandId::SetCapitalShipUseAbility, Filled<SetCapitalShipUseAbilityCommand>([](auto& c) {
             c.SetUser(10);
             c.SetTarget(11);
             c.SetAbility(EntityDefName(u"AbilityX"));
             c.SetStopAllOrders(false);
         }),
         32 + 32 + 8 + 8 * 8 + 1},
        {CommandId::SetCapitalShipsAttackTarget, Filled<SetCapitalShipsAttackTargetCommand>([](auto& c) {
             AddIds(c.GetShips(), {1, 2});
             AddIds(c.GetTargets(), {3});
             c.SetStopAllOrders(false);
         }),
         32 + 64 + 32 + 32 + 1},
        {CommandId::SetCapitalShipsMoveToTarget, Filled<SetCapitalShipsMoveToTargetCommand>([](auto& c) {
             // The list, target, offset and flag set here account for 193 bits. The sum has a
             // further 32-bit value and a further flag, giving 226 bits or 29 bytes.
             AddIds(c.GetMovers(), {5});
             c.SetTarget(6);
             c.SetTargetOffset({1.0f, -2.0f, 3.5f});
             c.SetStopAllOrders(false);
         }),
         32 + 32 + 32 + 32 + 1 + 96 + 1},
        {CommandId::SetCapitalShipsStop, Filled<SetCapitalShipsStopCommand>([](auto& c) {
             // The same id twice on purpose: both copies are written, so the count is 2 and 64
             // bits of ids follow it.
             AddIds(c.GetEntities(), {1, 1});
         }),
         32 + 64},
        {CommandId::SetAbilityAutoCast, Filled<SetAbilityAutoCastCommand>([](auto& c) {
             AddIds(c.GetAbilities(), {9});
             c.SetAutoCastEnabled(true);
         }),
         32 + 32 + 1},
        {CommandId::ToggleCapitalShipItem, Filled<ToggleCapitalShipItemCommand>([](auto& c) {
             c.SetShip(4);
             c.SetItem(0);
         }),
         64},
        {CommandId::ToggleScuttleCapitalShip, Filled<ToggleScuttleCapitalShipCommand>([](auto& c) { c.SetEntity(8); }),
         32},
        {CommandId::TradeResource, Filled<TradeResourceCommand>([](auto& c) { c.Set(3, 4, 1, 250.0f); }), 4 + 3 * 32},
        {CommandId::ChangeCapitalShipQueuedPurchasedLevel,
         Filled<ChangeCapitalShipQueuedPurchasedLevelCommand>([](auto& c) { c.Set(14, false); }), 32 + 1},
        {CommandId::ChangePlayerBounty, Filled<ChangePlayerBountyCommand>([](auto& c) { c.Set(1, 2, 300.0f); }),
         3 * 32},
        {CommandId::ChangeSquadRequest, Filled<ChangeSquadRequestCommand>([](auto& c) {
             AddIds(c.GetSquadOwners(), {4, 5});
             c.SetSquadTypeIndex(1);
             // A negative change is written at the full 32 bits, like the index before it.
             c.SetDelta(-1);
         }),
         32 + 64 + 32 + 32},
        {CommandId::LaunchOrDockSquad, Filled<LaunchOrDockSquadCommand>([](auto& c) {
             AddIds(c.GetEntities(), {6});
             c.SetSquadTypeIndex(0);
             c.SetLaunch(true);
             c.SetStopAllOrders(false);
         }),
         32 + 32 + 32 + 1 + 1},
        {CommandId::ChangePlanetUpgradeQueuedLevel,
         Filled<ChangePlanetUpgradeQueuedLevelCommand>([](auto& c) { c.Set(21, 3, false); }), 32 + 32 + 1},
        {CommandId::ChangeMarket,
         Filled<ChangeMarketCommand>([](auto& c) { c.Set(ChangeMarketCommand::Action::ChangePrice, 1, 2, -0.05f); }),
         4 * 32},
        {CommandId::MoveToRallyPoint, Filled<MoveToRallyPointCommand>([](auto& c) {
             // The two ids and the three floats of the offset make 160 bits; one flag brings the
             // body to 161, or 21 bytes.
             c.SetRallyPoint(4, 5, {1.0f, 0.0f, -2.0f});
         }),
         32 + 32 + 1 + 96},
        {CommandId::Ping, Filled<PingCommand>([](auto& c) { c.Set(1, 30); }), 64},
        {CommandId::PingAllyRequest, Filled<PingAllyRequestCommand>([](auto& c) {
             c.Set(2, 1, PingAllyRequestCommand::RequestType::DefendPlanet, 31);
         }),
         4 * 32},
        {CommandId::ChangeAutoAttackRange,
         Filled<ChangeAutoAttackRangeCommand>([](auto& c) { AddIds(c.GetEntities(), {2}); }), 64},
        {CommandId::ChangeCohesionRange,
         Filled<ChangeCohesionRangeCommand>([](auto& c) { AddIds(c.GetEntities(), {3}); }), 64},
        {CommandId::ToggleAutoAttack, Filled<ToggleAutoAttackCommand>([](auto& c) { AddIds(c.GetEntities(), {4}); }),
         64},
        {CommandId::ToggleAutoJoinFleet,
         Filled<ToggleAutoJoinFleetCommand>([](auto& c) { AddIds(c.GetEntities(), {5}); }), 64},
        {CommandId::SetGroupHyperspaceState, Filled<SetGroupHyperspaceStateCommand>([](auto& c) {
             AddIds(c.GetEntities(), {6});
             c.SetEnabled(true);
         }),
         64 + 1},
        {CommandId::SyncErrorDetected, Filled<SyncErrorDetectedCommand>([](auto& c) {
             // Filled by position, so reordering the members of info changes which of them gets
             // which value. The flag and three integers make 97 bits, or 13 bytes.
             c.info = {true, 1, 2, 300};
         }),
         1 + 3 * 32},
        {CommandId::SetShipsRetreat, Filled<SetShipsRetreatCommand>([](auto& c) {
             AddIds(c.GetEntities(), {7, 8});
         }),
         32 + 64},
        {CommandId::CreateFleet, Filled<CreateFleetCommand>([](auto& c) {
             // The leader is also one of the ships, and its id is written in both places: 32 bits
             // for the leader, then a count and two ids.
             c.SetLeader(2);
             AddIds(c.GetShips(), {2, 3});
         }),
         32 + 32 + 64},
        {CommandId::DisbandFleet, Filled<DisbandFleetCommand>([](auto& c) {
             AddIds(c.GetShips(), {2, 3});
         }),
         32 + 64},
    };
}

// Write puts out the fields alone, without the id, sender and action of a message header. The
// bytes are copied into a vector because the stream ends with this function.
std::vector<std::uint8_t> WriteBody(const Command& command)
{
    BitStreamArchive stream;
    command.Write(stream);
    const auto message = stream.GetMessage();
    return {message.begin(), message.end()};
}

class CommandEncodingTest : public EngineTest
{
};

TEST_F(CommandEncodingTest, EveryCommandReadsBackWhatItWroteInItsWidths)
{
    for (const EncodingCase& test : MakeCases())
    {
        SCOPED_TRACE(GetCommandName(test.id));
        const std::unique_ptr<Command> sent = test.make();
        // An assertion, because with the wrong id the code below would read the body into an
        // object of another class. It ends the whole test, so later cases do not run.
        ASSERT_EQ(sent->GetId(), test.id);
        const std::vector<std::uint8_t> body = WriteBody(*sent);
        // Adding 7 before the integer division rounds up to whole bytes: 33 bits give 40 / 8 = 5,
        // while 32 bits give 39 / 8 = 4.
        if (test.bodyBits > 0)
        {
            // The header's 96 bits fill twelve bytes, so the body starts on a byte.
            EXPECT_EQ(int(body.size()), (test.bodyBits + 7) / 8);
        }

        BitStreamArchive stream(body);
        // The receiver starts from a default object made from the id, as it would for a message
        // from a peer, so any value it ends up with beyond the defaults came out of the body.
        const std::unique_ptr<Command> received = CreateCommand(test.id);
        ASSERT_TRUE(received);
        received->Read(stream);
        EXPECT_FALSE(stream.HasFailed());
        // Writing the received command again and comparing bytes covers whatever fields the class
        // writes, including nested records, without naming them here.
        EXPECT_EQ(WriteBody(*received), body);
        // If a case left its command at the defaults, a Read that stored nothing would still pass
        // the comparison above.
        EXPECT_NE(WriteBody(*CreateCommand(test.id)), body) << "the case sets a field";
    }
}

TEST_F(CommandEncodingTest, AnIdentifierListKeepsNoMoreThanACommandMayCarry)
{
    // As a peer may send it: more identifiers than the galaxy can hold units.
    constexpr int sentCount = 100'000;
    // Neither PushBack nor Write limits the list, so the body really carries all 100,000 ids; the
    // limit applies in Read.
    SetCapitalShipsStopCommand sent;
    for (int id = 0; id < sentCount; ++id)
        sent.GetEntities().PushBack(id);
    const std::vector<std::uint8_t> body = WriteBody(sent);

    BitStreamArchive stream(body);
    SetCapitalShipsStopCommand received;
    received.Read(stream);
    // Too long a list is cut rather than treated as a broken stream: the read reports an error but
    // the stream stays good.
    EXPECT_FALSE(stream.HasFailed());
    // Asserted before Back is called, which needs a list that is not empty.
    ASSERT_EQ(received.GetEntities().GetCount(), maxCommandEntityIdCount);
    // Each id equals its position, so a last id one below the limit shows that the first ids were
    // kept. Had the tail been kept, it would be 99,999.
    EXPECT_EQ(received.GetEntities().Back(), maxCommandEntityIdCount - 1);
    // Exactly one error is expected for the whole list, not one for each id left out.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("exceeds the maximum allowed")));
}

TEST_F(CommandEncodingTest, TheTableNamesEveryIdAndItsClass)
{
    const std::vector<EncodingCase> cases = MakeCases();
    std::vector<int> ids;
    for (const EncodingCase& test : cases)
        ids.push_back(int(test.id));
    // Goes through the full range of ids, so a command added to the table without a case in
    // MakeCases fails here. An id for which CreateCommand gives null may go without one.
    for (int id = 0; id < int(CommandId::Count); ++id)
    {
        const bool hasCase = std::find(ids.begin(), ids.end(), id) != ids.end();
        EXPECT_TRUE(hasCase || !CreateCommand(CommandId(id))) << "no case for id " << id;
    }

    // The spelling differs from one entry to the next, all capitals here and mixed case below, so
    // a name cannot be worked out from its enumerator.
    EXPECT_EQ(GetCommandName(CommandId::StartGame), "STARTGAME");
    EXPECT_EQ(GetCommandName(CommandId::ChangeCapitalShipQueuedPurchasedLevel),
              "ChangeCapitalShipQueuedPurchasedLevel");
    EXPECT_EQ(GetCommandName(CommandId::DisbandFleet), "DisbandFleet");
    // Count and Invalid are values of the enum but not commands: looking them up must give an
    // empty name or a null pointer.
    EXPECT_EQ(GetCommandName(CommandId::Count), "");
    EXPECT_FALSE(CreateCommand(CommandId::Count));
    EXPECT_FALSE(CreateCommand(CommandId::Invalid));

    // A sample for each receive class, which decides how an arriving command is handled;
    // simulation commands, for instance, wait at the host for a grant. The last entry is a bare
    // number with no command behind it, which must come out as Invalid.
    const std::pair<CommandId, CommandReceiveClass> classes[] = {
        {CommandId::StartGame, CommandReceiveClass::Session},
        {CommandId::TogglePausedMessage, CommandReceiveClass::Session},
        {CommandId::SimulationUpdated, CommandReceiveClass::ToHost},
        {CommandId::TogglePaused, CommandReceiveClass::ToHost},
        {CommandId::LobbyChatMessage, CommandReceiveClass::LobbyChat},
        {CommandId::InGamePlayerDisconnected, CommandReceiveClass::Simulation},
        {CommandId::DisbandFleet, CommandReceiveClass::Simulation},
        {CommandId(51), CommandReceiveClass::Invalid},
    };
    for (const auto& [id, receiveClass] : classes)
        EXPECT_EQ(GetCommandReceiveClass(id), receiveClass) << int(id);
}

TEST_F(CommandEncodingTest, ARecordingKeepsEverySimulationCommandWithItsLabels)
{
    // Owns the commands moved into it, and stays unchanged while each archive type is tried in
    // turn.
    CommandVector recorded;
    for (const EncodingCase& test : MakeCases())
        if (GetCommandReceiveClass(test.id) == CommandReceiveClass::Simulation)
            recorded.Add(test.make());
    const int count = recorded.GetCount();

    for (const ArchiveType type : bothArchiveTypes)
    {
        // A new vector for each archive type, so nothing read from the previous one can count
        // towards the result.
        CommandVector replayed;
        CopyThrough(type, recorded, replayed);
        // The loop below moves through both vectors in step and checks only the end of replayed,
        // so unequal counts could take original past its end.
        ASSERT_EQ(replayed.GetCount(), count);
        auto original = recorded.begin();
        for (const std::unique_ptr<Command>& command : replayed)
        {
            EXPECT_EQ(command->GetId(), (*original)->GetId());
            // Whichever archive type carried the recording, both sides are compared in the bit
            // stream's encoding, so values and order must survive but the archive's own format
            // does not matter.
            EXPECT_EQ(WriteBody(*command), WriteBody(**original)) << GetCommandName(command->GetId());
            ++original;
        }
    }
}

} // namespace
} // namespace Velk
