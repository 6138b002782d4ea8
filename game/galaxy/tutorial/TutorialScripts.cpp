/*
 * Builds the list of steps for the tutorial type that the caller asks for. AppendTutorialScript
 * picks one script function by type, and that function appends state objects through the helper
 * Script, which binds the tutorial, the galaxy and the local player once. The steps are only
 * recorded here, so a grant, a selection or a page turn has to stand before the step that relies
 * on it. Skybox names and settings are the exception: they are written at once, while the list is
 * still being built.
 */
#include "game/galaxy/tutorial/TutorialScripts.h"

#include "engine/services/Settings.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/SkyboxOverride.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/galaxy/tutorial/TutorialPresentation.h"
#include "game/galaxy/tutorial/TutorialStates.h"
#include "game/rules/records/TutorialHighlightArea.h"
#include "game/rules/records/UserInputID.h"

#include <utility>

namespace Velk
{
namespace
{

// The action grid's pages that the steps turn to.
constexpr int firstGridPage = 0;
// Turned to after the frigate factory has been selected, since the page is read against the
// current selection.
constexpr int frigateGridPage = 5;
// Turned to after the terran planet has been selected; a Grid step for this page needs that Select
// before it.
constexpr int upgradeGridPage = 9;

// The players whose ships the basic script places and fights, beside the local one.
constexpr int scoutingPlayer = 1;
// The raiders are placed for this index, and a later step waits until this index has no frigates
// left at the same planet. Both uses must stay the same player.
constexpr int raidingPlayer = 2;
// Stands where a step takes a player index, for a planet that belongs to nobody.
constexpr int noOwner = -1;

// The definitions that the scripts name.
const EntityDefName anyDefinition;
const EntityDefName colonyCapitalShip{u"CapitalShipTechBattleship"};
const EntityDefName colonizeAbility{u"AbilityTechCapitalShipColonize"};
const EntityDefName frigateFactory{u"PlanetModuleTechFrigateFactory"};
const EntityDefName weaponDefense{u"PlanetModuleTechWeaponDefense"};
const EntityDefName metalExtractor{u"PLANETMODULE_TECHORBITALMETALEXTRACTOR"};
const EntityDefName lightFrigate{u"FrigateTechLight"};
const EntityDefName siegeFrigate{u"FrigateTechSiege"};
const EntityDefName scoutFrigate{u"FrigateTechScout"};
const EntityDefName heavyFrigate{u"FrigateTechHeavy"};
const EntityDefName constructorFrigate{u"FrigateTechConstructor"};
const EntityDefName asteroidPlanet{u"PlanetAsteroid"};
const EntityDefName volcanicPlanet{u"PlanetVolcanic"};
const EntityDefName terranPlanet{u"PlanetTerran"};
const EntityDefName metalAsteroid{u"ResourceAsteroidMetal"};
const EntityDefName crystalAsteroid{u"ResourceAsteroidCrystal"};
const EntityDefName siegeResearch{u"ResearchTechCombatSiege"};

/// Appends the steps of one script in order.
class Script
{
public:
    // Keeps references only, so the tutorial, the galaxy and the list must outlive the object. In
    // the initialisers the name outside the brackets is the member and the one inside is the
    // parameter, which is why equal names work.
    Script(GalaxyTutorial& tutorial, Galaxy& galaxy, int localPlayer,
           DynamicVector<std::unique_ptr<GalaxyTutorialState>>& states)
        : tutorial(tutorial), galaxy(galaxy), local(localPlayer), states(states)
    {}

    // The state's type is named by the caller and the argument types are deduced, so any
    // constructor of the state can be reached without a helper of its own. The other step helpers
    // below all end here, which keeps the list in the order of the calls.
    template<class State, class... Arguments>
    void Add(Arguments&&... arguments)
    {
        // The new pointer converts to one of the base type and the list becomes the owner. The
        // state must therefore derive from GalaxyTutorialState, whose destructor must be virtual
        // for the list to destroy it properly.
        states.PushBack(std::make_unique<State>(std::forward<Arguments>(arguments)...));
    }

    // The text is a string ID, not the words shown. The scripts pass literals, whose storage lasts
    // for the whole program; a view into a temporary string could be dead by the time the step
    // runs.
    void Ok(StringView text, TutorialHighlightArea highlightArea = TutorialHighlightArea::None)
    {
        Add<WaitForClickOKGalaxyTutorialState>(text, highlightArea);
    }

