#include "game/net/transport/connection/GameClient.h"
#include "game/net/transport/connection/GameClientImpl.h"
#include "game/net/transport/connection/GameServer.h"
#include "game/net/transport/connection/GameServerImpl.h"
#include "game/net/transport/sockets/SocketSystem.h"
#include "game/session/GameSystems.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/network/RawPeer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>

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

BENCHMARK(RelayMessages)->ArgName("perPlayerAndFrame")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(IdlePump)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk
