/*
 * Checks how a capital ship gains levels, by experience, by purchase or by a direct set, and what
 * follows from that: ability points, hull, shields and antimatter, credits, notices, effects and
 * the owner's records. Most tests build a ship for player 0 with CreateBuilt, change it through
 * its interfaces and read the result from the ship, the player or a recorder hooked into the
 * galaxy's presentation. The purchase tests first fix the player's credits, so that prices and
 * refunds show as exact balances. The last two tests edit a text save and check what loading it
 * reports.
 */
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/effects/EntityEffects.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/combat/IDamage.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IExperience.h"
#include "game/units/ships/ShipNotices.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The level table of data/: 150 experience leave level 0 and 375 level 1; level 0 costs 800 credits to buy and level 1
// 1200; a bought level takes 35 seconds. The test battleship has 4000 + 400 per level of hull, 1600 + 160 of shields
// and 400 + 40 of antimatter; slot 0 is a colonizer of one fixed level, slots 1 to 3 are learnt abilities of three
// levels, at ship levels 0, 2 and 4.

namespace Velk
{
namespace
{

class RecordingNotices final : public ShipNotices
{
public:
    // Keeps the type alone, in the order raised; a test that counts events sees those of all
    // players together.
    void RaiseGameEvent(int /*playerIndex*/, GameEventType type, StringView, Entity*) override
    {
        events.push_back(type);
    }

    std::vector<GameEventType> events;
};

/// The passing effects that the simulation asks for, by the entity and the effect's name.
class RecordingEffects final : public EntityEffects
{
public:
    void PlayPassingEffect(Entity& entity, const ParticleSimulationDefinitionRef& definition,
                           const SoundID& sound) override
    {
        // The names are copied into strings, so a record does not depend on the definition or
        // sound passed in. The entity is a plain pointer and serves for comparison by address.
        played.push_back({&entity, std::u16string(definition.GetName()), std::u16string(sound.GetName())});
    }

    struct Played
    {
        Entity* entity;
        std::u16string definition;
        std::u16string sound;

        bool operator==(const Played&) const = default;
    };
    std::vector<Played> played;
};

class CapitalShipTest : public ShipsTest
{
protected:
    CapitalShipTest()
    {
        AddPlayers();
        // Hooked before any ship exists, so notices raised while a ship is built would be recorded
        // too. The tests that expect an exact list rely on building raising none.
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, &notices);
    }

    ~CapitalShipTest() override
    {
        // The recorder is a member of this class and is gone before the ShipsTest part is
        // destroyed, so the galaxy must not keep its address. The viewer is put back as well,
        // since a test may have set one.
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, nullptr);
        SetViewer(GalaxyViewer::none);
    }

    // Takes the ship through OnBuilt, which gives it its owner and its starting state. The player
    // must exist already, which the constructor's AddPlayers sees to.
    Entity& CreateBuilt(int ownerIndex)
    {
        Entity& ship = Create(capitalShipName);
        ship.GetICapitalShip()->OnBuilt(ownerIndex);
        RunTicks(1); // Its abilities join the galaxy.
        return ship;
    }

    /// Player 0's, holding just these credits.
    PlayerEconomy& EconomyWithCredits(float credits)
    {
        PlayerEconomy& economy = GetPlayer(0).GetEconomy();
        // Adds the difference, which is negative when the player holds more: from 3000 to 5000 it
        // adds 2000, from 6000 it adds -1000. The reference returned is good until a save is
        // loaded.
        economy.AddResource(ResourceType::Credits, credits - economy.GetResource(ResourceType::Credits));
        return economy;
    }

    RecordingNotices notices;
};

