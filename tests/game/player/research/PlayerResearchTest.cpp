/*
 * Tests a player's research from purchase to effect: prices and times, lab tiers, prerequisites,
 * the queue of each field, the modifiers and what they change in play. Subjects are bought with
 * QueueLevelUpgrade, which pays from the stock and adds a queue entry, and UpdateResearchProgress
 * then advances them second by second. Finished labs decide what may progress, while labs under
 * construction already count for buying. Two derived fixtures alter an entity file before the data
 * is loaded, to reach cases that the plain files don't offer.
 */
#include "engine/services/StringSystem.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityPool.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/bodies/Planet.h"
#include "game/entitytypes/ships/CapitalShip.h"
#include "game/entitytypes/ships/Frigate.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/ships/ICapitalShip.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/ResearchTestEntities.h"
#include "tests/support/TestCombatants.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::Pair;

constexpr std::string_view weapons = "ResearchTechCombatWeapons"; // Combat, tier 0, no prerequisite.
constexpr std::string_view armor = "ResearchTechCombatArmor";     // Combat, tier 1, after Weapons 1.
// NonCombat; its first level costs 400 credits and 50 crystal. The tests finish it before they buy
// Academy.
constexpr std::string_view economy = "ResearchTechNonCombatEconomy";
constexpr std::string_view academy = "ResearchTechNonCombatAcademy";       // Tier 1: research 25% faster, 20% cheaper.
constexpr std::string_view navigation = "ResearchTechNonCombatNavigation"; // Tier 0: lanes between stars, wormholes.
// Belongs to the Fleet field, whose tier counts labs of both kinds.
constexpr std::string_view logistics = "ResearchTechFleetLogistics";
constexpr std::string_view combatLab = "PlanetModuleTechCombatLab";
constexpr std::string_view nonCombatLab = "PlanetModuleTechNonCombatLab";

// Player 0 is the human viewer and player 1 a computer, and only these two get research subjects.
// Player 0 starts with one planet to hold labs, 10000 credits and 1000 crystal, the figures from
// which the price checks count down.
class PlayerResearchTest : public PlayersTest
{
protected:
    /// Before the data loads, the test's module class and `beforeLoading`: the test's combatants by default.
    explicit PlayerResearchTest(void (*beforeLoading)() = &AddTestCombatantClass)
        : PlayersTest([beforeLoading] {
              // Classes have to be registered before the base class loads the data, so this runs
              // inside the callback and not in the constructor's body.
              AddTestModuleClass();
              if (beforeLoading)
                  beforeLoading();
          })
    {
        LoadGameplayConstants();
        StringSystem::Get().Load();
        AddPlayers();
        PlayerSetup setup;
        setup.slots[0].status = PlayerSetupSlotStatus::Human;
        setup.slots[1].status = PlayerSetupSlotStatus::AI;
        GetPlayers().SetActivePlayerFromSetup(setup);
        SetViewer(0);
        GetPlayers().SetNotices(&events);
        for (int index : {0, 1})
            GetPlayer(index).GetResearch().CreateSubjects();
        planet = &CreateOwned("PlanetTerran", 0);
        Stock(10000.0f, 1000.0f);
    }
    // The member events is destroyed before the base class part, so the player system must drop
    // its pointer to it here.
    ~PlayerResearchTest() override { GetPlayers().SetNotices(nullptr); }

    PlayerSystem& GetPlayers() { return GetGalaxy().GetPlayerSystem(); }
    PlayerResearch& Research() { return GetPlayer(0).GetResearch(); }

    IResearchSubject& Subject(std::string_view name, int player = 0)
    {
        Entity* subject = GetPlayer(player).GetResearch().FindResearchSubject(EntityDefName(ToUtf16(name)));
        EXPECT_NE(subject, nullptr) << name;
        return *subject->GetIResearchSubject();
    }

    // Sets the stock to exact amounts by adding the difference to what is there, which may be
    // negative. Metal is left as it is.
    void Stock(float credits, float crystal)
    {
        PlayerEconomy& stock = GetPlayer(0).GetEconomy();
        stock.AddResource(ResourceType::Credits, credits - stock.GetResource(ResourceType::Credits));
        stock.AddResource(ResourceType::Crystal, crystal - stock.GetResource(ResourceType::Crystal));
    }

