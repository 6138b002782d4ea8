/*
 * Checks how the records of computer players survive being written to text and read back, and how
 * the AI's list helpers order and filter entities. The record tests write an object or compose its
 * text, alter counts and values by replacing pieces of it, and load the result into an object that
 * already holds other contents, so that replaced, kept and dropped values can be told apart. The
 * list tests compare random streams of equal seeds to count draws, and filter a mixed set of
 * entities by the state of their modules.
 */
#include "engine/foundation/math/RandomStream.h"
#include "game/ai/build/BuildAI.h"
#include "game/ai/build/BuildPlanetUpgradesAI.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/player/AIListOperations.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/units/combat/IDamage.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ComputerPlayersTest.h"
#include "tests/support/PlayersTest.h"

#include <gmock/gmock.h>

#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

using ComputerPlayerRecordsTest = PlayersTest;

/// "tauntTimeCount" and that many taunt times of the value.
std::string TauntTimes(int count, const char* value)
{
    // The text has to match the written form exactly, six decimals included, because the tests use
    // it as the pattern to search for and replace.
    std::string text = "tauntTimeCount " + std::to_string(count) + "\n";
    for (int slot = 0; slot < count; ++slot)
        text += std::string("tauntTime ") + value + "\n";
    return text;
}

TEST_F(ComputerPlayerRecordsTest, TheDiplomacysListsReadTheirCountsAndWriteTheirCapacities)
{
    Entity& player = Create("PlayerTech");
    PlayerDiplomacyAI diplomacy(player);
    diplomacy.ResizePlayerInfos(5);
    // A value other than 0 marks the third entry, so the loaded record can show that the entries
    // kept their places.
    diplomacy.SetHappiness(2, 0.5f);
    const std::string written = WriteToText(diplomacy);
    EXPECT_THAT(written, HasSubstr("playerInfoCount 5\n"));
    EXPECT_THAT(written, HasSubstr(TauntTimes(46, "0.000000"))) << "always the whole array";

    // Three entries replace the nine; ten taunt times fill the first ten slots and leave the rest as they were.
    std::string text = Replace(written, "playerInfoCount 5", "playerInfoCount 3");
    // The pattern ends in tauntTimeCount, so each round removes the last entry: first index 4,
    // then index 3. Index 2, with its happiness of 0.5, stays as the last of the three that the
    // new count announces.
    for (int surplus = 0; surplus < 2; ++surplus)
        text = Replace(text, "playerInfo\n\thappiness 0.000000\n\tlastOfferTime 0.000000\ntauntTimeCount",
                       "tauntTimeCount");
    PlayerDiplomacyAI loaded(player);
    loaded.ResizePlayerInfos(9);
    // The first load sets all 46 slots to 3, which gives the second load, with ten times of 7,
    // something visible to leave alone. Slots 9 and 10 are then the two sides of the border.
    ASSERT_TRUE(ReadFromText(Replace(text, TauntTimes(46, "0.000000"), TauntTimes(46, "3.000000")), loaded));
    ASSERT_TRUE(ReadFromText(Replace(text, TauntTimes(46, "0.000000"), TauntTimes(10, "7.000000")), loaded));
    EXPECT_EQ(loaded.GetPlayerInfoCount(), 3);
    EXPECT_EQ(loaded.FindPlayerInfo(2)->happiness, 0.5f);
    EXPECT_EQ(loaded.GetTauntTime(TauntKind(9)), 7.0f);
    EXPECT_EQ(loaded.GetTauntTime(TauntKind(10)), 3.0f);
}

