#pragma once

#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/player/research/records/ResearchField.h"

namespace Velk
{

struct UserInputActionInfoCardContext;

/// What the squad rows of an owner's squads tell: whether each is aboard, or how whole it is.
enum class SquadStatusMode
{
    DockedStatus,
    Health
};

// The rows of a user action's card that show what the action would change and what it depends on. Each adds itself
// only where the row of the card's action names it, so the card calls all of them in its order.

void AddZoomToCursorStateRow(const UserInputActionInfoCardContext& context);
void AddScreenShotModeStateRow(const UserInputActionInfoCardContext& context);

/// One row per squad of the slot of the selected owners, at most 24, then the overflow row where there are more. No
/// gap of its own.
void AddSquadStatusRows(const UserInputActionInfoCardContext& context, int slot, SquadStatusMode mode);

/// Whether the squads of the slot that launch-all and dock-all act on are aboard, then a gap, which follows these
/// actions also when no squad is listed.
void AddSquadOwnerStatusRows(const UserInputActionInfoCardContext& context);

/// How whole the squads are that building a squad or the squadron panel would add to, then a gap, which follows
/// these actions also when no squad is listed.
void AddSquadManagementRows(const UserInputActionInfoCardContext& context);

// The state of the selection that a toggle or a cycle button would change, then a gap.
void AddAutoAttackStateRow(const UserInputActionInfoCardContext& context);
void AddAutoAttackRangeStateRow(const UserInputActionInfoCardContext& context);
void AddCohesionRangeStateRow(const UserInputActionInfoCardContext& context);
void AddGroupMoveStateRow(const UserInputActionInfoCardContext& context);

/// The level, the progress of the bought levels, and the price and time of the next one.
void AddCapitalShipLevelPurchaseRows(const UserInputActionInfoCardContext& context);

// A planet whose build panel opens without a factory of its kind says so.
void AddNeedCapitalShipFactoriesLine(const UserInputActionInfoCardContext& context);
void AddNeedFrigateFactoriesLine(const UserInputActionInfoCardContext& context);

/// The stage of each of the planet's six upgrade paths, with what is queued, then a gap.
void AddPlanetUpgradePathRows(const UserInputActionInfoCardContext& context);

/// The slots of a module page, and the modules that fill them.
void AddPlanetModuleSlotRows(const UserInputActionInfoCardContext& context);

/// Whether the setting that the action toggles is on, then a gap.
void AddSettingStateRow(const UserInputActionInfoCardContext& context);
void AddSettingValueRow(const UserInputActionInfoCardContext& context, bool isOn);

/// The upgrade card of the path that the action would upgrade.
void AddPlanetUpgradeActionCard(const UserInputActionInfoCardContext& context);

/// The keys of the three instant zooms, then a gap.
void AddCameraZoomTipRows(const UserInputActionInfoCardContext& context);

/// What scuttling the sub-selected entity would give back now.
void AddScuttleRefundRow(const UserInputActionInfoCardContext& context);

/// The local player's labs of the field, those under construction included.
void AddResearchLabCountRow(const UserInputActionInfoCardContext& context, PlanetModuleRoleType role,
                            ResearchField field);

/// Each field's queue, the subject under research first with its progress.
void AddResearchQueueRows(const UserInputActionInfoCardContext& context);

/// The combat and non-combat labs with a gap after them, then the queues, for the research screen's button.
void AddResearchScreenRows(const UserInputActionInfoCardContext& context);

/// Where the planet's new ships go, then a gap.
void AddRallyPointRow(const UserInputActionInfoCardContext& context);

} // namespace Velk
