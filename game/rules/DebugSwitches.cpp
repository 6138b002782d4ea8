/*
 * Gives the developer switches and the fake lags their display names, and turns two cheats off for
 * a new game. Each table row pairs a name with a pointer to a member of `DebugSwitches`, so that a
 * menu can list, read and change the fields in a loop without knowing them one by one. The tables
 * hold no values: these live in the `DebugSwitches` object to which a caller applies the pointer.
 * Switches and lags have separate tables because a pointer to a bool member and one to an int
 * member are different types.
 */
#include "game/rules/DebugSwitches.h"

#include <array>

namespace Velk
{
namespace
{

using Switches = DebugSwitches;

// The rows follow the order in which the record declares its bool fields, which
// `GetDebugSwitchNames` promises to its callers, so a new switch belongs at the same place in
// both. Nothing checks this at compile time: a field without a row still works for code that reads
// it directly, but is absent from the list. The array takes its length from the rows, so there is
// no count to adjust. A name is free text and needn't match its field, but the pointer beside it
// decides what is switched, so a copied row needs both parts changed.
constexpr std::array switchNames = {
    DebugSwitchName{u"Show GreenScreen", &Switches::showGreenScreen},
    DebugSwitchName{u"Show FPS", &Switches::showFps},
    DebugSwitchName{u"Show Profiler", &Switches::showProfiler},
    DebugSwitchName{u"Show Entity Create Counts", &Switches::showEntityCreateCounts},
    DebugSwitchName{u"Show Memory", &Switches::showMemory},
    DebugSwitchName{u"Show State", &Switches::showState},
    DebugSwitchName{u"Show Bottom Bar", &Switches::showBottomBar},
    DebugSwitchName{u"Show Top Bar", &Switches::showTopBar},
    DebugSwitchName{u"Show Chat Window", &Switches::showChatWindow},
    DebugSwitchName{u"Show Playback Window", &Switches::showPlaybackWindow},
    DebugSwitchName{u"Show Mesh Picking", &Switches::showMeshPicking},
    DebugSwitchName{u"Show Stored Position", &Switches::showStoredPosition},
    DebugSwitchName{u"Show Zoom Position", &Switches::showZoomPosition},
    DebugSwitchName{u"Show Times", &Switches::showTimes},
    DebugSwitchName{u"Show Network State", &Switches::showNetworkState},
    DebugSwitchName{u"Show Commands", &Switches::showCommands},
    DebugSwitchName{u"Show Cursor HotSpot", &Switches::showCursorHotSpot},
    DebugSwitchName{u"Show XInput Status", &Switches::showXInputStatus},
    DebugSwitchName{u"Show FrontEnd Status", &Switches::showFrontEndStatus},
    DebugSwitchName{u"Show Effect Stats", &Switches::showEffectStats},
    DebugSwitchName{u"Show Particle Stats", &Switches::showParticleStats},
    DebugSwitchName{u"Show Bloom Composition Steps", &Switches::showBloomCompositionSteps},
    DebugSwitchName{u"Show Brushes Rendered", &Switches::showBrushesRendered},
    DebugSwitchName{u"Show Brushes Under Cursor", &Switches::showBrushesUnderCursor},
    DebugSwitchName{u"Show Window Areas", &Switches::showWindowAreas},
    DebugSwitchName{u"Show Window Overlay", &Switches::showWindowOverlay},
    DebugSwitchName{u"Show Window Tab Order", &Switches::showWindowTabOrder},
    DebugSwitchName{u"Show Window Status", &Switches::showWindowStatus},
    DebugSwitchName{u"Show Shaders", &Switches::showShaders},
    DebugSwitchName{u"Show Fleet Comparison", &Switches::showFleetComparison},
    DebugSwitchName{u"Show Direct3D Setup", &Switches::showDirect3DSetup},
    DebugSwitchName{u"Show Textures", &Switches::showTextures},
    DebugSwitchName{u"Show Spatial Sphere", &Switches::showSpatialSphere},
    DebugSwitchName{u"Show Bounding Box", &Switches::showBoundingBox},
    DebugSwitchName{u"Show Far Orbit Sphere", &Switches::showFarOrbitSphere},
    DebugSwitchName{u"Show Movement State", &Switches::showMovementState},
    DebugSwitchName{u"Show Movement Path", &Switches::showMovementPath},
    DebugSwitchName{u"Show Formation Connections", &Switches::showFormationConnections},
    DebugSwitchName{u"Show Fleet Connections", &Switches::showFleetConnections},
    DebugSwitchName{u"Show Physics - Velocity", &Switches::showPhysicsVelocity},
    DebugSwitchName{u"Show Physics - Destination", &Switches::showPhysicsDestination},
    DebugSwitchName{u"Show Physics - Other", &Switches::showPhysicsOther},
    DebugSwitchName{u"Show Orders", &Switches::showOrders},
    DebugSwitchName{u"Show Target Lines", &Switches::showTargetLines},
    DebugSwitchName{u"Show Pre Auto Attack Positions", &Switches::showPreAutoAttackPositions},
    DebugSwitchName{u"Show Hangar Points", &Switches::showHangarPoints},
    DebugSwitchName{u"Show Weapon State", &Switches::showWeaponState},
    DebugSwitchName{u"Show Weapon Ranges", &Switches::showWeaponRanges},
    DebugSwitchName{u"Show Asteroids", &Switches::showAsteroids},
    DebugSwitchName{u"Show Dust Clouds", &Switches::showDustClouds},
    DebugSwitchName{u"Show Collision Bubbles", &Switches::showCollisionBubbles},
    DebugSwitchName{u"Show Point of Approach", &Switches::showPointOfApproach},
    DebugSwitchName{u"Show Distances", &Switches::showDistances},
    DebugSwitchName{u"Show Entry Vehicle Positions", &Switches::showEntryVehiclePositions},
    DebugSwitchName{u"Show Entity IDs", &Switches::showEntityIds},
    DebugSwitchName{u"Show Entity Internals", &Switches::showEntityInternals},
    DebugSwitchName{u"Show Mesh Points", &Switches::showMeshPoints},
    DebugSwitchName{u"Show Mission Queue", &Switches::showMissionQueue},
    DebugSwitchName{u"Show Combat State", &Switches::showCombatState},
    DebugSwitchName{u"Show Economy", &Switches::showEconomy},
    DebugSwitchName{u"Show Spending", &Switches::showSpending},
    DebugSwitchName{u"Show Build Lists", &Switches::showBuildLists},
    DebugSwitchName{u"Show Research", &Switches::showResearch},
    DebugSwitchName{u"Show Diplomacy AI", &Switches::showDiplomacyAI},
    DebugSwitchName{u"Show Pirates", &Switches::showPirates},
    DebugSwitchName{u"Show Linear Path Effects", &Switches::showLinearPathEffects},
    DebugSwitchName{u"Show Sounds", &Switches::showSounds},
    DebugSwitchName{u"Show Music", &Switches::showMusic},
    DebugSwitchName{u"Show Client Update Status", &Switches::showClientUpdateStatus},
    DebugSwitchName{u"Output Console Selection", &Switches::outputConsoleSelection},
    DebugSwitchName{u"Weapons Disabled", &Switches::weaponsDisabled},
    DebugSwitchName{u"Force Mesh Visible - Star", &Switches::forceMeshVisibleStar},
    DebugSwitchName{u"Force Mesh Visible - Planet", &Switches::forceMeshVisiblePlanet},
    DebugSwitchName{u"Force Mesh Visible - Other", &Switches::forceMeshVisibleOther},
    DebugSwitchName{u"Max Planet Population", &Switches::maxPlanetPopulation},
    DebugSwitchName{u"Instant Build Times", &Switches::instantBuildTimes},
    DebugSwitchName{u"No Slot Restrictions", &Switches::noSlotRestrictions},
    DebugSwitchName{u"Infinite AntiMatter", &Switches::infiniteAntiMatter},
    DebugSwitchName{u"Instant Ability Cooldowns", &Switches::instantAbilityCooldowns},
    DebugSwitchName{u"AI Disabled", &Switches::aiDisabled},
    DebugSwitchName{u"Auto Cast Disabled", &Switches::autoCastDisabled},
    DebugSwitchName{u"Auto Attack Disabled", &Switches::autoAttackDisabled},
    DebugSwitchName{u"AI Always Accept Alliances", &Switches::aiAlwaysAcceptAlliances},
    DebugSwitchName{u"MinDistance Disabled", &Switches::minDistanceDisabled},
    DebugSwitchName{u"All Entities Visible", &Switches::allEntitiesVisible},
    DebugSwitchName{u"All Entities Detected", &Switches::allEntitiesDetected},
    DebugSwitchName{u"Victory Check Suspended", &Switches::victoryCheckSuspended},
    DebugSwitchName{u"Damage Disabled", &Switches::damageDisabled},
    DebugSwitchName{u"Hyperspace Disabled", &Switches::hyperspaceDisabled},
    DebugSwitchName{u"Server Migration - Block New Clients", &Switches::serverMigrationBlockNewClients},
    DebugSwitchName{u"Server Migration - Use Old Server", &Switches::serverMigrationUseOldServer},
    DebugSwitchName{u"Dump MultiPlayer Updates", &Switches::dumpMultiPlayerUpdates},
    DebugSwitchName{u"Force show simulation values", &Switches::forceShowSimulationValues},
    DebugSwitchName{u"Skip to next track", &Switches::skipToNextTrack},
    DebugSwitchName{u"Show valid music tracks", &Switches::showValidMusicTracks},
    DebugSwitchName{u"Stop all sounds", &Switches::stopAllSounds},
    DebugSwitchName{u"Show Elevator Connections", &Switches::showElevatorConnections},
    DebugSwitchName{u"Alternate Z Interface", &Switches::alternateZInterface},
    DebugSwitchName{u"Play activeplayer announcement", &Switches::playActivePlayerAnnouncement},
    DebugSwitchName{u"Show Market status", &Switches::showMarketStatus},
    DebugSwitchName{u"Take ScreenShot On SingleStep", &Switches::takeScreenShotOnSingleStep},
};

// These int fields stand between the two server migration switches in the record, yet can't be
// rows of the table above, whose pointers lead to bool members. The values are milliseconds, and 0
// is the initial value of each. `forceEscapeMenuNetworkStatusAction` is an int as well but has no
// row here, so code that shows or changes it must name the field itself.
constexpr std::array lagNames = {
    DebugLagName{u"Fake Lag to Server", &Switches::fakeLagToServer},
    DebugLagName{u"Fake Lag to Clients", &Switches::fakeLagToClients},
    DebugLagName{u"Fake Lag of CPU", &Switches::fakeLagOfCpu},
};

} // namespace

// Touches the object it is called on and just these two fields. Other cheats, such as
// `instantBuildTimes` or `weaponsDisabled`, carry over into the next game, as do the overlays and
// the fake lags. A new switch that must not outlast a game has to be added here, because its
// default value in the record applies only when the object is made.
void DebugSwitches::ResetForGameStart()
{
    damageDisabled = false;
    noSlotRestrictions = false;
}

// To use a row, apply its pointer to an object: for the row "Show FPS", `switches.*row.value` is
// the `showFps` field of `switches`, and can be read or assigned. The rows themselves are const,
// so callers can change a switch but not its name or the field it leads to.
std::span<const DebugSwitchName> GetDebugSwitchNames()
{
    // The span refers to the array without copying it. That array exists for the whole run, so
    // callers may keep the span.
    return switchNames;
}

// Works like the list of switches, but each pointer gives an int: a caller sets a number of
// milliseconds instead of flipping a value. Nothing here limits that number, so a range has to be
// kept where it is set.
std::span<const DebugLagName> GetDebugLagNames()
{
    return lagNames;
}

} // namespace Velk