    // A lab left unfinished counts only towards builtAndQueuedModuleCount, one that is finished
    // towards both counts.
    Entity& AddLab(std::string_view lab, bool finished)
    {
        Entity& module = CreateModule(lab, *planet, 0);
        if (finished)
            module.GetIPlanetModule()->CompleteConstruction(GetPlayers().FindPlayer(0));
        return module;
    }

    /// Runs research passes of a second until the subject has gained a level; false when it never does.
    bool ResearchNextLevel(IResearchSubject& subject)
    {
        const int level = subject.GetCurrentLevel();
        // The limit of 200 passes makes a subject that can't progress fail the test instead of
        // looping for ever.
        for (int pass = 0; pass < 200 && subject.GetCurrentLevel() == level; ++pass)
            Research().UpdateResearchProgress(1.0f);
        return subject.GetCurrentLevel() > level;
    }

    // A failed ASSERT leaves only this helper, so the calling test runs on and may report further
    // failures that follow from the first.
    void BuyAndResearch(std::string_view name)
    {
        IResearchSubject& subject = Subject(name);
        ASSERT_EQ(subject.CanResearch(false, false), ResearchStatus::Allowed) << name;
        subject.QueueLevelUpgrade();
        ASSERT_TRUE(ResearchNextLevel(subject)) << name;
    }

    Price Stocked() const
    {
        // GetPlayer is not const, hence the cast; the stock is only read.
        const PlayerEconomy& stock = const_cast<PlayerResearchTest*>(this)->GetPlayer(0).GetEconomy();
        return Price(stock.GetResource(ResourceType::Credits), stock.GetResource(ResourceType::Metal),
                     stock.GetResource(ResourceType::Crystal));
    }

    RecordedEvents events;
    // The planet of player 0 on which AddLab places every lab.
    Entity* planet = nullptr;
};

// Metal must be 0, since no price or stock checked this way contains any.
void ExpectPrice(const Price& price, float credits, float crystal)
{
    EXPECT_FLOAT_EQ(price.credits, credits);
    EXPECT_FLOAT_EQ(price.metal, 0.0f);
    EXPECT_FLOAT_EQ(price.crystal, crystal);
}

TEST_F(PlayerResearchTest, EverySubjectOfTheRaceBelongsToItsPlayer)
{
    // Forty-four of the race and the two artifacts that every race may research.
    EXPECT_EQ(Research().GetSubjects().GetCount(), 46);
    for (Entity* subject : Research().GetSubjects())
        EXPECT_EQ(GetOwnerPlayerIndex(subject), 0);
    // A subject of another race is not found, although the name follows the same pattern.
    EXPECT_EQ(Research().FindResearchSubject(EntityDefName(u"ResearchPsiCombatWeapons")), nullptr);

    // A subject's base value counts from level 0: the fleet research gives the supply that a player starts with.
    EXPECT_FLOAT_EQ(Research().GetFloatModifier(ResearchFloatModifierType::ShipMaxSlots), 100.0f);
    EXPECT_FLOAT_EQ(Research().GetFloatModifier(ResearchFloatModifierType::CapitalShipMaxSlots), 1.0f);
    EXPECT_FALSE(Research().IsPlanetTypeColonizable(PlanetType::Volcanic)) << "until its research is done";
    EXPECT_TRUE(Research().IsPlanetTypeColonizable(PlanetType::Ice));
    // Level 0 gives the base of 100 and level 1 adds 60. A level outside 0 to 1 gives 0 and not
    // the nearest valid figure.
    EXPECT_EQ(Research().GetShipSlotsForFleetLevel(1), 160) << "100 + 60 at the subject's one level";
    EXPECT_EQ(Research().GetShipSlotsForFleetLevel(0), 100);
    EXPECT_EQ(Research().GetShipSlotsForFleetLevel(9), 0);
    EXPECT_EQ(Research().GetShipSlotsForFleetLevel(-1), 0);
}

