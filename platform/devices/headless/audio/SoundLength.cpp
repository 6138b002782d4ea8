/*
 * Works out from the container's headers how many seconds a WAV or Ogg Vorbis file lasts, without
 * decoding its audio. For WAV it divides the size of the data chunk by the byte rate, and for Ogg
 * the highest sample position of the pages by the sample rate in the first page. Both ways walk
 * the file with a ByteReader of their own and give nullopt when a needed part is absent or cut
 * short.
 */
#include "platform/devices/headless/audio/SoundLength.h"

#include "platform/devices/ByteReader.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace Velk
{
namespace
{

constexpr std::string_view waveFileTag = "RIFF";
constexpr std::string_view oggPageTag = "OggS";

std::uint32_t ReadWaveBytesPerSecond(ByteReader format)
{
    constexpr int encodingChannelsAndRateSize = 8;
    format.Skip(encodingChannelsAndRateSize);
    return format.Read32();
}

std::optional<double> MeasureWave(ByteReader reader)
{
    reader.ReadTag();
    reader.Read32(); // The file's size, which the chunks tell better.
    if (reader.ReadTag() != "WAVE")
        return std::nullopt;

    std::uint32_t bytesPerSecond = 0;
    while (!reader.HasRunOut())
    {
        const std::string_view tag = reader.ReadTag();
        const std::uint32_t size = reader.Read32();
        // Reading the body also moves past it, so chunks of other kinds are skipped. A data chunk
        // counts only once the format has given a byte rate and only if it lies wholly in the
        // file: 88200 bytes at 44100 a second last 2 seconds.
        const auto chunk = reader.ReadBytes(size);
        if (tag == "fmt ")
            bytesPerSecond = ReadWaveBytesPerSecond(ByteReader(chunk));
        else if (tag == "data" && bytesPerSecond > 0 && !reader.HasRunOut())
            return double(size) / bytesPerSecond;
        reader.Skip(size % 2); // Chunks begin at even offsets.
    }
    return std::nullopt;
}

struct OggPage
{
    std::int64_t samplesSoFar = 0; ///< Negative on a page in which no packet ends.
    std::span<const std::uint8_t> body;
};

std::optional<OggPage> ReadOggPage(ByteReader& reader)
{
    constexpr int versionAndFlagsSize = 2;
    constexpr int serialSequenceAndChecksumSize = 12;
    if (reader.ReadTag() != oggPageTag)
        return std::nullopt;

    OggPage page;
    reader.Skip(versionAndFlagsSize);
    page.samplesSoFar = std::int64_t(reader.Read64());
    reader.Skip(serialSequenceAndChecksumSize);
    // A count byte comes first, then that many sizes, whose sum is the size of the body: 255, 255
    // and 10 make 520 bytes.
    const auto segmentSizes = reader.ReadBytes(reader.Read8());
    page.body = reader.ReadBytes(std::accumulate(segmentSizes.begin(), segmentSizes.end(), 0));
    return reader.HasRunOut() ? std::nullopt : std::optional(page);
}

/// 0 when the packet does not introduce a Vorbis stream.
std::uint32_t ReadVorbisSampleRate(ByteReader packet)
{
    constexpr std::string_view signature = "\1vorbis";
    constexpr int versionAndChannelsSize = 5;
    if (!std::ranges::equal(packet.ReadBytes(signature.size()), signature))
        return 0;
    packet.Skip(versionAndChannelsSize);
    return packet.Read32();
}

std::optional<double> MeasureOgg(ByteReader reader)
{
    const std::optional<OggPage> firstPage = ReadOggPage(reader);
    // A rate of 0 stands for a missing page as well as for another kind of stream, and must not
    // reach the division below.
    const std::uint32_t sampleRate = firstPage ? ReadVorbisSampleRate(ByteReader(firstPage->body)) : 0;
    if (sampleRate == 0)
        return std::nullopt;

    std::int64_t sampleCount = 0;
    while (reader.GetRemainingCount() > 0)
    {
        const std::optional<OggPage> page = ReadOggPage(reader);
        if (!page)
            return std::nullopt;
        // Taking the maximum passes over the negative positions of pages in which no packet ends.
        sampleCount = std::max(sampleCount, page->samplesSoFar);
    }
    return double(sampleCount) / sampleRate;
}

} // namespace

std::optional<double> MeasureSoundLength(std::span<const std::uint8_t> bytes)
{
    const ByteReader reader(bytes);
    // A temporary reader takes the tag, so the one handed on still stands at the first byte.
    return ByteReader(bytes).ReadTag() == waveFileTag ? MeasureWave(reader) : MeasureOgg(reader);
}

} // namespace Velk
