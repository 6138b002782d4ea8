/*
 * Flips the automatic spending of ability points on one capital ship, found by its identifier. The
 * new value comes from the ship's state at execution, so sending the command twice restores the
 * old one.
 */
#include "game/net/commands/settings/ToggleCapitalShipItemCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/units/ships/ICapitalShip.h"

namespace Velk
{

void ToggleCapitalShipItemCommand::Describe(Fields& fields)
{
    fields("ShipID", shipID);
    fields("Item", item);
}

void ToggleCapitalShipItemCommand::Execute(CommandSystem& commands)
{
    Entity* ship = FindCommandEntity(commands.GetGalaxy(), shipID);
    ICapitalShip* capitalShip = ship ? ship->GetICapitalShip() : nullptr;
    // A capital ship implies a found entity, so the ownership check may dereference it last.
    if (!capitalShip || item != autoSpendAbilityPointsItem || !IsOwnedBySender(*ship))
        return;
    capitalShip->SetAutoSpendAbilityPointsEnabled(!capitalShip->IsAutoSpendAbilityPointsEnabled());
}

} // namespace Velk
