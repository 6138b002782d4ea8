/*
 * Drives one setup object through resets, scenarios, saved games and start checks, and reads the
 * outcome directly from its ten slots. The fixture resets that object before each test, which puts
 * slot k on team k with status Available, and later expectations rely on this wherever a test
 * leaves a slot alone. Several tests call more than one setup method on the same object, so the
 * order of calls and of direct edits to the slots matters.
 */
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/records/GameOptions.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using Status = PlayerSetupSlotStatus;

/// The game's data are loaded, so the selectable races and the theme groups exist.
class PlayerSetupTest : public GalaxyTest
{
protected:
    PlayerSetupTest() { setup.Reset(Status::Available); }

    // Assigns the statuses from slot 0 upwards and leaves the slots after the list as they were.
    // The list must not be longer than the slot array, because the index is not checked.
    void SetStatuses(std::initializer_list<Status> statuses)
    {
        int k = 0;
        for (Status status : statuses)
            setup.slots[k++].status = status;
    }

    std::vector<int> GetColors() const
    {
        std::vector<int> colors;
        for (const PlayerSetupSlot& slot : setup.slots)
            colors.push_back(slot.colorIndex);
        return colors;
    }

    PlayerSetup setup;
};

GalaxyScenarioPlayer NormalPlayer(int teamIndex)
{
    GalaxyScenarioPlayer player;
    player.isNormalPlayer = true;
    player.teamIndex = teamIndex;
    return player;
}

TEST_F(PlayerSetupTest, AResetOpensEverySlotOnItsOwnTeamWithTenDifferentColours)
{
    setup.type = int(PlayerSetupType::MultiPlayerHost);
    setup.gameType = 3;
    setup.Reset(Status::AvailableForFriend);

    std::vector<int> colors = GetColors();
    // The colours are sorted first because a reset promises ten different ones, not which slot
    // gets which.
    std::ranges::sort(colors);
    EXPECT_EQ(colors, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(setup.type, -1);
    EXPECT_EQ(setup.gameType, -1);
    for (int k = 0; k < normalPlayerCount; ++k)
    {
        const PlayerSetupSlot& slot = setup.slots[k];
        EXPECT_EQ(slot.teamIndex, k);
        // The status passed to Reset becomes the slot's default available status, while the
        // current status is Available whatever was passed.
        EXPECT_EQ(slot.status, Status::Available);
        EXPECT_EQ(slot.defaultAvailableStatus, Status::AvailableForFriend);
        EXPECT_TRUE(slot.isRaceRandom);
        EXPECT_EQ(slot.raceIfNotRandom.GetName(), u"PlayerTech");
        EXPECT_TRUE(slot.actualRace.GetName() == u"PlayerTech" || slot.actualRace.GetName() == u"PlayerPsi" ||
                    slot.actualRace.GetName() == u"PlayerPhase");
        EXPECT_GE(slot.themeIndex, 0);
        EXPECT_LE(slot.themeIndex, 99);
    }
}

TEST_F(PlayerSetupTest, AScenarioOpensASlotPerPlayerAndSetsTheTeamsItNames)
{
    GalaxyScenario scenario;
    // Team -1 means that the scenario names no team, so slot 3 silently keeps team 3 from the
    // reset. Team 12 is out of range: it is reported once, and slot 4 keeps team 4.
    for (int team : {0, 0, 1, -1, 12})
        scenario.players.PushBack(NormalPlayer(team));
    setup.ApplyScenarioPlayers(scenario, Status::Available);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenario teamIndex is out of range. Must be between -1 and 9.")));
    EXPECT_EQ(setup.scenarioFileFormat, GalaxyScenario::currentFileFormat);
    const int expectedTeams[] = {0, 0, 1, 3, 4};
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ(setup.slots[k].teamIndex, expectedTeams[k]);
        EXPECT_EQ(setup.slots[k].status, Status::Available);
        EXPECT_TRUE(setup.slots[k].canBeAvailable);
    }
    for (int k = 5; k < normalPlayerCount; ++k)
    {
        EXPECT_EQ(setup.slots[k].status, Status::Closed);
        EXPECT_FALSE(setup.slots[k].canBeAvailable);
    }
}

