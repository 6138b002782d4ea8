#pragma once

#include "game/net/commands/Command.h"

namespace Velk
{

/// Inverts a switch of one of the sender's capital ships; the only switch is the automatic spending of ability
/// points.
class ToggleCapitalShipItemCommand final : public Command
{
public:
    /// The one value of "Item" that has an effect.
    static constexpr int autoSpendAbilityPointsItem = 0;

    ToggleCapitalShipItemCommand() : Command(CommandId::ToggleCapitalShipItem) {}

    /// "ShipID", "Item".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    void SetShip(int id) { shipID = id; }
    void SetItem(int newItem) { item = newItem; }

private:
    int shipID = -1;
    int item = -1;
};

} // namespace Velk
