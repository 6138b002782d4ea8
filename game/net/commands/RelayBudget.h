#pragma once

#include "game/net/commands/CommandVector.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/GameClock.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

namespace Velk
{

/// The host's bound on what it relays of each player's simulation commands to every peer: their bytes, which every
/// peer's link carries, and their chat lines, which every peer keeps for the game's recording. Each player's
/// allowance grows only with the ticks that the host grants, so that while the game waits for a lagging player or a
/// pause nobody gathers more than the allowance holds, and no grant after the wait outgrows a peer's link.
class RelayBudget
{
public:
    /// Bytes of one player's commands, as the grants carry them, in a second of game time: ten players at this rate
    /// fit a home link of 4 Mbit/s with room for the rest of the game's messages. The allowance holds one second of it.
    static constexpr std::int64_t bytesPerSecond = 32'000;

    /// What waits beyond a player's allowance, for it to grow: a few seconds of it. Commands that find no more room to
    /// wait are dropped, as a flood's are.
    static constexpr std::int64_t maxWaitingBytes = 4 * bytesPerSecond;

    /// A player's chat lines: this many at once, and then one for every `ticksPerChatLine`. Lines beyond them are
    /// dropped: they would fill every peer's memory and the recording, and no player reads them.
    static constexpr int chatLineBurst = 10;
    static constexpr int ticksPerChatLine = 5 * GameClock::ticksPerSecond;

    /// The simulation command of the player of the slot, `byteCount` as the grants carry it: it joins the pending
    /// commands while the player's allowance lasts, and otherwise waits behind the player's earlier ones. A slot of
    /// no player has no allowance.
    void Take(int slotIndex, std::unique_ptr<Command> command, std::int64_t byteCount, CommandVector& pending);

    /// A line of the lobby's chat from the player of the slot during a game, which the host sends on at once: whether
    /// the player's chat lines allow it, as they would a line of the game's chat.
    bool TakeLobbyLine(int slotIndex);

    /// The host grants the ticks: every allowance grows by them, and the commands that wait join the pending ones as
    /// far as the allowances then reach, each player's in the order sent.
    void Grant(int ticks, CommandVector& pending);

    /// A game starts: every allowance full, and nothing waits.
    void Reset();

private:
    struct WaitingCommand
    {
        std::unique_ptr<Command> command;
        std::int64_t byteCount = 0;
    };

    /// The allowance may fall below nothing by the last command that it let pass, which the ticks then pay back.
    struct Allowance
    {
        std::int64_t bytes = bytesPerSecond;
        int chatTicks = chatLineBurst * ticksPerChatLine;
        std::deque<WaitingCommand> waiting;
        std::int64_t waitingBytes = 0;
    };

    static bool IsChatLine(const Command& command);
    static bool TakeChatLine(Allowance& allowance);
    static void LetPass(Allowance& allowance, WaitingCommand waiting, CommandVector& pending);

    std::array<Allowance, normalPlayerCount> allowances;
};

} // namespace Velk
