#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;
class Fields;
class RandomStream;
struct IPlanetBonusDefinition;

/// A bonus of one planet: it counts once the planet's exploration has reached the level that it needs.
class IPlanetBonus
{
public:
    IPlanetBonus(Entity& owner, const IPlanetBonusDefinition& definition) : owner(owner), definition(definition) {}
    virtual ~IPlanetBonus() = default;

    Entity& GetEntity() const { return owner; }
    const IPlanetBonusDefinition& GetDefinition() const { return definition; }

    int GetUpgradeLevelNeeded() const { return upgradeLevelNeeded; }

    /// When the bonus is placed on a planet: a level of the definition's range, each as likely.
    void PickUpgradeLevelNeeded(RandomStream& random);

    /// "upgradeLevelNeeded".
    void DescribeState(Fields& fields);

private:
    Entity& owner;
    const IPlanetBonusDefinition& definition;
    int upgradeLevelNeeded = -1; ///< Until a level is picked.
};

} // namespace Velk
