/*
 * Turns the bytes of WAV and Ogg Vorbis files into interleaved float samples at the mixer's rate.
 * DecodeSound gives a whole sound and SoundStream gives it piece by piece. Each leans on the
 * other: DecodeSound reads Ogg through a stream, and a stream holds a WAV file decoded whole. The
 * first bytes choose the path, so this hand-over happens at most once. For Ogg, libvorbisfile
 * reads the stream's own bytes through the memory callbacks, and Refill decodes a piece into the
 * pending buffer, which Read drains.
 */
#include "platform/devices/sdl/audio/SoundDecoder.h"

#include "engine/foundation/text/Utf.h"
#include "platform/devices/sdl/audio/SoundFormat.h"

#include <SDL2/SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace Velk
{
namespace
{

constexpr int vorbisFramesPerRead = 4096;
constexpr int framesPerConversion = 4096;

bool BeginsWith(std::span<const std::uint8_t> file, std::string_view tag)
{
    return file.size() >= tag.size() && std::memcmp(file.data(), tag.data(), tag.size()) == 0;
}

std::size_t ReadMemory(void* target, std::size_t size, std::size_t count, void* source)
{
    auto& file = *static_cast<MemoryFile*>(source);
    // Reading and seeking both keep the offset within the file, so this subtraction cannot wrap.
    const std::size_t bytes = std::min(size * count, file.bytes.size() - file.offset);
    std::memcpy(target, file.bytes.data() + file.offset, bytes);
    file.offset += bytes;
    // Counts whole items, as fread does: with 30 bytes left, a request for ten items of 4 bytes
    // copies all 30 and returns 7.
    return size ? bytes / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int origin)
{
    auto& file = *static_cast<MemoryFile*>(source);
    const ogg_int64_t base = origin == SEEK_CUR   ? ogg_int64_t(file.offset)
                             : origin == SEEK_END ? ogg_int64_t(file.bytes.size())
                                                  : 0;
    // Landing exactly on the end is allowed, which libvorbisfile needs to find the file's length.
    // A refused seek leaves the offset alone.
    if (base + offset < 0 || base + offset > ogg_int64_t(file.bytes.size()))
        return -1;
    file.offset = std::size_t(base + offset);
    return 0;
}

long TellMemory(void* source)
{
    return long(static_cast<MemoryFile*>(source)->offset);
}

// There is no close callback, because the bytes belong to the stream, which frees them itself.
constexpr ov_callbacks memoryCallbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};

/// Converts a whole sound at once, which keeps every frame of it.
std::optional<DecodedSound> Convert(std::span<const std::uint8_t> samples, SDL_AudioFormat sourceFormat,
                                    int sourceChannels, int sourceRate, MixFormat format)
{
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, sourceFormat, Uint8(sourceChannels), sourceRate, AUDIO_F32SYS,
                          MixFormat::channelCount, format.framesPerSecond) < 0)
        return std::nullopt;
    // SDL converts in place, so the buffer must hold the largest size the data reaches on the way:
    // len_mult times the input.
    std::vector<std::uint8_t> buffer(samples.size() * std::size_t(std::max(conversion.len_mult, 1)));
    std::copy(samples.begin(), samples.end(), buffer.begin());
    conversion.buf = buffer.data();
    conversion.len = int(samples.size());
    if (conversion.needed && SDL_ConvertAudio(&conversion) != 0)
        return std::nullopt;
    // Only a conversion sets len_cvt. Samples that already fit pass through: 800 bytes stay 800,
    // which makes 200 floats or 100 stereo frames.
    const int convertedBytes = conversion.needed ? conversion.len_cvt : conversion.len;
    DecodedSound sound;
    sound.samples.resize(std::size_t(convertedBytes) / sizeof(float));
    std::memcpy(sound.samples.data(), buffer.data(), sound.samples.size() * sizeof(float));
    return sound;
}

std::optional<DecodedSound> DecodeWave(std::span<const std::uint8_t> file, MixFormat format, DynamicString& error)
{
    SdlSoundFormat waveFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the reader, also on failure.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1, &waveFormat, &buffer, &length))
    {
        error = DynamicString(ToUtf16(SDL_GetError()));
        return std::nullopt;
    }
    std::optional<DecodedSound> sound =
        Convert({buffer, length}, waveFormat.format, waveFormat.channels, waveFormat.freq, format);
    // Convert has copied the samples by now, so SDL's buffer can go whether or not it succeeded.
    SDL_FreeWAV(buffer);
    if (!sound)
        error = u"The WAV file's format cannot be converted.";
    return sound;
}

/// Interleaves what libvorbisfile gives channel by channel.
void Interleave(float** channels, int channelCount, int frames, std::vector<float>& samples)
{
    samples.resize(std::size_t(frames) * channelCount);
    for (int frame = 0; frame < frames; ++frame)
    {
        // In stereo, frame 3 of channel 1 lands at index 3 * 2 + 1 = 7.
        for (int channel = 0; channel < channelCount; ++channel)
            samples[std::size_t(frame) * channelCount + channel] = channels[channel][frame];
    }
}

} // namespace

