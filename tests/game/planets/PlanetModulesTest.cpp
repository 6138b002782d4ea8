/*
 * Plays small games on a planet and checks its modules, its change of owner by colonising, bombing
 * or culture, and its resource asteroids with their income. Most tests create a planet with an
 * owner, build modules on it, flush the added entities so that the galaxy knows them, and then
 * either run ticks or call a single part's update directly. Passes come at multiples of 50 ticks
 * and 100 ticks make a second, which is why many tick counts here are one more than such a
 * multiple. The debug switches and the hooks for notices outlive a single call, so tests that set
 * them put them back at the end.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityPool.h"
#include "game/entity/IChild.h"
#include "game/entity/IName.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/entitytypes/bodies/PlanetConnection.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/records/PlanetResourceSetupInfo.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/planets/resources/PlanetResources.h"
#include "game/planets/resources/PlanetTaxIncomeInfo.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/economy/PlayerEconomyShipSlots.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "game/player/stats/PlayerMiscStats.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/IModuleConstructor.h"
#include "game/units/squads/ISquadOwner.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/RecordedPlanetNotices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// A planet's module set, its colonisation and change of owner, and its resources, on the game's own planets and
// modules: a Terran planet has 10 civilian slots, two metal asteroids and one crystal asteroid of extraction rate 0.45.

namespace Velk
{
namespace
{

using testing::ElementsAre;

const EntityDefName cultureCentre{
    u"PlanetModuleTechCultureCenter"}; ///< 3 civilian slots; 700 credits, 80 metal, 120 crystal.
const EntityDefName metalExtractor{u"PLANETMODULE_TECHORBITALMETALEXTRACTOR"};
const EntityDefName crystalExtractor{u"PLANETMODULE_TECHORBITALCRYSTALEXTRACTOR"};

// Copies the list into a vector, which the gMock matchers can compare element by element, order
// included.
std::vector<Entity*> Entries(const EntityList& list)
{
    return {list.begin(), list.end()};
}

// Indices of two of the players that the fixture adds. Some tests also use players 2 and 3 as an
// ally or a further enemy, so at least four players have to exist.
constexpr int builder = 0;
constexpr int rival = 1;

class PlanetModulesTest : public PlayersTest
{
protected:
    PlanetModulesTest() : PlayersTest([] { RegisterEntityClasses(EntityPool::Get()); })
    {
        LoadGameplayConstants();
        // The texts are needed where a notice is compared word for word, as with the completion of
        // a module on a named planet.
        StringSystem::Get().Load();
        AddPlayers();
    }

    // An `ownerIndex` of -1 creates a planet that belongs to nobody.
    Entity& CreatePlanet(int ownerIndex) { return CreatePlanetWithResources("PlanetTerran", ownerIndex); }

    /// The builder's, with no asteroids and no other children.
    Entity& CreatePlanetWithoutResources()
    {
        Entity& planet = Create("PlanetTerran");
        // The records per player are filled in here by hand, before the owner is set; at this
        // point the planet has not been flushed into the galaxy.
        planet.GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
        SetOwner(planet, builder);
        return planet;
    }

    static PlanetModules& ModulesOf(Entity& planet) { return planet.GetIPlanet()->GetModules(); }

    /// Built where the module set finds room.
    Entity* Build(Entity& planet, const EntityDefName& name, bool forced, bool ignoreOwnership = false)
    {
        GalaxyPosition position;
        // The search draws from the simulation stream. A test that compares that stream therefore
        // has to take its copy after the last build made through this helper.
        EXPECT_TRUE(ModulesOf(planet).FindModulePosition(position, RandomStreams::Get().simulation, name));
        // Returns null when the build is refused, for instance for lack of credits or of an owner.
        // The position is expected to be found even then, as room on the ring is a separate matter
        // from being allowed to build.
        Entity* module = ModulesOf(planet).BuildModule(position, nullptr, name, forced, ignoreOwnership);
        // Brings the new module into the galaxy at once, so that callers can go on to run ticks or
        // look at lists without flushing themselves.
        GetGalaxy().FlushAddedEntities();
        return module;
    }

    // Adds to the stock and does not set it: two calls with 1000 add up, less whatever was paid in
    // between.
    void GiveResources(int playerIndex, float amount)
    {
        PlayerEconomy& economy = GetPlayer(playerIndex).GetEconomy();
        for (ResourceType resource : {ResourceType::Credits, ResourceType::Metal, ResourceType::Crystal})
            economy.AddResource(resource, amount);
    }

    /// A constructor of the builder's at the position, that belongs to the planet.
    Entity& AddConstructor(Entity& planet, const GalaxyPosition& position)
    {
        Entity& constructor = Create("FrigateTechConstructor");
        // The owner is set up before the constructor joins the planet. It is then entered twice,
        // as a child of the planet and in the module set's own list of constructors; the second
        // list is the one that the module set sends out to build.
        constructor.GetIFrigate()->SetupNewFrigate(0, builder);
        constructor.GetISpatialModification()->GetModifiableBasis().position = position;
        planet.GetIParent()->AddChild(constructor);
        ModulesOf(planet).AddModuleConstructor(constructor);
        return constructor;
    }

    /// The planet pass runs on the ticks that are multiples of 50, half a second apart.
    void RunPlanetPasses(int count) { RunTicks(50 * count); }
};

TEST_F(PlanetModulesTest, ABuildIsPaidAndPlacedAndAForcedOneIsFinishedForNothing)
{
    Entity& planet = CreatePlanet(builder);
    PlanetModules& modules = ModulesOf(planet);
    EXPECT_EQ(modules.GetCanBuildModuleStatus(cultureCentre, {}), CanBuildPlanetModuleStatus::NotEnoughCredits);
    EXPECT_EQ(Build(planet, cultureCentre, false), nullptr);

    GiveResources(builder, 1000.0f);
    Entity* bought = Build(planet, cultureCentre, false);
    ASSERT_NE(bought, nullptr);
    const PlayerEconomy& economy = GetPlayer(builder).GetEconomy();
    // 1000 less the price of 700, 80 and 120 leaves 300, 920 and 880. The amounts are whole
    // numbers that a float holds exactly, so they can be compared without a tolerance.
    EXPECT_EQ(economy.GetResource(ResourceType::Credits), 300.0f);
    EXPECT_EQ(economy.GetResource(ResourceType::Metal), 920.0f);
    EXPECT_EQ(economy.GetResource(ResourceType::Crystal), 880.0f);
    EXPECT_TRUE(bought->GetIPlanetModule()->IsPlaceHolder());
    EXPECT_EQ(bought->GetIPlayerOwned()->GetPlayerIndex(), builder);
    EXPECT_EQ(bought->GetIChild()->GetParent(), &planet);

    // Only 300 credits are left for a price of 700, so without forcing this build would be
    // refused.
    Entity* forced = Build(planet, cultureCentre, true);
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(economy.GetResource(ResourceType::Credits), 300.0f) << "a forced build is not paid for";
    EXPECT_TRUE(forced->GetIPlanetModule()->IsConstructionFinished());

    EXPECT_THAT(Entries(modules.GetAllModules()), ElementsAre(bought, forced));
    EXPECT_THAT(Entries(modules.GetModulesOwnedByPlanet()), ElementsAre(bought, forced));
    EXPECT_THAT(Entries(modules.GetModulesOnPage(0)), ElementsAre(bought, forced)) << "a civilian module";
    EXPECT_EQ(modules.GetPlayerModuleCount(builder), 2);
}

TEST_F(PlanetModulesTest, AModuleThatChangesOwnerIsCountedForItsNewOwner)
{
    Entity& planet = CreatePlanet(builder);
    Entity* module = Build(planet, cultureCentre, true);
    ASSERT_NE(module, nullptr);
    ASSERT_EQ(ModulesOf(planet).GetPlayerModuleCount(builder), 1);

    // Changes the owner of the module itself while the planet stays with the builder. The module
    // set keeps counts per player and has to move one from the old owner to the new, and not
    // merely add one.
    module->GetIPlayerOwned()->SetPlayerIndex(rival);
    EXPECT_EQ(ModulesOf(planet).GetPlayerModuleCount(builder), 0);
    EXPECT_EQ(ModulesOf(planet).GetPlayerModuleCount(rival), 1);
}

TEST_F(PlanetModulesTest, ThePlacingAndTheCompletionOfAModuleAreToldToTheTutorialAndTheHUD)
{
    Entity& planet = CreatePlanet(builder);
    GiveResources(builder, 1000.0f);
    Entity* module = Build(planet, cultureCentre, false);
    ASSERT_NE(module, nullptr);
    // A reference to the live record, not a copy: the expectations further down read what the
    // tutorial holds after it was cleared and the module completed.
    const GalaxyTutorialEventRecord& events = GetGalaxy().GetTutorial().GetEvents();
    EXPECT_TRUE(events.eventFlags[GalaxyTutorialEventKind::ModulePlaced]);
    EXPECT_FALSE(events.eventFlags[GalaxyTutorialEventKind::ModuleFinished]);
    EXPECT_EQ(events.eventEntityDefName, cultureCentre);
    EXPECT_EQ(events.eventParameter, builder);

    // Notes the units whose command slots are to be drawn again. Completing the module must lead
    // to exactly one such call, for the module.
    struct Refreshes final : GalaxyListener
    {
        void RefreshCommandSlots(Entity& unit) override { units.push_back(&unit); }
        std::vector<Entity*> units;
    } refreshes;
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, &refreshes);
    // Clears the events of the placing, so that the name and the owner checked afterwards can only
    // come from the completion.
    GetGalaxy().GetTutorial().ClearEvents();
    // 50 s of building in one step of a module of 50.
    module->GetIPlanetModule()->AddConstructionProgress(50.0f);
    EXPECT_TRUE(module->GetIPlanetModule()->IsConstructionFinished());
    EXPECT_TRUE(events.eventFlags[GalaxyTutorialEventKind::ModuleFinished]);
    EXPECT_EQ(events.eventEntityDefName, cultureCentre);
    EXPECT_EQ(events.eventParameter, builder);
    EXPECT_THAT(refreshes.units, ElementsAre(module));
    // The listener is a local object, so the hook is taken away before it is destroyed.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, nullptr);
}

TEST_F(PlanetModulesTest, ThePlaceholdersOfPlayersWhoHaveNoCeaseFireTowardTheLocalPlayerAreHidden)
{
    // Friendly and hidden are checked separately because they are not opposites: the unowned
    // placeholder and the one already begun are neither.
    struct Case
    {
        const char* what;
        int owner;
        bool ceaseFire; ///< The owner's toward the local player.
        bool started;
        bool friendly;
        bool hidden;
    };
    const Case cases[] = {
        {"the local player's own", builder, false, false, true, false},
        {"an enemy's", rival, false, false, false, true},
        {"one whose cease-fire is set", rival, true, false, true, false},
        {"an unowned one", -1, false, false, false, false},
        {"one that has begun", rival, false, true, false, false},
    };
    SetViewer(builder);
    for (const Case& test : cases)
    {
        GiveResources(builder, 1000.0f);
        // Each case gets a planet of its own, so the slots and modules of earlier cases play no
        // part.
        Entity* module = Build(CreatePlanet(builder), cultureCentre, false);
        ASSERT_NE(module, nullptr) << test.what;
        // Only the module changes hands. The planet stays the builder's, which shows that the
        // module's own owner is what counts.
        SetOwner(*module, test.owner);
        // Set in every round, to false as well, because the alliance between the two players lasts
        // from one case to the next.
        GetPlayer(rival).GetAlliance().SetAllianceStatus(builder, AllianceType::CeaseFire, test.ceaseFire);
        IPlanetModule& part = *module->GetIPlanetModule();
        if (test.started)
        {
            // The second step shows the first.
            part.AddConstructionProgress(1.0f);
            // The shown progress catches up with the real one only by a later step, so one step
            // and a tick are not enough to end the placeholder state.
            RunTicks(1);
            part.AddConstructionProgress(1.0f);
        }
        EXPECT_EQ(part.IsFriendlyPlaceHolder(), test.friendly) << test.what;
        EXPECT_EQ(part.IsHiddenPlaceHolder(), test.hidden) << test.what;
    }
}

TEST_F(PlanetModulesTest, ANameOfNoModuleIsReportedAndRefusedAndNothingIsPaid)
{
    Entity& planet = CreatePlanet(builder);
    GiveResources(builder, 1000.0f);
    const Price before = GetStock(builder);
    ErrorCapture errors;
    EXPECT_EQ(ModulesOf(planet).BuildModule(GalaxyPosition(), nullptr, EntityDefName(u"NoSuchModule"), false, false),
              nullptr);
    EXPECT_THAT(errors.Take(), testing::Contains("Entity Ref not found: NoSuchModule\n"));
    // Had the refused build left an entity waiting to be added, this would bring it in, and the
    // check for an empty module list would notice it.
    GetGalaxy().FlushAddedEntities();
    EXPECT_EQ(GetStock(builder), before);
    EXPECT_TRUE(ModulesOf(planet).GetAllModules().IsEmpty());
}

TEST_F(PlanetModulesTest, TheFirstFailingTestRefusesABuild)
{
    Entity& unowned = CreatePlanet(-1);
    Entity& owned = CreatePlanet(builder);
    GiveResources(builder, 10000.0f);
    using enum CanBuildPlanetModuleStatus;
    EXPECT_EQ(ModulesOf(unowned).GetCanBuildModuleStatus(cultureCentre, {}), NotOwnedByPlayer);
    // Forcing skips the payment and the slots but not the ownership. Only the separate flag for
    // ignoring ownership, used in the next build, lifts that.
    EXPECT_EQ(Build(unowned, cultureCentre, true), nullptr) << "forcing does not take the place of an owner";
    EXPECT_NE(Build(unowned, cultureCentre, true, true), nullptr);

    // 3 slots each: the fourth centre does not fit in 10, unless its slots are not counted.
    for (int count = 0; count < 3; ++count)
        ASSERT_NE(Build(owned, cultureCentre, false), nullptr);
    PlanetModules& modules = ModulesOf(owned);
    // Three centres of 3 slots use 9 of the 10, so a fourth would need 12. With the second
    // argument true the unfinished ones are counted, with false they are not, hence 9 and 0.
    EXPECT_EQ(modules.GetUsedModuleSlots(PlanetUpgradeSlotType::Civilian, true), 9.0f);
    EXPECT_EQ(modules.GetUsedModuleSlots(PlanetUpgradeSlotType::Civilian, false), 0.0f) << "placeholders";
    EXPECT_EQ(modules.GetCanBuildModuleStatus(cultureCentre, {}), NoCivilianSlotAvailable);
    EXPECT_EQ(modules.GetCanBuildModuleStatus(cultureCentre, {.ignoreSlots = true}), CanBuild);
    EXPECT_NE(Build(owned, cultureCentre, true), nullptr) << "forced past the slots";

    // An extractor needs a free asteroid of its resource: the planet has two of metal and one of crystal.
    EXPECT_NE(modules.BuildModule(GalaxyPosition(), nullptr, crystalExtractor, true, false), nullptr);
    EXPECT_EQ(modules.GetCanBuildModuleStatus(crystalExtractor, {}), NoAvailableResourceAsteroids);
    // An asteroid given by name of its entity has to belong to this planet. The planet still has
    // free metal asteroids of its own, as the last check shows, and yet the foreign one is
    // refused.
    Entity* otherPlanetsAsteroid = unowned.GetIPlanet()->GetResources().GetResourceAsteroids().Front();
    EXPECT_EQ(modules.GetCanBuildModuleStatus(metalExtractor, {}, otherPlanetsAsteroid), NoAvailableResourceAsteroids);
    EXPECT_EQ(modules.GetCanBuildModuleStatus(metalExtractor, {}), CanBuild);
}

TEST_F(PlanetModulesTest, ModulesStandOnTheRingClearOfEachOther)
{
    Entity& planet = CreatePlanet(builder);
    PlanetModules& modules = ModulesOf(planet);
    // Planet radius 5200 (its mesh) plus 1200; the exit radius 32000 less 2500.
    const float inner = float(double(planet.GetISpatial()->GetRadius()) + 1200.0);
    EXPECT_EQ(modules.GetModuleRingRadius(), 29500.0f);

    const GalaxyPosition centre = planet.GetISpatial()->GetBasis().position;
    const auto at = [&](float distance) { return centre.Add(Vector3{distance, 0.0f, 0.0f}); };
    EXPECT_FALSE(modules.IsValidModulePosition(at(float(double(inner) - 1.0)), cultureCentre));
    EXPECT_TRUE(modules.IsValidModulePosition(at(20000.0f), cultureCentre));
    EXPECT_FALSE(modules.IsValidModulePosition(at(29501.0f), cultureCentre));

    Entity* first = modules.BuildModule(at(20000.0f), nullptr, cultureCentre, true, false);
    ASSERT_NE(first, nullptr);
    const GalaxyBasis& basis = first->GetISpatial()->GetBasis();
    const Vector3 offset = GalaxyPosition::GetVectorToAbsolute(centre, basis.position);
    EXPECT_NEAR(offset.x, 20000.0f, 0.5f) << "placed where asked, in the plane";
    // The height above or below the plane is varied when a module is placed, so only its range is
    // checked, while the distance in the plane stays as asked.
    EXPECT_GE(offset.y, -666.6667f);
    EXPECT_LE(offset.y, 1333.3334f);
    // The module was placed along +x from the planet, so facing away means that the x part of its
    // forward axis is close to 1.
    EXPECT_GT(basis.rotation.forward.x, 0.99f) << "facing away from the planet";
    EXPECT_FALSE(modules.IsValidModulePosition(basis.position, cultureCentre)) << "the place is taken";

    GalaxyPosition found;
    // The place found has to pass the same test that refused the occupied one, so the search and
    // the check cannot drift apart.
    ASSERT_TRUE(modules.FindModulePosition(found, RandomStreams::Get().simulation, cultureCentre));
    EXPECT_TRUE(modules.IsValidModulePosition(found, cultureCentre));
}

TEST_F(PlanetModulesTest, AColonyTakesThePlanetOnTheFirstPassAfterTwoSeconds)
{
    Entity& planet = CreatePlanet(-1);
    IPlanet& part = *planet.GetIPlanet();
    // A neutral extractor, as the galaxy's neutral asteroids have.
    Entity* neutral = ModulesOf(planet).BuildModule(GalaxyPosition(), nullptr, metalExtractor, true, true);
    ASSERT_NE(neutral, nullptr);
    GetGalaxy().FlushAddedEntities();
    EXPECT_EQ(part.GetCanColonizeStatus(builder, false), CanColonizeStatus::CanColonize);

    // From here on the planet counts as taken for everyone else, although its owner remains -1
    // until the time has passed.
    part.StartColonizing(builder, 2.0f);
    EXPECT_EQ(part.GetCanColonizeStatus(rival, false), CanColonizeStatus::AlreadyBeingColonized);
    // Five runs of 50 ticks cover ticks 0 to 249, with passes at 0, 50, 100, 150 and 200. The time
    // has to exceed 2 s, and tick 200 is exactly 2 s, so it takes the pass of tick 250 to change
    // the owner.
    RunPlanetPasses(5);
    EXPECT_EQ(part.GetOwnerIndex(), -1) << "2 s have passed at the pass of tick 200, not more";
    RunPlanetPasses(1);
    ASSERT_EQ(part.GetOwnerIndex(), builder);

    // The colonising player is reset once the planet is taken, so others are now told that it is
    // owned and no longer that someone is on the way.
    EXPECT_EQ(part.GetColonizingPlayerIndex(), -1);
    EXPECT_EQ(part.GetCanColonizeStatus(rival, false), CanColonizeStatus::AlreadyOwned);
    for (Entity* asteroid : part.GetResources().GetResourceAsteroids())
        EXPECT_EQ(asteroid->GetIPlayerOwned()->GetPlayerIndex(), builder);
    EXPECT_EQ(neutral->GetIPlayerOwned()->GetPlayerIndex(), -1) << "an extractor keeps its owner";
    EXPECT_NE(planet.GetIBuffContainer()->FindBuffOfType(EntityDefName(u"BuffRecentlyColonized")), nullptr);
    // No home planet: the last allegiance of the table. The health of a colony, 400, within the planet's maximum of
    // 1400, and then the pass's 2 a second for half a second.
    EXPECT_EQ(part.GetAllegiance(), 0.28f);
    EXPECT_EQ(part.GetMaxHealth(), 1400.0f);
    // 400 for the colony and 2 a second over the half second of the pass: 400 + 1 = 401.
    EXPECT_EQ(part.GetHealth(), 401.0f);
}

TEST_F(PlanetModulesTest, TheLocalPlayerHearsOfAChangeOfOwnerOnceByTheFirstReasonThatHolds)
{
    constexpr int enemy = 3;
    SetViewer(builder);
    RecordedPlanetNotices notices;
    GetGalaxy().GetPlanetSystem().SetNotices(&notices);
    // In the first two cases the local player loses a planet, and the cause and the new owner
    // decide which of two notices is heard. In the last two an enemy loses one, which is told only
    // if the local player bombed it and sees it.
    const struct
    {
        int oldOwner;
        int newOwner;
        int cause;
        bool bombedAndInSight;
        std::vector<GameEventType> heard;
    } cases[] = {
        {builder, -1, 1, false, {GameEventType::PlayerPlanetLostToCulture}},
        {builder, enemy, 0, false, {GameEventType::PlayerPlanetLost}},
        {enemy, -1, 0, true, {GameEventType::HostilePlanetDestroyed}},
        {enemy, -1, 0, false, {}},
    };
    for (const auto& [oldOwner, newOwner, cause, bombedAndInSight, heard] : cases)
    {
        Entity& planet = CreatePlanet(oldOwner);
        // Assigned in every round, so the visibility of one case does not carry over into the
        // next.
        DebugSwitches::Get().allEntitiesVisible = bombedAndInSight;
        if (bombedAndInSight)
            planet.GetIPlanet()->ApplyBombingDamage(&CreatePlanet(builder), 1.0f, 0.0f);
        // The bombing may itself have raised a notice. The list is emptied so that only those of
        // the change of owner are compared.
        notices.events.clear();
        planet.GetIPlayerOwned()->SetPlayerIndex(newOwner, cause);
        std::vector<GameEventType> types;
        for (const RecordedPlanetNotices::Event& event : notices.events)
            types.push_back(event.type);
        // The whole list is compared, not just its first entry, so a second notice for the same
        // change would fail the test.
        EXPECT_EQ(types, heard) << oldOwner << " to " << newOwner;
    }
    DebugSwitches::Get().allEntitiesVisible = false;
    GetGalaxy().GetPlanetSystem().SetNotices(nullptr);
}

TEST_F(PlanetModulesTest, BombingIsCountedAndTellsAlliesAndABombedOutPlanetPaysTheBomberItsBountyAtItsNextPass)
{
    constexpr int ally = 2;
    RecordedPlanetNotices notices;
    GetGalaxy().GetPlanetSystem().SetNotices(&notices);
    Entity& planet = CreatePlanet(builder);
    IPlanet& part = *planet.GetIPlanet();
    Entity& bomber = CreatePlanet(rival);
    part.SetHealth(100.0f);
    const PlayerMiscStats& builderStats = GetPlayer(builder).GetStats().GetMiscStats();
    const PlayerMiscStats& rivalStats = GetPlayer(rival).GetStats().GetMiscStats();

    // While damage is switched off, a bomb neither lowers the health nor leaves a mark that the
    // planet was bombed. Both are checked before the bombing that counts.
    DebugSwitches::Get().damageDisabled = true;
    part.ApplyBombingDamage(&bomber, 30.0f, 0.0f);
    DebugSwitches::Get().damageDisabled = false;
    EXPECT_EQ(part.GetHealth(), 100.0f);
    EXPECT_FALSE(part.HasBeenBombed());

    // The local player, at peace with the owner and seeing the planet, hears of the attack on an ally.
    SetViewer(ally);
    // Marks the planet as detected in the newest sensor frame, which makes it visible to the ally
    // without running a sensor pass.
    planet.GetIOrbitBody()->GetPlayerInfo(ally)->sensorSystemLastDetectedFrame =
        GetGalaxy().GetSensorSystem().GetLastUpdateFrame();
    // A cease-fire is stored for each side on its own, so it is set in both directions to put the
    // two players at peace.
    GetPlayer(ally).GetAlliance().SetAllianceStatus(builder, AllianceType::CeaseFire, true);
    GetPlayer(builder).GetAlliance().SetAllianceStatus(ally, AllianceType::CeaseFire, true);
    part.ApplyBombingDamage(&bomber, 30.0f, 0.0f);
    // 100 - 30 = 70, and the same 30 is booked once as damage taken by the owner and once as
    // damage done by the bomber.
    EXPECT_EQ(part.GetHealth(), 70.0f);
    EXPECT_EQ(builderStats.Get(PlayerMiscStat::PlanetBombingDamageTaken), 30.0f);
    EXPECT_EQ(rivalStats.Get(PlayerMiscStat::PlanetBombingDamageDone), 30.0f);
    ASSERT_EQ(notices.events.size(), 1u);
    EXPECT_EQ(notices.events[0].type, GameEventType::AllyPlanetUnderAttack);
    EXPECT_EQ(notices.events[0].focus, &planet);

    // 400 credits on the owner's head: while the bounty is at most 400, a planet's 120 experience points are worth
    // 1.5 credits each, 180 in all.
    GetPlayer(3).GetEconomy().AddBountyOnPlayer(builder, 400.0f, false);
    // 100 points against the 70 that are left: the health stops at 0 and does not go below.
    part.ApplyBombingDamage(&bomber, 100.0f, 0.0f);
    EXPECT_EQ(part.GetHealth(), 0.0f);
    EXPECT_EQ(part.GetOwnerIndex(), builder) << "kept until the planet's pass";
    // Read just before the update, so that the difference afterwards is the bounty alone.
    const float credits = GetStock(rival).credits;
    GalaxyTutorial& tutorial = GetGalaxy().GetTutorial();
    tutorial.ClearEvents();
    // Calls the planet's update directly instead of running ticks, so the economy pass adds no
    // income to the credits being compared.
    part.Update(0.5f, GetGalaxy().GetPlayerSystem(), notices);
    EXPECT_EQ(part.GetOwnerIndex(), -1);
    EXPECT_TRUE(tutorial.GetEvents().eventFlags[GalaxyTutorialEventKind::PlanetHealthGone]);
    EXPECT_EQ(tutorial.GetEvents().eventParameter, builder) << "a tutorial hears whose planet it was";
    EXPECT_EQ(GetStock(rival).credits - credits, 180.0f);
    EXPECT_EQ(rivalStats.Get(PlayerMiscStat::PlanetsDestroyed), 1.0f);
    GetGalaxy().GetPlanetSystem().SetNotices(nullptr);
}

TEST_F(PlanetModulesTest, ALostPlanetScuttlesItsOwnersUnfinishedModules)
{
    Entity& planet = CreatePlanet(builder);
    GiveResources(builder, 10000.0f);
    Entity* unfinished = Build(planet, cultureCentre, false);
    Entity* finished = Build(planet, cultureCentre, true);
    ASSERT_TRUE(unfinished && finished);

    SetOwner(planet, rival);
    // The change of owner scuttles only what was still being built. The finished centre stays and
    // keeps its old owner, so it too is missing from the new owner's list.
    EXPECT_TRUE(unfinished->GetIScuttle()->IsScuttleActive());
    EXPECT_FALSE(finished->GetIScuttle()->IsScuttleActive());
    EXPECT_TRUE(ModulesOf(planet).GetModulesOwnedByPlanet().IsEmpty()) << "none is the new owner's";
    // Scuttling takes time: the unfinished module is marked but still listed, so both remain in
    // the full list.
    EXPECT_EQ(ModulesOf(planet).GetAllModules().GetCount(), 2);

    SetOwner(planet, -1);
    // A planet that loses its owner without a successor drops to no health, whatever it had
    // before.
    EXPECT_EQ(planet.GetIPlanet()->GetHealth(), 0.0f);
}

TEST_F(PlanetModulesTest, ExtractorsMineAtTheAsteroidsRateTimesAllegiance)
{
    Entity& planet = CreatePlanet(builder);
    IPlanet& part = *planet.GetIPlanet();
    Entity* metal = ModulesOf(planet).BuildModule(GalaxyPosition(), nullptr, metalExtractor, true, false);
    Entity* crystal = ModulesOf(planet).BuildModule(GalaxyPosition(), nullptr, crystalExtractor, true, false);
    ASSERT_TRUE(metal && crystal);
    GetGalaxy().FlushAddedEntities();
    part.SetAllegiance(0.92f);

    // 0.45 at the normal pace of income, times the allegiance of 0.92.
    Entity& player = GetPlayer(builder).GetEntity();
    EXPECT_FLOAT_EQ(part.GetResources().GetExtractionRate(ResourceType::Metal, &player), 0.414f);
    EXPECT_FLOAT_EQ(part.GetResources().GetExtractionRate(ResourceType::Crystal, &player), 0.414f);
    // The rate is asked for per player, and somebody who owns none of the extractors gets 0 from
    // the same planet.
    EXPECT_EQ(part.GetResources().GetExtractionRate(ResourceType::Metal, &GetPlayer(rival).GetEntity()), 0.0f);

    // On an unowned planet the last allegiance of the table, 0.28, holds; a capturable extractor earns it whole.
    SetOwner(planet, -1);
    // 0.45 x 0.28 = 0.126. The extractor keeps working for its owner although the planet has none.
    EXPECT_FLOAT_EQ(metal->GetIPlanetModule()->GetExtractionRate(), 0.126f);
    metal->GetIBuffContainer()->ApplyBuff(EntityDefName(u"BuffNeutralCapturableEntity"), nullptr, nullptr, nullptr,
                                          nullptr, 0, 0.0f, 0.0f);
    // A new buff takes effect at the next buff pass, and 51 ticks are enough to include one at a
    // multiple of 50. From then on the allegiance no longer reduces the 0.45.
    RunTicks(51);
    EXPECT_FLOAT_EQ(metal->GetIPlanetModule()->GetExtractionRate(), 0.45f);
}

/// From `minCount` to `maxCount` asteroids of a kind, each of extraction rate 0.3, refinery rate 0.05 and 2 refineries.
PlanetResourceAsteroidSetupInfo AsteroidSetup(int minCount, int maxCount)
{
    PlanetResourceAsteroidSetupInfo setup;
    setup.minCount = minCount;
    setup.maxCount = maxCount;
    setup.extractionRate = 0.3f;
    setup.refineryRate = 0.05f;
    setup.maxRefineryCount = 2;
    return setup;
}

TEST_F(PlanetModulesTest, AKindOfAsteroidSpawnsBetweenItsCountsWithinWhatRemainsAndAlwaysDrawsItsCount)
{
    const EntityDefName metal(u"ResourceAsteroidMetal");
    // `fewest` and `most` bound the result because the count is random. With 1 to 3 asked for and
    // room for 2, the result is 1 or 2.
    const struct
    {
        int minCount;
        int maxCount;
        int remaining;
        int fewest;
        int most;
    } cases[] = {
        {1, 3, 2, 1, 2}, // never three
        {2, 2, 0, 0, 0}, // none, but the count is still drawn
        {3, 1, 5, 1, 1}, // a maximum below the minimum holds
        {0, 0, 4, 0, 0},
    };
    RandomStream& random = RandomStreams::Get().simulation;
    for (const auto& [minCount, maxCount, remaining, fewest, most] : cases)
    {
        Entity& planet = CreatePlanet(builder);
        PlanetResources& resources = planet.GetIPlanet()->GetResources();
        // The planet already has the asteroids it was created with, so the growth of the list is
        // compared and not its length.
        const int before = resources.GetResourceAsteroids().GetCount();
        // Copied after the planet was created, because only the draws of the spawning are to be
        // compared. The copy is then moved on by the one value that the count takes.
        RandomStream once = random;
        once.GetFloat();
        const int count =
            resources.SpawnResourceAsteroids(metal, AsteroidSetup(minCount, maxCount), 0.6f, false, remaining);
        EXPECT_GE(count, fewest) << minCount << " to " << maxCount << " within " << remaining;
        EXPECT_LE(count, most) << minCount << " to " << maxCount << " within " << remaining;
        EXPECT_EQ(resources.GetResourceAsteroids().GetCount() - before, count);
        if (count == 0)
        {
            // With no asteroid to place, no mesh, place or turn is drawn. Spending exactly one
            // value whatever the limits say keeps the random sequence predictable.
            EXPECT_EQ(random, once) << "only the count is drawn";
        }
    }
}

TEST_F(PlanetModulesTest, AnAsteroidStandsOnThePlanetsForwardAxisWithoutVarianceAndTakesSevenDraws)
{
    Entity& planet = CreatePlanetWithoutResources();
    PlanetResources& resources = planet.GetIPlanet()->GetResources();
    RandomStream& random = RandomStreams::Get().simulation;
    // A copy of the simulation stream moved on by seven values. It is taken after the planet
    // exists, and the equality below then means that the spawning used exactly as many.
    RandomStream seven = random;
    for (int draw = 0; draw < 7; ++draw)
        seven.GetFloat();

    // The count, the mesh, then one place (distance, spread, angle, height) on a planet with no other children, and
    // the turn.
    ASSERT_EQ(resources.SpawnResourceAsteroids(EntityDefName(u"ResourceAsteroidCrystal"), AsteroidSetup(1, 1), 0.0f,
                                               false, 3),
              1);
    EXPECT_EQ(random, seven);
    GetGalaxy().FlushAddedEntities();

    Entity& asteroid = *resources.GetResourceAsteroids().Front();
    EXPECT_EQ(asteroid.GetIChild()->GetParent(), &planet);
    EXPECT_EQ(asteroid.GetIPlayerOwned()->GetPlayerIndex(), builder);
    const IResourceAsteroid& part = *asteroid.GetIResourceAsteroid();
    EXPECT_EQ(part.GetBaseExtractionRate(), 0.3f);
    EXPECT_EQ(part.GetRefineryRate(), 0.05f);
    EXPECT_EQ(part.GetMaxRefineryCount(), 2);
    EXPECT_TRUE(part.IsFree());

    const GalaxyBasis& centre = planet.GetISpatial()->GetBasis();
    const GalaxyBasis& basis = asteroid.GetISpatial()->GetBasis();
    const Vector3 offset = GalaxyPosition::GetVectorToAbsolute(centre.position, basis.position);
    // Splits the offset into the part along the planet's up axis, which is the height, and the
    // flat rest, so that the two can be checked against their own limits.
    const float height = Vector3::DotProduct(offset, centre.rotation.up);
    const Vector3 flat = offset - centre.rotation.up * height;
    EXPECT_GE(height, -666.6667f);
    EXPECT_LE(height, 1333.3334f);
    // The forward axis has length 1, so the length of this product is the distance of the asteroid
    // from that axis. It would also be 0 straight behind the planet, which the positive dot
    // product on the next line rules out.
    EXPECT_NEAR(Vector3::CrossProduct(flat, centre.rotation.forward).GetLength(), 0.0f, 1.0f) << "no turn aside";
    EXPECT_GT(Vector3::DotProduct(flat, centre.rotation.forward), 0.0f);
    const float inner = float(double(planet.GetISpatial()->GetRadius()) +
                              GameplayConstantsSystem::Get().planetData.nearPlacementDistOffset);
    // The distance lies between the near limit and the ring on which modules stand. The margin of
    // 1 at both ends allows for rounding at such large coordinates.
    EXPECT_GE(flat.GetLength(), inner - 1.0f);
    EXPECT_LE(flat.GetLength(), planet.GetIPlanet()->GetModules().GetModuleRingRadius() + 1.0f);
    EXPECT_NEAR(Vector3::DotProduct(basis.rotation.up, centre.rotation.up), 1.0f, 1e-5f) << "upright as the planet";
}

TEST_F(PlanetModulesTest, NeutralAsteroidsComeWithACapturableExtractorOfNobodysAndTheTotalCapsTheKinds)
{
    Entity& planet = CreatePlanetWithoutResources();
    PlanetResourceSetupInfo setup;
    setup.asteroidSpawnAngleVariance = 0.6f;
    // The kinds ask for 1 + 1 + 1 + 2 = 5. The total of 4 is used up in the order of the kinds, so
    // the last one gets 1 of its 2.
    setup.totalMaxResourceAsteroids = 4;
    setup.metal = AsteroidSetup(1, 1);
    setup.crystal = AsteroidSetup(1, 1);
    setup.neutralMetal = AsteroidSetup(1, 1);
    setup.neutralCrystal = AsteroidSetup(2, 2); // one fits
    planet.GetIPlanet()->GetResources().SpawnAllResourceAsteroids(setup);
    GetGalaxy().FlushAddedEntities();

    std::vector<ResourceType> kinds;
    std::vector<int> extractorOwners;
    for (Entity* asteroid : planet.GetIPlanet()->GetResources().GetResourceAsteroids())
    {
        const IResourceAsteroid& part = *asteroid->GetIResourceAsteroid();
        kinds.push_back(part.GetDefinition().resource);
        Entity* extractor = part.GetExtractor();
        // An asteroid without an extractor is entered as the builder's, a value that no neutral
        // extractor can have. The list at the end therefore tells both which asteroids have an
        // extractor and that nobody owns it.
        extractorOwners.push_back(extractor ? extractor->GetIPlayerOwned()->GetPlayerIndex() : builder);
        if (!extractor)
            continue;
        EXPECT_EQ(extractor->GetIPlanetModule()->GetDefinition().resourceExtractionType, part.GetDefinition().resource);
        const EntityList& buffs = extractor->GetIBuffContainer()->GetNewBuffs(); // active from the next buff pass
        ASSERT_EQ(buffs.GetCount(), 1);
        EXPECT_EQ(buffs.Front()->GetDefinition().GetName(), EntityDefName(u"BuffNeutralCapturableEntity"));
    }
    // The order of the list is the order of spawning: the ordinary metal and crystal, then the
    // neutral metal and crystal.
    EXPECT_THAT(kinds,
                ElementsAre(ResourceType::Metal, ResourceType::Crystal, ResourceType::Metal, ResourceType::Crystal));
    EXPECT_THAT(extractorOwners, ElementsAre(builder, builder, -1, -1)) << "the ordinary ones have none";
}

TEST_F(PlanetModulesTest, APopulationStartsAtFourFifthsOfItsMostAndGrowsATenthAsFastAfterABombing)
{
    // A Terran planet's first stage holds at most 60 people, who grow by 0.15 a second.
    Entity& planet = CreatePlanet(builder);
    PlanetResources& resources = planet.GetIPlanet()->GetResources();
    // Four fifths of 60 are 48. Ten seconds at 0.15 then add 1.5, which gives 49.5.
    EXPECT_EQ(resources.GetPopulation(), 48.0f);
    resources.UpdatePopulation(10.0f);
    EXPECT_FLOAT_EQ(resources.GetPopulation(), 49.5f);

    // The bomb does no damage at all and still slows the growth: the next ten seconds add 0.15
    // instead of 1.5, from 49.5 to 49.65.
    planet.GetIPlanet()->ApplyBombingDamage(&CreateOwned("FrigateTechLight", rival), 0.0f, 0.0f);
    resources.UpdatePopulation(10.0f);
    EXPECT_FLOAT_EQ(resources.GetPopulation(), 49.65f);

    // More than the planet can hold. One update brings it down to 60 in a single step, not
    // gradually.
    resources.SetPopulation(70.0f);
    resources.UpdatePopulation(1.0f);
    EXPECT_EQ(resources.GetPopulation(), 60.0f) << "a population above the most falls to it";
    resources.SetPopulation(10.0f);
    DebugSwitches::Get().maxPlanetPopulation = true;
    // No time passes, so growth cannot explain the jump from 10 to 60; with the switch on, the
    // update fills the planet at once.
    resources.UpdatePopulation(0.0f);
    DebugSwitches::Get().maxPlanetPopulation = false;
    EXPECT_EQ(resources.GetPopulation(), 60.0f);
}

TEST_F(PlanetModulesTest, TaxIsThePeoplesAtTheAllegianceLessTheDevelopmentCostWhichTheAllegianceDoesNotWeigh)
{
    // 250 people at 0.04 a head pay 10 a second, at an allegiance of 0.5 5; the first population stage costs 1.5.
    Entity& planet = CreatePlanet(builder);
    planet.GetIPlanet()->GetResources().SetPopulation(250.0f);
    planet.GetIPlanet()->SetAllegiance(0.5f);
    const PlayerRelations& players = GetGalaxy().GetPlayerSystem();
    const PlanetTaxIncomeInfo info = planet.GetIPlanet()->GetResources().GetTaxIncomeInfo(players, GameSpeed::Normal);
    EXPECT_FLOAT_EQ(info.populationTax, 10.0f);
    EXPECT_EQ(info.taxRateFactor, 1.0f);
    EXPECT_EQ(info.upgradeTaxBonus, -1.5f);
    EXPECT_EQ(info.keptFraction, 1.0f);
    // 10 x 0.5 - 1.5 = 3.5. If the allegiance weighed the development cost too, it would be (10 -
    // 1.5) x 0.5 = 4.25.
    EXPECT_FLOAT_EQ(info.GetTaxIncome(), 3.5f);

    SetOwner(planet, -1);
    const PlanetTaxIncomeInfo unowned =
        planet.GetIPlanet()->GetResources().GetTaxIncomeInfo(players, GameSpeed::Normal);
    // Without an owner the people pay nothing, and the development cost is not charged either, so
    // the income is 0 and not negative.
    EXPECT_EQ(unowned.populationTax, 0.0f);
    EXPECT_EQ(unowned.GetTaxIncome(), 0.0f);
}

TEST_F(PlanetModulesTest, TheEconomyCollectsTheExtractionEverySecond)
{
    // A home planet at full allegiance keeps it.
    Entity& planet = CreatePlanet(builder);
    // A distance of 0 makes the planet a home planet, so its allegiance stays at 1 over the ticks
    // that follow and the two rates of 0.45 can be expected in full.
    planet.GetIPlanet()->SetHomePlanetDistance(0);
    planet.GetIPlanet()->SetAllegiance(1.0f);
    ASSERT_NE(ModulesOf(planet).BuildModule(GalaxyPosition(), nullptr, metalExtractor, true, false), nullptr);
    ASSERT_NE(ModulesOf(planet).BuildModule(GalaxyPosition(), nullptr, metalExtractor, true, false), nullptr);
    GetGalaxy().FlushAddedEntities();
    const PlayerEconomy& economy = GetPlayer(builder).GetEconomy();
    const float before = economy.GetResource(ResourceType::Metal);

    // The economy passes of ticks 0 and 100 each add a second of two extractors' 0.45.
    RunTicks(101);
    EXPECT_FLOAT_EQ(GetPlayer(builder).GetEconomyRates().GetExtractionIncomeRate(ResourceType::Metal, false), 0.9f);
    EXPECT_FLOAT_EQ(float(double(economy.GetResource(ResourceType::Metal)) - before), 1.8f);
}

TEST_F(PlanetModulesTest, AConstructorBuildsAPlacedModuleOverItsBuildTime)
{
    Entity& planet = CreatePlanet(builder);
    GiveResources(builder, 2000.0f);
    Entity* module = Build(planet, cultureCentre, false);
    Entity* other = Build(planet, cultureCentre, false);
    ASSERT_TRUE(module && other);
    // The constructor starts where the module stands, so the test need not wait for a long flight
    // before the building begins.
    Entity& constructor = AddConstructor(planet, module->GetISpatial()->GetBasis().position);
    // The planet holds the two constructors that its stages allow, so that it spawns none of its own; the other
    // builds the other module.
    AddConstructor(planet, other->GetISpatial()->GetBasis().position);
    EXPECT_EQ(constructor.GetIModuleConstructor()->GetPlanet(), &planet);
    EXPECT_EQ(GetModuleConstructionAbility(constructor), constructor.GetIAbilityContainer()->GetAbility(0));

    // The first planet pass sends the constructor to it with that ability.
    RunPlanetPasses(1);
    EXPECT_EQ(constructor.GetIOrder()->GetLastOrderTarget(), module);
    // The search offers a constructor only for a module that nobody is working on, which keeps the
    // second constructor from being sent to the same one.
    EXPECT_EQ(ModulesOf(planet).FindConstructorFor(*module), nullptr) << "one constructor is on it";

    // The ability's buff on the constructor builds a second a second of the module's 50. Each buff pass of 50 ticks
    // builds half a second: 0.01 of the module and of its 2500 hull points.
    IPlanetModule& part = *module->GetIPlanetModule();
    IDamage& hull = *module->GetIDamage();
    // The hull starts to grow with the first step of building, so this waits for that step. The
    // limit of 300 ticks makes the test fail rather than hang if the constructor does not begin.
    ASSERT_TRUE(RunUntil([&] { return hull.GetCurrentHullPoints() > 0.0f; }, 300));
    EXPECT_EQ(hull.GetCurrentHullPoints(), 25.0f);
    const int firstStep = GetGalaxy().GetTick();
    // A hundred steps of 0.01 add up to just under 1 in floats: the 101st, 100 passes after the first, completes it.
    ASSERT_TRUE(RunUntil([&] { return part.IsConstructionFinished(); }, 6000));
    // 100 passes of 50 ticks after the first step. The last of them is needed only because of the
    // rounding in the sum, so a change in how progress is added up would show here.
    EXPECT_EQ(GetGalaxy().GetTick() - firstStep, 5000);
    // The buff is not removed in the tick that finishes the module; one more tick lets it go.
    RunTicks(1);
    EXPECT_TRUE(constructor.GetIBuffContainer()->GetBuffs().IsEmpty()) << "the buff ends with the building";
}

TEST_F(PlanetModulesTest, AConstructorBuildsAFactoryOnAFreeSiteAndTheFactoryThenBuildsShips)
{
    // 600 credits, 90 metal and 40 crystal, 45 s and 3600 hull points; the light frigate 320 credits, 50 metal, 25 s.
    const EntityDefName frigateFactory(u"PlanetModuleTechFrigateFactory");
    const EntityDefName lightFrigate(u"FrigateTechLight");
    Entity& planet = CreatePlanet(builder);
    PlanetModules& modules = ModulesOf(planet);
    GiveResources(builder, 1000.0f);
    GalaxyPosition site;
    ASSERT_TRUE(modules.FindModulePosition(site, RandomStreams::Get().simulation, frigateFactory));
    Entity* factory = modules.BuildModule(site, nullptr, frigateFactory, false, false);
    ASSERT_NE(factory, nullptr);
    GetGalaxy().FlushAddedEntities();
    // 1000 less 600, 90 and 40. The factory is paid in full when it is placed, long before it is
    // built.
    EXPECT_EQ(GetStock(builder), Price(400.0f, 910.0f, 960.0f));
    EXPECT_FALSE(modules.IsValidModulePosition(factory->GetISpatial()->GetBasis().position, frigateFactory))
        << "the site is taken";
    IPlanetModule& part = *factory->GetIPlanetModule();
    EXPECT_EQ(part.GetFunctionalState(), IPlanetModule::FunctionalState::UnderConstruction);

    // The planet holds the two constructors that its stages allow, so that it spawns none of its own; the other
    // builds a culture centre.
    GiveResources(builder, 1000.0f);
    Entity* centre = Build(planet, cultureCentre, false);
    ASSERT_NE(centre, nullptr);
    Entity& constructor = AddConstructor(planet, factory->GetISpatial()->GetBasis().position);
    Entity& other = AddConstructor(planet, centre->GetISpatial()->GetBasis().position);
    RunPlanetPasses(1);
    EXPECT_EQ(constructor.GetIOrder()->GetLastOrderTarget(), factory);
    EXPECT_EQ(other.GetIOrder()->GetLastOrderTarget(), centre);

    // Each buff pass builds half a second: 1/90 of the factory and 40 of its hull points. In floats the 90th step
    // reaches 1, 89 passes after the first.
    IDamage& hull = *factory->GetIDamage();
    ASSERT_TRUE(RunUntil([&] { return hull.GetCurrentHullPoints() > 0.0f; }, 300));
    EXPECT_EQ(hull.GetCurrentHullPoints(), 40.0f);
    const int firstStep = GetGalaxy().GetTick();
    ASSERT_TRUE(RunUntil([&] { return part.IsConstructionFinished(); }, 6000));
    // 45 s at half a second a pass are 90 steps. The first has been seen already, so 89 x 50 =
    // 4450 ticks remain, and 90 steps of 40 give the full 3600 hull points.
    EXPECT_EQ(GetGalaxy().GetTick() - firstStep, 89 * 50);
    EXPECT_EQ(hull.GetCurrentHullPoints(), 3600.0f);
    EXPECT_EQ(part.GetFunctionalState(), IPlanetModule::FunctionalState::Working);

    // The planet's queue now has a factory: a frigate ordered is paid at once and comes out before it.
    const auto frigates = [&] {
        std::vector<Entity*> found;
        for (Entity* ship : GetGalaxy().GetEntities(EntityType::Frigate))
            if (ship->GetDefinition().GetName() == lightFrigate)
                found.push_back(ship);
        return found;
    };
    PlayerResearch& research = GetPlayer(builder).GetResearch();
    // The subjects are created before the modifiers are worked out from them, and the ship slots
    // are counted afterwards. All this comes before the order because a ship request is weighed
    // against the supply.
    research.CreateSubjects();
    research.RecalculateModifiers(false);
    research.RecalculateModifiers(true);
    GetPlayer(builder).GetEconomy().RecalculateUsedShipSlots();
    const Price before = GetStock(builder);
    // The request is paid when it is made: the stock is compared right after it, with no tick in
    // between. A light frigate costs no crystal, so that amount is unchanged.
    planet.GetIPlanet()->GetShipManagement().AddFrigateRequest(lightFrigate);
    ASSERT_EQ(planet.GetIPlanet()->GetShipManagement().GetShipRequests().GetCount(), 1);
    EXPECT_EQ(GetStock(builder),
              Price(float(double(before.credits) - 320.0), float(double(before.metal) - 50.0), before.crystal));
    // Each planet pass builds 0.02 of it, and in floats 50 of those stay just under 1: the 51st pass completes it, 50
    // passes after the first, which comes 49 ticks after the one that finished the factory.
    // The ship comes out in the planet pass, before the module pass of the same tick turns the factory on.
    const int ordered = GetGalaxy().GetTick();
    GalaxyBasis place = factory->GetISpatial()->GetBasis();
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!frigates().empty())
                return true;
            // Refreshed for as long as no frigate exists, so it ends up holding the factory's
            // place from just before the ship came out. The factory turns, and its place read
            // afterwards would no longer match.
            place = factory->GetISpatial()->GetBasis();
            return false;
        },
        6000));
    // 49 ticks to the first pass, 50 more passes of 50 ticks, and 1 for the tick of the last pass
    // itself: 2550 in all.
    EXPECT_EQ(GetGalaxy().GetTick() - ordered, 49 + 50 * 50 + 1);
    ASSERT_EQ(frigates().size(), 1u);
    Entity& frigate = *frigates()[0];
    EXPECT_EQ(GetOwnerPlayerIndex(&frigate), builder);
    // The ship appears in front of the factory by the factory's radius and twice its own. The sum
    // is made in double and rounded once, because the position is compared for exact equality.
    const float distance =
        float(double(factory->GetISpatial()->GetRadius()) + 2.0 * frigate.GetISpatial()->GetRadius());
    EXPECT_EQ(frigate.GetISpatial()->GetBasis().position, place.position.Add(place.rotation.forward * distance));
}

TEST_F(PlanetModulesTest, APlanetSpawnsConstructorsEveryTwentyFiveSecondsUpToItsMostAndTheyBuildItsModules)
{
    RecordedPlanetNotices notices;
    GetGalaxy().GetPlanetSystem().SetNotices(&notices);
    SetViewer(builder);
    Entity& planet = CreatePlanet(builder);
    planet.GetIName()->SetName(u"Vesta");
    GiveResources(builder, 1000.0f);
    // The finished module is built first on purpose: with no factory on the planet, a new
    // constructor starts at the planet's first module.
    Entity* finished = Build(planet, cultureCentre, true);
    Entity* placeholder = Build(planet, cultureCentre, false);
    ASSERT_TRUE(finished && placeholder);
    const EntityList& constructors = ModulesOf(planet).GetModuleConstructors();

    // The game time at the pass of tick 2500 is 25 s, which is not more than the interval; at 2550 it is.
    RunTicks(2501);
    EXPECT_TRUE(constructors.IsEmpty());
    // Where the module stands when the planet pass launches the constructor, before the module pass turns it on.
    const GalaxyBasis place = finished->GetISpatial()->GetBasis();
    RunTicks(50);
    ASSERT_EQ(constructors.GetCount(), 1);
    Entity& constructor = *constructors.Front();
    EXPECT_EQ(constructor.GetDefinition().GetName(), EntityDefName(u"FrigateTechConstructor"));
    EXPECT_EQ(GetOwnerPlayerIndex(&constructor), builder);
    EXPECT_EQ(constructor.GetIModuleConstructor()->GetPlanet(), &planet);
    // With no factory it starts at the planet's first module, before it by that module's radius and twice its own.
    const float distance =
        float(double(finished->GetISpatial()->GetRadius()) + 2.0 * constructor.GetISpatial()->GetRadius());
    EXPECT_EQ(constructor.GetISpatial()->GetBasis().position, place.position.Add(place.rotation.forward * distance));
    EXPECT_EQ(constructor.GetIOrder()->GetLastOrderTarget(), placeholder) << "sent in the pass that made it";

    ASSERT_TRUE(RunUntil([&] { return placeholder->GetIPlanetModule()->IsConstructionFinished(); }, 8000));
    // One notice only: neither the forced module nor the placing and the building of the other one
    // has told the player anything before its completion.
    ASSERT_EQ(notices.events.size(), 1u);
    EXPECT_EQ(notices.events[0].type, GameEventType::ModuleComplete);
    EXPECT_EQ(notices.events[0].text, "Tech Culture Center has been completed at Vesta.");
    EXPECT_EQ(notices.events[0].focus, placeholder);

    // The second comes 25.5 s after the first, at the pass of 51 s; the stages allow no third.
    EXPECT_GT(GetGalaxy().GetTick(), 5100);
    EXPECT_EQ(constructors.GetCount(), 2);
    // 30 s more, which is longer than the interval of 25 s, so a third constructor would have come
    // by now if the stages allowed it.
    RunTicks(3000);
    EXPECT_EQ(constructors.GetCount(), 2);
    GetGalaxy().GetPlanetSystem().SetNotices(nullptr);
}

TEST_F(PlanetModulesTest, AConstructorIsSpawnedWhateverTheSupplyAndItsSupplyCountsPastTheCap)
{
    // Only ship requests are weighed against the supply: a planet's own constructors come with its stages, so a
    // player whose fleet fills its supply goes past the cap by theirs.
    Entity& planet = CreatePlanet(builder);
    PlayerResearch& research = GetPlayer(builder).GetResearch();
    research.CreateSubjects();
    research.RecalculateModifiers(false);
    PlayerEconomy& economy = GetPlayer(builder).GetEconomy();
    economy.RecalculateUsedShipSlots();
    const PlayerEconomyShipSlots& slots = economy.GetShipSlots();
    constexpr float lightFrigateSupply = 5.0f;
    // As many light frigates of supply 5 as fit. The check after the loop demands that they fill
    // the supply exactly, so a limit that 5 does not divide would stop the test there.
    const int fleet = int(slots.maxSupplySlots / lightFrigateSupply);
    ASSERT_GT(fleet, 0);
    for (int ship = 0; ship < fleet; ++ship)
    {
        Entity& frigate = Create("FrigateTechLight");
        frigate.GetIFrigate()->SetupNewFrigate(0, builder);
        planet.GetIParent()->AddChild(frigate);
    }
    // The used supply is not followed ship by ship in this test: it is counted anew after the
    // fleet has joined, and again after the constructor has come.
    economy.RecalculateUsedShipSlots();
    ASSERT_EQ(slots.GetUsedSupplySlots(false), slots.maxSupplySlots);

    // Up to and including tick 2550, the first pass at which more than 25 s have gone by.
    RunTicks(2551);
    ASSERT_EQ(ModulesOf(planet).GetModuleConstructors().GetCount(), 1);
    economy.RecalculateUsedShipSlots();
    constexpr float constructorSupply = 3.0f;
    // The constructor's 3 come on top of a supply that was already full, so the used amount
    // exceeds the maximum and the spawning was not held back by it.
    EXPECT_EQ(slots.GetUsedSupplySlots(false), slots.maxSupplySlots + constructorSupply);
}

TEST_F(PlanetModulesTest, TheSaveRuleHoldsWithASpawnedConstructorOnItsWay)
{
    Entity& planet = CreatePlanet(builder);
    GiveResources(builder, 1000.0f);
    ASSERT_NE(Build(planet, cultureCentre, true), nullptr);
    Entity* placeholder = Build(planet, cultureCentre, false);
    ASSERT_NE(placeholder, nullptr);
    // The constructor is made at tick 2550, so it has been under way for about half a second when
    // the state is saved.
    RunTicks(2600);
    ASSERT_EQ(ModulesOf(planet).GetModuleConstructors().GetCount(), 1);
    Entity& constructor = *ModulesOf(planet).GetModuleConstructors().Front();
    ASSERT_EQ(constructor.GetIOrder()->GetLastOrderTarget(), placeholder);
    ASSERT_TRUE(placeholder->GetIPlanetModule()->IsPlaceHolder()) << "the constructor is still on its way";
    for (ArchiveType type : bothArchiveTypes)
        ExpectSaveRuleHolds(type, 200);
}

TEST_F(PlanetModulesTest, AnArtifactCountsOnceAndOnlyForTheOwnerWhoHasReachedItsLevel)
{
    const EntityDefName beacon(u"ResearchArtifactBeacon");
    for (int player : {builder, rival})
        GetPlayer(player).GetResearch().CreateSubjects();
    // Looks the subject up anew at each call, so the count stays readable after a load has
    // replaced the entities.
    const auto count = [&](int player) {
        return GetPlayer(player)
            .GetResearch()
            .FindResearchSubject(beacon)
            ->GetIResearchSubject()
            ->GetArtifactOwnershipCount();
    };
    Entity& planet = CreatePlanet(-1);
    // Kept because the load below builds the entities again: from then on the planet has to be
    // found by its id and no longer through `planet`.
    const int planetId = planet.GetID();
    planet.GetIPlanet()->GetArtifacts().SetArtifact(beacon, 0);

    // The new owner starts at stage 0 of the path, the artifact's level: the change of owner counts it, and the
    // exploration that colonising brings finds it without counting it again.
    planet.GetIPlanet()->StartColonizing(builder, 2.0f);
    // Six passes reach tick 250, the first at which more than the 2 s of colonising have gone by.
    RunPlanetPasses(6);
    ASSERT_EQ(planet.GetIPlanet()->GetOwnerIndex(), builder);
    EXPECT_TRUE(planet.GetIPlanet()->GetArtifacts().HasBeenDiscoveredByAnyPlayer());
    EXPECT_EQ(count(builder), 1);

    SetOwner(planet, rival);
    EXPECT_EQ(count(builder), 0) << "the old owner loses it";
    EXPECT_EQ(count(rival), 1);

    // A load knows whose research counts it, so that losing the planet afterwards takes it away.
    Load(Save(ArchiveType::Binary));
    // The loaded game has to take the count from the rival. If the load forgot whose research held
    // the artifact, the rival's count would stay at 1 here.
    SetOwner(*GetGalaxy().FindEntityById(planetId), -1);
    EXPECT_EQ(count(rival), 0);
    EXPECT_EQ(count(builder), 0);
}

TEST_F(PlanetModulesTest, AHangarsSquadsChangeOwnerWithIt)
{
    Entity& planet = CreatePlanet(builder);
    Entity& hangar = CreateModule("PlanetModuleTechHangarDefense", planet, builder);
    Entity& squad = Create("SquadTechCombat");
    hangar.GetISquadOwner()->AttachSquad(squad);
    GetGalaxy().FlushAddedEntities();
    ASSERT_EQ(GetOwnerPlayerIndex(&squad), builder);

    // The squad was attached to the hangar and is never given an owner directly; it follows the
    // hangar to the rival and then to nobody.
    SetOwner(hangar, rival);
    EXPECT_EQ(GetOwnerPlayerIndex(&squad), rival);
    SetOwner(hangar, -1);
    EXPECT_EQ(GetOwnerPlayerIndex(&squad), -1);
}

// A module that its planet lists but that its planet's children no longer hold, as one was found when a ten-player
// game ended. The planet that goes must take it along: left behind, the module reached for its planet after the
// planet's memory had been given back, and the game program crashed on its way out.
TEST_F(PlanetModulesTest, APlanetThatGoesTakesEveryModuleItListsWithIt)
{
    Entity& planet = CreatePlanet(builder);
    Entity& module = *Build(planet, cultureCentre, true);
    // The id is read while the module still exists, since the pointer to it is of no use once the
    // planet has gone.
    const int moduleId = module.GetID();
    // Takes the module out of the planet's children only. The module set still lists it, which the
    // next line makes sure of, so the two lists disagree when the planet is removed.
    planet.GetIParent()->RemoveChild(module);
    ASSERT_TRUE(ModulesOf(planet).GetAllModules().Contains(&module));

    GetGalaxy().RemoveEntity(planet);
    // Removing an entity is completed by this flush, and only then is the module looked for by its
    // id.
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(GetGalaxy().FindEntityById(moduleId), nullptr);
}

TEST_F(PlanetModulesTest, AnEnemyMayAttackAModuleOnceItsBuildingShows)
{
    Entity& planet = CreatePlanet(builder);
    GiveResources(builder, 1000.0f);
    Entity* module = Build(planet, cultureCentre, false);
    ASSERT_NE(module, nullptr);
    // Reads the rival's list of attackable children of this planet at every call, so the same
    // question can be asked before and after each step.
    const auto attackable = [&] {
        const EntityList& enemies = planet.GetIOrbitBody()->GetPlayerInfo(rival)->attackableEnemyChildren;
        return enemies.Contains(module);
    };
    ASSERT_FALSE(attackable()) << "a placeholder";

    // The shown progress trails the real one by a step: the second step makes the module more than a placeholder.
    IPlanetModule& part = *module->GetIPlanetModule();
    part.AddConstructionProgress(1.0f);
    RunTicks(1);
    EXPECT_TRUE(part.IsPlaceHolder());
    EXPECT_FALSE(attackable());
    part.AddConstructionProgress(1.0f);
    // No tick follows the second step: the end of the placeholder state and the entry in the
    // enemy's list both come with the step itself.
    EXPECT_FALSE(part.IsPlaceHolder());
    EXPECT_TRUE(attackable());
}

TEST_F(PlanetModulesTest, TheLeadingCultureKeepsWhatItsEnemiesLeaveOfIt)
{
    // One lane: the rates are those of the centres, 0.02 each.
    Entity& planet = CreatePlanet(-1);
    Entity& other = CreatePlanet(-1);
    auto& lane = static_cast<PlanetConnection&>(Create("PlanetConnection"));
    lane.Setup(planet, other, 280000.0f, PlanetConnectionType::PhaseLane);
    // A lane has to be entered at both of its ends, since each orbit body keeps its own
    // connections.
    planet.GetIOrbitBody()->AddConnection(lane);
    other.GetIOrbitBody()->AddConnection(lane);
    // Two centres go to the rival and one to player 2, which makes rates of 0.04 and 0.02 on the
    // lane. The planet has no owner, so the builds are forced and ignore ownership.
    for (int owner : {rival, rival, 2})
        SetOwner(*Build(planet, cultureCentre, true, true), owner);
    PlanetModules& modules = ModulesOf(planet);
    modules.RecomputeCultureRates(GetGalaxy().GetPlayerSystem());
    EXPECT_EQ(modules.GetHighestCultureRatePlayerIndex(), rival);
    EXPECT_FLOAT_EQ(modules.GetCultureRatesPerConnection()[rival], 0.02f) << "0.04 less the enemy's 0.02";
    EXPECT_EQ(modules.GetCultureRatesPerConnection()[2], 0.0f);

    // With peace in both directions player 2 no longer takes anything off the leader, whose rate
    // rises from 0.02 to the full 0.04. Player 2 still ends with 0, because only the leading
    // culture keeps a rate.
    GetPlayer(rival).GetAlliance().SetAllianceStatus(2, AllianceType::CeaseFire, true);
    GetPlayer(2).GetAlliance().SetAllianceStatus(rival, AllianceType::CeaseFire, true);
    modules.RecomputeCultureRates(GetGalaxy().GetPlayerSystem());
    EXPECT_FLOAT_EQ(modules.GetCultureRatesPerConnection()[rival], 0.04f) << "at peace, the other's rate only goes";
    EXPECT_EQ(modules.GetCultureRatesPerConnection()[2], 0.0f);
}

TEST_F(PlanetModulesTest, APlanetTurnedByTheLocalPlayersCultureIsShownOnlyWhileTheLocalPlayerSeesIt)
{
    // The local player's culture holds the lane's end at the rival's planet, which loses its last allegiance.
    Entity& planet = CreatePlanet(rival);
    Entity& other = CreatePlanet(-1);
    auto& lane = static_cast<PlanetConnection&>(Create("PlanetConnection"));
    lane.Setup(planet, other, 280000.0f, PlanetConnectionType::PhaseLane);
    planet.GetIOrbitBody()->AddConnection(lane);
    other.GetIOrbitBody()->AddConnection(lane);
    auto& end = *lane.GetCultureInfoFrom(planet);
    // A large rate over one second pushes the builder's culture up to the planet's end of the
    // lane. The rates are then reset, while the culture that has already spread stays.
    end[builder].cultureRate = 100.0f;
    end.Update(lane, 1.0f, CultureSpeed::Normal);
    end.ResetCultureRates();

    SetViewer(builder);
    RecordedPlanetNotices notices;
    for (const bool seen : {false, true})
    {
        // The planet belongs to nobody at the end of a round, so the rival gets it back before the
        // next one.
        SetOwner(planet, rival);
        // The newest sensor frame makes the planet visible to the local player, and -1 makes it
        // unseen, without a sensor pass in either case.
        planet.GetIOrbitBody()->GetPlayerInfo(builder)->sensorSystemLastDetectedFrame =
            seen ? GetGalaxy().GetSensorSystem().GetLastUpdateFrame() : -1;
        // So little allegiance is left that the single update of half a second uses it up and the
        // planet turns.
        planet.GetIPlanet()->SetAllegiance(0.0001f);
        notices.events.clear();
        planet.GetIPlanet()->Update(0.5f, GetGalaxy().GetPlayerSystem(), notices);
        EXPECT_EQ(planet.GetIPlayerOwned()->GetPlayerIndex(), -1);
        ASSERT_EQ(notices.events.size(), 1u) << seen;
        EXPECT_EQ(notices.events[0].type, GameEventType::PlayerCultureFlippedEnemyPlanet);
        // The notice is given in both rounds, but it points to the planet only if the local player
        // sees it; otherwise it comes without a focus.
        EXPECT_EQ(notices.events[0].focus, seen ? &planet : nullptr);
    }
}

TEST_F(PlanetModulesTest, TheSaveRuleHoldsWithModulesBeingBuiltAndAColonyUnderWay)
{
    Entity& owned = CreatePlanet(builder);
    Entity& neutral = CreatePlanet(-1);
    GiveResources(builder, 10000.0f);
    ASSERT_NE(Build(owned, cultureCentre, false), nullptr);
    ASSERT_NE(Build(owned, cultureCentre, true), nullptr);
    ASSERT_NE(ModulesOf(owned).BuildModule(GalaxyPosition(), nullptr, metalExtractor, true, false), nullptr);
    neutral.GetIPlanet()->StartColonizing(builder, 2.0f);
    // 60 ticks are 0.6 s, less than the 2 s that colonising takes, so the colony is still under
    // way when the state is saved.
    RunTicks(60);
    for (ArchiveType type : bothArchiveTypes)
        ExpectSaveRuleHolds(type, 200);
}

TEST_F(PlanetModulesTest, TheSaveRuleHoldsWithAnAsteroidAndItsExtractorPlacedByHand)
{
    Entity& planet = Create("PlanetTerran");
    GetGalaxy().FlushAddedEntities();
    SetOwner(planet, builder);
    Entity& asteroid = Create("ResourceAsteroidMetal");
    planet.GetIParent()->AddChild(asteroid);
    planet.GetIPlanet()->GetResources().AddResourceAsteroid(asteroid);
    Entity& extractor = CreateModule("PLANETMODULE_TECHORBITALMETALEXTRACTOR", planet, builder);
    // The link is made from both sides: the extractor learns its planet and asteroid, and the
    // asteroid its extractor. Setting one side alone would leave the asteroid free, or the
    // extractor without a source.
    extractor.GetIPlanetModule()->SetPlanet(&planet, &asteroid);
    asteroid.GetIResourceAsteroid()->SetExtractor(extractor);
    GetGalaxy().FlushAddedEntities();
    // The construction is finished only after the asteroid and the extractor have been linked and
    // flushed into the galaxy.
    extractor.GetIPlanetModule()->FinishConstructionInstantly(&GetPlayer(builder).GetEntity());
    RunTicks(60);
    for (ArchiveType type : bothArchiveTypes)
        ExpectSaveRuleHolds(type, 200);
}

TEST_F(PlanetModulesTest, AModuleIsLitByItsPlanetsStar)
{
    Entity& star = Create("StarYellow");
    Entity& planet = CreatePlanet(builder);
    // The planet is put under the star before the module is built, so that the module can find its
    // light by way of its planet.
    star.GetIParent()->AddChild(planet);
    Entity* module = Build(planet, cultureCentre, true);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->GetIRender()->GetLightingStar(), &star);
}

} // namespace
} // namespace Velk
