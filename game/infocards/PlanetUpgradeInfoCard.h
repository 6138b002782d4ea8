#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/planets/records/PlanetUpgradePathType.h"

namespace Velk
{

class Entity;
class PlanetUpgradePath;
struct InfoCardLayout;

/// The card of a planet's upgrade path; without a path, the stage of every path.
struct PlanetUpgradeInfoCardContext
{
    InfoCardLayout& layout;
    Entity& planet;
    PlanetUpgradePathType pathType = PlanetUpgradePathType::Invalid;
};

/// Whether the next stage can be queued and why not, its price and time, and for each value that the path improves
/// the value now and at the next stage, or the last stage's once every stage is reached or queued.
void BuildPlanetUpgradeInfoCard(const PlanetUpgradeInfoCardContext& context);

// The sections of a path's card, each with its closing gap.
void AddPlanetUpgradeCanQueueRow(const PlanetUpgradePath& path, const PlanetUpgradeInfoCardContext& context);
void AddPlanetUpgradeCostRow(const PlanetUpgradePath& path, const PlanetUpgradeInfoCardContext& context);
void AddPlanetUpgradeBuildTimeRow(const PlanetUpgradePath& path, const PlanetUpgradeInfoCardContext& context);

/// The values of the path's type, as the viewer sees the planet.
void AddPlanetUpgradePathValueRows(const PlanetUpgradePath& path, const PlanetUpgradeInfoCardContext& context,
                                   int viewerIndex);
void AddPlanetUpgradePathValueRow(StringView stringId, StringView currentText, StringView nextText, bool higherIsBetter,
                                  const PlanetUpgradePath& path, const PlanetUpgradeInfoCardContext& context);

/// The name of the path type that the player sees; empty for Invalid.
StringView GetPlanetUpgradePathTypeStringId(PlanetUpgradePathType type);

/// The stage of each of the six paths, then a gap.
void AddPlanetUpgradePathStageRows(const PlanetUpgradeInfoCardContext& context);
void AddPlanetUpgradePathStageRow(const PlanetUpgradePath& path, StringView pathTypeStringId,
                                  const PlanetUpgradeInfoCardContext& context);

} // namespace Velk
