#include "game/session/GameSaves.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/archive/TextFileArchive.h"
#include "engine/core/Core.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "game/entity/UIDMap.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/rules/GameClock.h"
#include "game/session/GameNotices.h"
#include "game/session/GameRecorder.h"
#include "game/session/SyncMonitor.h"
#include "game/session/events/GameEventSystem.h"
#include "game/session/stats/GameStats.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Velk
{
namespace
{

/// What the game writes as its own version, and reads past.
constexpr StringView programVersion = u"v1.1";
constexpr int writtenVersionCapacity = 4;
constexpr int readVersionCapacity = 256;

/// Game time passes by whole seconds in the setting, a hundred ticks each.
constexpr std::int64_t ticksPerAutoSaveUnit = 100;

ArchiveType GetFileFormat(SettingKey key)
{
    return Settings::Get().GetInt(key) == 0 ? ArchiveType::Text : ArchiveType::Binary;
}

CheckSumDetail GetSaveCheckSumDetail()
{
    return CheckSumDetail(Settings::Get().GetInt(SettingKey::CalculateCheckSumDetail));
}

/// Opening for writing replaces nothing until the file is closed, so this neither creates nor empties the file.
bool CanCreateFile(StringView path)
{
    return bool(File::Open(FilePath(path), FileMode::Write, FileType::Text));
}

/// The first line of a report, without its full stops.
StringView GetClause(StringView report)
{
    StringView clause = report.substr(0, report.find(u'\n'));
    while (clause.ends_with(u'.'))
        clause.remove_suffix(1);
    return clause;
}

/// The first held report as a clause: its first line, but the field itself where a text file lacks the line of a
/// field that its reading asked for, which the text archive tells in a developer's text.
DynamicString DescribeFirstReport(const HeldReports& reports)
{
    const StringView first = reports.GetFirst();
    if (!reports.GetFirstLabel().empty() &&
        StringEquals(first.substr(0, first.find(u'\n')), TextFileArchive::missingLabelReport))
        return Format("%s is missing", reports.GetFirstLabel());
    return GetClause(first);
}

/// Whether `write` wrote its file, and the first report that it made: the reports are held, to be told with the
/// failure that they explain, or as they were made when the file is whole.
struct HeldWrite
{
    bool isWritten = false;
    DynamicString cause;
};

template<class Write>
HeldWrite WriteHoldingReports(Write&& write)
{
    HeldWrite held;
    {
        const HeldReports reports;
        held.isWritten = write();
        held.cause = reports.GetFirst();
    }
    if (held.isWritten && !held.cause.IsEmpty())
        ReportError("%s\n", held.cause);
    return held;
}

/// Why a statistics file cannot be taken as it stands, or an empty text: it did not read whole, its reading made a
/// report, it holds a value that was not kept as written, or it goes on after its last field.
DynamicString FindStatsFileFault(const ArchiveResult& result, const HeldReports& reports)
{
    if (!result)
        return result.failure;
    if (reports.GetCount() > 0)
    {
        StringView first = reports.GetFirst();
        first = first.substr(0, first.find(u'\n'));
        while (first.ends_with(u'.'))
            first.remove_suffix(1);
        return DynamicString(first);
    }
    if (result.misreadCount > 0)
        return Format("it holds a value that cannot be read as it is written, the first %s", result.firstMisread);
    if (result.hasUnreadInput)
        return Format("it goes on after its last field, from %s", result.firstUnread);
    return {};
}

/// A game grows little between saves, so a body is written into room for the last one and an eighth more. The room of
/// the last save is kept while it holds the last body and a little more, and while it is not much larger: any other is
/// let go here and made anew. A body that outgrew its room would double it, and a room is cleared whole at each save
/// and held to the end of the game.
std::size_t TakeBodyRoomBytes(std::size_t lastGameBytes, std::string& lastRoom)
{
    constexpr std::size_t leastKeptMargin = 32;
    constexpr std::size_t newRoomMargin = 8;
    constexpr std::size_t largestKeptMargin = 4;
    const std::size_t room = lastRoom.capacity();
    if (room >= lastGameBytes + lastGameBytes / leastKeptMargin &&
        room <= lastGameBytes + lastGameBytes / largestKeptMargin)
        return room;
    lastRoom.clear();
    lastRoom.shrink_to_fit();
    return lastGameBytes + lastGameBytes / newRoomMargin;
}

} // namespace

GameSaves::GameSaves(Galaxy& galaxy, GameEventSystem& gameEvents, GameStats& stats, SyncMonitor& syncMonitor,
                     GameRecorder& recorder, GameNotices& notices, SavedGameView& view)
    : galaxy(galaxy), gameEvents(gameEvents), stats(stats), syncMonitor(syncMonitor), recorder(recorder),
      notices(notices), view(view)
{}

bool GameSaves::SaveGame(SavedGameKind kind, StringView name, bool announce)
{
    // A playback holds no recording of its own: there is nothing to write, and nothing went wrong.
    if (IsRecordingKind(kind) && !recorder.IsRecording())
        return false;

    DynamicString fileName(name);
    const DynamicString path = FindSavePath(kind, fileName);
    if (path.IsEmpty())
        return false;

    bool isSaved = false;
    DynamicString cause;
    if (IsRecordingKind(kind))
    {
        HeldWrite written = WriteHoldingReports([&] { return recorder.Write(path); });
        isSaved = written.isWritten;
        cause = std::move(written.cause);
    }
    else
    {
        const ArchiveType type = GetFileFormat(SettingKey::SavedGameFileFormat);
        std::unique_ptr<FileArchive> archive =
            FileArchiveSystem::OpenWriteArchive(FilePath(path), type, GetSavedGameFloatForm(type), FileSeal::Digest);
        if (archive)
        {
            Fields fields = Fields::Writing(*archive);
            WriteBody(fields);
            syncMonitor.SaveSnapShotForFile(fileName, u"Save", galaxy);
            isSaved = bool(FileArchiveSystem::CloseArchive(std::move(archive)));
        }
        // Without the companion the statistics of this game are in the body, so an older companion of the name must
        // not override them.
        const FilePath statsPath(GetStatsFilePath(path));
        if (isSaved && Settings::Get().GetBool(SettingKey::SaveStats))
            WriteStatsFile(statsPath);
        else if (isSaved && FileSystem::FileExists(statsPath))
            FileSystem::RemoveFile(statsPath);
    }

    if (!isSaved)
        TellSaveFailed(kind, path, cause);
    else if (announce)
        Announce(kind, fileName, GameClock::Get().GetTick());
    return isSaved;
}

bool GameSaves::SaveGameInBackground(SavedGameKind kind, StringView name, bool announce)
{
    // A playback holds no recording of its own: there is nothing to write, and nothing went wrong.
    if (IsRecordingKind(kind) && !recorder.IsRecording())
        return false;

    DynamicString fileName(name);
    const DynamicString path = FindSavePath(kind, fileName);
    if (path.IsEmpty())
        return false;
    if (IsRecordingKind(kind))
        return SaveRecordingInBackground(kind, path, fileName, announce,
                                         [&](std::string& bytes) { return recorder.WriteToMemory(path, bytes); });

    const int tick = GameClock::Get().GetTick();
    const ArchiveType type = GetFileFormat(SettingKey::SavedGameFileFormat);
    // The body is sealed on the writing thread: its digest takes a walk of every byte, which the frame need not wait
    // for.
    const std::size_t roomBytes = TakeBodyRoomBytes(lastGameBytes, bodyRoom);
    std::unique_ptr<FileArchive> archive = FileArchiveSystem::OpenMemoryWriteArchive(
        path, type, GetSavedGameFloatForm(type), FileSeal::None, roomBytes, std::move(bodyRoom), &entityRunSize);
    Fields fields = Fields::Writing(*archive);
    WriteBody(fields);
    syncMonitor.SaveSnapShotForFile(fileName, u"Save", galaxy);
    std::string body;
    if (!FileArchiveSystem::CloseMemoryArchive(std::move(archive), body))
    {
        TellSaveFailed(kind, path, {});
        return false;
    }
    lastGameBytes = body.size();

    // The statistics are those of the saved tick, and are written, or their old file removed, once the body is.
    std::string statsBytes;
    if (Settings::Get().GetBool(SettingKey::SaveStats))
    {
        std::unique_ptr<FileArchive> statsArchive = FileArchiveSystem::OpenMemoryWriteArchive(
            GetStatsFilePath(path), ArchiveType::Binary, FloatForm::Plain, FileSeal::None, 0, std::move(statsRoom));
        Fields statsFields = Fields::Writing(*statsArchive);
        stats.Describe(statsFields);
        FileArchiveSystem::CloseMemoryArchive(std::move(statsArchive), statsBytes);
    }
    WriteInBackground(
        kind, path, std::move(body), true,
        [this, kind, path, fileName, tick, statsBytes = std::move(statsBytes), announce](std::string& written) mutable {
            bodyRoom = std::move(written);
            FinishBackgroundSave(kind, path, std::move(statsBytes));
            if (announce)
                Announce(kind, fileName, tick);
        },
        FileSeal::Digest);
    return true;
}

bool GameSaves::SaveRecordingInBackground(SavedGameKind kind, StringView path, StringView fileName, bool announce,
                                          const std::function<bool(std::string& bytes)>& writeRecording)
{
    std::string bytes;
    if (HeldWrite written = WriteHoldingReports([&] { return writeRecording(bytes); }); !written.isWritten)
    {
        TellSaveFailed(kind, path, written.cause);
        return false;
    }
    WriteInBackground(
        kind, path, std::move(bytes), true,
        [this, kind, fileName = DynamicString(fileName), tick = GameClock::Get().GetTick(), announce](std::string&) {
            if (announce)
                Announce(kind, fileName, tick);
        },
        FileSeal::Digest);
    return true;
}

bool GameSaves::SaveAutomaticRecording(SavedGameKind kind, StringView path)
{
    return SaveRecordingInBackground(kind, path, GetFileNameWithoutExtension(path), false,
                                     [&](std::string& bytes) { return recorder.FinishToMemory(path, bytes); });
}

void GameSaves::WriteInBackground(SavedGameKind kind, StringView path, std::string bytes, bool tellsFailure,
                                  Written written, FileSeal seal)
{
    writer.Write(
        FilePath(path), std::move(bytes),
        [this, kind, path = DynamicString(path), tellsFailure,
         written = std::move(written)](StringView failure, std::string& writtenBytes) {
            if (failure.empty())
                return written(writtenBytes);
            const DynamicString cause = Format("Failed to Write File '%s': %s.", path, failure);
            if (tellsFailure)
                TellSaveFailed(kind, path, cause);
            else
                ReportError("%s\n", cause);
        },
        seal);
}

void GameSaves::FinishBackgroundSave(SavedGameKind kind, StringView path, std::string stats)
{
    const DynamicString statsPath = GetStatsFilePath(path);
    if (!stats.empty())
        WriteInBackground(kind, statsPath, std::move(stats), false,
                          [this](std::string& written) { statsRoom = std::move(written); });
    else if (FileSystem::FileExists(FilePath(statsPath)))
        FileSystem::RemoveFile(FilePath(statsPath));
}

void GameSaves::Announce(SavedGameKind kind, StringView fileName, int tick)
{
    notices.ShowGameSaved(kind, fileName, tick,
                          Format(StringSystem::Get().GetString(u"IDS_NOTIFY_SAVED_GAME"), fileName));
}

void GameSaves::FinishBackgroundSaves()
{
    // The end of a save's body may ask for its statistics to be written.
    while (writer.IsBusy())
        writer.Finish();
}

DynamicString GameSaves::FindSavePath(SavedGameKind kind, DynamicString& fileName)
{
    if (Core::Get().IsCopyingFileNames())
        fileName.Append(u" - copy");
    const DynamicString path = GetSavedGamePath(kind, fileName);
    if (path.IsEmpty())
    {
        TellSaveFailed(kind, fileName, {});
        return {};
    }
    if (HeldWrite opened = WriteHoldingReports([&] { return CanCreateFile(path); }); !opened.isWritten)
    {
        TellSaveFailed(kind, path, opened.cause);
        return {};
    }
    return path;
}

void GameSaves::TellSaveFailed(SavedGameKind kind, StringView path, StringView cause)
{
    ++failedSaveCount;
    StringSystem& strings = StringSystem::Get();
    notices.ShowSaveFailed(kind, path, cause, strings.GetString(u"IDS_MESSAGEWINDOW_TITLETEXT_FILEERROR"),
                           Format(strings.GetString(u"IDS_NOTIFY_FAILED_TO_OPEN_FILE_FOR_SAVE"), path));
}

bool GameSaves::LoadGame(SavedGameKind kind, StringView name)
{
    FinishBackgroundSaves();
    const DynamicString path = GetSavedGamePath(kind, name);
    const char* const what = IsRecordingKind(kind) ? "recording" : "saved game";
    if (path.IsEmpty())
    {
        ReportError("There is no %s of the name \"%s\".", what, name);
        return false;
    }
    if (!FileSystem::FileExists(FilePath(path)))
    {
        ReportError("The %s %s does not exist.", what, path);
        return false;
    }
    // Clearing numbers entities from 0 again, and every entity since then took a number. A recording's starting state
    // is a saved game like any other, and would be read over the running one just the same.
    if (galaxy.GetNextEntityID() != 0)
    {
        ReportError("The %s %s was not read: a game is still running; end it first.",
                    IsRecordingKind(kind) ? "recorded game" : "saved game", path);
        return false;
    }
    if (IsRecordingKind(kind))
        return recorder.StartPlayback(path);
    return LoadSavedGame(path);
}

bool GameSaves::LoadSavedGame(StringView path)
{
    if (!ReadGameFile(
            path, "saved game", [](Fields&) {}, &loadedFile))
        return false;
    // A game saved with another checksum detail than this one sums to another checksum, which the file then does not
    // hold as the loaded game would write it.
    if (isCheckSumRewritten)
        loadedFile = {};
    lastGameBytes = std::size_t(FileSystem::GetFileSize(FilePath(path)));
    // The file is a little more than its entities, so the first save's pieces have room enough.
    entityRunSize.lastBytes = lastGameBytes;
    // The room that the first autosave writes its body into is cleared now rather than in the frame of the save.
    if (Settings::Get().GetBool(SettingKey::IsAutoSaveOn))
        bodyRoom.resize(TakeBodyRoomBytes(lastGameBytes, bodyRoom));
    ReadStatsFile(FilePath(GetStatsFilePath(path)));
    return true;
}

bool GameSaves::ReadGameFile(StringView path, std::string_view kind, const std::function<void(Fields&)>& readRest,
                             std::string* file)
{
    hasLoadMismatch = false;
    DynamicString reason;
    DynamicString place;
    {
        HeldReports reports;
        DynamicString openFailure;
        std::unique_ptr<FileArchive> archive =
            FileArchiveSystem::OpenSealedReadArchive(FilePath(path), FloatForm::Exact, openFailure, file);
        if (archive)
        {
            heldReports = &reports;
            archive->SetFiniteNumbersRequired(true);
            const ReadingPlace reading(*archive);
            Fields fields = Fields::Reading(*archive);
            if (ReadBody(fields))
                readRest(fields);
            heldReports = nullptr;
        }
        place = reports.GetFirstPlace();
        const ArchiveResult result =
            archive ? FileArchiveSystem::CloseArchive(std::move(archive))
                    : ArchiveResult{.failure = openFailure.IsEmpty() ? DynamicString(reports.GetFirst()) : openFailure};
        // The archive's own clause says best why it stopped; any other report stands for what it was about, by its
        // first line: a report of the text archive goes on with its own account of the place, which `place` gives.
        reason = result.failure.IsEmpty() ? DescribeFirstReport(reports) : DynamicString(GetClause(result.failure));
        if (reason.IsEmpty() && result.misreadCount > 0)
        {
            reason = Format("it holds a value that the game cannot take, the first %s", result.firstMisread);
            place.Clear();
        }
        // The game writes nothing after the end of its file: what follows is a damaged end or another file's bytes.
        if (reason.IsEmpty() && result.hasUnreadInput)
        {
            reason = u"it goes on after the end of its game";
            place = result.firstUnread;
        }
        if (reason.IsEmpty() && hasLoadMismatch && isMismatchRefused)
            reason = u"the state of the game loaded in isn't the same as the state of the game saved out";
    }
    if (!reason.IsEmpty())
    {
        ReportError("The %s %s is refused%s%s: %s.\n", kind, path, place.IsEmpty() ? "" : " at ", place, reason);
        if (file)
            *file = {};
        return false;
    }
    syncMonitor.SaveSnapShotForFile(GetFileNameWithoutExtension(path), u"Load", galaxy);
    if (hasLoadMismatch)
        ReportError("Error - the state of the game loaded in isn't the same as the state of the game saved out.\n");
    return true;
}

void GameSaves::WriteStatsFile(const FilePath& path)
{
    std::unique_ptr<FileArchive> archive = FileArchiveSystem::OpenWriteArchive(path, ArchiveType::Binary);
    if (!archive)
        return;
    Fields fields = Fields::Writing(*archive);
    stats.Describe(fields);
    FileArchiveSystem::CloseArchive(std::move(archive));
}

/// The companion's statistics take the place of the body's only when the whole file reads as it was written: a
/// damaged one is told in one line, and left out.
void GameSaves::ReadStatsFile(const FilePath& path)
{
    if (!FileSystem::FileExists(path))
        return;
    GameStats read(galaxy);
    DynamicString fault;
    {
        const HeldReports reports;
        ArchiveResult result = {.failure = u"it is neither a text nor a binary archive"};
        if (std::unique_ptr<FileArchive> archive = FileArchiveSystem::OpenReadArchive(path))
        {
            Fields fields = Fields::Reading(*archive);
            read.Describe(fields);
            result = FileArchiveSystem::CloseArchive(std::move(archive));
        }
        fault = FindStatsFileFault(result, reports);
    }
    if (!fault.IsEmpty())
        return ReportError("The statistics of %s are left out: %s.\n", path.GetDisplayName(), fault);
    stats.TakeFrom(std::move(read));
}

void GameSaves::DescribeBody(Fields& fields)
{
    if (fields.IsReading())
        ReadBody(fields);
    else
        WriteBody(fields);
}

void GameSaves::WriteBody(Fields& fields)
{
    GameSaveInfo info = BuildGameSaveInfo();
    fields("gameSaveInfo", info);
    PlayerSetup setup = galaxy.GetPlayerSystem().GetStartingSetup();
    fields("playerSetup", setup);
    DynamicString version(programVersion);
    fields.String("vrexVersion", version, writtenVersionCapacity);

    const GameClock& clock = GameClock::Get();
    int tick = clock.GetTick();
    double seconds = clock.GetGameTime();
    fields("gameTick", tick);
    fields("gameSeconds", seconds);

    DescribeViewPart("cameraSystem", SavedGameView::Part::CameraSystem, fields);
    DescribeViewPart("selection", SavedGameView::Part::Selection, fields);
    DescribeViewPart("userInterface", SavedGameView::Part::UserInterface, fields);
    DescribeViewPart("hud", SavedGameView::Part::HUD, fields);
    fields("gameEventSystem", gameEvents);
    fields("galaxy", galaxy);
    fields("randomStream", RandomStreams::Get().simulation);

    const std::uint32_t checkSum = CalculateSaveCheckSum();
    syncMonitor.SetCheckSum(checkSum);
    int storedCheckSum = int(checkSum);
    fields("checkSum", storedCheckSum);
    bool hasMostRecentGameStats = !Settings::Get().GetBool(SettingKey::SaveStats);
    fields("hasMostRecentGameStats", hasMostRecentGameStats);
    if (hasMostRecentGameStats)
        stats.DescribeSavedGamePart(fields);
}

bool GameSaves::ReadBody(Fields& fields)
{
    GameSaveInfo info;
    fields("gameSaveInfo", info);
    if (!info.isVersionValid)
    {
        ReportError("The saved game is of another version than %d.", GameSaveInfo::versionNumber);
        return false;
    }
    // The players come from the galaxy and their seats from the start of this game, which the lobby took from this
    // setup; a game started without a lobby took it as it stands.
    PlayerSetup setup;
    fields("playerSetup", setup);
    DynamicString version;
    fields.String("vrexVersion", version, readVersionCapacity);

    int tick = -1;
    double seconds = -1.0;
    fields("gameTick", tick, NotNegativeUpTo(GameClock::longestGameTicks));
    fields("gameSeconds", seconds, GameClock::TimeBoundsAtTick(tick));
    GameClock::Get().Reset(tick, seconds);

    {
        UIDMap identifiers;
        DescribeViewPart("cameraSystem", SavedGameView::Part::CameraSystem, fields);
        DescribeViewPart("selection", SavedGameView::Part::Selection, fields);
        DescribeViewPart("userInterface", SavedGameView::Part::UserInterface, fields);
        DescribeViewPart("hud", SavedGameView::Part::HUD, fields);
        fields("gameEventSystem", gameEvents);
        fields("galaxy", galaxy);
        const bool isReadWhole = !fields.GetArchive().HasFailed() && !(heldReports && heldReports->GetCount() > 0);
        if (!galaxy.FinishLoad(identifiers, isReadWhole))
        {
            // The first report says why: a reference that names nothing or the wrong kind of entity, or what the
            // reading met before.
            const DynamicString why = heldReports ? DescribeFirstReport(*heldReports) : DynamicString();
            if (why.IsEmpty())
                fields.GetArchive().Fail("the galaxy it holds cannot be played");
            else
                fields.GetArchive().Fail("the galaxy it holds cannot be played: %s", why);
            return false;
        }
        gameEvents.DropUntypedEvents();
    }
    fields("randomStream", RandomStreams::Get().simulation);

    int storedCheckSum = -1;
    fields("checkSum", storedCheckSum);
    const std::uint32_t checkSum = CalculateSaveCheckSum();
    syncMonitor.SetCheckSum(checkSum);
    // A game saved or loaded with no checksum has none to compare: 0 is what a save without one holds.
    const bool isSummedBothTimes = storedCheckSum != 0 && GetSaveCheckSumDetail() != CheckSumDetail::None;
    hasLoadMismatch = isSummedBothTimes && std::uint32_t(storedCheckSum) != checkSum;
    isCheckSumRewritten = std::uint32_t(storedCheckSum) != checkSum;
    bool hasMostRecentGameStats = false;
    fields("hasMostRecentGameStats", hasMostRecentGameStats);
    if (hasMostRecentGameStats)
        stats.DescribeSavedGamePart(fields);
    return true;
}

void GameSaves::DescribeViewPart(Label label, SavedGameView::Part part, Fields& fields)
{
    fields.Framed(label, [&] { view.DescribePart(part, fields); });
}

GameSaveInfo GameSaves::BuildGameSaveInfo() const
{
    GameSaveInfo info;
    const GalaxySetup& setup = galaxy.GetSetup();
    if (setup.useRandomScenario)
        info.browsePictureName = setup.randomScenario.browsePictureName;
    else if (!setup.scenarioFileName.IsEmpty())
        info.browsePictureName = GetScenarioBrowsePictureName();
    info.playerCount = galaxy.GetPlayerSystem().GetStartingSetup().CountOccupiedSlots();
    info.gameTime = float(GameClock::Get().GetGameTime());
    info.gameOptions = setup.gameOptions;
    return info;
}

StringView GameSaves::GetScenarioBrowsePictureName() const
{
    const GalaxySetup& setup = galaxy.GetSetup();
    if (!scenarioPicture || scenarioPicture->fileName != setup.scenarioFileName ||
        scenarioPicture->location != setup.scenarioFileLocation)
    {
        scenarioPicture = ScenarioPicture{.fileName = setup.scenarioFileName, .location = setup.scenarioFileLocation};
        GalaxyScenario scenario;
        if (scenario.Load(setup.scenarioFileName, setup.scenarioFileLocation))
            scenarioPicture->browsePictureName = scenario.browsePictureName;
    }
    return scenarioPicture->browsePictureName;
}

std::uint32_t GameSaves::CalculateSaveCheckSum() const
{
    switch (GetSaveCheckSumDetail())
    {
    case CheckSumDetail::None:
        return 0;
    case CheckSumDetail::Spatial:
    case CheckSumDetail::Full:
        return SyncMonitor::CalculateCheckSum(CheckSumDetail::Full, galaxy);
    case CheckSumDetail::RandomStream:
        break;
    }
    return SyncMonitor::CalculateCheckSum(CheckSumDetail::RandomStream, galaxy);
}

void GameSaves::OnGameStarted()
{
    // The scenario file is read as the game starts, so that no save reads it in play; it may have changed since the
    // last game.
    scenarioPicture.reset();
    if (!galaxy.GetSetup().useRandomScenario && !galaxy.GetSetup().scenarioFileName.IsEmpty())
        GetScenarioBrowsePictureName();
    firstAutoSaveTick = GameClock::Get().GetTick();
    lastCommandSaveTicks = {};
    isFolderFullTold = false;
}

namespace
{

/// The entry of `lastCommandSaveTicks` that a sender's saves count against.
int GetSaveSenderEntry(int senderPlayerIndex)
{
    return senderPlayerIndex >= 0 && senderPlayerIndex < normalPlayerCount ? senderPlayerIndex : normalPlayerCount;
}

} // namespace

bool GameSaves::SaveGameByCommand(SavedGameKind kind, StringView name, int senderPlayerIndex)
{
    // Any player may ask, and every peer writes: a flood of requests must not fill the disks or hold the frames.
    if (writer.IsBusy() || !MayPlayerSaveNow(senderPlayerIndex) || !HasRoomForSavesByCommand(kind))
        return false;
    lastCommandSaveTicks[GetSaveSenderEntry(senderPlayerIndex)] = GameClock::Get().GetTick();
    return SaveGameInBackground(kind, name, true);
}

bool GameSaves::MayPlayerSaveNow(int senderPlayerIndex) const
{
    const std::optional<int> last = lastCommandSaveTicks[GetSaveSenderEntry(senderPlayerIndex)];
    return !last || GameClock::Get().GetTick() - *last >= commandSaveIntervalTicks;
}

bool GameSaves::HasRoomForSavesByCommand(SavedGameKind kind)
{
    constexpr std::uint64_t bytesPerMegabyte = 1 << 20;
    const std::uint64_t limit =
        std::uint64_t(std::max(0, Settings::Get().GetInt(SettingKey::SavesByCommandFolderMegabytes))) *
        bytesPerMegabyte;
    std::uint64_t held = 0;
    for (const FileSystem::FileInfo& file : FileSystem::FindFiles(GetSavedGameFolder(kind)))
        held += FileSystem::GetFileSize(FilePath(file.path));
    if (held <= limit)
        return true;

    if (!std::exchange(isFolderFullTold, true))
        notices.ShowSystemMessage(Format("No more games are saved on request: %s holds more than %d MB.",
                                         GetSavedGameFolder(kind), int(limit / bytesPerMegabyte)));
    return false;
}

void GameSaves::AutoSaveIfDue(bool isConnected)
{
    if (!Settings::Get().GetBool(SettingKey::IsAutoSaveOn) || galaxy.GetSetup().tutorialType != -1)
        return;
    const std::int64_t period = Settings::Get().GetInt(SettingKey::AutoSaveTickFrequency) * ticksPerAutoSaveUnit;
    const int tick = GameClock::Get().GetTick();
    if (period < 1 || tick % period != 0)
        return;
    // A game loaded from an autosave runs its tick again, and so would save it again.
    if (tick == firstAutoSaveTick)
        return;

    const DynamicString name = Format("AutoSave-%d", int(tick / period));
    notices.ShowSystemMessage(Format(StringSystem::Get().GetString(u"IDS_NOTIFY_AUTOSAVING"), name));
    // The player sees the message, and the empire window as it stands, before the save holds the frame up.
    view.RefreshBeforeAutoSave();
    if (D3D9Device::Get().GetGraphics())
        D3D9Device::Get().RenderFrame(true);
    SaveGameInBackground(isConnected ? SavedGameKind::AutoSaveMultiPlayer : SavedGameKind::AutoSaveSinglePlayer, name,
                         false);
}

} // namespace Velk
