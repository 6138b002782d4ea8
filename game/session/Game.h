#pragma once

#include "engine/core/Core.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/HostConnection.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/records/ExeStats.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/session/FrameDrawing.h"
#include "game/session/GameFrontEnd.h"
#include "game/session/GameLoadingSystem.h"
#include "game/session/GameNetwork.h"
#include "game/session/GameNotices.h"
#include "game/session/GameRecorder.h"
#include "game/session/GameSaves.h"
#include "game/session/LocalPlayerNews.h"
#include "game/session/LockstepPacer.h"
#include "game/session/NPCScreenStepsDef.h"
#include "game/session/SavedGameView.h"
#include "game/session/SavedGames.h"
#include "game/session/SelectedEntities.h"
#include "game/session/SyncMonitor.h"
#include "game/session/achievements/Achievements.h"
#include "game/session/events/GameEventSystem.h"
#include "game/session/reload/HotReload.h"
#include "game/session/stats/GameStats.h"

#include <cstdint>
#include <functional>
#include <span>

namespace Velk
{

class DebugMenu2;
struct GameServerMigration;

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
/// the frames and the ticks, and starts and ends games. Its parts do the rest: the frame drawing, the lockstep pacer
/// of the ticks, the saves and the recorder.
class Game final : public Core::Functor, private SyncMonitorOwner, private CommandSession, private HostConnection
{
public:
    static constexpr int speeds[] = {1, 2, 4, 6, 8};

    /// Each borrowed; null for none.
    explicit Game(GameFrontEnd* frontEnd = nullptr, GameNotices* notices = nullptr, SavedGameView* view = nullptr,
                  GameNetwork* network = nullptr);
    ~Game() override;

    /// Borrowed; null for none, a peer alone.
    void SetNetwork(GameNetwork* newNetwork);

    /// The developer menu, which the frames draw over the interface. Borrowed; null for none.
    void SetDebugMenu(DebugMenu2* menu) { debugMenu = menu; }
    DebugMenu2* GetDebugMenu() const { return debugMenu; }

    /// Where the game tells its user what happens.
    GameNotices& GetNotices() const { return *notices; }
    GameFrontEnd& GetFrontEnd() const { return *frontEnd; }

    /// Whether this peer plays a network game.
    bool IsConnected() const override { return network->GetConnectionState() == ClientConnectionState::Connected; }
    bool IsConnectedToHost() const override { return IsConnected(); }

    // The frame.

    /// Loads the game's data; then starts a game when the settings ask for one.
    bool Initialize() override;
    void Shutdown() override;

    /// The front end's update while it shows a screen, otherwise the simulation step, once per unit of speed; then the
    /// developer commands on the selection.
    void Update() override;
    void Render(bool isImmediateFrame) override { drawing.Render(isImmediateFrame); }

    // The parts.

    FrameDrawing& GetDrawing() { return drawing; }
    const FrameDrawing& GetDrawing() const { return drawing; }
    LockstepPacer& GetLockstep() { return lockstep; }
    const LockstepPacer& GetLockstep() const { return lockstep; }
    GameSaves& GetSaves() { return saves; }
    GameRecorder& GetRecorder() { return recorder; }

    // Starting and ending.

    /// The setting `AutoStartGame`: a single player against computer players, on the small random scenario.
    void AutoStart();

    /// Sends the start command of the setups: through the network's session when it takes them, else alone.
    void StartSetUpGame(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup);

    /// A preview of the setup's galaxy: the user on every slot that its map seats, under the lobby's name while logged
    /// in there, else the "PlayerName" setting.
    void StartPreview(const GalaxySetup& galaxySetup);

    /// What the start command does on every peer: a new game generates its galaxy from the setup, for the lobby's
    /// players. A game that is still running ends first, without saving its statistics. False, after a report, when
    /// a saved game cannot be read: the game is then not running.
    bool StartGame(const GameStart& start);
    void EndGame(bool saveStatistics);

    bool IsSessionActive() const { return isSessionActive; }
    bool IsGameRunning() const { return isGameRunning; }

    // Speed and pausing.

    /// Steps through `speeds`; a speed that is not in it stays.
    void ChangeSimulationSpeed(bool faster);
    int GetSimulationSpeed() const { return simulationSpeed; }

    /// Nested, as the lockstep pacer keeps it; an announced change is told in the chat window and begins a new series
    /// of single-step screenshots.
    void SetLocalPause(bool pause, bool announce);

    // The tick.

    /// Advances the whole game by one tick. Only the tick loop calls it.
    void SimulateTick();

    /// A developer's change of the simulation, which runs in the next tick, after that tick's commands. It is this
    /// peer's alone, so a connected game refuses it: false then.
    using DeveloperChange = std::function<void(Galaxy& galaxy)>;
    bool QueueDeveloperChange(DeveloperChange change);

    /// Forgets the changes that have not run, as their makers go.
    void DropDeveloperChanges() { developerChanges.Clear(); }

    // What the game owns.

    Galaxy& GetGalaxy() { return galaxy; }
    CommandSystem& GetCommands() { return commands; }

    /// This program and its data, as peers compare them; filled once the data is loaded.
    const ExeStats& GetExeStats() const { return exeStats; }
    SyncMonitor& GetSyncMonitor() { return syncMonitor; }
    HotReload& GetHotReload() { return hotReload; }
    GameLoadingSystem& GetLoadingScreen() { return loadingScreen; }
    const NPCScreenStepsDef& GetNPCScreenSteps() const { return npcScreenSteps; }

    /// Borrowed; null for none. What ships tell of the selection reaches the user interface through it.
    void SetInterfaceShipNotices(ShipNotices* notices) { localPlayerNews.SetInterfaceNotices(notices); }

