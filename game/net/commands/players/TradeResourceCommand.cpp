/*
 * Moves resources between players and keeps the sender's displayed stock in step while the command
 * is under way. Sending adds a negative pending amount to the stock, and execution on the sender's
 * side takes the oldest one off again, while the transfer itself happens in the economy during
 * Execute. All three steps begin with the same check of the command's values.
 */
#include "game/net/commands/players/TradeResourceCommand.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Format.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/units/ships/ShipNotices.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

// Four bits hold the indices 0 to 15.
constexpr int playerIndexBits = 4;

// Indexed by the resource number itself, so the order must match ResourceType. FindTrader has
// refused numbers outside that type before the table is read.
constexpr const char16_t* resourceNames[] = {u"IDS_RESOURCENAME_CREDITS", u"IDS_RESOURCENAME_METAL",
                                             u"IDS_RESOURCENAME_CRYSTAL"};

} // namespace

void TradeResourceCommand::Describe(Fields& fields)
{
    fields.Bits("traderPlayerIndex", traderPlayerIndex, playerIndexBits);
    fields("tradeePlayerIndex", tradeePlayerIndex);
    fields("resource", resource);
    fields("delta", delta);
}

// Null stands for any reason to refuse, so callers test one result. A gift to oneself is refused,
// and both players must be found, though only the giver is returned.
Entity* TradeResourceCommand::FindTrader(const CommandSystem& commands) const
{
    const int trader = int(traderPlayerIndex);
    if (!IsSender(trader) || tradeePlayerIndex == trader || !IsValid(ResourceType(resource)))
        return nullptr;
    // The finite test is needed besides the sign test, because a NaN compares false with zero and
    // would slip through. An amount of zero is accepted.
    if (!std::isfinite(delta) || delta < 0.0f)
        return nullptr;
    return FindNormalPlayer(commands, tradeePlayerIndex) ? FindNormalPlayer(commands, trader) : nullptr;
}

void TradeResourceCommand::Execute(CommandSystem& commands)
{
    Entity* trader = FindTrader(commands);
    if (!trader)
        return;
    IPlayer& giver = *trader->GetIPlayer();
    giver.GetEconomy().TradeResource(tradeePlayerIndex, ResourceType(resource), delta);
    Galaxy* galaxy = commands.GetGalaxy();
    if (!galaxy || !galaxy->GetViewer().HearsEventsOf(tradeePlayerIndex))
        return;

    StringSystem& strings = StringSystem::Get();
    // The message shows whole units: 250.4 appears as 250.
    const DynamicString amount = Format(u"%.0f", delta);
    galaxy->GetShipNotices().RaiseGameEvent(
        tradeePlayerIndex, GameEventType::PlayerReceivedResourcesFromAlly,
        Format(strings.GetString(u"IDS_GAMEMESSAGE_PLAYERRECEIVEDRESOURCESFROMALLY"), giver.GetName(), amount,
               strings.GetString(resourceNames[resource])),
        nullptr);
}

void TradeResourceCommand::OnSend(CommandSystem& commands)
{
    Entity* trader = FindTrader(commands);
    UISimulationValue<float>* stock =
        trader ? trader->GetIPlayer()->GetEconomy().FindStock(ResourceType(resource)) : nullptr;
    if (!stock)
        return;
    // Never more than the stock shows, and never a gain: with 300 in stock a gift of 500 is
    // entered as -300, and with a stock below zero as 0. Even that zero is entered, so that the
    // execution finds an entry of its own to remove.
    stock->pending.PushBack(-std::min(delta, std::max(0.0f, stock->Get(true))));
}

// Entries are matched to commands by age alone, which holds as long as the sender's gifts execute
// in the order they were sent.
void TradeResourceCommand::OnExecuteBySender(CommandSystem& commands)
{
    Entity* trader = FindTrader(commands);
    if (UISimulationValue<float>* stock =
            trader ? trader->GetIPlayer()->GetEconomy().FindStock(ResourceType(resource)) : nullptr)
        RemoveOldestPending(stock->pending);
}

} // namespace Velk
