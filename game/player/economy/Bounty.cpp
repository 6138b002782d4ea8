/*
 * Keeps the bounties that a player has placed and decides when the growth of the bounty on the
 * player itself is announced.
 */
#include "game/player/economy/Bounty.h"

#include "engine/foundation/records/Fields.h"
#include "game/player/records/ResourceType.h"

namespace Velk
{

void Bounty::Describe(Fields& fields)
{
    fields.Nested("amountOnPlayers", [&] { fields.Array("playerCount", "value", amountOnPlayers, resourceAmount); });
}

float Bounty::GetAmountOnPlayer(int playerIndex, bool includePending) const
{
    if (playerIndex < 0 || playerIndex >= normalPlayerCount)
        return 0.0f;
    const float amount = amountOnPlayers[playerIndex];
    return includePending ? pendingAmountOnPlayers[playerIndex].AddPendingChanges(amount) : amount;
}

void Bounty::NoteChange(float amount)
{
    // Both timers restart on each change, so an increase grows old only while nothing more
    // follows. A negative amount lowers the sum.
    lastChangeTimer.Start();
    lastChangeTimer2.Start();
    unreportedIncrease = float(double(unreportedIncrease) + amount);
    hasUnreportedIncrease = true;
}

bool Bounty::ShouldReportIncrease(float& amount, bool raidImminent, float mine)
{
    constexpr float oldSeconds = 120.0f;
    constexpr float oldIncrease = 250.0f;
    constexpr float largeIncrease = 2000.0f;
    if (!hasUnreportedIncrease || lastChangeTimer.GetElapsedTime() <= settleSeconds)
        return false;
    // The increase stays noted here, and may still be announced once it exceeds `mine`.
    if (mine >= unreportedIncrease)
        return false;
    // With `mine` at 0, an increase of 300 waits until 120 seconds have passed since the last
    // change, one of 2000 only for the settling second.
    const bool isOldEnough = lastChangeTimer2.GetElapsedTime() > oldSeconds && unreportedIncrease >= oldIncrease;
    const bool isLarge = unreportedIncrease >= largeIncrease;
    const bool isBeforeRaid = raidImminent && unreportedIncrease > 0.0f;
    if (!isOldEnough && !isLarge && !isBeforeRaid)
        return false;
    amount = unreportedIncrease;
    unreportedIncrease = 0.0f;
    hasUnreportedIncrease = false;
    return true;
}

} // namespace Velk
