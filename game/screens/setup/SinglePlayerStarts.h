#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

class NetworkSystem;
struct GalaxyScenario;
struct GalaxySetup;
struct PlayerSetup;

/// How the single-player setup's pages start what the user chose: through the lobby, or at once.
class SinglePlayerStarts
{
public:
    /// Borrowed.
    explicit SinglePlayerStarts(NetworkSystem& network) : network(network) {}

    /// The scenario that the setup starts: a copy of its random one, or its file, or none.
    static GalaxyScenario LoadScenario(const GalaxySetup& galaxySetup);

    /// The online account's name while logged in, else the "PlayerName" setting.
    static StringView GetLocalPlayerName();

    /// The game takes both, and the single-player lobby opens on them.
    void OpenLobby(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup) const;

    /// The game takes both and sends the start command: a tutorial or a playback begins without a lobby.
    void Start(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup) const;

private:
    NetworkSystem& network;
};

} // namespace Velk
