#pragma once

#include "game/entity/EntityList.h"
#include "game/planets/records/PlanetBonusType.h"

namespace Velk
{

class Entity;
class Fields;
class PlanetNotices;

/// The bonuses of one planet, in the order they were added. A bonus counts when the level that it needs is not above
/// the planet's exploration level, the current stage of its ArtifactLevel upgrade path.
class PlanetBonuses
{
public:
    explicit PlanetBonuses(Entity& planet) : planet(planet) {}

    /// Every bonus entity leaves the galaxy with the list.
    ~PlanetBonuses();
    PlanetBonuses(const PlanetBonuses&) = delete;
    PlanetBonuses& operator=(const PlanetBonuses&) = delete;

    /// The bonus entity must have IPlanetBonus.
    void AddBonus(Entity& bonus) { bonuses.PushBack(&bonus); }
    const EntityList& GetBonuses() const { return bonuses; }

    /// The sum over the counting bonuses; 0 without any.
    float GetBonusValue(PlanetBonusType kind, int explorationLevel) const;

    /// The sum as a percentage modifier: 1 + x for a gain, 1 / (1 - x) for a loss.
    float GetBonusFactor(PlanetBonusType kind, int explorationLevel) const;

    int GetIntBonusValue(PlanetIntBonusType kind, int explorationLevel) const;

    /// Whether a bonus needs exactly this level: the level has just been reached, and those bonuses come to light.
    /// The local player hears of each on its own planet.
    bool DiscoverBonuses(int level, PlanetNotices& notices) const;

    /// Queues every bonus for removal from the galaxy and empties the list.
    void RemoveAllBonuses();

    /// "bonusesCount", then each bonus's identifier.
    void Describe(Fields& fields);

private:
    Entity& planet;
    EntityList bonuses;
};

} // namespace Velk
