/*
 * Checks a sound device that plays nothing aloud but keeps its channels by the test's clock, which
 * AdvanceTime moves. Clips come from files that a test writes first, Play gives a channel for one
 * playing of a clip, and later calls name that channel. The last test covers the measuring of a
 * file's length, which works on bytes alone.
 */
#include "platform/devices/headless/audio/SilentAudioDevice.h"
#include "platform/devices/headless/audio/SoundLength.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MediaFiles.h"

#include <gmock/gmock.h>

#include <string>

namespace Velk
{
namespace
{

using namespace std::string_literals;

class SilentAudioDeviceTest : public EngineTest
{
protected:
    SilentAudioDeviceTest() { WriteWholeFile("Two.wav", MakeWaveFile(2.0)); }

    AudioChannel Play(const AudioClip& clip, int priority = 0, bool isLooping = false)
    {
        return audio.Play(clip, {.priority = priority, .isLooping = isLooping, .position = {}});
    }

    SilentAudioDevice audio;
};

std::string MakeOggPage(std::int64_t samplesSoFar, const std::string& body)
{
    // The body's length goes into a single byte, and in Ogg a value of 255 says that the packet
    // goes on, so a body must be shorter than that.
    return "OggS\0\0"s + ToLittleEndian(samplesSoFar, 8) + std::string(12, '\0') + '\1' + char(body.size()) + body;
}

TEST_F(SilentAudioDeviceTest, ChannelsEndLoopAndPauseByTheClock)
{
    const auto sample = audio.LoadSample(u"Two.wav");
    const AudioChannel once = Play(*sample);
    const AudioChannel looping = Play(*sample, 0, true);
    const AudioChannel paused = Play(*sample);

    AdvanceTime(1.5);
    audio.SetPaused(paused, true);
    EXPECT_TRUE(audio.IsPlaying(once));
    AdvanceTime(0.5);
    EXPECT_FALSE(audio.IsPlaying(once));

    AdvanceTime(3.0);
    // Pausing a paused channel again must not move its position, which stays at 1.5.
    audio.SetPaused(paused, true);
    audio.SetVolume(looping, 300);
    audio.SetPosition(looping, {1, 2, 3});
    const auto channels = audio.GetChannels();
    ASSERT_EQ(channels.size(), 2u);
    // Five seconds of a looping sound of two seconds: 5 - 2 * 2 = 1. The ended channel is no
    // longer listed, so the looping one comes first.
    EXPECT_EQ(channels[0].playPosition, 1.0);
    EXPECT_EQ(channels[0].settings.volume, 255);
    EXPECT_EQ(channels[0].settings.position, (Vector3{1, 2, 3}));
    EXPECT_EQ(channels[1].playPosition, 1.5);

    audio.SetPaused(paused, false);
    // Half a second was left at the pause, so the sound must still play just before that has
    // passed and end when it has.
    AdvanceTime(0.499);
    EXPECT_TRUE(audio.IsPlaying(paused));
    AdvanceTime(0.001);
    EXPECT_EQ(audio.CountChannelsInUse(), 1);
}

TEST_F(SilentAudioDeviceTest, AnEndedChannelNeverNamesAnotherSound)
{
    auto sample = audio.LoadSample(u"Two.wav");
    const AudioChannel first = Play(*sample);
    audio.Stop(first);
    const AudioChannel second = Play(*sample);
    // The old channel value must stay without effect, even if the second sound now uses the place
    // that the first one left.
    audio.Stop(first);
    EXPECT_TRUE(audio.IsPlaying(second));

    // Destroying a clip ends the channels that play it.
    sample = nullptr;
    EXPECT_FALSE(audio.IsPlaying(second));
    EXPECT_EQ(audio.CountClips(), 0);
}

TEST_F(SilentAudioDeviceTest, OnlyASampleOfLowerPriorityGivesUpItsChannel)
{
    const auto sample = audio.LoadSample(u"Two.wav");
    const auto stream = audio.OpenStream(u"Two.wav");
    audio.SetChannelCount(3);
    const AudioChannel music = Play(*stream, 0);
    const AudioChannel high = Play(*sample, 9);
    const AudioChannel low = Play(*sample, 5);

    // An equal priority does not push out the sample at 5.
    EXPECT_EQ(Play(*sample, 5), AudioChannel::None);
    EXPECT_EQ(audio.GetErrorText(), u"No channel is free");
    // Takes the channel of the sample at 5. The stream has the lower priority of 0 but keeps its
    // channel, since it is no sample.
    EXPECT_NE(Play(*sample, 10), AudioChannel::None);
    EXPECT_FALSE(audio.IsPlaying(low));
    EXPECT_TRUE(audio.IsPlaying(music));

    // With no channel free, a stream played again takes over from its own earlier playing.
    EXPECT_NE(Play(*stream, 0), AudioChannel::None);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(high));
}

TEST_F(SilentAudioDeviceTest, SaysWhyAFileCannotBePlayed)
{
    WriteWholeFile("Noise.wav", "not a sound");
    EXPECT_EQ(audio.LoadSample(u"Noise.wav"), nullptr);
    EXPECT_EQ(audio.GetErrorText(), u"Damaged or unsupported sound file");
    EXPECT_EQ(audio.OpenStream(u"Missing.ogg"), nullptr);
    EXPECT_EQ(audio.GetErrorText(), u"The file cannot be read");
}

TEST(SoundLengthTest, MeasuresWholeFilesAndRefusesCutOnes)
{
    // Puts a chunk of another kind before the sound's own, to be stepped over. Its size of 3 is
    // odd, so a padding byte follows that the size does not count.
    const std::string wave = MakeWaveFile(0.01).insert(12, "LIST\3\0\0\0odd\0"s);
    const std::string oggHeader = MakeOggPage(0, "\1vorbis\0\0\0\0\2"s + ToLittleEndian(44100, 4));
    const std::string lastPage = MakeOggPage(66150, "end");
    // The page at -1 gives no position and must be passed over. The last page sets the length:
    // 66150 / 44100 = 1.5.
    const std::string ogg = oggHeader + MakeOggPage(-1, "begin") + lastPage;
    EXPECT_EQ(MeasureSoundLength(AsBytes(wave)), 0.01);
    EXPECT_EQ(MeasureSoundLength(AsBytes(ogg)), 1.5);

    for (std::size_t length = 0; length < wave.size(); ++length)
        EXPECT_EQ(MeasureSoundLength(AsBytes(wave.substr(0, length))), std::nullopt) << length;
    // Stops short of cutting the whole last page, since what is left would then end on a page
    // boundary.
    for (std::size_t cut = 1; cut < lastPage.size(); ++cut)
        EXPECT_EQ(MeasureSoundLength(AsBytes(ogg.substr(0, ogg.size() - cut))), std::nullopt) << cut;
}

} // namespace
} // namespace Velk
