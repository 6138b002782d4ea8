/*
 * Turns commands into the bytes of a message and feeds them to a command system bound to the test
 * galaxy. ExecuteAs has a command run on receipt, while RunAsGranted takes it through the pending
 * queue, a clump and a tick. Both pass on only encoded bytes, so a field that a command's Write
 * leaves out is lost to the execution.
 */
#include "tests/game/net/commands/CommandsTest.h"

#include "engine/archive/BitStreamArchive.h"
#include "game/net/commands/Command.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"

namespace Velk
{

CommandsTest::CommandsTest()
{
    AddPlayers();
    LocalPlayer::Get().SetIndex(0);
    commands.SetGalaxy(&GetGalaxy());
}

CommandsTest::~CommandsTest()
{
    // Runs before the base class is torn down, while the galaxy given to SetGalaxy still exists.
    commands.Reset();
}

// Takes plain ints, so a test can also write ids and actions that no enum value names.
std::vector<std::uint8_t> CommandsTest::EncodeHeader(int commandId, int senderPlayerIndex, int receiveAction)
{
    BitStreamArchive stream;
    stream.WriteInt("commandId", commandId);
    stream.WriteInt("senderPlayerIndex", senderPlayerIndex);
    stream.WriteInt("receiveAction", receiveAction);
    const auto message = stream.GetMessage();
    return {message.begin(), message.end()};
}

std::vector<std::uint8_t> CommandsTest::Encode(const Command& command, int senderPlayerIndex,
                                               CommandReceiveAction action)
{
    BitStreamArchive stream;
    stream.WriteInt("commandId", int(command.GetId()));
    stream.WriteInt("senderPlayerIndex", senderPlayerIndex);
    stream.WriteInt("receiveAction", int(action));
    command.Write(stream);
    const auto message = stream.GetMessage();
    return {message.begin(), message.end()};
}

void CommandsTest::ExecuteAs(const Command& command, int senderPlayerIndex)
{
    commands.ReceiveCommandData(Encode(command, senderPlayerIndex));
    GetGalaxy().FlushAddedEntities();
    GetGalaxy().FlushRemovedEntities();
}

void CommandsTest::RunAsGranted(const Command& command, int senderPlayerIndex)
{
    commands.ReceiveCommandData(Encode(command, senderPlayerIndex, CommandReceiveAction::AddToPending));
    // The clump is formed before the clock advances and executed after it.
    commands.ClumpPendingCommands(0);
    GameClock::Get().AdvanceTick();
    commands.ExecuteSimulationCommandClump();
}

} // namespace Velk
