#pragma once

#include "engine/foundation/files/FilePath.h"
#include "engine/media/sound/SoundSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/ManualGameTime.h"
#include "tests/support/SoundFiles.h"

#include <vector>

namespace Velk
{

/// A sound system on the silent device, in a game whose time the test sets.
class SoundFixture : public EngineTest
{
protected:
    /// Loads the sounds and lets the volumes rise to their settings.
    void Load(const TestSounds& testSounds)
    {
        WriteSoundFiles(testSounds);
        sounds.LoadSoundData();
        UpdateTimes(150);
    }

    void UpdateTimes(int frameCount)
    {
        for (int frame = 0; frame < frameCount; ++frame)
            sounds.Update();
    }

    void UpdateAfter(double seconds)
    {
        AdvanceTime(seconds);
        sounds.Update();
    }

    /// The names of what the device is playing, oldest first.
    std::vector<DynamicString> GetHeard() const
    {
        std::vector<DynamicString> names;
        for (const auto& channel : devices.audio.GetChannels())
            names.push_back(GetFileNameWithoutExtension(channel.path));
        return names;
    }

    SilentAudioDevice::ChannelState GetChannel(int index = 0) const { return devices.audio.GetChannels().at(index); }
    int GetVolume(int index = 0) const { return GetChannel(index).settings.volume; }

    HeadlessDevices devices;
    ManualGameTime gameTime;
    SoundSystem& sounds = SoundSystem::Get();
    Settings& settings = Settings::Get();
};

} // namespace Velk