TEST_F(PlayerSetupTest, ARandomScenarioOpensAtLeastOneAndAtMostTenSlots)
{
    GalaxyScenario scenario;
    scenario.useRandomGenerator = true;
    scenario.randomizerParams.stars.Resize(2);
    setup.ApplyScenarioPlayers(scenario, Status::AI);
    // A random scenario lists no players, so the number of slots comes from its stars. With their
    // counts left at the defaults, one slot is still opened; it counts as occupied because it was
    // given the status AI.
    EXPECT_EQ(setup.CountOccupiedSlots(), 1);

    // The stars' counts are added up, and 7 + 6 = 13 is cut to the ten slots that exist.
    scenario.randomizerParams.stars[0].maxPlayerCount = 7;
    scenario.randomizerParams.stars[1].maxPlayerCount = 6;
    setup.ApplyScenarioPlayers(scenario, Status::AI);
    EXPECT_EQ(setup.CountOccupiedSlots(), 10);
}

TEST_F(PlayerSetupTest, AJoinerGoesToTheFirstFreeSlotOfTheTeamWithMostFreeSlots)
{
    struct Case
    {
        std::vector<std::pair<int, int>> freeSlotsAndTeams;
        int expected;
    };
    // In the first case team 1 has two free slots and team 2 has one, so the lower slot of team 1
    // wins. In the second both teams have one free slot and the tie goes to slot 2. In the third
    // team 7 wins with slots 1 and 9, although the list starts with another team.
    const Case cases[] = {
        {{{3, 1}, {4, 1}, {7, 2}}, 3},
        {{{6, 5}, {2, 2}}, 2},
        {{{8, 4}, {1, 7}, {9, 7}}, 1},
        {{{5, 12}}, -1}, // a team outside 0 to 9 has no counter
        {{}, -1},
    };
    for (const Case& test : cases)
    {
        // All slots are closed before each case, since free slots left from the previous one would
        // change the team counts.
        for (PlayerSetupSlot& slot : setup.slots)
            slot.status = Status::Closed;
        for (auto [slot, team] : test.freeSlotsAndTeams)
        {
            setup.slots[slot].status = Status::Available;
            setup.slots[slot].teamIndex = team;
        }
        EXPECT_EQ(setup.FindFreeSlotOnEmptiestTeam(false), test.expected);
    }

    for (PlayerSetupSlot& slot : setup.slots)
        slot.status = Status::Closed;
    // A slot kept for friends counts as free only when the argument is true.
    setup.slots[6].status = Status::AvailableForFriend;
    EXPECT_EQ(setup.FindFreeSlotOnEmptiestTeam(false), -1);
    EXPECT_EQ(setup.FindFreeSlotOnEmptiestTeam(true), 6);
}

TEST_F(PlayerSetupTest, AColourIsSwappedWithItsHolderUnlessAHumanHoldsIt)
{
    for (int k = 0; k < normalPlayerCount; ++k)
        setup.slots[k].colorIndex = k;
    // Slots 4 and 6 trade colours first, so that the holder of colour 4 is not the slot with index
    // 4. A swap that used the colour as a slot index would change the wrong slot.
    setup.slots[6].colorIndex = 4;
    setup.slots[4].colorIndex = 6;
    setup.slots[6].status = Status::AI;

    // Slot 6 holds colour 4 and is a computer, so it hands the colour over and receives slot 2's
    // old colour, 2.
    setup.SetSlotColor(2, 4);
    EXPECT_EQ(setup.slots[2].colorIndex, 4);
    EXPECT_EQ(setup.slots[6].colorIndex, 2);

    // With a human in slot 2 the same request from slot 6 is refused, and both slots keep their
    // colours.
    setup.slots[2].status = Status::Human;
    setup.SetSlotColor(6, 4);
    EXPECT_EQ(setup.slots[2].colorIndex, 4);
    EXPECT_EQ(setup.slots[6].colorIndex, 2);

    // A slot index of -1 and a colour of 11 are both out of range; the full list below shows that
    // neither call changed anything.
    setup.SetSlotColor(-1, 4);
    setup.SetSlotColor(3, 11);
    EXPECT_EQ(GetColors(), (std::vector<int>{0, 1, 4, 3, 6, 5, 2, 7, 8, 9}));
}

