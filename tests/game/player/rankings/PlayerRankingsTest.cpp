/*
 * Checks how players are ranked against each other by category, and how a rank is shown, coloured,
 * saved and summed. The tests set fleet supply or create planets, run a ranking pass and read the
 * entries that the pass wrote into each player's PlayerRanking. Group categories such as Military
 * are computed from the rank numbers of their members and not from raw values. One test leaves the
 * pass to the galaxy's own ticks to check its interval.
 */
#include "engine/services/StringSystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/rankings/PlayerRankings.h"
#include "game/player/setup/PlayerSetup.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/PlayersTest.h"

#include <string>

namespace Velk
{
namespace
{

using Category = PlayerRankingType;
using testing::HasSubstr;

/// Ten players, of which slots 0 to 2 are played by computers and the others are closed.
class PlayerRankingsTest : public PlayersTest
{
protected:
    PlayerRankingsTest() : PlayersTest([] { StringSystem::Get().Load(); })
    {
        AddPlayers();
        PlayerSetup setup;
        for (int k = 0; k < normalPlayerCount; ++k)
            setup.slots[k].status = k < rankedCount ? PlayerSetupSlotStatus::AI : PlayerSetupSlotStatus::Closed;
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup);
    }

    void SetFleet(int index, float supply)
    {
        // Writes the supply figure directly, so a fleet of any size can be ranked without creating
        // ships.
        GetPlayer(index).GetEconomy().GetShipSlots().supplySlotsUsedByFrigates.value = supply;
    }

    const PlayerRanking::PlayerRankingInfo& Info(int index, Category category)
    {
        return GetPlayer(index).GetRanking().GetInfo(category);
    }

    // The PlayerRankings object lasts for this one pass; its results stay in the players.
    void Rank() { PlayerRankings(GetGalaxy().GetPlayerSystem()).Update(); }

    static constexpr int rankedCount = 3;
};

TEST_F(PlayerRankingsTest, EqualValuesShareARankAndTheNextValueTakesTheNextNumber)
{
    SetFleet(0, 50.0f);
    SetFleet(1, 20.0f);
    SetFleet(2, 50.0f);
    CreateOwned("PlanetDesert", 1);
    CreateOwned("PlanetDesert", 1);
    CreateOwned("PlanetIce", 2);
    Rank();

    // Equal values share a number and no number is skipped: supplies of 50, 20 and 50 give 1, 2
    // and 1. lowestNumber is the last number handed out in the category, 2 here, and the same for
    // every ranked player.
    struct Expected
    {
        Category category;
        int player;
        float value;
        int number;
        int lowestNumber;
    };
    // In Military, player 0 gets (3 - 1) + (3 - 1) + (3 - 1) = 6 and player 1 gets (3 - 2) + 2 + 2
    // = 5, where 3 is the number of ranked players. Player 2 ties with player 0 in all three, so
    // only two numbers are given out.
    const Expected table[] = {
        {Category::Fleet, 0, 50.0f, 1, 2},
        {Category::Fleet, 2, 50.0f, 1, 2},
        {Category::Fleet, 1, 20.0f, 2, 2},
        {Category::PlanetsOwned, 1, 2.0f, 1, 3},
        {Category::PlanetsOwned, 2, 1.0f, 2, 3},
        {Category::PlanetsOwned, 0, 0.0f, 3, 3},
        {Category::CapitalShip, 1, 0.0f, 1, 1},
        // Military: (3 - Fleet) + (3 - TacticalModule) + (3 - CapitalShip), with everybody first in the last two.
        {Category::Military, 0, 6.0f, 1, 2},
        {Category::Military, 1, 5.0f, 2, 2},
        // Civilian: PlanetsOwned gives 0, 2 and 1; Research and Culture give 2 each.
        {Category::Civilian, 1, 6.0f, 1, 3},
        {Category::Civilian, 2, 5.0f, 2, 3},
        {Category::Civilian, 0, 4.0f, 3, 3},
    };
    for (const Expected& row : table)
    {
        const PlayerRanking::PlayerRankingInfo& info = Info(row.player, row.category);
        EXPECT_EQ(info.value, row.value) << EnumName(row.category) << " of " << row.player;
        EXPECT_EQ(info.number, row.number) << EnumName(row.category) << " of " << row.player;
        EXPECT_EQ(info.lowestNumber, row.lowestNumber) << EnumName(row.category) << " of " << row.player;
    }
    EXPECT_EQ(GetPlayer(1).GetRanking().GetRankNumberText(Category::Fleet), u"2");
}

TEST_F(PlayerRankingsTest, ResearchCountsEffectiveLevelsOfTheSubjectsAndNothingForALoser)
{
    Rank();
    EXPECT_EQ(Info(0, Category::Research).value, 0.0f); // no level researched yet
    // With every value at 0, all the players share the first rank.
    EXPECT_EQ(Info(0, Category::Research).number, 1);

    // The pass must still run with a defeated player among the ranked slots.
    GetPlayer(2).SetDefeated();
    SetFleet(0, 1.0f);
    Rank();
    EXPECT_EQ(Info(2, Category::Research).value, 0.0f);
    EXPECT_EQ(Info(0, Category::Fleet).number, 1);
}

TEST_F(PlayerRankingsTest, UnrankedSlotsKeepTheirEntriesAndASingleRankedPlayerSharesTheFirstRank)
{
    PlayerRanking::PlayerRankingInfo& closed = GetPlayer(5).GetRanking().GetInfo(Category::Fleet);
    // A mark that a pass over this closed slot would overwrite. The supply of 999 serves the same
    // end: it must not reach the entry's value.
    closed.number = 7;
    SetFleet(5, 999.0f);
    Rank();
    EXPECT_EQ(Info(5, Category::Fleet).number, 7);
    EXPECT_EQ(Info(5, Category::Fleet).value, 0.0f);

    PlayerSetup setup = GetGalaxy().GetPlayerSystem().GetCurrentSetup();
    // Leaves player 0 as the only one to be ranked.
    setup.slots[1].status = setup.slots[2].status = PlayerSetupSlotStatus::Closed;
    GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup);
    Rank();
    const PlayerRanking& alone = GetPlayer(0).GetRanking();
    EXPECT_EQ(alone.GetInfo(Category::Economy).number, 1);
    EXPECT_EQ(alone.GetInfo(Category::Economy).lowestNumber, 1);
    // First of one rank is shown as a dash, and in the last of the four colours.
    EXPECT_EQ(alone.GetRankNumberText(Category::Economy), u"-");

