#pragma once

#include "game/net/transport/wire/WireFields.h"

#include <cstdint>

namespace Velk
{

/// How every message travels on every socket: behind its length.
struct Frame
{
    static constexpr int prefixSize = 4;

    static Frame Around(ByteSpan message) { return {std::uint32_t(message.size()), message}; }

    void Describe(WireFields& wire)
    {
        wire(length);
        wire.Rest(bytes);
    }

    std::uint32_t length = 0;
    ByteSpan bytes; ///< After a read: all that follows the prefix, be it less or more than the message.
};

} // namespace Velk
