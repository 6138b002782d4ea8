#pragma once

// The lobby service's side of a session, as a script tells it, for a service that plays along with a user in a window.
// Each step waits for a request of the client, or tells it messages; the service decides nothing by itself.
//
//     login Ada "Ada the Second"
//     wait-for select-player
//     channel General Ada Bob
//     chat from-channel Bob "Anyone up for a four-player map?"

#include "tests/support/network/RawBytes.h"
#include "tests/support/network/ScriptedLobby.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{

struct LobbyScriptStep
{
    int line = 0;
    std::optional<int> awaitedRequestKind; ///< Else the messages are told.
    std::vector<RawBytes> messages;
};

/// The steps of a script, or a line that says what is wrong with it.
struct ParsedLobbyScript
{
    std::vector<LobbyScriptStep> steps;
    std::string error;
};

/// A line is a command and its words, each a word of the line or a text in double quotes; a line that begins with '#'
/// and an empty one say nothing.
///
///     login PLAYER...               waits for the login and admits it: the account has the players
///     wait-for REQUEST              login, select-player, leave-lobby, join-channel, chat, add-friend, host-game,
///                                   join-game, game-report, query-games or player-info
///     selected-player PLAYER        friends NAME...               channel NAME MEMBER...
///     player NAME [channel=CHANNEL] [game=GAME] [latency=SECONDS]
///     chat KIND SENDER TEXT         KIND is sent-to-channel, from-channel, sent-to-friends, from-friend, sent-whisper,
///                                   undelivered-whisper, whisper or server
///     status CAPABILITY USERS GAMES-AVAILABLE GAMES-STARTED
///     game NAME [scenario=NAME] [password=TEXT] [saved] [host-option=N] [humans=N] [computers=N] [open=N]
///              [options=BUILD,CULTURE,RESEARCH,INCOME,PHYSICS,SUPPLY]
///     host-answer RESULT
///
/// A list, of players, friends or members, comes silently but for its last entry; the game lines that follow one
/// another are one list, which replaces the client's.
ParsedLobbyScript ParseLobbyScript(std::string_view script);

/// Plays the steps in the session, each wait lasting at most the patience. Empty when all went as the script says,
/// else what did not, and on which line.
std::string PlayLobbyScript(ScriptedLobby::Session& session, const std::vector<LobbyScriptStep>& steps,
                            std::chrono::milliseconds patience);

} // namespace Velk
