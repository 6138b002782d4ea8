/*
 * Holds the whole developer menu in one object: the context through which items reach the game,
 * the pages, the items, and a vector that owns the switch items. Most members are wired where they
 * are declared, with references to the menu, to the context or to the shared switches. Choosing an
 * item calls its Activate, which changes a shared value directly or goes through the context.
 * Declaration order is therefore part of the design, while the places of items on pages are
 * decided separately, when the tree is built.
 */
#pragma once

#include "engine/core/debug/BoolDebugMenuItem.h"
#include "engine/core/debug/DebugMenu2.h"
#include "engine/core/debug/DebugMenuPage.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "game/entity/EntitySystem.h"
#include "game/rules/DebugSwitches.h"
#include "game/session/GameLoadingSystem.h"
#include "game/session/devtools/ActivePlayerDebugMenuItems.h"
#include "game/session/devtools/AllPlayersDebugMenuItem.h"
#include "game/session/devtools/AllSelectedEntitiesDebugMenuItem.h"
#include "game/session/devtools/CameraDebugMenuItems.h"
#include "game/session/devtools/ChangeSettingDebugMenuPage.h"
#include "game/session/devtools/ChangeSkyboxDebugMenuPage.h"
#include "game/session/devtools/ComputerPlayerDebugMenuItems.h"
#include "game/session/devtools/ContextDebugMenuItem.h"
#include "game/session/devtools/DebugMenuContext.h"
#include "game/session/devtools/DumpDebugMenuItems.h"
#include "game/session/devtools/ForceAllEntitiesDetectedDebugMenuItem.h"
#include "game/session/devtools/ForceEscapeMenuNetworkStatusActionDebugMenuItem.h"
#include "game/session/devtools/GalaxyDebugMenuItems.h"
#include "game/session/devtools/LagTimeDebugMenuItem.h"
#include "game/session/devtools/PlanetDebugMenuItem.h"
#include "game/session/devtools/SimulationControlDebugMenuItems.h"
#include "game/session/devtools/SoundDebugMenuPages.h"
#include "game/session/devtools/SpawnEntityDebugMenuPages.h"

#include <initializer_list>
#include <memory>

namespace Velk
{

/// The game's developer menu: a tree of pages over the developer's switches, numbers and cheats. It is built once,
/// complete, with "Root" open and the menu hidden; the switches themselves live in DebugSwitches, where their readers
/// find them. The cheats that change the simulation do so inside the next tick of a game without other peers.
class GameDebugMenu final : public DebugMenu2
{
public:
    /// Each borrowed; all but the game may be null for none.
    explicit GameDebugMenu(Game& game, const DebugMenuSelection* selection = nullptr, DebugMenuCamera* camera = nullptr,
                           const DebugMenuScreen* screen = nullptr);
    // Pages and items hold references to this very menu and its context, so those in a copy would
    // act on the first one's. Declaring the copy operations also keeps the compiler from supplying
    // a move.
    GameDebugMenu(const GameDebugMenu&) = delete;
    GameDebugMenu& operator=(const GameDebugMenu&) = delete;
    // It calls into the borrowed game, so the menu has to be destroyed before the game is.
    ~GameDebugMenu();

    // The root is a member, so the reference is good for as long as the menu lives.
    DebugMenuPage& GetRootPage() { return root; }

    /// The files into which the frame's 2D drawing writes its steps, each null while its dump is not asked for:
    /// that of the scene passes, of the main view's overlays, and of the HUD and the window tree. The frame's end
    /// closes them.
    File* GetIconRenderingDump() { return dumpIconRendering.GetOpenFile(); }
    File* GetIconOverlayRenderingDump() { return dumpIconOverlayRendering.GetOpenFile(); }
    File* GetWindowRenderingDump() { return dumpWindowRendering.GetOpenFile(); }
    void CloseRenderingDumps();

private:
    /// The item that shows the switch.
    BoolDebugMenuItem& Switch(bool DebugSwitches::*value);
    // Static, since it needs nothing but the page and the items passed in.
    static void AddItems(DebugMenuPage& page, std::initializer_list<DebugMenuItem2*> items);

    // Runs once, from the constructor, after the switch items exist; a second run would hand every
    // item to its page again.
    void BuildTree();
    void BuildChangeGalaxyPages();
    void BuildInfoPages();
    void BuildSystemPages();

    // Stays the first member: members are constructed in the order of their declaration, and the
    // pages and items below take a reference to it. It is also destroyed after them.
    DebugMenuContext context;