TEST_F(ComputerPlayerRecordsTest, TheDiplomacyReadsSurplusItemsInStepAndDropsThemAndANegativeCountHoldsNone)
{
    Entity& player = Create("PlayerTech");
    PlayerDiplomacyAI diplomacy(player);
    diplomacy.ResizePlayerInfos(2);
    // Both entries are cut below, so that tauntTimeCount directly follows the negative count, from
    // which the reader takes no entries.
    std::string text = Replace(WriteToText(diplomacy), "playerInfoCount 2", "playerInfoCount -2");
    for (int entry = 0; entry < 2; ++entry)
        text = Replace(text, "playerInfo\n\thappiness 0.000000\n\tlastOfferTime 0.000000\n", "");
    // Two more than the 46 slots. The surplus lines must still be consumed, or the reader would
    // meet them where it expects the fields that follow; the 6 set for lastTauntTime shows that it
    // stayed in step.
    text = Replace(text, TauntTimes(46, "0.000000"), TauntTimes(48, "5.000000"));
    text = Replace(text, "lastTauntTime 0.000000", "lastTauntTime 6.000000");
    // Eleven drop times: the first ten fill the ten players' slots, the eleventh has none.
    text = Replace(text, "\tplayerCount 10\n\tvalue -1.000000\n", "\tplayerCount 11\n\tvalue 8.000000\n");
    // Adds the eleventh value at the end of the list, just before the mission entry. It differs
    // from the 8 and the -1 values, so it would be noticed if it landed in a player's slot.
    text = Replace(text, "mission", "\tvalue 9.000000\nmission");

    PlayerDiplomacyAI loaded(player);
    loaded.ResizePlayerInfos(5);
    ASSERT_TRUE(ReadFromText(text, loaded));
    // Too many items give one error per list, in reading order, and the read as a whole still
    // succeeds.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tauntTimeCount exceeds the maximum allowed. 48 requested but only "
                                                    "46 allowed."),
                                          HasSubstr("playerCount exceeds the maximum allowed. 11 requested but only "
                                                    "10 allowed.")));
    // The five entries made before loading are gone: a negative count empties the list and does
    // not leave it as it was.
    EXPECT_EQ(loaded.GetPlayerInfoCount(), 0);
    EXPECT_EQ(loaded.GetTauntTime(TauntKind::PirateRaidStart), 5.0f);
    EXPECT_EQ(loaded.GetLastTauntTime(), 6.0f) << "read after the two surplus taunt times";
    EXPECT_EQ(loaded.GetQuests().GetSentQuestTime(0), 8.0f);
    EXPECT_EQ(loaded.GetQuests().GetSentQuestTime(9), -1.0f);
    EXPECT_EQ(loaded.GetAllyRequests().GetMission(), nullptr);
}

using PlannerRecordsTest = PlayersTest;

