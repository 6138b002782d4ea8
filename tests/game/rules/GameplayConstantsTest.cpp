/*
 * Loads Gameplay.constants from a copy of the data into the one GameplayConstantsSystem and checks
 * the values, the reports and the text written back. The tests of bad input share one path: read
 * the whole file, change a piece of its text, write it, load again and look at what was reported.
 * Errors are taken as text through TakeErrors or, where their place and label matter, through a
 * HeldReports made before the load. Some rows name line numbers of the data file, so adding or
 * removing a line there moves what they expect.
 */
#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/text/Utf.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <string>

namespace Velk
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class GameplayConstantsTest : public EngineTest
{
protected:
    // The copy has to be there before the load. Each test thus starts with intact constants and a
    // file of its own that it may damage, and a test that loads again does so over the values left
    // here.
    GameplayConstantsTest()
    {
        CopyData("data");
        LoadGameplayConstants();
    }

    // Returns void because ASSERT_TRUE can only stand in such a function. A failed save ends this
    // method, not the test that called it.
    void Save(ArchiveType type) { ASSERT_TRUE(SaveRecord(ToFilePath(path), type, "GameplayConstants", constants)); }

    // Can be built here because the base class, which has workingFolder, is constructed before the
    // members of this class.
    const std::filesystem::path path = workingFolder / "GameInfo/Gameplay.constants";
    GameplayConstantsSystem& constants = GameplayConstantsSystem::Get();
};

TEST_F(GameplayConstantsTest, TheWorldFillsEveryBlock)
{
    using BuildKind = PlayerAISharedDef::BuildKind;

    // The file gives the angle in degrees, as 30.000000, and loading turns it into radians. The
    // comparison allows for the rounding of that step.
    EXPECT_FLOAT_EQ(constants.jumpAngle, pi / 6.0f);
    EXPECT_EQ(constants.economyData.buildCountLargePerButtonPress, 5);
    // Index 10 is the last of the 11 allegiances in the file, so a list read one item short would
    // show here.
    EXPECT_EQ(constants.planetData.planetBaseAllegianceAtDistance[10], 0.28f);
    EXPECT_EQ(constants.capitalShipData.experienceLevelData[9].upgradePriceForNextLevel, 4400.0f);
    EXPECT_EQ(constants.damageData.chanceToHit[AttackType::AntiLight][ChanceToHitTargetType::Bomber], 0.7f);
    EXPECT_EQ(constants.damageData.damagePercentBonus[AttackType::AntiLight][ArmorType::Light], 1.6f);
    EXPECT_EQ(constants.researchData.rebellionInfo[1].spawnShips.maxFleetPoints, 60.0f);
    EXPECT_EQ(constants.pirateRaidDef.pirateRaidCompositions[4].randomShips.GetCount(), 4);
    EXPECT_EQ(constants.fleetSupplyData[FleetSupply::Large].fleetSupplyScalar, 1.4f);
    EXPECT_EQ(constants.marketDef.netChangeForCrash, -0.45f);
    EXPECT_EQ(constants.playerAISharedDef.tables[PlayerAIStyle::Defensive][BuildKind::UpgradePlanetInfrastructure], 3);
    EXPECT_EQ(constants.playerAISharedDef.tables[PlayerAIStyle::Random][BuildKind::BuildShip], 0);
    EXPECT_EQ(constants.playerDiplomacyAIDef.breakTreatyHappinessThreshold[AllianceType::CeaseFire], 0.25f);
    EXPECT_EQ(constants.playerTradeNetworkDef.incomeRateBonusPerLongestNodeDistanceNode, 0.06f);
}

// A load and a save must lose nothing, not even for the jump angle, which is held in radians but
// written in degrees. The test of damaged values further down relies on this when it compares the
// saved file with the text that it wrote.
TEST_F(GameplayConstantsTest, TheFileIsWrittenBackAsItWas)
{
    const std::string loaded = ReadWholeFile(path);
    Save(ArchiveType::Text);
    EXPECT_EQ(ReadWholeFile(path), loaded);
}

