// The game connection relaying commands between ten players, and a network game that this process hosts, beside the
// same game under each attack of a hostile player or an outsider: the host's ticks a second, run as fast as it can,
// and the memory that the process holds at the end and gained while it played.

#include "benchmarks/GeneratedGame.h"
#include "game/net/commands/lobby/PlayerSetupLobby.h"
#include "game/net/transport/connection/GameClient.h"
#include "game/net/transport/connection/GameClientImpl.h"
#include "game/net/transport/connection/GameServer.h"
#include "game/net/transport/connection/GameServerImpl.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/GameSystems.h"
#include "game/session/NetworkSystem.h"
#include "platform/os/Process.h"
#include "tests/game/net/transport/connection/GameBytes.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ConnectionFlood.h"
#include "tests/support/HostilePeer.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/network/RawPeer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>

namespace Velk
{
namespace
{

constexpr int playerCount = GameServer::maxPlayers;
constexpr int messageCount = 100'000;
constexpr int messageSize = 100;

/// Sends each command on to every player.
class RelayingHost final : private GameServerImpl
{
public:
    GameServer server{*this};

private:
    void OnServerStopped() override {}
    bool CanJoin(const Socket&, const JoiningPlayer&) override { return true; }
    bool CanRejoin(const Socket&, PlayerNetworkId) override { return false; }
    void OnCommandData(PlayerNetworkId, ByteSpan bytes) override { server.BroadcastCommandData(bytes); }
    void OnPlayerJoined(PlayerNetworkId, const JoiningPlayer&) override {}
    void OnPlayerDisconnected(PlayerNetworkId) override {}
};

/// Numbers its commands, and counts those that arrive whole and in their sender's order.
class CountingPlayer final : private GameClientImpl
{
public:
    void SendCommand()
    {
        std::array<std::uint8_t, messageSize> command = {};
        command.front() = std::uint8_t(client.GetPlayerNetworkId() - 1);
        command.back() = nextSerial++;
        client.SendCommandData(command);
    }

    GameClient client{*this};
    std::int64_t receivedCount = 0;

private:
    void OnConnected() override { client.SendJoinRequest({}, {}, anyFreePort, {}); }
    void OnDisconnected(int) override {}
    void OnGameInfo() override {}
    void OnJoinAnswer(JoinResult) override {}

    void OnCommandData(ByteSpan command) override
    {
        if (command.size() == messageSize && command.back() == expectedSerials.at(command.front())++)
            ++receivedCount;
    }

    std::uint8_t nextSerial = 0;
    std::array<std::uint8_t, playerCount> expectedSerials = {};
};

/// A full game in one process, over loopback.
class Session
{
public:
    [[nodiscard]] bool Start()
    {
        SocketSystem::Get().SetScope(NetworkScope::Loopback());
        host.server.Start(u"Benchmark", anyFreePort, {});
        for (CountingPlayer& player : players)
            player.client.GetPrivateEndPoint().Connect(OnLoopback(host.server.GetPort()));
        return PumpUntilAll([](const CountingPlayer& player) { return player.client.GetPlayerNetworkId() != 0; });
    }

    void RunFrame()
    {
        SocketSystem::Get().Pump();
        for (CountingPlayer& player : players)
            player.client.Update();
        host.server.Update();
    }

    /// False when a message is lost.
    [[nodiscard]] bool Relay(int messagesPerPlayerAndFrame)
    {
        for (int sent = 0; sent < messageCount; sent += playerCount * messagesPerPlayerAndFrame)
        {
            for (CountingPlayer& player : players)
            {
                for (int i = 0; i < messagesPerPlayerAndFrame; ++i)
                    player.SendCommand();
            }
            RunFrame();
        }
        sentCount += messageCount;
        return PumpUntilAll([&](const CountingPlayer& player) { return player.receivedCount == sentCount; });
    }

private:
    bool PumpUntilAll(auto condition) const
    {
        return PumpUntil([&] { return std::ranges::all_of(players, condition); });
    }

