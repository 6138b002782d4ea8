#pragma once

#include "game/entity/EntityDefName.h"
#include "game/net/commands/Command.h"

namespace Velk
{

/// Has one of the sender's ships, or an orbit body, use an ability: at a target for an ability that takes one, else
/// at once, ahead of the orders it has queued.
class SetCapitalShipUseAbilityCommand final : public Command
{
public:
    SetCapitalShipUseAbilityCommand() : Command(CommandId::SetCapitalShipUseAbility) {}

    /// "TargetterID", "TargetID", "abilityType", "m_stopAllOrders".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    void SetUser(int id) { targetterID = id; }
    void SetTarget(int id) { targetID = id; }
    void SetAbility(const EntityDefName& name) { abilityType = name; }
    void SetStopAllOrders(bool stop) { stopAllOrders = stop; }

private:
    int targetterID = -1;
    int targetID = -1;
    EntityDefName abilityType;
    bool stopAllOrders = true;
};

} // namespace Velk
