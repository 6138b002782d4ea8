/*
 * Keeps a planet's elevator buildings in step with a wanted number per type. An update adds or
 * removes the difference for each type, then links the buildings again if anything changed. Sites
 * are random points on a sphere just above the mesh, and the view hands out building ids and shows
 * explosions.
 */
#include "game/planets/elevators/PlanetElevatorState.h"

#include "engine/foundation/math/RandomStream.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/MeshLoadPresets.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"

#include <algorithm>
#include <cstdlib>

namespace Velk
{
namespace
{

/// The buildings stand this much above the mesh's bounding sphere.
constexpr float siteRadiusScale = 1.03f;

/// Two buildings stand at least this many site radii apart.
constexpr float siteSpacingInRadii = 0.3f;
// Bounds the search, because a crowded sphere may have no free site left.
constexpr int maxSiteTries = 50;

/// Cars connect buildings nearer than this many site radii.
constexpr float neighbourDistanceInRadii = 10.5f;

/// Three draws: the third gives x.
Vector3 DrawSiteDirection(RandomStream& random)
{
    const double a = random.GetFloat();
    const double b = random.GetFloat();
    const double c = random.GetFloat();
    return Vector3{float(2.0 * c - 1.0), float(2.0 * b - 1.0), float(2.0 * a - 1.0)}.GetNormalized();
}

} // namespace

// Deals the cars out to the types in turn, so the counts differ by at most one: with three types,
// 5 cars would give 2, 2 and 1.
PlanetElevatorState::TypeCounts PlanetElevatorState::GetWantedCounts(int carCount)
{
    TypeCounts counts = {};
    for (int car = 0; car < carCount; ++car)
        ++counts[PlanetElevatorType(car % typeCount)];
    return counts;
}

// Without a mesh this is 0, which puts every new site at the centre and leaves no building within
// reach of another.
float PlanetElevatorState::GetSiteRadius() const
{
    const IMesh* mesh = planet.GetIMesh();
    return float(double(siteRadiusScale) * (mesh ? mesh->GetMeshRadius() : 0.0f));
}

void PlanetElevatorState::Update(const TypeCounts& wanted, float now, RandomStream& random, PlanetElevatorView& view)
{
    // Compared before the time is overwritten. Removed buildings explode only when the previous
    // update was recent; after a longer gap they just vanish.
    const bool isAnimated = now - lastUpdateTime < animatedUpdateSeconds;
    lastUpdateTime = now;

    bool hasChanged = false;
    for (const PlanetElevatorType type : EnumValues<PlanetElevatorType>())
    {
        const int difference = wanted[type] - typeCounts[type];
        for (int step = 0; step < std::abs(difference); ++step)
        {
            if (difference > 0)
                AddBuilding(type, random, view);
            else
                RemoveBuilding(type, isAnimated, view);
        }
        hasChanged = hasChanged || difference != 0;
        // Stores the wanted number even if a site was not found, so the missing building is not
        // tried again, at a cost in draws, on every update.
        typeCounts[type] = wanted[type];
    }
    // Waits until all types are done, because neighbours are indices into the list and a removal
    // shifts those behind it.
    if (hasChanged)
        RebuildNeighbours();
}

void PlanetElevatorState::AddBuilding(PlanetElevatorType type, RandomStream& random, PlanetElevatorView& view)
{
    if (buildings.IsFull())
        return;
    const float radius = GetSiteRadius();
    const float spacing = siteSpacingInRadii * radius;
    // Each attempt takes three draws, so a building uses 3 to 150 values of the stream, depending
    // on the buildings already standing. A mesh radius of 100 gives a site radius of 103 and a
    // spacing of 30.9.
    for (int attempt = 0; attempt < maxSiteTries; ++attempt)
    {
        const Vector3 site = DrawSiteDirection(random) * radius;
        const bool isFree = std::ranges::none_of(buildings, [&](const PlanetElevatorBuilding& building) {
            return (building.position - site).GetLength() < spacing;
        });
        if (!isFree)
            continue;
        PlanetElevatorBuilding& building = buildings.EmplaceBack();
        building.id = view.TakeBuildingId();
        building.type = type;
        building.position = site;
        return;
    }
}

void PlanetElevatorState::RemoveBuilding(PlanetElevatorType type, bool isAnimated, PlanetElevatorView& view)
{
    // A count above the buildings that stand, after a site that was not found, removes nothing more.
    const auto found = std::ranges::find(buildings, type, &PlanetElevatorBuilding::type);
    if (found == buildings.end())
        return;
    // The view gets the building while it is still in the list; after the removal the iterator no
    // longer refers to it.
    if (isAnimated)
        view.ExplodeBuilding(planet, *found);
    buildings.RemoveAt(int(found - buildings.begin()));
}

void PlanetElevatorState::RebuildNeighbours()
{
    const float reach = neighbourDistanceInRadii * GetSiteRadius();
    for (PlanetElevatorBuilding& building : buildings)
        building.neighbours.Clear();
    for (int index = 0; index < buildings.GetCount(); ++index)
    {
        PlanetElevatorBuilding& building = buildings[index];
        // Points on one sphere are at most 2 radii apart, well within the reach of 10.5, so it is
        // the room in the list that limits the links. Lower indices get in first, and a link need
        // not be mutual.
        for (int other = 0; other < buildings.GetCount() && !building.neighbours.IsFull(); ++other)
        {
            if (other != index && (buildings[other].position - building.position).GetLength() < reach)
                building.neighbours.PushBack(other);
        }
    }
}

void PlanetElevatorState::LoadPlanetModuleMeshes()
{
    const IPlayerOwned* owned = planet.GetIPlayerOwned();
    // With no owner there is no race to take mesh names from, and the meshes stay as they are.
    Entity* owner = owned && owned->GetPlayerIndex() != -1 ? owned->GetPlayer() : nullptr;
    if (!owner)
        return;
    const auto& names = owner->GetIPlayer()->GetRace().data.planetElevatorData.meshNames;
    for (const PlanetElevatorType type : EnumValues<PlanetElevatorType>())
        meshes[type] = LoadModuleMesh(names[type]);
}

void PlanetElevatorState::ReleaseBuildingMeshes()
{
    for (MeshRef& mesh : meshes)
        mesh.reset();
}

} // namespace Velk
