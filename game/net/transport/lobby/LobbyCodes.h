#pragma once

// The numbers that travel between the lobby service and its client. The service may send one that has no name here:
// such a result is a failure, and such an operation does nothing.

#include <cstdint>

namespace Velk
{

enum class LoginResult : std::uint32_t
{
    Success = 0,
    NameNotFound = 1,
    IncorrectPassword = 2,
    DuplicateName = 3,
    AlreadyLoggedIn = 4
};

enum class AddPlayerResult : std::uint32_t
{
    Success = 0,
    InvalidName = 1,
    DuplicateName = 2,
    HasMaxPlayers = 3
};

enum class AddFriendResult : std::uint32_t
{
    Success = 0,
    InvalidPlayerName = 1,
    InvalidFriendName = 2,
    SameAccount = 3,
    AlreadyFriend = 4,
    HasMaxFriends = 5
};

enum class CreateCustomGameResult : std::uint32_t
{
    Success = 0,
    DuplicateGameName = 1
};

enum class JoinCustomGameResult : std::uint32_t
{
    Success = 0,
    GameNotFound = 1,
    InvalidPassword = 2,
    IsFull = 3,
    IsInProgress = 4,
    IsNotSetUp = 5
};

/// Whom a chat line is sent to.
enum class LobbyChatAudience : std::uint32_t
{
    Channel = 0,
    Friends = 1,
    Whisper = 2
};

/// What a chat line that arrives is. The user's own lines come back as the Sent kinds.
enum class LobbyChatKind : std::uint32_t
{
    SentToChannel = 0,
    ReceivedFromChannel = 1,
    SentToFriends = 2,
    ReceivedFromFriend = 3,
    SentWhisper = 4,
    UndeliveredWhisper = 5,
    ReceivedWhisper = 6,
    FromServer = 7
};

/// The verdict of the last host reachability test.
enum class HostCapability : int
{
    Unknown = -1,
    CanBeJoined = 0,
    CannotBeJoined = 1
};

/// A whole list comes entry by entry, silently but for the last.
enum class NameListOperation : std::uint32_t
{
    AddSilently = 0,
    Add = 1,
    Remove = 2
};

enum class GameListOperation : std::uint32_t
{
    AddSilently = 0,
    Add = 1,
    Clear = 2
};

} // namespace Velk
