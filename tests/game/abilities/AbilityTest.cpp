/*
 * Runs units with abilities and antimatter through a small galaxy and checks what costs,
 * cooldowns, levels, research, orders and saved games do to them. A tick lasts 0.01 s and the
 * ability pass runs on tick 0 and then every 50 ticks, so expected values move in steps of half a
 * second. The tests share one order: make a caster, call CreateAbilities, run a tick so that the
 * abilities join the galaxy, then ask about them. Levels count from 0, and -1 stands for an
 * ability not yet learnt. Debug switches are shared state, so a test that sets one sets it back as
 * soon as its check is done.
 */
#include "game/abilities/CanUseAbilityStatus.h"
#include "game/abilities/IAbility.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/AbilitySystem.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "game/rules/DebugSwitches.h"
#include "tests/game/abilities/AbilityFixture.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class AbilityTest : public AbilityFixture
{
protected:
    /// A caster whose ability of slot 0 costs 30, 40 and 50 antimatter and cools down 10 s, not at all and 20 s; its
    /// abilities have joined the galaxy and tick 0 has run.
    TestCaster& CreateChargedCaster()
    {
        TestCaster& caster = CreateCaster({u"TestAbilityCharge", u"", u"TestAbilityFixed"});
        // Must come before the tick, which lets the new abilities join the galaxy. The pass of
        // that same tick also puts 2 antimatter in the pool, and the tests that use this caster
        // count on it.
        caster.CreateAbilities(true);
        RunTicks(1);
        return caster;
    }
};

TEST_F(AbilityTest, APoolRestoresByItsRateUpToItsMaximumAndSpendsDownToNothing)
{
    TestCaster& caster = CreateCaster({});
    EXPECT_TRUE(GetGalaxy().GetAbilitySystem().GetAntiMatterPools().Contains(&caster));

    RunTicks(1); // the pass of tick 0: 4 a second for 0.5 s
    EXPECT_EQ(caster.GetAntiMatter(), 2.0f);
    // Ticks 1 to 50 hold a single pass, the one of tick 50, so the pool gains 4 * 0.5 = 2 and
    // stands at 4.
    RunTicks(50);
    EXPECT_EQ(caster.GetAntiMatter(), 4.0f);
    EXPECT_EQ(caster.GetAntiMatterPerc(), 0.04f);

    caster.AddAntiMatter(95.0f); // 99: one unit below the maximum gains that unit only
    RunTicks(50);
    EXPECT_EQ(caster.GetAntiMatter(), 100.0f);
    caster.AddAntiMatter(1.0f);
    EXPECT_EQ(caster.GetAntiMatter(), 100.0f);

    // Spending more than the pool holds stops at zero: 100 less 150 leaves 0, not -50.
    caster.SpendAntiMatter(150.0f);
    EXPECT_EQ(caster.GetAntiMatter(), 0.0f);

    caster.canRestore = false;
    RunTicks(50);
    EXPECT_EQ(caster.GetAntiMatter(), 0.0f);

    caster.canRestore = true;
    // With the switch on, one pass fills the pool from 0 to its maximum of 100, where the rate
    // alone would give 2.
    DebugSwitches::Get().infiniteAntiMatter = true;
    RunTicks(50);
    EXPECT_EQ(caster.GetAntiMatter(), 100.0f);
    DebugSwitches::Get().infiniteAntiMatter = false;

    // A maximum of zero counts as having no pool, although the entity still answers to the
    // interface, and the share of the maximum is then 0 rather than a division by zero.
    caster.maxAntiMatter = 0.0f;
    EXPECT_FALSE(HasAntiMatterPool(caster));
    EXPECT_EQ(caster.GetAntiMatterPerc(), 0.0f);
    GetGalaxy().RemoveEntity(caster);
    // The removal is completed by the flush, so the system's list of pools is checked after it.
    GetGalaxy().FlushRemovedEntities();
    EXPECT_TRUE(GetGalaxy().GetAbilitySystem().GetAntiMatterPools().IsEmpty());
}