TEST_F(PlayerResearchTest, ASubjectIsFoundByItsNameAsTheListOfSubjectsChangesAndIsLoaded)
{
    const auto find = [&](StringView name) { return Research().FindResearchSubject(EntityDefName(name)); };
    // Compares the lookup by name with the list itself. It is run again after a removal and after
    // a load, because a lookup that kept old positions or pointers would then return the wrong
    // subject.
    const auto expectEachFound = [&] {
        for (Entity* subject : Research().GetSubjects())
            EXPECT_EQ(find(subject->GetDefinition().GetName().GetName()), subject);
        EXPECT_EQ(find(u"ResearchThatNoFileDefines"), nullptr);
    };
    expectEachFound();

    Entity* leaving = find(u"ResearchTechCombatArmor");
    ASSERT_NE(leaving, nullptr);
    GetGalaxy().RemoveEntity(*leaving);
    // The removal only takes effect at this flush.
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(find(u"ResearchTechCombatArmor"), nullptr);
    expectEachFound();

    Load(Save(ArchiveType::Binary));
    // 46 subjects less the one removed before saving.
    ASSERT_EQ(Research().GetSubjects().GetCount(), 45);
    expectEachFound();
    EXPECT_EQ(find(u"ResearchTechCombatArmor"), nullptr);
}

TEST_F(PlayerResearchTest, ALevelCostsAndTakesWhatTheQueueAndTheResearchThatSpeedsItUpGive)
{
    // One combat lab opens tier 0 for Weapons. Academy is of tier 1, which asks for two labs of
    // its field, hence the pair of non-combat labs.
    AddLab(combatLab, true);
    AddLab(nonCombatLab, true);
    AddLab(nonCombatLab, true);
    BuyAndResearch(economy);
    BuyAndResearch(academy);
    ExpectPrice(Stocked(), 9000.0f, 850.0f); // 10000 - 400 - 600 credits, 1000 - 50 - 100 crystal.
    EXPECT_FLOAT_EQ(Research().GetFloatModifier(ResearchFloatModifierType::ResearchBuildRateAdjustment), 0.25f);
    EXPECT_FLOAT_EQ(Research().GetFloatModifier(ResearchFloatModifierType::ResearchCostAdjustment), -0.2f);

    // Level 0 costs (400, 50) x 0.8; with it bought, the next is level 1 at (500, 75) x 0.8.
    IResearchSubject& subject = Subject(weapons);
    // 400 x 0.8 = 320 credits and 50 x 0.8 = 40 crystal.
    ExpectPrice(subject.GetNextLevelPrice(false), 320.0f, 40.0f);
    // Researching Economy and Academy queued levels too, so the record is cleared to leave only
    // the purchase that follows.
    GetGalaxy().GetTutorial().ClearEvents();
    subject.QueueLevelUpgrade();
    const GalaxyTutorialEventRecord& tutorial = GetGalaxy().GetTutorial().GetEvents();
    EXPECT_TRUE(tutorial.eventFlags[GalaxyTutorialEventKind::ResearchQueued]);
    EXPECT_EQ(tutorial.eventEntityDefName, EntityDefName(ToUtf16(weapons)));
    EXPECT_EQ(tutorial.eventParameter, 0);
    // The price moves on as soon as a level is bought, not when it is done: 500 x 0.8 = 400 and 75
    // x 0.8 = 60.
    ExpectPrice(subject.GetNextLevelPrice(false), 400.0f, 60.0f);
    subject.QueueLevelUpgrade();
    // 9000 - 320 - 400 = 8280 credits and 850 - 40 - 60 = 750 crystal.
    ExpectPrice(Stocked(), 8280.0f, 750.0f);
    // The queue holds one entry for each level bought, so a subject bought twice stands in it
    // twice.
    EXPECT_THAT(Research().GetQueue(ResearchField::Combat), ElementsAre(&subject.GetEntity(), &subject.GetEntity()));

    // 40 s at level 0 and 60 s at level 2, the last one bought, each divided by 1.25.
    EXPECT_FLOAT_EQ(subject.GetCurrentUpgradeTime(), 32.0f);
    EXPECT_FLOAT_EQ(subject.GetNextUpgradeTime(), 48.0f);

    // A pass adds 1/32 of the level, which is exact: the 32nd completes it, and one entry leaves the queue.
    for (int pass = 0; pass < 31; ++pass)
        Research().UpdateResearchProgress(1.0f);
    // 31/32 of the level is done, so it must not be complete yet.
    EXPECT_EQ(subject.GetCurrentLevel(), 0);
    RunTicks(100); // One research pass of the galaxy's tick.
    EXPECT_EQ(subject.GetCurrentLevel(), 1);
    EXPECT_EQ(subject.GetQueuedLevels(), 1);
    EXPECT_THAT(Research().GetQueue(ResearchField::Combat), ElementsAre(&subject.GetEntity()));
    EXPECT_FLOAT_EQ(subject.GetCurrentUpgradeTime(), 40.0f);
    // The plain modifiers count the one finished level, 0.05. The queued ones count the level
    // still in the queue as well, which makes 0.1.
    EXPECT_FLOAT_EQ(Research().GetModifiers().weaponDamageByClass[WeaponClassType::Autocannon], 0.05f);
    EXPECT_FLOAT_EQ(Research().GetQueuedModifiers().weaponDamageByClass[WeaponClassType::Autocannon], 0.1f);
    EXPECT_THAT(events.events.back(), Pair(GameEventType::ResearchComplete,
                                           "Research of Weapon Refinement complete: Weapon Refinement is ready"));
    EXPECT_EQ(events.focusActions.back().type, GameEventFocusActionType::OpenResearchWindow);
    EXPECT_EQ(events.focusActions.back().researchField, ResearchField::Combat);

    // The level just begun comes back whole.
    subject.RemoveLevelUpgrade();
    ExpectPrice(Stocked(), 8680.0f, 810.0f);
    EXPECT_TRUE(Research().GetQueue(ResearchField::Combat).IsEmpty());

    // The slow pace of research divides the time by 1 / 1.3 as well.
    GameOptions slow;
    slow.researchSpeed = GameSpeed::Slow;
    GetPlayers().SetGameOptions(slow);
    EXPECT_FLOAT_EQ(subject.GetCurrentUpgradeTime(), 52.0f); // 50 s at level 1, x 1.3, / 1.25.
}

