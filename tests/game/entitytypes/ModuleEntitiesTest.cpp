/*
 * Puts planet modules into a small galaxy with players and one planet, and checks through their
 * interfaces how they are built, take orders, fight, turn, die and are saved. A module starts as a
 * placeholder under construction. A test then feeds it progress or finishes it at once, and runs
 * the galaxy by ticks, 100 to a second of game time. What a module may do depends on that
 * construction state, so the order of these calls matters in nearly all cases.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/time/Clock.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IParent.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlanetModuleSystem.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/orders/IOrder.h"
#include "game/units/weapons/IWeaponOwner.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/TestCombatants.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using ::testing::Contains;
using ::testing::Not;

// Copies the pointers into a standard vector, which the gmock container matchers can take.
std::vector<Entity*> Entries(const EntityList& list)
{
    return std::vector<Entity*>(list.begin(), list.end());
}

class ModuleEntitiesTest : public ShipsTest
{
protected:
    static constexpr std::string_view weaponDefenseName = "PlanetModuleTechWeaponDefense";

    ModuleEntitiesTest()
    {
        // The planet belongs to player 0, so the players have to be there first.
        AddPlayers();
        planet = &CreateOwned("PlanetTerran", 0);
    }

    /// A placeholder of the owner at the planet, where the planet's module set would put it.
    Entity& PlaceModule(std::string_view definitionName, int ownerIndex, const Vector3& position = {})
    {
        Entity& module = CreateModule(definitionName, *planet, ownerIndex);
        module.GetIPlanetModule()->SetPlanet(planet, nullptr);
        GalaxyBasis& basis = module.GetISpatialModification()->GetModifiableBasis();
        // The offset is added to a default galaxy position, not to the planet's own, so it is
        // relative to the planet only as long as that one has not been moved.
        basis.position = GalaxyPosition().Add(position);
        GetGalaxy().FlushAddedEntities();
        return module;
    }

    /// Every attacker of the galaxy picks its targets and fires.
    class BattlePass final : public GalaxyPass
    {
    public:
        // Holds the galaxy by reference, so the galaxy must outlive the pass.
        explicit BattlePass(Galaxy& galaxy) : galaxy(galaxy) {}
        void RunPass(GalaxyTickStep, int, float) override
        {
            // The step, tick and time are ignored: one call updates each attacker once.
            for (Entity* attacker : galaxy.GetAttackers())
                attacker->GetIAttacker()->UpdateTargets();
        }

    private:
        Galaxy& galaxy;
    };

    Entity* planet = nullptr;
};

TEST_F(ModuleEntitiesTest, AModuleIsBuiltOverItsBuildTimeAndWorksOnceComplete)
{
    Entity& module = PlaceModule(weaponDefenseName, 0);
    IPlanetModule& part = *module.GetIPlanetModule();
    IDamage& damage = *module.GetIDamage();

    // The definition: 35 s to build, 450 credits and 80 metal, a hull of 4000; nothing researched changes them.
    EXPECT_FLOAT_EQ(part.GetBuildTime(), 35.0f);
    EXPECT_EQ(part.GetPrice(), Price(450.0f, 80.0f, 0.0f));
    EXPECT_TRUE(part.IsPlaceHolder());
    EXPECT_EQ(part.GetFunctionalState(), IPlanetModule::FunctionalState::UnderConstruction);
    EXPECT_EQ(damage.GetArmorPoints(), 0.0f) << "no armor while under construction";
    EXPECT_EQ(damage.GetBaseHullPointRestoreRate(), 0.0f);

    // The gain is measured as a difference, so the test does not depend on the hull a placeholder
    // starts with.
    const float hullBefore = damage.GetCurrentHullPoints();
    RunTicks(100);
    part.AddConstructionProgress(7.0f);
    // Together 14 of the 35 s are done, a share of 0.4. The hull gets its part at once, while the
    // displayed share is still 0.
    part.AddConstructionProgress(7.0f);
    // Two steps in one tick are one step of the display, which shows them once a later step comes.
    EXPECT_TRUE(part.IsPlaceHolder());
    EXPECT_FLOAT_EQ(damage.GetCurrentHullPoints() - hullBefore, 1600.0f) << "4000 x 14 / 35";
    EXPECT_FLOAT_EQ(part.GetConstructionPerc(), 0.0f);
    RunTicks(100);
    EXPECT_FLOAT_EQ(part.GetConstructionPerc(), 0.4f) << "a second of game time after a step made in a second";
    // 25 experience points for destroying it, times 0.4 of the progress.
    EXPECT_FLOAT_EQ(damage.GetExperiencePointsForDestroying(), 10.0f);

    // This step comes in a later tick than the first two, so the placeholder is given up at once.
    // The sum is now 21 of 35 s.
    part.AddConstructionProgress(7.0f);
    EXPECT_FALSE(part.IsPlaceHolder());
    // 21 + 14 reaches the 35 s exactly, which must count as complete.
    part.AddConstructionProgress(14.0f);
    EXPECT_TRUE(part.IsConstructionFinished());
    EXPECT_EQ(part.GetFunctionalState(), IPlanetModule::FunctionalState::Working);
    // Completion sets the displayed share to 1 without waiting for further ticks, unlike the steps
    // before it.
    EXPECT_FLOAT_EQ(part.GetConstructionPerc(), 1.0f);
    EXPECT_FLOAT_EQ(damage.GetArmorPoints(), 3.0f);
    EXPECT_FLOAT_EQ(damage.GetBaseHullPointRestoreRate(), 4.0f);
    EXPECT_FLOAT_EQ(damage.GetExperiencePointsForDestroying(), 25.0f);

    const float hullDone = damage.GetCurrentHullPoints();
    // If it were taken, this step would add 4000 x 10 / 35, about 1143 hull points.
    part.AddConstructionProgress(10.0f);
    EXPECT_EQ(damage.GetCurrentHullPoints(), hullDone) << "a finished module takes no more progress";
}

TEST_F(ModuleEntitiesTest, UnmetPrerequisitesHoldConstructionAndCompletionFillsHalfTheAntiMatter)
{
    // The shield generator needs research that the owner lacks; unowned, it is built.
    Entity& owned = PlaceModule("PlanetModuleTechShieldGenerator", 0);
    owned.GetIPlanetModule()->AddConstructionProgress(10.0f);
    EXPECT_TRUE(owned.GetIPlanetModule()->IsPlaceHolder());

    // The index -1 means no owner, so there is no research to be asked about.
    Entity& unowned = PlaceModule("PlanetModuleTechShieldGenerator", -1);
    EXPECT_EQ(unowned.GetIAntiMatterPool()->GetAntiMatter(), 0.0f);
    // One step of 50 s covers the whole build time, so completion and the filling of the pool both
    // happen within this call.
    unowned.GetIPlanetModule()->AddConstructionProgress(50.0f);
    EXPECT_TRUE(unowned.GetIPlanetModule()->IsConstructionFinished());
    EXPECT_FLOAT_EQ(unowned.GetIAntiMatterPool()->GetAntiMatter(), 150.0f) << "half of 300";
}

TEST_F(ModuleEntitiesTest, OnlyAnOrderOfThePlayerRestartsTheOrderHighlight)
{
    Entity& module = PlaceModule(weaponDefenseName, 0);
    Entity& enemy = CreateOwned("FrigateTechScout", 1);
    IUserInterface& userInterface = *module.GetIUserInterface();
    IOrder& orders = *module.GetIOrder();
    AdvanceTime(20.0); // long after the highlight that starts at time 0 has faded

    orders.PushAutoAttackOrder(&enemy, IOrder::replace, false);
    // The automatic order has really been accepted, so the missing highlight below is not due to a
    // missing order.
    ASSERT_NE(orders.GetFrontOrder(), nullptr);
    EXPECT_EQ(userInterface.GetHighlight(Clock::Get().GetProgramTime()), 0.0f);

    orders.PushAttackOrder(&enemy, IOrder::replace);
    // The time is read once, so that both checks measure from the same moment.
    const float now = Clock::Get().GetProgramTime();
    EXPECT_EQ(userInterface.GetHighlight(now), 1.0f);
    // The highlight has lost half its strength 1.5 s after the order. The tolerance allows for the
    // rounding of now + 1.5f.
    EXPECT_NEAR(userInterface.GetHighlight(now + 1.5f), 0.5f, 1e-5f);
}

TEST_F(ModuleEntitiesTest, ASnapshotLeavesOutTheFoldOfAModuleButNotOfAShip)
{
    Entity& module = PlaceModule(weaponDefenseName, 0);
    Entity& ship = CreateShip("CapitalShipTechBattleship", 0, {});
    // Writes the entity's own state description as text, so a field that was left out is missing
    // by name.
    auto stateOf = [](Entity& entity) {
        return WriteToText([&entity](Fields& fields) { entity.GetIArchive()->DescribeState(fields); });
    };
    EXPECT_THAT(stateOf(module), testing::HasSubstr("areChildrenVisible"));
    EXPECT_THAT(stateOf(ship), testing::HasSubstr("areChildrenVisible"));

    // The object is not used by name: its lifetime is what counts. From here to the end of the
    // test local state is left out, so the checks of the full state have to come before it.
    LocalStateLeftOut snapshot;
    EXPECT_THAT(stateOf(module), Not(testing::HasSubstr("areChildrenVisible")));
    EXPECT_THAT(stateOf(ship), testing::HasSubstr("areChildrenVisible")) << "ships write it in every case";
}

TEST_F(ModuleEntitiesTest, AModulesIconIsDrawnOverItsPlanets)
{
    Entity& module = PlaceModule(weaponDefenseName, 0);
    EXPECT_TRUE(module.GetIMainViewIcon()->IsDrawnInFront());
    EXPECT_FALSE(planet->GetIMainViewIcon()->IsDrawnInFront());
}

TEST_F(ModuleEntitiesTest, AWeaponDefenseFiresAtAnEnemyInRange)
{
    // Players at war, and the battle of every attacker.
    TestPlayers players;
    GetGalaxy().SetCombatPlayers(&players);
    BattlePass battle(GetGalaxy());
    GetGalaxy().BindPass(GalaxyTickStep::AI, battle);
    Entity& module = PlaceModule(weaponDefenseName, 0);
    EXPECT_EQ(module.GetIAttacker()->GetAutoAttackRange(), AutoAttackRange::None) << "a module never moves to attack";
    // A module under construction would not be working yet, so it is finished before its weapons
    // are set up.
    module.GetIPlanetModule()->FinishConstructionInstantly(&GetPlayer(0).GetEntity());
    module.GetIWeaponOwner()->SetupWeapons(true);

    // Within the gauss cannon's 4500.
    Entity& enemy = CreateShip(frigateName, 1, {3000.0f, 0.0f, 0.0f});
    planet->GetIParent()->AddChild(enemy);
    // Fixed values give the later check its start: shields below 340 can then be put down to a
    // hit.
    enemy.GetIDamage()->SetHullAndShieldPoints(620.0f, 340.0f);
    // The players of this test name the enemy targets themselves, so the ship has to be entered
    // here to be fired at.
    players.enemyTargets.PushBack(&enemy);
    GetGalaxy().FlushAddedEntities();

    EXPECT_EQ(IWeaponOwner::GetWeaponCount(module), 1);
    // Stops at the first loss of shield points and gives up after 1000 ticks, ten seconds of game
    // time.
    EXPECT_TRUE(RunUntil([&] { return enemy.GetIDamage()->GetCurrentShieldPoints() < 340.0f; }, 1000));
    EXPECT_EQ(module.GetIAttacker()->GetCurrentTarget(), &enemy);
    // The galaxy holds a pointer to players, a local of this test. The entities go first, while
    // that pointer still holds, and then the pointer is taken back.
    GetGalaxy().Clear();
    GetGalaxy().SetCombatPlayers(nullptr);
}

TEST_F(ModuleEntitiesTest, ADestroyedModuleLeavesThePlanetAndItsPlayerAndTheGalaxy)
{
    Entity& module = PlaceModule(weaponDefenseName, 0);
    module.GetIPlanetModule()->FinishConstructionInstantly(&GetPlayer(0).GetEntity());
    // Membership is confirmed first, as otherwise the module's absence at the end would prove
    // nothing.
    ASSERT_THAT(Entries(GetPlayer(0).GetOwnedPlanetModules()), Contains(&module));
    ASSERT_THAT(Entries(GetGalaxy().GetPlanetModuleSystem().GetModules()), Contains(&module));

    // Copied before the kill, because the module may no longer be read once the galaxy has removed
    // it.
    const int id = module.GetID();
    module.GetIDamage()->Kill();
    // Death shows in the state at once, while the entity itself stays in the galaxy for some time
    // after.
    EXPECT_EQ(module.GetIPlanetModule()->GetFunctionalState(), IPlanetModule::FunctionalState::Dead);
    EXPECT_TRUE(RunUntil([&] { return !GetGalaxy().FindEntityById(id); }, 2000));
    GetGalaxy().FlushAddedEntities();
    RunTicks(1);
    // From here on the module serves only as an address to compare, and is not read.
    EXPECT_THAT(Entries(GetPlayer(0).GetOwnedPlanetModules()), Not(Contains(&module)));
    EXPECT_THAT(Entries(planet->GetIParent()->GetChildren()), Not(Contains(&module)));
    EXPECT_THAT(Entries(GetGalaxy().GetPlanetModuleSystem().GetModules()), Not(Contains(&module)));
}

TEST_F(ModuleEntitiesTest, AWorkingModuleTurnsTowardItsPlanetOnceInFiftyTicks)
{
    Entity& building = PlaceModule(weaponDefenseName, 0, {0.0f, 0.0f, -3000.0f});
    Entity& module = PlaceModule(weaponDefenseName, 0, {0.0f, 0.0f, 3000.0f});
    module.GetIPlanetModule()->FinishConstructionInstantly(&GetPlayer(0).GetEntity());
    // Moving the planet aside leaves both modules facing the wrong way. A pass turns by 5 x 0.5 =
    // 2.5 degrees, so three passes, 7.5 degrees, do not bring the working one round.
    planet->GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add({3000.0f, 0.0f, 0.0f});

    // 5 degrees a second, half a second a pass: far from its planet, each pass turns the module.
    std::vector<int> turns;
    // This must be a copy: a reference would follow the module's basis and never differ from it.
    Matrix33 last = module.GetISpatial()->GetBasis().rotation;
    for (int tick = 0; tick < 150; ++tick)
    {
        RunTicks(1);
        const Matrix33& now = module.GetISpatial()->GetBasis().rotation;
        if (now != last)
            turns.push_back(tick);
        last = now;
    }
    // A stretch of 150 ticks holds three passes of 50, wherever the first one falls. The assertion
    // also guards the indexing below.
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_EQ(turns[1] - turns[0], PlanetModuleSystem::period);
    EXPECT_EQ(turns[2] - turns[1], PlanetModuleSystem::period);
    EXPECT_EQ(building.GetISpatial()->GetBasis().rotation, Matrix33()) << "a module under construction stays";
    EXPECT_EQ(module.GetIRender()->GetPeriodTicks(), PlanetModuleSystem::period) << "drawn one turn behind";
}

TEST_F(ModuleEntitiesTest, SaveRuleHoldsWithModulesUnderConstructionAndWorking)
{
    // The four modules cover different stages: this one is partly built, the refinery gets no
    // progress at all, and the trade port and the factory are finished.
    Entity& building = PlaceModule(weaponDefenseName, 0, {2000.0f, 0.0f, 0.0f});
    Entity& working = PlaceModule("PlanetModuleTechTradePort", 0, {-2000.0f, 0.0f, 0.0f});
    PlaceModule("PlanetModuleTechRefinery", 0, {0.0f, 0.0f, 2000.0f});
    Entity& factory = PlaceModule("PlanetModuleTechFrigateFactory", 0, {0.0f, 0.0f, -2000.0f});
    RunTicks(60);
    building.GetIPlanetModule()->AddConstructionProgress(10.0f);
    working.GetIPlanetModule()->FinishConstructionInstantly(&GetPlayer(0).GetEntity());
    factory.GetIPlanetModule()->FinishConstructionInstantly(&GetPlayer(0).GetEntity());
    // More ticks follow the changes, so the rule is tested on modules that have run in their new
    // states.
    RunTicks(60);

    ExpectSaveRuleHolds(ArchiveType::Text, 200);
    ExpectSaveRuleHolds(ArchiveType::Binary, 60);
}

} // namespace
} // namespace Velk