TEST_F(AbilityTest, AContainerMakesTheAbilitiesOfItsSlotsAndTakesThemAwayWithIt)
{
    TestCaster& raised = CreateCaster({u"TestAbilityCharge", u"", u"TestAbilityFixed"});
    TestCaster& unraised = CreateCaster({u"TestAbilityCharge"});
    raised.CreateAbilities(true);
    unraised.CreateAbilities(false);
    RunTicks(1);
    // Two abilities come from the first caster and one from the second; the slot between the first
    // caster's two yields no ability but keeps its index, so the fixed one stays at 2.
    ASSERT_EQ(GetGalaxy().GetEntities(EntityType::Ability).GetCount(), 3);

    EXPECT_EQ(raised.AbilityAt(0).GetOwner(), &raised);
    EXPECT_EQ(raised.AbilityAt(0).GetLevel(false), 0);
    EXPECT_EQ(raised.GetAbility(1), nullptr);
    EXPECT_EQ(raised.AbilityAt(2).GetLevel(false), 0); // a fixed level needs no raise
    // The argument of CreateAbilities decides this: with false the ability exists but is left at
    // -1, which makes it unusable.
    EXPECT_EQ(unraised.AbilityAt(0).GetLevel(false), -1);
    EXPECT_EQ(unraised.AbilityAt(0).GetCanUseStatus(false, nullptr, false), CanUseAbilityStatus::InvalidLevel);

    EXPECT_EQ(raised.FindAbilityIndex(EntityDefName(u"TestAbilityFixed")), 2);
    // Names are matched with regard to case, so the lower-case spelling finds nothing.
    EXPECT_EQ(raised.FindAbilityIndex(EntityDefName(u"testabilityfixed")), -1);
    EXPECT_EQ(raised.FindAbilityIndex(EntityDefName(u"")), -1);

    GetGalaxy().RemoveEntity(raised);
    GetGalaxy().FlushRemovedEntities();
    // Of the three abilities, the two of the removed caster go with it and the other caster's
    // stays.
    ASSERT_EQ(GetGalaxy().GetEntities(EntityType::Ability).GetCount(), 1);
    EXPECT_EQ(GetGalaxy().GetEntities(EntityType::Ability).Front(), unraised.GetAbility(0));
}

TEST_F(AbilityTest, AntiMatterEqualToTheCostSufficesAndAUseSpendsItAndStartsTheCooldown)
{
    TestCaster& caster = CreateChargedCaster();
    IAbility& ability = caster.AbilityAt(0);
    caster.AddAntiMatter(27.5f); // 29.5 of the 30
    EXPECT_EQ(ability.GetCanUseStatus(false, nullptr, false), CanUseAbilityStatus::NotEnoughAntiMatter);
    // The first argument leaves costs out of the question, so the missing half unit no longer
    // matters.
    EXPECT_EQ(ability.GetCanUseStatus(true, nullptr, false), CanUseAbilityStatus::CanUse);
    caster.AddAntiMatter(0.5f);
    ASSERT_EQ(ability.GetCanUseStatus(false, nullptr, false), CanUseAbilityStatus::CanUse);

    ability.Use(); // at tick 1; the last pass, of tick 0, stamped tick 0
    EXPECT_EQ(caster.GetAntiMatter(), 0.0f);
    EXPECT_EQ(ability.GetCooldownRecoveryPerc(), 0.0f);
    EXPECT_EQ(ability.GetCanUseStatus(false, nullptr, false), CanUseAbilityStatus::CooldownNotExpired);
    EXPECT_FLOAT_EQ(ability.GetCooldownRemainingPerc(), 0.999f); // a tenth a second, for 0.01 s

    // Recovery moves with the passes, while the remaining share also counts the time since the
    // last one. At tick 51 that is 1 - 0.05 for the pass, less 0.01 s * 0.1 = 0.001, which gives
    // 0.949.
    RunTicks(50); // the pass of tick 50 regains 0.05
    EXPECT_FLOAT_EQ(ability.GetCooldownRecoveryPerc(), 0.05f);
    EXPECT_FLOAT_EQ(ability.GetCooldownRemainingPerc(), 0.949f);
    RunTicks(50);
    EXPECT_FLOAT_EQ(ability.GetCooldownRecoveryPerc(), 0.1f);

    // The pass now completes the recovery at once instead of adding another 0.05. The remaining
    // share is exactly 0 and does not go negative for the 0.01 s since that pass.
    DebugSwitches::Get().instantAbilityCooldowns = true;
    RunTicks(50);
    DebugSwitches::Get().instantAbilityCooldowns = false;
    EXPECT_EQ(ability.GetCooldownRecoveryPerc(), 1.0f);
    EXPECT_EQ(ability.GetCooldownRemainingPerc(), 0.0f);
}