// The check for completion has to allow for rounding. Compared strictly with 1, the sum would need
// a 41st pass, and a level of 40 seconds would take 41.
TEST_F(PlayerResearchTest, ALevelOfFortySecondsEndsOnItsFortiethPass)
{
    AddLab(combatLab, true);
    AddLab(nonCombatLab, true);
    AddLab(nonCombatLab, true);
    BuyAndResearch(economy);
    BuyAndResearch(academy);
    IResearchSubject& subject = Subject(weapons);
    // The first of these levels takes 32 seconds and the second 40, both with the 25 percent gain
    // from Academy.
    subject.QueueLevelUpgrade();
    subject.QueueLevelUpgrade();
    for (int pass = 0; pass < 32; ++pass)
        Research().UpdateResearchProgress(1.0f);
    ASSERT_EQ(subject.GetCurrentLevel(), 1);
    ASSERT_FLOAT_EQ(subject.GetCurrentUpgradeTime(), 40.0f);

    // Forty single-precision sums of 1/40 fall short of 1.
    for (int pass = 0; pass < 39; ++pass)
        Research().UpdateResearchProgress(1.0f);
    // The 39th pass must not complete the level either, so the allowance has to stay smaller than
    // one step of 1/40.
    EXPECT_EQ(subject.GetCurrentLevel(), 1);
    Research().UpdateResearchProgress(1.0f);
    EXPECT_EQ(subject.GetCurrentLevel(), 2);
    EXPECT_EQ(subject.GetQueuedLevels(), 0);
}

