#pragma once

#include "engine/archive/RecordPieces.h"
#include "engine/foundation/files/BackgroundFileWriter.h"
#include "engine/foundation/records/Label.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioFileLocation.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/session/SavedGameView.h"
#include "game/session/SavedGames.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Velk
{

class FilePath;
class Fields;
class Galaxy;
class GameEventSystem;
class GameNotices;
class GameRecorder;
class HeldReports;
class GameStats;
class SyncMonitor;

/// Saves the running game to a file and loads one into it, and saves it on its own as the autosave setting asks. The
/// body of a saved game also begins every recording and every state file; the recordings themselves are the
/// recorder's, to which the saves hand the recording kinds.
class GameSaves
{
public:
    /// Each borrowed, and outlives the saves.
    GameSaves(Galaxy& galaxy, GameEventSystem& gameEvents, GameStats& stats, SyncMonitor& syncMonitor,
              GameRecorder& recorder, GameNotices& notices, SavedGameView& view);

    /// False when nothing could be written, reported in the file-error window; a recording kind without a recording
    /// in progress (as in a playback) writes and reports nothing.
    bool SaveGame(SavedGameKind kind, StringView name, bool announce);

    /// As SaveGame, but only the game's state, or the recording, is written now, into memory: the file is written on
    /// a thread of the saves, so that the frame does not wait for the disk. How the write ended, failed or not, is
    /// told as SaveGame tells it when the frame collects the end. Autosaves, the saves that the player asks for in
    /// play and the automatic recording go this way.
    bool SaveGameInBackground(SavedGameKind kind, StringView name, bool announce);

    /// A save that a player's command asks for, in the background. None, without a word, while another save is being
    /// written or within `commandSaveIntervalTicks` of the same player's last; none, with a notice once a game, while
    /// the folder of the kind holds more than the setting "SavesByCommandFolderMegabytes" allows.
    bool SaveGameByCommand(SavedGameKind kind, StringView name, int senderPlayerIndex);

    /// Ten seconds of game time.
    static constexpr int commandSaveIntervalTicks = 1000;

    /// The recording at the end of its game, to the path, as SaveGameInBackground writes one but unannounced, and
    /// from then on the recorder holds none; a failure to write it is told and counted as every failed save's is.
    bool SaveAutomaticRecording(SavedGameKind kind, StringView path);

    /// Every frame: tells how the writes in the background have ended.
    void CollectBackgroundSaves() { writer.Collect(); }

    /// Before a load, and when a game ends: waits for every write in the background and tells how each ended.
    void FinishBackgroundSaves();

    /// The memory kept for the body of the next save in the background, once the last one is on disk.
    std::size_t GetBodyRoomBytes() const { return bodyRoom.capacity(); }

    /// Into the galaxy that the game has cleared and set running, a saved game or a recording's starting state. False,
    /// after a report, when the file cannot be read or has another version, and when the galaxy still holds a game: a
    /// saved galaxy read over a live one would add every entity and player a second time.
    bool LoadGame(SavedGameKind kind, StringView name);

    /// Reads a saved game's body from the file, then what `readRest` reads after it (a recording's ticks and
    /// commands). A file that cannot be read whole, whose reading makes any report, or that holds what the game
    /// cannot run is refused before the game starts: false, after one report that names the file and the first
    /// place that failed, and the galaxy is left for clearing. `kind` names the file in it: "saved game".
    /// `file`, when given, receives the bytes that were read, those of the file as it was written, or nothing on a
    /// refusal.
    bool ReadGameFile(StringView path, std::string_view kind, const std::function<void(Fields&)>& readRest,
                      std::string* file = nullptr);

    /// The file of the saved game that LoadGame read last, its header and its body: once, for the recording that
    /// begins with the game as it was loaded, and then no more. None where the loaded game sums to another checksum
    /// than the file holds, as under another checksum detail than the save's.
    std::string TakeLoadedFile() { return std::exchange(loadedFile, {}); }

    /// Whether a load whose state sums otherwise than the saved game says is refused; otherwise it is reported, and
    /// the game plays on from what was loaded. Off unless set.
    void SetMismatchRefused(bool isRefused) { isMismatchRefused = isRefused; }

    /// The body of a saved game, in the direction of the fields.
    void DescribeBody(Fields& fields);
    void WriteBody(Fields& fields);
    /// False, after a report, when the body is of another version or the galaxy is refused.
    bool ReadBody(Fields& fields);

    GameSaveInfo BuildGameSaveInfo() const;

    /// The saves and recordings that could not be written, in the background too, since the saves were made.
    int GetFailedSaveCount() const { return failedSaveCount; }

    /// A game has started: the autosave of its first tick is skipped.
    void OnGameStarted();

    /// Every tick: the autosave, when one is due; a connected game's goes among the multiplayer saves.
    void AutoSaveIfDue(bool isConnected);

private:
    /// Where a save of the name goes, with " - copy" added while the engine asks for copies; empty, after the
    /// file-error window, when no file can be made there.
    DynamicString FindSavePath(SavedGameKind kind, DynamicString& fileName);
    /// `cause` is the report of the fault when it was held back to be told with the failure.
    void TellSaveFailed(SavedGameKind kind, StringView path, StringView cause);
    /// `writeRecording` puts the recording into memory, as GameRecorder::WriteToMemory does.
    bool SaveRecordingInBackground(SavedGameKind kind, StringView path, StringView fileName, bool announce,
                                   const std::function<bool(std::string& bytes)>& writeRecording);
    /// The statistics of a save whose body is whole.
    void FinishBackgroundSave(SavedGameKind kind, StringView path, std::string stats);
    /// `tick` is the one whose game the file holds.
    void Announce(SavedGameKind kind, StringView fileName, int tick);
    /// Called with the bytes of a file written in the background, which it may keep as the room of the next.
    using Written = std::function<void(std::string& bytes)>;
    /// A failure is told as the failed save of the kind when `tellsFailure`, and else only reported.
    void WriteInBackground(SavedGameKind kind, StringView path, std::string bytes, bool tellsFailure, Written written,
                           FileSeal seal = FileSeal::None);
    bool LoadSavedGame(StringView path);
    void WriteStatsFile(const FilePath& path);
    void ReadStatsFile(const FilePath& path);
    void DescribeViewPart(Label label, SavedGameView::Part part, Fields& fields);
    StringView GetScenarioBrowsePictureName() const;
    std::uint32_t CalculateSaveCheckSum() const;
    bool MayPlayerSaveNow(int senderPlayerIndex) const;
    bool HasRoomForSavesByCommand(SavedGameKind kind);

    Galaxy& galaxy;
    GameEventSystem& gameEvents;
    GameStats& stats;
    SyncMonitor& syncMonitor;
    GameRecorder& recorder;
    GameNotices& notices;
    SavedGameView& view;

    int firstAutoSaveTick = 0; ///< The tick at which the game started, whose autosave is skipped.

    /// The scenario file that a save's picture was last looked up in, kept so that a save reads no file.
    struct ScenarioPicture
    {
        FixedString<256> fileName;
        GalaxyScenarioFileLocation location = GalaxyScenarioFileLocation::Invalid;
        FixedString<256> browsePictureName;
    };
    mutable std::optional<ScenarioPicture> scenarioPicture;

    /// The tick of each player's last save by command in this game, or none; the last entry stands for any sender
    /// that is no normal player.
    std::array<std::optional<int>, normalPlayerCount + 1> lastCommandSaveTicks;
    bool isFolderFullTold = false;
    bool isMismatchRefused = false;
    int failedSaveCount = 0;
    /// The size of the last game saved or loaded, from which the next save takes its room at once.
    std::size_t lastGameBytes = 0;
    /// The bytes of the last body, and of its statistics, written in the background: the next save's are written
    /// into them.
    std::string bodyRoom;
    std::string statsRoom;
    RecordRunSize entityRunSize;  ///< Of the last body's entities, which the next writes in pieces.
    std::string loadedFile;       ///< Until it is taken.
    bool hasLoadMismatch = false; ///< Of the last body read.
    /// Of the last body read: a save of the loaded game writes another checksum than the one that the body holds.
    bool isCheckSumRewritten = false;
    const HeldReports* heldReports = nullptr; ///< While a file is read: what its reading has reported.
    BackgroundFileWriter writer;              ///< Last, so that it finishes its writes before the rest goes.
};

} // namespace Velk
