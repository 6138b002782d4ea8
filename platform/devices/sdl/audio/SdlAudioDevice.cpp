/*
 * Runs SDL's audio output and guards the mixer that feeds it. SDL calls MixInto on a thread of its
 * own, so the methods that touch the mixer's voices hold a Lock, which keeps the callback out
 * meanwhile. A failed start leaves the device id at 0 and the mixer null, which is why methods
 * check IsOpen before they use the mixer. Clips hold only a weak reference to the mixer and may
 * outlive the device.
 */
#include "platform/devices/sdl/audio/SdlAudioDevice.h"

#include "engine/foundation/text/Format.h"
#include "platform/devices/MediaFile.h"
#include "platform/devices/sdl/audio/AudioMixer.h"
#include "platform/devices/sdl/audio/SoundFormat.h"

#include <SDL2/SDL.h>

#include <utility>

namespace Velk
{
namespace
{

constexpr int preferredFramesPerSecond = 44100;
// At 44100 frames a second, one buffer lasts about 23 ms.
constexpr int framesPerBuffer = 1024;

} // namespace

/// Stops its channels when it goes, if the device is still there.
class SdlAudioDevice::Clip final : public AudioClip
{
public:
    Clip(std::weak_ptr<AudioMixer> mixer, std::uint32_t deviceId, MixSource source)
        : mixer(std::move(mixer)), deviceId(deviceId), source(std::move(source))
    {}

    ~Clip() override
    {
        // The shared pointer keeps the mixer alive to the end of this block. It is null once the
        // device is gone, and the voices went with the mixer.
        if (const std::shared_ptr<AudioMixer> liveMixer = mixer.lock())
        {
            const Lock lock(deviceId);
            liveMixer->StopSound(source.soundId);
        }
    }

    const MixSource& GetSource() const { return source; }

private:
    std::weak_ptr<AudioMixer> mixer;
    std::uint32_t deviceId = 0;
    MixSource source;
};

SdlAudioDevice::Lock::Lock(std::uint32_t deviceId) : deviceId(deviceId)
{
    SDL_LockAudioDevice(deviceId);
}

SdlAudioDevice::Lock::~Lock()
{
    SDL_UnlockAudioDevice(deviceId);
}

SdlAudioDevice::SdlAudioDevice() : library(SdlLibrary::Audio)
{
    if (!library.IsOpen())
    {
        errorText = library.GetError();
        return;
    }
    mixer = std::make_shared<AudioMixer>(MixFormat{preferredFramesPerSecond});
    SdlSoundFormat wanted = {};
    wanted.freq = preferredFramesPerSecond;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = MixFormat::channelCount;
    wanted.samples = framesPerBuffer;
    wanted.callback = MixInto;
    // SDL keeps this raw pointer for the callback, so the mixer must stay at this address until
    // the device closes; the obtained format is therefore assigned into the same object.
    wanted.userdata = mixer.get();
    SdlSoundFormat obtained = {};
    // Only the rate may differ from what was asked, so the callback can rely on float samples and
    // the fixed channel count.
    deviceId = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (deviceId == 0)
    {
        errorText = GetSdlError();
        mixer.reset();
        return;
    }
    *mixer = AudioMixer(MixFormat{obtained.freq});
    // A device opens paused, so the callback first runs after this call, when the mixer has the
    // obtained rate.
    SDL_PauseAudioDevice(deviceId, 0);
}

SdlAudioDevice::~SdlAudioDevice()
{
    // Closing ends the callback before the mixer, which is destroyed after this body, goes away.
    if (deviceId)
        SDL_CloseAudioDevice(deviceId);
}

void SdlAudioDevice::MixInto(void* mixer, std::uint8_t* buffer, int byteCount)
{
    // For example, 8192 bytes are 2048 floats, or 1024 frames of two channels.
    static_cast<AudioMixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), std::size_t(byteCount) / sizeof(float)});
}

std::unique_ptr<AudioClip> SdlAudioDevice::Fail(StringView path, StringView reason)
{
    errorText = Format("'%s': %s.", path, reason);
    return nullptr;
}

std::unique_ptr<AudioClip> SdlAudioDevice::LoadSample(StringView path)
{
    if (!IsOpen())
        return Fail(path, errorText);
    const auto file = ReadMediaFile(path);
    if (!file)
        return Fail(path, u"the file cannot be read");
    DynamicString reason;
    // Decoding needs only the mixer's format, which is settled in the constructor, so no lock is
    // held and playback goes on.
    auto sound = DecodeSound(*file, mixer->GetFormat(), reason);
    if (!sound)
        return Fail(path, reason);
    // Each clip gets an id of its own, even for a file loaded twice, so destroying one clip does
    // not stop the channels of another.
    MixSource source{.soundId = ++nextSoundId, .sample = std::make_shared<DecodedSound>(std::move(*sound))};
    return std::make_unique<Clip>(mixer, deviceId, std::move(source));
}

std::unique_ptr<AudioClip> SdlAudioDevice::OpenStream(StringView path)
{
    if (!IsOpen())
        return Fail(path, errorText);
    auto file = ReadMediaFile(path);
    if (!file)
        return Fail(path, u"the file cannot be read");
    DynamicString reason;
    std::shared_ptr<SoundStream> stream = SoundStream::Open(std::move(*file), mixer->GetFormat(), reason);
    if (!stream)
        return Fail(path, reason);
    MixSource source{.soundId = ++nextSoundId, .sample = nullptr, .stream = std::move(stream)};
    return std::make_unique<Clip>(mixer, deviceId, std::move(source));
}

AudioChannel SdlAudioDevice::Play(const AudioClip& clip, const ChannelSettings& settings)
{
    if (!IsOpen())
        return AudioChannel::None;
    const Lock lock(deviceId);
    // The cast is unchecked: the clip must come from LoadSample or OpenStream.
    const AudioChannel channel = mixer->Play(static_cast<const Clip&>(clip).GetSource(), settings);
    if (channel == AudioChannel::None)
        errorText = u"Every channel plays a sound of the same or a higher priority.";
    return channel;
}

void SdlAudioDevice::SetVolume(AudioChannel channel, int volume)
{
    if (IsOpen())
    {
        const Lock lock(deviceId);
        mixer->SetVolume(channel, volume);
    }
}

void SdlAudioDevice::SetPosition(AudioChannel channel, const Vector3& position)
{
    if (IsOpen())
    {
        const Lock lock(deviceId);
        mixer->SetPosition(channel, position);
    }
}

void SdlAudioDevice::SetPaused(AudioChannel channel, bool isPaused)
{
    if (IsOpen())
    {
        const Lock lock(deviceId);
        mixer->SetPaused(channel, isPaused);
    }
}

void SdlAudioDevice::Stop(AudioChannel channel)
{
    if (IsOpen())
    {
        const Lock lock(deviceId);
        mixer->Stop(channel);
    }
}

// A paused channel still counts as playing, since the mixer looks only at whether the voice has
// ended.
bool SdlAudioDevice::IsPlaying(AudioChannel channel) const
{
    if (!IsOpen())
        return false;
    const Lock lock(deviceId);
    return mixer->IsPlaying(channel);
}

int SdlAudioDevice::CountChannelsInUse() const
{
    if (!IsOpen())
        return 0;
    const Lock lock(deviceId);
    return mixer->CountChannelsInUse();
}

double SdlAudioDevice::GetPlayPosition(AudioChannel channel) const
{
    if (!IsOpen())
        return 0.0;
    const Lock lock(deviceId);
    return mixer->GetPlayPosition(channel);
}

} // namespace Velk
