#pragma once

#include "game/net/commands/Command.h"

namespace Velk
{

/// Buys one more level for one of the sender's capital ships, or cancels the last bought one for a refund.
class ChangeCapitalShipQueuedPurchasedLevelCommand final : public Command
{
public:
    ChangeCapitalShipQueuedPurchasedLevelCommand() : Command(CommandId::ChangeCapitalShipQueuedPurchasedLevel) {}

    /// "capitalShipID", "doIncrease".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;

    void Set(int ship, bool increase)
    {
        capitalShipID = ship;
        doIncrease = increase;
    }

private:
    /// The capital ship, with `isSendersOnly` only one that the sender owns. The sender's pending changes stay with
    /// the ship whoever owns it by the time the command runs.
    Entity* FindShip(const CommandSystem& commands, bool isSendersOnly) const;

    int capitalShipID = -1;
    bool doIncrease = true;
};

} // namespace Velk
