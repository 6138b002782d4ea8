/*
 * Assembles the developer menu out of pages and items that are members of one object. The
 * constructor makes an item for each entry of the switch table, then hands items to their pages,
 * and last opens the root. Pages name a switch by its member pointer, which is looked up among the
 * items already made, so that order must hold. On the way out, the changes still queued in the
 * game are dropped before the items go.
 */
#include "game/session/devtools/GameDebugMenu.h"

#include "game/session/Game.h"

#include <cassert>

namespace Velk
{

GameDebugMenu::GameDebugMenu(Game& game, const DebugMenuSelection* selection, DebugMenuCamera* camera,
                             const DebugMenuScreen* screen)
    : context(game, selection, camera, screen), showLoadScreen(game.GetLoadingScreen())
{
    // The items bind to the shared switches themselves, so a press changes the value that the rest
    // of the game reads and nothing has to be copied back.
    DebugSwitches& values = DebugSwitches::Get();
    for (const DebugSwitchName& entry : GetDebugSwitchNames())
    {
        bool& value = values.*entry.value;
        // This switch needs work beyond its flag, so it gets its own item type, which brings its
        // own label. It still takes its place in the table's order, because the lookup relies on
        // equal indices.
        if (entry.value == &DebugSwitches::allEntitiesDetected)
            switches.PushBack(std::make_unique<ForceAllEntitiesDetectedDebugMenuItem>(context, value));
        else
            switches.PushBack(std::make_unique<BoolDebugMenuItem>(entry.name, value));
    }

    // The pages ask for switch items while they are filled, so the vector must be complete by now.
    BuildTree();
    // The root is where every way back ends.
    root.SetRemembersBack(false);
    // Opening comes last, so that the first page shown already has its items.
    root.Activate(true);
}

// A destructor's body runs before the members are destroyed, so the context and the items that
// queued lambdas point to are still alive while the queue is emptied.
GameDebugMenu::~GameDebugMenu()
{
    // The changes that its items queued would outlive them.
    context.GetGame().DropDeveloperChanges();
}

// Once a file is closed its getter gives null again, so the drawing code has to ask for the file
// in each frame rather than keep the pointer.
void GameDebugMenu::CloseRenderingDumps()
{
    dumpIconRendering.CloseFile();
    dumpIconOverlayRendering.CloseFile();
    dumpWindowRendering.CloseFile();
}

// Compares member pointers, not labels, in a linear search of the table. The constructor added one
// item for each entry in order, so the entry at index 4 is shown by switches[4].
BoolDebugMenuItem& GameDebugMenu::Switch(bool DebugSwitches::*value)
{
    const std::span names = GetDebugSwitchNames();
    for (int index = 0; index < int(names.size()); ++index)
    {
        if (names[index].value == value)
            return *switches[index];
    }
    // A switch reaches this line when it has no entry in the table, so a new one needs its entry
    // before a page may name it.
    assert(false && "every switch is in the table");
    return *switches[0];
}

// The list lives only for the call, while the items it points to are members or owned by the menu.
// Each pointer is dereferenced, so none may be null.
void GameDebugMenu::AddItems(DebugMenuPage& page, std::initializer_list<DebugMenuItem2*> items)
{
    for (DebugMenuItem2* item : items)
        page.AddItem(*item);
}

void GameDebugMenu::BuildTree()
{
    // A page is itself a menu item, so a sub-page is listed like any other entry. The settings
    // page gets no items from this class.
    AddItems(root, {&changeGalaxy, &overlays, &entityInfo, &playerInfo, &rendering, &windows, &camera, &userInput,
                    &sound, &dump, &settings, &network});
    // The three builders fill different pages, so their order among themselves does not matter.
    BuildChangeGalaxyPages();
    BuildInfoPages();
    BuildSystemPages();
}

void GameDebugMenu::BuildChangeGalaxyPages()
{
    using S = DebugSwitches;
    // Each lookup of a switch walks the table, a cost paid once, when the menu is constructed.
    AddItems(changeGalaxy,
             {&setupQuickPlay, &overrides, &changeEntity, &changePlayer, &changeAi, &spawnEntity, &singleStep,
              &autoSingleStep, &Switch(&S::takeScreenShotOnSingleStep), &changeBuildSpeed, &changeCultureSpeed,
              &changeIncomeSpeed, &changeResearchSpeed, &changeShipPhysicsSpeed, &changeFleetSupplyScalar});
    // The item for allEntitiesDetected comes back as its base type, yet its own Activate runs,
    // since that method is virtual.
    AddItems(overrides,
             {&Switch(&S::allEntitiesDetected), &Switch(&S::damageDisabled), &Switch(&S::hyperspaceDisabled),
              &Switch(&S::instantBuildTimes), &Switch(&S::instantAbilityCooldowns), &Switch(&S::noSlotRestrictions),
              &Switch(&S::infiniteAntiMatter), &Switch(&S::maxPlanetPopulation), &Switch(&S::weaponsDisabled)});
    AddItems(changeAi, {&Switch(&S::aiDisabled), &Switch(&S::autoCastDisabled), &Switch(&S::autoAttackDisabled),
                        &Switch(&S::aiAlwaysAcceptAlliances), &giveHappiness, &giveQuest, &sendTaunt});
    AddItems(changePlayer, {&changeActivePlayer, &changeActivePlayerIsAi, &changeRace, &changeColor, &changeTheme,
                            &changePicture, &giveResources, &giveCredits, &giveAllResearch});
    // The asteroid and dust cloud pages create their items whenever they are opened, so they are
    // listed here but filled nowhere in this file.
    AddItems(changeEntity, {&damage, &kill, &killAllPirates, &spawnPirateRaid, &colonizePlanet, &giveExperience,
                            &giveAllPlanetUpgrades, &physicsTestBed, &changeAsteroids, &changeDustClouds});
}

void GameDebugMenu::BuildInfoPages()
{
    using S = DebugSwitches;
    // The reset of the entity counts is an action among switches, placed beside the switch that
    // shows those counts.
    AddItems(overlays,
             {&Switch(&S::showFps), &Switch(&S::showProfiler), &Switch(&S::showMemory), &Switch(&S::showTimes),
              &Switch(&S::showNetworkState), &Switch(&S::showCommands), &Switch(&S::showClientUpdateStatus),
              &Switch(&S::showEffectStats), &Switch(&S::showParticleStats), &Switch(&S::showBloomCompositionSteps),
              &Switch(&S::showShaders), &Switch(&S::showDirect3DSetup), &Switch(&S::showTextures),
              &Switch(&S::showSounds), &Switch(&S::showMusic), &Switch(&S::showEntityCreateCounts),
              &resetEntityCreateCounts, &Switch(&S::showMarketStatus)});
    // This page holds switches alone: a further one takes a field in DebugSwitches, an entry in
    // its table and a line here.
    AddItems(entityInfo, {&Switch(&S::showEntityInternals),
                          &Switch(&S::showSpatialSphere),
                          &Switch(&S::showBoundingBox),
                          &Switch(&S::showFarOrbitSphere),
                          &Switch(&S::showMovementState),
                          &Switch(&S::showMovementPath),
                          &Switch(&S::showFormationConnections),
                          &Switch(&S::showFleetConnections),
                          &Switch(&S::showPhysicsVelocity),
                          &Switch(&S::showPhysicsDestination),
                          &Switch(&S::showPhysicsOther),
                          &Switch(&S::showOrders),
                          &Switch(&S::showTargetLines),
                          &Switch(&S::showPreAutoAttackPositions),
                          &Switch(&S::showHangarPoints),
                          &Switch(&S::showWeaponState),
                          &Switch(&S::showWeaponRanges),
                          &Switch(&S::showAsteroids),
                          &Switch(&S::showDustClouds),
                          &Switch(&S::showCollisionBubbles),
                          &Switch(&S::showPointOfApproach),
                          &Switch(&S::showDistances),
                          &Switch(&S::showEntryVehiclePositions),
                          &Switch(&S::showEntityIds),
                          &Switch(&S::showMeshPoints)});
    AddItems(playerInfo, {&Switch(&S::showMissionQueue), &Switch(&S::showFleetComparison), &Switch(&S::showCombatState),
                          &Switch(&S::showEconomy), &Switch(&S::showSpending), &Switch(&S::showBuildLists),
                          &Switch(&S::showResearch), &Switch(&S::showDiplomacyAI), &Switch(&S::showPirates)});
}

void GameDebugMenu::BuildSystemPages()
{
    using S = DebugSwitches;
    AddItems(rendering, {&changeSkybox, &Switch(&S::showGreenScreen), &Switch(&S::allEntitiesVisible),
                         &Switch(&S::forceMeshVisibleStar), &Switch(&S::forceMeshVisiblePlanet),
                         &Switch(&S::forceMeshVisibleOther), &Switch(&S::showBottomBar), &Switch(&S::showTopBar),
                         &Switch(&S::showChatWindow), &Switch(&S::showPlaybackWindow),
                         &Switch(&S::showLinearPathEffects), &Switch(&S::showElevatorConnections)});
    AddItems(windows,
             {&Switch(&S::showWindowAreas), &Switch(&S::showWindowStatus), &Switch(&S::showWindowOverlay),
              &Switch(&S::showWindowTabOrder), &Switch(&S::showBrushesUnderCursor), &Switch(&S::showBrushesRendered),
              &Switch(&S::showFrontEndStatus), &forceEscapeMenuNetworkStatusAction, &showLoadScreen});
    AddItems(userInput, {&Switch(&S::showCursorHotSpot), &Switch(&S::showMeshPicking), &Switch(&S::showXInputStatus),
                         &Switch(&S::outputConsoleSelection), &Switch(&S::alternateZInterface)});
    AddItems(camera, {&Switch(&S::minDistanceDisabled), &Switch(&S::showState), &Switch(&S::showStoredPosition),
                      &Switch(&S::showZoomPosition), &storePosition, &resetAngles, &shakeCamera});
    // The three rendering dumps only open a file, which the drawing fills later. The last entry is
    // a switch, so it keeps its state between presses.
    AddItems(dump, {&dumpMemory, &dumpWatchedFiles, &dumpIconRendering, &dumpIconOverlayRendering, &dumpWindowRendering,
                    &dumpTextures, &dumpMeshes, &Switch(&S::dumpMultiPlayerUpdates)});
    // The active player item stands on the player page too, and the switches for sounds and music
    // on the overlays page. Both places list the same item, so they cannot disagree about its
    // state.
    AddItems(sound, {&Switch(&S::showSounds), &Switch(&S::showMusic), &Switch(&S::showValidMusicTracks),
                     &playEffectSound, &playWeaponSound, &playDialogueSound, &playUiSound, &playMusic,
                     &Switch(&S::skipToNextTrack), &Switch(&S::playActivePlayerAnnouncement), &changeActivePlayer,
                     &Switch(&S::stopAllSounds), &playStressTest});
    AddItems(network, {&fakeLagToServer, &fakeLagToClients, &fakeLagOfCpu, &Switch(&S::serverMigrationBlockNewClients),
                       &Switch(&S::serverMigrationUseOldServer), &Switch(&S::forceShowSimulationValues)});
}

} // namespace Velk
