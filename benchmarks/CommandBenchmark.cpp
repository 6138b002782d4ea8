// Ten players' commands through the lockstep, as the host of a game sees them: each command is written by its player,
// received from that player's connection, granted, read back by every peer and carried out at its tick. One round is
// a second of a heavy game: 10,000 commands in the 20 grants of 100 ticks. Beside the time of a command, the round
// counts the heap allocations, which the command pool should keep from growing with the commands: the only ones left
// are those of the lists that grow with each grant.

#include "engine/archive/BitStreamArchive.h"
#include "engine/foundation/text/FixedString.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/orders/SetCapitalShipsStopCommand.h"
#include "game/net/commands/players/PingCommand.h"
#include "game/net/commands/settings/ToggleScuttleCapitalShipCommand.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/GameSystems.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace Velk
{
namespace
{

constexpr int commandsPerSecond = 10000;
constexpr int ticksPerSecond = 100;
constexpr int ticksPerGrant = 5;
constexpr int grantsPerSecond = ticksPerSecond / ticksPerGrant;
constexpr int commandsPerGrant = commandsPerSecond / grantsPerSecond;
constexpr int shipsPerPlayer = 20;

/// The game's data, the lobby's ten players and twenty frigates for each.
class CommandedGame
{
    // Before the galaxy, which needs them from its start to its end.
    WorkingFolder workingFolder;
    TemporaryFolder userFolder;
    GameSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};

public:
    CommandedGame()
    {
        std::filesystem::copy(GetSourcePath("data"), workingFolder.GetPath(), std::filesystem::copy_options::recursive);
        EntityPool::Get().SetCapacities();
        EntitySystem::Get().LoadAllDefinitions();
        galaxy.StartRunning();
        AddPlayers();
        for (int player = 0; player < normalPlayerCount; ++player)
            for (int ship = 0; ship < shipsPerPlayer; ++ship)
                ships[player].push_back(AddShip(player));
        galaxy.FlushAddedEntities();
        LocalPlayer::Get().SetIndex(0);
        commands.SetGalaxy(&galaxy);
        commands.ReserveClumps(grantsPerSecond);
    }

    ~CommandedGame()
    {
        commands.Reset();
        galaxy.Clear();
    }

    /// One second of the game: the commands of each grant arrive from their players' connections, the host grants
    /// them, and every tick runs its clump. The commands written are those that `makeCommand` fills.
    template<class MakeCommand>
    void RunSecond(MakeCommand& makeCommand)
    {
        for (int grant = 0; grant < grantsPerSecond; ++grant)
        {
            for (int command = 0; command < commandsPerGrant; ++command)
            {
                const int player = command % normalPlayerCount;
                Command& sent = makeCommand(player, ships[player][command / normalPlayerCount % shipsPerPlayer]);
                Receive(sent, player);
            }
            commands.SendUpdateSimulationCommand();
            for (int tick = 0; tick < ticksPerGrant; ++tick)
            {
                GameClock::Get().AdvanceTick();
                commands.ExecuteSimulationCommandClump();
            }
        }
    }

    /// The end of the game, which frees its clumps.
    void EndSecond()
    {
        commands.Reset();
        commands.SetGalaxy(&galaxy);
    }

    int GetClumpCount() const { return commands.GetClumpCount(); }

private:
    void AddPlayers()
    {
        PlayerSystem& players = galaxy.GetPlayerSystem();
        for (int index = 0; index < normalPlayerCount; ++index)
        {
            Entity* player = galaxy.CreateEntity(EntityDefName(u"PlayerTech"));
            galaxy.FlushAddedEntities();
            player->GetIPlayer()->SetIndex(index);
            players.SetNormalPlayer(index, player);
        }
        players.BuildAllPlayersList();
        for (Entity* player : galaxy.GetEntities(EntityType::Player))
            player->GetIPlayer()->GetAlliance().CreateRecords(normalPlayerCount);
    }

    int AddShip(int player)
    {
        Entity* ship = galaxy.CreateEntity(EntityDefName(u"FrigateTechLight"));
        galaxy.FlushAddedEntities();
        ship->GetIPlayerOwned()->SetPlayerIndex(player);
        return ship->GetID();
    }

    /// As the host's server hands it over from the player's connection.
    void Receive(const Command& command, int player)
    {
        message.Rewind();
        message.WriteInt("commandId", int(command.GetId()));
        message.WriteInt("senderPlayerIndex", player);
        message.WriteInt("receiveAction", int(CommandReceiveAction::AddToPending));
        command.Write(message);
        commands.ReceiveCommandData(message.GetMessage(), CommandOrigin::FromClient(player));
    }

    std::vector<int> ships[normalPlayerCount];
    BitStreamArchive message;

public:
    Galaxy galaxy;
    CommandSystem commands;
};

template<class MakeCommand>
void RunSeconds(benchmark::State& state, CommandedGame& game, MakeCommand makeCommand)
{
    game.RunSecond(makeCommand);
    game.EndSecond();

    std::int64_t allocations = 0;
    for (auto _ : state)
    {
        const AllocationCounter counter;
        game.RunSecond(makeCommand);
        allocations += counter.GetCount();
        state.PauseTiming();
        if (game.GetClumpCount() != grantsPerSecond)
            state.SkipWithError("A grant's commands made no clump.");
        game.EndSecond();
        state.ResumeTiming();
    }
    const double commandCount = double(state.iterations()) * commandsPerSecond;
    state.SetItemsProcessed(std::int64_t(commandCount));
    state.counters["allocationsPerCommand"] = double(allocations) / commandCount;
    state.counters["nsPerCommand"] =
        benchmark::Counter(commandCount * 1.0e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// A ping at one of the player's own ships: a command with two numbers and no list.
void PingsAtShips(benchmark::State& state)
{
    CommandedGame game;
    PingCommand ping;
    RunSeconds(state, game, [&](int player, int ship) -> Command& {
        ping.Set(player, ship);
        return ping;
    });
}

/// A scuttle toggle that each second starts and stops again on every ship.
void ScuttleToggles(benchmark::State& state)
{
    CommandedGame game;
    ToggleScuttleCapitalShipCommand toggle;
    RunSeconds(state, game, [&](int, int ship) -> Command& {
        toggle.SetEntity(ship);
        return toggle;
    });
}

/// A stop order for two of the player's ships, whose identifiers travel as a list.
void StopOrders(benchmark::State& state)
{
    // The game first: the identifier lists take their nodes from its pools.
    CommandedGame game;
    SetCapitalShipsStopCommand stop;
    stop.GetEntities().PushBack(-1);
    stop.GetEntities().PushBack(-1);
    RunSeconds(state, game, [&](int, int ship) -> Command& {
        stop.GetEntities().Front() = ship;
        stop.GetEntities().Back() = ship + 1;
        return stop;
    });
}

BENCHMARK(PingsAtShips)->Unit(benchmark::kMillisecond);
BENCHMARK(ScuttleToggles)->Unit(benchmark::kMillisecond);
BENCHMARK(StopOrders)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velk
