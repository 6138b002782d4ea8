/*
 * Places a bounty and previews it for the sender. OnSend adds one pending entry to the credits and
 * one to the target's bounty, Execute makes the real change, and OnExecuteBySender removes the
 * oldest entry of each. All three go through FindPlacer, which turns away unusable commands.
 */
#include "game/net/commands/fleets/ChangePlayerBountyCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/research/PlayerResearch.h"

#include <algorithm>
#include <cmath>

namespace Velk
{

void ChangePlayerBountyCommand::Describe(Fields& fields)
{
    fields("playerChangingBounty", playerChangingBounty);
    fields("bountyPlayerIndex", bountyPlayerIndex);
    fields("delta", delta);
}

IPlayer* ChangePlayerBountyCommand::FindPlacer(const CommandSystem& commands) const
{
    if (!IsSender(playerChangingBounty) || !std::isfinite(delta) || delta < 0.0f)
        return nullptr;
    Entity* placer = FindNormalPlayer(commands, playerChangingBounty);
    // The target must exist as well, because its index later selects an element of
    // pendingAmountOnPlayers.
    return placer && FindNormalPlayer(commands, bountyPlayerIndex) ? placer->GetIPlayer() : nullptr;
}

void ChangePlayerBountyCommand::Execute(CommandSystem& commands)
{
    if (IPlayer* placer = FindPlacer(commands))
        placer->GetEconomy().AddBountyOnPlayer(bountyPlayerIndex, delta, true);
}

void ChangePlayerBountyCommand::OnSend(CommandSystem& commands)
{
    IPlayer* placer = FindPlacer(commands);
    if (!placer)
        return;
    PlayerEconomy& economy = placer->GetEconomy();
    const float credits = std::max(0.0f, economy.GetDisplayResource(ResourceType::Credits, true));
    // The preview spends no more than the credits on display: a bounty of 500 with 300 credits
    // shows 300 spent. With a factor of 1.1, the bounty then shows 330 more.
    const float amount = std::min(delta, credits);
    const double factor =
        placer->GetResearch().GetPercentModifierFactor(ResearchFloatModifierType::BountyBoughtAdjustment);
    // Pushed even when the amount is 0, so that OnExecuteBySender finds an entry to remove in both
    // lists.
    economy.FindStock(ResourceType::Credits)->pending.PushBack(-amount);
    economy.GetBounty().pendingAmountOnPlayers[bountyPlayerIndex].pending.PushBack(float(double(amount) * factor));
}

void ChangePlayerBountyCommand::OnExecuteBySender(CommandSystem& commands)
{
    IPlayer* placer = FindPlacer(commands);
    if (!placer)
        return;
    PlayerEconomy& economy = placer->GetEconomy();
    RemoveOldestPending(economy.FindStock(ResourceType::Credits)->pending);
    RemoveOldestPending(economy.GetBounty().pendingAmountOnPlayers[bountyPlayerIndex].pending);
}

} // namespace Velk
