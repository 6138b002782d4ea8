#pragma once

// A connection to the host that a test sets by hand.

#include "game/session/Game.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>

namespace Velk
{

/// Its state, whether it serves, its network id, its players' latencies and who has gone are what the test sets.
class TestGameNetwork final : public GameNetwork
{
public:
    ClientConnectionState GetConnectionState() const override { return state; }
    bool IsServerRunning() const override { return isServer; }
    std::uint32_t GetLocalNetworkId() const override { return localId; }
    float GetPlayerLatency(std::uint32_t networkId) const override
    {
        const auto found = latencies.find(networkId);
        return found == latencies.end() ? 0.0f : found->second;
    }

    bool HasClientWithPlayerId(std::uint32_t networkId) const override { return !departedIds.contains(networkId); }

    bool IsMigrating() const override { return isMigrating; }

    /// Counted; the test says what leaving does, as the game program's network ends the game.
    void ExitGameToFrontEnd() override
    {
        ++exitCount;
        if (onExit)
            onExit();
    }

    ClientConnectionState state = ClientConnectionState::Disconnected;
    bool isServer = false;
    std::uint32_t localId = 0;
    bool isMigrating = false;
    std::map<std::uint32_t, float> latencies;
    std::set<std::uint32_t> departedIds; ///< Whose connections are gone; every other id has joined.
    int exitCount = 0;
    std::function<void()> onExit;
};

} // namespace Velk
