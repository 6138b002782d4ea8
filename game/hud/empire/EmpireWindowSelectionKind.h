#pragma once

#include "engine/foundation/records/Enum.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Galaxy;

/// The kinds of entity that the selection menu's buttons and the actions that go with them select.
enum class EmpireWindowSelectionKind
{
    OwnedColonyShips,
    OwnedScoutShips,
    OwnedCapitalShips,
    OwnedPlanetsWithResourceAsteroids,
    OwnedPlanetsWithFactories,
    OwnedPlanetsWithUpgrades,
    OwnedPlanetsWithCivilianSlots,
    PlanetsWithArtifacts,
    Count
};

constexpr int selectionKindCount = int(EmpireWindowSelectionKind::Count);

constexpr EnumNames<EmpireWindowSelectionKind> NamesOf(EmpireWindowSelectionKind)
{
    return {"OwnedColonyShips",
            "OwnedScoutShips",
            "OwnedCapitalShips",
            "OwnedPlanetsWithResourceAsteroids",
            "OwnedPlanetsWithFactories",
            "OwnedPlanetsWithUpgrades",
            "OwnedPlanetsWithCivilianSlots",
            "PlanetsWithArtifacts"};
}

/// The entities of the kind, in the order of the lists they come from: the active player's own, and for artifacts
/// every planet of the galaxy whose artifact the local player has found. Empty without an active player, and for a
/// kind outside the table.
EntityList CollectEntitiesForSelectionKind(Galaxy& galaxy, EmpireWindowSelectionKind kind);

} // namespace Velk
