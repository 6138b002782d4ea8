#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/net/commands/LobbySession.h"
#include "game/player/setup/PlayerSetup.h"

#include <cstdint>

namespace Velk
{

class CommandSystem;
struct ExeStats;
struct GalaxySetup;
struct GameOptions;
struct HostExeInfo;

/// What the lobby asks of the game that holds it. The defaults are those of a game without a network or an online
/// lobby, whose program and saved games nobody compares.
class LobbyGame
{
public:
    virtual ~LobbyGame() = default;

    /// This peer's network id while connected to a game, and whether the online lobby is connected.
    virtual LobbyPeer GetPeer() const { return {}; }

    /// The game options, which a client takes over from the host.
    virtual GameOptions GetGameOptions() const;
    virtual void SetGameOptions(const GameOptions& /*options*/) {}

    /// The galaxy that the host's game will create, and the checksum of its scenario or saved game file.
    virtual GalaxySetup GetGalaxyCreationInfo() const;
    virtual int GetScenarioFileChecksum() const { return 0; }
    virtual void SetGalaxyCreationInfo(const GalaxySetup& /*setup*/, int /*scenarioFileChecksum*/) {}

    /// This program and its data, and what the host tells its clients of itself.
    virtual ExeStats GetExeStats() const;
    virtual HostExeInfo GetHostExeInfo() const;

    /// Whether a saved game of that name, of either kind that a lobby loads, exists here. The lobby asks only of
    /// names that stay in the saves folder.
    virtual bool DoesSavedGameExist(StringView /*name*/) const { return false; }

    /// This peer leaves the network game, and sees the message under the title when there is one.
    virtual void LeaveSession(StringView /*title*/, StringView /*message*/) {}

    /// The online lobby hears how the game's slots stand.
    virtual void SendCustomGameSettings(const PlayerSetupSummary& /*summary*/) {}
};

/// The lobby of a network game on this peer: the game's setup under the lobby's rules. The host's changes reach the
/// peers as slot commands; a client asks the host for a change of its own slot, and checks its program and data
/// against the host's when it learns the host's kind of setup.
class PlayerSetupLobby final : public LobbySession, private PlayerSetupOutbox
{
public:
    /// Each borrowed.
    PlayerSetupLobby(PlayerSetup& setup, CommandSystem& commands, LobbyGame& game)
        : setup(setup), commands(commands), game(game)
    {}

    /// While open, the lobby's commands apply.
    void SetOpen(bool open) { isOpen = open; }
    bool IsInLobby() const override { return isOpen; }

    PlayerSetupSlotEditOptions GetSlotEditOptions(int index) const
    {
        return setup.GetSlotEditOptions(index, game.GetPeer());
    }

    // On the host.

    int FindReservedSlotByName(StringView name, bool withFriend) const override
    {
        return setup.FindReservedSlotByName(name, withFriend);
    }
    int FindFreeSlotOnEmptiestTeam(bool withFriend) const override
    {
        return setup.FindFreeSlotOnEmptiestTeam(withFriend);
    }
    void AddJoiningPlayer(StringView name, bool withFriend, std::uint32_t networkPlayerID, int themeIndex,
                          int pictureIndex, int colorIndex) override;
    void RemoveLeavingPlayer(std::uint32_t networkPlayerID) override;
    void BroadcastSetupInfo();

    /// The host changes a slot itself: every peer, the host too, applies the change as it arrives.
    void SendSlotChange(int index, const PlayerSetupSlot& newSlot);

    // On every peer, from the commands.

    bool GrantSlotRequest(int index, PlayerSetupSlot& newSlot, bool isFromHost) const override;
    void ChangePlayerSetupSlot(int index, const PlayerSetupSlot& newSlot) override;
    void TakeHostSetupType(int hostSetupType, const HostExeInfo& hostInfo, const GameOptions& options) override;
    void TakeGalaxyCreationInfo(const GalaxySetup& galaxySetup, int scenarioFileChecksum) override;

    /// A client whose kind of setup is not yet the host's becomes the host's client kind, and leaves the game when
    /// its program, data or mod differ from the host's or the host's saved game is missing here. It takes over the
    /// host's checksum, autosave and migration settings in any case.
    void CheckCompatibilityWithHost(int hostType, const HostExeInfo& hostInfo);

private:
    void SendSlot(int index, const PlayerSetupSlot& slot) override;
    void SendGalaxyCreationInfo(int scenarioFileFormat) override;
    void SendClientSetupType(int hostType) override;
    void SendLobbySummary(const PlayerSetup& summarized) override;
    void LeaveWithError(StringView message);
    static void TakeHostSettings(const HostExeInfo& hostInfo);

    PlayerSetup& setup;
    CommandSystem& commands;
    LobbyGame& game;
    bool isOpen = true;
};

} // namespace Velk
