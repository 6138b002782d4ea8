#pragma once

#include "game/net/commands/Command.h"

namespace Velk
{

/// The sender's dealings on the market in metal or crystal: offering some of its stock or taking it back, changing
/// its asking price, selling or buying.
class ChangeMarketCommand final : public Command
{
public:
    enum class Action
    {
        ChangeAmount = 0, ///< A negative value takes the offer back.
        ChangePrice = 1,  ///< A negative value lowers the price.
        Sell = 2,
        Buy = 3
    };

    ChangeMarketCommand() : Command(CommandId::ChangeMarket) {}

    /// "action", "playerIndex", "resource", "value".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    void Set(Action newAction, int player, int newResource, float newValue)
    {
        action = int(newAction);
        playerIndex = player;
        resource = newResource;
        value = newValue;
    }

    /// As received: a peer may send any number.
    int GetAction() const { return action; }
    int GetResource() const { return resource; }
    float GetValue() const { return value; }

private:
    int action = -1;
    int playerIndex = -1;
    int resource = -1;
    float value = 0.0f;
};

} // namespace Velk
