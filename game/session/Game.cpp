#include "game/session/Game.h"

#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/services/WatchedFiles.h"
#include "engine/services/settings/SettingTable.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/look/WindowImpl.h"
#include "game/effects/ExhaustTrailDef.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IMesh.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/net/commands/flow/StartGameCommand.h"
#include "game/net/commands/flow/SyncErrorDetectedCommand.h"
#include "game/particles/ParticleSystem.h"
#include "game/planets/asteroids/AsteroidBelt.h"
#include "game/planets/asteroids/AsteroidDefs.h"
#include "game/planets/dust/DustCloudDefs.h"
#include "game/planets/dust/DustClouds.h"
#include "game/planets/pipclouds/PipCloudBrushes.h"
#include "game/player/IPlayer.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/NameSystem.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/DeveloperCommands.h"
#include "platform/os/Process.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <variant>

namespace Velk
{
namespace
{

/// Room for the clumps of a long game before the list grows.
constexpr int reservedClumps = 10000;

/// Particles advance in steps of this many ticks.
constexpr int particleTicks = 5;
constexpr float particleStepSeconds = 0.05f;

/// The room that the setting asks for, held to the bounds of the setting, which a value set since its file was read
/// may lie beyond; such a value is reported.
int GetBoundedCapacity(SettingKey key)
{
    const auto& bounds = std::get<BoundedSetting<int>>(GetSettingInfo(key).defaultValue);
    const int asked = Settings::Get().GetInt(key);
    const int bounded = std::clamp(asked, bounds.least, bounds.most);
    if (bounded != asked)
        ReportWarning("The setting %s is %d, outside %d to %d: %d is used.\n", Settings::GetKeyName(key), asked,
                      bounds.least, bounds.most, bounded);
    return bounded;
}

} // namespace

Game::Game(GameFrontEnd* frontEnd, GameNotices* notices, SavedGameView* view, GameNetwork* network)
    : frontEnd(frontEnd ? frontEnd : &inertFrontEnd), notices(notices ? notices : &inertNotices),
      view(view ? view : &inertView), network(network ? network : &inertNetwork)
{
    localPlayerNews.Install(galaxy);
    SetPresentationHook(galaxy, &GalaxyPresentation::gameEventLog, &gameEvents);
    galaxy.SetHostConnection(this);
}

Game::~Game()
{
    if (isSessionActive)
        EndGame(false);
    SetPresentationHook(galaxy, &GalaxyPresentation::gameEventLog, nullptr);
    LocalPlayerNews::Uninstall(galaxy);
}

void Game::SetNetwork(GameNetwork* newNetwork)
{
    network = newNetwork ? newNetwork : &inertNetwork;
    lockstep.SetNetwork(*network);
}

bool Game::Initialize()
{
    // The widgets made from here on take their brushes and measures from it.
    WindowImpl::Get().RegisterDefs(WindowDefs::Get());
    BrushAnimationSystem::Get().Load();
    PlayerThemesDef::Get().Load();
    PlayerPicturesDef::Get().Load();
    PipCloudBrushes::Get().LoadBrushLayout();

    // Each pool takes the local room before the definitions that fill it.
    AsteroidPool::Get().Init(GetBoundedCapacity(SettingKey::MaxAsteroidCount));
    AsteroidDefs::Get().Load();
    ExhaustTrailDef::Get().Load();
    DustParticlePool::Get().Init(GetBoundedCapacity(SettingKey::MaxDustCloudParticleCount));
    DustCloudDefs::Get().Load();

    commands.ReserveClumps(reservedClumps);
    LoadGameplayConstants();
    // The pools of the effects' particles take the local room; without them no explosion, shot or exhaust shows.
    ParticleSystem::Get().Initialize();
    npcScreenSteps.Register();

    NameSystem::Get().Build();
    ExplosionEffectDefs::Get().Load();

    EntitySystem& entities = EntitySystem::Get();
    entities.LoadAllDefinitions();
    entities.GetConstDefNames().ReportMissing(entities);
    GameEventSystem::LoadDefinitions();
    GalaxyScenarioDef::Get().Load();
    achievements.Initialize();
    exeStats.Fill();
    loadingScreen.RegisterDef();
    loadingScreen.SetOnHidden([this] { hotReload.RegisterWatchedFiles(); });
    hotReload.RegisterWatchedFiles();
    drawing.ListenToDevice();
    AutoStart();
    return true;
}

void Game::AutoStart()
{
    const Settings& settings = Settings::Get();
    if (!settings.GetBool(SettingKey::AutoStartGame))
        return;

    GalaxySetup galaxySetup;
    galaxySetup.scenarioFileName = u"Random-Small";
    galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
    GalaxyScenario scenario;
    scenario.Load(galaxySetup.scenarioFileName.View(), galaxySetup.scenarioFileLocation);

    PlayerSetup playerSetup;
    playerSetup.SetupSinglePlayer(scenario, GetUserPlayerName(), settings.GetInt(SettingKey::PlayerThemeIndex),
                                  settings.GetInt(SettingKey::PlayerPictureIndex),
                                  settings.GetInt(SettingKey::PlayerColorIndex));
    StartSetUpGame(galaxySetup, playerSetup);
}

void Game::StartSetUpGame(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup)
{
    if (network->StartHostedGame(galaxySetup, playerSetup))
        return;
    StartGameCommand start;
    start.randomStreamSeed = RandomStreams::Get().simulation.GetState();
    start.galaxySetup = galaxySetup;
    start.playerSetup = playerSetup;
    commands.SendCommand(start);
}

void Game::StartPreview(const GalaxySetup& galaxySetup)
{
    const Settings& settings = Settings::Get();
    PlayerSetup playerSetup;
    playerSetup.SetupRandomizerGame(GetUserPlayerName(), settings.GetInt(SettingKey::PlayerThemeIndex),
                                    settings.GetInt(SettingKey::PlayerPictureIndex),
                                    settings.GetInt(SettingKey::PlayerColorIndex));
    StartSetUpGame(galaxySetup, playerSetup);
}

StringView Game::GetUserPlayerName() const
{
    const StringView lobbyName = network->GetLobbyPlayerName();
    return lobbyName.empty() ? Settings::Get().GetString(SettingKey::PlayerName) : lobbyName;
}

void Game::Shutdown()
{
    if (isSessionActive)
        EndGame(false);
    commands.Reset();
    WatchedFiles::Get().Clear();
    BrushAnimationSystem::Get().ReleaseTextures();
    drawing.StopListeningToDevice();
    WindowImpl::Get().UnregisterDefs(WindowDefs::Get());
}

void Game::Update()
{
    saves.CollectBackgroundSaves();
    network->Update();
    if (frontEnd->IsShowingScreen())
        frontEnd->Update();
    else
    {
        // A connected game runs at the pace of the host's grants.
        const int steps = IsConnected() ? 1 : simulationSpeed;
        for (int step = 0; step < steps; ++step)
            UpdateSimulation();
    }
    DeveloperCommands(DebugMenu::Get())
        .RunDeveloperCommands(selection->GetSelectedEntities(), galaxy.GetPlayerSystem().GetActivePlayer());

    // The sound system lies below the developer's switches: it takes "Stop all sounds" as one request, and the
    // switch goes off again, so that each choice stops the sounds once.
    if (std::exchange(DebugSwitches::Get().stopAllSounds, false))
        SoundSystem::Get().RequestStopAll();
}

bool Game::StartGame(const GameStart& start)
{
    // A game still running ends first, as when a start command arrives during it: what the next one reads or
    // generates goes into a cleared galaxy, as at the program's start.
    if (isSessionActive)
        EndGame(false);
    GameClock::Get().Reset();
    simulationSpeed = 1;
    stats.Reset();
    isSessionActive = true;
    commands.SetGalaxy(&galaxy);
    // No constants file holds the step in which computer players bid: it is the bounty controls' small step.
    GameplayConstantsSystem::Get().bountyStep = npcScreenSteps.changeBountyButtonPressAmount.smallAmount;

    const bool isNewGame = start.savedGameKind == SavedGameKind::Invalid;
    // A saved game stays as its file holds it unless a lobby gave it options and seats, or its humans take their
    // players back from the computers.
    bool isLoadedAsSaved = false;
    PlayerSystem& players = galaxy.GetPlayerSystem();
    // Over the network the local user's slot is the one that holds this peer's network id.
    std::optional<std::uint32_t> networkId;
    if (IsConnected())
        networkId = network->GetLocalNetworkId();
    players.SetActivePlayerFromSetup(isNewGame ? start.playerSetup : FindSavedGameSetup(start), networkId);
    LocalPlayer::Get().SetIndex(players.GetActivePlayerIndex());
    if (isNewGame)
    {
        RandomStreams::Get().simulation.SetSeed(start.seed);
        if (!galaxy.StartNewGame(start.galaxySetup))
            return AbandonStart();
    }
    else
    {
        galaxy.StartRunning();
        if (!saves.LoadGame(start.savedGameKind, start.savedGameName))
            return AbandonStart();
        const bool isHandedOver = HandHumanSlotsToTheirUsers();
        isLoadedAsSaved = !isHandedOver && start.playerSetup.GetType() == PlayerSetupType::None;
    }
    std::string loadedFile = saves.TakeLoadedFile();
    saves.OnGameStarted();

    if (!IsRecordingKind(start.savedGameKind))
    {
        // A saved game started without a lobby keeps the options that it was saved with.
        if (!isNewGame && start.playerSetup.GetType() != PlayerSetupType::None)
            galaxy.SetGameOptions(start.galaxySetup.gameOptions);
        // A tutorial's steps change the game on the user's real time and clicks, which no playback repeats.
        if (galaxy.GetSetup().tutorialType == GalaxyTutorial::noTutorial)
            recorder.Start(IsConnected(), isLoadedAsSaved ? std::move(loadedFile) : std::string());
    }
    // Each mesh that the new game loaded moves the loading screen's bar on, and is watched from now on.
    MeshSystem::Get().CreatePendingRenderData(loadingScreen);
    PreloadEntityTextures();
    hotReload.RegisterWatchedFiles();
    isGameRunning = true;
    if (LocalPlayer::Get().HasPlayer())
    {
        drawing.OnGameStarted(isNewGame);
        syncMonitor.OpenLog();
    }
    if (isNewGame && galaxy.GetSetup().tutorialType == -1)
        RaiseGameStartEvent();
    galaxy.SetHideLoadScreenPending();
    return true;
}

void Game::PreloadEntityTextures()
{
    for (const EntityType type : EnumValues<EntityType>())
    {
        for (Entity* entity : galaxy.GetEntities(type))
        {
            IMesh* meshPart = entity->GetIMesh();
            if (Mesh* mesh = meshPart ? meshPart->GetMesh() : nullptr)
                mesh->CompleteTextureLoads();
        }
    }
}

PlayerSetup Game::FindSavedGameSetup(const GameStart& start) const
{
    if (start.playerSetup.GetType() != PlayerSetupType::None)
        return start.playerSetup;
    PlayerSetup setup;
    // The load reads the header again, and says once what is wrong with a damaged file.
    const HeldReports quiet;
    ReadSavedGameHeader(start.savedGameKind, start.savedGameName, setup);
    return setup;
}

bool Game::HandHumanSlotsToTheirUsers()
{
    bool isHandedOver = false;
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    for (int k = 0; k < normalPlayerCount; ++k)
    {
        Entity* player = players.GetNormalPlayer(k);
        if (!player || players.GetCurrentSetup().slots[k].status != PlayerSetupSlotStatus::Human)
            continue;
        PlayerAI& ai = player->GetIPlayer()->GetAI();
        isHandedOver = isHandedOver || ai.IsPlayerAIControlActive() || ai.IsUnitAIControlActive();
        ai.SetPlayerAIControlActive(false);
        ai.SetUnitAIControlActive(false);
    }
    return isHandedOver;
}

void Game::RaiseGameStartEvent()
{
    Entity* localPlayer = galaxy.GetPlayerSystem().GetActivePlayer();
    Entity* homePlanet = localPlayer ? localPlayer->GetIPlayer()->GetHomePlanet() : nullptr;
    if (!homePlanet)
        return;
    StringSystem& strings = StringSystem::Get();
    const DynamicString details =
        Format(strings.GetString(u"IDS_GAMEMESSAGE_GAMESTARTDETAILS"), GetEntityName(*homePlanet));
    gameEvents.AddGameEvent(GameEvent::WithDetails(
        GameEventType::GameStart, strings.GetString(u"IDS_GAMEMESSAGE_GAMESTART"), homePlanet, details));
}

void Game::EndGame(bool saveStatistics)
{
    saves.FinishBackgroundSaves();
    isSessionActive = false;
    lockstep.ReleasePauses();
    developerChanges.Clear();
    if (isGameRunning)
    {
        notices->OnGameEnding();
        TearDownGame(saveStatistics);
    }
    // The tear-down writes the automatic recording: it is whole before the screens list the user's files.
    saves.FinishBackgroundSaves();
    commands.Reset();
    gameEvents.Reset();
}

bool Game::AbandonStart()
{
    TearDownGame(false);
    EndGame(false);
    return false;
}

void Game::TearDownGame(bool saveStatistics)
{
    if (saveStatistics && Settings::Get().GetBool(SettingKey::SavePlayerStats))
        stats.WritePlayerStatsFile();
    lockstep.CloseWaitingMenu();
    drawing.OnGameEnding();
    galaxy.Clear(saveStatistics);
    // The recording needs nothing of the galaxy, and takes as much memory again as its checksums: the galaxy's goes
    // back to the system first, so that the end of a long game does not hold both.
    Os::ReturnFreeMemory();
    recorder.Stop();
    syncMonitor.Reset();
    LocalPlayer::Get().SetIndex(LocalPlayer::none);
    isGameRunning = false;
    lockstep.Reset();
}

void Game::ChangeSimulationSpeed(bool faster)
{
    const int* found = std::find(std::begin(speeds), std::end(speeds), simulationSpeed);
    if (found == std::end(speeds))
        return;

    const int index = int(found - std::begin(speeds)) + (faster ? 1 : -1);
    const int newSpeed = speeds[std::clamp(index, 0, int(std::size(speeds)) - 1)];
    if (newSpeed == simulationSpeed)
        return;
    simulationSpeed = newSpeed;
    ShowSystemMessage(Format(StringSystem::Get().GetString(u"IDS_CHANGEGAMESPEED"), simulationSpeed));
}

void Game::SetLocalPause(bool pause, bool announce)
{
    lockstep.SetLocalPause(pause);
    if (!announce)
        return;
    ShowStringMessage(lockstep.AreTicksHeld() ? u"IDSPaused" : u"IDSUnpaused");
    lockstep.StartScreenshotSeries();
}

void Game::UpdateSimulation()
{
    if (!isGameRunning)
        return;
    achievements.Update();
    lockstep.Step(recorder.HasPlaybackRunOut());
    LeaveFinishedTutorial();
}

void Game::LeaveFinishedTutorial()
{
    // Never inside a tick: leaving ends the game and clears the galaxy that the tick runs.
    if (isGameRunning && galaxy.GetTutorial().IsFinished())
        network->ExitGameToFrontEnd();
}

void Game::StartGameFromCommand(int seed, const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup)
{
    network->OnStartGameExecuted();
    if (isSessionActive)
        EndGame(false);
    GameStart start;
    start.seed = seed;
    start.savedGameKind = SavedGameKind(galaxySetup.savedGameType);
    start.savedGameName = DynamicString(galaxySetup.savedGameFileName.View());
    start.galaxySetup = galaxySetup;
    start.playerSetup = playerSetup;
    frontEnd->CloseCurrentScreen();
    loadingScreen.ShowLoadScreen(FindLocalRace(playerSetup));
    // Every game starts with damage and ship slots as the rules have them, whatever the last one switched.
    DebugSwitches& switches = DebugSwitches::Get();
    switches.damageDisabled = false;
    switches.noSlotRestrictions = false;
    if (StartGame(start))
    {
        OnGameStartedFromCommand(start);
        // With the galaxy running and the camera placed, a tutorial opens its first step.
        if (galaxy.GetPlayerSystem().GetActivePlayerIndex() != LocalPlayer::none)
            galaxy.GetTutorial().BuildScripts(galaxy.GetSetup().tutorialType);
    }
    // Without a connection the galaxy's first tick closes the screen.
    if (IsConnected())
        loadingScreen.HideLoadScreen();
}

void Game::OnGameStartedFromCommand(const GameStart& start)
{
    Entity* localPlayer = galaxy.GetPlayerSystem().GetActivePlayer();
    if (!localPlayer)
        return;
    const bool isNewGame = start.savedGameKind == SavedGameKind::Invalid;
    drawing.OnGameStartedFromCommand(isNewGame);
    frontEnd->OnGameStarted(galaxy, isNewGame);
    Settings::Get().SetLastUsedPlayerDefName(localPlayer->GetDefinition().GetName().GetName());
}

StringView Game::FindLocalRace(const PlayerSetup& playerSetup) const
{
    std::optional<std::uint32_t> networkId;
    if (IsConnected())
        networkId = network->GetLocalNetworkId();
    for (const PlayerSetupSlot& slot : playerSetup.slots)
    {
        if (slot.IsLocalUserSlot(networkId))
            return slot.actualRace.GetName();
    }
    return {};
}

int Game::GetHostSlot() const
{
    return IsConnected() ? network->GetHostSlot() : LocalPlayer::Get().GetIndex();
}

bool Game::SendCommandBytes(std::span<const std::uint8_t> message, bool toAll)
{
    return network->SendCommandBytes(message, toAll);
}

void Game::TogglePaused(int playerIndex)
{
    if (IsHost())
        lockstep.TogglePaused(playerIndex);
}

void Game::SaveGame(StringView name, int senderPlayerIndex)
{
    saves.SaveGameByCommand(IsConnected() ? SavedGameKind::SaveMultiPlayer : SavedGameKind::SaveSinglePlayer, name,
                            senderPlayerIndex);
}

void Game::ReportCheckSum(int tick, int playerIndex, std::uint32_t checkSum)
{
    syncMonitor.OnSimulationUpdated(tick, playerIndex, checkSum);
}

void Game::OnSyncErrorDetected(const SyncErrorInfo& info)
{
    syncMonitor.OnSyncErrorDetected(info, galaxy);
}

void Game::SendSyncErrorDetected(const SyncErrorInfo& info)
{
    SyncErrorDetectedCommand command;
    command.info = info;
    commands.SendCommand(command);
}

void Game::OnPlayerLeft(int playerIndex)
{
    PlayerSystem& players = galaxy.GetPlayerSystem();
    Entity* player = players.GetNormalPlayer(playerIndex);
    if (!player)
        return;
    players.SetSlotNetworkPlayerId(playerIndex, 0);
    player->GetIPlayer()->GetAI().TakeOverPlayer();
}

void Game::SimulateTick()
{
    GameClock& clock = GameClock::Get();
    drawing.OnTickStarted();
    recorder.UpdateTick();
    commands.ExecuteSimulationCommandClump();
    RunDeveloperChanges();
    UpdateTutorial();
    const bool isFirstTick = galaxy.IsHideLoadScreenPending();
    galaxy.Update();
    if (isFirstTick && loadingScreen.IsShown())
        loadingScreen.HideLoadScreen();

    syncMonitor.UpdateCheckSum(galaxy);
    syncMonitor.SaveSnapShotIfDue(galaxy);
    syncMonitor.WriteLogLine(galaxy);
    stats.Update();
    gameEvents.Update();
    saves.AutoSaveIfDue(IsConnected());

    if (clock.IsDue(particleTicks))
        ParticleSystem::Get().AddPendingTime(particleStepSeconds);

    clock.AdvanceTick();
    drawing.OnTickSimulated(float(GameClock::secondsPerTick));
}

void Game::UpdateTutorial()
{
    if (galaxy.GetSetup().tutorialType == GalaxyTutorial::noTutorial || !galaxy.IsRunning())
        return;
    GalaxyTutorial& tutorial = galaxy.GetTutorial();
    tutorial.Update();
    tutorial.ClearEvents();
}

bool Game::QueueDeveloperChange(DeveloperChange change)
{
    if (IsConnected())
        return false;
    developerChanges.PushBack(std::move(change));
    return true;
}

void Game::RunDeveloperChanges()
{
    // A change may queue another, which waits for the next tick.
    DynamicVector<DeveloperChange> due = std::move(developerChanges);
    developerChanges.Clear();
    for (DeveloperChange& change : due)
        change(galaxy);
}

bool Game::IsPlaybackFullyVisible() const
{
    const GameModeSystem& mode = GameModeSystem::Get();
    return mode.IsPlayback() && mode.playbackShowsAll;
}

void Game::ShowSystemMessage(StringView text)
{
    notices->ShowSystemMessage(text);
}

void Game::ShowStringMessage(StringView id)
{
    ShowSystemMessage(StringSystem::Get().GetString(id));
}

} // namespace Velk
