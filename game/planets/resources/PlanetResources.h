#pragma once

#include "game/entity/EntityList.h"
#include "game/planets/resources/PlanetTaxIncomeInfo.h"
#include "game/player/records/ResourceType.h"
#include "game/rules/records/GameSpeed.h"

namespace Velk
{

class Entity;
class Fields;
class PlayerRelations;

/// A planet's population and the resource asteroids that circle it. The asteroids are entities of the galaxy and
/// children of the planet; the list, in spawn order, only refers to them.
class PlanetResources
{
public:
    explicit PlanetResources(Entity& planet) : planet(planet) {}

    /// The asteroid must have IResourceAsteroid.
    void AddResourceAsteroid(Entity& asteroid) { resourceAsteroids.PushBack(&asteroid); }
    const EntityList& GetResourceAsteroids() const { return resourceAsteroids; }

    /// Asteroids of that resource without an extractor.
    int CountFreeResourceAsteroids(ResourceType resource) const;

    /// The first of them, or null.
    Entity* FindFreeResourceAsteroid(ResourceType resource) const;

    float GetPopulation() const { return population; }
    void SetPopulation(float newPopulation) { population = newPopulation; }

    /// Never below 0.
    void ReducePopulation(float amount);

    /// The terms of the tax income under the owner's research and the pace of income; all 0 for a planet of no
    /// player. The upgrade paths add no term yet.
    PlanetTaxIncomeInfo GetTaxIncomeInfo(const PlayerRelations& players, GameSpeed incomeSpeed) const;

    /// Every asteroid takes the planet's owner; the extractors keep theirs.
    void OnOwnerChanged();

    /// An asteroid that leaves the game leaves the list; an extractor that leaves frees its asteroid.
    void ClearEntityReference(Entity& entity);

    /// "resourceAsteroids", "population".
    void Describe(Fields& fields);

private:
    Entity& planet;
    EntityList resourceAsteroids;
    float population = 0.0f;
};

} // namespace Velk
