/*
 * Gives the open slots of a lobby to players as they join and frees them as they leave. OpenSeats
 * works on its own copy and belongs before the first join, since it empties slots that are Human.
 * The other methods share the borrowed setup, where a slot's status decides whether it can be
 * found, filled or freed. A joining player takes the slot that the search returns, and the host's
 * details then go out as a command.
 */
#include "play/Seating.h"

#include "engine/foundation/text/Format.h"
#include "engine/foundation/text/Utf.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/lobby/ChangeClientPlayerSetupTypeCommand.h"
#include "game/net/commands/lobby/PlayerSetupLobby.h"
#include "game/player/setup/PlayerSetup.h"
#include "play/GameOptions.h"
#include "play/ProgramOutput.h"

#include <algorithm>

namespace Velk
{

Seating::Seating(PlayerSetup& setup, CommandSystem& commands, const LobbyGame& host)
    : setup(setup), commands(commands), host(host)
{}

PlayerSetup Seating::OpenSeats(PlayerSetup lobby, const GameProgramOptions& options)
{
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        PlayerSetupSlot& slot = lobby.slots[index];
        // If the options name no players, no slot is closed. If they name slot 0 alone, slot 1 is
        // closed unless it was Human.
        const bool isNamed = std::ranges::any_of(options.players, [&](const SlotPlayer& p) { return p.slot == index; });
        if (slot.status == PlayerSetupSlotStatus::Human)
        {
            slot.status = PlayerSetupSlotStatus::Available;
            slot.name.Clear();
        }
        else if (!isNamed && !options.players.empty())
            slot.status = PlayerSetupSlotStatus::Closed;
    }
    return lobby;
}

int Seating::FindFreeSlotOnEmptiestTeam(bool withFriend) const
{
    // Slot order alone decides: if 0 is Human and 1 and 2 are Available, the result is 1. With no
    // open slot it is -1.
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const PlayerSetupSlotStatus status = setup.slots[index].status;
        if (status == PlayerSetupSlotStatus::Available ||
            (withFriend && status == PlayerSetupSlotStatus::AvailableForFriend))
            return index;
    }
    return -1;
}

void Seating::AddJoiningPlayer(StringView name, bool withFriend, std::uint32_t networkPlayerID, int /*themeIndex*/,
                               int /*pictureIndex*/, int /*colorIndex*/)
{
    const int index = FindFreeSlotOnEmptiestTeam(withFriend);
    // Without an open slot nobody is seated and no command is sent.
    if (index < 0)
        return;
    PlayerSetupSlot& slot = setup.slots[index];
    slot.name = setup.MakeUniqueHumanName(name);
    slot.status = PlayerSetupSlotStatus::Human;
    slot.networkPlayerID = networkPlayerID;
    PrintLine(ToUtf8(Format("%s joins as player %d with network id %d", slot.name, index, networkPlayerID)));

    ChangeClientPlayerSetupTypeCommand hostInfo;
    hostInfo.hostPlayerSetupType = int(PlayerSetupType::MultiPlayerHost);
    hostInfo.hostExeInfo = host.GetHostExeInfo();
    hostInfo.gameOptions = host.GetGameOptions();
    commands.SendCommand(hostInfo);
}

void Seating::RemoveLeavingPlayer(std::uint32_t networkPlayerID)
{
    for (PlayerSetupSlot& slot : setup.slots)
    {
        // A freed slot has the id 0, so the status must match too, or an id of 0 would also hit
        // slots that hold no human.
        if (slot.networkPlayerID != networkPlayerID || slot.status != PlayerSetupSlotStatus::Human)
            continue;
        slot.status = PlayerSetupSlotStatus::Available;
        slot.networkPlayerID = 0;
        slot.name.Clear();
    }
}

} // namespace Velk
