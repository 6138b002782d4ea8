/*
 * Packs values into a byte vector bit by bit and unpacks them again, with one bit position that
 * reading and writing share. Typed reads come down to Take and typed writes to Put, some through
 * the 64-bit pairs, so both sides agree only if they use the same widths in the same order. To
 * read back what was written, Rewind must come first, because writing leaves the position behind
 * the last value.
 */
#include "engine/archive/BitStreamArchive.h"

#include <bit>
#include <cassert>

namespace Velk
{
namespace
{

constexpr int byteBits = 8;
constexpr int wordBits = 32;
constexpr int maxStringLength = 255;

// Rounds up, so a begun byte counts as a whole one: 9 bits give (9 + 7) / 8 = 2, and 0 bits give
// 0.
std::int64_t GetByteCount(std::int64_t bitCount)
{
    return (bitCount + byteBits - 1) / byteBits;
}

std::uint64_t GetLowBits(std::uint64_t value, int bitCount)
{
    // The shift is made in 64 bits because a count of 32 would be undefined in a 32-bit type. A
    // count of 0 gives an empty mask and so 0.
    return value & ((std::uint64_t(1) << bitCount) - 1);
}

} // namespace

BitStreamArchive::BitStreamArchive(std::span<const std::uint8_t> message) : bytes(message.begin(), message.end()) {}

void BitStreamArchive::Rewind()
{
    position = 0;
    ClearStatus();
}

void BitStreamArchive::Assign(std::span<const std::uint8_t> message)
{
    bytes.assign(message.begin(), message.end());
    Rewind();
}

std::span<const std::uint8_t> BitStreamArchive::GetMessage() const
{
    // The span points into the vector, so a later write or Assign can invalidate it.
    return std::span(bytes).first(GetByteCount(position));
}

void BitStreamArchive::ReadBits(Label, std::uint32_t& value, int bitCount)
{
    value = Take(bitCount);
}

void BitStreamArchive::ReadString(Label, StringBuffer value)
{
    const int length = int(Take(byteBits));
    for (int i = 0; i < length; ++i)
    {
        // Characters beyond the buffer's room are still taken, so that the next read starts behind
        // the string.
        const auto character = char16_t(Take(byteBits));
        if (i < value.GetMaxLength())
            value.GetData()[i] = character;
    }
    value.Truncate(length);
}

void BitStreamArchive::ReadBool(Label, bool& value)
{
    value = Take(1) != 0;
}

void BitStreamArchive::ReadDouble(Label, double& value)
{
    value = std::bit_cast<double>(Take64());
}

void BitStreamArchive::ReadFloat(Label, float& value)
{
    value = std::bit_cast<float>(Take(wordBits));
}

void BitStreamArchive::ReadUnsignedInt(Label, std::uint32_t& value)
{
    value = Take(wordBits);
}

void BitStreamArchive::ReadInt(Label, int& value)
{
    value = int(Take(wordBits));
}

void BitStreamArchive::ReadInt64(Label, std::int64_t& value)
{
    value = std::int64_t(Take64());
}

void BitStreamArchive::WriteBits(Label, std::uint32_t value, int bitCount)
{
    Put(value, bitCount);
}

void BitStreamArchive::WriteString(Label, StringView value)
{
    // The length has one byte: 256 characters would be counted as 0.
    const StringView kept = value.substr(0, maxStringLength);
    Put(std::uint32_t(kept.size()), byteBits);
    for (char16_t character : kept)
        Put(character, byteBits);
}

void BitStreamArchive::WriteBool(Label, bool value)
{
    Put(value, 1);
}

void BitStreamArchive::WriteDouble(Label, double value)
{
    Put64(std::bit_cast<std::uint64_t>(value));
}

void BitStreamArchive::WriteFloat(Label, float value)
{
    Put(std::bit_cast<std::uint32_t>(value), wordBits);
}

void BitStreamArchive::WriteUnsignedInt(Label, std::uint32_t value)
{
    Put(value, wordBits);
}

void BitStreamArchive::WriteInt(Label, int value)
{
    Put(std::uint32_t(value), wordBits);
}

void BitStreamArchive::WriteInt64(Label, std::int64_t value)
{
    Put64(std::uint64_t(value));
}

std::int64_t BitStreamArchive::GetRemainingInput() const
{
    // The padding of the last byte counts too: after a 3-bit message is read, 5 bits remain.
    return std::ssize(bytes) * byteBits - position;
}

std::uint32_t BitStreamArchive::Take(int bitCount)
{
    assert(bitCount >= 1 && bitCount <= wordBits);
    // Takes what is left: with 5 bits remaining, a request for 8 yields those 5 as the low bits
    // and zeros above. With none remaining, the loop below does not run and the value is 0.
    if (bitCount > GetRemainingInput())
    {
        bitCount = int(GetRemainingInput());
        SetInputEnded();
        Fail("the message ends early");
    }

    std::uint64_t window = 0;
    // Going from the last byte to the first puts the first one lowest. Up to 5 bytes are touched,
    // as 32 bits that start at bit 7 span 39, hence the 64-bit window.
    for (std::int64_t index = GetByteCount(position + bitCount) - 1; index >= position / byteBits; --index)
        window = window << byteBits | bytes[index];

    const std::uint64_t value = GetLowBits(window >> position % byteBits, bitCount);
    position += bitCount;
    return std::uint32_t(value);
}

std::uint64_t BitStreamArchive::Take64()
{
    // Separate statements fix the order, low word first as in Put64; within one expression the two
    // calls could run in either order.
    const std::uint64_t low = Take(wordBits);
    const std::uint64_t high = Take(wordBits);
    return high << wordBits | low;
}

void BitStreamArchive::Put(std::uint32_t value, int bitCount)
{
    assert(bitCount >= 1 && bitCount <= wordBits);
    const std::int64_t firstIndex = position / byteBits;
    const int usedBits = int(position % byteBits);
    position += bitCount;
    // Besides growing, this cuts off whatever lay beyond the new position, so the first write
    // after Rewind drops the tail of the old message.
    bytes.resize(GetByteCount(position));

    // Keeps the bits already written in the first byte and replaces the rest. At position 3, the
    // value 5 in 3 bits becomes 5 << 3 = 40, joined with the byte's low 3 bits.
    std::uint64_t window = GetLowBits(value, bitCount) << usedBits | GetLowBits(bytes[firstIndex], usedBits);
    for (std::uint8_t& byte : std::span(bytes).subspan(firstIndex))
    {
        byte = std::uint8_t(window);
        window >>= byteBits;
    }
}

void BitStreamArchive::Put64(std::uint64_t value)
{
    Put(std::uint32_t(value), wordBits);
    Put(std::uint32_t(value >> wordBits), wordBits);
}

} // namespace Velk
