#pragma once

#include "game/net/commands/LobbySession.h"

namespace Velk
{

class CommandSystem;
class LobbyGame;
struct GameProgramOptions;
struct PlayerSetup;

/// The seats of a hosted game: the slots that the options give to humans wait, in slot order, for the players who
/// join, the host's own first, each under a name that no other has; the slots that they name for nobody are closed.
/// Each player who joins learns the host's program and data, to check its own against them.
class Seating final : public LobbySession
{
public:
    /// Each borrowed.
    Seating(PlayerSetup& setup, CommandSystem& commands, const LobbyGame& host);

    /// The lobby of the options, with its seats open.
    static PlayerSetup OpenSeats(PlayerSetup lobby, const GameProgramOptions& options);

    int FindFreeSlotOnEmptiestTeam(bool withFriend) const override;
    void AddJoiningPlayer(StringView name, bool withFriend, std::uint32_t networkPlayerID, int themeIndex,
                          int pictureIndex, int colorIndex) override;
    void RemoveLeavingPlayer(std::uint32_t networkPlayerID) override;

private:
    PlayerSetup& setup;
    CommandSystem& commands;
    const LobbyGame& host;
};

} // namespace Velk
