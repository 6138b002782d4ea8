#pragma once

#include "game/net/transport/wire/Bytes.h"
#include "platform/devices/ByteReader.h"
#include "tests/support/network/RawBytes.h"

#include <optional>

namespace Velk
{

/// A fuzz input read as what peers do, step by step. A step is a byte that chooses the peer (high half) and the action
/// (low half), a length byte, and that many bytes of data.
class PeerScript
{
public:
    enum class Action
    {
        SendBytes,   ///< The data as it is.
        SendFrame,   ///< The data behind a true length prefix.
        SendMessage, ///< A frame with a true header too: the first byte of the data is the kind, the rest the fields.
        HangUp,
        Game, ///< The game does something of its own, which the first byte of the data chooses.
        Count
    };

    struct Step
    {
        /// What a sending action puts on the wire.
        RawBytes GetWireBytes() const;

        /// The first byte of the data, below the given count.
        int Choose(int choiceCount) const { return data.empty() ? 0 : data.front() % choiceCount; }

        int peer = 0; ///< 0 to 15.
        Action action = Action::SendBytes;
        ByteSpan data;
    };

    static constexpr int peerCount = 16;

    explicit PeerScript(ByteSpan input) : reader(input) {}

    std::optional<Step> Next();

private:
    ByteReader reader;
};

} // namespace Velk