    // The child comes first here because most calls name no planet, but the state takes the planet
    // before the child. Focus(frigateFactory, 3000.0f) passes the local player, anyDefinition,
    // frigateFactory and 3000.
    void Focus(const EntityDefName& child, float distance, const EntityDefName& planet = anyDefinition)
    {
        Add<ForceFocusOnPlanetChildGalaxyTutorialState>(local, planet, child, distance);
    }

    // The planet is left open, so only the child's definition narrows the choice. Planets are
    // selected this way too: Select(terranPlanet) passes the planet as the child.
    void Select(const EntityDefName& child)
    {
        Add<ForceSelectEntityIfNecessaryTutorialState>(local, anyDefinition, child);
    }
    // The page turns when the step's place in the list is reached, not when this is called.
    void Grid(int page) { Add<ForceActionGridTutorialState>(page); }
    // The input has to be on offer when the step comes up, so scripts first select the entity and
    // open the page that holds it. OpenOrbitManagement0, for example, comes before
    // BuildPlanetModule0.
    void Action(StringView text, UserInputID input)
    {
        Add<WatchForActionGridUserInputActionTutorialState>(text, input);
    }
    // Amounts go in the order credits, metal, crystal, and a zero leaves that resource out:
    // Give(250.0f, 0.0f, 0.0f) is a grant of credits alone.
    void Give(float credits, float metal, float crystal)
    {
        Add<GiveResourcesTutorialState>(local, credits, metal, crystal);
    }
    // The setting holds for the steps that follow until another Damage step changes it, so a fight
    // is enclosed between a true and a false.
    void Damage(bool enable) { Add<ChangeEnableDamageTutorialState>(enable); }

    // The planet is given by its name in the galaxy, such as Home-0, and not by its definition.
    // The tutorial is passed along with the name, which selects a different constructor from the
    // one BuildNear uses.
    void BuildAt(StringView planet, int player, const EntityDefName& frigate)
    {
        Add<InstantBuildFrigateTutorialState>(tutorial, planet, player, frigate);
    }

    // The place is given by the definition of an entity instead of a planet's name, and the owner
    // is fixed to the local player.
    void BuildNear(const EntityDefName& near, const EntityDefName& frigate)
    {
        Add<InstantBuildFrigateTutorialState>(near, local, frigate);
    }

    /// The backdrop that the script's game shows instead of its stars' skies.
    void SetSkybox(StringView name) { galaxy.GetSkyboxOverride().SetMeshName(name); }

