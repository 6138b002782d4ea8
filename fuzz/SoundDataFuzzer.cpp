// Sound data come from mods, so any bytes must be safe to load as each of the files, and what loads safe to play.

#include "engine/media/sound/SoundSystem.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "platform/devices/Devices.h"
#include "platform/devices/headless/audio/SilentAudioDevice.h"

#include <string>
#include <string_view>

namespace Velk
{
namespace
{

// Writes the input as all three sound tables and as the music table, loads them on a silent audio
// device, and plays each sound in the pool both flat and at a position. Loading the tables again
// must then leave the device without a single clip.
void CheckFile(std::string_view bytes)
{
    // Static, so the file is read once per process and not for each input.
    static const std::string waveFile = ReadWholeFile(GetSourcePath("fuzz/corpus/MediaFileFuzzer/sound.wav"));

    // Declared before the engine so that it is destroyed after it, as the engine's devices hold
    // its address.
    SilentAudioDevice audio;
    const FuzzEngine engine;
    Devices::Get().audio = &audio;
    // A real sound under a one-letter name, which an input can easily refer to.
    engine.WriteFile("Sound/a", waveFile);
    for (const char* name :
         {"SoundMusic.sounddata", "SoundEffects.sounddata", "SoundDialogue.sounddata", "Game.musicdata"})
        engine.WriteFile(std::string("GameInfo/") + name, bytes);

    SoundSystem& sounds = SoundSystem::Get();
    sounds.LoadSoundData();
    MusicSystem::Get().LoadMusicData();
    sounds.Update();

    const SoundDataPool& pool = sounds.GetSoundDataPool();
    Require(pool.GetCount() <= SoundDataPool::capacity, "the table keeps to its capacity");
    for (int index = 0; index < pool.GetCount(); ++index)
    {
        sounds.PlaySound(pool[index].name);
        sounds.PlaySound3D(pool[index].name, {1.0f, 0.0f, 0.0f});
        // Updating after each pair gives the system a chance to deal with those sounds before the
        // next ones start.
        sounds.Update();
    }

    sounds.LoadSoundData();
    Require(audio.CountClips() == 0, "a reload lets go of every file");
}

} // namespace
} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckFile(Velk::AsBytes(data, size));
    return 0;
}