TEST_F(AbilityTest, ACooldownOfNothingLeavesNothingToWaitForAndLevelsBeyondTheTableReadItsLast)
{
    TestCaster& caster = CreateChargedCaster();
    IAbility& ability = caster.AbilityAt(0);
    ability.RaiseLevel(); // level 1: 40 antimatter, no cooldown
    // With the 2 from the pass of tick 0 this makes 100. The use below takes 40 and the next pass
    // returns 2, so 62 are left and the cost cannot be what decides the last status.
    caster.AddAntiMatter(98.0f);
    EXPECT_EQ(ability.GetAntiMatterCost(false), 40.0f);

    ability.Use();
    EXPECT_EQ(ability.GetCooldownRemainingPerc(), 0.0f);
    RunTicks(50);
    EXPECT_EQ(ability.GetCooldownRecoveryPerc(), 1.0f);
    EXPECT_EQ(ability.GetCanUseStatus(false, nullptr, false), CanUseAbilityStatus::CanUse);

    for (int i = 0; i < 4; ++i)
        ability.RaiseLevel(); // level 5
    // The table has three levels, so level 5 reads the entry of level 2: 50 antimatter, and 20 s
    // of cooldown, which is a rate of 1 / 20 = 0.05.
    EXPECT_EQ(ability.GetAntiMatterCost(false), 50.0f);
    EXPECT_EQ(ability.GetCooldownRecoveryRate(false), 0.05f);

    // A pending change shows up when the level is asked for with true, giving 5 + 1 = 6; the
    // simulation's own level stays 5. The switch below makes both questions answer with the
    // simulation's level.
    ability.GetPendingLevelChanges().PushBack(1);
    EXPECT_EQ(ability.GetLevel(true), 6);
    EXPECT_EQ(ability.GetLevel(false), 5);
    DebugSwitches::Get().forceShowSimulationValues = true;
    EXPECT_EQ(ability.GetLevel(true), 5);
    DebugSwitches::Get().forceShowSimulationValues = false;
}

TEST_F(AbilityTest, AModuleUsesNoAbilityBeforeItIsBuilt)
{
    TestCaster& module = CreateCaster({u"TestAbilityCharge"});
    // From here the caster answers as a planet module, and its module part starts out unbuilt.
    module.MakeKind(EntityInterface::IPlanetModule);
    module.CreateAbilities(true);
    module.AddAntiMatter(100.0f);
    RunTicks(1);
    IAbility& ability = module.AbilityAt(0);
    // The check for a built owner applies even when costs are left out. The pool is already full,
    // so completing the construction is all that changes before the next question.
    EXPECT_EQ(ability.GetCanUseStatus(true, nullptr, false), CanUseAbilityStatus::OwnerNotBuilt);
    module.GetModulePart().CompleteConstruction(nullptr);
    EXPECT_EQ(ability.GetCanUseStatus(false, nullptr, false), CanUseAbilityStatus::CanUse);
}