TEST_F(GameplayConstantsTest, ReloadingTakesTheNewValuesAndTheirCheckSum)
{
    const std::uint32_t oldCheckSum = constants.fileCheckSum;
    constants.economyData.buildCountLargePerButtonPress = 8;
    Save(ArchiveType::Text);
    // Cleared in memory, so that the 8 expected below can only come from the file.
    constants.economyData.buildCountLargePerButtonPress = 0;

    LoadGameplayConstants();

    EXPECT_EQ(constants.economyData.buildCountLargePerButtonPress, 8);
    // Still 3 after a second load, so loading replaces the items of a list and does not add to
    // them.
    EXPECT_EQ(constants.damageData.persistentHullDamageEffects.GetCount(), 3);
    // The saved file differs from the old one in a single digit, 5 turned into 8, and the checksum
    // moves by just that difference of 3.
    EXPECT_EQ(constants.fileCheckSum, oldCheckSum + 3);
}

TEST_F(GameplayConstantsTest, AFileThatIsMissingOrNoArchiveChangesNothing)
{
    const std::uint32_t checkSum = constants.fileCheckSum;

    // Two loads fail in turn, first on text that is no archive and then on no file at all. Each
    // leaves one error, and they are expected in that order.
    WriteWholeFile(path, "neither\n");
    LoadGameplayConstants();
    std::filesystem::remove(path);
    LoadGameplayConstants();

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Gameplay.constants does not read whole, as the file is neither a text nor a "
                                      "binary archive.\n"),
                            "The data hold no Gameplay.constants, the numbers that the game plays by.\n"));
    // Both values date from the load in the constructor: neither failed load cleared the constants
    // or touched the checksum.
    EXPECT_EQ(constants.pingTime, 6.0f);
    EXPECT_EQ(constants.fileCheckSum, checkSum);
}

