#pragma once

namespace Velk
{

struct GalaxySetup;
struct GameOptions;
struct HostExeInfo;
struct PlayerSetupSlot;

/// The lobby of a network session, which its setup commands change before the game starts. The defaults are those
/// of a peer with no lobby.
class LobbySession
{
public:
    virtual ~LobbySession() = default;

    virtual bool IsInLobby() const { return false; }

    /// The slot as the host granted it, applied by the lobby's rules.
    virtual void ChangePlayerSetupSlot(int /*slotIndex*/, const PlayerSetupSlot& /*slot*/) {}

    /// The host's kind of setup, program and options, which a client checks and takes over.
    virtual void TakeHostSetupType(int /*hostSetupType*/, const HostExeInfo& /*hostInfo*/,
                                   const GameOptions& /*options*/)
    {}

    /// The galaxy that the game will create, and the checksum of the host's scenario or saved game file.
    virtual void TakeGalaxyCreationInfo(const GalaxySetup& /*setup*/, int /*scenarioFileChecksum*/) {}
};

} // namespace Velk