TEST_F(PlayerResearchTest, TiersFollowTheLabsThatAreBuiltAndThoseUnderConstruction)
{
    using Info = PlayerResearch::FieldInfo;
    // The current tier follows from the finished labs, the future tier from those under
    // construction as well. A tier of -1 means that not even tier 0 is reached.
    const auto expectField = [&](ResearchField field, int built, int builtAndQueued, int tier, int futureTier) {
        const Info& info = Research().GetFieldInfo(field);
        EXPECT_EQ(info.builtModuleCount, built) << EnumName(field);
        EXPECT_EQ(info.builtAndQueuedModuleCount, builtAndQueued) << EnumName(field);
        EXPECT_EQ(info.currentTier, tier) << EnumName(field);
        EXPECT_EQ(info.futureTier, futureTier) << EnumName(field);
    };
    IResearchSubject& subject = Subject(weapons);
    expectField(ResearchField::Combat, 0, 0, -1, -1);
    // The third argument receives the notice that explains the refusal. Calls without it only
    // return the status.
    EXPECT_EQ(subject.CanResearch(false, false, &events), ResearchStatus::NeedMoreLabModules);
    EXPECT_THAT(events.events, ElementsAre(Pair(GameEventType::ResearchNeedMoreLabModules,
                                                "Research needs 1 more Tech Military Lab")));

    // A lab under construction lets the level be bought, not researched.
    Entity& first = AddLab(combatLab, false);
    // No finished lab and one in progress: the current tier stays at -1 while the future tier is
    // already 0.
    expectField(ResearchField::Combat, 0, 1, -1, 0);
    ASSERT_EQ(subject.CanResearch(false, false), ResearchStatus::Allowed);
    subject.QueueLevelUpgrade();
    // With the first argument true the question is whether the level may be researched now, for
    // which only finished labs count. The level just bought therefore waits in its queue.
    EXPECT_EQ(subject.CanResearch(true, false), ResearchStatus::NeedMoreLabModules);
    EXPECT_EQ(Research().FindFirstResearchableSubject(ResearchField::Combat), nullptr);

    first.GetIPlanetModule()->CompleteConstruction(GetPlayers().FindPlayer(0));
    expectField(ResearchField::Combat, 1, 1, 0, 0);
    EXPECT_EQ(Research().FindFirstResearchableSubject(ResearchField::Combat), &subject.GetEntity());

    // The fleet's labs are those of both kinds; the tier counts are 1, 2, 3, 4, 5, ...
    AddLab(nonCombatLab, true);
    // One combat and one non-combat lab make two, enough for tier 1.
    expectField(ResearchField::Fleet, 2, 2, 1, 1);
    expectField(ResearchField::Artifact, 0, 0, -1, -1); // No labs, and every tier asks for some.
    AddLab(combatLab, true);
    AddLab(combatLab, true);
    AddLab(combatLab, false);
    // Three finished labs reach tier 2, and the fourth, still being built, lifts the future tier
    // to 3.
    expectField(ResearchField::Combat, 3, 4, 2, 3);
}

// Losing the labs switches a researched level off without deleting it. The reached level and the
// effective level therefore have to be kept apart, and the modifiers follow the effective one.
TEST_F(PlayerResearchTest, ALevelThatNeedsItsTiersLabsCountsForNothingWithoutThem)
{
    // The reference is kept so that this very lab can be removed later.
    Entity& lab = AddLab(combatLab, true);
    BuyAndResearch(weapons);
    IResearchSubject& subject = Subject(weapons);
    EXPECT_FLOAT_EQ(Research().GetModifiers().weaponDamageByClass[WeaponClassType::Autocannon], 0.05f);

    GetGalaxy().RemoveEntity(lab);
    GetGalaxy().FlushRemovedEntities();
    // The level stays at 1 on record while only the effective level falls to 0.
    EXPECT_EQ(subject.GetCurrentLevel(), 1);
    EXPECT_EQ(subject.GetEffectiveLevel(), 0);
    EXPECT_TRUE(subject.IsInactiveForMissingTierLabs());
    EXPECT_FLOAT_EQ(Research().GetModifiers().weaponDamageByClass[WeaponClassType::Autocannon], 0.0f);
    EXPECT_FLOAT_EQ(Research().GetQueuedModifiers().weaponDamageByClass[WeaponClassType::Autocannon], 0.0f);
    ExpectPrice(subject.GetNextLevelPrice(false), 400.0f, 50.0f); // Priced from level 0 again.

    // A new lab brings the bonus back at once, with no purchase and no further research pass.
    AddLab(combatLab, true);
    EXPECT_FLOAT_EQ(Research().GetModifiers().weaponDamageByClass[WeaponClassType::Autocannon], 0.05f);
}

