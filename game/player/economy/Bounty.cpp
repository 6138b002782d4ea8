#include "game/player/economy/Bounty.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void Bounty::Describe(Fields& fields)
{
    fields("amountOnPlayers", amountOnPlayers);
}

float Bounty::GetAmountOnPlayer(int playerIndex, bool includePending) const
{
    if (playerIndex < 0 || playerIndex >= normalPlayerCount)
        return 0.0f;
    const float amount = amountOnPlayers[playerIndex];
    return includePending ? pendingAmountOnPlayers[playerIndex].AddPendingChanges(amount) : amount;
}

} // namespace Velk
