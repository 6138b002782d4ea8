/*
 * Encodes a bitmap as a PNG with its own deflate compressor, checksums and chunk writer, and saves
 * the result. EncodePngFile builds the whole file in memory: the signature, the header chunk, one
 * data chunk and the empty end chunk. The pixels first become rows of bytes, Deflate packs these
 * through a BitWriter, and a checksum of the unpacked rows closes the stream. SavePngFile opens
 * its file before it encodes, so a path that cannot be opened costs no compression.
 */
#include "platform/devices/graphics/images/PngFile.h"

#include "engine/foundation/files/File.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace Velk
{
namespace
{

constexpr std::array<std::uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

/// Eight bits a channel of red, green and blue, no palette, no interlacing.
constexpr std::uint8_t bitDepth = 8;
constexpr std::uint8_t truecolor = 2;

constexpr std::uint8_t noFilter = 0;

// The deflate stream: one final block of the fixed Huffman codes, matches found by a table of the last position of
// each three-byte sequence.
constexpr int windowSize = 32768;
// Deflate has no symbol for a shorter match, and HashAt reads this many bytes.
constexpr int minMatch = 3;
constexpr int maxMatch = 258;
constexpr int hashBits = 16;
constexpr int endOfBlock = 256;

// Symbol 257 + i stands for the lengths from lengthBases[i] on, and the extra bits tell which one:
// 20 lies at index 12, base 19, so it is symbol 269 with the value 1 in two extra bits. 258 has an
// entry of its own without extra bits.
constexpr std::array<int, 29> lengthBases = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> lengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distances work the same way: 100 lies at index 13, base 97, with the value 3 in five extra bits.
constexpr std::array<int, 30> distanceBases = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> distanceExtraBits = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

/// Bits go in from the least significant end of each byte; Huffman codes go in from their most significant bit.
class BitWriter
{
public:
    explicit BitWriter(std::vector<std::uint8_t>& bytes) : bytes(bytes) {}

    void WriteBits(std::uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            WriteBit((value >> i) & 1u);
    }

    void WriteCode(std::uint32_t code, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            WriteBit((code >> i) & 1u);
    }

    void Finish()
    {
        // Bits of a partly filled byte that were not written stay 0. Nothing is added when no bits
        // are waiting, so a stream that ends on a full byte gets no extra one.
        if (bitCount > 0)
            bytes.push_back(current);
        current = 0;
        bitCount = 0;
    }

private:
    void WriteBit(std::uint32_t bit)
    {
        current |= std::uint8_t(bit << bitCount);
        if (++bitCount == 8)
            Finish();
    }

    std::vector<std::uint8_t>& bytes;
    std::uint8_t current = 0;
    int bitCount = 0;
};

void WriteLiteralOrLength(BitWriter& writer, int symbol)
{
    // These ranges are the fixed code table of deflate: literal 65 becomes 0x71 in eight bits,
    // literal 200 becomes 0x1C8 in nine, and the end of the block becomes seven zero bits.
    if (symbol < 144)
        writer.WriteCode(0x30 + symbol, 8);
    else if (symbol < 256)
        writer.WriteCode(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        writer.WriteCode(symbol - 256, 7);
    else
        writer.WriteCode(0xC0 + symbol - 280, 8);
}

/// The index of the last base that is not above the value.
template<std::size_t count>
int FindBase(const std::array<int, count>& bases, int value)
{
    // A value below the first base would give -1, so lengths must be at least 3 and distances at
    // least 1.
    return int(std::upper_bound(bases.begin(), bases.end(), value) - bases.begin()) - 1;
}

void WriteMatch(BitWriter& writer, int length, int distance)
{
    const int lengthIndex = FindBase(lengthBases, length);
    WriteLiteralOrLength(writer, endOfBlock + 1 + lengthIndex);
    writer.WriteBits(length - lengthBases[lengthIndex], lengthExtraBits[lengthIndex]);
    const int distanceIndex = FindBase(distanceBases, distance);
    // In a block of fixed codes each distance symbol is simply its own number in five bits.
    writer.WriteCode(distanceIndex, 5);
    writer.WriteBits(distance - distanceBases[distanceIndex], distanceExtraBits[distanceIndex]);
}

std::uint32_t HashAt(std::span<const std::uint8_t> data, std::size_t at)
{
    const std::uint32_t key = std::uint32_t(data[at]) << 16 | std::uint32_t(data[at + 1]) << 8 | data[at + 2];
    // The product wraps at 32 bits and its top hashBits bits become the index, so it always fits
    // the table in Deflate. Different sequences can share an index, which is why Deflate compares
    // the bytes as well.
    return (key * 2654435761u) >> (32 - hashBits);
}

void Deflate(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out)
{
    BitWriter writer(out);
    writer.WriteBits(1, 1); // The final block,
    writer.WriteBits(1, 2); // of the fixed codes.

    // -1 marks an index at which no sequence has been seen yet.
    std::vector<int> lastAt(std::size_t(1) << hashBits, -1);
    std::size_t at = 0;
    while (at < data.size())
    {
        int bestLength = 0;
        int bestDistance = 0;
        if (at + minMatch <= data.size())
        {
            const std::uint32_t hash = HashAt(data, at);
            const int candidate = lastAt[hash];
            lastAt[hash] = int(at);
            // A distance beyond the window cannot be expressed in the stream.
            if (candidate >= 0 && int(at) - candidate <= windowSize)
            {
                // The comparison may run past the current position into the bytes that the match
                // itself stands for, as the decoder copies byte by byte. A long run of one value
                // thus becomes a literal and then matches at distance 1.
                const std::size_t limit = std::min<std::size_t>(maxMatch, data.size() - at);
                std::size_t length = 0;
                while (length < limit && data[candidate + length] == data[at + length])
                    ++length;
                bestLength = int(length);
                bestDistance = int(at) - candidate;
            }
        }
        // A candidate that only shares the hash matches fewer than three bytes, and the current
        // byte then goes out as a literal.
        if (bestLength >= minMatch)
        {
            WriteMatch(writer, bestLength, bestDistance);
            // The positions inside the match enter the table too, so later data can match from the
            // middle of it. The loop stops where fewer than three bytes are left to hash.
            for (std::size_t skipped = at + 1; skipped < at + bestLength && skipped + minMatch <= data.size();
                 ++skipped)
                lastAt[HashAt(data, skipped)] = int(skipped);
            at += bestLength;
        }
        else
            WriteLiteralOrLength(writer, data[at++]);
    }
    // The block needs its end symbol even when there was no data.
    WriteLiteralOrLength(writer, endOfBlock);
    writer.Finish();
}

std::uint32_t Adler32(std::span<const std::uint8_t> data)
{
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data)
    {
        // Reducing at each step keeps both sums below 65521, so each fits its 16-bit half of the
        // result. The second sum takes the first one after its update, which makes the order of
        // the bytes count.
        a = (a + byte) % modulus;
        b = (b + a) % modulus;
    }
    return b << 16 | a;
}

std::uint32_t Crc32(std::span<const std::uint8_t> data)
{
    // The table is built on the first call, and the language lets only one thread build a static
    // local while others wait. Each entry holds what eight single-bit steps do to one byte value,
    // so the loop below can take a whole byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries = {};
        for (std::uint32_t n = 0; n < 256; ++n)
        {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1u ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : data)
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

void AppendChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> body)
{
    AppendBigEndian(out, std::uint32_t(body.size()));
    // The checksum covers the type and the body but not the length before them, so the place where
    // the type begins is kept.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), body.begin(), body.end());
    AppendBigEndian(out, Crc32(std::span(out).subspan(typeAt)));
}

/// Each row behind its filter byte.
std::vector<std::uint8_t> GetRows(const Bitmap& bitmap)
{
    const Size size = bitmap.GetSize();
    std::vector<std::uint8_t> rows;
    // Widening before the multiplication keeps the product out of int.
    rows.reserve(std::size_t(size.height) * (1 + 3 * std::size_t(size.width)));
    for (int y = 0; y < size.height; ++y)
    {
        // PNG wants a filter type before each row; type 0 leaves the bytes as they are.
        rows.push_back(noFilter);
        for (int x = 0; x < size.width; ++x)
        {
            const Pixel pixel = bitmap.At(x, y);
            rows.insert(rows.end(), {pixel.red, pixel.green, pixel.blue});
        }
    }
    return rows;
}

} // namespace

std::vector<std::uint8_t> EncodePngFile(const Bitmap& bitmap)
{
    std::vector<std::uint8_t> file(signature.begin(), signature.end());

    std::vector<std::uint8_t> header;
    AppendBigEndian(header, std::uint32_t(bitmap.GetSize().width));
    AppendBigEndian(header, std::uint32_t(bitmap.GetSize().height));
    // The three zeros are the compression method, the filter method and no interlacing.
    header.insert(header.end(), {bitDepth, truecolor, 0, 0, 0});
    AppendChunk(file, "IHDR", header);

    const std::vector<std::uint8_t> rows = GetRows(bitmap);
    std::vector<std::uint8_t> stream = {0x78, 0x01}; // Deflate with a window of 32 KiB, no dictionary.
    Deflate(rows, stream);
    // The sum is taken over the rows before compression, since a reader checks it against what it
    // has unpacked.
    AppendBigEndian(stream, Adler32(rows));
    AppendChunk(file, "IDAT", stream);
    AppendChunk(file, "IEND", {});
    return file;
}

bool SavePngFile(StringView path, const Bitmap& bitmap)
{
    File file = File::Open(path, FileMode::Write, FileType::Binary);
    if (!file)
        return false;
    const std::vector<std::uint8_t> bytes = EncodePngFile(bitmap);
    file.Write(bytes.data(), int(bytes.size()));
    return file.Close();
}

} // namespace Velk
