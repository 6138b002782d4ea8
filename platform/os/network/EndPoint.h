#pragma once

#include <array>
#include <cstdint>

namespace Velk::Os
{

/// An IPv4 address.
struct IpAddress
{
    static constexpr IpAddress Any() { return {0, 0, 0, 0}; }
    static constexpr IpAddress Loopback() { return {127, 0, 0, 1}; }
    static constexpr IpAddress Broadcast() { return {255, 255, 255, 255}; }

    /// What a failed look-up gives. A connection to it fails at once.
    static constexpr IpAddress Unknown() { return Broadcast(); }

    bool operator==(const IpAddress&) const = default;

    std::array<std::uint8_t, 4> octets = {}; ///< In the order in which they are written and sent.
};

/// One end of a connection.
struct EndPoint
{
    bool operator==(const EndPoint&) const = default;

    int port = 0;
    IpAddress address;
};

} // namespace Velk::Os
