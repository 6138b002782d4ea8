/*
 * Cuts each read off the front of the remaining span; numbers and tags both go through ReadBytes
 * and so share its handling of the end.
 */
#include "platform/devices/ByteReader.h"

#include <climits>

namespace Velk
{

std::span<const std::uint8_t> ByteReader::ReadBytes(std::int64_t count)
{
    // A read that asks for too much also drops the remaining bytes, so later fields cannot be read
    // from a wrong offset.
    if (count > GetRemainingCount())
    {
        hasRunOut = true;
        rest = {};
        return {};
    }
    const auto bytes = rest.first(count);
    rest = rest.subspan(count);
    return bytes;
}

std::uint64_t ByteReader::ReadNumber(int byteCount)
{
    std::uint64_t number = 0;
    int shift = 0;
    for (const std::uint8_t byte : ReadBytes(byteCount))
    {
        // Widened before the shift, which can reach 56 bits. Bytes 0x34, 0x12 give 0x1234.
        number |= std::uint64_t(byte) << shift;
        shift += CHAR_BIT;
    }
    return number;
}

std::string_view ByteReader::ReadTag()
{
    constexpr int tagLength = 4;
    const auto bytes = ReadBytes(tagLength);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace Velk
