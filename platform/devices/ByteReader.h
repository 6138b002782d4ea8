#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Velk
{

/// Reads the little-endian fields of a media file. Past the end it gives zeros and remembers that it ran out.
class ByteReader
{
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    bool HasRunOut() const { return hasRunOut; }
    std::int64_t GetRemainingCount() const { return std::ssize(rest); }

    /// Empty when fewer remain.
    std::span<const std::uint8_t> ReadBytes(std::int64_t count);
    void Skip(std::int64_t count) { ReadBytes(count); }

    /// Of at most eight bytes.
    std::uint64_t ReadNumber(int byteCount);
    std::uint8_t Read8() { return std::uint8_t(ReadNumber(sizeof(std::uint8_t))); }
    std::uint16_t Read16() { return std::uint16_t(ReadNumber(sizeof(std::uint16_t))); }
    std::uint32_t Read32() { return std::uint32_t(ReadNumber(sizeof(std::uint32_t))); }
    std::uint64_t Read64() { return ReadNumber(sizeof(std::uint64_t)); }

    /// The four characters that name a format or a chunk.
    std::string_view ReadTag();

private:
    std::span<const std::uint8_t> rest;
    bool hasRunOut = false;
};

} // namespace Velk
