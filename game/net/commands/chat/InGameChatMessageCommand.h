#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/text/FixedString.h"
#include "game/net/commands/Command.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <cstdint>

namespace Velk
{

/// A line of chat during a game. Every peer executes it at the same tick, and shows it only where its player is
/// among the recipients.
class InGameChatMessageCommand final : public Command
{
public:
    /// Code units, the terminator included.
    static constexpr int messageCapacity = 200;

    /// One flag for each lobby slot: whether its player receives the line.
    struct SendToPlayersArray : FixedArray<bool, normalPlayerCount>
    {
        /// "SendToPlayer%d" for each slot.
        void Describe(Fields& fields);
    };

    InGameChatMessageCommand() : Command(CommandId::InGameChatMessage) {}

    /// "Message", "FromPlayer" in four bits, the recipients, "MessageType".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    /// Cut to the field.
    void SetMessage(StringView text) { message.Assign(text.substr(0, messageCapacity - 1)); }
    void SetFromPlayer(int playerIndex) { fromPlayer = std::uint32_t(playerIndex); }
    void SetRecipient(int playerIndex, bool receives) { recipients[playerIndex] = receives; }
    void SetMessageType(int type) { messageType = type; }

private:
    FixedString<messageCapacity> message;
    std::uint32_t fromPlayer = 0;
    SendToPlayersArray recipients = {};
    int messageType = -1; ///< The chat window's context.
};

} // namespace Velk
