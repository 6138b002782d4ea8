#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "game/net/commands/Command.h"

namespace Velk
{

class ICapitalShip;

/// Spends an ability point of one of the sender's capital ships on one of its abilities.
class IncreaseCapitalAbilityLevelCommand final : public Command
{
public:
    IncreaseCapitalAbilityLevelCommand() : Command(CommandId::IncreaseCapitalAbilityLevel) {}

    /// "CapitalShipID", "AbilityIndex".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;

    void Set(int ship, int ability)
    {
        capitalShipID = ship;
        abilityIndex = ability;
    }

private:
    /// The capital ship, with `isSendersOnly` only one that the sender owns. The sender's pending changes stay with
    /// the ship whoever owns it by the time the command runs.
    Entity* FindShip(const CommandSystem& commands, bool isSendersOnly) const;

    /// The ability's pending raises; null for an index that names no ability of the ship.
    DynamicVector<int>* FindPendingLevels(Entity& ship) const;

    int capitalShipID = -1;
    int abilityIndex = -1;
};

} // namespace Velk