    GameSystems systems;
    RelayingHost host;
    std::array<CountingPlayer, playerCount> players;
    std::int64_t sentCount = 0;
};

void RelayMessages(benchmark::State& state)
{
    Session session;
    if (!session.Start())
        return state.SkipWithError("The players could not join.");

    for (auto _ : state)
    {
        if (!session.Relay(int(state.range(0))))
            return state.SkipWithError("A message was lost.");
    }
    state.SetItemsProcessed(state.iterations() * messageCount * playerCount);
}

void MeasureIdle(benchmark::State& state, void (*run)(Session&))
{
    Session session;
    if (!session.Start())
        return state.SkipWithError("The players could not join.");

    const AllocationCounter allocations;
    for (auto _ : state)
        run(session);
    state.counters["allocations"] = {double(allocations.GetCount()), benchmark::Counter::kAvgIterations};
}

void IdlePump(benchmark::State& state)
{
    MeasureIdle(state, [](Session&) { SocketSystem::Get().Pump(); });
}

/// The pump, and the updates of the server and all ten clients.
void IdleFrame(benchmark::State& state)
{
    MeasureIdle(state, [](Session& session) { session.RunFrame(); });
}

/// What the player of slot 1 or an outsider does while the host plays; none, for the game beside which the others
/// are read.
enum class Attack
{
    None,
    SeatHijack,      ///< Outsiders ask, 100 times a second, for the host's seat with a guessed secret.
    SaveFlood,       ///< 1,000 saves by command at once.
    LargeOrders,     ///< An order of 100,000 movers, 400 kB, every 667 ms.
    ChatFlood,       ///< 3,000 lines of chat a second.
    ConnectionFlood, ///< Connections kept open that say hello or ask for the game and never read.
    SilentPeer       ///< The player keeps its connection and reports nothing; it is dropped after the time-out.
};

constexpr std::chrono::milliseconds attackInterval{10};
constexpr auto largeOrderInterval = std::chrono::milliseconds(667);
constexpr int chatLinesPerInterval = 30;
constexpr int silentPeerTimeOutSeconds = 2;
constexpr std::chrono::duration<double> hostedTime{10.0}; ///< Of real time, in which the attacks keep their rates.
constexpr double bytesPerMebibyte = 1024.0 * 1024.0;

/// A network game on the small random map that this process hosts on loopback as the game program hosts one: the
/// host's own client in slot 0, a computer player in slot 2, and in slot 1 a player that a thread of the benchmark
/// plays byte by byte, which reports no tick: the host runs on without waiting for it, but for the silent peer.
class HostedGame
{
public:
    explicit HostedGame(Attack attack) : attack(attack)
    {
        Settings& settings = Settings::Get();
        settings.SetInt(SettingKey::LaggingPlayersToleranceForDropping,
                        attack == Attack::SilentPeer ? settings.GetInt(SettingKey::LaggingPlayersToleranceForDropping)
                                                     : std::numeric_limits<int>::max());
        settings.SetInt(SettingKey::SilentPeerTimeOut, silentPeerTimeOutSeconds);
        PlayerSetup& lobbySetup = network.GetSessionSetup().playerSetup;
        lobbySetup.Reset(PlayerSetupSlotStatus::Available);
        lobbySetup.type = int(PlayerSetupType::MultiPlayerHost);
        game.GetCommands().SetLobby(&lobby);
        game.SetNetwork(&network);
    }

    ~HostedGame()
    {
        isStopping = true;
        if (attacker.joinable())
            attacker.join();
        game.EndGame(false);
        game.GetCommands().SetLobby(nullptr);
        game.SetNetwork(nullptr);
    }

    HostedGame(const HostedGame&) = delete;
    HostedGame& operator=(const HostedGame&) = delete;

    /// The host listens, its own client and the scripted player join, and the game starts; false when any fails.
    [[nodiscard]] bool Start()
    {
        network.GetSessionSetup().sessionKind = SessionKind::LanHostNewGame;
        if (!network.GetGameServer().Start(u"Benchmark", 0, {}))
            return false;
        port = network.GetGameServer().GetPort();
        network.GetGameClient().GetPrivateEndPoint().Connect(OnLoopback(port));
        if (!PumpUntil([&] {
                network.Update();
                return network.GetGameClient().GetJoinState() == GameClientJoinState::Joined;
            }))
            return false;
        attacker = std::thread([this] { RunAttacker(); });
        if (!PumpUntil([&] {
                network.Update();
                return network.GetGameServer().HasClientWithPlayerId(scriptedId);
            }))
            return false;

        GameStart start = GeneratedGame::MakeStart(5, false, PlayerAIDifficulty::Hard);
        start.galaxySetup.scenarioFileName = u"Random-Small";
        start.galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
        for (int index = 0; index < normalPlayerCount; ++index)
        {
            PlayerSetupSlot& slot = start.playerSetup.slots[index];
            slot.status = index < 2    ? PlayerSetupSlotStatus::Human
                          : index == 2 ? PlayerSetupSlotStatus::AI
                                       : PlayerSetupSlotStatus::Closed;
            slot.networkPlayerID = index < 2 ? PlayerNetworkId(index + 1) : 0;
        }
        if (!game.StartGame(start))
            return false;
        LocalPlayer::Get().SetIndex(0);
        isStarted = true;
        return true;
    }

