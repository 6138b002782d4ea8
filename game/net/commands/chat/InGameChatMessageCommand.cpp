/*
 * Carries one chat line with its recipient flags, and decides on each peer whether to show it.
 */
#include "game/net/commands/chat/InGameChatMessageCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/CommandSystem.h"
#include "game/rules/LocalPlayer.h"

namespace Velk
{
namespace
{

// Four bits hold 0 to 15.
constexpr int playerIndexBits = 4;

} // namespace

void InGameChatMessageCommand::SendToPlayersArray::Describe(Fields& fields)
{
    fields.Indexed("SendToPlayer%d", *this);
}

void InGameChatMessageCommand::Describe(Fields& fields)
{
    fields("Message", message);
    fields.Bits("FromPlayer", fromPlayer, playerIndexBits);
    recipients.Describe(fields);
    fields("MessageType", messageType);
}

void InGameChatMessageCommand::Execute(CommandSystem& commands)
{
    // The player index is part of the message, so a line that names anyone but its sender is
    // dropped.
    if (!IsSender(int(fromPlayer)))
        return;
    const int localPlayer = LocalPlayer::Get().GetIndex();
    // The range test comes first because the local index may lie outside the recipient flags.
    const bool isRecipient = localPlayer >= 0 && localPlayer < normalPlayerCount && recipients[localPlayer];
    // A fully visible playback shows lines whoever their recipients were.
    if (isRecipient || commands.GetSession().IsPlaybackFullyVisible())
        commands.GetNotices().ShowPlayerChatMessage(messageType, int(fromPlayer), message.View());
}

} // namespace Velk
