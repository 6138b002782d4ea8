/*
 * Checks how a race definition is read from text and binary archives, and how its taunts are found
 * and drawn. The first tests feed it lists that are too long, unknown names and repeated reads,
 * and compare both the resulting fields and the errors reported. The taunt tests load a string
 * table, read the race's prefixes and then draw lines by kind. That order matters, because reading
 * the race is what gathers its lines from the table loaded at the time.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "game/player/race/IPlayerDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StringTables.h"

#include <set>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

using RaceDefinitionTest = EngineTest;

TEST_F(RaceDefinitionTest, APageKeepsNineNamesAndTheReaderStaysInStep)
{
    // The page announces ten names and holds nine. The tenth still has to be consumed, or the
    // reader would meet it where it expects Page:1.
    std::string text = "Page:0\n\tcount 10\n";
    for (int i = 0; i < 10; ++i)
        text += "\tentityDefName \"Module" + std::to_string(i) + "\"\n";
    text += "Page:1\n\tcount 1\n\tentityDefName \"Turret\"\n";

    PlayerDefEntities::PlanetModuleInfo modules;
    ReadFromText(text, modules);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("count exceeds the maximum allowed. 10 requested but only 9")));
    // Module8 is the ninth name, counted from Module0, so the surplus is cut from the end.
    EXPECT_EQ(modules.pages[0].Back().GetName(), u"Module8");
    EXPECT_EQ(modules.pages[1].Front().GetName(), u"Turret");
}

TEST_F(RaceDefinitionTest, ReadingAgainReplacesTheListsAndMarksTheResearchScreen)
{
    IPlayerDef source;
    source.entities.researchInfo.subjects = {EntityDefName(u"Armor")};
    source.data.musicThemeData.themes = {SoundID(u"March")};
    IPlayerDef race = CopyThrough(ArchiveType::Binary, source);
    // Cleared by hand so that the checks below can tell which operation sets it.
    race.data.researchScreenData.hasChanged = false;

    // Writing must leave the flag alone; only reading marks the screen as changed.
    WriteToText(race);
    EXPECT_FALSE(race.data.researchScreenData.hasChanged);

    // This form reads into the existing race, whose lists already hold one entry each. A count of
    // 1 afterwards, not 2, shows that they were emptied first.
    CopyThrough(ArchiveType::Text, source, race);
    EXPECT_TRUE(race.data.researchScreenData.hasChanged);
    EXPECT_EQ(race.entities.researchInfo.subjects.GetCount(), 1);
    EXPECT_EQ(race.data.musicThemeData.themes.GetCount(), 1);
}

TEST_F(RaceDefinitionTest, SurplusFieldTitlesAreDroppedAndAnUnknownNamingSchemeIsReported)
{
    IPlayerDef source;
    source.capitalShipNameType = CapitalShipNameType::Planet;
    source.playerThemeGroupName = u"Crimson";
    std::string text = WriteToText(source);
    // Moon is no known naming scheme, so the conversion has to fail while the rest of the text is
    // still read.
    text = Replace(text, "\"Planet\"", "\"Moon\"");
    text =
        Replace(text, "numResearchFields 0\n",
                "numResearchFields 6\nfield \"A\"\nfield \"B\"\nfield \"C\"\nfield \"D\"\nfield \"E\"\nfield \"F\"\n");

    IPlayerDef race;
    // Set to a valid value first, so that Invalid below can only come from the failed conversion.
    race.capitalShipNameType = CapitalShipNameType::Star;
    EXPECT_FALSE(ReadFromText(text, race).hasUnreadInput);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("convert 'Moon' to"),
                                          HasSubstr("numResearchFields exceeds the maximum allowed. 6 requested "
                                                    "but only 4 allowed")));
    EXPECT_EQ(race.capitalShipNameType, CapitalShipNameType::Invalid);
    // A to D are kept. E and F are read and dropped, which is why no input is left over.
    ASSERT_EQ(race.researchFieldTitles.GetCount(), 4);
    EXPECT_EQ(race.researchFieldTitles[3], u"D");
    EXPECT_EQ(race.playerThemeGroupName, u"Crimson");
}

TEST_F(RaceDefinitionTest, TauntIdentifiersNameARaceAndAKind)
{
    PlayerDiplomacyDef diplomacy;
    diplomacy.raceNameParsePrefix = u"ABC";
    diplomacy.raceNameParsePrefixFallback = u"GEN";

    // The identifier must carry the race's own prefix or the fallback; a trailing number such as
    // _2 is not part of the kind.
    EXPECT_EQ(diplomacy.ParseTauntStringId(u"IDS_TAUNT_ABC_RandomThreat_2"), TauntKind::RandomThreat);
    EXPECT_EQ(diplomacy.ParseTauntStringId(u"IDS_TAUNT_GEN_PirateRaidStart"), TauntKind::PirateRaidStart);
    // These give Invalid without an error. The prefix is compared with its case and as a whole, so
    // abc and ABCD don't match, and Invalid is itself a name that converts.
    for (StringView ignored : {u"IDS_TAUNT_abc_RandomThreat", u"IDS_TAUNT_ABCD_Typo", u"IDS_TAUNT_ABC_Invalid", u"IDS"})
        EXPECT_EQ(diplomacy.ParseTauntStringId(ignored), TauntKind::Invalid);

    // Here the prefix does match, so the kind is converted and its failure reported: Typo in the
    // first case, an empty name in the second.
    EXPECT_EQ(diplomacy.ParseTauntStringId(u"IDS_TAUNT_ABC_Typo_1"), TauntKind::Invalid);
    EXPECT_EQ(diplomacy.ParseTauntStringId(u"IDS_TAUNT_ABC"), TauntKind::Invalid);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("convert 'Typo' to"), HasSubstr("convert '' to")));
}

class TauntTest : public EngineTest
{
protected:
    void ReadRace() { ReadFromText("raceNameParsePrefix \"ABC\"\nraceNameParsePrefixFallback \"GEN\"\n", diplomacy); }

    // The set drops repeats and sorts, so the tests can list the distinct lines in order. With
    // seven lines drawn evenly, the chance that 200 draws miss a given one is (6/7)^200, far below
    // one in a billion.
    std::set<std::string> DrawManyTaunts(TauntKind kind) const
    {
        std::set<std::string> lines;
        for (int i = 0; i < 200; ++i)
            lines.insert(ToUtf8(diplomacy.GetRandomTaunt(kind).value_or(u"none")));
        return lines;
    }

    PlayerDiplomacyDef diplomacy;
};

TEST_F(TauntTest, ARaceSpeaksItsOwnAndTheSharedLinesWithoutDisturbingTheSimulation)
{
    // Only the first and last entries qualify: XYZ is neither of the two prefixes, and IDS_OTHER
    // does not begin a taunt.
    LoadStringTable({{"IDS_TAUNT_ABC_RandomThreat", "own"},
                     {"IDS_TAUNT_XYZ_RandomThreat", "foreign"},
                     {"IDS_OTHER_ABC_RandomThreat", "no taunt"},
                     {"IDS_TAUNT_GEN_RandomThreat_2", "shared"}});
    ReadRace();

    EXPECT_THAT(DrawManyTaunts(TauntKind::RandomThreat), ElementsAre("own", "shared"));
    EXPECT_THAT(DrawManyTaunts(TauntKind::RandomFriendly), ElementsAre("none"));
    EXPECT_THAT(DrawManyTaunts(TauntKind::Invalid), ElementsAre("none"));
    // The stream still equals a fresh one of the initial seed, so none of the 600 draws above came
    // from it. A draw from it would change the course of the simulation.
    EXPECT_EQ(RandomStreams::Get().simulation, RandomStream(RandomStreams::initialSeed));
}

TEST_F(TauntTest, AKindKeepsItsFirstSevenLines)
{
    std::vector<StringTableEntry> entries;
    // Eight lines for a kind that holds seven: the last, 7, is left out.
    for (int i = 0; i < 8; ++i)
        entries.push_back({"IDS_TAUNT_ABC_RandomThreat_" + std::to_string(i), std::to_string(i)});
    LoadStringTable(entries);
    ReadRace();

    EXPECT_THAT(DrawManyTaunts(TauntKind::RandomThreat), ElementsAre("0", "1", "2", "3", "4", "5", "6"));
}

TEST_F(TauntTest, AReloadedTableIsNotReadPastItsEndAndReadingTheRaceAgainStartsAfresh)
{
    LoadStringTable({{"IDS_TITLE", "title"}, {"IDS_TAUNT_ABC_RandomThreat", "old"}});
    ReadRace();

    // The taunt stood second in the old table and the new one has a single entry. Until the race
    // is read again it yields no line, neither the old text nor the new.
    LoadStringTable({{"IDS_TAUNT_ABC_RandomThreat", "new"}});
    EXPECT_THAT(DrawManyTaunts(TauntKind::RandomThreat), ElementsAre("none"));

    ReadRace();
    // The line gathered from the first table is gone, so the lists are rebuilt and not extended.
    EXPECT_THAT(DrawManyTaunts(TauntKind::RandomThreat), ElementsAre("new"));
}

} // namespace

} // namespace Velk
