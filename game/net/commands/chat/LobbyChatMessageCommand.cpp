/*
 * Carries a lobby chat line with the slot it claims to come from; one method checks that claim,
 * another shows the line.
 */
#include "game/net/commands/chat/LobbyChatMessageCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/records/PerNormalPlayerArray.h"

namespace Velk
{
namespace
{

constexpr int slotBits = 4;

} // namespace

void LobbyChatMessageCommand::Describe(Fields& fields)
{
    fields("", text);
    fields.Bits("", senderSlot, slotBits);
}

void LobbyChatMessageCommand::Execute(CommandSystem& commands)
{
    // Four bits can carry up to 15, so the slot is tested against the player count before use.
    if (int(senderSlot) < normalPlayerCount)
        commands.GetNotices().AddLobbyChatLine(int(senderSlot), text.View());
}

bool LobbyChatMessageCommand::IsAcceptedFromSlot(int slotIndex, const CommandSession& /*session*/) const
{
    // A line from slot 3 that claims slot 5 is refused, as is one from a negative slot.
    return slotIndex >= 0 && int(senderSlot) == slotIndex;
}

} // namespace Velk
