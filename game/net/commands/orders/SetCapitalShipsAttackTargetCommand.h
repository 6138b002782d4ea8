#pragma once

#include "game/net/commands/Command.h"
#include "game/net/commands/EntityIdList.h"

namespace Velk
{

/// Sends the sender's ships against a group of targets: a ship that can bomb a listed planet bombs it, any other
/// attacks the target that it judges best among all of them.
class SetCapitalShipsAttackTargetCommand final : public Command
{
public:
    SetCapitalShipsAttackTargetCommand() : Command(CommandId::SetCapitalShipsAttackTarget) {}

    /// The ships as "EntityIDCount" and "EntityID", the targets as "TargetIDCount" and "TargetID", then
    /// "m_stopAllOrders".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    EntityIdList& GetShips() { return ships; }
    EntityIdList& GetTargets() { return targets; }
    void SetStopAllOrders(bool stop) { stopAllOrders = stop; }
    bool GetStopAllOrders() const { return stopAllOrders; }

private:
    EntityIdList ships;
    EntityIdList targets;
    bool stopAllOrders = true;
};

} // namespace Velk
