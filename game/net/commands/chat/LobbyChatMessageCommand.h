#pragma once

#include "engine/foundation/text/FixedString.h"
#include "game/net/commands/Command.h"

#include <cstdint>

namespace Velk
{

/// A line of the lobby's chat: sent to the host, which sends it on to every peer, the sender's own included.
class LobbyChatMessageCommand final : public Command
{
public:
    /// Code units, the terminator included.
    static constexpr int textCapacity = 200;

    LobbyChatMessageCommand() : Command(CommandId::LobbyChatMessage) {}

    /// The text and the sender's slot in four bits, neither labelled: the line is never recorded.
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    /// A client speaks only for its own slot.
    bool IsAcceptedFromSlot(int slotIndex, const CommandSession& session) const override;

    /// Cut to the field.
    void SetText(StringView line) { text.Assign(line.substr(0, textCapacity - 1)); }
    void SetSenderSlot(int slot) { senderSlot = std::uint32_t(slot); }

private:
    FixedString<textCapacity> text;
    std::uint32_t senderSlot = 0;
};

} // namespace Velk
