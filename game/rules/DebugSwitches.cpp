#include "game/rules/DebugSwitches.h"

#include <array>

namespace Velk
{
namespace
{

using Switches = DebugSwitches;

constexpr std::array switchNames = {
    DebugSwitchName{"Show GreenScreen", &Switches::showGreenScreen},
    DebugSwitchName{"Show FPS", &Switches::showFps},
    DebugSwitchName{"Show Profiler", &Switches::showProfiler},
    DebugSwitchName{"Show Entity Create Counts", &Switches::showEntityCreateCounts},
    DebugSwitchName{"Show Memory", &Switches::showMemory},
    DebugSwitchName{"Show State", &Switches::showState},
    DebugSwitchName{"Show Bottom Bar", &Switches::showBottomBar},
    DebugSwitchName{"Show Top Bar", &Switches::showTopBar},
    DebugSwitchName{"Show Chat Window", &Switches::showChatWindow},
    DebugSwitchName{"Show Playback Window", &Switches::showPlaybackWindow},
    DebugSwitchName{"Show Mesh Picking", &Switches::showMeshPicking},
    DebugSwitchName{"Show Stored Position", &Switches::showStoredPosition},
    DebugSwitchName{"Show Zoom Position", &Switches::showZoomPosition},
    DebugSwitchName{"Show Times", &Switches::showTimes},
    DebugSwitchName{"Show Network State", &Switches::showNetworkState},
    DebugSwitchName{"Show Commands", &Switches::showCommands},
    DebugSwitchName{"Show Cursor HotSpot", &Switches::showCursorHotSpot},
    DebugSwitchName{"Show XInput Status", &Switches::showXInputStatus},
    DebugSwitchName{"Show FrontEnd Status", &Switches::showFrontEndStatus},
    DebugSwitchName{"Show Effect Stats", &Switches::showEffectStats},
    DebugSwitchName{"Show Particle Stats", &Switches::showParticleStats},
    DebugSwitchName{"Show Bloom Composition Steps", &Switches::showBloomCompositionSteps},
    DebugSwitchName{"Show Brushes Rendered", &Switches::showBrushesRendered},
    DebugSwitchName{"Show Brushes Under Cursor", &Switches::showBrushesUnderCursor},
    DebugSwitchName{"Show Window Areas", &Switches::showWindowAreas},
    DebugSwitchName{"Show Window Overlay", &Switches::showWindowOverlay},
    DebugSwitchName{"Show Window Tab Order", &Switches::showWindowTabOrder},
    DebugSwitchName{"Show Window Status", &Switches::showWindowStatus},
    DebugSwitchName{"Show Shaders", &Switches::showShaders},
    DebugSwitchName{"Show Fleet Comparison", &Switches::showFleetComparison},
    DebugSwitchName{"Show Direct3D Setup", &Switches::showDirect3DSetup},
    DebugSwitchName{"Show Textures", &Switches::showTextures},
    DebugSwitchName{"Show Spatial Sphere", &Switches::showSpatialSphere},
    DebugSwitchName{"Show Bounding Box", &Switches::showBoundingBox},
    DebugSwitchName{"Show Far Orbit Sphere", &Switches::showFarOrbitSphere},
    DebugSwitchName{"Show Movement State", &Switches::showMovementState},
    DebugSwitchName{"Show Movement Path", &Switches::showMovementPath},
    DebugSwitchName{"Show Formation Connections", &Switches::showFormationConnections},
    DebugSwitchName{"Show Fleet Connections", &Switches::showFleetConnections},
    DebugSwitchName{"Show Physics - Velocity", &Switches::showPhysicsVelocity},
    DebugSwitchName{"Show Physics - Destination", &Switches::showPhysicsDestination},
    DebugSwitchName{"Show Physics - Other", &Switches::showPhysicsOther},
    DebugSwitchName{"Show Orders", &Switches::showOrders},
    DebugSwitchName{"Show Target Lines", &Switches::showTargetLines},
    DebugSwitchName{"Show Pre Auto Attack Positions", &Switches::showPreAutoAttackPositions},
    DebugSwitchName{"Show Hangar Points", &Switches::showHangarPoints},
    DebugSwitchName{"Show Weapon State", &Switches::showWeaponState},
    DebugSwitchName{"Show Weapon Ranges", &Switches::showWeaponRanges},
    DebugSwitchName{"Show Asteroids", &Switches::showAsteroids},
    DebugSwitchName{"Show Dust Clouds", &Switches::showDustClouds},
    DebugSwitchName{"Show Collision Bubbles", &Switches::showCollisionBubbles},
    DebugSwitchName{"Show Point of Approach", &Switches::showPointOfApproach},
    DebugSwitchName{"Show Distances", &Switches::showDistances},
    DebugSwitchName{"Show Entry Vehicle Positions", &Switches::showEntryVehiclePositions},
    DebugSwitchName{"Show Entity IDs", &Switches::showEntityIds},
    DebugSwitchName{"Show Entity Internals", &Switches::showEntityInternals},
    DebugSwitchName{"Show Mesh Points", &Switches::showMeshPoints},
    DebugSwitchName{"Show Mission Queue", &Switches::showMissionQueue},
    DebugSwitchName{"Show Combat State", &Switches::showCombatState},
    DebugSwitchName{"Show Economy", &Switches::showEconomy},
    DebugSwitchName{"Show Spending", &Switches::showSpending},
    DebugSwitchName{"Show Build Lists", &Switches::showBuildLists},
    DebugSwitchName{"Show Research", &Switches::showResearch},
    DebugSwitchName{"Show Diplomacy AI", &Switches::showDiplomacyAI},
    DebugSwitchName{"Show Pirates", &Switches::showPirates},
    DebugSwitchName{"Show Linear Path Effects", &Switches::showLinearPathEffects},
    DebugSwitchName{"Show Sounds", &Switches::showSounds},
    DebugSwitchName{"Show Music", &Switches::showMusic},
    DebugSwitchName{"Show Client Update Status", &Switches::showClientUpdateStatus},
    DebugSwitchName{"Output Console Selection", &Switches::outputConsoleSelection},
    DebugSwitchName{"Weapons Disabled", &Switches::weaponsDisabled},
    DebugSwitchName{"Force Mesh Visible - Star", &Switches::forceMeshVisibleStar},
    DebugSwitchName{"Force Mesh Visible - Planet", &Switches::forceMeshVisiblePlanet},
    DebugSwitchName{"Force Mesh Visible - Other", &Switches::forceMeshVisibleOther},
    DebugSwitchName{"Max Planet Population", &Switches::maxPlanetPopulation},
    DebugSwitchName{"Instant Build Times", &Switches::instantBuildTimes},
    DebugSwitchName{"No Slot Restrictions", &Switches::noSlotRestrictions},
    DebugSwitchName{"Infinite AntiMatter", &Switches::infiniteAntiMatter},
    DebugSwitchName{"Instant Ability Cooldowns", &Switches::instantAbilityCooldowns},
    DebugSwitchName{"AI Disabled", &Switches::aiDisabled},
    DebugSwitchName{"Auto Cast Disabled", &Switches::autoCastDisabled},
    DebugSwitchName{"Auto Attack Disabled", &Switches::autoAttackDisabled},
    DebugSwitchName{"AI Always Accept Alliances", &Switches::aiAlwaysAcceptAlliances},
    DebugSwitchName{"MinDistance Disabled", &Switches::minDistanceDisabled},
    DebugSwitchName{"All Entities Visible", &Switches::allEntitiesVisible},
    DebugSwitchName{"All Entities Detected", &Switches::allEntitiesDetected},
    DebugSwitchName{"Victory Check Suspended", &Switches::victoryCheckSuspended},
    DebugSwitchName{"Damage Disabled", &Switches::damageDisabled},
    DebugSwitchName{"Hyperspace Disabled", &Switches::hyperspaceDisabled},
    DebugSwitchName{"Server Migration - Block New Clients", &Switches::serverMigrationBlockNewClients},
    DebugSwitchName{"Server Migration - Use Old Server", &Switches::serverMigrationUseOldServer},
    DebugSwitchName{"Dump MultiPlayer Updates", &Switches::dumpMultiPlayerUpdates},
    DebugSwitchName{"Force show simulation values", &Switches::forceShowSimulationValues},
    DebugSwitchName{"Skip to next track", &Switches::skipToNextTrack},
    DebugSwitchName{"Show valid music tracks", &Switches::showValidMusicTracks},
    DebugSwitchName{"Stop all sounds", &Switches::stopAllSounds},
    DebugSwitchName{"Show Elevator Connections", &Switches::showElevatorConnections},
    DebugSwitchName{"Alternate Z Interface", &Switches::alternateZInterface},
    DebugSwitchName{"Play activeplayer announcement", &Switches::playActivePlayerAnnouncement},
    DebugSwitchName{"Show Market status", &Switches::showMarketStatus},
    DebugSwitchName{"Take ScreenShot On SingleStep", &Switches::takeScreenShotOnSingleStep},
};

constexpr std::array lagNames = {
    DebugLagName{"Fake Lag to Server", &Switches::fakeLagToServer},
    DebugLagName{"Fake Lag to Clients", &Switches::fakeLagToClients},
    DebugLagName{"Fake Lag of CPU", &Switches::fakeLagOfCpu},
};

} // namespace

void DebugSwitches::ResetForGameStart()
{
    damageDisabled = false;
    noSlotRestrictions = false;
}

std::span<const DebugSwitchName> GetDebugSwitchNames()
{
    return switchNames;
}

std::span<const DebugLagName> GetDebugLagNames()
{
    return lagNames;
}

} // namespace Velk
