/*
 * Exercises the award, saving and checking of achievements against a real galaxy with four active
 * players. The fixture applies a player setup, points the local player at slot 0 and initialises
 * one Achievements object. Tests then reach it by a direct award, by moving the clock and
 * updating, or by changing the setup or deciding the game. Results are read back from the
 * completion flags, the told event and the file on disk. The setup and the running flag are shared
 * state that tests edit in place; a changed setup counts only once it is applied again.
 */
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityPool.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/records/AllianceType.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/records/GameOptions.h"
#include "game/session/LocalPlayerNews.h"
#include "game/session/achievements/Achievements.h"
#include "game/session/events/GameEventSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using enum AchievementType;
using testing::ElementsAre;
using testing::IsEmpty;

/// The game's achievements over a galaxy of the game's players: the local user plays slot 0 against computer players
/// in slots 1 to 3, on two teams.
class AchievementsTest : public PlayersTest
{
protected:
    // The hook runs in the callback given to the base class, after the entity classes are
    // registered, so a derived fixture can alter the data files before the body below loads from
    // them. The callback holds the parameter by reference and is therefore valid only while this
    // constructor runs.
    explicit AchievementsTest(const std::function<void()>& beforeLoading = {})
        : PlayersTest([&] {
              RegisterEntityClasses(EntityPool::Get());
              if (beforeLoading)
                  beforeLoading();
          })
    {
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        GameEventSystem::LoadDefinitions();
        AddPlayers();
        // Closing every slot first leaves only the four opened below in the game, whatever the
        // defaults of a setup are.
        for (PlayerSetupSlot& slot : setup.slots)
            slot.status = PlayerSetupSlotStatus::Closed;
        setup.slots[0].status = PlayerSetupSlotStatus::Human;
        // A fixed race keeps HasWonAsRandom out of reach; the test of a win turns this on to earn
        // it.
        setup.slots[0].isRaceRandom = false;
        for (int index = 1; index <= 3; ++index)
        {
            setup.slots[index].status = PlayerSetupSlotStatus::AI;
            setup.slots[index].teamIndex = 1;
        }
        ApplySetup();
        LocalPlayer::Get().SetIndex(0);
        achievements.Initialize();
        news.Install(GetGalaxy());
    }

    // The body runs before the members are destroyed, so the news is taken out of the galaxy while
    // both still exist. The local player is a singleton that outlives the fixture, so its index is
    // reset for the next test.
    ~AchievementsTest() override
    {
        LocalPlayerNews::Uninstall(GetGalaxy());
        LocalPlayer::Get().SetIndex(LocalPlayer::none);
    }

    void ApplySetup() { GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup); }

    // Sets the clock straight to the tick instead of playing up to it, so ticks in between are
    // never checked. Tick 500 goes with a time of 5.0.
    void CheckAt(int tick)
    {
        GameClock::Get().Reset(tick, tick * 0.01);
        achievements.Update();
    }

    // The result follows the order of EnumValues, so an ElementsAre expectation has to list its
    // types in that order.
    std::vector<AchievementType> Completed() const
    {
        std::vector<AchievementType> completed;
        for (const AchievementType type : EnumValues<AchievementType>())
            if (achievements.IsCompleted(type))
                completed.push_back(type);
        return completed;
    }

    static std::filesystem::path GetFile() { return FilePath(Achievements::GetFilePath()).ToNative(); }

    PlayerSetup setup;
    // Achievements follows later changes of this flag: a test turns it off after construction and
    // expects achievements to be disabled. It must be declared before the members that are given
    // it.
    bool isGameRunning = true;
    // Members are built in order of declaration: the events are handed to the achievements, and
    // both to the news, so these three lines can't be reordered.
    GameEventSystem events{GetGalaxy(), isGameRunning};
    Achievements achievements{GetGalaxy(), events, isGameRunning};
    LocalPlayerNews news{events, achievements};
};

TEST_F(AchievementsTest, AnAwardIsToldOnceAndSavedAtOnce)
{
    EXPECT_THAT(Completed(), IsEmpty());
    EXPECT_THAT(ReadWholeFile(GetFile()), testing::HasSubstr("Version 8\nHasWonAsTech FALSE\n"))
        << "a missing file is written from the flags";

    achievements.Award(HasKilledPirates);
    const GameEvents& told = events.GetEvents(GameEventCategory::Default);
    ASSERT_EQ(told.GetCount(), 1);
    EXPECT_EQ(told[0].id, GameEventType::AchievementCompleted);
    // The event carries the enum value as a plain index, from which the type can be recovered.
    EXPECT_EQ(told[0].achievementIndex, int(HasKilledPirates));
    EXPECT_EQ(ToUtf8(told[0].contextString.View()), "Achievement completed: Pirate Bane");
    EXPECT_EQ(ToUtf8(told[0].detailText.View()), "Destroy more than 50 pirate ships.");
    EXPECT_THAT(ReadWholeFile(GetFile()), testing::HasSubstr("\nHasKilledPirates TRUE\n"));

    // With the file deleted, a second save would show as the file coming back.
    std::filesystem::remove(GetFile());
    achievements.Award(HasKilledPirates);
    EXPECT_EQ(told.GetCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(GetFile())) << "nothing new to save";
    // One completed achievement out of 63; this number has to change when an achievement is added
    // or removed.
    EXPECT_FLOAT_EQ(achievements.GetCompletedFraction(), 1.0f / 63.0f);
}