TEST_F(PlannerRecordsTest, PathTypesAndBuildTypesAreStoredByName)
{
    Entity& player = Create("PlayerTech");
    BuildPlanetUpgradesAI upgrades(player);
    // The first count and its names fill the priority list, the second the optional list.
    // "Invalid" uses up one of the three names without adding an entry. The lower-case
    // "population" fails because case matters, which logs an error but does not fail the read.
    ASSERT_TRUE(ReadFromText("stateSkipped TRUE\nNumPlanetUpgradePathTypes 3\nPlanetUpgradePathType \"Population\"\n"
                             "PlanetUpgradePathType \"Invalid\"\nPlanetUpgradePathType \"Home\"\n"
                             "NumPlanetUpgradePathTypes 1\nPlanetUpgradePathType \"population\"\n",
                             upgrades));
    EXPECT_THAT(upgrades.GetPriorityList(), ElementsAre(PlanetUpgradePathType::Population, PlanetUpgradePathType::Home))
        << "no path type leaves no entry";
    EXPECT_TRUE(upgrades.GetOptionalList().IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to convert 'population' to an enum value.")));
    EXPECT_EQ(upgrades.GetCheckSum(), 1u + 0u + 3u);

    BuildAI build(player);
    const std::string text = WriteToText(build);
    EXPECT_THAT(text, HasSubstr("iType 9\n"));
    EXPECT_THAT(text, HasSubstr("BuildPlanetModulesAIArray 3\n"));
    EXPECT_THAT(text, HasSubstr("buildType \"Defense\"\n")) << "the third module planner";
}

class ListOperationsTest : public PlayersTest
{
};

TEST_F(ListOperationsTest, AShuffleDrawsOncePerEntityAndPicksAmongThoseLeft)
{
    RandomStream stream(7);
    EntityList empty;
    ShuffleEntityList(stream, empty);
    // A fresh stream of the same seed stands for the untouched state, so equal states mean that
    // nothing was drawn.
    EXPECT_EQ(stream.GetState(), RandomStream(7).GetState()) << "no draw for nothing";

    Entity& only = Create("PlayerTech");
    EntityList one = {&only};
    ShuffleEntityList(stream, one);
    // The draw cannot change the order of a single entity, yet it moves the stream and so affects
    // whatever is drawn from it later.
    EXPECT_NE(stream.GetState(), RandomStream(7).GetState()) << "a draw even for one";
    EXPECT_THAT(one, ElementsAre(&only));

    // The same picks over positions as the permutation of numbers takes.
    Entity& second = Create("PlayerTech");
    Entity& third = Create("PlayerTech");
    EntityList three = {&only, &second, &third};
    // Two streams with one seed, so that both functions see the same draws; with a shared stream
    // the second would continue where the first stopped.
    RandomStream shuffleStream(11);
    RandomStream permutationStream(11);
    ShuffleEntityList(shuffleStream, three);
    const FixedVector<int, 6> order = GetRandomPermutation(permutationStream, FixedVector<int, 6>{0, 1, 2});
    Entity* byIndex[] = {&only, &second, &third};
    // Each number in the permutation is the original index of the entity now at that place. An
    // order of 2, 0, 1 would mean third, only, second.
    EXPECT_THAT(three, ElementsAre(byIndex[order[0]], byIndex[order[1]], byIndex[order[2]]));
}

using PlanetFilterTest = ComputerPlayersTest;

TEST_F(PlanetFilterTest, APlanetCountsByALivingModuleOfThePlayerAndByAWorkingOneWhenThatIsAsked)
{
    Entity& star = CreateStar({});
    // The planet and its module get the same owner, so the candidates differ in owner, completion
    // and the module's life only.
    const auto planetWithModule = [&](float x, int owner, bool isFinished) -> Entity& {
        Entity& planet = CreatePlanet(star, {x, 0.0f, 0.0f}, owner);
        IPlanetModule& module = *CreateModule("PlanetModuleTechWeaponDefense", planet, owner).GetIPlanetModule();
        module.SetPlanet(&planet, nullptr);
        if (isFinished)
            module.FinishConstructionInstantly(&GetPlayer(owner).GetEntity());
        return planet;
    };
    Entity& working = planetWithModule(100000.0f, 1, true);
    Entity& building = planetWithModule(200000.0f, 1, false);
    Entity& others = planetWithModule(300000.0f, 2, true);
    Entity& lost = planetWithModule(400000.0f, 1, true);
    // Belongs to the player asked about but is no planet, so it must be passed over in both calls.
    Entity& ship = CreateShipAt("FrigateTechHeavy", working, 1);
    GetGalaxy().FlushAddedEntities();
    // The module was finished before it is killed, so this planet drops out for the loss of its
    // module and not for unfinished construction.
    lost.GetIParent()->GetChildren().Front()->GetIDamage()->Kill();

    const EntityList candidates = {&working, &building, &others, &lost, &ship};
    EntityList out = {&star};
    CollectPlanetsWithPlayerModules(candidates.begin(), candidates.end(), out, 1, false);
    EXPECT_THAT(out, ElementsAre(&star, &working, &building)) << "appended to what the list held";
    out.Clear();
    CollectPlanetsWithPlayerModules(candidates.begin(), candidates.end(), out, 1, true);
    // Asking for a working module drops the planet whose module is still under construction; the
    // other three candidates failed already without that demand.
    EXPECT_THAT(out, ElementsAre(&working));
}

TEST(StyleIndexTest, WrapsIntoFiveStyles)
{
    // The results are the sum of both arguments wrapped into 0 to 4: 0 + 5 gives 0 and 3 + 4 = 7
    // gives 2.
    EXPECT_EQ(WrapStyleIndex(0, 5), 0);
    EXPECT_EQ(WrapStyleIndex(0, -1), 4);
    EXPECT_EQ(WrapStyleIndex(3, 4), 2);
    // A negative sum wraps upward, also beyond one full round: -6 becomes 4, where the plain C++
    // remainder of -6 by 5 would be -1.
    EXPECT_EQ(WrapStyleIndex(-6, 0), 4);
}

} // namespace
} // namespace Velk
