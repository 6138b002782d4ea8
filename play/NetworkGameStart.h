#pragma once

namespace Velk
{

class FrameRunner;
class Game;
class NetworkSystem;
class Seating;
struct GameProgramOptions;

/// Hosts or joins, as the options ask, running frames until the game starts: the host opens the seats, waits for
/// every one to be taken and starts the game; a client joins the host and waits for it to start. False, after a
/// report, when no game starts.
bool StartNetworkGame(const GameProgramOptions& options, Game& game, FrameRunner& frames, NetworkSystem& network,
                      Seating& seating);

/// The host, at the end: its players have their last grants; it stays until they have gone, or for a while.
void WaitForPlayersToLeave(NetworkSystem& network);

} // namespace Velk
