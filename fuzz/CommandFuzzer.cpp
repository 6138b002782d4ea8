// Whatever peers send as command messages, from wherever they claim to come, and however the ticks run between them,
// no command crashes the game, and what the command system keeps for the recording reads back as it was written.
//
// Seeds: fuzz/corpus/CommandFuzzer

#include "engine/archive/BitStreamArchive.h"
#include "engine/foundation/records/Fields.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/PeerScript.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"

#include <vector>

namespace Velk
{
namespace
{

/// Peer 0 is this peer itself; peers 1 to 10 are the clients of the lobby's slots 0 to 9; peer 11 is the host.
CommandOrigin GetOrigin(int peer)
{
    constexpr int firstClient = 1;
    constexpr int host = 11;
    if (peer >= firstClient && peer < host)
        return CommandOrigin::FromClient(peer - firstClient);
    return peer == host ? CommandOrigin::FromServer() : CommandOrigin::Local();
}

enum class GameAction
{
    RunTick,
    Grant,
    StartOrEndGame,
    Count
};

std::vector<std::uint8_t> WriteClumps(CommandSystem& commands)
{
    BitStreamArchive stream;
    Fields fields = Fields::Writing(stream);
    commands.DescribeClumpList(fields);
    const auto message = stream.GetMessage();
    return {message.begin(), message.end()};
}

class CommandsUnderAttack
{
public:
    CommandsUnderAttack()
    {
        LocalPlayer::Get().SetIndex(0);
        galaxy.StartRunning();
        commands.SetGalaxy(&galaxy);
    }

    ~CommandsUnderAttack() { commands.Reset(); }

    void Run(const PeerScript::Step& step)
    {
        if (step.action != PeerScript::Action::Game)
        {
            commands.ReceiveCommandData(step.data, GetOrigin(step.peer));
            return;
        }
        switch (GameAction(step.Choose(int(GameAction::Count))))
        {
        case GameAction::RunTick:
            commands.ExecuteSimulationCommandClump();
            GameClock::Get().AdvanceTick();
            commands.ClumpPendingCommands(0);
            break;
        case GameAction::Grant:
            commands.SendUpdateSimulationCommand();
            break;
        case GameAction::StartOrEndGame:
            commands.SetGalaxy(commands.GetGalaxy() ? nullptr : &galaxy);
            break;
        case GameAction::Count:
            break;
        }
    }

    /// The recording holds every clump; read back, it writes the same bytes.
    void CheckRecording()
    {
        const std::vector<std::uint8_t> recorded = WriteClumps(commands);
        CommandSystem replay;
        BitStreamArchive stream(recorded);
        Fields fields = Fields::Reading(stream);
        replay.DescribeClumpList(fields);
        Require(!stream.HasFailed(), "the recorded clumps read back");
        Require(replay.GetClumpCount() == commands.GetClumpCount(), "every clump is read back");
        Require(WriteClumps(replay) == recorded, "the clumps read back write the same bytes");
        replay.Reset();
    }

private:
    Galaxy galaxy;
    CommandSystem commands;
};

} // namespace
} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Velk;
    FuzzEngine engine;
    CommandsUnderAttack attack;
    PeerScript script(ByteSpan(data, size));
    while (const std::optional<PeerScript::Step> step = script.Next())
        attack.Run(*step);
    attack.CheckRecording();
    return 0;
}