TEST_F(AchievementsTest, AFileOfAnotherVersionStartsOver)
{
    achievements.Award(HasWonAsTech);
    const std::string saved = ReadWholeFile(GetFile());
    // Only the version number differs from what was saved, with HasWonAsTech still TRUE in the
    // text, so the lost flag can only come from the version check.
    WriteWholeFile(GetFile(), Replace(saved, "Version 8", "Version 7"));
    // A second object over the same file, never initialised, so its flags come from Load alone.
    Achievements reloaded(GetGalaxy(), events, isGameRunning);
    reloaded.Load();
    EXPECT_FALSE(reloaded.IsCompleted(HasWonAsTech));
    EXPECT_THAT(ReadWholeFile(GetFile()), testing::HasSubstr("Version 8\nHasWonAsTech FALSE\n"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("is of version 7, not 8: it is kept as")));

    // The untouched text loads into the same object, which shows that Load can be repeated and
    // that the flag was readable all along.
    WriteWholeFile(GetFile(), saved);
    reloaded.Load();
    EXPECT_TRUE(reloaded.IsCompleted(HasWonAsTech));
}

TEST_F(AchievementsTest, DescriptionsShowTheirThresholds)
{
    struct Case
    {
        AchievementType type;
        const char* text;
    };
    // The first three texts contain a threshold filled in as a number or a percentage; the last
    // has none and must come through unchanged.
    const Case cases[] = {
        {HasBuiltSquads, "Own more than 30 squads at once."},
        {HasGivenCredits, "Give 5000 credits to other players."},
        {HasUsedCulture, "Hold 50% of the galaxy's culture."},
        {HasWonAsTech, "Win a game as the Tech race."},
    };
    for (const Case& test : cases)
        EXPECT_EQ(ToUtf8(achievements.GetAchievementDescriptionText(test.type).View()), test.text);
    EXPECT_EQ(ToUtf8(achievements.GetAchievementNameText(HasWonAsTech).View()), "Engineers' Triumph");
}

TEST_F(AchievementsTest, OnlyAGameOfTwoTeamsThatIsNoPreviewOrTutorialCounts)
{
    struct Case
    {
        const char* what;
        std::array<int, 4> teams; ///< Of slots 0 to 3.
        bool isEnabled;
    };
    // A team of -1 is a player alone. The order of the slots matters: one lone player and three on
    // team 0 don't count when the lone one is in slot 0, but do when it is in slot 1.
    const Case cases[] = {
        {"two teams", {0, 1, 1, 1}, true},
        {"everyone alone", {-1, -1, -1, -1}, false},
        {"one team", {0, 0, 0, 0}, false},
        {"one team after a player alone", {-1, 0, 0, 0}, false},
        {"a player alone after a team", {0, -1, 0, 0}, true},
    };
    for (const Case& test : cases)
    {
        // All four slots are written for each case, so no team is carried over from the case
        // before.
        for (int index = 0; index < 4; ++index)
            setup.slots[index].teamIndex = test.teams[index];
        ApplySetup();
        EXPECT_EQ(achievements.AreAchievementsEnabled(), test.isEnabled) << test.what;
    }

    // The last case left the teams at 0, -1, 0, 0, which counted, so the flag alone disables
    // achievements here.
    isGameRunning = false;
    setup.slots[0].teamIndex = 0;
    ApplySetup();
    EXPECT_FALSE(achievements.AreAchievementsEnabled()) << "no game";
}

TEST_F(AchievementsTest, ChecksRunEveryFiveHundredTicksWhileTheGameIsUndecided)
{
    IPlayer& local = GetPlayer(0);
    Entity& victim = CreateOwned("FrigateTechLight", 1);
    Entity& killer = CreateOwned("FrigateTechLight", 0);
    // The same victim is recorded again and again, since the statistic counts recorded kills and
    // not distinct entities. The two thresholds differ: 200 frigates are enough at exactly 200,
    // while 50 pirates are not, and it takes 51.
    for (int k = 0; k < 199; ++k)
        PlayerStats::RecordEntityDestroyed(victim, &killer);
    PlayerStats::AddMiscStatForPlayer(&local.GetEntity(), PlayerMiscStat::PiratesKilled, 50.0f);
    CheckAt(500);
    EXPECT_FALSE(achievements.IsCompleted(HasKilledFrigates)) << "199 of 200";
    EXPECT_FALSE(achievements.IsCompleted(HasKilledPirates)) << "50 is not more than 50";

    PlayerStats::RecordEntityDestroyed(victim, &killer);
    PlayerStats::AddMiscStatForPlayer(&local.GetEntity(), PlayerMiscStat::PiratesKilled, 1.0f);
    // Both thresholds are met by now, so only the tick holds the awards back: 999 is no multiple
    // of 500, and 1000 is.
    CheckAt(999);
    EXPECT_FALSE(achievements.IsCompleted(HasKilledFrigates)) << "not a check tick";
    CheckAt(1000);
    EXPECT_TRUE(achievements.IsCompleted(HasKilledFrigates));
    EXPECT_TRUE(achievements.IsCompleted(HasKilledPirates));

    // A cease-fire with a player of the other team, once the game is decided, is no longer looked at.
    local.SetDefeated();
    local.GetAlliance().SetAllianceStatus(1, AllianceType::CeaseFire, true);
    GetPlayer(1).GetAlliance().SetAllianceStatus(0, AllianceType::CeaseFire, true);
    // 1500 is a check tick, so the missing award is due to the defeat and not to the timing.
    CheckAt(1500);
    EXPECT_FALSE(achievements.IsCompleted(HasFormedAllianceCeaseFire));
}