TEST_F(PlayerSetupTest, ANewComputerPlayerTakesAThemeThatNoOtherOccupiedSlotHas)
{
    PlayerThemesDef::Get().Load();
    setup.slots[9].actualRace = EntityDefName(u"PlayerTech");
    // The race's group has ten themes: 14 stands for theme 4, and the closed slot's theme 9 is free.
    const int themes[] = {0, 1, 2, 3, 14, 5, 6, 7, 8};
    for (int k = 0; k < 9; ++k)
    {
        setup.slots[k].status = Status::AI;
        setup.slots[k].themeIndex = themes[k];
    }
    // Slot 8 gave theme 8 in the loop but is now closed with theme 9. Occupied slots 0 to 7
    // therefore use themes 0 to 7, with 14 counting as 14 mod 10 = 4, which leaves 8 and 9 to pick
    // from.
    setup.slots[8].status = Status::Closed;
    setup.slots[8].themeIndex = 9;

    std::vector<int> picks;
    for (int draw = 0; draw < 20; ++draw)
        picks.push_back(setup.PickUnusedThemeIndex(9));
    EXPECT_TRUE(std::ranges::all_of(picks, [](int pick) { return pick == 8 || pick == 9; }));
    // Both free themes must turn up, which shows that the pick is random and not simply the first
    // free one. If both are equally likely, twenty draws miss one of them about once in 500,000
    // runs.
    EXPECT_TRUE(std::ranges::count(picks, 8) > 0 && std::ranges::count(picks, 9) > 0);

    // For this race the pick is held only to the range 0 to 100, both ends included, and not to a
    // group of ten themes.
    setup.slots[9].actualRace = EntityDefName(u"PlayerPirate");
    for (int draw = 0; draw < 20; ++draw)
    {
        const int fallback = setup.PickUnusedThemeIndex(9);
        EXPECT_GE(fallback, 0);
        EXPECT_LE(fallback, 100);
    }
}

TEST_F(PlayerSetupTest, ASinglePlayerGameSeatsTheUserAndFillsTheOpenSlotsWithComputers)
{
    GalaxyScenario scenario;
    for (int team : {0, 1, 1})
        scenario.players.PushBack(NormalPlayer(team));
    // The three numbers are the user's theme, picture and colour, in that order, as the checks on
    // the slot show.
    setup.SetupSinglePlayer(scenario, u"Ada", 3, 2, 7);

    EXPECT_EQ(setup.type, int(PlayerSetupType::SinglePlayer));
    const PlayerSetupSlot& user = setup.slots[1]; // the first slot of team 1, which has the most free slots
    EXPECT_EQ(user.status, Status::Human);
    EXPECT_EQ(user.name, u"Ada");
    EXPECT_EQ(user.themeIndex, 3);
    EXPECT_EQ(user.pictureIndex, 2);
    EXPECT_EQ(user.colorIndex, 7);
    EXPECT_EQ(setup.slots[0].status, Status::AI);
    EXPECT_EQ(setup.slots[2].status, Status::AI);
    EXPECT_EQ(setup.slots[3].status, Status::Closed);
    EXPECT_TRUE(setup.CanStartGame());

    // Runs on the setup left by the first game, so slots that were closed there must be opened
    // again to reach ten occupied ones.
    setup.SetupRandomizerGame(u"Ada", 0, 0, 0);
    EXPECT_EQ(setup.slots[0].status, Status::Human);
    EXPECT_EQ(setup.CountOccupiedSlots(), 10);
}

TEST_F(PlayerSetupTest, TheTutorialSeatsTheUserAsTechAgainstOneComputer)
{
    GalaxyScenario scenario;
    // Both players have team -1, so they stay on the separate teams their slots got from the
    // reset.
    scenario.players.PushBack(NormalPlayer(-1));
    scenario.players.PushBack(NormalPlayer(-1));
    setup.SetupTutorial(u"Ada", scenario);

    EXPECT_EQ(setup.type, int(PlayerSetupType::Tutorial));
    EXPECT_EQ(setup.slots[0].status, Status::Human);
    EXPECT_EQ(setup.slots[0].actualRace.GetName(), u"PlayerTech");
    EXPECT_FALSE(setup.slots[0].isRaceRandom);
    EXPECT_EQ(setup.slots[0].colorIndex, 0);
    EXPECT_EQ(setup.slots[0].themeIndex, 1);
    EXPECT_EQ(setup.slots[1].status, Status::AI);
    EXPECT_EQ(setup.slots[2].status, Status::Closed);
}