TEST_F(CapitalShipTest, ABuiltShipStartsWholeWithOnePointAndItsAbilities)
{
    Entity& ship = CreateBuilt(0);
    const ICapitalShip& capitalShip = *ship.GetICapitalShip();
    EXPECT_EQ(GetOwnerPlayerIndex(&ship), 0);
    EXPECT_EQ(ship.GetIDamage()->GetCurrentHullPoints(), 4000.0f);
    EXPECT_EQ(ship.GetIDamage()->GetCurrentShieldPoints(), 1600.0f);
    EXPECT_EQ(ship.GetIAntiMatterPool()->GetAntiMatter(), 400.0f);
    EXPECT_EQ(capitalShip.GetExperienceLevel(), 0);
    EXPECT_EQ(capitalShip.GetUnspentAbilityPoints(false), 1);
    // The slots whose abilities are still to be learnt hold an ability too; having one there does
    // not mean that a point was spent on it.
    for (int slot = 0; slot < IAbilityContainer::slotCount; ++slot)
        EXPECT_NE(ship.GetIAbilityContainer()->GetAbility(slot), nullptr) << slot;
}

TEST_F(CapitalShipTest, OneGainThatCrossesTwoThresholdsGivesTwoLevelsAndTwoPointsAtTheSameShares)
{
    SetViewer(0);
    Entity& ship = CreateBuilt(0);
    ICapitalShip& capitalShip = *ship.GetICapitalShip();
    IDamage& damage = *ship.GetIDamage();
    // Sets up shares that differ from one another: hull 2000 of 4000 is a half, shields 400 of
    // 1600 a quarter, and antimatter 400 - 300 = 100 of 400 a quarter. A level gained must keep
    // each share while its maximum grows.
    damage.SetHullAndShieldPoints(2000.0f, 400.0f);
    ship.GetIAntiMatterPool()->AddAntiMatter(-300.0f);

    // 400 is past both 150 and 375, so this one call raises the ship twice. The points go from 1
    // to 3, and hull ends at half of 4000 + 2 x 400.
    ship.GetIExperience()->AddExperience(400.0f);
    EXPECT_EQ(capitalShip.GetExperiencePoints(), 400.0f);
    EXPECT_EQ(capitalShip.GetExperienceLevel(), 2);
    EXPECT_EQ(capitalShip.GetUnspentAbilityPoints(false), 3);
    EXPECT_THAT(notices.events,
                testing::ElementsAre(GameEventType::CapitalShipLevelUp, GameEventType::CapitalShipLevelUp));
    EXPECT_FLOAT_EQ(damage.GetCurrentHullPoints(), 2400.0f) << "half of 4800";
    EXPECT_FLOAT_EQ(damage.GetCurrentShieldPoints(), 480.0f) << "a quarter of 1920";
    EXPECT_FLOAT_EQ(ship.GetIAntiMatterPool()->GetAntiMatter(), 120.0f) << "a quarter of 480";
    EXPECT_FLOAT_EQ(GetPlayer(0).GetStats().GetMiscStats().Get(PlayerMiscStat::CapitalShipExperience), 400.0f);

    // A direct set to the highest level leaves the experience at 400. The gain of 100 that follows
    // reaches neither the ship nor the player's statistic.
    capitalShip.SetExperienceLevel(ICapitalShip::maxExperienceLevel, false);
    ship.GetIExperience()->AddExperience(100.0f);
    EXPECT_EQ(capitalShip.GetExperiencePoints(), 400.0f) << "nothing more at the highest level";
    EXPECT_FLOAT_EQ(GetPlayer(0).GetStats().GetMiscStats().Get(PlayerMiscStat::CapitalShipExperience), 400.0f);
}