TEST_F(AbilityTest, AUserOfAnAbilityThatMayNotTouchItsTargetCollidesWithNothingWhileItHasOne)
{
    TestCaster& caster = CreateCaster({u"TestAbilityUntouchable", u"TestAbilityCharge"}, 0);
    TestCaster& enemy = CreateCaster({}, 1, 500.0f);
    caster.CreateAbilities(true);
    RunTicks(1);
    const EntityDefName untouchable(u"TestAbilityUntouchable");

    struct Case
    {
        const char* name;
        EntityDefName ability;
        Entity* target;
        bool collides;
    };
    // Collision is off when both parts hold, an untouchable ability and a target for it; the other
    // two cases take away one part at a time.
    const Case cases[] = {
        {"using it on a target", untouchable, &enemy, false},
        {"using it on nothing", untouchable, nullptr, true},
        {"using another ability", EntityDefName(u"TestAbilityCharge"), &enemy, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Replaces the order of the case before, so the collision check reads this case's ability
        // and target.
        caster.PushUseTargetAbilityOrder(test.ability, test.target, false, IOrder::replace);
        ASSERT_EQ(caster.GetCurrentOrderType(), OrderType::UseTargetAbility);
        EXPECT_EQ(caster.CanCollideWithCurrentTarget(), test.collides);
    }
}

TEST_F(AbilityTest, ARangedAbilityOfAnOwnerThatCannotMoveReachesWithinItsRangeAndWithoutAnOwnerNothing)
{
    TestCaster& caster = CreateCaster({u"TestAbilityUntouchable"}, 0);
    caster.CreateAbilities(true);
    RunTicks(1);
    IAbility& hex = caster.AbilityAt(0);
    TestCaster& near = CreateCaster({}, 1, 1010.0f); // 990 between the two radii of 10: within the 1000
    // 1030 less the two radii of 10 is 1010, just beyond the range of 1000. Both ships get the
    // same kind and the same player, so distance is what separates them.
    TestCaster& far = CreateCaster({}, 1, 1030.0f);
    for (TestCaster* enemy : {&near, &far})
        enemy->MakeKind(EntityInterface::ICapitalShip);
    EXPECT_TRUE(hex.IsValidTarget(&near, false, nullptr, false, false));
    EXPECT_FALSE(hex.IsValidTarget(&far, false, nullptr, false, false));

    // Created directly rather than through a container's slot, this ability has no owner to
    // measure a range from, and it refuses the target that the owned one accepted.
    Entity& ownerless = Create("TestAbilityUntouchable");
    EXPECT_FALSE(ownerless.GetIAbility()->IsValidTarget(&near, false, nullptr, false, false));
}

TEST_F(AbilityTest, APassiveAbilityIsRefusedAsPassiveOnlyToThoseWhoAskAboutCosts)
{
    TestCaster& caster = CreateChargedCaster();
    IAbility& passive = caster.AbilityAt(2);
    EXPECT_EQ(passive.GetCanUseStatus(false, nullptr, false), CanUseAbilityStatus::IsPassive);
    EXPECT_EQ(passive.GetCanUseStatus(true, nullptr, false), CanUseAbilityStatus::CanUse);
    EXPECT_EQ(GetCanUseAbilityStatusStringId(CanUseAbilityStatus::IsPassive), u"IDS_CANUSEABILITYSTATUS_ISPASSIVE");
    EXPECT_EQ(GetCanUseAbilityStatusStringId(CanUseAbilityStatus::Invalid), u"");
}

TEST_F(AbilityTest, ResearchGivesTheLevelsOfResearchedAbilitiesAndMeetsTheirPrerequisites)
{
    Entity& player = GetPlayer(0);
    // The subjects have to exist before one can be looked up and upgraded further down.
    player.GetIPlayer()->GetResearch().CreateSubjects();
    TestCaster& caster = CreateCaster({u"TestAbilityLearnt", u"TestAbilityUnlocked", u"TestAbilityTrained"}, 0);
    TestCaster& unowned = CreateCaster({u"TestAbilityLearnt", u"TestAbilityUnlocked"});
    caster.CreateAbilities(true);
    unowned.CreateAbilities(true);
    RunTicks(1);
    IAbility& learnt = caster.AbilityAt(0);
    IAbility& unlocked = caster.AbilityAt(1);
    IAbility& trained = caster.AbilityAt(2);

    EXPECT_EQ(unowned.AbilityAt(0).GetLevel(false), 0); // no player, no research to ask
    EXPECT_EQ(unowned.AbilityAt(1).GetLevel(false), 0);
    // CreateAbilities(true) was called for this caster as well, yet its player's research decides
    // the level: nothing is researched, so it reads -1 where the unowned caster's reads 0.
    EXPECT_EQ(learnt.GetLevel(false), -1);
    EXPECT_EQ(learnt.GetCanUseStatus(true, nullptr, false), CanUseAbilityStatus::InvalidLevel);
    EXPECT_EQ(unlocked.GetLevel(false), -1);
    // Unlike the other two, this ability is held back by its prerequisites and not by its level,
    // and leaving out costs does not lift that.
    EXPECT_EQ(trained.GetCanUseStatus(true, nullptr, false), CanUseAbilityStatus::ResearchPrerequisitesNotMet);

    Entity* subjectEntity =
        player.GetIPlayer()->GetResearch().FindResearchSubject(EntityDefName(u"ResearchPsiFleetLogistics"));
    ASSERT_NE(subjectEntity, nullptr);
    IResearchSubject& subject = *subjectEntity->GetIResearchSubject();
    for (int level = 1; level <= 2; ++level)
    {
        subject.QueueLevelUpgrade();
        subject.CompleteLevelUpgrade();
        ASSERT_EQ(subject.GetEffectiveLevel(), level);
        // The ability's level is one below the subject's, since ability levels start at 0: subject
        // level 1 gives 0 and level 2 gives 1.
        EXPECT_EQ(learnt.GetLevel(false), level - 1);
        EXPECT_EQ(unlocked.GetLevel(false), 0); // without a subject of its own it stays at its first level
        EXPECT_EQ(trained.GetCanUseStatus(true, nullptr, false), CanUseAbilityStatus::CanUse);
    }
}

// A unit takes its abilities out of the galaxy as it leaves: a saved game whose unit holds one ability in two slots, or
// another unit's, is refused with the place of the slot.
TEST_F(AbilityTest, ASavedAbilityInTwoSlotsOrInAnotherUnitsIsRefused)
{
    TestCaster& caster = CreateCaster({u"TestAbilityCharge", u"", u"TestAbilityFixed"});
    TestCaster& other = CreateCaster({u"TestAbilityCharge"});
    caster.CreateAbilities(true);
    other.CreateAbilities(true);
    RunTicks(1);
    const std::string path = Save(ArchiveType::Text);
    const std::string whole = ReadWholeFile(path);
    const std::string first = std::to_string(caster.GetAbility(0)->GetID());
    const std::string others = std::to_string(other.GetAbility(0)->GetID());
    // The caster's slots, the second of which is empty.
    const std::size_t slots = whole.find("\tabilities\n", whole.find("\n\tentityID " + std::to_string(caster.GetID())));
    const std::string firstSlot = "\tabilities\n\t\tEntityID " + first + "\n";
    // The 14 is the length of the line for an empty slot: two tabs, "EntityID", a space, "-1" and
    // the line end. Checking the text here makes sure that the edits below replace exactly the
    // first two slots; the third is left as saved.
    ASSERT_EQ(whole.compare(slots, firstSlot.size() + 14, firstSlot + "\t\tEntityID -1\n"), 0);

    struct Case
    {
        const char* place;
        std::string slots;
        std::string report;
    };
    // Both replacements keep two slot lines, so the number of slots still fits and the load fails
    // over the ability named, not over the shape of the file.
    const Case cases[] = {
        {"the first ability in the empty slot too", firstSlot + "\t\tEntityID " + first + "\n",
         "Entity Ref " + first + " of \"EntityID\" names a unit's ability that is listed twice"},
        {"the other unit's ability in the first slot", "\tabilities\n\t\tEntityID " + others + "\n\t\tEntityID -1\n",
         "Entity Ref " + others + " of \"EntityID\" names a unit's ability of another entity"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.place);
        // Starts again from the untouched save, so one case's edit does not carry over into the
        // next.
        std::string edited = whole;
        edited.replace(slots, firstSlot.size() + 14, test.slots);
        WriteWholeFile(path, edited);
        EXPECT_FALSE(TryLoad(path));
        // Exactly one error is expected, and it names the offending reference.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(test.report)));
    }
}

TEST_F(AbilityTest, TheSaveRuleHoldsWhileAbilitiesCoolDownAndAntiMatterRestores)
{
    TestCaster& caster = CreateChargedCaster();
    caster.AddAntiMatter(40.0f);
    // The caster is its own target, so the saved state includes a reference from the ability back
    // to its owner.
    caster.AbilityAt(0).SetTarget(&caster);
    caster.AbilityAt(0).Use();
    // Stops between the passes of ticks 50 and 100, with the cooldown at 0.05 and the pool at 2 +
    // 40 - 30 + 2 = 14, so the save is taken while both are still under way.
    RunTicks(75);
    ExpectSaveRuleHolds(ArchiveType::Text, 160);
    ExpectSaveRuleHolds(ArchiveType::Binary, 60);
}

} // namespace
} // namespace Velk