TEST_F(AchievementsTest, AlliancesCountOnlyWhileTheTeamsAreNotLocked)
{
    // 1 - index pairs player 0 with 1 and player 1 with 0, so the cease-fire stands on both sides.
    for (const int index : {0, 1})
        GetPlayer(index).GetAlliance().SetAllianceStatus(1 - index, AllianceType::CeaseFire, true);
    GameOptions locked;
    locked.areTeamsLocked = true;
    GetGalaxy().SetGameOptions(locked);
    CheckAt(0);
    EXPECT_FALSE(achievements.IsCompleted(HasFormedAllianceCeaseFire)) << "locked teams";

    GetGalaxy().SetGameOptions(GameOptions());
    CheckAt(500);
    EXPECT_TRUE(achievements.IsCompleted(HasFormedAllianceCeaseFire));
    EXPECT_FALSE(achievements.IsCompleted(HasFormedAlliancePeaceTreaty)) << "a cease-fire alone";
}

TEST_F(AchievementsTest, AWinAwardsTheRaceTheRestraintAndTheStrongAIsBeatenAlone)
{
    for (const int index : {1, 2, 3})
        setup.slots[index].aiDifficulty = PlayerAIDifficulty::Hard;
    // Two Hard opponents and one Unfair reach the award for three, so both difficulties count as
    // strong.
    setup.slots[2].aiDifficulty = PlayerAIDifficulty::Unfair;
    setup.slots[0].isRaceRandom = true;
    ApplySetup();
    Entity& frigate = CreateOwned("FrigateTechLight", 0);
    // Recording a frigate gives the player something built that is no capital ship, squad or
    // tactical module, so the three awards for restraint must survive it.
    PlayerStats::RecordEntityCreated(frigate);

    // No check tick is run: the awards must follow from the win itself.
    GetPlayer(0).SetWon();
    EXPECT_THAT(Completed(),
                ElementsAre(HasWonAsTech, HasWonAsRandom, HasWonAgainst1AI, HasWonAgainst2AI, HasWonAgainst3AI,
                            HasWonWithNoCapitalShips, HasWonWithNoSquads, HasWonWithNoTacticalModules));
}

TEST_F(AchievementsTest, AnAllyAtPeaceTakesTheWinsAgainstAIsAway)
{
    setup.slots[1].aiDifficulty = PlayerAIDifficulty::Hard;
    ApplySetup();
    GetPlayer(0).GetAlliance().SetAllianceStatus(2, AllianceType::CeaseFire, true);
    GetPlayer(2).GetAlliance().SetAllianceStatus(0, AllianceType::CeaseFire, true);
    // Called directly instead of winning the game, which would also award the race and the
    // restraint and leave the list not empty. The Hard player in slot 1 would count if player 2
    // were not at peace with the local one.
    achievements.CheckWinAgainstAI();
    EXPECT_THAT(Completed(), IsEmpty());
}

/// Without the file of definitions: every threshold is 0, so the checks that need one are left out.
class AchievementsWithoutDefinitionsTest : public AchievementsTest
{
protected:
    // The path is relative, so it is resolved against the working directory at the time the
    // callback runs.
    AchievementsWithoutDefinitionsTest()
        : AchievementsTest(
              [] { std::filesystem::remove(std::filesystem::path("GameInfo") / "AchievementsDef.AchievementsDef"); })
    {}
};

TEST_F(AchievementsWithoutDefinitionsTest, NoThresholdIsReachedByNothing)
{
    EXPECT_FALSE(achievements.HasDefinitions());
    // Nothing has been built, killed, colonized or given, so every count is 0; a plain comparison
    // of 0 with a threshold of 0 would award them all.
    CheckAt(0);
    for (const AchievementType type : {HasBuiltSquads, HasKilledFrigates, HasColonizedPlanets, HasGivenCredits})
        EXPECT_FALSE(achievements.IsCompleted(type)) << AchievementTypeToString(type);
    // What needs no threshold may still be awarded, under the empty texts of the missing file.
    for (const std::string& error : TakeErrors())
        EXPECT_THAT(error, testing::HasSubstr("Failed to find StringID: ''"));
}

} // namespace
} // namespace Velk
