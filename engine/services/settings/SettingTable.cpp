#include "engine/services/settings/SettingTable.h"

#include "engine/foundation/records/Enum.h"

#include <algorithm>
#include <array>

namespace Velk
{
namespace
{

using enum SettingKey;
using enum SettingGroup;

// A change of names, types or order needs a new version of the settings file.
constexpr std::array<SettingInfo, enumCount<SettingKey>> settingInfos = {{
    {PlayerName, "PlayerName", u"NewPlayer"},
    {PlayerThemeIndex, "PlayerThemeIndex", -1},
    {PlayerPictureIndex, "PlayerPictureIndex", -1},
    {PlayerColorIndex, "PlayerColorIndex", -1},

    {LastGameAddressConnectedTo, "LastGameAddressConnectedTo", u""},
    {LastGameHostPortConnectedTo, "LastGameHostPortConnectedTo", 6112},
    {GameHostPort, "GameHostPort", 6112},
    {GameBroadcastPort, "GameBroadcastPort", 6000},
    {EnableUPnPPortForwarding, "EnableUPnPPortForwarding", true},

    {VideoAdapterOrdinal, "VideoAdapterOrdinal", 0, Video},
    {VideoIsWindowed, "VideoIsWindowed", false, Video},
    {VideoRefreshRate, "VideoRefreshRate", 60, Video},
    {VideoVerticalSync, "VideoVerticalSync", true, Video},
    {VideoFullScreenWidth, "VideoFullScreenWidth", 1024, Video},
    {VideoFullScreenHeight, "VideoFullScreenHeight", 768, Video},
    {VideoWindowedWidth, "VideoWindowedWidth", 1024, Video},
    {VideoWindowedHeight, "VideoWindowedHeight", 768, Video},
    {VideoMultiSampleType, "VideoMultiSampleType", 2, Video},
    {TextureCompressionEnabled, "TextureCompressionEnabled", true, Video},
    {TextureQualityForShipColor, "TextureQualityForShipColor", 3, Effects},
    {TextureQualityForShipData, "TextureQualityForShipData", 2, Effects},
    {TextureQualityForShipBump, "TextureQualityForShipBump", 0, Effects},
    {TextureQualityForModuleColor, "TextureQualityForModuleColor", 3, Effects},
    {TextureQualityForModuleData, "TextureQualityForModuleData", 2, Effects},
    {TextureQualityForModuleBump, "TextureQualityForModuleBump", 0, Effects},
    {TextureQualityForPlanetColor, "TextureQualityForPlanetColor", 3, Effects},
    {Gamma, "Gamma", 0.5f, Video},

    {SoundMusicVolume, "SoundMusicVolume", 0.3f, Sound},
    {SoundEffectVolume, "SoundEffectVolume", 0.7f, Sound},
    {SoundDialogueVolume, "SoundDialogueVolume", 0.5f, Sound},
    {SoundUIVolume, "SoundUIVolume", 0.3f, Sound},
    {SoundUseHardware, "SoundUseHardware", false, Sound},
    {SoundStopWhenWindowLosesFocus, "SoundStopWhenWindowLosesFocus", true, Sound},
    {ChangeMusicVolumeInBattle, "ChangeMusicVolumeInBattle", true, Sound},
    {SoundStreamBufferSize, "SoundStreamBufferSize", 2000, Sound},

    {NoxServerAddress, "NoxServerAddress", u"localhost"},
    {NoxServerPort, "NoxServerPort", 7000},
    {NoxIsAccountNameSaved, "NoxIsAccountNameSaved", false},
    {NoxAccountName, "NoxAccountName", u""},
    {NoxShowChannelPlayerChanges, "NoxShowChannelPlayerChanges", true},
    {NoxShowFriendChanges, "NoxShowFriendChanges", true},
    {NoxHostGameOnProxyServer, "NoxHostGameOnProxyServer", true},

    {CalculateCheckSumTickFrequency, "CalculateCheckSumTickFrequency", 50},
    {CalculateCheckSumDetail, "CalculateCheckSumDetail", 0},
    {SaveCheckSumSnapShotsInGameTickFrequency, "SaveCheckSumSnapShotsInGameTickFrequency", 0},
    {SaveCheckSumSnapShotsOnSave, "SaveCheckSumSnapShotsOnSave", false},
    {IsCheckSumLoggingOn, "IsCheckSumLoggingOn", false},
    {IsAutoRecordOn, "IsAutoRecordOn", true, UserInterface},
    {IsAutoSaveOn, "IsAutoSaveOn", true, UserInterface},
    {AutoSaveTickFrequency, "AutoSaveTickFrequency", 900},

    {CreateGalaxyForFrontEnd, "VQ_CREATE_GALAXY_FOR_FRONTEND", true},
    {MaxNumDifferentPlanetMeshes, "VQ_MAX_NUM_DIFFERENT_PLANET_MESHES", 5},
    {NumWeaponFireTargetVertexPickAttempts, "VQ_NUM_WEAPON_FIRE_TARGET_VERTEX_PICK_ATTEMPTS", 3},
    {ExhaustTrailUpdateInRealTime, "VQ_EXHAUSTTRAILUPDATEINREALTIME", true},
    {HighestScenarioCompleted, "VQ_HIGHESTSCENARIOCOMPLETED", -1},

    {ModName, "ModName", u""},
    {PrimaryPath, "PrimaryPath", u".\\"},
    {SecondaryPath, "SecondaryPath", u"..\\..\\DataSource\\"},

    {ShowIntroMovies, "ShowIntroMovies", true},
    {ShowOpeningCinematic, "ShowOpeningCinematic", true},
    {NVPerfHUDEnabled, "NVPerfHUDEnabled", false},
    {MeshMock, "MeshMock", false},

    {ShowAsteroids, "ShowAsteroids", true, Effects},
    {ShowElevators, "ShowElevators", true, Effects},
    {ShowDustClouds, "ShowDustClouds", true, Effects},
    {ShowPlanetRings, "ShowPlanetRings", true, Effects},
    {ShowDebris, "ShowDebris", true, Effects},
    {ExhaustTrailDetail, "ExhaustTrailDetail", 1.0f, Effects},
    {ShowConnections, "ShowConnections", true, UserInterface},
    {ShowInfoCards, "ShowInfoCards", true, UserInterface},
    {ShowGravWell, "ShowGravWell", true, UserInterface},
    {ShowNames, "ShowNames", false, UserInterface},
    {ShowTeamColors, "ShowTeamColors", false, UserInterface},
    {ShowMainViewIcons, "ShowMainViewIcons", true, UserInterface},
    {ShowMeshPlayerOwnerIconAlways, "ShowMeshPlayerOwnerIconAlways", true, UserInterface},
    {ShowMeshTeamColor, "ShowMeshTeamColor", true, Effects},

    {IsEmpireWindowStacked, "IsEmpireWindowStacked", false},
    {MaxEmpireWindowStackSize, "MaxEmpireWindowStackSize", 10},
    {AlwaysShowEmpireWindowFleets, "AlwaysShowEmpireWindowFleets", true, UserInterface},
    {ShowEmpireWindowFleets, "ShowEmpireWindowFleets", true, UserInterface},
    {ShowEmpireWindowBackdrop, "ShowEmpireWindowBackdrop", false, UserInterface},
    {ShowEmpireWindowAllies, "ShowEmpireWindowAllies", false, UserInterface},
    {ShowEmpireWindowEnemies, "ShowEmpireWindowEnemies", true, UserInterface},
    {AutoPinPlanets, "AutoPinPlanets", true, UserInterface},
    {AutoPinCapitalShips, "AutoPinCapitalShips", true, UserInterface},
    {AutoPinFrigates, "AutoPinFrigates", false, UserInterface},

    {IsAutoPlaceModuleActive, "IsAutoPlaceModuleActive", false},
    {IsCameraZoomToCursor, "IsCameraZoomToCursor", true},
    {IsCameraFreeRotateEnabled, "IsCameraFreeRotateEnabled", false},
    {AreMouseButtonsSwapped, "AreMouseButtonsSwapped", false},
    {ShowUserInputOnInfoCards, "ShowUserInputOnInfoCards", true, UserInterface},
    {ShowTacticalGrid, "ShowTacticalGrid", false, UserInterface},
    {ShowCargoShipMainViewIcons, "ShowCargoShipMainViewIcons", true, UserInterface},
    {AlwaysAutoPlaceExtractors, "AlwaysAutoPlaceExtractors", true, UserInterface},
    {InvertCameraHorizontalRotation, "InvertCameraHorizontalRotation", false, UserInterface},
    {InvertCameraVerticalRotation, "InvertCameraVerticalRotation", false, UserInterface},
    {ShakeCamera, "ShakeCamera", true, Effects},

    {LastUsedPlayerDefName, "LastUsedPlayerDefName", u"PlayerTech"},
    {SaveStats, "SaveStats", true},
    {SavePlayerStats, "SavePlayerStats", false},
    {SavePlayerEconomyDetails, "SavePlayerEconomyDetails", false},
    {IsGameServerMigrationEnabled, "IsGameServerMigrationEnabled", true},
    {UseColoredSkybox, "UseColoredSkybox", true, Effects},
    {UseDeepSpaceSkybox, "UseDeepSpaceSkybox", true, Effects},
    {EnableAutoStrafe, "EnableAutoStrafe", true, UserInterface},
    {ShowQuickNPCWindow, "ShowQuickNPCWindow", true, UserInterface},
    {AutoStrafeAreaSize, "AutoStrafeAreaSize", 2, UserInterface},
    {AutoStartGame, "AutoStartGame", false},
    {MultiPlayerMaxPauseCount, "MultiPlayerMaxPauseCount", 10},
    {LaggingPlayersToleranceForDropping, "LaggingPlayersToleranceForDropping", 500},
    {SilentPeerTimeOut, "SilentPeerTimeOut", 60},
    {SavesByCommandFolderMegabytes, "SavesByCommandFolderMegabytes", 1024},

    {IsTextureBackgroundLoadingOn, "IsTextureBackgroundLoadingOn", true},
    {IsWatchedFilesOn, "IsWatchedFilesOn", false},
    {IsPostProcessSceneEnabled, "IsPostProcessSceneEnabled", false},
    {IsShipBrighteningEnabled, "IsShipBrighteningEnabled", true},
    {MaxParticleCount, "MaxParticleCount", 6000},
    {MaxParticleSimulationsCount, "MaxParticleSimulationsCount", 2000},
    {MaxAsteroidCount, "MaxAsteroidCount", 10000},
    {MaxDustCloudParticleCount, "MaxDustCloudParticleCount", 5000},

    {LastSinglePlayerSetupTab, "LastSinglePlayerSetupTab", 0},
    {LastSelectedScenarioName, "LastSelectedScenarioName", u""},
    {LastSelectedBuildSpeed, "LastSelectedBuildSpeed", 1},
    {LastSelectedCultureSpeed, "LastSelectedCultureSpeed", 1},
    {LastSelectedIncomeSpeed, "LastSelectedIncomeSpeed", 1},
    {LastSelectedFleetSupply, "LastSelectedFleetSupply", 1},
    {LastSelectedResearchSpeed, "LastSelectedResearchSpeed", 1},
    {LastSelectedShipPhysicsSpeed, "LastSelectedShipPhysicsSpeed", 1},
    {LastSelectedAreTeamsLocked, "LastSelectedAreTeamsLocked", false},
    {LastSelectedArePiratesActive, "LastSelectedArePiratesActive", true},

    {LogOutput, "LogOutput", false},
    {ShowErrors, "ShowErrors", false},
    {PlayInWindow, "PlayInWindow", false},
    {ZoomSensitivity, "ZoomSensitivity", 0.4f, UserInterface},
    {SavedGameFileFormat, "SavedGameFileFormat", 1},
    {RecordedGameFileFormat, "RecordedGameFileFormat", 1},
    {TiledScreenShotSize, "TiledScreenShotSize", 5},
}};

static_assert(std::ranges::equal(settingInfos, EnumValues<SettingKey>(), {}, &SettingInfo::key),
              "Each key needs one row, in order.");

} // namespace

const SettingInfo& GetSettingInfo(SettingKey key)
{
    return settingInfos[int(key)];
}

} // namespace Velk