    const PlayerRankColors colors = {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {0.5f, 0.5f, 0.5f, 0.8f}};
    // The opacity passed in multiplies the colour's own: 0.8 x 0.5 = 0.4.
    EXPECT_EQ(alone.GetRankColor(Category::Economy, 0.5f, colors), Color(0.5f, 0.5f, 0.5f, 0.4f));
}

TEST_F(PlayerRankingsTest, TheRankColourRunsFromTheLastRankToTheFirst)
{
    SetFleet(0, 30.0f);
    SetFleet(1, 20.0f);
    SetFleet(2, 10.0f);
    Rank();
    // In order: the last rank, the middle, the first rank, and the colour for a lone player. Rank
    // 2 of 3 lies halfway and takes the second colour exactly.
    const PlayerRankColors colors = {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    EXPECT_EQ(GetPlayer(0).GetRanking().GetRankColor(Category::Fleet, 1.0f, colors), Color(0, 1, 0, 1));
    EXPECT_EQ(GetPlayer(1).GetRanking().GetRankColor(Category::Fleet, 1.0f, colors), Color(1, 1, 0, 1));
    EXPECT_EQ(GetPlayer(2).GetRanking().GetRankColor(Category::Fleet, 0.25f, colors), Color(1, 0, 0, 0.25f));
}

TEST_F(PlayerRankingsTest, TheGalaxyRanksAtTheStartAndThenEvery5000Ticks)
{
    CreateOwned("PlanetDesert", 0);
    // The very first tick ranks, so player 0 leads with one planet to none.
    RunTicks(1);
    EXPECT_EQ(Info(0, Category::PlanetsOwned).number, 1);
    EXPECT_EQ(Info(1, Category::PlanetsOwned).number, 2);

    CreateOwned("PlanetDesert", 1);
    CreateOwned("PlanetIce", 1);
    // After 5000 ticks in all the old ranks still stand, although player 1 now owns two planets to
    // one. The next tick ranks again.
    RunTicks(4999);
    EXPECT_EQ(Info(1, Category::PlanetsOwned).number, 2);
    RunTicks(1);
    EXPECT_EQ(Info(1, Category::PlanetsOwned).value, 2.0f);
    EXPECT_EQ(Info(1, Category::PlanetsOwned).number, 1);
    EXPECT_EQ(Info(0, Category::PlanetsOwned).number, 2);
}

TEST_F(PlayerRankingsTest, TheRankingIsSavedAsTwelveRecordsOfOneLabelAndSummed)
{
    PlayerRanking ranking;
    ranking.GetInfo(Category::Culture) = {};
    ranking.GetInfo(Category::Culture).value = 1.5f;
    ranking.GetInfo(Category::CrystalIncome).number = 4;
    const std::string text = WriteToText(ranking);
    // Each record bears the same label, so only its position in the text tells which category it
    // belongs to.
    EXPECT_THAT(text, HasSubstr("rankingInfo\n\tvalue 0.000000\n"));

    PlayerRanking read;
    ReadFromText(text, read);
    EXPECT_EQ(read.GetInfo(Category::Culture).value, 1.5f);
    EXPECT_EQ(read.GetInfo(Category::CrystalIncome).number, 4);
    // 0x3fc00000 is the bit pattern of the float 1.5. The sum adds the bits of the value and not
    // the value rounded, and the records left at zero add nothing.
    EXPECT_EQ(read.GetCheckSum(), 0x3fc00000u + 4u);
    EXPECT_EQ(PlayerRanking::GetCategoryNameStringId(Category::TacticalModule), u"IDSPlayerRankingNameTacticalModule");
    // Count is no category and has no name. Likewise Fleet, which is no group, has no members.
    EXPECT_TRUE(PlayerRanking::GetCategoryNameStringId(Category::Count).IsEmpty());
    EXPECT_EQ(PlayerRanking::GetCategoriesOfGroup(Category::Economy).GetCount(), 3);
    EXPECT_TRUE(PlayerRanking::GetCategoriesOfGroup(Category::Fleet).IsEmpty());
}

} // namespace

} // namespace Velk