TEST_F(CapitalShipTest, AbilityPointsAreSpentOnlyWhereTheLevelAndTheAbilityAllow)
{
    using enum AbilityUpgradeStatus;
    Entity& ship = CreateBuilt(0);
    ICapitalShip& capitalShip = *ship.GetICapitalShip();

    EXPECT_EQ(capitalShip.CanUpgradeAbility(1, false, false), Allowed);
    EXPECT_EQ(capitalShip.SpendAbilityPoint(1), Allowed);
    // Ability levels count from 0, so the first point spent gives level 0.
    EXPECT_EQ(ship.GetIAbilityContainer()->FindAbilityPart(1)->GetLevel(false), 0);
    EXPECT_EQ(capitalShip.GetUnspentAbilityPoints(false), 0);

    struct Case
    {
        int slot;
        AbilityUpgradeStatus status;
    };
    // Asked with no points left, so the order of the reasons shows. Slot 1 would need ship level 2
    // for its next level and slot 0 has no further level; both reasons come before the missing
    // point. Slot 2 could be learnt at ship level 0, so there the point is what is missing. Slots
    // -1 and 4 lie just outside 0 to 3.
    for (const Case& refusal :
         {Case{1, LevelTooLow}, Case{2, NoUnspentPoints}, Case{0, AtMaxLevel}, Case{-1, NoAbility}, Case{4, NoAbility}})
        EXPECT_EQ(capitalShip.CanUpgradeAbility(refusal.slot, true, false), refusal.status) << refusal.slot;
    // Five were refused, but the two slots without an ability raise nothing. The count is read
    // before the refused spends below, so it covers the queries alone.
    EXPECT_EQ(notices.events.size(), 3u) << "the refusals of a slot with an ability are told";

    for (int slot : {-1, 4, 0})
        EXPECT_NE(capitalShip.SpendAbilityPoint(slot), Allowed) << slot;
    EXPECT_EQ(capitalShip.GetUnspentAbilityPoints(false), 0) << "a refusal spends nothing";

    // A pending change counts only when asked for with true, and it may take that figure below
    // zero; the settled figure stays at 0.
    capitalShip.AddPendingAbilityPointChange(-1);
    EXPECT_EQ(capitalShip.GetUnspentAbilityPoints(true), -1);
    EXPECT_EQ(capitalShip.GetUnspentAbilityPoints(false), 0);
}

TEST_F(CapitalShipTest, ABoughtLevelIsPaidAtOnceAndGrantedWhenItsTimeRunsOut)
{
    Entity& ship = CreateBuilt(0);
    ICapitalShip& capitalShip = *ship.GetICapitalShip();
    PlayerEconomy& economy = EconomyWithCredits(5000.0f);
    // 75 of the 150 to level 1 leave half of level 0's price to pay, 800 x 0.5 = 400. The level
    // after it has no progress yet and costs its full 1200.
    ship.GetIExperience()->AddExperience(75.0f);
    EXPECT_FLOAT_EQ(capitalShip.GetLevelPurchasePrice(0), 400.0f) << "half way to level 1";
    EXPECT_FLOAT_EQ(capitalShip.GetLevelPurchasePrice(1), 1200.0f);

    // The two levels take 400 + 1200 from 5000, which leaves 3400. Taking one back removes the
    // last queued, whose training has not begun, so its 1200 return in full.
    capitalShip.ChangeQueuedPurchasedLevel(true);
    capitalShip.ChangeQueuedPurchasedLevel(true);
    EXPECT_EQ(capitalShip.GetQueuedPurchasedLevels(false), 2);
    EXPECT_FLOAT_EQ(economy.GetResource(ResourceType::Credits), 3400.0f);
    capitalShip.ChangeQueuedPurchasedLevel(false);
    EXPECT_FLOAT_EQ(economy.GetResource(ResourceType::Credits), 4600.0f) << "the second level wholly back";

    const int shipID = ship.GetID();
    // Saved while a purchase is under way, so the queue must come through the load for the loaded
    // ship to finish it.
    ExpectSaveRuleHolds(ArchiveType::Text, 20);
    // The loads replace every entity: from here on the ship and the economy are the loaded ones.
    ICapitalShip& loaded = *GetGalaxy().FindEntityById(shipID)->GetICapitalShip();
    PlayerEconomy& loadedEconomy = GetPlayer(0).GetEconomy();
    // 35 seconds are 3500 ticks, and 200 more leave some room. The level arrives with the
    // experience at 150, not 75 + 150.
    EXPECT_TRUE(RunUntil([&] { return loaded.GetExperienceLevel() == 1; }, 3700));
    EXPECT_EQ(loaded.GetExperiencePoints(), 150.0f) << "the start of level 1";
    EXPECT_EQ(loaded.GetQueuedPurchasedLevels(false), 0);
    EXPECT_EQ(loaded.GetUnspentAbilityPoints(false), 2);
    // One level was completed; the one taken back from the queue does not count as purchased.
    EXPECT_FLOAT_EQ(GetPlayer(0).GetStats().GetMiscStats().Get(PlayerMiscStat::CapitalShipLevelsPurchased), 1.0f);

    loaded.ChangeQueuedPurchasedLevel(true);
    // Read after the purchase was paid, so an unchanged balance means that completing the level
    // refunds nothing.
    const float credits = loadedEconomy.GetResource(ResourceType::Credits);
    // The switch is not part of the fixture, so the test turns it off itself, right after the one
    // call that needs it.
    DebugSwitches::Get().instantBuildTimes = true;
    loaded.CompletePurchasedLevel();
    DebugSwitches::Get().instantBuildTimes = false;
    EXPECT_EQ(loaded.GetExperienceLevel(), 2);
    EXPECT_EQ(loadedEconomy.GetResource(ResourceType::Credits), credits) << "a completed level gives nothing back";
}

