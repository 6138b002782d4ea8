#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Where commands show what they carry to this peer's user: the chat window and the lobby's chat list.
class CommandNotices
{
public:
    virtual ~CommandNotices() = default;

    virtual void ShowSystemMessage(StringView /*text*/) {}

    /// A line of a player's chat; `messageType` is the chat window's context.
    virtual void ShowPlayerChatMessage(int /*messageType*/, int /*fromPlayerIndex*/, StringView /*text*/) {}

    /// A line of the lobby's chat from the player in the slot.
    virtual void AddLobbyChatLine(int /*slotIndex*/, StringView /*text*/) {}
};

} // namespace Velk
