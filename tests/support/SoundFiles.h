#pragma once

// The sound data of a test, with a silent file for each sound:
//
//     WriteSoundFiles({.effects = {{.name = "BUTTONPRESS", .type = "UI"}}});
//     SoundSystem::Get().LoadSoundData();
//     SoundSystem::Get().Update(); // Nothing starts before the first frame.

#include <string>
#include <vector>

namespace Velk
{

class SilentAudioDevice;

struct TestTrack
{
    std::string name;
    float actionLevel = 0.0f;
    float actionRange = 0.25f;
    float emotionLevel = 0.0f;
    float emotionRange = 1.0f;
    double length = 60.0; ///< Seconds.
};

struct TestEffect
{
    std::string name;
    std::string type = "Effect";
    bool is3D = false;
    int priority = 0;
    float threshold = 0.0f;
    float minAttenuationDist = 0.0f;
    int maxNumPlayingSimultaneously = 100;
    bool isLooping = false;
    bool isResident = false;
    float minRespawnTime = 0.0f;
    float fadeInTime = 0.0f;
    float fadeOutTime = 0.0f;
    std::string alternateGroup = "";
};

/// Each effect and each line of dialogue lasts a second.
struct TestSounds
{
    std::vector<TestTrack> music = {};
    std::vector<TestEffect> effects = {};
    std::vector<std::string> dialogue = {};
};

/// Into the working folder. A sound's file is "Sound/<name>.wav".
void WriteSoundFiles(const TestSounds& sounds);

/// A sound for each event of the user interface, loaded and ready to play; the sounds of the data in the working
/// folder, such as the units' answers and the music, stay known, each silent.
void LoadUISounds();

/// The names of the sounds that hold a channel of the device, which stop then.
std::vector<std::string> TakePlayedSounds(const SilentAudioDevice& device);

} // namespace Velk