    // Public because script functions hand the tutorial and the local player to steps that have no
    // helper.
    GalaxyTutorial& tutorial;
    Galaxy& galaxy;
    const int local;

private:
    // Private so that script functions can add steps only through Add and the helpers built on it.
    DynamicVector<std::unique_ptr<GalaxyTutorialState>>& states;
};

// Relies on a galaxy with planets named Home-0, Asteroid-0 and Volcanic-0. Damage is switched on
// only around the fights, so that ships of different owners can share a gravity well while texts
// are being read.
void AppendBasicGameplay(Script& s)
{
    s.SetSkybox(u"SkyboxBackdrop-Violet");
    const int local = s.local;

    // The galaxy is made ready while nothing is shown.
    s.Damage(false);
    // The asteroid is emptied before the raiders are placed there; in the opposite order this step
    // would take the raiders as well.
    s.Add<ForceKillAllEntitiesTutorialState>(s.tutorial, u"Asteroid-0");
    // Three raiders in all, two light and one siege. The fight at the asteroid ends when they are
    // gone, so the planet's name and the player here must match those of that later step.
    s.BuildAt(u"Asteroid-0", raidingPlayer, lightFrigate);
    s.BuildAt(u"Asteroid-0", raidingPlayer, lightFrigate);
    s.BuildAt(u"Asteroid-0", raidingPlayer, siegeFrigate);
    // The scout is sent to the asteroid later on, while the heavy frigate gets no order and is
    // left for the attack on this planet.
    s.BuildAt(u"Volcanic-0", scoutingPlayer, scoutFrigate);
    s.BuildAt(u"Volcanic-0", scoutingPlayer, heavyFrigate);
    // Experience is given before the ability is upgraded, as the upgrade has to be earned by a
    // level. Autocast is then turned off so that colonising the asteroid stays the player's own
    // act when the script asks for it.
    s.Add<GiveExperienceTutorialState>(local, colonyCapitalShip, 100.0f);
    s.Add<ForceUpgradeAbilityTutorialState>(local, colonyCapitalShip, colonizeAbility);
    s.Add<ForceSetAutocastAbilityTutorialState>(local, colonyCapitalShip, colonizeAbility, false);
    s.Focus(frigateFactory, 3000.0f);

    // Pointing, selecting, the empire window and the capital ship.
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_START");
    // With anyDefinition and anyPlayer, whatever object the cursor rests on will do, whoever owns
    // it.
    s.Add<WatchForEntityUnderCursorTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_MOUSEOVEROBJECT", anyDefinition,
                                                  WaitForEventByPlayerGalaxyTutorialState::anyPlayer);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_MOUSEOVEROBJECTDONE");
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_INTRODUCEEMPIREWINDOW0", TutorialHighlightArea::EmpireWindow);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_INTRODUCEEMPIREWINDOW1");
    s.Focus(colonyCapitalShip, 5000.0f);
    s.Add<ForcePingEntityTutorialState>(colonyCapitalShip, anyDefinition, local);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_INTRODUCECAPITALSHIP");
    // Without this a capital ship that is already selected would leave the next step nothing to
    // teach.
    s.Add<ForceClearSelectionTutorialState>();
    s.Add<WatchForEntitySelectedTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_SELECTOBJECT", colonyCapitalShip, local);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_SELECTOBJECTDONE");
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_DESCRIBEACTIONGRID", TutorialHighlightArea::ActionGrid);

    // Frigates, the camera and gravity wells.
    for (int frigate = 0; frigate < 5; ++frigate)
        s.BuildAt(u"Home-0", local, lightFrigate);
    // Comes after the loop that places five light frigates, so there is one for the camera to
    // find.
    s.Focus(lightFrigate, 3000.0f);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_INTRODUCEFRIGATES");
    // The same ships again from further away, which leaves room to drag a selection around several
    // of them.
    s.Focus(lightFrigate, 8000.0f);
    // The count of 2 is well within the five frigates placed above, so the player need not catch
    // them all.
    s.Add<WatchForMultipleSelectionTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_MULTIPLESELECTION", colonyCapitalShip,
                                                  lightFrigate, 2);
    s.Add<WatchForEntityFocusedTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_FOCUSCAMERA", colonyCapitalShip, local);
    // The greatest distance that a Focus step has set so far is 8000, so a threshold of 20000
    // takes a real zoom out.
    s.Add<WatchForZoomOutThresholdTutorialState>(20000.0f);
    s.Add<RotateCameraGalaxyTutorialState>();
    // The player has been free to click elsewhere during the camera steps, so the ship is selected
    // again before the move order is asked for.
    s.Select(colonyCapitalShip);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_DESCRIBEGRAVITYWELL");
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_DESCRIBECONNECTIONS");
    s.Add<DoPingAtEndOfPhaseLaneTutorialState>(u"Home-0", u"Asteroid-0");
    s.Add<WatchForMoveToArbitraryTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_GIVEMOVEORDER", anyDefinition, local);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_EXPLAINORDERPROGRESS");
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_DEFAULTORDERS");

    // Strike craft.
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_INTRODUCEFIGHTERS");
    s.Action(u"IDS_TUTORIAL_BASICGAMEPLAY_OPENMANAGESQUADS", UserInputID::OpenManageSquadrons);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_EXPLAINFIGHTERDIFFERENCES");
    s.Add<WatchForSquadBuiltTutorialState>();
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_BUILDFIGHTERSPROCESS");

    // Fog of war, a jump and a first fight.
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_FOGOFWAR0");
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_FOGOFWAR1");
    s.Add<ForcePingEntityTutorialState>(asteroidPlanet, anyDefinition, noOwner);
    // The squadron steps have taken the grid to another page, and move orders are taught from the
    // first.
    s.Grid(firstGridPage);
    // Must precede the two steps below, which ask for a jump to this planet and wait for the ships
    // to arrive.
    s.Add<EnableHyperspaceNodeTutorialState>(u"Asteroid-0");
    s.Add<WatchForMoveToTargetTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_HYPERSPACETOASTEROID", asteroidPlanet, local);
    s.Add<WatchForPlayerChildrenCountTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_STARTHYPERSPACE", asteroidPlanet);
    // Switched on only after the player's ships have been counted at the asteroid, so the fight
    // cannot be decided before they are there. It goes off again as soon as the raiders are
    // destroyed.
    s.Damage(true);
    s.Add<WatchForAllFrigatesDestroyedTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_DESTROYPIRATES", u"Asteroid-0",
                                                     raidingPlayer);
    s.Damage(false);

    // Levels, abilities and colonising.
    s.Add<GiveEnoughExperienceToReachLevelState>(local, colonyCapitalShip);
    s.Focus(colonyCapitalShip, 5000.0f);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_LEVELUP");
    s.Action(u"IDS_TUTORIAL_BASICGAMEPLAY_OPENINTERNALS", UserInputID::OpenManageInternals);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_EXPLAINABILITYTYPES0");
    s.Add<WatchForNoAbilityPointsTutorialState>(local);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_EXPLAINAUTOCAST0");
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_EXPLAINAUTOCAST1");
    // Leaves the internals page, where the ability points were spent.
    s.Grid(firstGridPage);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_EXPLAINCOLONIZE");
    s.Add<WatchForPlanetOwnershipTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_DOCOLONIZE", asteroidPlanet, local);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_COLONIZEDONE");
    // The one Focus that names a planet. The constructor at the new colony is meant, and any other
    // constructor would match if the planet were left open.
    s.Focus(constructorFrigate, 5000.0f, asteroidPlanet);
    s.Add<ForcePingEntityTutorialState>(constructorFrigate, asteroidPlanet, local);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_EXPLAINBUILDERSHIP0");
    s.Add<ForceDoAllResearchUpToTier>(1);

    // The enemy's scouts come.
    s.Add<ForceExitGravityWellTutorialState>(s.tutorial, scoutFrigate, u"Asteroid-0");
    // Follows the step that takes the scout out of its gravity well; the jump starts from there.
    s.Add<ForceHyperspaceToTargetTutorialState>(scoutFrigate, u"Asteroid-0");
    // Added after the scout has its orders. With the heavy frigate from the beginning this makes
    // three defenders for the last fight.
    s.BuildAt(u"Volcanic-0", scoutingPlayer, lightFrigate);
    s.BuildAt(u"Volcanic-0", scoutingPlayer, lightFrigate);
    s.Add<WatchForExitHyperspaceTutorialState>();
    s.Damage(true);
    // The planet is part of the condition: the same player still has frigates at Volcanic-0, and
    // without the name they would hold this step up.
    s.Add<WatchForAllFrigatesDestroyedTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_ENEMYSCOUTING", u"Asteroid-0",
                                                     scoutingPlayer);
    s.Damage(false);

    // The attack on the enemy's planet.
    s.Add<EnableHyperspaceNodeTutorialState>(u"Volcanic-0");
    s.Add<WatchForPlayerChildrenCountTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_GOTOENEMYPLANET", volcanicPlanet);
    // No later step switches damage off again, since the bombing that follows depends on it.
    s.Damage(true);
    s.Add<WatchForAllFrigatesDestroyedTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_ARRIVEENEMYPLANET", u"Volcanic-0",
                                                     scoutingPlayer);
    s.Add<WatchForPlanetBombedTutorialState>(local);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_EXPLAINBOMBING");
    for (int frigate = 0; frigate < 5; ++frigate)
        s.BuildNear(colonyCapitalShip, siegeFrigate);
    // The loop has just placed five siege frigates beside the capital ship, wherever it is by now,
    // so they need not travel. The goal is noOwner: the planet has to be lost by its owner, not
    // won by the local player.
    s.Add<WatchForPlanetOwnershipTutorialState>(u"IDS_TUTORIAL_BASICGAMEPLAY_INTROSIEGEFRIGATES", anyDefinition,
                                                noOwner);
    s.Ok(u"IDS_TUTORIAL_BASICGAMEPLAY_FINISH");
}