TEST_F(PlayerResearchTest, AnEntryThatMayNotProgressLetsALaterOneOfItsFieldProgress)
{
    // Armor is of tier 1 and so needs two labs. With both present, the refusal below can only come
    // from its missing prerequisite.
    AddLab(combatLab, true);
    AddLab(combatLab, true);
    IResearchSubject& first = Subject(weapons);
    IResearchSubject& second = Subject(armor);
    EXPECT_EQ(second.CanResearch(false, false, &events), ResearchStatus::PrerequisitesNotMet);
    EXPECT_THAT(events.events, ElementsAre(Pair(GameEventType::ResearchNeedPrerequisite,
                                                "Research needs 1 level of Weapon Refinement")));

    // Bought, a prerequisite counts for buying; only once done for researching.
    first.QueueLevelUpgrade();
    ASSERT_EQ(second.CanResearch(false, false), ResearchStatus::Allowed);
    second.QueueLevelUpgrade();
    // Giving up Weapons and buying it again puts it behind Armor, which depends on it. Armor keeps
    // its place in the queue although its prerequisite was withdrawn for a moment.
    first.RemoveLevelUpgrade();
    first.QueueLevelUpgrade();
    EXPECT_THAT(Research().GetQueue(ResearchField::Combat), ElementsAre(&second.GetEntity(), &first.GetEntity()));
    // Armor heads the queue but can't progress before Weapons is done, so the search passes over
    // it. If it stopped at the first entry, the field would be stuck for good.
    EXPECT_EQ(Research().FindFirstResearchableSubject(ResearchField::Combat), &first.GetEntity());

    ASSERT_TRUE(ResearchNextLevel(first));
    ASSERT_TRUE(ResearchNextLevel(second));
    EXPECT_EQ(second.CanResearch(false, false), ResearchStatus::Allowed);
    // There is no non-combat lab either, yet the answer names the prerequisites, so these are
    // checked before the labs.
    EXPECT_EQ(Subject(academy).CanResearch(false, false), ResearchStatus::PrerequisitesNotMet);
}

TEST_F(PlayerResearchTest, FinishedResearchChangesWhatThePlayersUnitsAndGiftsDo)
{
    // The cast relies on the fixture's default callback, which registers the test's own combatant
    // class for the ships created here.
    auto& ours = static_cast<TestCombatant&>(CreateOwned("FrigateTechLight", 0));
    auto& theirs = static_cast<TestCombatant&>(CreateOwned("FrigateTechLight", 1));
    AddLab(combatLab, true);
    AddLab(combatLab, true);
    BuyAndResearch(weapons);
    // The weapons research must leave the armour at its 5 points.
    EXPECT_FLOAT_EQ(ours.GetArmorPoints(), 5.0f);
    BuyAndResearch(armor);
    EXPECT_FLOAT_EQ(ours.GetArmorPoints(), 6.0f) << "armour 5 and 1 of the first level";
    // The bonus belongs to the player who did the research, so the ship of player 1 stays at 5.
    EXPECT_FLOAT_EQ(theirs.GetArmorPoints(), 5.0f);

    // The logistics lose a tenth of what the player receives.
    GetPlayer(1).GetEconomy().AddResource(ResourceType::Metal, 200.0f);
    GetPlayer(1).GetEconomy().TradeResource(0, ResourceType::Metal, 100.0f);
    // Before the research the whole gift of 100 arrives.
    EXPECT_FLOAT_EQ(GetPlayer(0).GetEconomy().GetResource(ResourceType::Metal), 100.0f);
    BuyAndResearch(logistics);
    GetPlayer(1).GetEconomy().TradeResource(0, ResourceType::Metal, 100.0f);
    // 100 from before and 90 of the second gift, a tenth of which is lost.
    EXPECT_FLOAT_EQ(GetPlayer(0).GetEconomy().GetResource(ResourceType::Metal), 190.0f);

    // Ships keep to their own star until the navigation research lets them travel the lanes between stars.
    AddLab(nonCombatLab, true);
    for (ResearchBoolModifierType travel :
         {ResearchBoolModifierType::AllowGalaxyTravel, ResearchBoolModifierType::AllowWormHoleTravel})
        EXPECT_FALSE(Research().GetBoolModifier(travel));
    BuyAndResearch(navigation);
    for (ResearchBoolModifierType travel :
         {ResearchBoolModifierType::AllowGalaxyTravel, ResearchBoolModifierType::AllowWormHoleTravel})
        EXPECT_TRUE(Research().GetBoolModifier(travel));

    // An artifact counts at its highest level while the player owns one: the beacon speeds up jumps in a system.
    IResearchSubject& beacon = Subject("ResearchArtifactBeacon");
    // An artifact can't be bought at all: it is refused while the player doesn't own it, and
    // stands at its highest level as soon as he does.
    EXPECT_EQ(beacon.CanResearch(false, false), ResearchStatus::ArtifactNotOwned);
    EXPECT_FLOAT_EQ(Research().GetHyperspaceSpeed(false, false), 12000.0f);
    beacon.ChangeArtifactOwnership(true);
    // Called by hand so that the change of ownership shows in the modifiers read below.
    Research().RecalculateModifiers(false);
    // 12000 x 1.15 = 13800. With the first argument true, for the other kind of jump, the speed
    // stays at 12000.
    EXPECT_FLOAT_EQ(Research().GetHyperspaceSpeed(false, false), 13800.0f);
    EXPECT_FLOAT_EQ(Research().GetHyperspaceSpeed(true, false), 12000.0f);
    EXPECT_EQ(beacon.CanResearch(false, false), ResearchStatus::AlreadyMaxLevel);
}

