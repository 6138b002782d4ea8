/*
 * Connects the rules in PlayerSetup to the command system and to the game that holds the lobby.
 * Joins, leaves and broadcasts go into the setup together with this object as its outbox, and the
 * private Send methods turn what comes back into commands or a summary. Received commands enter
 * through methods such as ChangePlayerSetupSlot and TakeHostSetupType, which change the setup or
 * the game. A client that learns of a different setup kind compares its program with the host's,
 * leaves the session on a mismatch and takes over the host's settings.
 */
#include "game/net/commands/lobby/PlayerSetupLobby.h"

#include "engine/foundation/files/FilePath.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/lobby/ChangeClientPlayerSetupTypeCommand.h"
#include "game/net/commands/lobby/ChangePlayerSetupSlotCommand.h"
#include "game/net/commands/lobby/SetGalaxyCreationInfoCommand.h"
#include "game/net/commands/records/ExeStats.h"
#include "game/rules/records/GameOptions.h"

namespace Velk
{

namespace
{

using NetworkMessage = FixedString<1024>;

// CheckCompatibilityWithHost adds one to a kind accepted here to get the client's kind, so a kind
// belongs in this list only if its client kind directly follows it in the enumeration.
bool IsHostTypeWithClient(int type)
{
    switch (PlayerSetupType(type))
    {
    case PlayerSetupType::MultiPlayerHost:
    case PlayerSetupType::MultiPlayerSavedGameHost:
    case PlayerSetupType::OnlineHost:
    case PlayerSetupType::OnlineSavedGameHost:
    case PlayerSetupType::OnlineTeamGameHost:
        return true;
    default:
        return false;
    }
}

StringView LookUp(StringView id)
{
    return StringSystem::Get().GetString(id);
}

/// The first difference between the two programs that a user can act on, as the message to show; empty when the
/// difference is of another field.
NetworkMessage DescribeDifference(const ExeStats& local, const ExeStats& host)
{
    NetworkMessage message;
    // The first difference wins: when both the version and the mod differ, only the version is
    // reported, and the later checks matter only between programs of equal version and checksum.
    if (local.gameVersionString.View() != host.gameVersionString.View())
        message = LookUp(u"IDS_NETWORKERROR_GAMEVERSIONDIFFERFROMHOST");
    else if (local.exeCheckSum != host.exeCheckSum)
        message = LookUp(u"IDS_NETWORKERROR_EXEDIFFERFROMHOST");
    else if (local.modName.View() != host.modName.View())
    {
        // The names are known to differ here, so at most one of them is empty; which one decides
        // the message and whether it takes one name or two.
        if (host.modName.IsEmpty())
            message.Format(LookUp(u"IDS_NETWORKERROR_HOSTISNOTRUNNINGMOD"), local.modName.View());
        else if (local.modName.IsEmpty())
            message.Format(LookUp(u"IDS_NETWORKERROR_HOSTISRUNNINGMOD"), host.modName.View());
        else
            message.Format(LookUp(u"IDS_NETWORKERROR_MODNAMEDIFFERSFROMHOST"), local.modName.View(),
                           host.modName.View());
    }
    else if (local.modCheckSum != host.modCheckSum)
        message = LookUp(u"IDS_NETWORKERROR_MODCHECKSUMDIFFERSFROMHOST");
    else if (local.meshCheckSum != host.meshCheckSum)
        message = LookUp(u"IDS_NETWORKERROR_MESHESDIFFERFROMHOST");
    else if (local.gameInfoCheckSum != host.gameInfoCheckSum)
        message = LookUp(u"IDS_NETWORKERROR_GAMEINFODIFFERFROMHOST");
    return message;
}

} // namespace

// This and the three defaults below are defined here because the header only declares their return
// types, and returning a value needs the complete type.
GameOptions LobbyGame::GetGameOptions() const
{
    return {};
}

GalaxySetup LobbyGame::GetGalaxyCreationInfo() const
{
    return {};
}

ExeStats LobbyGame::GetExeStats() const
{
    return {};
}

HostExeInfo LobbyGame::GetHostExeInfo() const
{
    return {};
}

void PlayerSetupLobby::AddJoiningPlayer(StringView name, bool withFriend, std::uint32_t networkPlayerID, int themeIndex,
                                        int pictureIndex, int colorIndex)
{
    setup.AddJoiningPlayer(name, withFriend, networkPlayerID, themeIndex, pictureIndex, colorIndex, *this);
}

void PlayerSetupLobby::RemoveLeavingPlayer(std::uint32_t networkPlayerID)
{
    setup.RemoveLeavingPlayer(networkPlayerID, *this);
}

void PlayerSetupLobby::BroadcastSetupInfo()
{
    setup.BroadcastSetupInfo(*this);
}

void PlayerSetupLobby::SendSlotChange(int index, const PlayerSetupSlot& newSlot)
{
    SendSlot(index, newSlot);
}

// The slot is both input and result: a granted human slot may come back with a different name,
// which the caller has to use, while a refused request returns before the name is replaced.
bool PlayerSetupLobby::GrantSlotRequest(int index, PlayerSetupSlot& newSlot, bool isFromHost) const
{
    if (!setup.AcceptsSlotRequest(newSlot, index, isFromHost))
        return false;
    // A peer may rename its slot, but not after another player: every peer would show two of one name.
    if (newSlot.status == PlayerSetupSlotStatus::Human)
        newSlot.name = setup.MakeUniqueHumanName(newSlot.name, index);
    return true;
}

void PlayerSetupLobby::ChangePlayerSetupSlot(int index, const PlayerSetupSlot& newSlot)
{
    const PlayerSetupSlot* slot = setup.FindSlot(index);
    // The statuses are compared before ApplySlotChange runs, since afterwards the slot could
    // already hold the new one. A change of name alone is applied without a new summary, and an
    // index without a slot counts as no change of status.
    const bool changesStatus = slot && slot->status != newSlot.status;
    if (setup.ApplySlotChange(newSlot, index) && changesStatus)
        SendLobbySummary(setup);
}

void PlayerSetupLobby::TakeHostSetupType(int hostSetupType, const HostExeInfo& hostInfo, const GameOptions& options)
{
    // The options are taken over before the check and whatever its outcome, even when the kinds
    // are equal and the check returns at once.
    game.SetGameOptions(options);
    CheckCompatibilityWithHost(hostSetupType, hostInfo);
}

void PlayerSetupLobby::TakeGalaxyCreationInfo(const GalaxySetup& galaxySetup, int scenarioFileChecksum)
{
    game.SetGalaxyCreationInfo(galaxySetup, scenarioFileChecksum);
}

void PlayerSetupLobby::CheckCompatibilityWithHost(int hostType, const HostExeInfo& hostInfo)
{
    // Equal kinds skip the settings below as well. A client that has become the host's kind plus
    // one still differs from it, so a later message runs the whole check again.
    if (setup.type == hostType)
        return;
    if (IsHostTypeWithClient(hostType))
        setup.type = hostType + 1;

    const ExeStats local = game.GetExeStats();
    // The saved game is looked for only when the programs match; otherwise the difference itself
    // is the reason to leave, and one message is enough.
    if (local == hostInfo.exeStats)
    {
        // The host names a saved game of the saves folder: a name that leads out of it is found nowhere.
        const StringView savedGame = hostInfo.savedGameFileName;
        // The order matters: the game is asked only about names that IsContainedPath has accepted.
        // An empty name means that no saved game is needed here.
        if (!savedGame.empty() && (!IsContainedPath(savedGame) || !game.DoesSavedGameExist(savedGame)))
        {
            NetworkMessage message;
            message.Format(LookUp(u"IDS_NETWORKERROR_SAVEDGAMENOTFOUND"), savedGame);
            LeaveWithError(message);
        }
    }
    else
        LeaveWithError(DescribeDifference(local, hostInfo.exeStats));
    // LeaveWithError returns to this method, so the settings are taken over after a failed check
    // too.
    TakeHostSettings(hostInfo);
}

void PlayerSetupLobby::LeaveWithError(StringView message)
{
    // A difference without a message of its own arrives as an empty text; the title is then left
    // empty too, and the game leaves with nothing to show.
    game.LeaveSession(message.empty() ? StringView() : LookUp(u"IDS_MESSAGEWINDOW_TITLETEXT_NETWORKERROR"), message);
}

void PlayerSetupLobby::TakeHostSettings(const HostExeInfo& hostInfo)
{
    // Each setting that changes tells its listeners.
    Settings& settings = Settings::Get();
    // Checksums can be compared only when the peers take them at the same ticks and in the same
    // detail, so the host's values replace the client's own.
    settings.SetInt(SettingKey::CalculateCheckSumTickFrequency, hostInfo.calculateCheckSumTickFrequency);
    settings.SetInt(SettingKey::CalculateCheckSumDetail, hostInfo.calculateCheckSumDetail);
    settings.SetInt(SettingKey::SaveCheckSumSnapShotsInGameTickFrequency,
                    hostInfo.saveCheckSumSnapShotsInGameTickFrequency);
    settings.SetBool(SettingKey::IsCheckSumLoggingOn, hostInfo.isCheckSumLoggingOn);
    settings.SetBool(SettingKey::IsAutoSaveOn, hostInfo.isAutoSaveOn);
    settings.SetInt(SettingKey::AutoSaveTickFrequency, hostInfo.autoSaveTickFrequency);
    settings.SetBool(SettingKey::IsGameServerMigrationEnabled, hostInfo.isGameServerMigrationEnabled);
}

void PlayerSetupLobby::SendSlot(int index, const PlayerSetupSlot& slot)
{
    ChangePlayerSetupSlotCommand change;
    change.Set(index, slot);
    commands.SendCommand(change);
}

// The file format is part of the outbox interface and is not used; the galaxy and its checksum are
// read from the game at the moment of sending.
void PlayerSetupLobby::SendGalaxyCreationInfo(int /*scenarioFileFormat*/)
{
    SetGalaxyCreationInfoCommand info;
    info.galaxySetup = game.GetGalaxyCreationInfo();
    info.scenarioFileChecksum = game.GetScenarioFileChecksum();
    commands.SendCommand(info);
}

void PlayerSetupLobby::SendClientSetupType(int hostType)
{
    ChangeClientPlayerSetupTypeCommand command;
    command.hostPlayerSetupType = hostType;
    command.hostExeInfo = game.GetHostExeInfo();
    command.gameOptions = game.GetGameOptions();
    commands.SendCommand(command);
}

void PlayerSetupLobby::SendLobbySummary(const PlayerSetup& summarized)
{
    // Unlike the other sends, this goes to the game that holds the lobby and not out as a command.
    game.SendCustomGameSettings(summarized.BuildSummary(game.GetGameOptions(), true, false));
}

} // namespace Velk
