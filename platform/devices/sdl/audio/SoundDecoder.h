#pragma once

#include "engine/foundation/text/DynamicString.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct OggVorbis_File;

namespace Velk
{

/// Sound as the mixer takes it: 32-bit floats, two channels interleaved, at the device's rate.
struct MixFormat
{
    static constexpr int channelCount = 2;
    int framesPerSecond = 0;
};

/// A whole sound in the mix format.
struct DecodedSound
{
    std::vector<float> samples;
    std::int64_t GetFrameCount() const { return std::int64_t(samples.size()) / MixFormat::channelCount; }
};

/// Decodes a WAV or Ogg Vorbis file whole. Nothing, with the reason, when it is neither or is damaged.
std::optional<DecodedSound> DecodeSound(std::span<const std::uint8_t> file, MixFormat format, DynamicString& error);

/// A file in memory, as the Vorbis decoder reads it.
struct MemoryFile
{
    std::vector<std::uint8_t> bytes;
    std::size_t offset = 0;
};

/// An Ogg Vorbis file decoded as it plays, or another sound that is decoded whole and played from memory.
class SoundStream
{
public:
    static std::unique_ptr<SoundStream> Open(std::vector<std::uint8_t> file, MixFormat format, DynamicString& error);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// Fills up to the count of frames; fewer only at the end.
    int Read(std::span<float> samples);

    /// Goes back to a time from the start.
    void Seek(double seconds);

private:
    SoundStream() = default;
    bool Refill();

    MixFormat format;
    MemoryFile file;
    std::unique_ptr<OggVorbis_File> vorbis;
    int sourceChannels = 0;
    int sourceRate = 0;
    bool isFileEnded = false;
    std::vector<float> interleaved;
    std::vector<float> pending; ///< Converted, and not yet read.
    std::size_t pendingOffset = 0;

    // A sound that is not Ogg Vorbis.
    std::optional<DecodedSound> whole;
    std::int64_t wholePosition = 0;
};

} // namespace Velk
