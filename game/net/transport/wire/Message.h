#pragma once

// The envelope that the game connection and the lobby share: a kind, the size of the whole message, then its fields.
//
//     struct Ping
//     {
//         static constexpr Kind kind = Kind::Ping;
//         void Describe(WireFields& wire) { wire(time); }
//         float time = 0.0f;
//     };
//
//     socket.Send(EncodeMessage(Ping{now}));
//     if (const auto ping = message.Read<Ping>()) ...

#include "game/net/transport/wire/Bytes.h"
#include "game/net/transport/wire/WireFields.h"

#include <cstdint>
#include <optional>

namespace Velk
{

/// A message whose envelope is sound. It borrows the frame that carried it.
class ReceivedMessage
{
public:
    /// Nothing when the frame has no whole header, or the size in the header does not fit the frame.
    static std::optional<ReceivedMessage> Parse(ByteSpan frame);

    /// Any number may come from a peer, named or not.
    template<class Kind>
    Kind GetKind() const
    {
        return Kind(kind);
    }

    /// Nothing when the message is shorter than the fields need.
    template<WireRecord Body>
    std::optional<Body> Read() const
    {
        return DecodeRecord<Body>(body);
    }

    /// All that follows the header.
    ByteSpan GetBody() const { return body; }

private:
    ReceivedMessage(std::uint32_t kind, ByteSpan body) : kind(kind), body(body) {}

    std::uint32_t kind;
    ByteSpan body;
};

/// A header and the given bytes.
ByteVector EncodeMessage(std::uint32_t kind, ByteSpan body);

/// For a record that names its `kind`.
template<WireRecord Body>
ByteVector EncodeMessage(const Body& body)
{
    return EncodeMessage(std::uint32_t(Body::kind), EncodeRecord(body));
}

} // namespace Velk
