#pragma once

// How far the user has come with the lobby service.

#include "engine/foundation/records/Enum.h"

namespace Velk
{

enum class LobbyLoginState
{
    NotLoggedIn,
    LoggingIn,
    LoggedIn
};

/// The client has no request that starts a search, so it enters neither FindingMatchedGame nor PlayingMatchedGame.
enum class LobbyGameStatus
{
    Invalid = -1,
    None,
    FindingMatchedGame,
    SettingUpMatchedGameServer,
    WaitingForMatchedGameServer,
    PlayingMatchedGame,
    PlayingCustomGameAsHost,
    PlayingCustomGameAsClient,
    Count
};

constexpr EnumNames<LobbyGameStatus> NamesOf(LobbyGameStatus)
{
    return {"None",
            "FindingMatchedGame",
            "SettingUpMatchedGameServer",
            "WaitingForMatchedGameServer",
            "PlayingMatchedGame",
            "PlayingCustomGameAsHost",
            "PlayingCustomGameAsClient"};
}

constexpr bool IsInMatchedGame(LobbyGameStatus status)
{
    using enum LobbyGameStatus;
    return status == SettingUpMatchedGameServer || status == WaitingForMatchedGameServer ||
           status == PlayingMatchedGame;
}

constexpr bool IsInCustomGame(LobbyGameStatus status)
{
    using enum LobbyGameStatus;
    return status == PlayingCustomGameAsHost || status == PlayingCustomGameAsClient;
}

} // namespace Velk