TEST_F(CapitalShipTest, ALevelReachedBeforeItsPurchaseEndsGivesBackWhatIsLeftOfItsPriceAndNeverTakes)
{
    Entity& ship = CreateBuilt(0);
    ICapitalShip& capitalShip = *ship.GetICapitalShip();
    PlayerEconomy& economy = EconomyWithCredits(5000.0f);
    ship.GetIExperience()->AddExperience(75.0f);
    capitalShip.ChangeQueuedPurchasedLevel(true);
    ASSERT_FLOAT_EQ(economy.GetResource(ResourceType::Credits), 4600.0f) << "800 for level 0, half trained";

    // 275 experience are 125 past level 1: the price of level 0 is spent, and nothing is owed for the overshoot.
    ship.GetIExperience()->AddExperience(200.0f);
    // The share still to train would be (150 - 275) / 150, which is below zero and would charge
    // the player 666.67. The balance staying at 4600 shows that the refund stops at nothing.
    EXPECT_EQ(capitalShip.GetExperienceLevel(), 1);
    EXPECT_EQ(capitalShip.GetQueuedPurchasedLevels(false), 0);
    EXPECT_FLOAT_EQ(economy.GetResource(ResourceType::Credits), 4600.0f);

    // 125 of the 225 from level 1 to 2 leave 1200 x 100 / 225 of its price; a level set before any of the time has
    // gone gives all of it back.
    capitalShip.ChangeQueuedPurchasedLevel(true);
    EXPECT_FLOAT_EQ(economy.GetResource(ResourceType::Credits), 4066.6667f);
    // Raises the ship without experience, which shows that a direct set also ends the purchase and
    // returns the 533.33 just paid.
    capitalShip.SetExperienceLevel(2, false);
    EXPECT_EQ(capitalShip.GetQueuedPurchasedLevels(false), 0);
    EXPECT_FLOAT_EQ(economy.GetResource(ResourceType::Credits), 4600.0f);
}

TEST_F(CapitalShipTest, CancellingTheOnlyQueuedLevelHalfwayGivesBackHalfAndTheSalvageShareOfTheOtherHalf)
{
    Entity& ship = CreateBuilt(0);
    ICapitalShip& capitalShip = *ship.GetICapitalShip();
    PlayerEconomy& economy = EconomyWithCredits(5000.0f);
    capitalShip.ChangeQueuedPurchasedLevel(true);
    ASSERT_FLOAT_EQ(economy.GetResource(ResourceType::Credits), 4200.0f);

    RunTicks(1750);
    // The refund below depends on being exactly half way, so the test stops here if the progress
    // differs.
    ASSERT_NEAR(capitalShip.GetPurchaseLevelProgress(), 0.5f, 1e-5f) << "17.5 of 35 seconds";
    // Read right before the cancel, so that whatever the credits did over the 1750 ticks stays out
    // of the difference.
    const float credits = economy.GetResource(ResourceType::Credits);
    capitalShip.ChangeQueuedPurchasedLevel(false);
    // 400 untrained, and 0.3 of the 400 trained.
    EXPECT_NEAR(economy.GetResource(ResourceType::Credits) - credits, 520.0f, 0.01f);
    EXPECT_EQ(capitalShip.GetQueuedPurchasedLevels(false), 0);
    EXPECT_EQ(capitalShip.GetExperienceLevel(), 0);
}

