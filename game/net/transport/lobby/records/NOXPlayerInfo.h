#pragma once

#include "engine/foundation/records/Enum.h"
#include "game/net/transport/connection/JoiningPlayer.h"

#include <array>

namespace Velk
{

class WireFields;

/// Where a player is, as far as the lobby knows.
enum class NOXPlayerInfoStatus
{
    Invalid = -1,
    NotLoggedIn,
    InChatLobby,
    InGameLobby,
    InStartedGame,
    Count
};

constexpr EnumNames<NOXPlayerInfoStatus> NamesOf(NOXPlayerInfoStatus)
{
    return {"NotLoggedIn", "InChatLobby", "InGameLobby", "InStartedGame"};
}

/// What the lobby knows about one player.
struct NOXPlayerInfo
{
    void Describe(WireFields& wire);

    bool operator==(const NOXPlayerInfo&) const = default;
    NOXPlayerInfoStatus GetStatus() const;

    WireName name;
    bool isLoggedIn = false;
    WireName channel;
    float latency = 0.0f; ///< Seconds.
    WireName gameName;    ///< Empty outside a custom game.
    bool isGameStarted = false;
    std::array<int, 3> gameCounts = {}; ///< Kept by the service, and only shown here.
};

} // namespace Velk