TEST_F(PlayerResearchTest, AGameSavedWithResearchUnderWayKeepsTheSaveRule)
{
    // The saved state mixes a finished lab, one under construction, a subject queued twice and
    // another field, so that each of these passes through both encodings.
    AddLab(combatLab, true);
    AddLab(combatLab, false);
    AddLab(nonCombatLab, true);
    Subject(weapons).QueueLevelUpgrade();
    Subject(weapons).QueueLevelUpgrade();
    Subject(economy).QueueLevelUpgrade();
    // Fills a queue of the computer player too, so the save covers the research of more than one
    // player.
    Subject(logistics, 1).QueueLevelUpgrade();
    // At one research pass in 100 ticks this makes about ten of the 40 seconds that the first
    // level of Weapons takes, so the game is saved in the middle of a level.
    RunTicks(1000);
    ExpectSaveRuleHolds(ArchiveType::Text, 3000);
    ExpectSaveRuleHolds(ArchiveType::Binary, 1000);
}

/// The navigation research filed under no field.
class UnfiledResearchTest : public PlayerResearchTest
{
protected:
    UnfiledResearchTest() : PlayerResearchTest(&FileNavigationUnderNoField) {}

    static void FileNavigationUnderNoField()
    {
        // Handing over this function replaces the fixture's default callback, so the combatant
        // class has to be registered here.
        AddTestCombatantClass();
        const std::filesystem::path path = std::filesystem::path("GameInfo") / "ResearchTechNonCombatNavigation.entity";
        // The file must be rewritten before the data is loaded, which is why this happens in the
        // callback and not in the test.
        WriteWholeFile(path, Replace(ReadWholeFile(path), "ResearchField \"NonCombat\"", "ResearchField \"Invalid\""));
    }
};

TEST_F(UnfiledResearchTest, ASubjectOfNoFieldIsNeverOnSale)
{
    // It has no labs to wait for and no queue to join, so it would take the price and never progress.
    EXPECT_EQ(Subject(navigation).CanResearch(false, false), ResearchStatus::NeedMoreLabModules);
    // Economy is refused for the moment for want of a lab, and becomes available below once one is
    // begun.
    EXPECT_EQ(Subject(economy).CanResearch(false, false), ResearchStatus::NeedMoreLabModules);
    Research().RefreshResearchAvailability();
    EXPECT_FALSE(Research().HasResearchAvailable()) << "without labs nothing can be bought";
    // A lab under construction is enough to buy, and adding it updates the availability without
    // another refresh.
    AddLab(nonCombatLab, false);
    EXPECT_TRUE(Research().HasResearchAvailable());
}

/// Real ships, and fleet logistics that also train crews, two experience points a second below level 5.9, and stir up
/// a rebellion.
class CrewsAndRebellionTest : public PlayerResearchTest
{
protected:
    static constexpr int insurgentIndex = normalPlayerCount; ///< The one player that is no normal player.

    // The base class takes a plain function pointer and calls it before this class is constructed,
    // so the function has to be static.
    CrewsAndRebellionTest() : PlayerResearchTest(&TrainCrewsAndStirRebellion) {}

    int CountInsurgentShips()
    {
        // Ships that have just arrived are not in the galaxy's lists before the flush and would be
        // missed by the count.
        GetGalaxy().FlushAddedEntities();
        int count = 0;
        for (Entity* ship : GetGalaxy().GetEntities(EntityType::Frigate))
            count += GetOwnerPlayerIndex(ship) == insurgentIndex ? 1 : 0;
        return count;
    }