// Needs a planet named Home-0 and a local constructor and frigate factory, as it places neither of
// them itself. Grants are split into small amounts, each put just before the purchases it is meant
// for.
void AppendResourcing(Script& s)
{
    // The settings object is shared by the whole program, and these values take effect before the
    // first step is run.
    Settings& settings = Settings::Get();
    settings.SetBool(SettingKey::IsEmpireWindowStacked, false);
    // The extractor lesson counts on this: after the build button it goes straight to the finished
    // module and has no step for choosing a spot, unlike the weapon platform.
    settings.SetBool(SettingKey::AlwaysAutoPlaceExtractors, true);
    const int local = s.local;

    // Credits and planet upgrades.
    s.Ok(u"IDS_TUTORIAL_RESOURCING_START");
    s.Ok(u"IDS_TUTORIAL_RESOURCING_INTRORESOURCES");
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINCREDITS");
    s.Focus(terranPlanet, 15000.0f);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINCREDITSSOURCE0");
    s.Select(terranPlanet);
    s.Action(u"IDS_TUTORIAL_RESOURCING_EXPLAINCREDITSSOURCE1", UserInputID::PlanetOpenUpgradeManagement);
    // Given before the upgrade is asked for, so that a player who has spent the starting funds
    // can't get stuck.
    s.Give(4000.0f, 500.0f, 500.0f);
    s.Action(u"IDS_TUTORIAL_RESOURCING_DOPLANETUPGRADEPOPULATION", UserInputID::PlanetUpgradePopulation);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINPOPUPGRADE0");
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINPOPUPGRADE1");

    // Metal and crystal.
    s.Focus(metalAsteroid, 5000.0f);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINMETAL");
    s.Focus(crystalAsteroid, 5000.0f);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINCRYSTAL");
    s.Ok(u"IDS_TUTORIAL_RESOURCING_HIGHLIGHTRESOURCEAREA", TutorialHighlightArea::ResourceSummaries);

    // The constructor and a first module.
    s.Focus(constructorFrigate, 3000.0f);
    s.Add<WatchForEntitySelectedTutorialState>(u"IDS_TUTORIAL_RESOURCING_SELECTBUILDERFRIGATE", constructorFrigate,
                                               local);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINMODULES");
    s.Action(u"IDS_TUTORIAL_RESOURCING_OPENTACTICALMODULES", UserInputID::OpenOrbitManagement1);
    s.Give(200.0f, 50.0f, 20.0f);
    s.Add<ForceSettingBoolTutorialState>();
    // The input names a slot, not a module. After OpenOrbitManagement1 slot 0 is the weapon
    // platform, while after OpenOrbitManagement0 the same input builds the metal extractor.
    s.Action(u"IDS_TUTORIAL_RESOURCING_BUILDGAUSS", UserInputID::BuildPlanetModule0);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_BUILDCURSOR");
    // From 3000 out to 35000 around the same ship, so that the gravity well is in view while a
    // place is chosen.
    s.Focus(constructorFrigate, 35000.0f);
    // Waits for the module to be placed and queued; pressing its button in the step before is not
    // enough.
    s.Add<WatchForModuleQueuedCountTutorialState>(u"IDS_TUTORIAL_RESOURCING_BUILDEXTENTS", u"Home-0",
                                                  PlanetModuleRoleType::WeaponDefense, 1);
    s.Select(terranPlanet);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_DESCRIBEBUILDPROCESS");

    // Structure slots and an extractor.
    s.Focus(terranPlanet, 15000.0f);
    s.Select(terranPlanet);
    s.Grid(firstGridPage);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINSTRUCTURESLOTS0");
    s.Action(u"IDS_TUTORIAL_RESOURCING_EXPLAINSTRUCTURESLOTS1", UserInputID::PlanetOpenUpgradeManagement);
    // Both upgrade slots are pointed out, but the step ends on the OK button, so neither upgrade
    // has to be bought.
    s.Add<WaitForClickOKWithActionGridHighlightsGalaxyTutorialState>(u"IDS_TUTORIAL_RESOURCING_EXPLAINSTRUCTURESLOTS2",
                                                                     UserInputID::PlanetUpgradeTacticalModules,
                                                                     UserInputID::PlanetUpgradeCivilianModules);
    s.Give(250.0f, 0.0f, 0.0f);
    // The planet was selected for the slot lesson, and the module pages belong to the constructor.
    s.Select(constructorFrigate);
    s.Action(u"IDS_TUTORIAL_RESOURCING_OPENPRODUCTIONMODULES", UserInputID::OpenOrbitManagement0);
    s.Action(u"IDS_TUTORIAL_RESOURCING_BUILDMEX", UserInputID::BuildPlanetModule0);
    s.Focus(metalExtractor, 5000.0f);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_BUILDMEXDONE");
    s.Grid(firstGridPage);

    // Frigates, slots and scuttling.
    s.Give(300.0f, 60.0f, 0.0f);
    s.Focus(frigateFactory, 5000.0f);
    s.Add<WatchForEntitySelectedTutorialState>(u"IDS_TUTORIAL_RESOURCING_EXPLAINSHIPBUILDING0", frigateFactory, local);
    s.Action(u"IDS_TUTORIAL_RESOURCING_EXPLAINSHIPBUILDING1", UserInputID::OpenFrigateManagement0);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_BUILDSCOUT0");
    s.Action(u"IDS_TUTORIAL_RESOURCING_BUILDSCOUT1", UserInputID::BuildFrigate0);
    s.Select(terranPlanet);
    s.Grid(upgradeGridPage);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINSHIPSLOTS1", TutorialHighlightArea::ShipSlotSummary);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINSHIPSLOTS2", TutorialHighlightArea::CapitalShipSlotSummary);
    // Works on the weapon platform that the player was made to queue earlier in this script.
    s.Select(weaponDefense);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_SCUTTLE0", TutorialHighlightArea::ScuttleButton);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_SCUTTLE1");

    // Research labs and the research screen.
    s.Give(500.0f, 150.0f, 150.0f);
    s.Select(frigateFactory);
    s.Grid(frigateGridPage);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINRESEARCHPREREQ");
    s.Give(600.0f, 50.0f, 100.0f);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINRESEARCHLAB0");
    s.Ok(u"IDS_TUTORIAL_RESOURCING_EXPLAINRESEARCHLAB1");
    // Lifts the limit on module slots before two laboratories are asked for, so that the lesson
    // doesn't hang on slot upgrades.
    s.Add<ChangeEnableNoSlotRestrictionsState>(true);
    // This step and the two after it share one text, so the window reads the same while the player
    // opens the page, picks the module and queues the laboratories.
    s.Action(u"IDS_TUTORIAL_RESOURCING_EXPLAINRESEARCHLAB2", UserInputID::OpenOrbitManagement0);
    s.Action(u"IDS_TUTORIAL_RESOURCING_EXPLAINRESEARCHLAB2", UserInputID::BuildPlanetModule2);
    // One press of the build button has been asked for, but the count is 2, so the step lasts
    // until a second laboratory is queued.
    s.Add<WatchForModuleQueuedCountTutorialState>(u"IDS_TUTORIAL_RESOURCING_EXPLAINRESEARCHLAB2", u"Home-0",
                                                  PlanetModuleRoleType::ResearchCombat, 2);
    s.Grid(firstGridPage);
    s.Add<WatchForUserInputActionTutorialState>();
    for (const StringView text :
         {u"IDS_TUTORIAL_RESOURCING_EXPLAINRESEARCHTREES0", u"IDS_TUTORIAL_RESOURCING_EXPLAINRESEARCHTREES1",
          u"IDS_TUTORIAL_RESOURCING_EXPLAINRESEARCHTREES2", u"IDS_TUTORIAL_RESOURCING_EXPLAINRESEARCHTREES3",
          u"IDS_TUTORIAL_RESOURCING_EXPLAINTIERS0"})
    {
        // Repeated before each text, so a player who closes the screen between two texts gets it
        // back. Five texts make ten steps.
        s.Add<ForceOpenResearchScreenTutorialState>();
        s.Ok(text);
    }
    // Pays for the siege research that is asked for two steps later.
    s.Give(1200.0f, 0.0f, 75.0f);
    s.Add<ForceOpenResearchScreenTutorialState>();
    s.Add<WatchForResearchQueuedTutorialState>(u"IDS_TUTORIAL_RESOURCING_DORESEARCH", siegeResearch, local);
    s.Give(400.0f, 80.0f, 60.0f);
    // The research screen is a full screen, so it has to go before the factory and its action grid
    // can be shown.
    s.Add<ForceCloseResearchWindowTutorialState>();
    s.Select(frigateFactory);
    s.Grid(frigateGridPage);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_TRYQUEUESIEGE");
    s.Grid(firstGridPage);

    // The artifact level.
    s.Focus(terranPlanet, 15000.0f);
    s.Select(terranPlanet);
    s.Grid(upgradeGridPage);
    s.Add<WaitForClickOKWithActionGridHighlightsGalaxyTutorialState>(u"IDS_TUTORIAL_RESOURCING_EXPLAINARTIFACTDIG",
                                                                     UserInputID::PlanetUpgradeArtifactLevel,
                                                                     UserInputID::PlanetUpgradeArtifactLevel);
    s.Grid(firstGridPage);
    s.Ok(u"IDS_TUTORIAL_RESOURCING_FINISH");
}