// What the game divides, times or shares by is held to what it can take, in each kind of block of the file; the value
// stays as it was read, so that the file is written back as it stands.
TEST_F(GameplayConstantsTest, AValueThatTheGameCannotTakeIsReportedAndKeptAsRead)
{
    // The first place where from stands in the file is replaced by to, so from has to be spelled
    // as the file has it, with all six decimals. The report is a part of the one error expected;
    // some rows stop at "which" and leave the range unchecked.
    struct Case
    {
        const char* from;
        const char* to;
        const char* report;
    };
    // Rows for the same field try different rules. A buyPrice of 5e+09 is over its upper limit,
    // while 1.5 is within its limits and fails only because the sellPrice is 1.6. For
    // fleetSupplyScalar the old value picks the entry, 1.400000 being that of FleetSupply::Large.
    // The tabs before UpgradeResearch keep the search from matching the tail of a longer label.
    const Case cases[] = {
        {"baseHyperspaceRange 900000.000000", "baseHyperspaceRange nan",
         "baseHyperspaceRange is nan, which the game cannot take; it must be 0 or more."},
        {"jumpAngle 30.000000", "jumpAngle 0.000000",
         "jumpAngle is 0, which the game cannot take; it must be above 0."},
        {"cultureDecayRate -0.400000", "cultureDecayRate inf", "cultureDecayRate is inf, which"},
        {"scuttleTime 75.000000", "scuttleTime -1.000000", "scuttleTime is -1, which"},
        {"buildCountLargePerButtonPress 5", "buildCountLargePerButtonPress 2147483647",
         "buildCountLargePerButtonPress is 2147483647, which the game cannot take; it must be from 1 to 1000."},
        {"DefaultSalvageRefundPercent 0.300000", "DefaultSalvageRefundPercent 1.500000",
         "DefaultSalvageRefundPercent is 1.5, which the game cannot take; it must be from 0 to 1."},
        {"allegiance 0.280000", "allegiance -0.280000", "allegiance is -0.28, which"},
        {"INTERCEPTOR 0.600000", "INTERCEPTOR nan", "INTERCEPTOR is nan, which"},
        {"DamagePercentBonus:ANTILIGHT:Light 1.600000", "DamagePercentBonus:ANTILIGHT:Light -1.600000",
         "DamagePercentBonus:ANTILIGHT:Light is -1.6, which"},
        {"tierLabCount-3 4", "tierLabCount-3 -4", "tierLabCount-3 is -4, which"},
        {"raidStrengthThreshold:2 0.350000", "raidStrengthThreshold:2 nan", "raidStrengthThreshold:2 is nan, which"},
        {"maxCount 5", "maxCount 2147483647", "maxCount is 2147483647, which"},
        {"\t\t\tUpgradeResearch 5", "\t\t\tUpgradeResearch -5", "UpgradeResearch is -5, which"},
        {"minTimeForMarketChange 45.000000", "minTimeForMarketChange -45.000000",
         "minTimeForMarketChange is -45, which"},
        {"timeBetweenQuests 420.000000", "timeBetweenQuests nan", "timeBetweenQuests is nan, which"},
        {"sellPrice 1.600000", "sellPrice 10000000000.000000",
         "sellPrice is 1e+10, which the game cannot take; it must be from 0 to 4294967296."},
        {"buyPrice 3.200000", "buyPrice 5000000000.000000",
         "buyPrice is 5e+09, which the game cannot take; it must be above 0 and 4294967296 or less."},
        {"buyPrice 3.200000", "buyPrice 1.500000",
         "buyPrice is 1.5, which the game cannot take; it must be no less than the sellPrice, 1.6."},
        {"priceIncreaseAtMaxShift 2.800000", "priceIncreaseAtMaxShift 10000000000.000000",
         "priceIncreaseAtMaxShift is 1e+10, which"},
        {"baseTaxRatePerPopulation 0.040000", "baseTaxRatePerPopulation -1.000000",
         "baseTaxRatePerPopulation is -1, which the game cannot take; it must be from 0 to 16777216."},
        {"baseTaxRatePerPopulation 0.040000", "baseTaxRatePerPopulation 10000000000.000000",
         "baseTaxRatePerPopulation is 1e+10, which"},
        {"incomeRateGameSpeedScalar 0.350000", "incomeRateGameSpeedScalar 10000000000.000000",
         "incomeRateGameSpeedScalar is 1e+10, which the game cannot take; it must be from -999 to 999."},
        {"shipLinearMaxSpeedWhileSafeScalar 0.250000", "shipLinearMaxSpeedWhileSafeScalar -10000000000.000000",
         "shipLinearMaxSpeedWhileSafeScalar is -1e+10, which"},
        {"shipLinearAccelerationGameSpeedScalar 0.300000", "shipLinearAccelerationGameSpeedScalar 1000.000000",
         "shipLinearAccelerationGameSpeedScalar is 1000, which"},
        {"fleetSupplyScalar 1.000000", "fleetSupplyScalar 0.000000",
         "fleetSupplyScalar is 0, which the game cannot take; it must be above 0 and 1000 or less."},
        {"fleetSupplyScalar 1.400000", "fleetSupplyScalar 10000000000.000000", "fleetSupplyScalar is 1e+10, which"},
        {"nearPlacementDistOffset 1200.000000", "nearPlacementDistOffset 10000000000.000000",
         "nearPlacementDistOffset is 1e+10, which the game cannot take; it must be from -1000000000 to 1000000000."},
        {"farPlacementDistOffset 2500.000000", "farPlacementDistOffset -10000000000.000000",
         "farPlacementDistOffset is -1e+10, which"},
        {"HullPointPercentageIncreasePerArmorPoint 0.040000", "HullPointPercentageIncreasePerArmorPoint 1.500000",
         "HullPointPercentageIncreasePerArmorPoint is 1.5, which the game cannot take; it must be from 0 to 1."},
        {"maxTimeForMarketChange 120.000000", "maxTimeForMarketChange 20000000.000000",
         "maxTimeForMarketChange is 2e+07, which the game cannot take; it must be from 0 to 10000000."},
        {"firstWarningTime 840.000000", "firstWarningTime 10000000000.000000", "firstWarningTime is 1e+10, which"},
    };
    // Read once, before any damage. Each row edits a fresh copy of this text, so the damage of one
    // row never reaches the next.
    const std::string whole = ReadWholeFile(path);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.to);
        std::string damaged = whole;
        const std::size_t at = damaged.find(test.from);
        // A row whose text is no longer in the data stops the test here; without this, replace
        // would throw for a position past the end.
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, std::string_view(test.from).size(), test.to);
        WriteWholeFile(path, damaged);

        LoadGameplayConstants();
        // Exactly one error is allowed, so a bad value must not set off further reports about
        // other fields.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(test.report)));
        Save(ArchiveType::Text);
        // The bad value must survive the load and the save digit for digit, nan and inf included.
        // The large numbers can do so even in single precision: 10000000000 is 9765625 times 1024,
        // which a float holds exactly.
        EXPECT_EQ(ReadWholeFile(path), damaged);
    }
    // With the intact text back in place the load is silent again, so the values reported before
    // leave nothing behind.
    WriteWholeFile(path, whole);
    LoadGameplayConstants();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// What the game's rules give a meaning to plays without a word, however far from the shipped data: a loss of a game
