#pragma once

#include "engine/foundation/text/StringView.h"

#include <cstdint>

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

    /// On the host: whether a peer's request may become slot `slotIndex`, the host's own asking for more. The slot
    /// then holds what the host grants, a player's name made unique among the lobby's players.
    virtual bool GrantSlotRequest(int /*slotIndex*/, PlayerSetupSlot& /*slot*/, bool /*isFromHost*/) const
    {
        return true;
    }

    /// The slot as the host granted it, applied by the lobby's rules.
    virtual void ChangePlayerSetupSlot(int /*slotIndex*/, const PlayerSetupSlot& /*slot*/) {}

    /// The host's kind of setup, program and options, which a client checks and takes over.
    virtual void TakeHostSetupType(int /*hostSetupType*/, const HostExeInfo& /*hostInfo*/,
                                   const GameOptions& /*options*/)
    {}

    /// The galaxy that the game will create, and the checksum of the host's scenario or saved game file.
    virtual void TakeGalaxyCreationInfo(const GalaxySetup& /*setup*/, int /*scenarioFileChecksum*/) {}

    // The host, as players join and leave before the game starts.

    /// The slot kept for a player of that name, or a free slot; -1 when there is none. Slots open to the host's
    /// friends only count for a friend.
    virtual int FindReservedSlotByName(StringView /*name*/, bool /*withFriend*/) const { return -1; }
    virtual int FindFreeSlotOnEmptiestTeam(bool /*withFriend*/) const { return -1; }

    /// A player has joined with the network id and takes a slot; every peer hears of it.
    virtual void AddJoiningPlayer(StringView /*name*/, bool /*withFriend*/, std::uint32_t /*networkPlayerID*/,
                                  int /*themeIndex*/, int /*pictureIndex*/, int /*colorIndex*/)
    {}

    /// The player of the network id has left the lobby.
    virtual void RemoveLeavingPlayer(std::uint32_t /*networkPlayerID*/) {}
};

} // namespace Velk
