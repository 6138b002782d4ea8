/*
 * Builds the stars of a scenario with their planets and lanes, one star at a time. Each star is
 * created and placed, then its planets, then the lanes among them and to the earlier stars; after
 * that the planets made so far are refreshed. Players must exist beforehand, because bodies are
 * set up with the list of all players and planets may start with an owner. Spawn rolls, types and
 * offsets draw from the generator's shared stream, so the order of the steps shapes the galaxy.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStream.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IName.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/generation/GalaxyGenerator.h"
#include "game/galaxy/scenarios/GalaxyScenarioNamePicker.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/units/stars/IStar.h"

namespace Velk
{
namespace
{

/// The upgrade paths that a home planet is raised along, in this order.
constexpr PlanetUpgradePathType homePlanetPaths[] = {
    PlanetUpgradePathType::Population, PlanetUpgradePathType::CivilianModules, PlanetUpgradePathType::TacticalModules,
    PlanetUpgradePathType::Home,       PlanetUpgradePathType::ArtifactLevel,   PlanetUpgradePathType::Infrastructure,
};

/// A colonisation of the generation completes at once; its time is what a colonising ship would take.
constexpr float generationColonizeSeconds = 2.0f;

const GalaxyPosition& GetPosition(Entity& entity)
{
    return entity.GetISpatial()->GetBasis().position;
}

/// The end of a connection: the star for -1, else the entry of the list, which may be empty; none for an index that
/// the list lacks.
Entity* FindConnectionEnd(Entity& star, const GalaxyGenerator::PlanetIndexList& planets, int index)
{
    if (index == GalaxyScenarioConnection::starItself)
        return &star;
    if (index < 0 || index >= planets.GetCount())
        return nullptr;
    return planets[index];
}

Entity* FindListEntry(const EntityList& list, int index)
{
    // A negative index ends here, since counting down from it would never reach zero. For index 2
    // the loop tests 2, 1 and 0 and returns the third entry; an index past the end gives null.
    if (index < 0)
        return nullptr;
    for (Entity* entity : list)
    {
        if (index-- == 0)
            return entity;
    }
    return nullptr;
}

void SetEntityName(Entity& entity, StringView name)
{
    if (IName* named = entity.GetIName())
        named->SetName(name);
}

} // namespace

void GalaxyGenerator::CreateStars()
{
    // The name picker lives only for this call. CreateStarOfScenario and CreatePlanetOfScenario
    // use it without a check, so they may run only between here and the reset.
    names.emplace(stream);
    EntityList starList;
    for (const GalaxyScenarioStar& scenarioStar : scenario.stars)
        CreateStarOfScenario(scenarioStar, starList);
    names.reset();
}

void GalaxyGenerator::CreateStarOfScenario(const GalaxyScenarioStar& scenarioStar, EntityList& starList)
{
    // A failed roll drops the whole star: none of its planets or connections are rolled either.
    if (!RollChance(stream, scenarioStar.spawnProbability))
        return;
    Entity* star = CreateStar(GalaxyScenario::ResolveStarType(scenarioStar.type, stream));
    if (!star)
        return;

    MoveEntityTree(*star, scenario.ToGalaxyPosition(scenarioStar.pos));
    SetEntityName(*star, names->PickStarName(scenarioStar.nameInfo));

    PlanetIndexList planetIndexList;
    CreatePlanetsOfStar(scenarioStar, *star, planetIndexList);
    CreateStarConnections(scenarioStar, *star, planetIndexList, starList);
    // Comes before the refresh, which is the step that explores artifacts and discovers bonuses
    // for this star's planets.
    ApplyPlanetItemTemplatesOfStar(scenarioStar);
    RefreshPlanetsAfterStar();
    UpdatePlanetExtents(*star);
    // Added last, so that CreateStarConnections sees only earlier stars and never joins a star to
    // itself.
    starList.PushBack(star);
}

Entity* GalaxyGenerator::CreateStar(const EntityDefName& definitionName)
{
    if (!definitionName.IsSet())
        return nullptr;
    Entity* star = galaxy.CreateEntity(definitionName);
    if (!star)
        return nullptr;

    CreateOrbitBodyParts(*star);
    if (IStar* sky = star->GetIStar())
    {
        sky->ChooseSkybox(true);
        sky->LoadSkyboxMesh(&galaxy.GetSkyboxCatalog());
    }
    galaxy.FlushAddedEntities();
    return star;
}

// Shared by stars and planets, and each part is optional. The list of all players must be built by
// now, since the per-player information is set up from it.
void GalaxyGenerator::CreateOrbitBodyParts(Entity& body)
{
    IOrbitBody* orbitBody = body.GetIOrbitBody();
    if (orbitBody)
    {
        orbitBody->GetPipCloudContainer().CreatePipClouds(galaxy, &body);
        orbitBody->GetAllPlayerInfo().Init(galaxy.GetPlayerSystem().GetAllPlayers());
    }
    if (IMesh* mesh = body.GetIMesh())
        mesh->SetupMesh();
    if (IAbilityContainer* abilities = body.GetIAbilityContainer())
        abilities->CreateAbilities(true);
    if (orbitBody && body.GetISpatial())
        orbitBody->SetInitialRotation(body.GetISpatial()->GetBasis().rotation);
}

void GalaxyGenerator::CreatePlanetsOfStar(const GalaxyScenarioStar& scenarioStar, Entity& star,
                                          PlanetIndexList& planetIndexList)
{
    // A planet that was not made still adds its null entry, so positions match the scenario's
    // indices. If the second of three planets fails, the list is planet, null, planet: a lane from
    // 0 to 2 is still made, one from 0 to 1 is not.
    for (const GalaxyScenarioPlanet& scenarioPlanet : scenarioStar.planets)
        planetIndexList.PushBack(CreatePlanetOfScenario(scenarioPlanet, star));
}

Entity* GalaxyGenerator::CreatePlanetOfScenario(const GalaxyScenarioPlanet& scenarioPlanet, Entity& star)
{
    if (!RollChance(stream, scenarioPlanet.spawnProbability))
        return nullptr;
    Entity* planet = CreatePlanet(GalaxyScenario::ResolvePlanetType(scenarioPlanet.type, stream), star);
    if (!planet)
        return nullptr;

    MoveEntityTree(*planet, scenario.ToGalaxyPosition(scenarioPlanet.pos));
    SetEntityName(*planet, names->PickPlanetName(scenarioPlanet.nameInfo));
    planet->GetIPlanet()->SetScenarioDesignName(scenarioPlanet.nameInfo.designName.View());
    // Entries are only appended here, star by star. RefreshPlanetsAfterStar relies on that order
    // to tell new planets from those already revealed.
    generatedPlanets.PushBack({.planet = planet, .designName = scenarioPlanet.nameInfo.designName});
    GiveStartingOwner(scenarioPlanet, *planet);
    return planet;
}

// Leaves the planet without an owner unless it can be colonised and its owner is a scenario player
// who is actually playing. Colonising comes first, then the upgrades, and the population last.
void GalaxyGenerator::GiveStartingOwner(const GalaxyScenarioPlanet& scenarioPlanet, Entity& planet)
{
    IPlanet& planetPart = *planet.GetIPlanet();
    if (!planetPart.GetDefinition().isColonizable)
        return;

    // The owner must be a scenario player by name too, so "PlanetOwner" and "RandomMilitia" name none here.
    const int ownerIndex = ResolveOwnerIndex(&planet, scenarioPlanet.owner);
    const Entity* owner = galaxy.GetPlayerSystem().FindPlayer(ownerIndex);
    if (ownerIndex == -1 || !FindScenarioPlayer(scenarioPlanet.owner) || !owner ||
        !const_cast<Entity*>(owner)->GetIPlayer()->IsPlaying())
        return;

    ColonizeForGeneration(planet, ownerIndex);
    AdvanceStages(planet, PlanetUpgradePathType::Population, scenarioPlanet.startingUpgradeLevelForPopulation);
    AdvanceStages(planet, PlanetUpgradePathType::CivilianModules,
                  scenarioPlanet.startingUpgradeLevelForCivilianModules);
    AdvanceStages(planet, PlanetUpgradePathType::TacticalModules,
                  scenarioPlanet.startingUpgradeLevelForTacticalModules);
    AdvanceStages(planet, PlanetUpgradePathType::ArtifactLevel, scenarioPlanet.startingUpgradeLevelForArtifacts);
    // A home planet is advanced by the scenario's home levels on top of its own starting levels.
    // With a population level of 2 and a home level of 1, that path is advanced by 2 and then by
    // 1.
    if (scenarioPlanet.isHomePlanet)
        for (PlanetUpgradePathType path : homePlanetPaths)
            AdvanceStages(planet, path, scenario.homePlanetUpgradeLevels[path]);
    // A starting planet is settled as fully as its population stage allows.
    planetPart.GetResources().SetPopulation(planetPart.GetUpgrade().GetPopulationValues().scaledMaxPopulation);
}

void GalaxyGenerator::AdvanceStages(Entity& planet, PlanetUpgradePathType path, int levels)
{
    // A negative level from the scenario counts as zero, so a path is never asked to go backwards.
    if (IPlanet* part = planet.GetIPlanet())
        part->GetUpgrade().GetPath(path).AdvanceStages(Max(levels, 0));
}

void GalaxyGenerator::ColonizeForGeneration(Entity& planet, int playerIndex)
{
    IPlanet* planetPart = planet.GetIPlanet();
    if (!planetPart)
        return;
    // Both calls are needed in this order: the new owner is passed only to the first, and the
    // second completes the colonisation.
    planetPart->StartColonizing(playerIndex, generationColonizeSeconds);
    planetPart->OnColonized(false);
}

Entity* GalaxyGenerator::CreatePlanet(const EntityDefName& definitionName, Entity& star)
{
    if (!definitionName.IsSet())
        return nullptr;
    Entity* planet = galaxy.CreateEntity(definitionName);
    if (!planet)
        return nullptr;

    CreateOrbitBodyParts(*planet);
    if (IPlanet* planetPart = planet->GetIPlanet())
    {
        // These three steps share the random stream, so swapping them would give each one
        // different numbers.
        planetPart->InitResources(stream);
        planetPart->CreateDustClouds(stream);
        planetPart->BuildAsteroidBelt(stream);
    }

    IChild* child = planet->GetIChild();
    IParent* starParent = star.GetIParent();
    // A planet that already has this star as its parent is left alone. Otherwise it leaves its old
    // parent before joining the star, so that it is not listed under both.
    if (child && starParent && child->GetParent() != &star)
    {
        if (Entity* oldParent = child->GetParent(); oldParent && oldParent->GetIParent())
            oldParent->GetIParent()->RemoveChild(*planet);
        starParent->AddChild(*planet);
    }
    galaxy.FlushAddedEntities();
    return planet;
}

void GalaxyGenerator::CreateStarConnections(const GalaxyScenarioStar& scenarioStar, Entity& star,
                                            const PlanetIndexList& planetIndexList, const EntityList& starList)
{
    for (const GalaxyScenarioConnection& connection : scenarioStar.connections)
    {
        // The roll comes first, so a connection with an invalid type still takes its chance from
        // the stream.
        if (!RollChance(stream, connection.spawnProbability) || !IsValid(connection.type))
            continue;
        // An index outside the list, below -1 too, or a planet that was not made leaves the lane unmade.
        Entity* endA = FindConnectionEnd(star, planetIndexList, connection.planetIndexA);
        Entity* endB = FindConnectionEnd(star, planetIndexList, connection.planetIndexB);
        if (endA && endB)
            CreateConnection(*endA, *endB, connection.type);
    }

    // Every star of a galaxy is joined to every other.
    for (Entity* earlierStar : starList)
        CreateConnection(star, *earlierStar, PlanetConnectionType::PhaseLane);
}

// The result may be null, or an entity that was never set up as a lane if it lacks the connection
// part.
Entity* GalaxyGenerator::CreateConnection(Entity& endA, Entity& endB, PlanetConnectionType type)
{
    Entity* connection = galaxy.CreateEntity(EntityDefName(u"PlanetConnection"));
    IPlanetConnection* lane = connection ? connection->GetIPlanetConnection() : nullptr;
    if (!lane)
        return connection;

    // The length is measured from where the ends stand now, so both must have been moved into
    // place before this call.
    lane->Setup(endA, endB, GetDistanceBetweenEntities(false, endA, endB), type);
    // The lane is entered at both ends, so it can be found from either body.
    for (Entity* end : {&endA, &endB})
    {
        if (IOrbitBody* body = end->GetIOrbitBody())
            body->AddConnection(*connection);
    }
    return connection;
}

void GalaxyGenerator::CreateInterStarConnections()
{
    const EntityList& stars = galaxy.GetEntities(EntityType::Star);
    for (const GalaxyScenarioInterStarConnection& connection : scenario.interStarConnections)
    {
        // The star index counts the stars present in the galaxy, not the entries of the scenario.
        // Unlike the lanes within a star, these connections have no spawn roll.
        Entity* endA = FindInterStarEnd(FindListEntry(stars, connection.starIndexA), connection.planetIndexA);
        Entity* endB = FindInterStarEnd(FindListEntry(stars, connection.starIndexB), connection.planetIndexB);
        if (endA && endB && IsValid(connection.type))
            CreateConnection(*endA, *endB, connection.type);
    }
}

Entity* GalaxyGenerator::FindInterStarEnd(Entity* star, int planetIndex)
{
    // A missing star comes back as null here, and the index for the star itself gives the star.
    // Other indices count the planets that the star holds, without the null entries of a
    // PlanetIndexList.
    if (!star || planetIndex == GalaxyScenarioConnection::starItself)
        return star;
    const IParent* parent = star->GetIParent();
    return parent ? FindListEntry(parent->GetPlanets(), planetIndex) : nullptr;
}

void GalaxyGenerator::JitterVerticalPositions()
{
    for (Entity* star : galaxy.GetEntities(EntityType::Star))
    {
        const float extents = star->GetIStar() ? star->GetIStar()->GetPlanetExtentsRadius() : 0.0f;
        // The offset lies between minus and plus the star's planet extents, along its own up axis.
        // With extents of 100, a draw of 0.75 moves the star up by 50. A star without that part
        // has zero extents and stays put, but still uses a draw.
        const float offset = Lerp(-extents, extents, stream.GetFloat());
        const GalaxyBasis& basis = star->GetISpatial()->GetBasis();
        MoveEntityTree(*star, basis.position.Add(basis.rotation.up * offset));
    }

    for (Entity* planet : galaxy.GetEntities(EntityType::Planet))
    {
        const IChild* child = planet->GetIChild();
        Entity* star = child ? child->GetStar() : nullptr;
        if (!star)
            continue;
        const float radius = star->GetISpatial()->GetRadius();
        // The range here is the star's own radius, not its planet extents. With a radius of 40, a
        // draw of 0.25 gives -40 + 20 = -20, so the planet moves down by 20 along the star's up
        // axis. Planets without a star use no draw.
        const float offset = float(-double(radius) + 2.0 * radius * stream.GetFloat());
        const Vector3 up = star->GetISpatial()->GetBasis().rotation.up;
        MoveEntityTree(*planet, GetPosition(*planet).Add(up * offset));
    }
}

// Runs after each star over the planets of earlier stars as well, because the new lanes can change
// their distance from home. All distances are set before the first planet is reset.
void GalaxyGenerator::RefreshPlanetsAfterStar()
{
    for (const GeneratedPlanet& generated : generatedPlanets)
        generated.planet->GetIPlanet()->SetHomePlanetDistance(FindHomePlanetDistance(*generated.planet));
    for (const GeneratedPlanet& generated : generatedPlanets)
        generated.planet->GetIPlanet()->ResetHealthAndAllegiance();

    // What a planet holds comes to light once, after its own star: later stars do not reveal or announce it again.
    PlanetNotices& notices = galaxy.GetPlanetSystem().GetNotices();
    // Starts at the first planet not yet revealed. If the first star made 5 planets and the second
    // 3, the second call handles entries 5 to 7 and leaves the count at 8.
    for (int index = revealedPlanetCount; index < generatedPlanets.GetCount(); ++index)
    {
        IPlanet& planet = *generatedPlanets[index].planet->GetIPlanet();
        if (const int ownerIndex = planet.GetOwnerIndex(); ownerIndex != -1)
            planet.GetArtifacts().OnExplored(ownerIndex, planet.GetHighestArtifactLevelReached(ownerIndex), true,
                                             notices);
        planet.GetBonuses().DiscoverBonuses(planet.GetArtifactLevelStage(), notices);
    }
    revealedPlanetCount = generatedPlanets.GetCount();
}

int GalaxyGenerator::FindHomePlanetDistance(Entity& planet) const
{
    // Jumps are counted from the owner's home planet, which a planet becomes only by its upgrade paths, along the
    // lanes made so far.
    const int ownerIndex = GetOwnerPlayerIndex(&planet);
    Entity* owner = galaxy.GetPlayerSystem().FindPlayer(ownerIndex);
    // Home is null for a planet without an owner and for an owner who has no home planet yet; the
    // distance is then asked for with that null.
    Entity* home = owner ? owner->GetIPlayer()->GetHomePlanet() : nullptr;
    return planet.GetIPlanet()->CalcJumpDistance(home, ownerIndex, planet);
}

// Takes the farthest reach of any planet, its distance from the star plus its move area. Distances
// of 300 and 280 with areas of 50 and 90 reach 350 and 370, so the extents are 370. A star without
// planets gets zero. JitterVerticalPositions uses this value as its range for stars.
void GalaxyGenerator::UpdatePlanetExtents(Entity& star)
{
    IStar* sky = star.GetIStar();
    const IParent* parent = star.GetIParent();
    if (!sky || !parent)
        return;
    float extents = 0.0f;
    for (Entity* planet : parent->GetPlanets())
    {
        const float distance = GalaxyPosition::GetVectorTo(GetPosition(star), GetPosition(*planet)).GetLength();
        const float reach = float(double(distance) + planet->GetIOrbitBody()->GetDefinition().moveAreaRadius);
        extents = Max(extents, reach);
    }
    sky->SetPlanetExtentsRadius(extents);
}

} // namespace Velk
