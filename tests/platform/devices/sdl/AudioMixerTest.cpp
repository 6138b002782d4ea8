#include "engine/foundation/text/Utf.h"
#include "platform/devices/sdl/audio/AudioMixer.h"
#include "tests/support/MediaFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

constexpr MixFormat format = {.framesPerSecond = 44100};

/// A second of full sound on both sides.
MixSource MakeSample(int soundId)
{
    auto sound = std::make_shared<DecodedSound>();
    sound->samples.assign(std::size_t(2 * format.framesPerSecond), 1.0f);
    return {.soundId = soundId, .sample = std::move(sound)};
}

struct SideLevels
{
    float left = 0.0f;
    float right = 0.0f;
};

/// The sound of a short mix, summed on each side.
SideLevels MixLevels(AudioMixer& mixer)
{
    std::vector<float> output(2 * 256, 0.0f);
    mixer.Mix(output);
    SideLevels levels;
    for (std::size_t frame = 0; frame < output.size(); frame += 2)
    {
        levels.left += std::abs(output[frame]);
        levels.right += std::abs(output[frame + 1]);
    }
    return levels;
}

TEST(AudioMixerTest, AThreeDimensionalSoundIsPannedFromTheListenerAndFadesBeyondItsLeastDistance)
{
    struct Case
    {
        Vector3 position;
        bool isLouderRight;
        bool isLouderLeft;
        bool isFaded;
    };
    const Case cases[] = {
        {{10, 0, 0}, true, false, false},  // to the right, within its distance
        {{-10, 0, 0}, false, true, false}, // to the left
        {{0, 0, 10}, false, false, false}, // straight ahead: as loud on either side
        {{0, 0, 200}, false, false, true}, // ahead, twice its least distance away
        {{200, 0, 0}, true, false, true},
    };
    for (const Case& test : cases)
    {
        AudioMixer mixer(format);
        mixer.Play(MakeSample(1), {.is3D = true, .position = test.position, .minAttenuationDistance = 100.0f});
        const SideLevels levels = MixLevels(mixer);
        const SCOPED_TRACE(::testing::Message() << test.position.x << ", " << test.position.z);
        EXPECT_EQ(levels.right > levels.left * 1.5f, test.isLouderRight);
        EXPECT_EQ(levels.left > levels.right * 1.5f, test.isLouderLeft);

        // Equal power: as loud in the middle as on either side, and half as loud at twice the least distance.
        const float power = levels.left * levels.left + levels.right * levels.right;
        const float fullPower = 2.0f * 256.0f * 256.0f;
        EXPECT_NEAR(power / fullPower, test.isFaded ? 0.25f : 1.0f, 0.01f);
    }
}

TEST(AudioMixerTest, WhenEveryChannelIsTakenTheOldestSampleOfLowestPriorityGivesWayToAHigherOne)
{
    AudioMixer mixer(format);
    // A stream of the lowest priority keeps its channel; the samples above it give way.
    DynamicString error;
    const std::string wave = MakeWaveFile(1.0);
    std::shared_ptr<SoundStream> stream =
        SoundStream::Open(std::vector<std::uint8_t>(wave.begin(), wave.end()), format, error);
    ASSERT_TRUE(stream) << ToUtf8(error);
    const AudioChannel music = mixer.Play({.soundId = 100, .stream = stream}, {.priority = 0});
    std::vector<AudioChannel> samples;
    for (int index = 1; index < AudioMixer::maxChannels; ++index)
        samples.push_back(mixer.Play(MakeSample(index), {.priority = 1}));
    ASSERT_EQ(mixer.CountChannelsInUse(), AudioMixer::maxChannels);

    EXPECT_EQ(mixer.Play(MakeSample(200), {.priority = 1}), AudioChannel::None) << "an equal gives no way";
    const AudioChannel urgent = mixer.Play(MakeSample(201), {.priority = 5});
    EXPECT_NE(urgent, AudioChannel::None);
    EXPECT_TRUE(mixer.IsPlaying(urgent));
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_FALSE(mixer.IsPlaying(samples.front()));
    EXPECT_TRUE(mixer.IsPlaying(samples[1]));
    EXPECT_EQ(mixer.CountChannelsInUse(), AudioMixer::maxChannels);
}

} // namespace
} // namespace Velk