// speed is a factor of 1 / (1 - v), a 0 switches off what it scales, a tier may need no lab, and a style of computer
// player still bids once.
TEST_F(GameplayConstantsTest, AValueThatTheRulesGiveAMeaningIsTakenWithoutAWord)
{
    // By the formula above, a scalar of -999 gives a factor of 1 / (1 + 999), or 0.001, where the
    // usual -0.2 gives 1 / 1.2, about 0.83. It is also the lowest value that the range takes. The
    // 0 for the tax rate and for the armor bonus is likewise the lower end of a range that
    // includes it.
    const std::pair<const char*, const char*> cases[] = {
        {"incomeRateGameSpeedScalar -0.200000", "incomeRateGameSpeedScalar -999.000000"},
        {"shipLinearMaxSpeedWhileSafeScalar 0.250000", "shipLinearMaxSpeedWhileSafeScalar -1.000000"},
        {"baseTaxRatePerPopulation 0.040000", "baseTaxRatePerPopulation 0.000000"},
        {"HullPointPercentageIncreasePerArmorPoint 0.040000", "HullPointPercentageIncreasePerArmorPoint 0.000000"},
        {"allegiance 0.920000", "allegiance 0.000000"},
        {"nearPlacementDistOffset 1200.000000", "nearPlacementDistOffset 0.000000"},
        {"farPlacementDistOffset 2500.000000", "farPlacementDistOffset -1.000000"},
        {"tierLabCount-0 1", "tierLabCount-0 0"},
        {"minTimeForMarketChange 45.000000", "minTimeForMarketChange 0.000000"},
        {"MaxBountyBidCount 4", "MaxBountyBidCount 0"},
    };
    const std::string whole = ReadWholeFile(path);
    for (const auto& [from, to] : cases)
    {
        SCOPED_TRACE(to);
        std::string edited = whole;
        const std::size_t at = edited.find(from);
        ASSERT_NE(at, std::string::npos);
        edited.replace(at, std::string_view(from).size(), to);
        WriteWholeFile(path, edited);

        LoadGameplayConstants();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
    WriteWholeFile(path, whole);
}

TEST_F(GameplayConstantsTest, ACountThatItsListCannotHaveIsOneReportWhereTheCountStands)
{
    // Unlike in the tests above, report is compared with the whole message. The place is the line
    // of the count itself, even where the message also names the line at which the items went
    // wrong.
    struct Case
    {
        const char* from;
        const char* to;
        const char* place;
        const char* label;
        const char* report;
    };
    const Case cases[] = {
        {"NumCriticalHitEffectNames 2", "NumCriticalHitEffectNames -1", "line 194", "NumCriticalHitEffectNames",
         "NumCriticalHitEffectNames is -1, which the game cannot take; it must be from 0 to 3."},
        {"NumCriticalHitEffectNames 2", "NumCriticalHitEffectNames nan", "line 194", "NumCriticalHitEffectNames",
         "NumCriticalHitEffectNames is not written as a number of items; it must be from 0 to 3."},
        {"NumCriticalHitEffectNames 2", "NumCriticalHitEffectNames 0", "line 194", "NumCriticalHitEffectNames",
         "NumCriticalHitEffectNames is 0, but more items follow it, from line 195: EffectName \"CriticalHitFlash\"."},
        {"NumCriticalHitEffectNames 2", "NumCriticalHitEffectNames 3", "line 194", "NumCriticalHitEffectNames",
         "NumCriticalHitEffectNames is 3, but only 2 of its items follow it, before line 197: "
         "NumCriticalHitEffectSoundIDs 1."},
        {"planetBaseAllegianceAtDistanceCount 11", "planetBaseAllegianceAtDistanceCount 12", "line 44",
         "planetBaseAllegianceAtDistanceCount",
         "planetBaseAllegianceAtDistanceCount is 12, which the game cannot take; it must be from 0 to 11."},
        {"planetBaseAllegianceAtDistanceCount 11", "planetBaseAllegianceAtDistanceCount 10", "line 44",
         "planetBaseAllegianceAtDistanceCount",
         "planetBaseAllegianceAtDistanceCount is 10, but more items follow it, from line 55: allegiance 0.280000."},
        {"rebellionInfoCount 2", "rebellionInfoCount 2147483647", "line 224", "rebellionInfoCount",
         "rebellionInfoCount is 2147483647, which the game cannot take; it must be from 0 to 3."},
        // Of a list that holds no items, so that nothing after it is misread.
        {"\t\t\trequiredShipCount 0", "\t\t\trequiredShipCount nan", "line 302", "requiredShipCount",
         "requiredShipCount is not written as a number of items; it must be from 0 to 2."},
        {"\t\t\trequiredShipCount 0", "\t\t\trequiredShipCount -1", "line 302", "requiredShipCount",
         "requiredShipCount is -1, which the game cannot take; it must be from 0 to 2."},
        {"\t\t\trequiredShipCount 1\n\t\t\trequiredShip", "\t\t\trequiredShipCount 0\n\t\t\trequiredShip", "line 308",
         "requiredShipCount", "requiredShipCount is 0, but more items follow it, from line 309: requiredShip."},
        // Of the last list of an item of a list: the surplus item comes where the next item of the outer list, or
        // the field after it, was awaited.
        {"\t\t\t\t\tmaxCount 1\n\t\t\t\trandomShipCount 2", "\t\t\t\t\tmaxCount 1\n\t\t\t\trandomShipCount 0",
         "line 237", "randomShipCount", "randomShipCount is 0, but more items follow it, from line 238: randomShip."},
        {"\t\t\t\t\tmaxCount 2\n\t\t\t\trandomShipCount 2", "\t\t\t\t\tmaxCount 2\n\t\t\t\trandomShipCount 1",
         "line 256", "randomShipCount", "randomShipCount is 1, but more items follow it, from line 260: randomShip."},
    };
    const std::string whole = ReadWholeFile(path);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.to);
        WriteWholeFile(path, Replace(whole, test.from, test.to));

        // Made anew for each row and ahead of the load, so that it holds the reports of this load
        // alone.
        const HeldReports reports;
        LoadGameplayConstants();
        // A wrong count puts the reads after it out of step with the file. Those reads must stay
        // silent, so that the count is all that is reported.
        EXPECT_EQ(reports.GetCount(), 1);
        EXPECT_EQ(ToUtf8(reports.GetFirstPlace()), test.place);
        EXPECT_EQ(ToUtf8(reports.GetFirstLabel()), test.label);
        EXPECT_EQ(ToUtf8(reports.GetFirst()), test.report);
    }
}

