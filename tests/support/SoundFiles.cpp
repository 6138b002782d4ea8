/*
 * Writes sound tables and matching wave files into the working folder, has the sound system load
 * them, and later reports which sounds are playing. The three table writers share one text
 * builder, which also creates the file of each sound it lists. LoadUISounds goes round in a loop:
 * it reads the tables already there, merges them with the interface events, writes everything back
 * and loads again. The names that come back from the device rest on the file naming used when the
 * tables were written.
 */
#include "tests/support/SoundFiles.h"

#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/sound/SoundData.h"
#include "engine/media/sound/SoundSystem.h"
#include "platform/devices/headless/audio/SilentAudioDevice.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/TestFiles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string_view>

namespace Velk
{
namespace
{

constexpr double sampleLength = 1.0;

/// The text of one sound data file.
class SoundDataText
{
public:
    // The count goes into the header before any entry, so it must equal the number of AddSound
    // calls that follow; two effects give "numEffects 2" and then two "effect" blocks.
    SoundDataText(std::string_view countLabel, std::size_t count)
    {
        text << "TXT\n" << countLabel << ' ' << count << '\n';
    }

    /// Also writes the sound's own file.
    void AddSound(std::string_view label, const std::string& name, double length)
    {
        // The label opens an entry, and the fields added until the next AddSound belong to it.
        text << label << '\n';
        Add("name", name);
        Add("fileName", name + ".wav");
        WriteWholeFile(std::filesystem::current_path() / "Sound" / (name + ".wav"), MakeWaveFile(length));
    }

    // The type of the value picks the format: a std::string is quoted, a bool becomes TRUE or
    // FALSE, and a number stands bare, so 0.25f for actionRange gives "actionRange 0.25". A string
    // literal would match the number overload and lose its quotes, so pass text as std::string.
    void Add(std::string_view label, const std::string& value) { text << '\t' << label << " \"" << value << "\"\n"; }
    void Add(std::string_view label, bool value) { text << '\t' << label << (value ? " TRUE\n" : " FALSE\n"); }
    void Add(std::string_view label, auto number) { text << '\t' << label << ' ' << number << '\n'; }