    /// Borrowed; null for none. What planets tell the interface reaches it through it.
    void SetInterfacePlanetNotices(PlanetNotices* notices) { localPlayerNews.SetInterfacePlanetNotices(notices); }

    /// Borrowed; null for none. What the players tell the interface of the local player's dealings with them.
    void SetInterfacePlayerNotices(PlayerSystemListener* notices)
    {
        localPlayerNews.SetInterfacePlayerNotices(notices);
    }

    /// Borrowed; null for none. The developer commands act on it.
    void SetSelection(SelectedEntities* newSelection) { selection = newSelection ? newSelection : &inertSelection; }

    /// The local player's game events, which the galaxy's features raise.
    GameEventSystem& GetGameEvents() { return gameEvents; }

    /// The players' statistics of the running game, and the local user's achievements over every game.
    GameStats& GetStats() { return stats; }
    Achievements& GetAchievements() { return achievements; }

private:
    /// One step of a running game, as the lockstep pacer runs it.
    void UpdateSimulation();
    void RunDeveloperChanges();

    /// A tutorial's step looks at what happened since the last tick, before the galaxy's own tick.
    void UpdateTutorial();

    /// After the ticks of a frame, the game of a finished tutorial ends.
    void LeaveFinishedTutorial();

    StringView FindLocalRace(const PlayerSetup& playerSetup) const;
    /// The lobby's name while logged in there, else the "PlayerName" setting.
    StringView GetUserPlayerName() const;
    /// What a started game tells the front end and the user's settings of the local player.
    void OnGameStartedFromCommand(const GameStart& start);
    void TearDownGame(bool saveStatistics);
    /// All that a start which failed has set goes, as at the end of a game, so that the next start finds nothing of
    /// it. Returns false, for the start to return.
    bool AbandonStart();
    /// The lobby of a saved game, or the setup in the file's header when the start brings none.
    PlayerSetup FindSavedGameSetup(const GameStart& start) const;
    /// A loaded game's humans play their own players: their computers stop. Whether any had still played.
    bool HandHumanSlotsToTheirUsers();
    void RaiseGameStartEvent();
    /// The textures that the meshes of the galaxy's entities still wait for arrive before the first tick.
    void PreloadEntityTextures();
    void ShowSystemMessage(StringView text) override;
    void ShowStringMessage(StringView id);

    // SyncMonitorOwner and CommandSession.
    void DescribeSavedGame(Fields& fields) override { saves.DescribeBody(fields); }
    void SendSyncErrorDetected(const SyncErrorInfo& info) override;
    bool AwaitsReportsFrom(int playerIndex) const override { return lockstep.IsPaced(playerIndex); }
    bool SendCommandBytes(std::span<const std::uint8_t> message, bool toAll) override;
    bool IsMigrating() const override { return network->IsMigrating(); }
    bool IsHost() const override { return !IsConnected() || network->IsHost(); }
    int GetHostSlot() const override;
    int GetGrantedTicks() const override { return lockstep.GetGrantedTicks(); }
    int GetTotalGrantedTicks() const override { return lockstep.GetTotalGrantedTicks(); }
    void GrantTicks(int ticks) override { lockstep.GrantTicks(ticks); }
    void StartGameFromCommand(int seed, const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup) override;
    void TogglePaused(int playerIndex) override;
    void SetNetworkPaused(bool isPaused) override { lockstep.SetNetworkPaused(isPaused); }
    void ReportCheckSum(int tick, int playerIndex, std::uint32_t checkSum) override;
    void OnSyncErrorDetected(const SyncErrorInfo& info) override;
    void SaveGame(StringView name, int senderPlayerIndex) override;
    void UpdateMigration(const GameServerMigration& plan) override { network->TakeMigrationPlan(plan); }
    void OnPlayerLeft(int playerIndex) override;
    bool IsPlaybackFullyVisible() const override;

    GameFrontEnd inertFrontEnd;
    GameFrontEnd* frontEnd = &inertFrontEnd;
    GameNotices inertNotices;
    GameNotices* notices = &inertNotices;
    SavedGameView inertView;
    SavedGameView* view = &inertView;
    GameNetwork inertNetwork;
    GameNetwork* network = &inertNetwork;
    DebugMenu2* debugMenu = nullptr;

    SyncMonitor syncMonitor{this};
    CommandSystem commands{this};
    Galaxy galaxy;
    ExeStats exeStats;
    NPCScreenStepsDef npcScreenSteps;

    // The developer tools.
    SelectedEntities inertSelection;
    SelectedEntities* selection = &inertSelection;
    HotReload hotReload{[this](StringView message) { ShowSystemMessage(message); }, nullptr};
    GameLoadingSystem loadingScreen;

    // The session.
    bool isSessionActive = false;
    bool isGameRunning = false;
    DynamicVector<DeveloperChange> developerChanges;
    int simulationSpeed = 1;

    GameEventSystem gameEvents{galaxy, isGameRunning};
    GameStats stats{galaxy};
    Achievements achievements{galaxy, gameEvents, isGameRunning};
    LocalPlayerNews localPlayerNews{gameEvents, achievements};

    // The parts, each over what is above.
    FrameDrawing drawing{galaxy, *frontEnd};
    GameSaves saves{galaxy, gameEvents, stats, syncMonitor, recorder, *notices, *view};
    GameRecorder recorder{saves, commands, syncMonitor, *notices};
    LockstepPacer lockstep{galaxy, commands, syncMonitor, *frontEnd, *network, [this] { SimulateTick(); }};
};

} // namespace Velk
