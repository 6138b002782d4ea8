#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "game/planets/records/PlanetBonusType.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/planets/records/PlanetUpgradeSlotType.h"
#include "game/planets/upgrades/PlanetUpgradePath.h"

namespace Velk
{

class Entity;
class Fields;
class IPlayer;
class PlanetNotices;
struct PlanetUpgradeDef;

/// A planet's six upgrade paths, of which one at a time builds its queued stage, and what the planet draws from the
/// stages reached: module slots and constructors, population and its growth.
class PlanetUpgrade
{
public:
    /// The population path's stage values as defined, and after research, bonuses and buffs.
    struct PopulationValues
    {
        float maxPopulation = 0.0f;
        float scaledMaxPopulation = 0.0f;
        float growthRate = 0.0f; ///< Per second.
        float scaledGrowthRate = 0.0f;
    };

    PlanetUpgrade(Entity& planet, const PlanetUpgradeDef& definition);

    PlanetUpgradePath& GetPath(PlanetUpgradePathType type) { return paths[type]; }
    const PlanetUpgradePath& GetPath(PlanetUpgradePathType type) const { return paths[type]; }

    /// Builds the path whose stage under construction was queued first; a tie goes to the lower path type.
    void Update(float elapsed, PlanetNotices& notices);

    /// Of the reached stage, or of the last queued one, plus the planet's bonus and the owner's research.
    float GetMaxModuleSlotCount(PlanetUpgradeSlotType slotType, bool includeQueued) const;

    PopulationValues GetPopulationValues() const;

    /// After the owner's research and the planet's bonus; never below 0.
    float GetScaledMaxPopulation(float maxPopulation) const;

    int GetMaxModuleConstructorCount() const;

    /// Each path in turn under "path:%s".
    void Describe(Fields& fields);

private:
    int GetOwnerIndex() const;
    const IPlayer* GetOwnerPlayer() const;
    float GetBonusValue(PlanetBonusType kind) const;
    int GetIntBonusValue(PlanetIntBonusType kind) const;

    Entity& planet;
    EnumArray<PlanetUpgradePathType, PlanetUpgradePath> paths;
};

} // namespace Velk
