/*
 * Tracks how many people live on a planet and which asteroids belong to it, from the first spawn
 * to the end of the galaxy. Spawning runs from the setup's total through the count for one kind to
 * placement and, for neutral kinds, an extractor. Its random values come from the shared
 * simulation stream, so changing the number or order of draws changes what later users of that
 * stream get. The rates, ownership and clean-up work by walking the asteroid list, which holds
 * plain pointers; an entity that leaves the game therefore has to pass through
 * ClearEntityReference. Tax terms are gathered here but combined by PlanetTaxIncomeInfo.
 */
#include "game/planets/resources/PlanetResources.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlayerRelations.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/records/PlanetResourceSetupInfo.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/planets/upgrades/PlanetUpgradePathStageDef.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"

#include <algorithm>

namespace Velk
{
namespace
{

// An entity without the asteroid part counts as not free, so the callers need no check of their
// own.
bool IsFreeAsteroidOf(Entity& entity, ResourceType resource)
{
    const IResourceAsteroid* asteroid = entity.GetIResourceAsteroid();
    return asteroid && asteroid->IsFree() && asteroid->GetDefinition().resource == resource;
}

} // namespace

int PlanetResources::CountFreeResourceAsteroids(ResourceType resource) const
{
    int count = 0;
    for (Entity* asteroid : resourceAsteroids)
        count += IsFreeAsteroidOf(*asteroid, resource) ? 1 : 0;
    return count;
}

// List order decides, so repeated calls return the same asteroid until it gets an extractor or
// leaves the list.
Entity* PlanetResources::FindFreeResourceAsteroid(ResourceType resource) const
{
    for (Entity* asteroid : resourceAsteroids)
        if (IsFreeAsteroidOf(*asteroid, resource))
            return asteroid;
    return nullptr;
}

void PlanetResources::SpawnAllResourceAsteroids(const PlanetResourceSetupInfo& setup)
{
    const IPlanet* part = planet.GetIPlanet();
    // A planet entity without IPlanet has a maximum of 0 and so starts empty.
    const float maximum = part ? part->GetUpgrade().GetPopulationValues().scaledMaxPopulation : 0.0f;
    // The constant is a fraction, not a percentage: 0.25 of a maximum of 200 starts the planet
    // with 50.
    population = float(double(GameplayConstantsSystem::Get().planetData.startingPopulationPercOfMax) * maximum);

    const ConstDefNameEntitySystemHelper& names = EntitySystem::Get().GetConstDefNames();
    const EntityDefName& metal = names.Get(ConstDefName::ResourceAsteroidMetal);
    const EntityDefName& crystal = names.Get(ConstDefName::ResourceAsteroidCrystal);
    const float variance = setup.asteroidSpawnAngleVariance;
    // The four kinds share one budget in this order, so later kinds get what earlier ones leave.
    // With a total of 5, if metal takes 3 and crystal 2, both neutral kinds get none.
    int remaining = setup.totalMaxResourceAsteroids;
    remaining -= SpawnResourceAsteroids(metal, setup.metal, variance, false, remaining);
    remaining -= SpawnResourceAsteroids(crystal, setup.crystal, variance, false, remaining);
    remaining -= SpawnResourceAsteroids(metal, setup.neutralMetal, variance, true, remaining);
    SpawnResourceAsteroids(crystal, setup.neutralCrystal, variance, true, remaining);
}

int PlanetResources::SpawnResourceAsteroids(const EntityDefName& name, const PlanetResourceAsteroidSetupInfo& setup,
                                            float angleVariance, bool neutral, int remaining)
{
    RandomStream& random = RandomStreams::Get().simulation;
    // Drawn before the budget is looked at, so the stream advances by one value even when nothing
    // can spawn.
    const double draw = random.GetFloat();
    // Spreads the draw evenly over both ends of the range: with 1 to 3, a draw of 0.5 gives 1 +
    // int(1.5) = 2, and 0.99 gives 1 + int(2.97) = 3.
    int count = setup.minCount + int(draw * (double(setup.maxCount) - setup.minCount + 1.0));
    // A budget of 0 or less ends up as the count, and the loop below then does not run.
    count = std::min({count, setup.maxCount, remaining});
    Galaxy* galaxy = planet.GetGalaxy();
    for (int spawned = 0; galaxy && spawned < count; ++spawned)
    {
        Entity* asteroid = galaxy->CreateEntity(name);
        IResourceAsteroid* part = asteroid ? asteroid->GetIResourceAsteroid() : nullptr;
        // An asteroid that could not be made is skipped but still counts in the returned number,
        // and so uses up budget.
        if (!part)
            continue;
        part->SetRates(setup.extractionRate, setup.refineryRate, setup.maxRefineryCount);
        // The asteroid is taken from the parent it may already have before the planet adopts it.
        if (IChild* child = asteroid->GetIChild(); child && child->GetParent() && child->GetParent()->GetIParent())
            child->GetParent()->GetIParent()->RemoveChild(*asteroid);
        if (IParent* parent = planet.GetIParent())
            parent->AddChild(*asteroid);
        if (IPlayerOwned* owned = asteroid->GetIPlayerOwned())
            owned->SetPlayerIndex(GetOwnerPlayerIndex(&planet), 0);
        resourceAsteroids.PushBack(asteroid);
        // By now the asteroid is a child of the planet, which is why the collision test has to
        // leave it out.
        PlaceAsteroid(*asteroid, angleVariance);
        if (neutral)
            BuildNeutralExtractor(*asteroid);
    }
    return count;
}

// Tries random spots between the planet and its module ring until one is clear, then gives the
// asteroid a random heading. A rejected spot costs further draws, so the planet's existing
// children influence how far the stream advances.
void PlanetResources::PlaceAsteroid(Entity& asteroid, float angleVariance)
{
    constexpr int maxAttempts = 1000; ///< Then the last candidate stands, even where it collides.
    constexpr double fullTurn = 6.2831855f;
    const IPlanet& part = *planet.GetIPlanet();
    const GalaxyBasis& planetBasis = planet.GetISpatial()->GetBasis();
    const Vector3& up = planetBasis.rotation[1];
    const float radius = asteroid.GetISpatial()->GetRadius();
    // The nearest allowed distance is measured from the planet's centre: its radius plus a fixed
    // offset.
    const float inner = float(double(planet.GetISpatial()->GetRadius()) +
                              GameplayConstantsSystem::Get().planetData.nearPlacementDistOffset);
    const float ring = part.GetModules().GetModuleRingRadius();
    RandomStream& random = RandomStreams::Get().simulation;

    GalaxyPosition candidate;
    for (int attempts = 1;; ++attempts)
    {
        // Runs from the inner edge to the ring: with 1000 and 3000, a draw of 0.25 gives 1500.
        const float distance = float(inner + double(random.GetFloat()) * (double(ring) - inner));
        // Two draws make the angle: the first picks a spread up to the variance, the second a
        // place within plus or minus that spread. With a variance of 1, draws of 0.5 and 0.75 give
        // a spread of 0.5 and an angle of 0.25. Small angles are thus likelier, and asteroids
        // gather around the planet's forward axis.
        const float spread = float(double(random.GetFloat()) * angleVariance);
        const float angle = float(-double(spread) + double(random.GetFloat()) * 2.0 * spread);
        const Vector3 direction = planetBasis.rotation[2].GetNormalized() * Matrix33::FromAxisAngle(up, angle);
        candidate = planetBasis.position.Add(direction * distance);
        candidate = candidate.Add(part.GetRandomModuleHeightOffset(random));
        if (!CollidesWithPlanetChildren(asteroid, candidate, radius) || attempts > maxAttempts)
            break;
    }

    GalaxyBasis& basis = asteroid.GetISpatialModification()->GetModifiableBasis();
    basis.position = candidate;
    // Turns the asteroid about the planet's up axis. The collision test uses radii alone, so the
    // heading cannot spoil the spot just found.
    const float yaw = float(double(random.GetFloat()) * fullTurn);
    const Vector3 forward = planetBasis.rotation[2] * Matrix33::FromAxisAngle(up, yaw);
    basis.rotation = Matrix33::FromForwardAndUp(forward, up);
    basis.rotation.Orthonormalize();
}

bool PlanetResources::CollidesWithPlanetChildren(Entity& asteroid, const GalaxyPosition& position, float radius) const
{
    for (Entity* child : planet.GetIParent()->GetChildren())
    {
        const ISpatial* spatial = child->GetISpatial();
        if (child == &asteroid || !spatial)
            continue;
        const float distance = GalaxyPosition::GetVectorToAbsolute(spatial->GetBasis().position, position).GetLength();
        // Demands twice the sum of the radii as clearance: radii of 100 and 50 collide below a
        // distance of 300, and exactly 300 is accepted.
        if (double(distance) < 2.0 * (double(spatial->GetRadius()) + radius))
            return true;
    }
    return false;
}

void PlanetResources::BuildNeutralExtractor(Entity& asteroid)
{
    const ConstDefNameEntitySystemHelper& names = EntitySystem::Get().GetConstDefNames();
    const ResourceType resource = asteroid.GetIResourceAsteroid()->GetDefinition().resource;
    // Other resources have no neutral extractor here, and their asteroid stays free.
    if (resource != ResourceType::Metal && resource != ResourceType::Crystal)
        return;
    const EntityDefName& extractorName =
        names.Get(resource == ResourceType::Metal ? ConstDefName::TechOrbitalMetalExtractor
                                                  : ConstDefName::TechOrbitalCrystalExtractor);
    Entity* extractor =
        planet.GetIPlanet()->GetModules().BuildModule(GalaxyPosition(), &asteroid, extractorName, true, true);
    if (!extractor)
        return;
    // The asteroid carries the planet's owner, so the extractor is explicitly given to nobody,
    // index -1.
    if (IPlayerOwned* owned = extractor->GetIPlayerOwned())
        owned->SetPlayerIndex(-1, 0);
    if (IBuffContainer* buffs = extractor->GetIBuffContainer())
        buffs->ApplyBuff(names.Get(ConstDefName::BuffNeutralCapturableEntity), nullptr, nullptr, nullptr, nullptr, 0,
                         0.0f, 0.0f);
}

// The owner is asked of the extractor, not of the planet, so a rival's extractor here counts
// towards the rival's sum. The resource is the one the module extracts.
float PlanetResources::GetExtractionRate(ResourceType resource, Entity* player) const
{
    double rate = 0.0;
    for (Entity* asteroid : resourceAsteroids)
    {
        Entity* extractor = asteroid->GetIResourceAsteroid()->GetExtractor();
        const IPlanetModule* module = extractor ? extractor->GetIPlanetModule() : nullptr;
        if (module && module->GetDefinition().resourceExtractionType == resource && GetOwnerPlayer(extractor) == player)
            rate += module->GetExtractionRate();
    }
    return float(rate);
}

void PlanetResources::UpdatePopulation(float dt)
{
    const IPlanet& part = *planet.GetIPlanet();
    const PlanetUpgrade::PopulationValues values = part.GetUpgrade().GetPopulationValues();
    double growth = values.scaledGrowthRate;
    // Bombing scales the growth, not the population: a rate of 2 with a factor of 0.25 adds 0.25
    // over half a second.
    if (part.WasRecentlyBombed(false))
        growth *= GameplayConstantsSystem::Get().planetData.populationGrowthPercWhenBombed;
    population = float(double(population) + growth * dt);
    if (DebugSwitches::Get().maxPlanetPopulation)
        population = values.scaledMaxPopulation;
    // Applied after growth and the debug switch, so a maximum that has shrunk from 500 to 400 cuts
    // the population to 400 at once.
    population = std::min(population, values.scaledMaxPopulation);
}

void PlanetResources::ReducePopulation(float amount)
{
    population -= amount;
    if (population <= 0.0f)
        population = 0.0f;
}

// Reads the owner from the planet, so the planet must have its new owner before this is called.
void PlanetResources::OnOwnerChanged()
{
    const IPlayerOwned* owned = planet.GetIPlayerOwned();
    const int owner = owned ? owned->GetPlayerIndex() : -1;
    for (Entity* asteroid : resourceAsteroids)
        if (IPlayerOwned* follower = asteroid->GetIPlayerOwned())
            follower->SetPlayerIndex(owner, 0);
}

void PlanetResources::ClearEntityReference(Entity& entity)
{
    // Done before the loop, so an asteroid that is leaving is no longer visited below.
    if (entity.GetIResourceAsteroid())
        resourceAsteroids.Remove(&entity);
    for (Entity* asteroid : resourceAsteroids)
    {
        IResourceAsteroid& resource = *asteroid->GetIResourceAsteroid();
        if (resource.GetExtractor() == &entity)
            resource.ClearExtractor();
    }
}

void PlanetResources::LetGoOfAsteroids()
{
    // Extractors are released first, because the list is the way to reach the asteroids and is
    // emptied next.
    for (Entity* asteroid : resourceAsteroids)
        if (IResourceAsteroid* resource = asteroid->GetIResourceAsteroid())
            resource->ClearExtractor();
    resourceAsteroids.Clear();
}

void PlanetResources::Describe(Fields& fields)
{
    // Stored as references to entities of the asteroid kind; the asteroids' own state is described
    // by IResourceAsteroid::DescribeState.
    fields("resourceAsteroids", ArchivableEntityPtrList(resourceAsteroids, EntityKinds::resourceAsteroid));
    fields("population", population, amount);
}

PlanetTaxIncomeInfo PlanetResources::GetTaxIncomeInfo(const PlayerRelations& players, GameSpeed incomeSpeed) const
{
    PlanetTaxIncomeInfo info;
    info.planet = &planet;
    const IPlayerOwned* owned = planet.GetIPlayerOwned();
    const int owner = owned ? owned->GetPlayerIndex() : -1;
    // The default terms already add up to an income of 0.
    if (owner == -1)
        return info;

    const GameplayConstantsSystem& constants = GameplayConstantsSystem::Get();
    // Example of the terms at work: 200 people at a rate of 0.05 give 10. With a research factor
    // of 1.1, an additive bonus of 1, an allegiance of 0.5 and an upgrade term of -2, that is (11
    // + 1) * 0.5 - 2 = 4, and with 0.75 kept at normal speed the income is 3.
    info.populationTax = float(double(population) * constants.planetData.baseTaxRatePerPopulation);
    info.taxRateFactor = PercentModifierFactor(
        players.GetResearchFloatModifier(owner, ResearchFloatModifierType::PopulationTaxRateAdjustment));
    if (IPlanet* part = planet.GetIPlanet())
    {
        const PlanetUpgrade& upgrade = part->GetUpgrade();
        // The stages of both paths add up, and a negative sum acts as upkeep: -2 and 0.5 give
        // -1.5.
        info.upgradeTaxBonus =
            float(double(upgrade.GetPath(PlanetUpgradePathType::Population).GetCurrentStageDef().taxRateAdjustment) +
                  upgrade.GetPath(PlanetUpgradePathType::Home).GetCurrentStageDef().taxRateAdjustment);
        info.additiveTaxIncome =
            part->GetBonuses().GetBonusValue(PlanetBonusType::AdditiveTaxIncome, part->GetArtifactLevelStage());
        info.allegiance = part->GetAllegiance();
    }
    if (const IBuffContainer* buffs = planet.GetIBuffContainer())
    {
        const auto& stolen = buffs->GetFloatModifier(BuffEntityModifierType::PlanetProductionStolen);
        // Two stolen shares add up: 0.3 and 0.2 leave 0.5. Shares of 0.7 and 0.6 would leave -0.3,
        // which would turn income into a loss, so the result stops at 0.
        info.keptFraction = std::max(0.0f, float(1.0 - double(stolen[0]) - double(stolen[1])));
    }
    info.incomeSpeedFactor = PercentModifierFactor(constants.incomeSpeedData[incomeSpeed].incomeRateGameSpeedScalar);
    return info;
}

} // namespace Velk
