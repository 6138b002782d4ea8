/*
 * Builds the economy info cards of player 0 from a small galaxy set up by each test and compares
 * them, line by line, with figures worked out by hand. A test first puts planets, ships or slot
 * counters in place, then tells the card what to show, and then calls Build, which writes the card
 * into a shared transcript and returns it as text. The card remembers what was last shown, so a
 * test can change the player's state and build again without another Show call.
 */
#include "engine/foundation/text/Utf.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/EconomyInfoCard.h"
#include "game/planets/IPlanet.h"
#include "game/planets/resources/PlanetResources.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/economy/PlayerEconomyShipSlots.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/view/colors/HUDColor.h"
#include "tests/support/InfoCardLines.h"
#include "tests/support/ScriptedInterface.h"
#include "tests/support/ShipsTest.h"

#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// The economy cards of player 0, built as the detailed card builds them and read as lines of words, with the skin of
/// the game's interface.
class EconomyInfoCardTest : public ShipsTest, public ScriptedInterface
{
protected:
    EconomyInfoCardTest()
    {
        StartInterface();
        HUDColor::Get().Load();
        AddPlayers();
        // The cards take their player from this index: set to -1, as the last test does, it leaves
        // them without rows even though LocalPlayer is still 0.
        GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
        LocalPlayer::Get().SetIndex(0);
    }

    // LocalPlayer is a singleton that outlives the fixture, so the index is put back for whichever
    // test runs next.
    ~EconomyInfoCardTest() override { LocalPlayer::Get().SetIndex(LocalPlayer::none); }

    /// The card of what was last shown, its colours marked.
    std::vector<std::string> Build()
    {
        // The transcript is shared by all builds of a test; without this, a second Build would
        // still hold the lines of the first.
        transcript.entries.clear();
        card.BuildInfoCard(layout);
        return DescribeInfoCardInColours(transcript);
    }

    /// A Terran planet of player 0's whose tax is 0.04 a head less the 1.5 that its first stage costs a second.
    Entity& CreatePlanetWithPopulation(float population)
    {
        Entity& planet = CreatePlanetWithResources("PlanetTerran", 0);
        planet.GetIPlanet()->GetResources().SetPopulation(population);
        planet.GetIPlanet()->SetAllegiance(1.0f);
        return planet;
    }

    PlayerEconomyShipSlots& GetSlots() { return GetPlayer(0).GetEconomy().GetShipSlots(); }

    // Must stay above the references below: members are initialised in the order of declaration,
    // and those bind to parts of this one.
    TranscribedInfoCard built{GetGalaxy().GetPlayerSystem()};
    InfoCardDef& def = built.def;
    InfoCardTranscript& transcript = built.transcript;
    InfoCardLayout& layout = built.layout;
    EconomyInfoCard card;
};

// Eight planets compete for five rows. Sorted by size, 3.3 and 2.5 stay while 1.7 and 0.9 go, and
// -1.5, -1.1 and -0.7 stay while -0.3 goes. Losses are shown without a sign, told apart by the "-"
// mark.
TEST_F(EconomyInfoCardTest, PastTheLimitTheEarningAndTheLosingPlanetsShareTheRowsLargestFirst)
{
    def.maxIndividualPlanetIncomeItems = 5;
    // Earning 0.9, 3.3, 1.7 and 2.5; losing 1.5, 0.3, 1.1 and 0.7.
    for (float population : {60.0f, 0.0f, 120.0f, 30.0f, 80.0f, 10.0f, 100.0f, 20.0f})
        CreatePlanetWithPopulation(population);
    // No frame runs in this test, so the tax rates are collected by hand, from a reset state and
    // after the last planet exists.
    GetPlayer(0).GetEconomyRates().Reset();
    GetPlayer(0).GetEconomyRates().CollectPlanetTaxRates();
    card.ShowResourceCard(0);
    const std::vector<std::string> lines = Build();
    // Overflow 3: the earning list gives up two rows, the losing list one.
    const std::vector<std::string> expected = {"row IDSEconomyInfoCardIndividualPlanetIncome [] [] [3.3]+",
                                               "row IDSEconomyInfoCardIndividualPlanetIncome [] [] [2.5]+",
                                               "row IDSEconomyInfoCardIndividualPlanetIncome [] [] [1.5]-",
                                               "row IDSEconomyInfoCardIndividualPlanetIncome [] [] [1.1]-",
                                               "row IDSEconomyInfoCardIndividualPlanetIncome [] [] [0.7]-",
                                               "row IDSEconomyInfoCardIndividualPlanetIncomeOverflow",
                                               "gap"};
    // An assertion rather than an expectation, because the iterator ranges below would run past
    // the end of a shorter card.
    ASSERT_GE(lines.size(), 3u + expected.size());
    EXPECT_EQ(lines[0], "title Credits");
    // Taxes of 8.4 less 3.6 of upkeep.
    EXPECT_EQ(lines[1], "row IDSEconomyInfoCardTotalPlanetIncome [] [4.8]+");
    std::vector<std::string> rows(lines.begin() + 2, lines.begin() + 2 + std::ptrdiff_t(expected.size()));
    for (std::string& row : rows)
    {
        // The planets' names are their own; only their order and values are worked out here.
        const std::size_t name = row.find("] [", row.find(" [") + 1);
        // Blanks the second value, so "[] [Name] [3.3]+" becomes "[] [] [3.3]+". In a row without
        // values the inner find gives npos, which plus 1 wraps to 0; the outer search then finds
        // nothing and the row stays as it is.
        if (name != std::string::npos)
            row.replace(name + 3, row.find(']', name + 3) - name - 3, "");
    }
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(std::vector(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"row IDSEconomyInfoCardFleetUpkeep [] [0%]! [0.0]~", "gap",
                                        "row IDSEconomyInfoCardTotalIncomeRate [4.8]+", "gap"}))
        << "no trade port, so no trade section; no upkeep taken";
}

