#pragma once

// Bytes on the wire, spelt out without the help of the code under test.
//
//     Words({3, 56}) + TextField(u"Duel", 21) + Octets({1}) + Zeros(1) + Words({10})

#include "engine/foundation/text/StringView.h"
#include "game/net/transport/wire/Bytes.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Velk
{

struct RawBytes : std::vector<std::uint8_t>
{
    RawBytes() = default;
    explicit RawBytes(ByteSpan bytes) : vector(bytes.begin(), bytes.end()) {}
};

RawBytes operator+(RawBytes left, const RawBytes& right);

RawBytes Octets(std::initializer_list<std::uint8_t> octets);
RawBytes Zeros(int count);

/// Four little-endian bytes each; negative numbers in two's complement.
RawBytes Words(std::initializer_list<std::int64_t> numbers);
RawBytes FloatWord(float number);

/// UTF-16LE, filled up with zeros to the given number of units. A text of that length gets no terminator.
RawBytes TextField(StringView text, int unitCount);

/// The message behind its length prefix.
RawBytes Framed(ByteSpan message);

} // namespace Velk
