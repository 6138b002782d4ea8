/*
 * Puts a header of kind and total size before a body, and checks it on arrival before lending the
 * body out.
 */
#include "game/net/transport/wire/Message.h"

namespace Velk
{
namespace
{

struct Envelope
{
    static constexpr std::uint32_t headerSize = 8;

    void Describe(WireFields& wire)
    {
        wire(kind);
        wire(size);
        wire.Rest(body);
    }

    std::uint32_t kind = 0;
    std::uint32_t size = 0; ///< With the header.
    ByteSpan body;
};

} // namespace

std::optional<ReceivedMessage> ReceivedMessage::Parse(ByteSpan frame)
{
    const auto envelope = DecodeRecord<Envelope>(frame);
    // A size below 8 would make the subtraction below wrap round. Bytes beyond the size are left
    // out: a frame of 20 with a size of 12 yields a body of 4.
    if (!envelope || envelope->size < Envelope::headerSize || envelope->size > frame.size())
        return std::nullopt;
    return ReceivedMessage(envelope->kind, envelope->body.first(envelope->size - Envelope::headerSize));
}

ByteVector EncodeMessage(std::uint32_t kind, ByteSpan body)
{
    Envelope envelope = {kind, Envelope::headerSize + std::uint32_t(body.size()), body};
    ByteVector bytes;
    bytes.Reserve(int(envelope.size));
    WireFields::Writing(bytes)(envelope);
    return bytes;
}

} // namespace Velk
