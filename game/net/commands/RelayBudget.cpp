/*
 * Meters each player slot with two balances, bytes and chat ticks, and a queue for commands that
 * must wait. Take spends on arrival, while Grant refills the balances and drains the queues; both
 * pass commands on through LetPass. Chat is tested before bytes, so a refused line costs no bytes.
 */
#include "game/net/commands/RelayBudget.h"

#include <algorithm>
#include <utility>

namespace Velk
{

void RelayBudget::Take(int slotIndex, std::unique_ptr<Command> command, std::int64_t byteCount, CommandVector& pending)
{
    if (slotIndex < 0 || slotIndex >= normalPlayerCount)
        return;

    Allowance& allowance = allowances[slotIndex];
    if (IsChatLine(*command) && !TakeChatLine(allowance))
        return;

    WaitingCommand arrived = {std::move(command), byteCount};
    // The queue must be empty too, or a new command would overtake earlier ones. Any balance above
    // zero is enough: with 1 byte left, a 500-byte command passes and leaves -499.
    if (allowance.waiting.empty() && allowance.bytes > 0)
        return LetPass(allowance, std::move(arrived), pending);
    if (allowance.waitingBytes + byteCount > maxWaitingBytes)
        return;
    allowance.waitingBytes += byteCount;
    allowance.waiting.push_back(std::move(arrived));
}

bool RelayBudget::TakeLobbyLine(int slotIndex)
{
    return slotIndex >= 0 && slotIndex < normalPlayerCount && TakeChatLine(allowances[slotIndex]);
}

void RelayBudget::Grant(int ticks, CommandVector& pending)
{
    // Multiplied before dividing, since ticks / ticksPerSecond would be 0 for a grant shorter than
    // a second.
    const std::int64_t grownBytes = bytesPerSecond * ticks / GameClock::ticksPerSecond;
    for (Allowance& allowance : allowances)
    {
        // The cap keeps idle time from adding up beyond one second of bytes. A debt is paid first:
        // from -8,000, a quarter of a second of ticks only reaches 0, and the queue still waits.
        allowance.bytes = std::min(allowance.bytes + grownBytes, bytesPerSecond);
        allowance.chatTicks = std::min(allowance.chatTicks + ticks, chatLineBurst * ticksPerChatLine);
        while (!allowance.waiting.empty() && allowance.bytes > 0)
        {
            WaitingCommand first = std::move(allowance.waiting.front());
            allowance.waiting.pop_front();
            allowance.waitingBytes -= first.byteCount;
            LetPass(allowance, std::move(first), pending);
        }
    }
}

void RelayBudget::Reset()
{
    allowances = {};
}

bool RelayBudget::TakeChatLine(Allowance& allowance)
{
    if (allowance.chatTicks < ticksPerChatLine)
        return false;
    allowance.chatTicks -= ticksPerChatLine;
    return true;
}

bool RelayBudget::IsChatLine(const Command& command)
{
    return command.GetId() == CommandId::InGameChatMessage;
}

void RelayBudget::LetPass(Allowance& allowance, WaitingCommand waiting, CommandVector& pending)
{
    allowance.bytes -= waiting.byteCount;
    pending.Add(std::move(waiting.command));
}

} // namespace Velk