    /// The game's own ship and planet classes, and the logistics file in the working folder changed.
    static void TrainCrewsAndStirRebellion()
    {
        EntityPool& pool = EntityPool::Get();
        pool.Register(EntityType::CapitalShip, EntityClass::Of<CapitalShip>(EntityPoolGroup::CapitalShip));
        pool.Register(EntityType::Frigate, EntityClass::Of<Frigate>(EntityPoolGroup::Frigate));
        pool.Register(EntityType::Planet, EntityClass::Of<Planet>());

        const std::filesystem::path path = std::filesystem::path("GameInfo") / "ResearchTechFleetLogistics.entity";
        // The block replaces the word artifactPicture and so ends with it. That puts the three new
        // modifiers in front of the original line and leaves the line itself intact.
        const std::string_view added = "researchModifier\n"
                                       "\tmodifierType \"ExperienceConstantGainRate\"\n"
                                       "\tbaseValue 0.000000\n"
                                       "\tperLevelValue 2.000000\n"
                                       "researchModifier\n"
                                       "\tmodifierType \"ExperienceConstantGainLevelCap\"\n"
                                       "\tbaseValue 0.000000\n"
                                       "\tperLevelValue 5.900000\n"
                                       "researchModifier\n"
                                       "\tmodifierType \"RebellionLevel\"\n"
                                       "\tbaseValue 0.000000\n"
                                       "\tperLevelValue 1.000000\n"
                                       "artifactPicture";
        // The announced count must match the blocks that follow: three present and three added
        // make six.
        std::string text = Replace(ReadWholeFile(path), "researchFloatModifiers 3", "researchFloatModifiers 6");
        WriteWholeFile(path, Replace(text, "artifactPicture", added));
    }
};

TEST_F(CrewsAndRebellionTest, CapitalShipsBelowTheCapGainExperienceEverySecond)
{
    std::vector<Entity*> ships;
    // One ship for each level from 0 to 4, so that a ship's place in the list is also its level.
    for (int level = 0; level <= 4; ++level)
    {
        Entity& ship = CreateOwned("CapitalShipTechBattleship", 0);
        ship.GetICapitalShip()->SetExperienceLevel(level, false);
        ships.push_back(&ship);
    }
    // Reads the points in the order of ships, so that two readings can be compared place by place.
    const auto points = [&] {
        std::vector<float> gained;
        for (Entity* ship : ships)
            gained.push_back(ship->GetICapitalShip()->GetExperiencePoints());
        return gained;
    };
    const std::vector<float> before = points();
    Research().UpdateExperienceGain(1.0f);
    EXPECT_EQ(points(), before) << "nothing before the research";

    AddLab(combatLab, true);
    // A single lab is enough for the first level, which brings a rate of 2 points a second and a
    // level cap of 5.9.
    BuyAndResearch(logistics);
    Research().UpdateExperienceGain(1.0f);
    const std::vector<float> after = points();
    // In one second the ships at levels 0 to 3 gain 2 points each, and the one at level 4 gains
    // none.
    for (int level = 0; level <= 4; ++level)
        EXPECT_FLOAT_EQ(after[level] - before[level], level < 4 ? 2.0f : 0.0f) << "level " << level;
}

TEST_F(CrewsAndRebellionTest, ARebellionAttacksEveryPlayerNotAtPeaceOncePerInterval)
{
    // The insurgents' seat is marked as a rebel before the first pass, as their ships are the ones
    // counted below.
    GetPlayer(insurgentIndex).GetAI().SetRebel(true);
    // Gives player 1 a planet, so that the only opponent has something to be attacked.
    CreateOwned("PlanetTerran", 1);
    AddLab(combatLab, true);
    BuyAndResearch(logistics);
    GameClock::Get().Reset(100, 1.0);

    // The first pass attacks player 1, the only other player in the game, at once, and waits 600 to 900 s for the
    // next.
    Research().UpdateRebellion();
    // This is a point in game time and not a duration, so the present time is subtracted to get
    // the wait.
    const float next = Research().GetTimeOfNextRebellion();
    const float now = float(GameClock::Get().GetGameTime());
    EXPECT_GE(next - now, 600.0f);
    EXPECT_LE(next - now, 900.0f);
    const int arriving = CountInsurgentShips();
    EXPECT_GT(arriving, 0) << "a siege frigate at least";
    // The clock has not moved since the first pass, so the next rebellion is not yet due and no
    // ship may be added.
    Research().UpdateRebellion();
    EXPECT_EQ(CountInsurgentShips(), arriving) << "not before the interval is up";
}

} // namespace
} // namespace Velk