TEST_F(CapitalShipTest, EachLevelGainedPlaysTheLevelUpEffectAtTheShip)
{
    Entity& ship = CreateBuilt(0);
    RecordingEffects effects;
    // Hooked after the ship is built, so the list holds only what the gain plays.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::entityEffects, &effects);
    ship.GetIExperience()->AddExperience(400.0f);
    // The recorder is local to this test and the fixture's destructor clears just the notices
    // hook, so this one must be cleared here, before the recorder goes out of scope.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::entityEffects, nullptr);
    const RecordingEffects::Played levelUp{&ship, u"CapitalShipLevelUp", u"EffectLevelUp"};
    // Compares whole lists: two effects, one for each level crossed by the 400, both at this ship
    // and with the same sound.
    EXPECT_EQ(effects.played, (std::vector{levelUp, levelUp}));
}

TEST_F(CapitalShipTest, TheOwnerRecordsEachAbilityUpgradeUpToTwenty)
{
    Entity& ship = CreateBuilt(0);
    ICapitalShip& capitalShip = *ship.GetICapitalShip();
    // Four levels on top of the starting point give five points, more than the two spent here.
    capitalShip.SetExperienceLevel(4, false);
    ASSERT_EQ(capitalShip.SpendAbilityPoint(1), AbilityUpgradeStatus::Allowed);
    ASSERT_EQ(capitalShip.SpendAbilityPoint(3), AbilityUpgradeStatus::Allowed);
    const int strike = EntitySystem::Get().FindManifestIndex(u"AbilityTechStrike");
    const int salvo = EntitySystem::Get().FindManifestIndex(u"AbilityTechSalvo");
    ASSERT_NE(strike, EntityDefLookup::notFound);
    EXPECT_THAT(GetPlayer(0).GetAbilityUpgrades(), testing::ElementsAre(strike, salvo));

    // Two entries are there already, so the last two of these calls find the list full. Had the
    // list dropped its oldest entries instead, the salvo at index 1 would have given way to a
    // strike.
    for (int i = 0; i < IPlayer::maxAbilityUpgrades; ++i)
        GetPlayer(0).RecordAbilityUpgrade(strike);
    EXPECT_EQ(GetPlayer(0).GetAbilityUpgrades().size(), size_t(IPlayer::maxAbilityUpgrades));
    EXPECT_EQ(GetPlayer(0).GetAbilityUpgrades()[1], salvo) << "later upgrades are not recorded";
}

TEST_F(CapitalShipTest, IsHighestLevelOnlyAboveEveryOtherShip)
{
    Entity& first = CreateBuilt(0);
    Entity& second = CreateBuilt(0);
    // The list holds the asking ship as well. It must not count as its own equal, or the first
    // ship could not be the highest below.
    std::vector<Entity*> ships = {&first, &second};
    EXPECT_FALSE(first.GetICapitalShip()->IsHighestLevelInList(ships)) << "an equal level";
    first.GetICapitalShip()->SetExperienceLevel(1, false);
    EXPECT_TRUE(first.GetICapitalShip()->IsHighestLevelInList(ships));
    EXPECT_FALSE(second.GetICapitalShip()->IsHighestLevelInList(ships));
}

