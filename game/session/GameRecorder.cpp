/*
 * Keeps what is needed to replay a game: its state at the start, a checksum for each tick, and the
 * commands held by the command system. Start takes the initial state as a finished archive in
 * memory, UpdateTick adds the checksums, and the writing methods continue that archive with both
 * lists. StartPlayback reads them back in the same order and counts the ticks down. Stop hands
 * over the automatic recording and empties everything; Start does not clear the checksums itself,
 * so Stop has to come between two games.
 */
#include "game/session/GameRecorder.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/ListReader.h"
#include "engine/foundation/time/Clock.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "game/net/commands/CommandSystem.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/session/GameNotices.h"
#include "game/session/GameSaves.h"
#include "game/session/SavedGames.h"
#include "game/session/SyncMonitor.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace Velk
{
namespace
{

/// The room of a tick's checksum in a recording: in text, its label and its number; in binary, its number alone. The
/// room that a recording takes at once is cleared as it is taken, so a guess beyond what it holds costs memory.
std::size_t GetBytesPerTickCheckSum(ArchiveType type)
{
    constexpr std::size_t bytesPerTextCheckSum = 24;
    return type == ArchiveType::Text ? bytesPerTextCheckSum : sizeof(std::uint32_t);
}

ArchiveType GetRecordingFormat()
{
    // Zero chooses text, and every other value binary.
    return Settings::Get().GetInt(SettingKey::RecordedGameFileFormat) == 0 ? ArchiveType::Text : ArchiveType::Binary;
}

} // namespace

GameRecorder::GameRecorder(GameSaves& saves, CommandSystem& commands, const SyncMonitor& syncMonitor,
                           GameNotices& notices)
    : saves(saves), commands(commands), syncMonitor(syncMonitor), notices(notices)
{}

GameRecorder::~GameRecorder() = default;

void GameRecorder::Start(bool isConnected, std::string loadedFile)
{
    const LocalTime now = Clock::Get().GetLocalSystemTime();
    // Month, day, hour and minute take two digits each, so 7 March at 9:05 gives 03070905.
    const DynamicString baseName =
        Format("%s%s%02d%02d%02d%02d%s", u"", u"", now.month, now.day, now.hour, now.minute, u"");
    autoRecordKind = isConnected ? SavedGameKind::AutoRecordMultiPlayer : SavedGameKind::AutoRecordSinglePlayer;
    // Set before the initial state is written, because WriteInitialState opens its archive under
    // this path.
    autoRecordPath = GetSavedGamePath(autoRecordKind, Format("AutoRecord-%s%s", baseName, u""));

    initialStateType = GetRecordingFormat();
    // A game loaded from a file in the wanted format already has its initial state in those bytes,
    // so they are taken as they are. In the other format they could not be continued with the
    // lists, and the state is written anew.
    if (!loadedFile.empty() && FileArchiveSystem::DetectArchiveType(loadedFile) == initialStateType)
        initialState = std::move(loadedFile);
    else
        initialState = WriteInitialState(initialStateType);

    GameModeSystem::Get().SetMode(GameMode::Recording);
    startTick = GameClock::Get().GetTick();
}

void GameRecorder::UpdateTick()
{
    switch (GameModeSystem::Get().GetMode())
    {
    case GameMode::Playback:
        // The first test keeps the count from falling below zero, so the message comes once, at
        // the tick that brings it to zero. After three recorded ticks that is the third.
        if (playbackTicksRemaining > 0 && --playbackTicksRemaining == 0)
            notices.ShowSystemMessage(StringSystem::Get().GetString(u"IDS_NOTIFY_RECORDED_GAME_PLAYBACK_FINISHED"));
        break;
    case GameMode::Recording:
        // One entry for each tick, in order: the place in the list is all that tells which tick a
        // checksum belongs to.
        tickCheckSums.PushBack(syncMonitor.GetCheckSum());
        break;
    case GameMode::None:
        break;
    }
}

bool GameRecorder::HasPlaybackRunOut() const
{
    // Also true at once for a recording with no ticks, for which UpdateTick never tells that the
    // playback finished.
    return GameModeSystem::Get().IsPlayback() && playbackTicksRemaining <= 0;
}

std::string GameRecorder::WriteInitialState(ArchiveType type) const
{
    // The float form follows from the archive type here and in WriteToMemory, so both parts of a
    // recording write their numbers alike.
    std::unique_ptr<FileArchive> archive =
        FileArchiveSystem::OpenMemoryWriteArchive(autoRecordPath, type, GetSavedGameFloatForm(type));
    Fields fields = Fields::Writing(*archive);
    saves.WriteBody(fields);
    std::string file;
    FileArchiveSystem::CloseMemoryArchive(std::move(archive), file);
    // Kept for the whole game: the room that the file grew into beyond its end is given back.
    file.shrink_to_fit();
    return file;
}

bool GameRecorder::IsWhole() const
{
    // A game whose commands outgrew what the peers keep has lost the start of its input.
    return IsRecording() && commands.AreAllClumpsKept();
}

bool GameRecorder::Write(StringView path)
{
    std::string bytes;
    // The whole recording is made in memory before the file is opened, so a game that can't be
    // recorded leaves a file at this path untouched.
    if (!WriteToMemory(path, bytes))
        return false;
    File file = File::Open(FilePath(path), FileMode::Write, FileType::Binary);
    if (!file)
        return false;
    // The digest starts before the first byte and its trailer follows the last, so that it covers
    // the whole recording.
    file.StartDigest();
    file.Write(bytes);
    file.WriteDigestTrailer();
    return file.Close();
}

bool GameRecorder::WriteToMemory(StringView path, std::string& bytes)
{
    if (!IsWhole())
        return false;
    std::string initialFile;
    // Room for the checksums is taken before the copy, so the string needn't be moved to a larger
    // block as they are added. The member itself stays intact, and the game can go on being
    // recorded and be written again.
    initialFile.reserve(GetExpectedBytes());
    initialFile = initialState;
    return WriteToMemory(path, std::move(initialFile), bytes);
}

bool GameRecorder::FinishToMemory(StringView path, std::string& bytes)
{
    if (!IsWhole())
        return false;
    // Moves the initial state out instead of copying it, which spares a second copy of a large
    // string. The recorder is left without it, so this is for the end of a recording: nothing
    // written afterwards would hold the start of the game.
    return WriteToMemory(path, std::exchange(initialState, {}), bytes);
}

std::size_t GameRecorder::GetExpectedBytes() const
{
    // A guess for reserving memory, not a limit: 1000 ticks add 24000 bytes in text and 4000 in
    // binary. The commands are not counted.
    return initialState.size() + std::size_t(tickCheckSums.GetCount()) * GetBytesPerTickCheckSum(initialStateType);
}

bool GameRecorder::WriteToMemory(StringView path, std::string initialFile, std::string& bytes) const
{
    const std::size_t expectedBytes = GetExpectedBytes();
    std::unique_ptr<FileArchive> archive = FileArchiveSystem::ContinueMemoryWriteArchive(
        path, initialStateType, std::move(initialFile), GetSavedGameFloatForm(initialStateType), expectedBytes);
    // The count, the checksums labelled from Tick:0 and then the commands must keep this order and
    // these labels, since StartPlayback reads them the same way.
    archive->WriteInt("CheckSumTickCount", tickCheckSums.GetCount());
    int index = 0;
    // The archive takes signed numbers, so a checksum of 4294967295 is written as -1; the cast
    // back in StartPlayback restores it.
    for (const std::uint32_t checkSum : tickCheckSums)
        archive->WriteInt(FormattedLabel("Tick:%d", index++), int(checkSum));
    Fields fields = Fields::Writing(*archive);
    commands.DescribeClumpList(fields);
    return bool(FileArchiveSystem::CloseMemoryArchive(std::move(archive), bytes));
}

bool GameRecorder::StartPlayback(StringView path)
{
    // The reading below appends, so checksums from before would otherwise be counted as ticks of
    // this recording.
    tickCheckSums.Clear();
    const bool isRead = saves.ReadGameFile(path, "recorded game", [this](Fields& fields) {
        Archive& archive = fields.GetArchive();
        ListReader checkSums(archive, "CheckSumTickCount", ListReader::unlimited, sizeof(int));
        while (checkSums.Next())
        {
            int checkSum = -1;
            archive.ReadInt(FormattedLabel("Tick:%d", checkSums.GetIndex()), checkSum);
            tickCheckSums.PushBack(std::uint32_t(checkSum));
        }
        commands.DescribeClumpList(fields);
    });
    if (!isRead)
    {
        // The reading may have failed after some checksums were taken in; they must not stay for a
        // later recording. The mode has not been changed yet.
        tickCheckSums.Clear();
        return false;
    }

    GameModeSystem::Get().SetMode(GameMode::Playback);
    startTick = GameClock::Get().GetTick();
    // One checksum was stored for each recorded tick, so their number is the length of the
    // playback. The message tells it times 0.01: 6000 ticks appear as 60.
    playbackTicksRemaining = tickCheckSums.GetCount();
    notices.ShowSystemMessage(Format(StringSystem::Get().GetString(u"IDS_NOTIFY_RECORDED_GAME_PLAYBACK_STARTED"),
                                     double(playbackTicksRemaining) * 0.01));
    return true;
}

void GameRecorder::Stop()
{
    // The saving comes first, while the mode still says Recording and the initial state and the
    // checksums are still there; what follows throws them away. A playback skips the saving and is
    // only reset.
    GameModeSystem& mode = GameModeSystem::Get();
    // A game whose commands outgrew what is kept has told its player that it is no longer recorded. Games of the
    // same minute share the name, and none takes the place of another's recording.
    if (mode.IsRecording() && Settings::Get().GetBool(SettingKey::IsAutoRecordOn) && !autoRecordPath.IsEmpty() &&
        commands.AreAllClumpsKept())
        saves.SaveAutomaticRecording(autoRecordKind, FindFreeSavedGamePath(autoRecordPath));

    // Assigning an empty string and clearing the list leave the recorder as Start expects it. A
    // start tick of -1 stands for no game.
    initialState = {};
    tickCheckSums.Clear();
    mode.SetMode(GameMode::None);
    startTick = -1;
    autoRecordPath.Clear();
    playbackTicksRemaining = 0;
}

} // namespace Velk
