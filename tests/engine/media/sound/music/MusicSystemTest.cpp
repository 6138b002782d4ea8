/*
 * Runs the music system second by second against a scene whose situation, camera and race themes
 * the tests set. In each update the scene's situation gives the mood, and the system keeps the
 * current track, resumes a place's earlier one or chooses a new one from the listed themes and
 * those of the races. What it chooses is played by the sound system, so the results are read from
 * the silent device. Each place has a context that remembers its track and position.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "tests/engine/media/sound/SoundFixture.h"
#include "tests/support/AllocationCounter.h"

#include <set>
#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int localPlayer = 0;
constexpr int enemy = 1;
constexpr MusicSituation peaceAtHome = {.place = 10};
constexpr MusicSituation battleAtHome = {.place = 10, .weaponFire = 1.0f};
constexpr MusicSituation battleAbroad = {.place = 20, .weaponFire = 1.0f};

// The system holds a pointer to the scene and asks it anew, so changing these fields between
// frames is how a test moves the camera, starts a battle or adds themes.
struct TestScene final : MusicScene
{
    MusicSituation GetSituation() const override { return situation; }
    int GetLocalPlayer() const override { return localPlayer; }
    float GetCameraDistance() const override { return cameraDistance; }
    DynamicString GetPlaceName(int place) const override { return Format("Planet%d", place); }

    RaceMusic GetRaceMusic(int playerIndex) const override
    {
        // Only the enemy has scare themes and announcements, and every other index gets the
        // player's own themes.
        return playerIndex == enemy ? RaceMusic{{}, enemyScareThemes, enemyAnnouncements}
                                    : RaceMusic{ownThemes, {}, {}};
    }

    MusicSituation situation = peaceAtHome;
    // Far enough away that a battle does not raise the volume.
    float cameraDistance = 30000.0f;
    SoundIDVector ownThemes;
    SoundIDVector enemyScareThemes = {SoundID(u"Dread")};
    SoundIDVector enemyAnnouncements = {SoundID(u"Fanfare")};
};

class MusicSystemTest : public SoundFixture
{
protected:
    MusicSystemTest()
    {
        Load({.music = {{.name = "MUSIC_FRONTEND"},
                        {.name = "Calm"},
                        {.name = "Dawn"},
                        {.name = "Dusk"},
                        {.name = "Noon"},
                        {.name = "Stir", .actionLevel = 0.125f, .emotionLevel = 0.5f},
                        {.name = "Battle", .actionLevel = 1.0f},
                        {.name = "Dread", .actionLevel = 0.5f, .actionRange = 0.125f},
                        {.name = "Fanfare", .actionLevel = 1.0f, .length = 5.0}},
              .effects = {{.name = "Shot"}},
              .dialogue = {"Ready"}});
        // Dawn, Dusk, Noon and Stir are left out, so they can be chosen only when a test adds them
        // to the race's themes. Unknown names no sound and is passed over without an error.
        WriteWholeFile(workingFolder / "GameInfo/Game.musicdata", R"(TXT
musicThemeCount 4
musicTheme "Calm"
musicTheme "Unknown"
musicTheme "Battle"
musicTheme "MUSIC_FRONTEND"
)");
        music.LoadMusicData();
        music.SetScene(&scene);
        music.SetAllowMusic(true);
    }

    /// Frames of a second each.
    void Run(int seconds = 1)
    {
        for (int frame = 0; frame < seconds; ++frame)
        {
            gameTime.seconds += 1.0f;
            UpdateAfter(1.0);
            music.Update();
            // The second update passes on what the music has just started or changed, so a test
            // can read it from the device in the same frame. A new track is then at position 0.
            sounds.Update();
        }
    }

    void StartGame(const MusicSituation& situation = peaceAtHome)
    {
        music.SetFrontEndMusic(false);
        LookAt(situation);
    }

    void LookAt(const MusicSituation& situation)
    {
        scene.situation = situation;
        Run();
    }

    TestScene scene;
    MusicSystem& music = MusicSystem::Get();
};

TEST_F(MusicSystemTest, TheMenusHaveALouderThemeOfTheirOwn)
{
    Run(3);
    EXPECT_THAT(GetHeard(), ElementsAre(u"MUSIC_FRONTEND"));
    EXPECT_EQ(GetVolume(), 123); // 0.3 * 0.8 * 2 * 255

    music.ClearContexts();
    Run();
    // The track started at the end of the first frame and has run for three since, so clearing the
    // contexts did not restart it.
    EXPECT_EQ(GetChannel().playPosition, 3.0);

    StartGame();
    Run(2);
    EXPECT_THAT(GetHeard(), ElementsAre(u"Calm"));
    EXPECT_EQ(GetVolume(), 43); // 0.3 * 0.8 * 0.7 * 255

    music.SetFrontEndMusic(true);
    Run();
    EXPECT_THAT(GetHeard(), ElementsAre(u"MUSIC_FRONTEND"));
}

TEST_F(MusicSystemTest, NothingPlaysUnlessMusicIsAllowedAndHasAContext)
{
    // No frame has run yet, so there is no context to play the track in.
    music.PlayTrack(u"Calm");
    EXPECT_THAT(GetHeard(), IsEmpty());

    Run();
    music.SetAllowMusic(false);
    Run();
    music.PlayTrack(u"Calm");
    EXPECT_THAT(GetHeard(), IsEmpty());
}

TEST_F(MusicSystemTest, ATrackThatNoLongerSuitsIsReplacedAfterTwentySeconds)
{
    StartGame();
    // The place stays the same and only the mood changes. That is the case with the twenty-second
    // wait; a change of place can switch tracks at once.
    scene.situation = battleAtHome;
    Run(19);
    EXPECT_THAT(GetHeard(), ElementsAre(u"Calm"));

    Run();
    EXPECT_THAT(GetHeard(), ElementsAre(u"Battle"));
}

TEST_F(MusicSystemTest, EachPlaceTakesUpItsTrackWhereItWasLeftUntilItForgets)
{
    StartGame();
    Run(7);
    LookAt(battleAbroad);
    EXPECT_THAT(GetHeard(), ElementsAre(u"Battle"));

    LookAt(peaceAtHome);
    EXPECT_THAT(GetHeard(), ElementsAre(u"Calm"));
    // The position is the one from the last frame spent at the place. The second that passed in
    // the frame of leaving is not counted, so it is 7 and not 8.
    EXPECT_EQ(GetChannel().playPosition, 7.0);

    LookAt({.place = 30});
    EXPECT_EQ(GetChannel().playPosition, 8.0) << "a track that suits a new place plays on";

    LookAt(battleAbroad);
    // After two minutes away the place no longer knows its position, and Calm begins again at 0.
    Run(121);
    LookAt(peaceAtHome);
    EXPECT_THAT(GetHeard(), ElementsAre(u"Calm"));
    EXPECT_EQ(GetChannel().playPosition, 0.0);
}

TEST_F(MusicSystemTest, AnEndedTrackIsFollowedByAnotherOrElseByItself)
{
    StartGame();
    Run(60);
    // Calm is the only listed theme that suits peace, so it follows itself when its 60 seconds are
    // over.
    EXPECT_THAT(GetHeard(), ElementsAre(u"Calm"));

    scene.ownThemes = {SoundID(u"Dawn")};
    // As soon as there is a second choice, the track that has just ended is not taken again.
    for (StringView expected : {u"Dawn", u"Calm", u"Dawn", u"Calm"})
    {
        Run(60);
        EXPECT_THAT(GetHeard(), ElementsAre(expected));
    }
}

TEST_F(MusicSystemTest, OnlyTheFourBestAreChosenAndNotByTheSimulationsChance)
{
    const RandomStream simulation = RandomStreams::Get().simulation;
    // With Calm there are five candidates. Stir lies furthest from a peaceful mood and so is the
    // one left out.
    scene.ownThemes = {SoundID(u"Stir"), SoundID(u"Dawn"), SoundID(u"Dusk"), SoundID(u"Noon")};
    StartGame();

    std::set<std::u16string> chosen;
    for (int attempt = 0; attempt < 50; ++attempt)
    {
        // Playing Battle first leaves the four free to be chosen in each round, since none of them
        // is then the track being replaced.
        music.PlayTrack(u"Battle");
        music.SkipTrack();
        Run();
        chosen.emplace(GetHeard().at(0).View());
    }
    EXPECT_THAT(chosen, ElementsAre(u"Calm", u"Dawn", u"Dusk", u"Noon"));
    EXPECT_TRUE(RandomStreams::Get().simulation == simulation);
}

TEST_F(MusicSystemTest, CorrelationAddsRecencyToTheDistanceFromTheMood)
{
    scene.ownThemes = {SoundID(u"Dawn"), SoundID(u"Stir"), SoundID(u"Shot")};
    music.SetFrontEndMusic(false);
    gameTime.seconds = 2000.0f;
    sounds.PlaySound(u"Dawn");
    gameTime.seconds = 2900.0f;

    // Without a current track, and with action and emotion both at 0, the two parts of the score
    // can be read off separately. The best match, which has the lowest score, comes first.
    const auto choices = music.CollectValidMusic(nullptr, 0.0f, 0.0f, MusicSystem::ScareThemes::Exclude);

    const auto is = [&](StringView name, float correlation) {
        return testing::FieldsAre(sounds.FindSoundData(name), correlation);
    };
    // Stir is 0.125 away in action and 0.5 in emotion, which counts half: 0.375. Dawn fits exactly
    // but started 900 seconds ago, which adds 0.5. Shot is not music, Battle does not fit, and the
    // menu theme is not offered.
    EXPECT_THAT(choices, ElementsAre(is(u"Calm", 0.0f), is(u"Stir", 0.375f), is(u"Dawn", 0.5f)));
}

TEST_F(MusicSystemTest, AnEnemyBringsItsScareThemesUnlessTheyAreTurnedOff)
{
    // At an action of 0.5 neither Calm, which reaches up to 0.25, nor Battle, which starts at
    // 0.75, is suitable. Only Dread is left.
    StartGame({.place = 20, .scarePlayer = enemy, .weaponFire = 0.5f});
    EXPECT_THAT(GetHeard(), ElementsAre(u"Dread"));

    music.OnGalaxyStarted();
    // Dread would otherwise play on, so it is skipped to force a new choice, which now finds
    // nothing.
    music.SkipTrack();
    Run();
    EXPECT_THAT(GetHeard(), IsEmpty());
}

TEST_F(MusicSystemTest, AnAnnouncementIsHeardOut)
{
    StartGame();
    // Neither call has an effect: -1 is no player, and the scene gives the local player no
    // announcements.
    music.PickAnnouncement(-1);
    music.PickAnnouncement(localPlayer);
    Run();
    EXPECT_THAT(GetHeard(), ElementsAre(u"Calm"));

    music.PickAnnouncement(enemy);
    Run();
    // Picking again while Fanfare plays neither restarts it nor queues it, as Calm follows when
    // its five seconds are up. A change of place does not cut it short either.
    music.PickAnnouncement(enemy);
    LookAt({.place = 30});
    Run(3);
    EXPECT_THAT(GetHeard(), ElementsAre(u"Fanfare"));

    Run();
    EXPECT_THAT(GetHeard(), ElementsAre(u"Calm"));
}

TEST_F(MusicSystemTest, AnAnnouncementCanFollowAnotherWhereNoTrackSuits)
{
    // No track suits this mood, so silence before and after shows that the announcement came and
    // went by itself.
    StartGame({.place = 20, .weaponFire = 0.5f});
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_THAT(GetHeard(), IsEmpty());
        music.PickAnnouncement(enemy);
        Run();
        EXPECT_THAT(GetHeard(), ElementsAre(u"Fanfare"));
        // Ten seconds outlast Fanfare's five, so the next round starts from silence.
        Run(10);
    }
}

TEST_F(MusicSystemTest, TheVolumeRisesNearABattleAndDropsUnderDialogue)
{
    StartGame(battleAtHome);
    EXPECT_FLOAT_EQ(music.GetMusicVolume(), 178.5f);
    scene.cameraDistance = 100.0f;
    EXPECT_FLOAT_EQ(music.GetMusicVolume(), 255.0f);
    scene.cameraDistance = 12500.0f;
    // Halfway between the ordinary 0.7 and the full 1.0: 0.85 * 255 = 216.75.
    EXPECT_FLOAT_EQ(music.GetMusicVolume(), 216.75f);

    Run(3);
    EXPECT_EQ(GetVolume(), 53); // 0.3 * 0.8 * 216.75

    sounds.PlaySound(u"Ready");
    // Dialogue takes away 0.3 of the full volume: 216.75 - 76.5 = 140.25. Without the rise in
    // battle it is 178.5 - 76.5 = 102.
    EXPECT_FLOAT_EQ(music.GetMusicVolume(), 140.25f);
    settings.SetBool(SettingKey::ChangeMusicVolumeInBattle, false);
    EXPECT_FLOAT_EQ(music.GetMusicVolume(), 102.0f);
}

TEST_F(MusicSystemTest, MissingDataAreReportedAndTheMusicGoesOn)
{
    std::filesystem::remove(workingFolder / "GameInfo/Game.musicdata");
    // The load fails and is reported, but the themes read in the constructor stay, which is why
    // Calm still plays.
    music.LoadMusicData();
    StartGame();
    music.PlayTrack(u"Unknown");
    Run();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Game.musicdata"), "Sound not found: Unknown"));
    EXPECT_THAT(GetHeard(), ElementsAre(u"Calm"));
}

TEST_F(MusicSystemTest, ASteadyFrameAllocatesNothing)
{
    StartGame();
    const AllocationCounter allocations;
    // Thirty seconds go past the point where an unsuitable track would be replaced, but not to the
    // end of Calm.
    Run(30);
    EXPECT_EQ(allocations.GetCount(), 0);
}

TEST_F(MusicSystemTest, TheDeveloperPageShowsTheMoodTheContextsAndTheChoices)
{
    // This frame still belongs to the menus and leaves a second context, last visited at game time
    // 1.
    Run();
    StartGame({.place = 10, .localFriendlySupply = 10.0f, .localEnemySupply = 30.0f, .importantSupply = 100.0f});
    // Added only after Calm has started, so Stir appears as a choice and not as the track.
    scene.ownThemes = {SoundID(u"Stir")};
    Run(3);

    DebugTextRender page;
    music.PrintDebugPage(page, true);

    std::vector<DynamicString> lines;
    for (const auto& line : page.GetLines())
        lines.push_back(line.text);
    // Danger is the enemy's share, 30 / (10 + 30) = 0.75, importance is (10 + 30) / 100 = 0.40,
    // and their product is the emotion of 0.30. Stir's score holds 0.075 for action and half of
    // 0.2 for emotion; the rest, close to 1, is recency.
    EXPECT_THAT(lines, ElementsAreArray({
                           u"AllowMusic: True IsPlaying: True",
                           u"ChangeTimer: 3.00 ",
                           u"Local: Yes BestVolume: 0.70",
                           u"Current Action: 0.20 Emotion: 0.30 ",
                           u"Track: Calm IsValid: True ",
                           u"Action  level: 0.00 Range: 0.00 - 0.25",
                           u"Emotion level: 0.00 Range: 0.00 - 1.00",
                           u"Danger: 0.75 Importance: 0.40",
                           u"Action from weaponfire: 0.00 supply: 0.20, fighterZoom: 0.00",
                           u"LocalFriendlySupply: 10 LocalEnemySupply: 30 ImportantSupply: 100",
                           u"",
                           u"**Contexts",
                           u"  Space Track:  Position: 0.0 LastVisited: 1.00 Scare: -1",
                           u"* Planet10 Track: Calm Position: 3.0 LastVisited: 5.00 Scare: -1",
                           u"",
                           u"**Choices",
                           u"* Stir Correlation: 1.17",
                       }));
}

} // namespace
} // namespace Velk
