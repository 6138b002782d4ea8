#pragma once

#include "game/entity/EntityList.h"
#include "game/planets/resources/PlanetTaxIncomeInfo.h"
#include "game/player/records/ResourceType.h"
#include "game/rules/records/GameSpeed.h"

namespace Velk
{

class Entity;
class Fields;
class EntityDefName;
struct GalaxyPosition;
class PlayerRelations;
struct PlanetResourceAsteroidSetupInfo;
struct PlanetResourceSetupInfo;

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

    /// A new galaxy: the starting population, then the asteroids of the four kinds in turn, within the total.
    void SpawnAllResourceAsteroids(const PlanetResourceSetupInfo& setup);

    /// Decides how many asteroids of the kind to spawn, within the remaining maximum, and spawns them; neutral ones
    /// get an extractor that nobody owns. The number decided, also when it is 0 or less.
    int SpawnResourceAsteroids(const EntityDefName& name, const PlanetResourceAsteroidSetupInfo& setup,
                               float angleVariance, bool neutral, int remaining);

    /// The sum of what the player's working extractors of that resource earn a second here.
    float GetExtractionRate(ResourceType resource, Entity* player) const;

    float GetPopulation() const { return population; }
    void SetPopulation(float newPopulation) { population = newPopulation; }

    /// Growth over the seconds, slowed after a bombing, up to the scaled maximum, which a larger population falls to.
    void UpdatePopulation(float dt);

    /// Never below 0.
    void ReducePopulation(float amount);

    /// The terms of the tax income under the owner's research, its upgrade stages and the pace of income; all 0 for a
    /// planet of no player.
    PlanetTaxIncomeInfo GetTaxIncomeInfo(const PlayerRelations& players, GameSpeed incomeSpeed) const;

    /// Every asteroid takes the planet's owner; the extractors keep theirs.
    void OnOwnerChanged();

    /// An asteroid that leaves the game leaves the list; an extractor that leaves frees its asteroid.
    void ClearEntityReference(Entity& entity);

    /// When the galaxy ends, whose asteroids leave by their kind: every asteroid is free and none is listed.
    void LetGoOfAsteroids();

    /// "resourceAsteroids", "population".
    void Describe(Fields& fields);

private:
    /// Places the asteroid about the planet, clear of the planet's other children if it can.
    void PlaceAsteroid(Entity& asteroid, float angleVariance);

    bool CollidesWithPlanetChildren(Entity& asteroid, const GalaxyPosition& position, float radius) const;

    /// The fixed neutral extractor of the asteroid's resource, owned by nobody and capturable.
    void BuildNeutralExtractor(Entity& asteroid);

    Entity& planet;
    EntityList resourceAsteroids;
    float population = 0.0f;
};

} // namespace Velk