// Works mostly on light frigates and a terran planet that the galaxy must already hold, as the
// script places no ships directly.
void AppendAdvancedInterface(Script& s)
{
    Settings& settings = Settings::Get();
    settings.SetBool(SettingKey::IsEmpireWindowStacked, false);
    settings.SetBool(SettingKey::ShowNames, false);
    s.SetSkybox(u"SkyboxBackdrop-Ember");

    // Pinning, pips and the empire window.
    s.Add<ForceExpandEmpireWindowPlanetGalaxyTutorialState>();
    s.Focus(lightFrigate, 3000.0f);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_START");
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_ALTINFO");
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINPINNING0");
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINPINNING1");
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINPINNING2", TutorialHighlightArea::PinButton);
    s.Add<WaitForClickOKWithPipHighlightsGalaxyTutorialState>(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINPIPGROUPS0",
                                                              terranPlanet);
    s.Add<WaitForClickOKWithPipHighlightsGalaxyTutorialState>(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINPIPGROUPS1",
                                                              terranPlanet);
    s.Select(terranPlanet);
    // Folds the planet's entry and opens it again, in that order, so the entry ends up open as the
    // script began.
    s.Add<EmpireWindowToggleExpandPlanetGalaxyTutorialState>(false);
    s.Add<EmpireWindowToggleExpandPlanetGalaxyTutorialState>(true);
    // Far enough out for ships to be shown by pips, and then back to 3000, as the group lesson
    // needs ships that can be picked.
    s.Focus(lightFrigate, 700000.0f);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINPIPRING");
    s.Focus(lightFrigate, 3000.0f);

    // Groups.
    s.Add<WatchForMultipleSelectionTutorialState>(u"IDS_TUTORIAL_ADVANCEDINTERFACE_GROUPSELECT", lightFrigate,
                                                  anyDefinition, 4);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_CYCLESUBSELECTEDEXPLAIN");
    // Comes after a selection of several ships, without which there would be no other member to
    // move on to.
    s.Add<WatchForSubSelectedEntityChanged>(s.local);
    s.Add<WatchForControlGroupFormedTutorialState>(lightFrigate, anyDefinition);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_FORMCONTROLGROUPDONE");

    // Tactics, fleets and orders.
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINATTACKRANGES0");
    s.Action(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINATTACKRANGES1", UserInputID::OpenManageTactics);
    // The button lies on the tactics page that the previous step had the player open.
    s.Action(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINATTACKRANGES2", UserInputID::ChangeAutoAttackRange);
    // The slot is only pointed out and OK ends the step; an Action step here would make the player
    // order a retreat.
    s.Add<WaitForClickOKWithActionGridHighlightsGalaxyTutorialState>(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINRETREAT",
                                                                     UserInputID::Retreat);
    s.Add<WaitForClickOKWithActionGridHighlightsGalaxyTutorialState>(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINFLEET0",
                                                                     UserInputID::CreateFleet);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINFLEET1");
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINFLEET2");
    s.Grid(firstGridPage);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINQUEUEDACTIONS0");
    s.Add<WatchForQueuedOrdersGalaxyTutorialState>();
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINGROUPMOVE0");
    s.Action(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINGROUPMOVE1", UserInputID::ToggleGroupHyperspaceShortCut);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINGROUPMOVE2");

    // Rally points, game events and the search menu.
    s.Focus(terranPlanet, 25000.0f);
    s.Select(terranPlanet);
    s.Grid(firstGridPage);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINRALLYPOINT0");
    s.Action(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINRALLYPOINT1", UserInputID::SetRallyPoint);
    // The previous step ends with the press of the button, and this one waits until the point
    // itself has been set.
    s.Add<WatchForRallyPointSetGalaxyTutorialState>();
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINRALLYPOINT2");
    // Comes before the scout is queued, so that the order has funds to draw on.
    s.Give(300.0f, 100.0f, 100.0f);
    s.Add<ForceQueueFrigateGalaxyTutorialState>(scoutFrigate, terranPlanet);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_INTROEVENTSWINDOW0", TutorialHighlightArea::GameEventCategoryButtons);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_INTROEVENTSWINDOW1", TutorialHighlightArea::GameEventCategoryButtons);
    s.Add<WatchForRespondToGameEventTutorialState>();
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_GOTOEVENTDONE");
    s.Add<WatchForToggleSearchWindowTutorialState>();
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINSEARCHMENU1");
    s.Ok(u"IDS_TUTORIAL_ADVANCEDINTERFACE_FINISH");
}

// Here the planets are named PlanetTerran, PlanetDesert and PlanetIce. These are names in the
// galaxy, although the first is spelt like the definition in terranPlanet.
void AppendAdvancedResourcing(Script& s)
{
    Settings::Get().SetBool(SettingKey::IsEmpireWindowStacked, false);
    s.SetSkybox(u"SkyboxBackdrop-Ember");
    // Fixes the count at 1, so each call asks for a single module. It holds the script by
    // reference and must not be kept beyond this function.
    const auto moduleCount = [&s](StringView text, StringView planet, PlanetModuleRoleType type) {
        s.Add<WatchForModuleQueuedCountTutorialState>(text, planet, type, 1);
    };

    // The home planet.
    s.Add<ChangeEnableNoSlotRestrictionsState>(true);
    for (const StringView planet : {u"PlanetTerran", u"PlanetDesert", u"PlanetIce"})
        s.Add<EnableHyperspaceNodeTutorialState>(planet);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDRESOURCING_START");
    s.Focus(terranPlanet, 15000.0f);
    s.Select(terranPlanet);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDRESOURCING_EXPLAINHOMEPLANET0");
    s.Ok(u"IDS_TUTORIAL_ADVANCEDRESOURCING_EXPLAINHOMEPLANET1");
    // Selected a second time because the player may have clicked elsewhere during the two texts,
    // and the upgrade page needs the planet.
    s.Select(terranPlanet);
    s.Grid(upgradeGridPage);
    s.Add<WaitForClickOKWithActionGridHighlightsGalaxyTutorialState>(
        u"IDS_TUTORIAL_ADVANCEDRESOURCING_EXPLAINHOMEPLANET2", UserInputID::PlanetUpgradeHome);

    // Trade ports.
    s.Ok(u"IDS_TUTORIAL_ADVANCEDRESOURCING_INTROTRADEPORT0");
    s.Ok(u"IDS_TUTORIAL_ADVANCEDRESOURCING_INTROTRADEPORT1");
    s.Give(5000.0f, 2000.0f, 1000.0f);
    // Research and funds both come before the building steps, so neither can block the trade
    // ports.
    s.Add<ForceDoAllResearchUpToTier>(1);
    s.Grid(firstGridPage);
    // Two steps with the same text, one port on each planet, so two ports on one planet don't
    // satisfy both.
    moduleCount(u"IDS_TUTORIAL_ADVANCEDRESOURCING_BUILDTRADEPORTS", u"PlanetTerran", PlanetModuleRoleType::TradePort);
    moduleCount(u"IDS_TUTORIAL_ADVANCEDRESOURCING_BUILDTRADEPORTS", u"PlanetDesert", PlanetModuleRoleType::TradePort);
    s.Ok(u"IDS_TUTORIAL_ADVANCEDRESOURCING_INTROTRADEPORT2");

    // Refineries and culture.
    s.Ok(u"IDS_TUTORIAL_ADVANCEDRESOURCING_INTROREFINERY0");
    s.Ok(u"IDS_TUTORIAL_ADVANCEDRESOURCING_INTROREFINERY1");
    // Raised from tier 1 to tier 3 ahead of the refinery and culture modules, followed by a second
    // grant for them.
    s.Add<ForceDoAllResearchUpToTier>(3);
    s.Give(5000.0f, 2000.0f, 1000.0f);
    moduleCount(u"IDS_TUTORIAL_ADVANCEDRESOURCING_BUILDREFINERY", u"PlanetDesert", PlanetModuleRoleType::Refinery);
    moduleCount(u"IDS_TUTORIAL_ADVANCEDRESOURCING_INTROCULTURE0", u"PlanetTerran", PlanetModuleRoleType::Culture);
    for (const StringView text :
         {u"IDS_TUTORIAL_ADVANCEDRESOURCING_INTROCULTURE1", u"IDS_TUTORIAL_ADVANCEDRESOURCING_INTROCULTURE2",
          u"IDS_TUTORIAL_ADVANCEDRESOURCING_INTROCULTURE3", u"IDS_TUTORIAL_ADVANCEDRESOURCING_INTROCULTURE4",
          u"IDS_TUTORIAL_ADVANCEDRESOURCING_INTROCULTURE5", u"IDS_TUTORIAL_ADVANCEDRESOURCING_FINISH"})
        s.Ok(text);
}

} // namespace

// Appends to the list without clearing it, so steps already there stay in front. The caller owns
// the list and the states in it.
void AppendTutorialScript(int type, GalaxyTutorial& tutorial, Galaxy& galaxy, int localPlayer,
                          DynamicVector<std::unique_ptr<GalaxyTutorialState>>& states)
{
    // Lives only for this call; the states stay behind in the caller's list.
    Script script(tutorial, galaxy, localPlayer, states);
    // A type with no case below adds no steps and changes neither skybox nor settings.
    switch (TutorialType(type))
    {
    case TutorialType::BasicGameplay:
        AppendBasicGameplay(script);
        break;
    case TutorialType::Resourcing:
        AppendResourcing(script);
        break;
    case TutorialType::AdvancedResourcing:
        AppendAdvancedResourcing(script);
        break;
    case TutorialType::AdvancedInterface:
        AppendAdvancedInterface(script);
        break;
    }
}

} // namespace Velk