    // The menu's base class is complete before any member is constructed, so a page can already be
    // given the menu here.
    DebugMenuPage root{*this, u"Root"};
    DebugMenuPage changeGalaxy{*this, u"Change Galaxy"};
    DebugMenuPage changeEntity{*this, u"Change Entity"};
    DebugMenuPage changePlayer{*this, u"Change Player"};
    SpawnEntityRootPage spawnEntity{*this, context};
    DebugMenuPage overrides{*this, u"Overrides"};
    DebugMenuPage changeAi{*this, u"Change AI"};
    DebugMenuPage overlays{*this, u"Overlays"};
    DebugMenuPage windows{*this, u"Windows"};
    DebugMenuPage dump{*this, u"Dump"};
    DebugMenuPage userInput{*this, u"User Input"};
    DebugMenuPage camera{*this, u"Camera"};
    DebugMenuPage entityInfo{*this, u"Entity Info"};
    DebugMenuPage playerInfo{*this, u"Player Info"};
    DebugMenuPage rendering{*this, u"Rendering"};
    DebugMenuPage sound{*this, u"Sound"};
    DebugMenuPage network{*this, u"Network"};
    // This page and the next list the templates that are loaded when they are opened, and act on
    // the planet selected when an item is pressed.
    SelectPlanetAsteroidsPage changeAsteroids{*this, context};
    SelectPlanetDustCloudsPage changeDustClouds{*this, context};
    // One class serves the five sound pages, which differ in their title and their kind alone.
    PlaySoundDebugMenuPage playEffectSound{*this, context, u"Play Effect Sound", DebugSoundKind::Effect};
    PlaySoundDebugMenuPage playWeaponSound{*this, context, u"Play Weapon Sound", DebugSoundKind::Weapon};
    PlaySoundDebugMenuPage playDialogueSound{*this, context, u"Play Dialogue Sound", DebugSoundKind::Dialogue};
    PlaySoundDebugMenuPage playUiSound{*this, context, u"Play UI Sound", DebugSoundKind::UI};
    PlaySoundDebugMenuPage playMusic{*this, context, u"Play music", DebugSoundKind::Music};
    ChangeSkyboxDebugMenuPage changeSkybox{*this, context};
    ChangeSettingDebugMenuPage settings{*this};

    // It needs no context, as choosing it has no effect.
    DumpMeshesDebugMenuItem dumpMeshes;
    // A ContextDebugMenuItem joins a label to a free function that takes the context and the
    // direction. A new simple action needs such a function, a line here and a place on a page.
    ContextDebugMenuItem dumpMemory{context, u"Dump Memory", DumpMemory};
    ContextDebugMenuItem dumpWatchedFiles{context, u"Dump Watched Files", DumpWatchedFiles};
    // The item keeps its file name as a view, which suits a literal, since that lasts as long as
    // the program. Each of the three has its own name, so all of them can be open in the same
    // frame.
    DumpRenderingDebugMenuItem dumpIconRendering{context, u"Dump Icon Rendering", u"Dump-IconRendering.txt"};
    DumpRenderingDebugMenuItem dumpIconOverlayRendering{context, u"Dump IconOverlay Rendering",
                                                        u"Dump-IconOverlayRendering.txt"};
    DumpRenderingDebugMenuItem dumpWindowRendering{context, u"Dump Window Rendering", u"Dump-WindowRendering.txt"};
    ContextDebugMenuItem dumpTextures{context, u"Dump Textures", DumpTextures};