// At 0.04 a head less 1.5, the planets make 2.5, -1.5 and 0. The third does not count against the
// limit of two, or an overflow row would appear.
TEST_F(EconomyInfoCardTest, AllPlanetsWithinTheLimitHaveARowAndNoOverflowAndNoIncomeNoRow)
{
    def.maxIndividualPlanetIncomeItems = 2;
    CreatePlanetWithPopulation(100.0f);
    CreatePlanetWithPopulation(0.0f);
    CreatePlanetWithPopulation(37.5f); // exactly its upkeep
    card.ShowResourceCard(0);
    const std::vector<std::string> lines = Build();
    int planetRows = 0;
    for (const std::string& line : lines)
    {
        // The closing " [" of the prefix keeps the overflow row out of the count, since its name
        // goes on where this one ends.
        planetRows += line.starts_with("row IDSEconomyInfoCardIndividualPlanetIncome [");
        EXPECT_FALSE(line.starts_with("row IDSEconomyInfoCardIndividualPlanetIncomeOverflow"));
    }
    EXPECT_EQ(planetRows, 2);
}

TEST_F(EconomyInfoCardTest, FreeSupplyNeverShowsBelowNothingAndTheUsedSlotsOnlyWhenThereAreAny)
{
    PlayerEconomyShipSlots& slots = GetSlots();
    slots.maxSupplySlots = 50.0f;
    slots.supplySlotsUsedByFrigates.value = 50.0f;
    // Used supply is the settled values plus what is pending: 50 + 1.5 = 51.5. That leaves -1.5
    // free, shown as 0, while the used figure loses its fraction and reads 51.
    slots.supplySlotsUsedByCapitalShips.pending.PushBack(1.5f);
    card.ShowShipSlotsCard();
    const std::vector<std::string> used = Build();
    ASSERT_GE(used.size(), 6u);
    EXPECT_EQ(std::vector(used.begin() + 1, used.begin() + 6),
              (std::vector<std::string>{"gap", "row IDSEconomyInfoCardAvailableShipSlots [0]~", "gap",
                                        "row IDSEconomyInfoCardUsedShipSlots [51]-", "gap"}))
        << "51.5 of 50 used, the order in flight counted";

    slots.supplySlotsUsedByFrigates.value = 0.0f;
    slots.supplySlotsUsedByCapitalShips.pending.Clear();
    // The same card is built again without a new Show call, so it has to read the slots at each
    // build.
    EXPECT_EQ(Build(), (std::vector<std::string>{"title Fleet supply", "gap",
                                                 "row IDSEconomyInfoCardAvailableShipSlots [50]+", "gap"}))
        << "nothing used: one gap between the free slots and the (empty) groups";
}

TEST_F(EconomyInfoCardTest, TheCapitalShipsAreListedByLevelUpToTheLimitAndTheRestAsOneRow)
{
    def.maxIndividualCapitalShips = 2;
    // The first two at level 0 keep their order, so the second is the one that the overflow row replaces.
    CreateShip(capitalShipName, 0, {});
    CreateShip(capitalShipName, 0, {1000.0f, 0.0f, 0.0f});
    // The ship of the highest level is created last, so its place at the top proves the sorting by
    // level.
    CreateShip(capitalShipName, 0, {2000.0f, 0.0f, 0.0f}).GetICapitalShip()->SetExperienceLevel(2, false);
    GetSlots().maxCapitalShipSlots = 4;
    // The counters are written directly; the free slots come from them, 4 - 3 = 1.
    GetSlots().usedCapitalShipSlots.value = 3;
    card.ShowCapitalShipSlotsCard();
    const std::vector<std::string> lines = Build();
    std::vector<std::string> levels;
    for (const InfoCardTranscript::Entry& entry : transcript.entries)
    {
        // Reads the raw entries rather than the lines, as only the third value, the level, matters
        // here and the ships' names do not.
        if (entry.id.View() == StringView(u"IDSEconomyInfoCardCapitalShipListItem"))
            levels.push_back(ToUtf8(entry.values.at(2).View()));
        if (entry.id.View() == StringView(u"IDSEconomyInfoCardCapitalShipListOverflowItem"))
            levels.push_back("more");
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"3", "1", "more"})) << "the level shown counts from 1";
    EXPECT_EQ(lines[2], "row IDSEconomyInfoCardAvailableCapitalShipSlots [1]+") << "three of four slots used";
}

TEST_F(EconomyInfoCardTest, WithoutALocalPlayerACardIsItsTitleAlone)
{
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(-1);
    card.ShowResourceCard(2);
    EXPECT_EQ(Build(), std::vector<std::string>{"title Crystal"});
    // Replaces the resource card in the same object; this one keeps a gap after its title even
    // with no player.
    card.ShowCapitalShipSlotsCard();
    EXPECT_EQ(Build(), (std::vector<std::string>{"title Capital ship slots", "gap"}));
}

} // namespace
} // namespace Velk
