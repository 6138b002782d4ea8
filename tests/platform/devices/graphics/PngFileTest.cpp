/*
 * Encodes a striped bitmap as PNG and takes the file apart again: signature, header chunk,
 * compressed rows and end chunk. The rows go through a small inflater written for the test, which
 * keeps the check independent of the encoder's own code. Decoded bytes are then compared with the
 * bitmap pixel by pixel.
 */
#include "platform/devices/graphics/images/PngFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Velk
{
namespace
{

std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           bytes[at + 3];
}

/// Inflates one final block of the fixed Huffman codes, as RFC 1951 describes it; nothing for anything else.
class FixedInflater
{
public:
    // The input starts at the first block, after the two bytes of the zlib header.
    explicit FixedInflater(std::span<const std::uint8_t> input) : input(input) {}

    std::optional<std::vector<std::uint8_t>> Inflate()
    {
        // The first bit marks the final block and the next two give its type, where 1 means fixed
        // codes.
        if (ReadBits(1) != 1 || ReadBits(2) != 1)
            return std::nullopt;
        std::vector<std::uint8_t> out;
        for (;;)
        {
            const int symbol = ReadLiteralOrLength();
            // Symbols 286 and 287 have codes but no meaning, and -1 stands for no code at all.
            if (symbol < 0 || symbol > 285)
                return std::nullopt;
            if (symbol < 256)
                out.push_back(std::uint8_t(symbol));
            else if (symbol == 256)
                return out;
            else
            {
                static constexpr std::array<int, 29> bases = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                              15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                              67, 83, 99, 115, 131, 163, 195, 227, 258};
                static constexpr std::array<int, 29> extras = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
                static constexpr std::array<int, 30> distanceBases = {
                    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
                // Symbol 266 has index 9, base 13 and one extra bit, so it means a length of 13 or
                // 14.
                const int index = symbol - 257;
                const int length = bases[index] + ReadBits(extras[index]);
                const int distanceCode = ReadCode(5);
                if (distanceCode > 29)
                    return std::nullopt;
                // From code 4 on, each pair of codes has one more extra bit: 4 and 5 have one, 28
                // and 29 have 13.
                const int distanceExtra = distanceCode < 4 ? 0 : distanceCode / 2 - 1;
                const int distance = distanceBases[distanceCode] + ReadBits(distanceExtra);
                // A copy cannot reach back before the first byte of the output.
                if (distance > int(out.size()))
                    return std::nullopt;
                // Bytes are copied one at a time because source and target may overlap: distance 1
                // and length 5 repeat the last byte five times.
                for (int i = 0; i < length; ++i)
                    out.push_back(out[out.size() - distance]);
            }
        }
    }

private:
    int ReadBit()
    {
        // Past the end, bits read as zero. Seven zeros are the end-of-block code, so the loop in
        // Inflate still stops.
        if (position / 8 >= input.size())
            return 0;
        const int bit = (input[position / 8] >> (position % 8)) & 1;
        ++position;
        return bit;
    }

    // Plain numbers are stored lowest bit first, unlike the Huffman codes that ReadCode reads.
    int ReadBits(int count)
    {
        int value = 0;
        for (int i = 0; i < count; ++i)
            value |= ReadBit() << i;
        return value;
    }

    int ReadCode(int count)
    {
        int value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 1 | ReadBit();
        return value;
    }

    // Tries codes of 7, 8 and then 9 bits, adding a bit each time; no short code begins a longer
    // one. The letter 'A' (65) has the 8-bit code 0x30 + 65 = 0x71.
    int ReadLiteralOrLength()
    {
        int code = ReadCode(7);
        if (code <= 0x17)
            return code + 256;
        code = code << 1 | ReadBit();
        if (code >= 0x30 && code <= 0xBF)
            return code - 0x30;
        if (code >= 0xC0 && code <= 0xC7)
            return code - 0xC0 + 280;
        code = code << 1 | ReadBit();
        return code >= 0x190 && code <= 0x1FF ? code - 0x190 + 144 : -1;
    }

    std::span<const std::uint8_t> input;
    std::size_t position = 0;
};

// Rows come in just two kinds, so there is much to compress. The first channel, blue, wraps round
// after 255: x = 37 gives 259 - 256 = 3.
Bitmap MakeStripes(Size size)
{
    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            bitmap.At(x, y) = {std::uint8_t(x * 7), std::uint8_t(y % 3 == 0 ? 200 : 0), std::uint8_t(x > 40 ? 255 : 0)};
    return bitmap;
}

TEST(PngFileTest, HoldsTheHeaderTheRowsAndTheEnd)
{
    const Bitmap bitmap = MakeStripes({64, 30});
    const std::vector<std::uint8_t> file = EncodePngFile(bitmap);

    const std::array<std::uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature takes 8 bytes and the header chunk 4 + 4 + 13 + 4 = 25; the data and end
    // chunks need 12 each besides their contents.
    ASSERT_GT(file.size(), 8u + 25u + 12u + 12u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));
    EXPECT_EQ(ReadBigEndian(file, 8), 13u);
    EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), "IHDR");
    EXPECT_EQ(ReadBigEndian(file, 16), 64u);
    EXPECT_EQ(ReadBigEndian(file, 20), 30u);
    EXPECT_EQ(file[24], 8) << "bits a channel";
    EXPECT_EQ(file[25], 2) << "red, green and blue";
    // Every PNG file ends with the same empty chunk and its checksum.
    const std::array<std::uint8_t, 12> end = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_TRUE(std::equal(end.begin(), end.end(), file.end() - 12));

    const std::size_t dataAt = 8 + 25;
    ASSERT_EQ(std::string(file.begin() + dataAt + 4, file.begin() + dataAt + 8), "IDAT");
    const std::uint32_t length = ReadBigEndian(file, dataAt);
    const std::span<const std::uint8_t> stream(file.data() + dataAt + 8, length);
    EXPECT_EQ((stream[0] * 256 + stream[1]) % 31, 0) << "the zlib header's check";
    const std::optional<std::vector<std::uint8_t>> rows = FixedInflater(stream.subspan(2)).Inflate();
    ASSERT_TRUE(rows.has_value());
    // Each row is one filter byte and 64 pixels of three bytes, 193 in all.
    ASSERT_EQ(rows->size(), 30u * (1 + 64 * 3));
    for (int y = 0; y < 30; ++y)
    {
        const std::size_t rowAt = std::size_t(y) * (1 + 64 * 3);
        ASSERT_EQ((*rows)[rowAt], 0) << "no filter";
        for (int x = 0; x < 64; ++x)
        {
            const Pixel pixel = bitmap.At(x, y);
            const std::size_t at = rowAt + 1 + std::size_t(x) * 3;
            // PNG stores red first, whereas Pixel is filled blue first, so the bytes are taken in
            // reverse.
            ASSERT_EQ(Pixel({(*rows)[at + 2], (*rows)[at + 1], (*rows)[at]}), pixel) << x << ", " << y;
        }
    }
    // Literals cost at least 8 bits each, so the rows can shrink to half just by copying earlier
    // bytes.
    EXPECT_LT(length, rows->size() / 2) << "repeated rows are compressed";
}

} // namespace
} // namespace Velk
