/*
 * Spends an ability point on an ability of a capital ship, and lets the sender see it spent before
 * the command runs. OnSend keeps the forecast in two places, as a point change on the ship and a
 * level change on the ability, then refreshes the selection and the command slots. Execute tests
 * the upgrade again without the forecast and spends the point. OnExecuteBySender drops the oldest
 * entry from both places, so the two must be filled and emptied together.
 */
#include "game/net/commands/requests/IncreaseCapitalAbilityLevelCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/units/ships/ICapitalShip.h"

namespace Velk
{

void IncreaseCapitalAbilityLevelCommand::Describe(Fields& fields)
{
    fields("CapitalShipID", capitalShipID);
    fields("AbilityIndex", abilityIndex);
}

Entity* IncreaseCapitalAbilityLevelCommand::FindShip(const CommandSystem& commands, bool isSendersOnly) const
{
    Entity* ship = FindCommandEntity(commands.GetGalaxy(), capitalShipID);
    if (!ship || !ship->GetICapitalShip())
        return nullptr;
    return !isSendersOnly || IsOwnedBySender(*ship) ? ship : nullptr;
}

DynamicVector<int>* IncreaseCapitalAbilityLevelCommand::FindPendingLevels(Entity& ship) const
{
    const IAbilityContainer* abilities = ship.GetIAbilityContainer();
    // The index comes with the command, so it is held to the range 0 to slotCount - 1 before it
    // reaches the container. A slot within the range may still hold no ability, which also gives
    // null.
    if (!abilities || abilityIndex < 0 || abilityIndex >= IAbilityContainer::slotCount)
        return nullptr;
    Entity* ability = abilities->GetAbility(abilityIndex);
    return ability && ability->GetIAbility() ? &ability->GetIAbility()->GetPendingLevelChanges() : nullptr;
}

void IncreaseCapitalAbilityLevelCommand::Execute(CommandSystem& commands)
{
    Entity* ship = FindShip(commands, true);
    ICapitalShip* capitalShip = ship ? ship->GetICapitalShip() : nullptr;
    // Only the real points and levels count here; the last argument is true in OnSend, where
    // earlier pending raises count as well.
    if (capitalShip && capitalShip->CanUpgradeAbility(abilityIndex, false, false) == AbilityUpgradeStatus::Allowed)
        capitalShip->SpendAbilityPoint(abilityIndex);
}

void IncreaseCapitalAbilityLevelCommand::OnSend(CommandSystem& commands)
{
    Entity* ship = FindShip(commands, false);
    DynamicVector<int>* pendingLevels = ship ? FindPendingLevels(*ship) : nullptr;
    // With no ability to hold the level change, the ship gets no point change either.
    // OnExecuteBySender stops at the same test, which keeps the two lists in step.
    if (!pendingLevels)
        return;
    ICapitalShip& capitalShip = *ship->GetICapitalShip();
    // Decided before this command's own entries are added. With one point left, the pending -1
    // would otherwise count against the very raise that it stands for.
    const bool isAllowed = IsOwnedBySender(*ship) &&
                           capitalShip.CanUpgradeAbility(abilityIndex, false, true) == AbilityUpgradeStatus::Allowed;
    // An allowed raise is recorded as -1 point and +1 level, a refused one as 0 and 0, so that
    // each still has a pair to remove later.
    capitalShip.AddPendingAbilityPointChange(isAllowed ? -1 : 0);
    pendingLevels->PushBack(isAllowed ? 1 : 0);
    // The point counts as spent at once: the ability page closes when it was the last.
    commands.GetGalaxy()->GetShipNotices().RefreshSelection(*ship);
    commands.GetGalaxy()->GetListener().RefreshCommandSlots(*ship);
}

void IncreaseCapitalAbilityLevelCommand::OnExecuteBySender(CommandSystem& commands)
{
    Entity* ship = FindShip(commands, false);
    DynamicVector<int>* pendingLevels = ship ? FindPendingLevels(*ship) : nullptr;
    if (!pendingLevels)
        return;
    ship->GetICapitalShip()->RemoveOldestPendingAbilityPointChange();
    RemoveOldestPending(*pendingLevels);
}

} // namespace Velk
