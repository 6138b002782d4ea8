/*
 * Plays sounds on a silent device and checks which are heard, at what volume and for how long. A
 * request by name or by instance passes a series of checks, among them volume, limits, priority,
 * distance, pause and focus, before it gets a channel. Update then moves fades and volumes on and
 * clears away what has ended. Time moves only when a test advances it, and game time is set
 * separately from the clock, so a pause or a standing game can be told apart from passing seconds.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "engine/media/sound/Sound3D.h"
#include "engine/media/sound/SoundSystem.h"
#include "platform/devices/Devices.h"
#include "tests/engine/media/sound/SoundFixture.h"
#include "tests/support/AllocationCounter.h"

#include <limits>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

// At the default settings a full effect has the volume 0.7 * 255 = 178.5, which is rounded up.
constexpr int fullEffectVolume = 179;

class SoundSystemTest : public SoundFixture
{
protected:
    SoundData* Find(StringView name) { return sounds.FindSoundData(name); }

    void Play(std::initializer_list<StringView> names)
    {
        for (StringView name : names)
            sounds.PlaySound(name);
    }
};

TEST_F(SoundSystemTest, ASoundPlaysToItsEndAndOnlyAResidentOneStaysLoaded)
{
    Load({.effects = {{.name = "Shot"}, {.name = "Click", .isResident = true}}});

    Play({u"Shot", u"Click"});
    // An effect in these files lasts one second: it still sounds at 0.9 and is over at 1.1.
    UpdateAfter(0.9);
    EXPECT_THAT(GetHeard(), ElementsAre(u"Shot", u"Click"));
    EXPECT_EQ(GetVolume(), fullEffectVolume);
    EXPECT_TRUE(sounds.IsPlaying(*Find(u"Shot")));
    EXPECT_EQ(sounds.CountChannelsInUse(), 2);

    UpdateAfter(0.2);
    EXPECT_THAT(sounds.GetPlayingSounds(), IsEmpty());
    // The clip that remains is Click's.
    EXPECT_EQ(devices.audio.CountClips(), 1);
}

TEST_F(SoundSystemTest, TheSixtyFifthSoundWaitsForAnotherToEnd)
{
    Load({.effects = {{.name = "Shot"}, {.name = "Hum", .isLooping = true}}});
    // The device offers more channels than the system will use, so the limit met here is the
    // system's own 64.
    devices.audio.SetChannelCount(100);

    sounds.PlaySound(u"Shot");
    for (int attempt = 0; attempt < 70; ++attempt)
        sounds.PlaySound(u"Hum");
    // Shot holds one of the 64 channels, so 63 of the 70 attempts succeed.
    EXPECT_EQ(Find(u"Hum")->GetPlayingCount(), 63);

    UpdateAfter(1.0);
    Play({u"Hum", u"Hum"});
    // Shot has ended and freed one channel, so only one of the two new attempts gets in.
    EXPECT_EQ(Find(u"Hum")->GetPlayingCount(), 64);
}

TEST_F(SoundSystemTest, ASoundKeepsToItsOwnLimit)
{
    Load({.effects = {{.name = "Shot", .maxNumPlayingSimultaneously = 2}}});

    Play({u"Shot", u"Shot", u"Shot"});
    EXPECT_THAT(GetHeard(), SizeIs(2));

    UpdateAfter(1.0);
    sounds.PlaySound(u"Shot");
    EXPECT_THAT(GetHeard(), SizeIs(1));
}

TEST_F(SoundSystemTest, AStartHoldsBackItsWholeGroupEvenWhileGameTimeStands)
{
    Load({.effects = {{.name = "HitA", .minRespawnTime = 0.5f, .alternateGroup = "Hit"},
                      {.name = "Other", .minRespawnTime = 0.5f, .alternateGroup = "hit"},
                      {.name = "HitB", .minRespawnTime = 0.5f, .alternateGroup = "Hit"}}});
    gameTime.seconds = 40.0f;

    sounds.PlaySound(u"HitB");
    UpdateAfter(0.49);
    Play({u"HitA", u"HitB", u"Other"});
    EXPECT_THAT(GetHeard(), ElementsAre(u"HitB", u"Other"));
    // HitA has not played, yet it carries the start time of HitB: a start is noted for the whole
    // group, in game time. The waiting itself follows the clock, since game time stays at 40
    // throughout.
    EXPECT_EQ(Find(u"HitA")->GetLastStartTime(), 40.0f);

    UpdateAfter(0.02);
    // At 0.51 seconds the wait of 0.5 is over. HitA starts and at once holds back HitB again.
    Play({u"HitA", u"HitB"});
    EXPECT_THAT(GetHeard(), ElementsAre(u"HitB", u"Other", u"HitA"));
}

TEST_F(SoundSystemTest, WhenChannelsRunOutTheLowestPriorityGivesWay)
{
    Load({.effects = {{.name = "Low", .priority = 1}, {.name = "High", .priority = 9}}, .dialogue = {"Ready"}});
    devices.audio.SetChannelCount(2);

    // Ready finds both channels taken and displaces Low, which has the lowest priority. The second
    // Low cannot displace either of the two that remain.
    Play({u"Low", u"High", u"Ready", u"Low"});
    sounds.Update();

    EXPECT_THAT(GetHeard(), ElementsAre(u"High", u"Ready"));
    EXPECT_EQ(Find(u"Low")->GetPlayingCount(), 0);
    EXPECT_EQ(devices.audio.CountClips(), 2);
}

TEST_F(SoundSystemTest, OneLineOfDialoguePlaysAtATime)
{
    Load({.dialogue = {"Ready", "Going"}});

    Play({u"Ready", u"Going"});
    EXPECT_THAT(GetHeard(), ElementsAre(u"Ready"));

    UpdateAfter(1.0);
    // Going has to be asked for again, now that Ready is over.
    sounds.PlaySound(u"Going");
    EXPECT_THAT(GetHeard(), ElementsAre(u"Going"));
}

TEST_F(SoundSystemTest, A3DSoundStartsOnlyWithinItsThreshold)
{
    Load({.effects = {{.name = "Blast", .is3D = true, .threshold = 500.0f, .minAttenuationDist = 80.0f}}});

    sounds.PlaySound3D(u"Blast", {0.0f, 600.0f, 0.0f});
    // The distance is the root of 300² + 400², exactly 500, so the threshold itself still counts
    // as within reach. The first position, at 600, is beyond it.
    sounds.PlaySound3D(u"Blast", {300.0f, 0.0f, 400.0f});

    ASSERT_THAT(GetHeard(), SizeIs(1));
    EXPECT_TRUE(GetChannel().settings.is3D);
    EXPECT_EQ(GetChannel().settings.position.z, 400.0f);
    EXPECT_EQ(GetChannel().settings.minAttenuationDistance, 80.0f);
}

TEST_F(SoundSystemTest, VolumesRiseFromNothingByAStepInEachFrame)
{
    WriteSoundFiles({.effects = {{.name = "Hum", .isLooping = true},
                                 {.name = "Click", .type = "UI"},
                                 {.name = "Odd", .type = "Invalid"}}});
    sounds.LoadSoundData();
    settings.SetFloat(SettingKey::SoundUIVolume, 0.0f);

    // Volumes begin at zero before the first update, and a sound that would be silent is not
    // started at all.
    sounds.PlaySound(u"Hum");
    EXPECT_THAT(GetHeard(), IsEmpty());

    sounds.Update();
    Play({u"Hum", u"Click", u"Odd"});
    ASSERT_THAT(GetHeard(), ElementsAre(u"Hum"));
    // A frame adds 1/150 of the full 255, which is 1.7 and is rounded up to 2. After 75 frames it
    // is 127.5, giving 128, and the rise stops at the setting of 0.7.
    EXPECT_EQ(GetVolume(), 2);

    UpdateTimes(74);
    EXPECT_EQ(GetVolume(), 128);
    UpdateTimes(75);
    EXPECT_EQ(GetVolume(), fullEffectVolume);

    settings.SetFloat(SettingKey::SoundEffectVolume, 0.0f);
    UpdateTimes(150);
    // Hum still holds its channel at volume 0. Silence prevents a start but does not end a sound
    // that is already playing.
    EXPECT_EQ(GetVolume(), 0);
}

TEST_F(SoundSystemTest, ASoundFadesInAndItsFadeOutOutlivesItsOwner)
{
    Load({.effects = {{.name = "Engine", .is3D = true, .isLooping = true, .fadeOutTime = 4.0f}}});
    {
        Sound3D engine(Find(u"Engine"));
        ASSERT_TRUE(sounds.StartInstance(engine, 2.0f, 255.0f));
        EXPECT_EQ(GetVolume(), 1);
        UpdateAfter(1.0);
        // The fade runs from 1 to 255, so half of the 2 seconds gives 1 + 254 / 2 = 128.
        EXPECT_EQ(engine.GetVolume(), 128.0f);
        UpdateAfter(5.0);
        EXPECT_EQ(GetVolume(), fullEffectVolume);

        engine.SetPosition({7.0f, 0.0f, 0.0f});
        sounds.StopWithFadeOut(engine);
        // The instance lets go of the sound as soon as the fade begins, and the system carries the
        // fade on alone. That is why a second stop changes nothing and why the owner may be
        // destroyed.
        EXPECT_FALSE(engine.IsPlaying());

        sounds.StopWithFadeOut(engine);
        EXPECT_THAT(sounds.GetPlayingSounds(), SizeIs(1));
    }

    UpdateAfter(3.0);
    // After 3 of the 4 seconds a quarter is left: 178.5 / 4 = 44.6, rounded up. The position set
    // before the stop stays with the channel.
    EXPECT_EQ(GetVolume(), 45);
    EXPECT_EQ(GetChannel().settings.position.x, 7.0f);

    UpdateAfter(1.0);
    EXPECT_THAT(GetHeard(), IsEmpty());
    EXPECT_EQ(devices.audio.CountClips(), 0);
}

TEST_F(SoundSystemTest, AFadeOutOfNoSensibleLengthEndsAtOnce)
{
    Load({.effects = {{.name = "Hum", .isLooping = true}}});
    SoundStereo hum(Find(u"Hum"));

    using Limits = std::numeric_limits<float>;
    // NaN fails every comparison, and dividing 255 by the smallest denormal overflows a float, so
    // neither can be handled like an ordinary length. Each must end within the next update, as
    // zero and negative times do.
    for (const float time : {0.0f, -1.0f, Limits::infinity(), Limits::quiet_NaN(), Limits::denorm_min()})
    {
        ASSERT_TRUE(sounds.StartInstance(hum, 0.0f, 255.0f));
        sounds.StopWithFadeOut(hum, time);
        UpdateAfter(0.001);
        EXPECT_THAT(GetHeard(), IsEmpty()) << time;
    }
}

TEST_F(SoundSystemTest, AnInstanceGivesUpItsChannelWhenRestartedChangedOrDestroyed)
{
    Load({.effects = {{.name = "Hum", .maxNumPlayingSimultaneously = 1, .isLooping = true}, {.name = "Shot"}}});
    {
        SoundStereo sound(Find(u"Hum"));
        EXPECT_TRUE(sounds.StartInstance(sound, 0.0f, 255.0f));
        // Hum may play only once, so this start succeeds only if the instance gives up its own
        // channel first.
        EXPECT_TRUE(sounds.StartInstance(sound, 0.0f, 255.0f));
        EXPECT_THAT(GetHeard(), ElementsAre(u"Hum"));

        sound.SetData(Find(u"Shot"));
        // The change of data has already released Hum, so Shot is heard alone.
        EXPECT_TRUE(sounds.StartInstance(sound, 0.0f, 255.0f));
        EXPECT_THAT(GetHeard(), ElementsAre(u"Shot"));
    }
    EXPECT_THAT(GetHeard(), IsEmpty());
    EXPECT_THAT(sounds.GetPlayingSounds(), IsEmpty());
}

TEST_F(SoundSystemTest, ATrackThatIsStartedAgainTakesOverAtItsVolume)
{
    Load({.music = {{.name = "March"}}});
    SoundStereo first(Find(u"March"));
    SoundStereo second(Find(u"March"));

    sounds.StartInstance(first, 0.0f, 100.0f);
    // The same track is already playing at 100. The second instance takes it over at that volume,
    // instead of fading in from the bottom over 5 seconds, and the first loses it.
    sounds.StartInstance(second, 5.0f, 255.0f);

    EXPECT_FALSE(first.IsPlaying());
    EXPECT_EQ(second.GetVolume(), 100.0f);
    EXPECT_THAT(GetHeard(), ElementsAre(u"March"));
    EXPECT_EQ(Find(u"March")->GetPlayingCount(), 1);
}

TEST_F(SoundSystemTest, APauseHoldsEverythingButMusicAndTheInterface)
{
    Load({.music = {{.name = "March"}},
          .effects = {{.name = "Shot", .fadeInTime = 0.5f}, {.name = "Click", .type = "UI"}},
          .dialogue = {"Ready"}});
    sounds.PlaySound(u"Shot");

    gameTime.isPaused = true;
    sounds.Update();
    Play({u"Shot", u"Ready", u"Click", u"March"});
    // The one Shot is the one from before the pause. The second Shot and Ready are refused, while
    // the interface and the music still start.
    EXPECT_THAT(GetHeard(), ElementsAre(u"Shot", u"Click", u"March"));

    UpdateAfter(5.0);
    EXPECT_THAT(GetHeard(), ElementsAre(u"Shot", u"March"));
    // The fade of Shot is held along with the sound, so five seconds later it is still at its
    // first volume.
    EXPECT_EQ(GetVolume(), 1);

    gameTime.isPaused = false;
    // This update resumes Shot, so that the second that follows counts towards its length.
    sounds.Update();
    UpdateAfter(1.0);
    EXPECT_THAT(GetHeard(), ElementsAre(u"March"));
}

TEST_F(SoundSystemTest, NothingStartsWhileMutedOrWithoutTheFocus)
{
    Load({.effects = {{.name = "Shot"}}});

    sounds.SetMuted(true);
    sounds.PlaySound(u"Shot");
    sounds.SetMuted(false);
    devices.window.ChangeFocus(false);
    sounds.Update();
    sounds.PlaySound(u"Shot");
    EXPECT_THAT(GetHeard(), IsEmpty());

    settings.SetBool(SettingKey::SoundStopWhenWindowLosesFocus, false);
    sounds.PlaySound(u"Shot");
    // One sound only: the requests refused while muted and without focus are dropped, not kept for
    // later.
    EXPECT_THAT(GetHeard(), SizeIs(1));
}

TEST_F(SoundSystemTest, StoppingCanSpareTheMusic)
{
    Load({.music = {{.name = "March"}}, .effects = {{.name = "Click", .type = "UI"}}, .dialogue = {"Ready"}});
    Play({u"Click", u"March", u"Ready"});

    sounds.StopAllNonMusicSounds();
    EXPECT_THAT(GetHeard(), ElementsAre(u"March"));

    // Only sets a flag. The next update stops everything, music included, and clears the flag.
    sounds.RequestStopAll();
    sounds.Update();
    EXPECT_THAT(GetHeard(), IsEmpty());
    EXPECT_FALSE(sounds.IsStopAllRequested());
}

TEST_F(SoundSystemTest, OnlyTheFirstUnknownNameIsReported)
{
    Load({.effects = {{.name = "Shot"}}});

    // A silent lookup leaves no error and does not use up the one report, which goes to "shot".
    // Names are compared with their case, so that is not Shot.
    EXPECT_EQ(sounds.FindSoundData(u"Quiet", IfMissing::StaySilent), nullptr);
    Play({u"shot", u"Other"});

    EXPECT_THAT(TakeErrors(), ElementsAre("Sound not found: shot"));
}

TEST_F(SoundSystemTest, ASampleThatCannotBeLoadedIsReportedButAStreamIsNot)
{
    Load({.music = {{.name = "March"}}, .effects = {{.name = "Shot"}, {.name = "Gone"}}});
    // The files are spoiled after loading the data, which works because a sample is read only when
    // it is played.
    WriteWholeFile(workingFolder / "Sound/Shot.wav", "RIFF");
    WriteWholeFile(workingFolder / "Sound/March.wav", "RIFF");
    std::filesystem::remove(workingFolder / "Sound/Gone.wav");

    Play({u"Shot", u"March", u"Gone"});

    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(testing::StartsWith("AudioSystem: LoadSample Failure: Damaged"),
                                                EndsWith("Shot.wav\n")),
                                          "AudioSystem: LoadSample Failure: File not found : Gone.wav\n"));
    EXPECT_THAT(sounds.GetPlayingSounds(), IsEmpty());
    EXPECT_EQ(Find(u"Shot")->GetPlayingCount(), 0);
}

TEST_F(SoundSystemTest, WithoutADeviceTheDataLoadAndNothingStarts)
{
    Devices::Get().audio = nullptr;
    // Loading also runs 150 updates, so these must cope with a missing device too.
    Load({.effects = {{.name = "Shot"}}});

    SoundStereo shot(Find(u"Shot"));
    EXPECT_NE(shot.GetData(), nullptr);
    EXPECT_FALSE(sounds.StartInstance(shot, 0.0f, 255.0f));
}

TEST_F(SoundSystemTest, TheHoverSoundPlaysWhenTheCursorComesToAButton)
{
    Load({.effects = {{.name = "BUTTONHOVER", .type = "UI"}}});
    // Time stands still in this test, so sounds do not end and the count grows by one with each
    // new hover.
    const auto countSoundsAfter = [&](SoundSystem::HoverKey key) {
        sounds.SetHoveredWindow(key);
        sounds.UpdateHoverSound();
        return GetHeard().size();
    };

    EXPECT_EQ(countSoundsAfter(this), 1u);
    EXPECT_EQ(countSoundsAfter(this), 1u);
    // An empty key means that the cursor is over no button. Coming back to the same button
    // afterwards sounds again, and 0 is a key like any other.
    EXPECT_EQ(countSoundsAfter({}), 1u);
    EXPECT_EQ(countSoundsAfter(this), 2u);
    EXPECT_EQ(countSoundsAfter(0), 3u);

    sounds.PlayUISoundEvent(UISoundEvent(4));
    sounds.SetUISoundsEnabled(false);
    EXPECT_EQ(countSoundsAfter(this), 3u);
}

TEST_F(SoundSystemTest, MovingSoundsAreRefreshedInEveryFiftiethFrame)
{
    struct : MovingSoundSource
    {
        void UpdateMovingSounds() override { ++count; }
        int count = 0;
    } refreshes;
    sounds.SetMovingSoundSource(&refreshes);

    UpdateTimes(149);
    // The refreshes fall in frames 50 and 100; frame 150 is not reached.
    EXPECT_EQ(refreshes.count, 2);
}

TEST_F(SoundSystemTest, TheStressTestPlays3DSoundsAndLeavesTheSimulationAlone)
{
    Load({.effects = {{.name = "Flat"}, {.name = "Blast", .is3D = true, .maxNumPlayingSimultaneously = 2}}});
    const RandomStream simulation = RandomStreams::Get().simulation;
    sounds.SetMuted(true);

    // Loading ran 150 updates, so these lead to 179 and the stress test stays quiet. The next
    // makes 180, and it plays.
    UpdateTimes(29);
    sounds.PlayStressTest();
    EXPECT_THAT(GetHeard(), IsEmpty());

    sounds.Update();
    sounds.PlayStressTest();
    // Flat is passed over because it is not a 3D sound, and Blast stops at its own limit of 2.
    // Muting does not hold the stress test back.
    EXPECT_THAT(GetHeard(), ElementsAre(u"Blast", u"Blast"));
    EXPECT_TRUE(RandomStreams::Get().simulation == simulation);
}

TEST_F(SoundSystemTest, PlayingAResidentSoundAllocatesNothing)
{
    Load({.effects = {{.name = "Shot", .isResident = true}}});
    // The first play loads the clip, so the loop measures only repeated plays. Each round waits a
    // second for the shot before it to end.
    sounds.PlaySound(u"Shot");

    const AllocationCounter allocations;
    for (int shot = 0; shot < 100; ++shot)
    {
        UpdateAfter(1.0);
        sounds.PlaySound(u"Shot");
    }
    EXPECT_EQ(allocations.GetCount(), 0);
    EXPECT_THAT(GetHeard(), SizeIs(1));
}

} // namespace
} // namespace Velk