    ContextDebugMenuItem storePosition{context, u"Store Position", StoreCameraPos};
    ContextDebugMenuItem resetAngles{context, u"Reset Angles", ResetCameraAngles};
    AllPlayersDebugMenuItem giveAllResearch{context, u"Give All Research", GivePlayerMaxResearchLevels};
    AllPlayersDebugMenuItem giveResources{context, u"Give Resources", GivePlayerResources};
    AllPlayersDebugMenuItem giveCredits{context, u"Give Credits", GivePlayerCredits};
    AllSelectedEntitiesDebugMenuItem giveAllPlanetUpgrades{context, u"Give All Planet Upgrades",
                                                           GiveEntityMaxPlanetUpgrades};
    ContextDebugMenuItem singleStep{context, u"Single Step", SingleStep};
    AutoSingleStepDebugMenuItem autoSingleStep{context};
    // One item for two pages, "Change Player" and "Sound".
    ContextDebugMenuItem changeActivePlayer{context, u"Change Active Player", ChangeActivePlayer};
    ContextDebugMenuItem changeActivePlayerIsAi{context, u"Change Active Player IsAI", ChangeActivePlayerIsAI};
    ContextDebugMenuItem changeRace{context, u"Change Race", ChangePlayerRace};
    ContextDebugMenuItem changeColor{context, u"Change Color", ChangePlayerColor};
    ContextDebugMenuItem changeTheme{context, u"Change Theme", ChangePlayerTheme};
    ContextDebugMenuItem changePicture{context, u"Change Picture", ChangePlayerPicture};
    AllSelectedEntitiesDebugMenuItem damage{context, u"Damage", DamageEntity};
    AllSelectedEntitiesDebugMenuItem kill{context, u"Kill", KillEntity};
    AllSelectedEntitiesDebugMenuItem giveExperience{context, u"Give Experience", GiveEntityExperience};
    AllSelectedEntitiesDebugMenuItem colonizePlanet{context, u"Colonize Planet", ColonizePlanet};
    ContextDebugMenuItem killAllPirates{context, u"Kill All Pirates", KillAllPirates};
    ContextDebugMenuItem spawnPirateRaid{context, u"Spawn Pirate Raid", SpawnPirateRaid};
    ContextDebugMenuItem shakeCamera{context, u"Shake Camera", ShakeCamera};
    SetupQuickPlayDebugMenuItem setupQuickPlay{context};
    PlaySoundStressTestDebugMenuItem playStressTest;
    AllSelectedEntitiesDebugMenuItem physicsTestBed{context, u"Physics Drifting testbed", DoPhysicsTestBed};
    ContextDebugMenuItem giveHappiness{context, u"Give Happiness", AIGiveHappiness};
    ContextDebugMenuItem giveQuest{context, u"Give Quest", AIGiveQuest};
    ContextDebugMenuItem sendTaunt{context, u"Send Taunt", AIForceSendHostileFleetArrivedTaunt};
    // Bound to the counter in DebugSwitches itself. The switch table holds bool members only, so
    // this int needs an item of its own.
    ForceEscapeMenuNetworkStatusActionDebugMenuItem forceEscapeMenuNetworkStatusAction{
        DebugSwitches::Get().forceEscapeMenuNetworkStatusAction};
    // It has no initializer here because it takes the game's loading screen, which the constructor
    // passes in.
    ShowLoadScreenDebugMenuItem showLoadScreen;
    ResetEntityCreateCountsDebugMenuItem resetEntityCreateCounts;
    // The member pointer tells the shared template which option to step, and the message gets the
    // new value's name in place of "%s". The speed items differ in these arguments, not in code.
    GameOptionDebugMenuItem<GameSpeed> changeBuildSpeed{context, u"Change Build Speed", &GameOptions::buildSpeed,
                                                        "BuildSpeed changed to %s"};
    GameOptionDebugMenuItem<GameSpeed> changeCultureSpeed{context, u"Change Culture Speed", &GameOptions::cultureSpeed,
                                                          "CultureSpeed changed to %s"};
    GameOptionDebugMenuItem<GameSpeed> changeResearchSpeed{context, u"Change Research Speed",
                                                           &GameOptions::researchSpeed, "ResearchSpeed changed to %s"};
    GameOptionDebugMenuItem<GameSpeed> changeIncomeSpeed{context, u"Change Income Rate Speed",
                                                         &GameOptions::incomeSpeed, "IncomeSpeed changed to %s"};
    // The one option here with a hook: the galaxy keeps its own copy of this speed, so storing the
    // option alone would leave the ships' steering at the old pace.
    GameOptionDebugMenuItem<GameSpeed> changeShipPhysicsSpeed{
        context, u"Change Ship Physics Speed", &GameOptions::shipPhysicsSpeed, "ShipPhysicsSpeed changed to %s",
        SetGalaxyShipPhysicsSpeed};
    // Its values are of another enum than the speeds, hence the second instantiation of the
    // template.
    GameOptionDebugMenuItem<FleetSupply> changeFleetSupplyScalar{
        context, u"Change Fleet Supply Scalar", &GameOptions::fleetSupplyScalar, "FleetSupplyScalar changed to %s"};

    /// One for each switch of DebugSwitches, in the order of its table; "All Entities Detected" is its own kind.
    DynamicVector<std::unique_ptr<BoolDebugMenuItem>> switches;
    // Each press moves the delay by 100 ms, so ten presses forward from 0 give one second, and
    // pressing back at 0 leaves it at 0.
    LagTimeDebugMenuItem fakeLagToServer{u"Fake Lag to Server", DebugSwitches::Get().fakeLagToServer, 100};
    LagTimeDebugMenuItem fakeLagToClients{u"Fake Lag to Clients", DebugSwitches::Get().fakeLagToClients, 100};
    // Steps by a single millisecond: three presses forward from 0 give 3 ms, where the network
    // delays would reach 300.
    LagTimeDebugMenuItem fakeLagOfCpu{u"Fake Lag of CPU", DebugSwitches::Get().fakeLagOfCpu, 1};
};

} // namespace Velk
