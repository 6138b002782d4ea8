/*
 * Checks a market order and passes it to the player's market bucket, for offers and prices, or to
 * the galaxy's market, for selling and buying. The checks come first because each field is a plain
 * number from the sender.
 */
#include "game/net/commands/fleets/ChangeMarketCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"

#include <cmath>

namespace Velk
{

void ChangeMarketCommand::Describe(Fields& fields)
{
    fields("action", action);
    fields("playerIndex", playerIndex);
    fields("resource", resource);
    fields("value", value);
}

void ChangeMarketCommand::Execute(CommandSystem& commands)
{
    Galaxy* galaxy = commands.GetGalaxy();
    const auto traded = ResourceType(resource);
    if (!galaxy || !IsSender(playerIndex) || (traded != ResourceType::Metal && traded != ResourceType::Crystal))
        return;
    // Needed for the two change actions, which have no sign test that would stop a NaN; an
    // infinite amount would pass the tests below too.
    if (!std::isfinite(value))
        return;
    Entity* player = FindNormalPlayer(commands, playerIndex);
    if (!player)
        return;

    // Switches on the raw number, so an unknown action reaches the default and does nothing.
    switch (action)
    {
    case int(Action::ChangeAmount):
        player->GetIPlayer()->GetEconomy().GetMarketBucket().ChangeAmount(traded, value, true);
        break;
    case int(Action::ChangePrice):
        player->GetIPlayer()->GetEconomy().GetMarketBucket().ChangePricePerc(traded, value);
        break;
    case int(Action::Sell):
        // The direction is already in the action, so a negative amount is ignored here, while the
        // change actions accept one.
        if (value >= 0.0f)
            galaxy->GetMarket().ExecuteSell(playerIndex, traded, value);
        break;
    case int(Action::Buy):
        if (value >= 0.0f)
            galaxy->GetMarket().ExecuteBuy(playerIndex, traded, value);
        break;
    default:
        break;
    }
}

} // namespace Velk