std::optional<DecodedSound> DecodeSound(std::span<const std::uint8_t> file, MixFormat format, DynamicString& error)
{
    if (BeginsWith(file, "RIFF"))
        return DecodeWave(file, format, error);
    if (!BeginsWith(file, "OggS"))
    {
        error = u"The file is neither WAV nor Ogg Vorbis.";
        return std::nullopt;
    }

    const std::vector<std::uint8_t> copy(file.begin(), file.end());
    std::unique_ptr<SoundStream> stream = SoundStream::Open(copy, format, error);
    if (!stream)
        return std::nullopt;
    DecodedSound sound;
    std::vector<float> chunk(std::size_t(framesPerConversion) * MixFormat::channelCount);
    // Read returns 0 only at the end. The last chunk may be short, so just the frames read are
    // appended.
    while (const int frames = stream->Read(chunk))
        sound.samples.insert(sound.samples.end(), chunk.begin(), chunk.begin() + frames * MixFormat::channelCount);
    return sound;
}

std::unique_ptr<SoundStream> SoundStream::Open(std::vector<std::uint8_t> file, MixFormat format, DynamicString& error)
{
    std::unique_ptr<SoundStream> stream(new SoundStream());
    stream->format = format;
    if (!BeginsWith(file, "OggS"))
    {
        stream->whole = DecodeSound(file, format, error);
        return stream->whole ? std::move(stream) : nullptr;
    }

    stream->file.bytes = std::move(file);
    stream->vorbis = std::make_unique<OggVorbis_File>();
    // The stream stays where it is, so the decoder may keep a pointer to its file.
    if (ov_open_callbacks(&stream->file, stream->vorbis.get(), nullptr, 0, memoryCallbacks) != 0)
    {
        // The open failed, so the destructor must find no decoder to clear.
        stream->vorbis.reset();
        error = u"The Ogg file holds no Vorbis stream that can be read.";
        return nullptr;
    }
    const vorbis_info* info = ov_info(stream->vorbis.get(), -1);
    stream->sourceChannels = info->channels;
    stream->sourceRate = int(info->rate);
    // Built only to learn now, rather than in mid-play, whether SDL can convert this format;
    // Refill has Convert build its own.
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_F32SYS, Uint8(info->channels), int(info->rate), AUDIO_F32SYS,
                          MixFormat::channelCount, format.framesPerSecond) < 0)
    {
        error = u"The Ogg Vorbis file's format cannot be converted.";
        return nullptr;
    }
    return stream;
}

SoundStream::~SoundStream()
{
    if (vorbis)
        ov_clear(vorbis.get());
}

int SoundStream::Read(std::span<float> samples)
{
    const int wantedFrames = int(samples.size()) / MixFormat::channelCount;
    if (whole)
    {
        const auto frames = int(std::min<std::int64_t>(wantedFrames, whole->GetFrameCount() - wholePosition));
        std::copy_n(whole->samples.begin() + wholePosition * MixFormat::channelCount, frames * MixFormat::channelCount,
                    samples.begin());
        wholePosition += frames;
        return frames;
    }

    std::size_t filled = 0;
    // Asked for 2048 floats with 500 pending, this copies the 500, refills and takes up to 1548 of
    // the next piece; the rest waits for the next call. Fewer frames than asked for come back only
    // when the file has ended.
    while (filled < samples.size() && (pendingOffset < pending.size() || Refill()))
    {
        const std::size_t count = std::min(samples.size() - filled, pending.size() - pendingOffset);
        std::copy_n(pending.begin() + std::ptrdiff_t(pendingOffset), count, samples.begin() + std::ptrdiff_t(filled));
        pendingOffset += count;
        filled += count;
    }
    return int(filled) / MixFormat::channelCount;
}

/// Decodes and converts the next piece; false once the file has given all. A stream at another rate than the device's
/// is resampled a piece at a time.
bool SoundStream::Refill()
{
    while (!isFileEnded)
    {
        float** channels = nullptr;
        int section = 0;
        const long frames = ov_read_float(vorbis.get(), &channels, vorbisFramesPerRead, &section);
        // A hole in the stream is passed over; the end, or damage that cannot be, ends it.
        if (frames == OV_HOLE)
            continue;
        if (frames <= 0)
        {
            isFileEnded = true;
            break;
        }
        Interleave(channels, sourceChannels, int(frames), interleaved);
        const auto bytes =
            std::span(reinterpret_cast<const std::uint8_t*>(interleaved.data()), interleaved.size() * sizeof(float));
        std::optional<DecodedSound> piece = Convert(bytes, AUDIO_F32SYS, sourceChannels, sourceRate, format);
        // Empty pieces are skipped, so that true means samples are pending.
        if (!piece || piece->samples.empty())
            continue;
        // Replacing the buffer loses nothing, as Read refills only once it is used up.
        pending = std::move(piece->samples);
        pendingOffset = 0;
        return true;
    }
    return false;
}

void SoundStream::Seek(double seconds)
{
    if (whole)
    {
        // At 44100 frames a second, 1.5 seconds is frame 66150. A time past the end lands on the
        // end, where Read gives 0.
        wholePosition =
            std::clamp<std::int64_t>(std::int64_t(seconds * format.framesPerSecond), 0, whole->GetFrameCount());
        return;
    }
    ov_time_seek(vorbis.get(), std::max(seconds, 0.0));
    // Samples decoded before the jump would otherwise be heard first.
    pending.clear();
    pendingOffset = 0;
    // Lets a stream that has run out be read again, as when the mixer loops it.
    isFileEnded = false;
}

} // namespace Velk
