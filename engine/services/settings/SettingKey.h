/*
 * Numbers the settings from 0 without gaps, so that a key doubles as the position of its row in
 * the settings table. A new key therefore needs a row at the same place there, and moving one
 * moves the numbers of those after it. The second enumeration sorts the settings into groups,
 * which the rows assign.
 */
#pragma once

namespace Velk
{

/// The user's settings, in the order of their file. SettingTable.cpp gives each its name, type and default.
enum class SettingKey
{
    // Set to -1 so that the first real setting gets 0. It has no row, so it must not be passed to
    // GetSettingInfo.
    Invalid = -1,
    PlayerName,
    // -1 stands for no choice yet. Themes and pictures go up to 100 and colours up to 9, one less
    // than their counts.
    PlayerThemeIndex,
    PlayerPictureIndex,
    PlayerColorIndex,

    LastGameAddressConnectedTo,
    LastGameHostPortConnectedTo,
    GameHostPort,
    GameBroadcastPort,
    EnableUPnPPortForwarding,

    VideoAdapterOrdinal,
    VideoIsWindowed,
    VideoRefreshRate,
    VideoVerticalSync,
    VideoFullScreenWidth,
    VideoFullScreenHeight,
    VideoWindowedWidth,
    VideoWindowedHeight,
    VideoMultiSampleType,
    TextureCompressionEnabled,
    // The texture qualities run from 0 to 3 and belong to Effects, although the settings around
    // them belong to Video. Colour textures start at 3, data at 2 and bump at 0.
    TextureQualityForShipColor,
    TextureQualityForShipData,
    TextureQualityForShipBump,
    TextureQualityForModuleColor,
    TextureQualityForModuleData,
    TextureQualityForModuleBump,
    TextureQualityForPlanetColor,
    Gamma,

    SoundMusicVolume,
    SoundEffectVolume,
    SoundDialogueVolume,
    SoundUIVolume,
    SoundUseHardware,
    SoundStopWhenWindowLosesFocus,
    ChangeMusicVolumeInBattle,
    SoundStreamBufferSize,

    NoxServerAddress,
    NoxServerPort,
    NoxIsAccountNameSaved,
    NoxAccountName,
    NoxShowChannelPlayerChanges,
    NoxShowFriendChanges,
    NoxHostGameOnProxyServer,

    CalculateCheckSumTickFrequency,
    CalculateCheckSumDetail,
    SaveCheckSumSnapShotsInGameTickFrequency,
    SaveCheckSumSnapShotsOnSave,
    IsCheckSumLoggingOn,
    // This switch and IsAutoSaveOn belong to UserInterface, but AutoSaveTickFrequency has no group
    // smaller than All.
    IsAutoRecordOn,
    IsAutoSaveOn,
    AutoSaveTickFrequency,

    // From here to HighestScenarioCompleted, the labels in the settings file differ from the key
    // names and begin with "VQ_".
    CreateGalaxyForFrontEnd,
    MaxNumDifferentPlanetMeshes,
    NumWeaponFireTargetVertexPickAttempts,
    ExhaustTrailUpdateInRealTime,
    HighestScenarioCompleted,

    ModName,
    PrimaryPath,
    SecondaryPath,

    ShowIntroMovies,
    ShowOpeningCinematic,
    NVPerfHUDEnabled,
    MeshMock,

    ShowAsteroids,
    ShowElevators,
    ShowDustClouds,
    ShowPlanetRings,
    ShowDebris,
    ExhaustTrailDetail,
    ShowConnections,
    ShowInfoCards,
    ShowGravWell,
    ShowNames,
    ShowTeamColors,
    ShowMainViewIcons,
    ShowMeshPlayerOwnerIconAlways,
    ShowMeshTeamColor,

    IsEmpireWindowStacked,
    MaxEmpireWindowStackSize,
    AlwaysShowEmpireWindowFleets,
    ShowEmpireWindowFleets,
    ShowEmpireWindowBackdrop,
    ShowEmpireWindowAllies,
    ShowEmpireWindowEnemies,
    AutoPinPlanets,
    AutoPinCapitalShips,
    AutoPinFrigates,

    // The first four of this block have no group smaller than All. Those after them belong to
    // UserInterface, except ShakeCamera, which belongs to Effects.
    IsAutoPlaceModuleActive,
    IsCameraZoomToCursor,
    IsCameraFreeRotateEnabled,
    AreMouseButtonsSwapped,
    ShowUserInputOnInfoCards,
    ShowTacticalGrid,
    ShowCargoShipMainViewIcons,
    AlwaysAutoPlaceExtractors,
    InvertCameraHorizontalRotation,
    InvertCameraVerticalRotation,
    ShakeCamera,

    LastUsedPlayerDefName,
    SaveStats,
    SavePlayerStats,
    SavePlayerEconomyDetails,
    IsGameServerMigrationEnabled,
    UseColoredSkybox,
    UseDeepSpaceSkybox,
    EnableAutoStrafe,
    ShowQuickNPCWindow,
    AutoStrafeAreaSize,
    AutoStartGame,
    MultiPlayerMaxPauseCount,
    LaggingPlayersToleranceForDropping,
    SilentPeerTimeOut,             ///< Seconds after which a peer that sends nothing is dropped from a network game.
    SavesByCommandFolderMegabytes, ///< No save that a player's command asks for is made while its folder holds more.

    IsTextureBackgroundLoadingOn,
    // Read by WatchedFiles::Start. It is off by default, and then no worker runs and added files
    // are ignored.
    IsWatchedFilesOn,
    IsPostProcessSceneEnabled,
    IsShipBrighteningEnabled,
    // For this and the next, the default is also the least value, so the settings file can only
    // raise them: 4000 here becomes 6000.
    MaxParticleCount,
    MaxParticleSimulationsCount,
    MaxAsteroidCount,
    MaxDustCloudParticleCount,

    LastSinglePlayerSetupTab,
    LastSelectedScenarioName,
    LastSelectedBuildSpeed,
    LastSelectedCultureSpeed,
    LastSelectedIncomeSpeed,
    LastSelectedFleetSupply,
    LastSelectedResearchSpeed,
    LastSelectedShipPhysicsSpeed,
    LastSelectedAreTeamsLocked,
    LastSelectedArePiratesActive,

    LogOutput,
    ShowErrors,
    PlayInWindow, ///< The game program opens a window unless told to play headless.
    ZoomSensitivity,
    SavedGameFileFormat,
    RecordedGameFileFormat,
    TiledScreenShotSize,

    // Must stay last: as the numbering starts at 0, its value is the number of settings.
    Count
};

/// The settings that are restored to their defaults together.
enum class SettingGroup
{
    // Also what a row gets when it names no group, as PlayerName does.
    All,
    Video,
    Sound,
    Effects,
    UserInterface
};

} // namespace Velk