// An edited save whose ship stands beyond the level table, which grew its antimatter to billions as it played, or holds
// more points or bought levels than the levels give, is reported where it was read; the highest level and the points
// of every level load as they were.
TEST_F(CapitalShipTest, ASavedLevelOrPointsBeyondTheLevelTableAreReported)
{
    Entity& ship = CreateBuilt(0);
    ship.GetICapitalShip()->SetExperienceLevel(ICapitalShip::maxExperienceLevel, false);
    // One point from the start and one for each of the nine levels gained. This is also the most
    // that a save may hold, as the case with 11 shows.
    ASSERT_EQ(ship.GetICapitalShip()->GetUnspentAbilityPoints(false), 10);
    const std::string whole = ReadWholeFile(Save(ArchiveType::Text));
    struct Case
    {
        // The whole line with its tab and line break, so that a longer name or number cannot match
        // in part.
        const char* line;
        const char* edited; ///< Null for the save as it was written.
        const char* report; ///< Null for none.
    };
    const Case cases[] = {
        {"\tExperienceLevel 9\n", nullptr, nullptr},
        {"\tExperienceLevel 9\n", "\tExperienceLevel 1073741824\n",
         "ExperienceLevel is 1073741824, which the game cannot take; it must be from 0 to 9."},
        {"\tExperienceLevel 9\n", "\tExperienceLevel -1\n", "ExperienceLevel is -1, which"},
        {"\tUnspentAbilityPoints 10\n", "\tUnspentAbilityPoints 11\n",
         "UnspentAbilityPoints is 11, which the game cannot take; it must be from 0 to 10."},
        {"\tQueuedPurchasedLevels 0\n", "\tQueuedPurchasedLevels 10\n", "QueuedPurchasedLevels is 10, which"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.edited ? test.edited : "as written");
        // Starts again from the untouched save, so one case's edit does not carry over to the
        // next.
        std::string text = whole;
        const std::size_t at = text.find(test.line);
        ASSERT_NE(at, std::string::npos);
        if (test.edited)
            text.replace(at, std::string_view(test.line).size(), test.edited);
        WriteWholeFile("Edited.save", text);
        // The load is expected to go through even with a value out of range; the bad value shows
        // in the errors instead.
        EXPECT_TRUE(TryLoad("Edited.save"));
        if (test.report)
        {
            EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(test.report)));
        }
    }
}

// Below the highest level a gain raises the ship as soon as it has what its level needs, and a raise sets its
// experience to where the new level begins: a saved ship of level 1 holds at least 150 and less than 375.
TEST_F(CapitalShipTest, ASavedExperienceThatItsLevelWouldHaveLeftIsReported)
{
    Entity& ship = CreateBuilt(0);
    // 200 lies between 150 and 375, so the ship is at level 1 and keeps all 200, the number that
    // the line below looks for.
    ship.GetIExperience()->AddExperience(200.0f);
    ASSERT_EQ(ship.GetICapitalShip()->GetExperienceLevel(), 1);
    const std::string whole = ReadWholeFile(Save(ArchiveType::Text));
    // The save writes a float twice: as a decimal and as its 32 bits read as a signed integer. The
    // cases below change both together, so a new one needs the matching pair; 200 is 1128792064.
    const std::string line = "\tExperiencePoints 200.00 Bits=1128792064\n";
    const std::size_t at = whole.find(line);
    ASSERT_NE(at, std::string::npos);
    struct Case
    {
        const char* edited;
        const char* report; ///< Null for none.
    };
    // Both ends of level 1 are covered: 150 is its first value and loads without a report, 374 is
    // still inside, and 375 would already have made the ship level 2.
    const Case cases[] = {
        {"\tExperiencePoints 374.00 Bits=1136328704\n", nullptr},
        {"\tExperiencePoints 150.00 Bits=1125515264\n", nullptr},
        {"\tExperiencePoints 375.00 Bits=1136361472\n",
         "ExperiencePoints is 375, where level 1 holds less than the 375 that it needs for the next"},
        {"\tExperiencePoints 1e30 Bits=1900671690\n", "ExperiencePoints is 1e+30, which the game cannot take"},
        {"\tExperiencePoints -5.00 Bits=-1063256064\n", "ExperiencePoints is -5, which the game cannot take"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.edited);
        std::string text = whole;
        // The position was found in the untouched text and holds here because each case starts
        // from a fresh copy of it.
        text.replace(at, line.size(), test.edited);
        WriteWholeFile("Edited.save", text);
        TryLoad("Edited.save");
        if (test.report)
            EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(test.report)));
        else
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

} // namespace
} // namespace Velk
