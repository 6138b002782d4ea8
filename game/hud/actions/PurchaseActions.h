#pragma once

#include "game/entity/EntityList.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/rules/records/UserInputID.h"

namespace Velk
{

class CommandSystem;
class Entity;
class EntityDefName;
class Selection;
struct UserInputInfo;

/// The actions that spend resources or queue construction: capital ships and frigates requested and cancelled at a
/// planet, planet modules and extractors built and cancelled, planet upgrades queued, squads requested, and a capital
/// ship's abilities and levels raised. Each sends the matching command; the action's enablement has refused what may
/// not be bought, and the simulation checks again as the command executes.
class PurchaseActions
{
public:
    /// Both borrowed, and outlive the actions.
    PurchaseActions(CommandSystem& commands, const Selection& selection) : commands(commands), selection(selection) {}

    // What the actions of the table buy, each named by the rows that perform it.

    /// A capital ship or a frigate of the row's slot requested at the planet, or cancelled, by the row's family.
    void RequestCapitalShips(const UserInputInfo& action);
    void RequestFrigates(const UserInputInfo& action);
    void BuildModules(const UserInputInfo& action);
    void CancelModules(const UserInputInfo& action);
    void BuildExtractor(const UserInputInfo& action);
    void CancelExtractor(const UserInputInfo& action);
    /// The row's upgrade path queued, or cancelled, by the row's family.
    void ChangeUpgradeQueue(const UserInputInfo& action);
    /// Squads of the row's type requested, or removed, by the row's family.
    void ChangeSquadRequests(const UserInputInfo& action);
    void UpgradeAbility(const UserInputInfo& action);
    void ToggleAutoSpending(const UserInputInfo& action);
    void QueueNextLevel(const UserInputInfo& action);
    void CancelNextLevel(const UserInputInfo& action);

private:
    void RequestShips(const UserInputInfo& action, bool isCapitalShip);
    void ChangeQueuedPurchasedLevel(bool doIncrease);

    CommandSystem& commands;
    const Selection& selection;
};

/// How many things an action that adds or removes several at once handles per press: the gameplay constants' large
/// count while the modifier key is held, else the small one.
int GetBuildCountPerPress();

/// Up to `maxCount` of the planet's modules of the definition that are not yet built nor being scuttled, in the
/// planet's order.
EntityList CollectUnfinishedModules(Entity& planet, const EntityDefName& definition, int maxCount);

/// The upgrade path that a planet upgrade action, or its cancelling action, queues; Invalid for any other input.
PlanetUpgradePathType GetUpgradePathForAction(UserInputID input);

} // namespace Velk