TEST_F(PlayerSetupTest, ASavedSinglePlayerGameGivesTheUserTheHumanSlotOfItsName)
{
    // The same saved game serves all three calls below, so the outcomes differ only through the
    // user's name and, in the last call, the lack of human slots.
    PlayerSetup saved = setup;
    saved.slots[1].status = Status::Human;
    saved.slots[1].name = u"A";
    saved.slots[4].status = Status::Human;
    saved.slots[4].name = u"B";
    saved.slots[7].status = Status::Closed;
    saved.slots[8].status = Status::AI;

    setup.SetupSinglePlayerSavedGame(saved, u"B");
    EXPECT_EQ(setup.type, int(PlayerSetupType::SinglePlayerSavedGame));
    EXPECT_EQ(setup.slots[4].status, Status::Human);
    // The human slot whose name does not match is handed to a computer, because a single-player
    // game has one user.
    EXPECT_EQ(setup.slots[1].status, Status::AI);
    EXPECT_FALSE(setup.slots[7].canBeAvailable);
    EXPECT_EQ(setup.slots[8].status, Status::AI);

    // No human slot is named "C", so the user takes slot 4, the later of the two human slots, and
    // slot 1 goes to a computer again.
    setup.SetupSinglePlayerSavedGame(saved, u"C");
    EXPECT_EQ(setup.slots[4].status, Status::Human);
    EXPECT_EQ(setup.slots[1].status, Status::AI);

    // Without any human slot in the saved game the user is put in slot 0. Slot 7 can then be
    // available although it is closed in the saved game, unlike after the first call.
    saved.slots[1].status = saved.slots[4].status = Status::AI;
    setup.SetupSinglePlayerSavedGame(saved, u"C");
    EXPECT_EQ(setup.slots[0].status, Status::Human);
    EXPECT_TRUE(setup.slots[7].canBeAvailable);
}

TEST_F(PlayerSetupTest, ASavedNetworkGameKeepsTheHumansNamesForThemToReclaim)
{
    PlayerSetup saved = setup;
    saved.slots[2].status = Status::Human;
    saved.slots[2].name = u"Ada";
    saved.slots[2].networkPlayerID = 77;
    saved.slots[2].isReadyToStart = true;
    saved.slots[5].status = Status::AI;

    // A human's slot is opened with the status passed here and keeps its name, while the network
    // ID and the ready flag, which belong to the old session, are cleared.
    setup.SetupMultiPlayerSavedGame(saved, PlayerSetupType::OnlineSavedGameHost, Status::AvailableForFriend);
    EXPECT_EQ(setup.type, int(PlayerSetupType::OnlineSavedGameHost));
    EXPECT_EQ(setup.slots[2].status, Status::AvailableForFriend);
    EXPECT_EQ(setup.slots[2].name, u"Ada");
    EXPECT_EQ(setup.slots[2].networkPlayerID, 0u);
    EXPECT_FALSE(setup.slots[2].isReadyToStart);
    EXPECT_EQ(setup.slots[5].status, Status::AI);
    // The reserved slot has the friend status, so the search finds it only when friend slots are
    // included. The name must match in case as well.
    EXPECT_EQ(setup.FindReservedSlotByName(u"Ada", false), -1);
    EXPECT_EQ(setup.FindReservedSlotByName(u"Ada", true), 2);
    EXPECT_EQ(setup.FindReservedSlotByName(u"ada", true), -1);
}

TEST_F(PlayerSetupTest, WhetherAGameCanStartDependsOnItsKind)
{
    struct Case
    {
        PlayerSetupType type;
        std::initializer_list<Status> statuses;
        bool isSecondHumanReady;
        bool expected;
    };
    // The tutorial starts even with no slot occupied, while a single-player game needs at least
    // one. A host needs every human to be ready, and a saved online game needs a second occupied
    // slot, for which a computer will do. The client case repeats the statuses and readiness of
    // the host case that succeeds, so its refusal comes from the type alone.
    const Case cases[] = {
        {PlayerSetupType::Tutorial, {}, false, true},
        {PlayerSetupType::SinglePlayer, {}, false, false},
        {PlayerSetupType::SinglePlayer, {Status::AI}, false, true},
        {PlayerSetupType::MultiPlayerHost, {Status::Human, Status::Human}, false, false},
        {PlayerSetupType::MultiPlayerHost, {Status::Human, Status::Human}, true, true},
        {PlayerSetupType::OnlineSavedGameHost, {Status::Human}, true, false},
        {PlayerSetupType::OnlineSavedGameHost, {Status::Human, Status::AI}, true, true},
        {PlayerSetupType::MultiPlayerClient, {Status::Human, Status::Human}, true, false},
    };
    for (const Case& test : cases)
    {
        // SetStatuses changes only the slots it is given, so the rest are closed here to keep one
        // case from leaking into the next.
        for (PlayerSetupSlot& slot : setup.slots)
            slot.status = Status::Closed;
        SetStatuses(test.statuses);
        setup.type = int(test.type);
        setup.slots[0].isReadyToStart = true;
        setup.slots[1].isReadyToStart = test.isSecondHumanReady;
        EXPECT_EQ(setup.CanStartGame(), test.expected) << int(test.type);
    }

    // A team game of two teams of two needs four humans.
    setup.type = int(PlayerSetupType::OnlineTeamGameHost);
    setup.gameType = 1;
    // Slots 4 to 9 are still closed from the loop above, so these four are the only occupied ones.
    // Three humans and a computer are not enough.
    SetStatuses({Status::Human, Status::Human, Status::Human, Status::AI});
    EXPECT_FALSE(setup.CanStartGame());
    setup.slots[3].status = Status::Human;
    EXPECT_TRUE(setup.CanStartGame());
}

