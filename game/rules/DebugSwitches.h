#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/text/StringView.h"

#include <span>

namespace Velk
{

/// The developer's switches and numbers: overlays, cheats and test modes, which the overlay, the simulation, the
/// computer players and the interface read as plain fields. The developer menu shows and changes them. They are never
/// saved: every run starts with all of them off and every number 0, and only a game start resets any of them.
struct DebugSwitches : GlobalSystem<DebugSwitches>
{
    /// The two cheats that a game start turns off again; every other switch keeps its value from game to game.
    void ResetForGameStart();

    bool showGreenScreen = false;
    bool showFps = false;
    bool showProfiler = false;
    bool showEntityCreateCounts = false;
    bool showMemory = false;
    bool showState = false;
    bool showBottomBar = false;
    bool showTopBar = false;
    bool showChatWindow = false;
    bool showPlaybackWindow = false;
    bool showMeshPicking = false;
    bool showStoredPosition = false;
    bool showZoomPosition = false;
    bool showTimes = false;
    bool showNetworkState = false;
    bool showCommands = false;
    bool showCursorHotSpot = false;
    bool showXInputStatus = false;
    bool showFrontEndStatus = false;
    bool showEffectStats = false;
    bool showParticleStats = false;
    bool showBloomCompositionSteps = false;
    bool showBrushesRendered = false;
    bool showBrushesUnderCursor = false;
    bool showWindowAreas = false;
    bool showWindowOverlay = false;
    bool showWindowTabOrder = false;
    bool showWindowStatus = false;
    bool showShaders = false;
    bool showFleetComparison = false;
    bool showDirect3DSetup = false;
    bool showTextures = false;
    bool showSpatialSphere = false;
    bool showBoundingBox = false;
    bool showFarOrbitSphere = false;
    bool showMovementState = false;
    bool showMovementPath = false;
    bool showFormationConnections = false;
    bool showFleetConnections = false;
    bool showPhysicsVelocity = false;
    bool showPhysicsDestination = false;
    bool showPhysicsOther = false;
    bool showOrders = false;
    bool showTargetLines = false;
    bool showPreAutoAttackPositions = false;
    bool showHangarPoints = false;
    bool showWeaponState = false;
    bool showWeaponRanges = false;
    bool showAsteroids = false;
    bool showDustClouds = false;
    bool showCollisionBubbles = false;
    bool showPointOfApproach = false;
    bool showDistances = false;
    bool showEntryVehiclePositions = false;
    bool showEntityIds = false;
    bool showEntityInternals = false;
    bool showMeshPoints = false;
    bool showMissionQueue = false;
    bool showCombatState = false;
    bool showEconomy = false;
    bool showSpending = false;
    bool showBuildLists = false;
    bool showResearch = false;
    bool showDiplomacyAI = false;
    bool showPirates = false;
    bool showLinearPathEffects = false;
    bool showSounds = false;
    bool showMusic = false;
    bool showClientUpdateStatus = false;
    bool outputConsoleSelection = false;
    bool weaponsDisabled = false;
    bool forceMeshVisibleStar = false;
    bool forceMeshVisiblePlanet = false;
    bool forceMeshVisibleOther = false;
    bool maxPlanetPopulation = false;
    bool instantBuildTimes = false;
    bool noSlotRestrictions = false;
    bool infiniteAntiMatter = false;
    bool instantAbilityCooldowns = false;
    bool aiDisabled = false;
    bool autoCastDisabled = false;
    bool autoAttackDisabled = false;
    bool aiAlwaysAcceptAlliances = false;
    bool minDistanceDisabled = false;
    bool allEntitiesVisible = false;
    bool allEntitiesDetected = false;
    bool victoryCheckSuspended = false;
    bool damageDisabled = false;
    bool hyperspaceDisabled = false;
    bool serverMigrationBlockNewClients = false;
    int fakeLagToServer = 0;  ///< Milliseconds.
    int fakeLagToClients = 0; ///< Milliseconds.
    int fakeLagOfCpu = 0;     ///< Milliseconds.
    bool serverMigrationUseOldServer = false;
    bool dumpMultiPlayerUpdates = false;
    bool forceShowSimulationValues = false;
    bool skipToNextTrack = false;
    bool showValidMusicTracks = false;
    bool stopAllSounds = false;
    bool showElevatorConnections = false;
    bool alternateZInterface = false;
    bool playActivePlayerAnnouncement = false;
    bool showMarketStatus = false;
    bool takeScreenShotOnSingleStep = false;

    /// What the escape menu's network status window is made to show; it counts up and down without bounds.
    int forceEscapeMenuNetworkStatusAction = 0;
};

/// A switch and the name that the menu shows it by.
struct DebugSwitchName
{
    StringView name;
    bool DebugSwitches::*value = nullptr;
};

/// A number of milliseconds and the name that the menu shows it by.
struct DebugLagName
{
    StringView name;
    int DebugSwitches::*value = nullptr;
};

/// Every switch, in the order of the record.
std::span<const DebugSwitchName> GetDebugSwitchNames();

/// The fake lags, in the order of the record.
std::span<const DebugLagName> GetDebugLagNames();

} // namespace Velk
