/*
 * Builds wire bytes by plain appending, so that pieces join with operator+; words, floats, texts
 * and the length prefix all go through one little-endian writer.
 */
#include "tests/support/network/RawBytes.h"

#include <bit>
#include <climits>

namespace Velk
{
namespace
{

// The lowest byte goes first: 56 in four bytes is 56, 0, 0, 0, and -1 is four times 255.
void AppendLittleEndian(RawBytes& bytes, std::int64_t number, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        bytes.push_back(std::uint8_t(number >> (i * CHAR_BIT)));
}

} // namespace

RawBytes operator+(RawBytes left, const RawBytes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

RawBytes Octets(std::initializer_list<std::uint8_t> octets)
{
    return RawBytes(octets);
}

RawBytes Zeros(int count)
{
    RawBytes bytes;
    bytes.resize(count);
    return bytes;
}

RawBytes Words(std::initializer_list<std::int64_t> numbers)
{
    RawBytes bytes;
    for (const std::int64_t number : numbers)
        AppendLittleEndian(bytes, number, sizeof(std::uint32_t));
    return bytes;
}

RawBytes FloatWord(float number)
{
    return Words({std::bit_cast<std::uint32_t>(number)});
}

RawBytes TextField(StringView text, int unitCount)
{
    RawBytes bytes;
    for (const char16_t unit : text)
        AppendLittleEndian(bytes, unit, sizeof(unit));
    // Pads or cuts: "Duel" at 21 units grows from 8 bytes to 42, while a longer text loses its
    // tail.
    bytes.resize(unitCount * sizeof(char16_t));
    return bytes;
}

RawBytes Framed(ByteSpan message)
{
    return Words({std::ssize(message)}) + RawBytes(message);
}

} // namespace Velk