TEST_F(PlayerSetupTest, TheSummaryCountsTheSlotsByStatus)
{
    SetStatuses({Status::Human, Status::AI, Status::AI, Status::AvailableForFriend, Status::Closed});
    GameOptions options;
    options.areTeamsLocked = true;
    const PlayerSetupSummary summary = setup.BuildSummary(options, true, false);
    EXPECT_TRUE(summary.isHosted);
    EXPECT_FALSE(summary.isStarted);
    EXPECT_EQ(summary.humanCount, 1);
    EXPECT_EQ(summary.aiCount, 2);
    EXPECT_EQ(summary.availableForFriendCount, 1);
    // The five slots after the list keep the status Available from the fixture's reset. The closed
    // slot is in none of the counts, which add up to 1 + 2 + 1 + 5 = 9.
    EXPECT_EQ(summary.availableCount, 5);
    EXPECT_TRUE(summary.areTeamsLocked);
}

TEST_F(PlayerSetupTest, ASetupIsSavedWithTenSlotsAndWithoutItsScenarioFormat)
{
    setup.type = int(PlayerSetupType::MultiPlayerHost);
    // A value other than 0 is needed here, so that the 0 found after reading proves that the
    // format was not carried over.
    setup.scenarioFileFormat = 2;
    setup.slots[3].name = u"Ada";
    const std::string text = WriteToText(setup);
    EXPECT_THAT(text, HasSubstr("type 5\nslotCount 10\nslot\n"));
    EXPECT_EQ(text.find("scenarioFileFormat"), std::string::npos);

    PlayerSetup read;
    ReadFromText(text, read);
    EXPECT_EQ(read.slots[3].name, u"Ada");
    // The reset may give slot 7 any colour, so the value read is compared with the original and
    // not with a constant.
    EXPECT_EQ(read.slots[7].colorIndex, setup.slots[7].colorIndex);
    EXPECT_EQ(read.scenarioFileFormat, 0);
}

TEST_F(PlayerSetupTest, TextIdentifiersAndFactorsFollowTheDifficultyAndStyle)
{
    EXPECT_STREQ(PlayerAIDifficultyToStringId(PlayerAIDifficulty::Unfair), "IDS_PLAYERAIDIFFICULTY_UNFAIR");
    // An unknown difficulty gives a null pointer, not an empty string, so callers must check
    // before using the text.
    EXPECT_EQ(PlayerAIDifficultyToStringId(PlayerAIDifficulty(4)), nullptr);
    EXPECT_STREQ(PlayerAIStyleToStringId(PlayerAIStyle::Economic), "IDS_PLAYERAISTYLE_ECONOMIC");
    EXPECT_EQ(PlayerAIStyleToStringId(PlayerAIStyle::Invalid), nullptr);
    EXPECT_EQ(GetAIDifficultyDiplomacyFactor(PlayerAIDifficulty::Easy), 1.5f);
    EXPECT_EQ(GetAIDifficultyDiplomacyFactor(PlayerAIDifficulty::Medium), 1.25f);
    EXPECT_EQ(GetAIDifficultyDiplomacyFactor(PlayerAIDifficulty::Unfair), 1.0f);
    EXPECT_EQ(GetGameTypeTeamLayout(7).teams, 8);
    EXPECT_FALSE(GetGameTypeTeamLayout(9).isMatched);
    EXPECT_EQ(GetGameTypeTeamLayout(13).playersPerTeam, -1);
}

} // namespace

} // namespace Velk
