#pragma once

// The layouts and fields that lobby messages of both directions share.

#include "engine/foundation/text/FixedString.h"
#include "game/net/transport/wire/Bytes.h"
#include "game/net/transport/wire/WireFields.h"

#include <cstdint>

namespace Velk
{

using LobbyChatText = FixedString<201>;

/// A float to the service. The client only echoes it, and so keeps to its bits.
using KeepAliveValue = std::uint32_t;

template<auto MessageKind>
struct EmptyMessage
{
    static constexpr auto kind = MessageKind;
    void Describe(WireFields&) {}
};

template<auto MessageKind, class Value>
struct ValueMessage
{
    static constexpr auto kind = MessageKind;
    void Describe(WireFields& wire) { wire(value); }

    Value value = Value();
};

template<auto MessageKind>
struct BytesMessage
{
    static constexpr auto kind = MessageKind;
    void Describe(WireFields& wire) { wire.Rest(bytes); }

    ByteSpan bytes;
};

} // namespace Velk
