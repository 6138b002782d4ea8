#pragma once

#include "engine/archive/CacheArchive.h"
#include "engine/core/Core.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedLoopVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/time/Timer.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/records/ExeStats.h"
#include "game/net/transport/sockets/Client.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/session/BountyControlsDef.h"
#include "game/session/GameDrawing.h"
#include "game/session/GameLoadingSystem.h"
#include "game/session/LocalPlayerNews.h"
#include "game/session/SavedGames.h"
#include "game/session/SelectedEntities.h"
#include "game/session/SyncMonitor.h"
#include "game/session/achievements/Achievements.h"
#include "game/session/events/GameEventSystem.h"
#include "game/session/reload/HotReload.h"
#include "game/session/stats/GameStats.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace Velk
{

class DebugMenu2;
struct GameServerMigration;

/// The front end's screens, which the game shows between games.
class GameFrontEnd
{
public:
    virtual ~GameFrontEnd() = default;

    /// While a screen is open, frames update the front end and run no tick.
    virtual bool IsShowingScreen() const { return false; }
    virtual void Update() {}

    /// The escape menu's tab that tells the player that the game waits for the others.
    virtual void ShowWaitingForPlayers(bool /*isShown*/) {}

    /// In every drawn frame, before the scene is drawn.
    virtual void UpdateBeforeDrawing() {}

    /// The galaxy that a shown screen draws behind it; null for the game's own.
    virtual Galaxy* GetScreenGalaxy() { return nullptr; }

    /// A game is about to start: the screen that is open closes.
    virtual void CloseCurrentScreen() {}

    /// A game with a local player has started: the camera without a focus takes the player's first planet, which
    /// becomes the selection (its empire entry opened in a new game), and the HUD is shown afresh for the game.
    virtual void OnGameStarted(Galaxy& /*galaxy*/, bool /*isNewGame*/) {}

    /// The active player is of another race: the HUD's lists of the race empty and hide, the full-screen screens,
    /// the escape menu and the tutorial window close, the bottom bar and an open management panel are built afresh,
    /// and the research screen and the player screen's tabs follow.
    virtual void OnActivePlayerRaceChanged() {}
};

/// The game's connection to the host, as the frames see it.
class GameNetwork
{
public:
    virtual ~GameNetwork() = default;

    /// First in every frame: the connections take in what has arrived.
    virtual void Update() {}

    /// While connected, the ticks that run are those the host grants.
    virtual ClientConnectionState GetConnectionState() const { return ClientConnectionState::Disconnected; }

    /// Hands a command message to the host, or from the host to every peer; false when no connection takes it.
    virtual bool SendCommandBytes(std::span<const std::uint8_t> /*message*/, bool /*toAll*/) { return false; }

    /// Whether this peer hosts the session, and the host's lobby slot.
    virtual bool IsHost() const { return true; }
    virtual int GetHostSlot() const { return -1; }

    /// While the server role passes to another peer.
    virtual bool IsMigrating() const { return false; }

    /// Whether this peer's game server is listening, which makes it the one that grants the ticks.
    virtual bool IsServerRunning() const { return false; }

    /// This peer's network id in the session; 0 for none.
    virtual std::uint32_t GetLocalNetworkId() const { return 0; }

    /// At the host: the latest round trip to the player in seconds, and whether the player's connection has joined.
    virtual float GetPlayerLatency(std::uint32_t /*networkId*/) const { return 0.0f; }
    virtual bool HasClientWithPlayerId(std::uint32_t /*networkId*/) const { return false; }

    /// Every frame of a running game, before its ticks: the hand-over of the server role moves on.
    virtual void UpdateMigration() {}

    /// A network game has ended on this peer, or its player left it.
    virtual void ResetSession() {}

    /// Every peer: the host's latest plan for handing the server role on.
    virtual void TakeMigrationPlan(const GameServerMigration& /*plan*/) {}

    /// Every peer, as the start command runs and before the galaxy is built.
    virtual void OnStartGameExecuted() {}

    /// The name that the user plays under in the lobby; empty when not logged in there.
    virtual StringView GetLobbyPlayerName() const { return {}; }

    /// Takes the setups into the session and sends the start command as the host does; false when there is no session
    /// to take them, and the game sends the command itself.
    virtual bool StartHostedGame(const GalaxySetup& /*galaxySetup*/, const PlayerSetup& /*playerSetup*/)
    {
        return false;
    }
};

/// Where the game tells its user what happens: the chat window's game-system lines and the message window.
class GameNotices
{
public:
    virtual ~GameNotices() = default;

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

/// How a game starts: a new one from a seed, a galaxy setup and the lobby, or a saved or recorded game.
struct GameStart
{
    int seed = 0;
    SavedGameKind savedGameKind = SavedGameKind::Invalid; ///< Invalid for a new game.
    DynamicString savedGameName;
    GalaxySetup galaxySetup; ///< Of a new game.
    /// The lobby: who plays which slot. A saved game started without one (no kind of game) is played by the setup that
    /// it was saved with.
    PlayerSetup playerSetup;
};

/// The one object that runs a copy of the game: it owns the galaxy, the command system and the sync monitor, runs
/// the frames and the ticks, starts and ends games, and saves, loads, records and plays them back.
class Game final : public Core::Functor,
                   private D3D9DeviceChangeCallback,
                   private SyncMonitorOwner,
                   private CommandSession,
                   private GamePostProcessRenderSceneCallback
{
public:
    static constexpr int speeds[] = {1, 2, 4, 6, 8};

    /// The ticks that a connected peer runs in a frame: two while more than this many are granted.
    static constexpr int catchUpGrantedTicks = 100;

    /// A connected peer shows that it waits for the others after more frames than this without a tick.
    static constexpr int idleFramesBeforeWaiting = 100;

    /// What a connected peer's frame did, as the developer overlay shows it.
    enum class FrameKind
    {
        NoTick = 1,
        TwoTicks = 2,
        OneTick = 3
    };

    /// Each borrowed; null for none.
    explicit Game(GameFrontEnd* frontEnd = nullptr, GameNotices* notices = nullptr, SavedGameView* view = nullptr,
                  GameNetwork* network = nullptr);
    ~Game() override;

    /// Borrowed; null for none, a peer alone.
    void SetNetwork(GameNetwork* newNetwork) { network = newNetwork ? newNetwork : &inertNetwork; }

    /// The developer menu, which the frames draw over the interface. Borrowed; null for none.
    void SetDebugMenu(DebugMenu2* menu) { debugMenu = menu; }
    DebugMenu2* GetDebugMenu() const { return debugMenu; }

    /// Where the game tells its user what happens.
    GameNotices& GetNotices() const { return *notices; }
    GameFrontEnd& GetFrontEnd() const { return *frontEnd; }

    /// Whether this peer plays a network game.
    bool IsConnected() const override { return network->GetConnectionState() == ClientConnectionState::Connected; }

    // The frame.

    /// Loads the game's data; then starts a game when the settings ask for one.
    bool Initialize() override;
    void Shutdown() override;

    /// The front end's update while it shows a screen, otherwise the simulation step, once per unit of speed; then the
    /// developer commands on the selection.
    void Update() override;
    /// Draws the scene, then the interface over it; an immediate frame, which a long task draws, leaves out the user
    /// interface, the developer overlay and the developer menu.
    void Render(bool isImmediateFrame) override;

    // Drawing.

    /// Each borrowed; null for none.
    void SetScene(GameScene* newScene) { scene = newScene ? newScene : &inertScene; }
    void SetPostProcess(GamePostProcess* newPostProcess)
    {
        postProcess = newPostProcess ? newPostProcess : &inertPostProcess;
    }
    void SetUserInterface(GameUserInterface* newInterface)
    {
        userInterface = newInterface ? newInterface : &inertUserInterface;
    }
    void SetDeveloperOverlay(GameDeveloperOverlay* overlay)
    {
        developerOverlay = overlay ? overlay : &inertDeveloperOverlay;
    }

    /// The post-process calls it back for each of its passes, which leave out the backgrounds and the view's passes.
    void RenderScene(bool isPostProcessPass) override;
    void RenderInterface(bool isImmediateFrame);

    /// While a box selection is dragged over more than two pixels each way.
    void DrawBoxSelection();

    /// The 2D drawing that follows, up to the painter's next flush, writes its steps into the dump, if any, and lists
    /// its brushes for the developer overlay while its switches are on.
    void BeginPainterSection(File* dump);

    /// Seconds of real time since the current tick began, up to one tick; what the drawing interpolates by.
    float GetTickInterpolationTime() const { return tickInterpolationTime; }

    DebugOverlayText& GetDebugOverlayText() { return debugOverlayText; }

    // The cursor. What the window tree takes never reaches the user interface.

    void OnCursorDown(CursorButton button);
    void OnCursorUp(CursorButton button);

    /// Notches away from the user: above 0 zooms in.
    void OnScrollWheel(float delta);

    /// Once a frame: what lies under the cursor, in the window tree and then in the galaxy.
    void UpdateCursorQuery();

    /// As the latest cursor event left it.
    bool IsCursorButtonDown(CursorButton button) const { return !cursorButtonsUp[int(button)]; }

    // Starting and ending.

    /// The setting `AutoStartGame`: a single player against computer players, on the small random scenario.
    void AutoStart();

    /// What the start command does on every peer: a new game generates its galaxy from the setup, for the lobby's
    /// players. False, after a report, when a saved game cannot be read: the game is then not running.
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

    /// What holds the ticks of a game that runs them by itself: the local pause, unless a connection is under way,
    /// when only the network game's pause does. Only while they are held does a queued single step run.
    bool AreTicksHeld() const;

    /// While paused: one more tick to run on its own.
    void QueueSingleStep() { ++singleStepsQueued; }

    /// A network game that a player paused: the host grants no ticks meanwhile.
    bool IsNetworkPaused() const { return isNetworkPaused; }
    int GetNetworkPauseCount() const { return networkPauseCount; }

    // The tick loop.

    /// One step: the ticks that the host granted, while connected; otherwise one tick, unless paused or a playback
    /// has run out.
    void UpdateSimulation();

    /// Takes off the granted ticks the number to run in this frame: 2, 1 or 0.
    int GetClientTicksToRun();

    /// The host: its own granted ticks at or below which it grants more. It grows with the distance of the player
    /// furthest behind, but by no more than that player's latency.
    int GetGrantThreshold() const;

    /// Half the round trip to the player, in that player's own ticks; 0 for an index that is no player.
    int GetLatencyInTicks(int playerIndex) const;

    /// The host: a player whose reports trail the host's own by more than the tolerance lags, and while one does the
    /// host grants nothing, until that player has fully caught up.
    void UpdateLaggingPlayers();
    bool IsAnyPlayerLagging() const { return isAnyPlayerLagging; }

    /// The host, every five seconds: every peer learns how each player's connection stands.
    void SendPlayerClientInfo();
    int GetGrantedTicks() const override { return grantedTicks; }
    int GetTotalGrantedTicks() const override { return totalGrantedTicks; }
    int GetIdleFrameCount() const { return idleFrameCount; }
    const FixedLoopVector<int, 1000>& GetFrameKinds() const { return frameKinds; }

    /// Real seconds of each of the latest ticks.
    const FixedLoopVector<float, 100>& GetTickDurations() const { return tickDurations; }

    /// Advances the whole game by one tick. Only the tick loop calls it.
    void SimulateTick();

    /// A developer's change of the simulation, which runs in the next tick, after that tick's commands. It is this
    /// peer's alone, so a connected game refuses it: false then.
    using DeveloperChange = std::function<void(Galaxy& galaxy)>;
    bool QueueDeveloperChange(DeveloperChange change);

    /// Forgets the changes that have not run, as their makers go.
    void DropDeveloperChanges() { developerChanges.Clear(); }

    // Saved games.

    /// False when nothing could be written, reported in the file-error window; a recording kind without a recording
    /// in progress (as in a playback) writes and reports nothing.
    bool SaveGame(SavedGameKind kind, StringView name, bool announce);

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

    /// This program and its data, as peers compare them; filled once the data is loaded.
    const ExeStats& GetExeStats() const { return exeStats; }
    SyncMonitor& GetSyncMonitor() { return syncMonitor; }
    HotReload& GetHotReload() { return hotReload; }
    GameLoadingSystem& GetLoadingScreen() { return loadingScreen; }
    const BountyControlsDef& GetBountyControls() const { return bountyControls; }

    /// Borrowed; null for none. The developer commands act on it.
    void SetSelection(SelectedEntities* newSelection) { selection = newSelection ? newSelection : &inertSelection; }

    /// The local player's game events, which the galaxy's features raise.
    GameEventSystem& GetGameEvents() { return gameEvents; }

    /// The players' statistics of the running game, and the local user's achievements over every game.
    GameStats& GetStats() { return stats; }
    Achievements& GetAchievements() { return achievements; }

private:
    /// Hands the mouse's buttons and wheel to the cursor handlers, and the rest of the input to the user interface.
    class CursorInput final : public InputListener
    {
    public:
        explicit CursorInput(Game& game) : game(game) {}

    private:
        void OnKey(int index, Key key, bool isDown) override;
        void OnMouseButton(int index, MouseButton button, bool isDown) override;
        void OnMouseAxis(int index, MouseAxis axis, float value) override;
        void OnGamepadButton(int index, int button, bool isDown) override;
        void OnGamepadAxis(int index, int axis, float value) override;
        void OnGamepadPad(int index, int pad, Point direction) override;

        Game& game;
    };

    void UpdateBeforeDrawing();
    void DrawFrame(bool isImmediateFrame);
    void DrawScenePassSection(ScenePass pass);
    void FlushPainterSection();
    void OnDeviceReset() override;

    void UpdateServer();
    void UpdateClient();
    void RunClientTick();
    void ReportSimulation();
    void UpdateLocal();
    void RunDeveloperChanges();

    /// Asks the device for a screenshot of the frame after a single step, numbered within its series.
    void TakeSingleStepScreenshot();
    void CloseWaitingMenu();
    StringView FindLocalRace(const PlayerSetup& playerSetup) const;
    /// What a started game tells the front end and the user's settings of the local player.
    void OnGameStartedFromCommand(const GameStart& start);
    void TearDownGame(bool saveStatistics);
    /// The lobby of a saved game, or the setup in the file's header when the start brings none.
    PlayerSetup FindSavedGameSetup(const GameStart& start) const;
    /// A loaded game's humans play their own players: their computers stop.
    void HandHumanSlotsToTheirUsers();
    void RaiseGameStartEvent();
    /// The textures that the meshes of the galaxy's entities still wait for arrive before the first tick.
    void PreloadEntityTextures();
    void ResetLockstepState();
    /// Into the galaxy that `StartGame` has cleared and set running. False, after a report, when the file cannot be
    /// read or has another version.
    bool LoadGame(SavedGameKind kind, StringView name);
    bool LoadSavedGame(StringView path);
    void WriteStatsFile(const FilePath& path);
    void ReadStatsFile(const FilePath& path);
    bool ReadSavedGameBody(Fields& fields);
    void WriteSavedGameBody(Fields& fields);
    void DescribeViewPart(Label label, SavedGameView::Part part, Fields& fields);
    std::uint32_t CalculateSaveCheckSum() const;
    void ShowSystemMessage(StringView text) override;
    void ShowStringMessage(StringView id);

    // SyncMonitorOwner and CommandSession.
    void DescribeSavedGame(Fields& fields) override { DescribeSavedGameBody(fields); }
    void SendSyncErrorDetected(const SyncErrorInfo& info) override;
    bool SendCommandBytes(std::span<const std::uint8_t> message, bool toAll) override;
    bool IsMigrating() const override { return network->IsMigrating(); }
    bool IsHost() const override { return !IsConnected() || network->IsHost(); }
    int GetHostSlot() const override;
    void StartGameFromCommand(int seed, const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup) override;
    void TogglePaused(int playerIndex) override;
    void SetNetworkPaused(bool isPaused) override { isNetworkPaused = isPaused; }
    void ReportCheckSum(int tick, int playerIndex, std::uint32_t checkSum) override;
    void OnSyncErrorDetected(const SyncErrorInfo& info) override;
    void SaveGame(StringView name) override;
    void GrantTicks(int ticks) override;
    void UpdateMigration(const GameServerMigration& plan) override { network->TakeMigrationPlan(plan); }
    void OnPlayerLeft(int playerIndex) override;

    GameFrontEnd inertFrontEnd;
    GameFrontEnd* frontEnd = &inertFrontEnd;
    GameNotices inertNotices;
    GameNotices* notices = &inertNotices;
    SavedGameView inertView;
    SavedGameView* view = &inertView;
    GameNetwork inertNetwork;
    GameNetwork* network = &inertNetwork;
    DebugMenu2* debugMenu = nullptr;

    // The frame's drawing and the cursor.
    GameScene inertScene;
    GameScene* scene = &inertScene;
    GamePostProcess inertPostProcess;
    GamePostProcess* postProcess = &inertPostProcess;
    GameUserInterface inertUserInterface;
    GameUserInterface* userInterface = &inertUserInterface;
    GameDeveloperOverlay inertDeveloperOverlay;
    GameDeveloperOverlay* developerOverlay = &inertDeveloperOverlay;
    DebugOverlayText debugOverlayText;
    CursorInput cursorInput{*this};
    std::array<bool, 3> cursorButtonsUp = {true, true, true}; ///< By CursorButton.

    SyncMonitor syncMonitor{this};
    CommandSystem commands{this};
    Galaxy galaxy;
    ExeStats exeStats;
    BountyControlsDef bountyControls;

    // The developer tools.
    SelectedEntities inertSelection;
    SelectedEntities* selection = &inertSelection;
    HotReload hotReload{[this](StringView message) { ShowSystemMessage(message); }, nullptr};
    GameLoadingSystem loadingScreen;

    // The session.
    bool isSessionActive = false;
    bool isGameRunning = false;
    int localPauseCount = 0;
    bool isNetworkPaused = false;
    int networkPauseCount = 0; ///< The pauses of every player of this network game together.
    int singleStepsQueued = 0;
    DynamicVector<DeveloperChange> developerChanges;
    int screenshotFrameIndex = 0; ///< The next screenshot of the series of single steps.
    int screenshotSeriesTick = 0; ///< The tick at which the series began.
    int simulationSpeed = 1;
    int firstAutoSaveTick = 0; ///< The tick at which the game started, whose autosave is skipped.

    GameEventSystem gameEvents{galaxy, isGameRunning};
    GameStats stats{galaxy};
    Achievements achievements{galaxy, gameEvents, isGameRunning};
    LocalPlayerNews localPlayerNews{gameEvents, achievements};

    // The lockstep state.
    int grantedTicks = 0;
    int totalGrantedTicks = 0;
    FixedLoopVector<int, 1000> frameKinds;
    int idleFrameCount = 0;
    bool isWaitingShown = false; ///< The waiting menu has been opened in this game, and is not opened again.
    bool isWaitingMenuOpen = false;
    bool hasRunTick = false;
    bool isAnyPlayerLagging = false;
    float nextClientInfoTime = 0.0f; ///< Real seconds.
    float tickStartTime = 0.0f;
    FixedLoopVector<float, 100> tickDurations;
    Timer tickTimer;
    float simulatedTimeSinceRender = 0.0f;
    float tickInterpolationTime = 0.0f;

    // The recording or the playback.
    int recordingStartTick = -1;
    DynamicString recordingBaseName;
    DynamicString autoRecordPath;
    std::unique_ptr<CacheArchive> initialState;
    DynamicVector<std::uint32_t> tickCheckSums;
    int playbackTicksRemaining = 0;
};

} // namespace Velk