// A file cut short is one report, where the first read that the cut left without its line stands, rather than one for
// each read after it; so is one cut inside a value.
TEST_F(GameplayConstantsTest, AFileCutShortIsOneReportWhereTheFirstFieldItLacksStands)
{
    const std::string whole = ReadWholeFile(path);
    std::size_t hundredLines = 0;
    for (int line = 0; line < 100; ++line)
        hundredLines = whole.find('\n', hundredLines) + 1;
    // The space at the end belongs to the search: the label and the space are 43 characters long,
    // so the cut at 45 below keeps two characters of the value.
    const std::size_t valueAt = whole.find("DamagePercentBonus:ANTIVERYLIGHT:VeryHeavy ");
    ASSERT_NE(valueAt, std::string::npos);
    struct Case
    {
        std::size_t length;
        const char* place;
        const char* label;
    };
    for (const Case& test : {Case{hundredLines, "line 101", "LevelUpEffectSoundID"},
                             Case{valueAt + 45, "line 150", "DamagePercentBonus:ANTIVERYLIGHT:VeryHeavy"}})
    {
        SCOPED_TRACE(test.length);
        WriteWholeFile(path, whole.substr(0, test.length));

        const HeldReports reports;
        LoadGameplayConstants();
        EXPECT_EQ(reports.GetCount(), 1);
        EXPECT_EQ(ToUtf8(reports.GetFirstPlace()), test.place);
        EXPECT_EQ(ToUtf8(reports.GetFirstLabel()), test.label);
        // The line that the message ends with differs by row and is left open. The message must be
        // a single line, so several reports joined into one would fail.
        EXPECT_THAT(ToUtf8(reports.GetFirst()),
                    AllOf(HasSubstr("Gameplay.constants does not read whole, as it ends early, at line "),
                          Not(HasSubstr("\n"))));
    }
}