    void Save(std::string_view fileName) const
    {
        WriteWholeFile(std::filesystem::current_path() / "GameInfo" / fileName, text.str());
    }

private:
    std::ostringstream text;
};

void WriteMusic(const std::vector<TestTrack>& tracks)
{
    SoundDataText text("numMusic", tracks.size());
    for (const TestTrack& track : tracks)
    {
        text.AddSound("music", track.name, track.length);
        text.Add("isLooping", false);
        text.Add("actionLevel", track.actionLevel);
        text.Add("actionRange", track.actionRange);
        text.Add("emotionLevel", track.emotionLevel);
        text.Add("emotionRange", track.emotionRange);
    }
    text.Save("SoundMusic.sounddata");
}

void WriteEffects(const std::vector<TestEffect>& effects)
{
    SoundDataText text("numEffects", effects.size());
    for (const TestEffect& effect : effects)
    {
        text.AddSound("effect", effect.name, sampleLength);
        text.Add("type", effect.type);
        text.Add("is3D", effect.is3D);
        text.Add("priority", effect.priority);
        text.Add("threshold", effect.threshold);
        text.Add("minAttenuationDist", effect.minAttenuationDist);
        text.Add("maxNumPlayingSimultaneously", effect.maxNumPlayingSimultaneously);
        text.Add("isLooping", effect.isLooping);
        text.Add("isResident", effect.isResident);
        text.Add("minRespawnTime", effect.minRespawnTime);
        text.Add("fadeInTime", effect.fadeInTime);
        text.Add("fadeOutTime", effect.fadeOutTime);
        text.Add("alternateGroup", effect.alternateGroup);
    }
    text.Save("SoundEffects.sounddata");
}

void WriteDialogue(const std::vector<std::string>& names)
{
    // Dialogue uses the labels of the effects table and gives just the name and file of each line.
    SoundDataText text("numEffects", names.size());
    for (const std::string& name : names)
        text.AddSound("effect", name, sampleLength);
    text.Save("SoundDialogue.sounddata");
}

} // namespace

void WriteSoundFiles(const TestSounds& sounds)
{
    WriteMusic(sounds.music);
    WriteEffects(sounds.effects);
    WriteDialogue(sounds.dialogue);
}

void LoadUISounds()
{
    TestSounds sounds;
    // These come first with the defaults of TestEffect, so an event has a sound even when the
    // folder holds no tables.
    for (const UISoundEvent event : EnumValues<UISoundEvent>())
        sounds.effects.push_back({.name = std::string(EnumName(event)), .type = "UI"});

    // The sounds that the data of the working folder gives, which its definitions name, stay known by their rules.
    const std::filesystem::path tables = std::filesystem::current_path() / "GameInfo";
    constexpr std::array<std::string_view, 3> tableNames = {"SoundMusic.sounddata", "SoundEffects.sounddata",
                                                            "SoundDialogue.sounddata"};
    // One missing table counts as no data at all: the existing tables are then not read, and just
    // the interface events are written.
    const bool hasData = std::ranges::all_of(
        tableNames, [&](std::string_view table) { return std::filesystem::exists(tables / table); });
    if (hasData)
        SoundSystem::Get().LoadSoundData();
    const SoundDataPool& data = SoundSystem::Get().GetSoundDataPool();
    // Without data the loop ends at once, whatever the pool may hold from an earlier load.
    for (int index = 0; hasData && index < data.GetCount(); ++index)
    {
        const SoundData& entry = data[index];
        const std::string name = ToUtf8(entry.name);
        const bool isUIEvent = std::ranges::any_of(EnumValues<UISoundEvent>(),
                                                   [&](UISoundEvent event) { return name == EnumName(event); });
        // The length isn't taken over, so a track gets the default 60 seconds of TestTrack.
        if (entry.type == SoundType::Music)
            sounds.music.push_back({.name = name,
                                    .actionLevel = entry.actionLevel,
                                    .actionRange = entry.actionRange,
                                    .emotionLevel = entry.emotionLevel,
                                    .emotionRange = entry.emotionRange});
        else if (entry.type == SoundType::Dialogue)
            sounds.dialogue.push_back(name);
        // Music and dialogue have their own tables, and an interface event is already in the list;
        // adding it here would enter its name twice in the effects table.
        if (entry.type == SoundType::Music || entry.type == SoundType::Dialogue || isUIEvent)
            continue;
        sounds.effects.push_back({.name = name,
                                  .type = std::string(EnumName(entry.type)),
                                  .is3D = entry.is3D,
                                  .priority = entry.priority,
                                  .threshold = entry.threshold,
                                  .minAttenuationDist = entry.minAttenuationDist,
                                  .maxNumPlayingSimultaneously = entry.maxNumPlayingSimultaneously,
                                  .isLooping = entry.isLooping,
                                  .minRespawnTime = entry.minRespawnTime,
                                  .alternateGroup = ToUtf8(entry.alternateGroup)});
    }
    // Writing has to wait until the pool has been read, because it targets the same three tables.
    // The second load then makes the system use the merged set.
    WriteSoundFiles(sounds);
    SoundSystem::Get().LoadSoundData();
    SoundSystem::Get().Update();
}

// The device must be the one that the sound system plays on, since the names come from the device
// but the stop goes to the system. A channel playing "Sound/BUTTONPRESS.wav" yields "BUTTONPRESS".
// Names are collected before StopAll, and a sound on two channels is listed twice.
std::vector<std::string> TakePlayedSounds(const SilentAudioDevice& device)
{
    std::vector<std::string> names;
    for (const SilentAudioDevice::ChannelState& channel : device.GetChannels())
        names.push_back(ToUtf8(GetFileNameWithoutExtension(channel.path)));
    SoundSystem::Get().StopAll();
    return names;
}

} // namespace Velk
