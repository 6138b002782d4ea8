#pragma once

// The two datagrams with which games are found on the local network.

#include "engine/foundation/text/FixedString.h"
#include "game/net/transport/sockets/Addresses.h"
#include "game/net/transport/wire/WireFields.h"

#include <cstdint>
#include <optional>

namespace Velk
{

struct GameBroadcastQuery
{
    static constexpr int size = 4;
    static constexpr std::uint32_t queryValue = 0x2A4B4C56; ///< "VLK*"

    void Describe(WireFields& wire) { wire(value); }

    std::uint32_t value = queryValue;
};

/// A game that is being hosted.
struct GameBroadcastResponse
{
    static constexpr int size = 40;

    void Describe(WireFields& wire)
    {
        wire(address);
        wire(gameName);
        wire(port);
    }

    bool operator==(const GameBroadcastResponse&) const = default;

    IpAddress address;
    FixedString<16> gameName;
    int port = 0; ///< Of the game server.
};

/// Nothing unless the message has exactly the record's size.
template<WireRecord T>
std::optional<T> DecodeBroadcastMessage(ByteSpan message)
{
    return message.size() == T::size ? DecodeRecord<T>(message) : std::nullopt;
}

} // namespace Velk