    /// The host's frames, as fast as they run, for the time; the ticks that its game ran meanwhile.
    int RunFor(std::chrono::duration<double> time)
    {
        const int firstTick = GameClock::Get().GetTick();
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end)
            game.Update();
        return GameClock::Get().GetTick() - firstTick;
    }

private:
    static constexpr PlayerNetworkId scriptedId = 2;
    static constexpr int scriptedSlot = 1;

    /// The scripted player joins, and once the game has started makes its attack until the host stops; a host that
    /// closes its connection ends it.
    void RunAttacker()
    {
        try
        {
            HostilePeer peer(port);
            if (peer.Join(u"Mallory") != scriptedId)
                return;
            while (!isStarted && !isStopping)
                std::this_thread::sleep_for(attackInterval);
            std::optional<ConnectionFlood> flood;
            if (attack == Attack::ConnectionFlood)
                flood.emplace(port);
            if (attack == Attack::SaveFlood)
                SendSaveFlood(peer, scriptedSlot);
            const std::vector<std::uint8_t> order = MakeLargeOrder(scriptedSlot);
            const std::vector<std::uint8_t> chat = MakeChatToAll(scriptedSlot);
            auto nextOrder = std::chrono::steady_clock::now();
            while (!isStopping)
            {
                if (attack != Attack::SilentPeer)
                    peer.DiscardReceived();
                if (attack == Attack::LargeOrders && std::chrono::steady_clock::now() >= nextOrder)
                {
                    peer.SendCommandData(order);
                    nextOrder += largeOrderInterval;
                }
                for (int line = 0; attack == Attack::ChatFlood && line < chatLinesPerInterval; ++line)
                    peer.SendCommandData(chat);
                if (attack == Attack::SeatHijack)
                {
                    HostilePeer outsider(port);
                    outsider.SendMessage(HelloBytes());
                    outsider.SendMessage(RejoinRequestBytes(1, SecretBytes(1, 7)));
                }
                std::this_thread::sleep_for(attackInterval);
            }
        } catch (const std::runtime_error&)
        {}
    }

    GeneratedGame generated;
    Game& game = generated.game;
    KeptGameNotices notices;
    NetworkSystem network{game, notices};
    PlayerSetupLobby lobby{network.GetSessionSetup().playerSetup, game.GetCommands(), network};
    const Attack attack;
    int port = 0;
    std::atomic<bool> isStarted = false;
    std::atomic<bool> isStopping = false;
    std::thread attacker;
};

void HostUnderAttack(benchmark::State& state)
{
    const Attack attack = Attack(state.range(0));
    for (auto _ : state)
    {
        HostedGame hosted(attack);
        if (!hosted.Start())
            return state.SkipWithError("The game could not start.");
        const std::int64_t startBytes = Os::GetResidentMemoryBytes();
        const int ticks = hosted.RunFor(hostedTime);
        state.SetIterationTime(hostedTime.count());
        const std::int64_t endBytes = Os::GetResidentMemoryBytes();
        state.counters["ticksPerSecond"] = double(ticks) / hostedTime.count();
        state.counters["residentMiB"] = double(endBytes) / bytesPerMebibyte;
        state.counters["grownMiB"] = double(endBytes - startBytes) / bytesPerMebibyte;
    }
}

BENCHMARK(RelayMessages)->ArgName("perPlayerAndFrame")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(IdlePump)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(HostUnderAttack)
    ->ArgName("attack")
    ->DenseRange(int(Attack::None), int(Attack::SilentPeer))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace Velk