// However the file stops short of its reads, it is one report that names one place: the cut line that holds only the
// start of a label, the first item that a cut list lacks, the line that no read takes, or the file, when it is empty.
TEST_F(GameplayConstantsTest, AFileThatStopsShortOfItsReadsIsOneReportThatNamesOnePlace)
{
    const std::string whole = ReadWholeFile(path);
    // The length kept is counted from the start of the text, not from its end, so 0 cuts right
    // before it. A text that is not found gives an empty file, which is reported without a place
    // and so fails any row that expects a line.
    const auto cutAfter = [&](std::string_view text, std::size_t more) {
        const std::size_t at = whole.find(text);
        return at == std::string::npos ? std::string() : whole.substr(0, at + more);
    };
    struct Case
    {
        std::string written;
        const char* place;
        const char* label;
        const char* reason;
    };
    // The lengths include the two tabs: 7 keeps "build", 8 keeps "allegi", and 13 keeps the whole
    // label and its space but no value. A label cut in the middle stalls the reading, whereas a
    // whole label without its value counts as an early end, just as a missing line does. In the
    // junk row the place is the line that no read takes, but the label is buyPrice, the field that
    // was awaited there.
    const Case cases[] = {
        {cutAfter("\t\tbuildCountLargePerButtonPress", 7), "line 21", "buildCountLargePerButtonPress",
         "reading stalled on line 21: build."},
        {cutAfter("\t\tallegiance 0.500000", 8), "line 50", "allegiance", "reading stalled on line 50: allegi."},
        {cutAfter("\t\tallegiance 0.420000\n", 0), "line 51", "allegiance", "it ends early, at line 51."},
        {cutAfter("\t\tallegiance 0.420000\n", 13), "line 51", "allegiance", "it ends early, at line 51."},
        {Replace(whole, "\t\tbuyPrice", "\t\tjunk 5\n\t\tbuyPrice"), "line 429", "buyPrice",
         "reading stalled on line 429: junk 5."},
        {"", "", "", "the file is neither a text nor a binary archive."},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.reason);
        WriteWholeFile(path, test.written);

        const HeldReports reports;
        LoadGameplayConstants();
        EXPECT_EQ(reports.GetCount(), 1);
        EXPECT_EQ(ToUtf8(reports.GetFirstPlace()), test.place);
        EXPECT_EQ(ToUtf8(reports.GetFirstLabel()), test.label);
        // The message has to end with the reason, so nothing may be added after it.
        EXPECT_THAT(ToUtf8(reports.GetFirst()),
                    testing::EndsWith(std::string("Gameplay.constants does not read whole, as ") + test.reason));
    }
}

TEST_F(GameplayConstantsTest, AnOptionOutOfRangeCountsAsNormal)
{
    // Slow is looked up first to show that the entries differ; otherwise the values below could
    // come from any of them.
    EXPECT_EQ(constants.cultureSpeedData[CultureSpeed::Slow].cultureConnectionReferenceLength, 200000.0f);
    // 1 is the valid option whose entry the other four must share. The extremes of int are there
    // so that no option, however far off, is used as an index.
    for (int option : {minInt, -1, 1, 3, maxInt})
        EXPECT_EQ(constants.cultureSpeedData[CultureSpeed(option)].cultureConnectionReferenceLength, 280000.0f);
}

// The order is worked out as the data are read: the highest bonus comes first, and equal bonuses
// keep the order of ArmorType.
TEST_F(GameplayConstantsTest, ArmorIsPreferredByBonusAndThenByItsOwnOrder)
{
    using enum ArmorType;

    DamageData source = constants.damageData;
    // The bonuses stand in the order CapitalShip, VeryLight, Light, Medium, Heavy, VeryHeavy.
    // Heavy leads with 2.0, VeryLight and Light tie at 1.5 and keep their order, then come
    // VeryHeavy with 1.0, CapitalShip with 0.5 and Medium with 0.
    source.damagePercentBonus[AttackType::Composite] = {{0.5f, 1.5f, 1.5f, 0.0f, 2.0f, 1.0f}};
    source.damagePercentBonus[AttackType::AntiLight] = {{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}};
    // Only the bonuses of source were changed, not its sorted lists. Writing it to an archive and
    // reading it back is what yields lists that match the new bonuses.
    const DamageData data = CopyThrough(ArchiveType::Binary, source);

    EXPECT_THAT(data.sortedArmorTypes[AttackType::Composite],
                ElementsAre(Heavy, VeryLight, Light, VeryHeavy, CapitalShip, Medium));
    // With all bonuses equal, the result is the plain order of ArmorType.
    EXPECT_THAT(data.sortedArmorTypes[AttackType::AntiLight],
                ElementsAre(CapitalShip, VeryLight, Light, Medium, Heavy, VeryHeavy));
}

} // namespace

} // namespace Velk
