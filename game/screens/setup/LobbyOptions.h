#pragma once

namespace Velk
{

struct PlayerSetup;

/// The rule of both lobbies: a host's kind of setup, the odd kinds from a single player's to an online team game's
/// host, may change the game options; every other peer only views them.
bool AreLobbyOptionsReadOnly(const PlayerSetup& setup);

} // namespace Velk
