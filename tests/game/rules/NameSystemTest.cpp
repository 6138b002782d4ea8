/*
 * Checks that the name system sorts string table entries into pools by the markers in their ids,
 * and that shuffling a pool costs a predictable number of random draws. All tests but the last
 * load a small string table of their own and then ask for a pool, whose elements are positions in
 * the loaded table, not texts. The table and the name system are shared singletons, so the load
 * has to come before the question.
 */
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "game/galaxy/scenarios/GalaxyScenarioNamePicker.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioNameInfo.h"
#include "game/rules/NameSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/StringTables.h"

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum CapitalShipNameType;

class NameSystemTest : public EngineTest
{
protected:
    static void LoadStarNames(int count)
    {
        std::vector<StringTableEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back({"IDS_STARNAME_" + std::to_string(i), "Star"});
        LoadStringTable(entries);
    }

    NameSystem& names = NameSystem::Get();
};

TEST_F(NameSystemTest, AnEntryJoinsTheFirstPoolWhoseMarkerItHolds)
{
    // Entry 1 holds both the planet and the star marker, and only the star pool takes it. Entry 2
    // has its marker in lower case and joins no pool.
    LoadStringTable({{"IDS_PLANETNAME_0", "a"},
                     {"OLD_IDS_PLANETNAME_IDS_STARNAME_1", "b"},
                     {"ids_starname_2", "c"},
                     {"IDS_CAPITALSHIPNAME_TECH12", "d"},
                     {"IDS_CAPITALSHIPNAME_PHASE_A", "e"},
                     {"IDS_CAPITALSHIPNAME_PSI", "f"},
                     {"IDS_PLANETNAME_1", "g"}});
    names.Build();

    EXPECT_THAT(names.GetNames(Star), ElementsAre(1));
    EXPECT_THAT(names.GetNames(Planet), ElementsAre(0, 6));
    EXPECT_THAT(names.GetNames(CapitalShipTech), ElementsAre(3));
    EXPECT_THAT(names.GetNames(CapitalShipPsi), ElementsAre(5));
    EXPECT_THAT(names.GetNames(CapitalShipPhase), ElementsAre(4));
    EXPECT_TRUE(names.GetNames(Invalid).IsEmpty());
}

TEST_F(NameSystemTest, APoolHoldsTheFirst512AndFollowsAReloadedTable)
{
    // The entries stand at 0 to 512, so a pool cut at 512 names ends with 511.
    LoadStarNames(513);
    names.Build();
    EXPECT_EQ(names.GetNames(Star).Back(), 511);

    // No second Build follows this load: the pool has to notice the new table by itself.
    LoadStarNames(2);
    EXPECT_THAT(names.GetNames(Star), ElementsAre(0, 1));
}

TEST_F(NameSystemTest, ShufflingSwapsEachNameWithOneOfTheWholeList)
{
    LoadStarNames(5);
    // After three swaps the list reads 0 3 4 1 2; the fourth makes it 0 3 4 2 1, and the fifth
    // turns the last two back.
    RandomStream random(5);

    // The stream picks the positions 0, 3, 4, 4 and 3.
    EXPECT_THAT(names.GetShuffledNames(Star, random), ElementsAre(0, 3, 4, 1, 2));
    EXPECT_THAT(names.GetNames(Star), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(NameSystemTest, ShufflingDrawsOnceForEachNameEvenASingleOne)
{
    LoadStarNames(1);
    RandomStream random(5);
    RandomStream expected = random;

    // The planet pool is empty here, so the stream must not move.
    names.GetShuffledNames(Planet, random);
    EXPECT_EQ(random, expected);

    names.GetShuffledNames(Star, random);
    expected.GetFloat();
    EXPECT_EQ(random, expected);
}

TEST_F(NameSystemTest, APoolHasTheSizeOfTheDefaultTableWhateverLanguageIsShown)
{
    const ScopedVariable installedLanguage = {"KELVORT_LANGUAGE", "French"};
    WriteStringTable("English", {{"IDS_STARNAME_0", "Zero"}, {"IDS_STARNAME_1", "One"}, {"IDS_STARNAME_2", "Two"}});
    WriteStringTable("French", {{"IDS_OUI", "Oui"}, {"IDS_STARNAME_2", "Deux"}, {"IDS_STARNAME_0", "Zéro"}});
    StringSystem::Get().Load();

    // The names of the default table, at their places in the French one.
    EXPECT_THAT(names.GetNames(Star), ElementsAre(2, -1, 1));

    RandomStream random(5);
    RandomStream expected = random;
    GalaxyScenarioNamePicker picker(random);
    // Building the picker costs one draw for each star of the default table, the one at -1
    // included.
    for (int draw = 0; draw < 3; ++draw)
        expected.GetFloat();
    EXPECT_EQ(random, expected);

    // The star whose name the French table lacks takes its turn without one.
    const GalaxyScenarioNameInfo unnamed;
    std::vector<std::string> picked;
    for (int star = 0; star < 3; ++star)
        picked.push_back(ToUtf8(picker.PickStarName(unnamed)));
    EXPECT_THAT(picked, UnorderedElementsAre("Deux", "Zéro", ""));
}

TEST_F(NameSystemTest, TheWorldHasNamesOfEveryKind)
{
    CopyData("data");
    StringSystem::Get().Load();

    // Invalid cannot be among these values, because its pool is empty.
    for (CapitalShipNameType kind : EnumValues<CapitalShipNameType>())
        EXPECT_FALSE(names.GetNames(kind).IsEmpty()) << kind;
}

} // namespace

} // namespace Velk
