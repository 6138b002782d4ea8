#pragma once

#include "engine/foundation/text/FixedString.h"

namespace Velk
{

struct EntityInfoCardContext;
enum class CanRequestShipStatus;

// The sections of an entity's card, in the card's order where it matters. Each writes only where its entity and the
// context call for it; those that return a bool say whether a category gap should follow them.

// Title and hand-offs.
void AddEntityCardTitle(EntityInfoCardContext& context);

/// What an ability does, on the card of the ability or of its prototype.
void AddAbilityInfoCardSection(EntityInfoCardContext& context);

/// What the buffs on a live entity in sight do now.
void AddBuffValueSection(EntityInfoCardContext& context);

// Capital ships and abilities.
void AddCapitalShipTypeLine(EntityInfoCardContext& context);
bool AddCapitalShipExperienceLine(EntityInfoCardContext& context);
void AddCapitalShipAbilityPointLines(EntityInfoCardContext& context);
void AddCapitalShipAbilityDescriptionLines(EntityInfoCardContext& context);
bool AddCapitalShipCultureProtectRateLine(EntityInfoCardContext& context);
void AddAbilityAutoCastLine(EntityInfoCardContext& context);
void AddCanUseAbilityLine(EntityInfoCardContext& context);

/// What stands before item `index` of a list of `count`: nothing before the first, the last separator before the
/// last, the middle one before the others. So "a, b and c", and "a and b".
FixedString<256> GetItemSeparator(int index, int count);

// What the entity is doing.
void AddScuttleProgressLine(EntityInfoCardContext& context);
void AddOrderLines(EntityInfoCardContext& context);

// Durability and combat.
bool AddDurabilityLines(EntityInfoCardContext& context);
bool AddMaxDurabilityLines(EntityInfoCardContext& context);
bool AddDestroyRewardLines(EntityInfoCardContext& context);
bool AddBombingDamageLine(EntityInfoCardContext& context);

// Strike craft.
void AddSquadOwnerLines(EntityInfoCardContext& context);
void AddSquadDetailLines(EntityInfoCardContext& context, int squadType);
void AddSquadConstructionLines(EntityInfoCardContext& context);
void AddFighterDetailLines(EntityInfoCardContext& context);

// Building.
void AddCostLine(EntityInfoCardContext& context);
void AddBuildTimeLine(EntityInfoCardContext& context);
void AddModuleSlotLine(EntityInfoCardContext& context);
void AddShipSlotLine(EntityInfoCardContext& context);
void AddPrerequisiteLines(EntityInfoCardContext& context);
void AddCanBuildModuleLine(EntityInfoCardContext& context);
void AddCanRequestShipLine(EntityInfoCardContext& context);
void AddShipRequestStatusLine(EntityInfoCardContext& context, CanRequestShipStatus status);
void AddModuleConstructionLine(EntityInfoCardContext& context);

// Planets and exploration.
void AddPlanetTypeLine(EntityInfoCardContext& context);
void AddUnexploredLine(EntityInfoCardContext& context);
void AddLastObservedLines(EntityInfoCardContext& context);

/// What the local player knows of a live planet: all that it sees now, what it explored once, or nothing.
void AddPlanetDetailsSection(EntityInfoCardContext& context);

/// A module's own rows: the extraction of the resource asteroid it stands on.
void AddPlanetModuleInfoCardRows(EntityInfoCardContext& context);

// Research, weapons, asteroids and descriptions.
void AddResearchLabsNeededLine(EntityInfoCardContext& context);
void AddArtifactStatusLine(EntityInfoCardContext& context);
void AddResearchSubjectLevelLine(EntityInfoCardContext& context);
void AddResearchUpgradeCostLines(EntityInfoCardContext& context);
void AddResearchUpgradeProgressLine(EntityInfoCardContext& context);
void AddResearchSubjectSection(EntityInfoCardContext& context);
bool AddWeaponLines(EntityInfoCardContext& context);
void AddResourceAsteroidRateLine(EntityInfoCardContext& context);
void AddCounterDescriptionLine(EntityInfoCardContext& context);
void AddDescriptionLine(EntityInfoCardContext& context);

/// The squad rows and the keys of the action that the card was opened for; nothing for a live passive ability.
void AddUserInputActionLines(EntityInfoCardContext& context);

} // namespace Velk
