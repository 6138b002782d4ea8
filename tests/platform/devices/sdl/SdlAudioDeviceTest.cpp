#include "engine/foundation/text/Utf.h"
#include "platform/devices/sdl/audio/SdlAudioDevice.h"
#include "tests/platform/devices/sdl/OggFile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MediaFiles.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <thread>
#include <vector>

namespace Velk
{
namespace
{

constexpr int toneFramesPerSecond = 22050;

/// A mono WAV file of a sine tone at 16 bits.
std::string MakeToneFile(double seconds)
{
    std::string samples;
    const auto frameCount = int(std::lround(seconds * toneFramesPerSecond));
    for (int frame = 0; frame < frameCount; ++frame)
    {
        const double wave = std::sin(2.0 * std::numbers::pi * 440.0 * frame / toneFramesPerSecond);
        samples += ToLittleEndian(std::uint16_t(std::int16_t(std::lround(wave * 16000.0))), 2);
    }
    const auto chunk = [](std::string_view tag, const std::string& body) {
        return std::string(tag) + ToLittleEndian(body.size(), 4) + body;
    };
    const std::string format = ToLittleEndian(1, 2) + ToLittleEndian(1, 2) + ToLittleEndian(toneFramesPerSecond, 4) +
                               ToLittleEndian(toneFramesPerSecond * 2, 4) + ToLittleEndian(2, 2) +
                               ToLittleEndian(16, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

/// SDL's disk driver writes what it would play into a file, here at many times the speed of real time. It writes a
/// buffer every few milliseconds for as long as the device is open, so a test that hangs fills the disk no faster
/// than a few megabytes a second.
class SdlAudioDeviceTest : public EngineTest
{
protected:
    SdlAudioDeviceTest()
    {
        outputPath = workingFolder.GetPath() / "Output.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", outputPath.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "10", 1);
    }

    /// Waits, a while at most, for the device's thread to play what it was given.
    static void WaitUntil(const std::function<bool()>& isDone)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isDone() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }

    std::uintmax_t GetOutputFrames() const { return std::filesystem::file_size(outputPath) / (2 * sizeof(float)); }

    /// How long the output was not silent, from its first sound to its last, in frames.
    std::size_t MeasureSound() const
    {
        std::ifstream file(outputPath, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        std::size_t first = samples.size();
        std::size_t last = 0;
        for (std::size_t sample = 0; sample < samples.size(); ++sample)
        {
            if (std::abs(samples[sample]) > 0.01f)
            {
                first = std::min(first, sample / 2);
                last = sample / 2;
            }
        }
        return first <= last ? last - first + 1 : 0;
    }

    std::filesystem::path outputPath;
};

TEST_F(SdlAudioDeviceTest, PlaysASampleForTheLengthOfItsFile)
{
    WriteWholeFile("Tone.wav", MakeToneFile(0.5));
    {
        SdlAudioDevice audio;
        ASSERT_TRUE(audio.IsOpen()) << ToUtf8(audio.GetErrorText());
        const auto clip = audio.LoadSample(u"Tone.wav");
        ASSERT_TRUE(clip);

        const AudioChannel channel = audio.Play(*clip, {});
        ASSERT_NE(channel, AudioChannel::None);
        WaitUntil([&] { return !audio.IsPlaying(channel); });
        EXPECT_FALSE(audio.IsPlaying(channel));
        EXPECT_EQ(audio.GetPlayPosition(channel), 0.0);
        // The buffer that held the end is written once it has been mixed.
        const std::uintmax_t framesAtEnd = GetOutputFrames();
        WaitUntil([&] { return GetOutputFrames() > framesAtEnd + 4096; });
    }
    // At the device's rate, which it was granted as asked.
    EXPECT_NEAR(double(MeasureSound()) / 44100.0, 0.5, 0.01);
}

TEST_F(SdlAudioDeviceTest, StreamsOggVorbisMusicForTheLengthOfItsFile)
{
    WriteWholeFile("Music.ogg", MakeOggToneFile(0.75));
    {
        SdlAudioDevice audio;
        ASSERT_TRUE(audio.IsOpen());
        const auto stream = audio.OpenStream(u"Music.ogg");
        ASSERT_TRUE(stream);
        const AudioChannel channel = audio.Play(*stream, {});
        WaitUntil([&] { return !audio.IsPlaying(channel); });
        EXPECT_FALSE(audio.IsPlaying(channel));
        const std::uintmax_t framesAtEnd = GetOutputFrames();
        WaitUntil([&] { return GetOutputFrames() > framesAtEnd + 4096; });
    }
    EXPECT_NEAR(double(MeasureSound()) / 44100.0, 0.75, 0.01);
}

TEST_F(SdlAudioDeviceTest, ALoopPlaysUntilItIsStoppedAndBadFilesSayWhy)
{
    WriteWholeFile("Tone.wav", MakeToneFile(0.05));
    WriteWholeFile("Noise.wav", "RIFF-not-a-wave");
    {
        SdlAudioDevice audio;
        ASSERT_TRUE(audio.IsOpen());
        const auto clip = audio.LoadSample(u"Tone.wav");
        ASSERT_TRUE(clip);

        const AudioChannel channel = audio.Play(*clip, {.isLooping = true});
        const std::uintmax_t framesAtStart = GetOutputFrames();
        WaitUntil([&] { return GetOutputFrames() > framesAtStart + 44100; });
        EXPECT_TRUE(audio.IsPlaying(channel));
        EXPECT_EQ(audio.CountChannelsInUse(), 1);
        audio.Stop(channel);
        EXPECT_FALSE(audio.IsPlaying(channel));
        EXPECT_EQ(audio.CountChannelsInUse(), 0);
        const std::uintmax_t framesAtStop = GetOutputFrames();
        WaitUntil([&] { return GetOutputFrames() > framesAtStop + 44100; });

        EXPECT_FALSE(audio.LoadSample(u"Noise.wav"));
        EXPECT_THAT(ToUtf8(audio.GetErrorText()), testing::HasSubstr("Noise.wav"));
        EXPECT_FALSE(audio.OpenStream(u"Missing.ogg"));
        EXPECT_THAT(ToUtf8(audio.GetErrorText()), testing::HasSubstr("Missing.ogg"));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Missing.ogg")));
    }
    // It sounded for the second that it looped, and was silent for the second after it stopped, each within the one
    // buffer that the driver had mixed before the start or the stop and wrote after it.
    const double seconds = double(MeasureSound()) / 44100.0;
    const double bufferSeconds = 1024.0 / 44100.0;
    EXPECT_GT(seconds, 1.0 - bufferSeconds);
    EXPECT_LT(seconds, double(GetOutputFrames()) / 44100.0 - 1.0 + bufferSeconds);
}

} // namespace
} // namespace Velk
