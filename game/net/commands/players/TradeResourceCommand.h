#pragma once

#include "game/net/commands/Command.h"

#include <cstdint>

namespace Velk
{

/// A gift of credits, metal or crystal from the sender to another player, at most what the sender has. The sender's
/// screens show the stock without it at once.
class TradeResourceCommand final : public Command
{
public:
    TradeResourceCommand() : Command(CommandId::TradeResource) {}

    /// "traderPlayerIndex" in four bits, "tradeePlayerIndex", "resource", "delta".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;

    void Set(int trader, int tradee, int newResource, float amount)
    {
        traderPlayerIndex = std::uint32_t(trader);
        tradeePlayerIndex = tradee;
        resource = newResource;
        delta = amount;
    }

private:
    /// The trader, when it sent the command and the other player, the resource and the amount can be used.
    Entity* FindTrader(const CommandSystem& commands) const;

    std::uint32_t traderPlayerIndex = 0;
    int tradeePlayerIndex = -1;
    int resource = -1;
    float delta = -1.0f;
};

} // namespace Velk
