#pragma once

#include "engine/archive/CacheArchive.h"
#include "engine/core/Core.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/time/Timer.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/session/SavedGames.h"
#include "game/session/SyncMonitor.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Velk
{

/// The front end's screens, which the game shows between games.
class GameFrontEnd
{
public:
    virtual ~GameFrontEnd() = default;

    /// While a screen is open, frames update the front end and run no tick.
    virtual bool IsShowingScreen() const { return false; }
    virtual void Update() {}
};

/// Where the game tells its user what happens: the chat window's game-system lines and the message window.
class GameMessages
{
public:
    virtual ~GameMessages() = default;

    virtual void ShowSystemMessage(StringView /*text*/) {}
    virtual void ShowMessageWindow(StringView /*title*/, StringView /*text*/) {}
};

/// The parts of the presentation that a saved game holds: the camera, the selection, the interface and the HUD.
class SavedGameView
{
public:
    enum class Part
    {
        CameraSystem,
        Selection,
        UserInterface,
        HUD
    };

    virtual ~SavedGameView() = default;

    /// The part's fields, inside its block of the saved game.
    virtual void DescribePart(Part /*part*/, Fields& /*fields*/) {}
};

/// How a game starts: a new one from a seed, or a saved or recorded game.
struct GameStart
{
    int seed = 0;
    SavedGameKind savedGameKind = SavedGameKind::Invalid; ///< Invalid for a new game.
    DynamicString savedGameName;
};

/// The one object that runs a copy of the game: it owns the galaxy, the command system and the sync monitor, runs
/// the frames and the ticks, starts and ends games, and saves, loads, records and plays them back.
class Game final : public Core::Functor, private SyncMonitorOwner, private CommandSession
{
public:
    static constexpr int speeds[] = {1, 2, 4, 6, 8};

    /// Each borrowed; null for none.
    explicit Game(GameFrontEnd* frontEnd = nullptr, GameMessages* messages = nullptr, SavedGameView* view = nullptr);
    ~Game() override;

    // The frame.

    /// Loads the game's data; then starts a game when the settings ask for one.
    bool Initialize() override;
    void Shutdown() override;

    /// The front end's update while it shows a screen; otherwise the simulation step, once per unit of speed.
    void Update() override;
    void Render(bool /*isImmediateFrame*/) override {}

    // Starting and ending.

    /// The setting `AutoStartGame`: a single player against computer players, on the small random scenario.
    void AutoStart();

    /// What the start command does on every peer. False, after a report, when a saved game cannot be read: the
    /// game is then not running.
    bool StartGame(const GameStart& start);
    void EndGame(bool saveStatistics);

    bool IsSessionActive() const { return isSessionActive; }
    bool IsGameRunning() const { return isGameRunning; }

    // Speed and pausing.

    /// Steps through `speeds`; a speed that is not in it stays.
    void ChangeSimulationSpeed(bool faster);
    int GetSimulationSpeed() const { return simulationSpeed; }

    /// Nested: paused while more pauses than unpauses were asked for.
    void SetLocalPause(bool pause, bool announce);
    bool IsPaused() const { return localPauseCount > 0; }

    /// While paused: one more tick to run on its own.
    void QueueSingleStep() { ++singleStepsQueued; }

    // The tick loop.

    /// One step of a game without a network: one tick, unless paused or a playback has run out.
    void UpdateSimulation();

    /// Advances the whole game by one tick. Only the tick loop calls it.
    void SimulateTick();

    // Saved games.

    /// False when nothing could be written.
    bool SaveGame(SavedGameKind kind, StringView name, bool announce);

    /// False, after a report, when the file cannot be read or has another version.
    bool LoadGame(SavedGameKind kind, StringView name);

    /// The body of a saved game, which also begins every recording and every state file.
    void DescribeSavedGameBody(Fields& fields);
    GameSaveInfo BuildGameSaveInfo() const;

    /// Every tick: the autosave, when one is due.
    void AutoSaveIfDue();

    // Recordings.

    void StartRecording();

    /// False when there is no recording or the file cannot be written.
    bool WriteRecording(StringView path);

    /// False, after a report, when the file cannot be read.
    bool StartPlayback(StringView path);
    void StopRecordingAndPlayback();

    /// At the start of every tick.
    void UpdateRecordingTick();

    int GetRecordingStartTick() const { return recordingStartTick; }
    int GetPlaybackTicksRemaining() const { return playbackTicksRemaining; }

    /// The checksum at the start of each recorded tick, in tick order.
    std::span<const std::uint32_t> GetTickCheckSums() const { return tickCheckSums; }
    StringView GetAutoRecordPath() const { return autoRecordPath; }

    // What the game owns.

    Galaxy& GetGalaxy() { return galaxy; }
    CommandSystem& GetCommands() { return commands; }
    SyncMonitor& GetSyncMonitor() { return syncMonitor; }

private:
    void TearDownGame(bool saveStatistics);
    void ResetLockstepState();
    bool LoadSavedGame(StringView path);
    bool ReadSavedGameBody(Fields& fields);
    void WriteSavedGameBody(Fields& fields);
    void DescribeViewPart(Label label, SavedGameView::Part part, Fields& fields);
    std::uint32_t CalculateSaveCheckSum() const;
    void ShowSystemMessage(StringView text) override;
    void ShowStringMessage(StringView id);

    // SyncMonitorOwner and CommandSession.
    void DescribeSavedGame(Fields& fields) override { DescribeSavedGameBody(fields); }
    void SaveGame(StringView name) override;

    GameFrontEnd inertFrontEnd;
    GameFrontEnd* frontEnd = &inertFrontEnd;
    GameMessages inertMessages;
    GameMessages* messages = &inertMessages;
    SavedGameView inertView;
    SavedGameView* view = &inertView;

    SyncMonitor syncMonitor{this};
    CommandSystem commands{this};
    Galaxy galaxy;

    // The session.
    bool isSessionActive = false;
    bool isGameRunning = false;
    int localPauseCount = 0;
    int singleStepsQueued = 0;
    int simulationSpeed = 1;
    int firstAutoSaveTick = 0; ///< The tick at which the game started, whose autosave is skipped.

    // The lockstep state.
    int grantedTicks = 0;
    int totalGrantedTicks = 0;
    Timer tickTimer;
    float simulatedTimeSinceRender = 0.0f;

    // The recording or the playback.
    int recordingStartTick = -1;
    DynamicString recordingBaseName;
    DynamicString autoRecordPath;
    std::unique_ptr<CacheArchive> initialState;
    DynamicVector<std::uint32_t> tickCheckSums;
    int playbackTicksRemaining = 0;
};

} // namespace Velk
