/*
 * Holds one constant row for each setting: key, label in the settings file, default with its
 * bounds, and group. The kind of default picks the type: true or false makes a switch, Int and
 * Float make bounded numbers, and a u"" literal makes a text. The three numbers of a bounded one
 * are default, least and most, so a port of 70000 in the file is held to 65535. The table is built
 * at compile time and never changes, and GetSettingInfo is the way in from outside.
 */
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
using Int = BoundedSetting<int>;
using Float = BoundedSetting<float>;

// A change of names, types or order needs a new version of the settings file.
constexpr std::array<SettingInfo, enumCount<SettingKey>> settingInfos = {{
    {PlayerName, "PlayerName", u"NewPlayer"},
    {PlayerThemeIndex, "PlayerThemeIndex", Int{-1, -1, profileImageCount - 1}},
    {PlayerPictureIndex, "PlayerPictureIndex", Int{-1, -1, profileImageCount - 1}},
    {PlayerColorIndex, "PlayerColorIndex", Int{-1, -1, profileColorCount - 1}},

    {LastGameAddressConnectedTo, "LastGameAddressConnectedTo", u""},
    {LastGameHostPortConnectedTo, "LastGameHostPortConnectedTo", Int{6112, 0, 65535}},
    {GameHostPort, "GameHostPort", Int{6112, 0, 65535}},
    {GameBroadcastPort, "GameBroadcastPort", Int{6000, 0, 65535}},
    {EnableUPnPPortForwarding, "EnableUPnPPortForwarding", true},

    {VideoAdapterOrdinal, "VideoAdapterOrdinal", Int{0, 0, 15}, Video},
    {VideoIsWindowed, "VideoIsWindowed", false, Video},
    {VideoRefreshRate, "VideoRefreshRate", Int{60, 0, 1000}, Video},
    {VideoVerticalSync, "VideoVerticalSync", true, Video},
    {VideoFullScreenWidth, "VideoFullScreenWidth", Int{1024, 1, 16384}, Video},
    {VideoFullScreenHeight, "VideoFullScreenHeight", Int{768, 1, 16384}, Video},
    {VideoWindowedWidth, "VideoWindowedWidth", Int{1024, 1, 16384}, Video},
    {VideoWindowedHeight, "VideoWindowedHeight", Int{768, 1, 16384}, Video},
    {VideoMultiSampleType, "VideoMultiSampleType", Int{2, 0, 16}, Video},
    {TextureCompressionEnabled, "TextureCompressionEnabled", true, Video},
    {TextureQualityForShipColor, "TextureQualityForShipColor", Int{3, 0, 3}, Effects},
    {TextureQualityForShipData, "TextureQualityForShipData", Int{2, 0, 3}, Effects},
    {TextureQualityForShipBump, "TextureQualityForShipBump", Int{0, 0, 3}, Effects},
    {TextureQualityForModuleColor, "TextureQualityForModuleColor", Int{3, 0, 3}, Effects},
    {TextureQualityForModuleData, "TextureQualityForModuleData", Int{2, 0, 3}, Effects},
    {TextureQualityForModuleBump, "TextureQualityForModuleBump", Int{0, 0, 3}, Effects},
    {TextureQualityForPlanetColor, "TextureQualityForPlanetColor", Int{3, 0, 3}, Effects},
    {Gamma, "Gamma", Float{0.5f, 0.0f, 1.0f}, Video},

    {SoundMusicVolume, "SoundMusicVolume", Float{0.3f, 0.0f, 1.0f}, Sound},
    {SoundEffectVolume, "SoundEffectVolume", Float{0.7f, 0.0f, 1.0f}, Sound},
    {SoundDialogueVolume, "SoundDialogueVolume", Float{0.5f, 0.0f, 1.0f}, Sound},
    {SoundUIVolume, "SoundUIVolume", Float{0.3f, 0.0f, 1.0f}, Sound},
    {SoundUseHardware, "SoundUseHardware", false, Sound},
    {SoundStopWhenWindowLosesFocus, "SoundStopWhenWindowLosesFocus", true, Sound},
    {ChangeMusicVolumeInBattle, "ChangeMusicVolumeInBattle", true, Sound},
    {SoundStreamBufferSize, "SoundStreamBufferSize", Int{2000, 1, 100000}, Sound},

    {NoxServerAddress, "NoxServerAddress", u"localhost"},
    {NoxServerPort, "NoxServerPort", Int{7000, 0, 65535}},
    {NoxIsAccountNameSaved, "NoxIsAccountNameSaved", false},
    {NoxAccountName, "NoxAccountName", u""},
    {NoxShowChannelPlayerChanges, "NoxShowChannelPlayerChanges", true},
    {NoxShowFriendChanges, "NoxShowFriendChanges", true},
    {NoxHostGameOnProxyServer, "NoxHostGameOnProxyServer", true},

    {CalculateCheckSumTickFrequency, "CalculateCheckSumTickFrequency", Int{50, 0, 1000000}},
    {CalculateCheckSumDetail, "CalculateCheckSumDetail", Int{0, 0, 3}},
    {SaveCheckSumSnapShotsInGameTickFrequency, "SaveCheckSumSnapShotsInGameTickFrequency", Int{0, 0, 1000000}},
    {SaveCheckSumSnapShotsOnSave, "SaveCheckSumSnapShotsOnSave", false},
    {IsCheckSumLoggingOn, "IsCheckSumLoggingOn", false},
    {IsAutoRecordOn, "IsAutoRecordOn", true, UserInterface},
    {IsAutoSaveOn, "IsAutoSaveOn", true, UserInterface},
    {AutoSaveTickFrequency, "AutoSaveTickFrequency", Int{900, 0, 1000000}},

    {CreateGalaxyForFrontEnd, "VQ_CREATE_GALAXY_FOR_FRONTEND", true},
    {MaxNumDifferentPlanetMeshes, "VQ_MAX_NUM_DIFFERENT_PLANET_MESHES", Int{5, 1, 100}},
    {NumWeaponFireTargetVertexPickAttempts, "VQ_NUM_WEAPON_FIRE_TARGET_VERTEX_PICK_ATTEMPTS", Int{3, 1, 100}},
    {ExhaustTrailUpdateInRealTime, "VQ_EXHAUSTTRAILUPDATEINREALTIME", true},
    {HighestScenarioCompleted, "VQ_HIGHESTSCENARIOCOMPLETED", Int{-1, -1, 999}},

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
    {ExhaustTrailDetail, "ExhaustTrailDetail", Float{1.0f, 0.0f, 1.0f}, Effects},
    {ShowConnections, "ShowConnections", true, UserInterface},
    {ShowInfoCards, "ShowInfoCards", true, UserInterface},
    {ShowGravWell, "ShowGravWell", true, UserInterface},
    {ShowNames, "ShowNames", false, UserInterface},
    {ShowTeamColors, "ShowTeamColors", false, UserInterface},
    {ShowMainViewIcons, "ShowMainViewIcons", true, UserInterface},
    {ShowMeshPlayerOwnerIconAlways, "ShowMeshPlayerOwnerIconAlways", true, UserInterface},
    {ShowMeshTeamColor, "ShowMeshTeamColor", true, Effects},

    {IsEmpireWindowStacked, "IsEmpireWindowStacked", false},
    {MaxEmpireWindowStackSize, "MaxEmpireWindowStackSize", Int{10, 1, 1000}},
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
    {AutoStrafeAreaSize, "AutoStrafeAreaSize", Int{2, 0, 100}, UserInterface},
    {AutoStartGame, "AutoStartGame", false},
    {MultiPlayerMaxPauseCount, "MultiPlayerMaxPauseCount", Int{10, 0, 1000}},
    {LaggingPlayersToleranceForDropping, "LaggingPlayersToleranceForDropping", Int{500, 0, 1000000}},
    {SilentPeerTimeOut, "SilentPeerTimeOut", Int{60, 1, 86400}},
    {SavesByCommandFolderMegabytes, "SavesByCommandFolderMegabytes", Int{1024, 0, 1048576}},

    {IsTextureBackgroundLoadingOn, "IsTextureBackgroundLoadingOn", true},
    {IsWatchedFilesOn, "IsWatchedFilesOn", false},
    {IsPostProcessSceneEnabled, "IsPostProcessSceneEnabled", false},
    {IsShipBrighteningEnabled, "IsShipBrighteningEnabled", true},
    {MaxParticleCount, "MaxParticleCount", Int{6000, 6000, 1000000}},
    {MaxParticleSimulationsCount, "MaxParticleSimulationsCount", Int{2000, 2000, 1000000}},
    // Ten times the room of their defaults: a pool of more would take its memory for nothing that a galaxy shows.
    {MaxAsteroidCount, "MaxAsteroidCount", Int{10000, 0, 100000}},
    {MaxDustCloudParticleCount, "MaxDustCloudParticleCount", Int{5000, 0, 50000}},

    {LastSinglePlayerSetupTab, "LastSinglePlayerSetupTab", Int{0, 0, 6}},
    {LastSelectedScenarioName, "LastSelectedScenarioName", u""},
    {LastSelectedBuildSpeed, "LastSelectedBuildSpeed", Int{1, 0, 2}},
    {LastSelectedCultureSpeed, "LastSelectedCultureSpeed", Int{1, 0, 2}},
    {LastSelectedIncomeSpeed, "LastSelectedIncomeSpeed", Int{1, 0, 2}},
    {LastSelectedFleetSupply, "LastSelectedFleetSupply", Int{1, 0, 2}},
    {LastSelectedResearchSpeed, "LastSelectedResearchSpeed", Int{1, 0, 2}},
    {LastSelectedShipPhysicsSpeed, "LastSelectedShipPhysicsSpeed", Int{1, 0, 2}},
    {LastSelectedAreTeamsLocked, "LastSelectedAreTeamsLocked", false},
    {LastSelectedArePiratesActive, "LastSelectedArePiratesActive", true},

    {LogOutput, "LogOutput", false},
    {ShowErrors, "ShowErrors", false},
    {PlayInWindow, "PlayInWindow", false},
    {ZoomSensitivity, "ZoomSensitivity", Float{0.4f, 0.0f, 10.0f}, UserInterface},
    {SavedGameFileFormat, "SavedGameFileFormat", Int{1, 0, 1}},
    {RecordedGameFileFormat, "RecordedGameFileFormat", Int{1, 0, 1}},
    {TiledScreenShotSize, "TiledScreenShotSize", Int{5, 1, 20}},
}};

// Guards the lookup by position in GetSettingInfo. The comparison takes the key of each row and
// sets it against the enumeration's values in order, so two swapped rows stop the build. So does a
// forgotten row: the array has a fixed size, its last element would be left with the default key
// Invalid, and that matches no setting. Surplus rows do not fit the array and fail by themselves.
// Labels, bounds and groups are not compared, so a row copied for a new key needs those checked by
// hand.
static_assert(std::ranges::equal(settingInfos, EnumValues<SettingKey>(), {}, &SettingInfo::key),
              "Each key needs one row, in order.");

} // namespace

// Takes constant time and gives a reference into the constant table, which lives as long as the
// program, so callers may keep it. The key must lie between PlayerName and the last one before
// Count. Invalid and Count have no row, and the function does not test for them, so a caller that
// may hold either must check first.
const SettingInfo& GetSettingInfo(SettingKey key)
{
    // The key's number is the row's position: GameHostPort is the seventh key, hence number 6, and
    // settingInfos[6] is its row with the default 6112. This holds only while the order of the
    // rows matches the enumeration, which the assertion above ensures.
    return settingInfos[int(key)];
}

} // namespace Velk
