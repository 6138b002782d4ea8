/*
 * Places a planet's asteroids from a named template, turns them as time passes and gives them back
 * to a shared pool. Building clears the belt, then works through the template's clusters: each
 * gets its bounds and a mesh cache, and each asteroid is drawn from the caller's random stream.
 * Two counts are kept apart: asteroids placed, which decide how much is drawn from the stream, and
 * asteroids stored, which depend on the local pool. Clearing must undo both, so it runs before
 * each build and on destruction.
 */
#include "game/planets/asteroids/AsteroidBelt.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/services/settings/SettingKey.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/asteroids/AsteroidDefs.h"

#include <cmath>
#include <vector>

namespace Velk
{
namespace
{

/// The single-precision value of pi / 180, used in double precision.
constexpr double radiansPerDegree = 0.017453293005625408;

/// The single-precision value of 2 pi, used in double precision.
constexpr double fullTurn = 6.2831854820251465;

/// The asteroids' meshes load as the modules' do, with the data and bump qualities the other way round.
const MeshLoadSettings asteroidMeshSettings = {
    .useMipMaps = true,
    .diffuseQuality = SettingKey::TextureQualityForModuleColor,
    .selfIlluminationQuality = SettingKey::TextureQualityForModuleBump,
    .normalQuality = SettingKey::TextureQualityForModuleData,
};

/// Where a cluster lies around its planet, in galaxy units and radians.
struct ClusterBounds
{
    ClusterBounds(const AsteroidTemplateCluster& cluster, Entity& planet)
    {
        // A planet without ISpatial counts as radius 0, and one without an orbit body as move area
        // 0, which puts the whole cluster at the planet's radius.
        const float radius = planet.GetISpatial() ? planet.GetISpatial()->GetRadius() : 0.0f;
        const IOrbitBody* body = planet.GetIOrbitBody();
        const float moveArea = body ? body->GetDefinition().moveAreaRadius : 0.0f;
        // With radius 1000, move area 5000 and a minDistance of 0.5, the ring starts at 0.5 * 5000
        // + 1000 = 3500 from the centre.
        minDistance = float(double(cluster.minDistance) * moveArea + radius);
        maxDistance = float(double(cluster.maxDistance) * moveArea + radius);
        // Heights scale with the radius alone: a maxZOffset of 0.2 at radius 1000 spans -200 to
        // 200.
        minHeight = float(-double(cluster.maxZOffset) * radius);
        maxHeight = float(double(cluster.maxZOffset) * radius);
        minAngle = float(cluster.minAngle * radiansPerDegree);
        maxAngle = float(cluster.maxAngle * radiansPerDegree);
    }

    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    float minHeight = 0.0f;
    float maxHeight = 0.0f;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
};

/// The meshes of a group, each looked up once for the whole cluster, when the first asteroid needs it.
class GroupMeshes
{
public:
    explicit GroupMeshes(const AsteroidMeshGroup& group) : group(group), meshes(group.meshNames.GetCount()) {}

    // The index must lie within the group's names. The vector keeps its size, so the returned
    // reference holds as long as this object.
    const MeshRef& Get(int index)
    {
        if (!meshes[index].isLoaded)
        {
            meshes[index].mesh = MeshSystem::Get().FindOrLoadMesh(group.meshNames[index], asteroidMeshSettings);
            // Set whatever the lookup gave, so a mesh that cannot be loaded is tried once for the
            // cluster and not again for each asteroid.
            meshes[index].isLoaded = true;
        }
        return meshes[index].mesh;
    }

private:
    struct Entry
    {
        MeshRef mesh;
        bool isLoaded = false;
    };

    // Held by reference, so the group must outlive this object.
    const AsteroidMeshGroup& group;
    std::vector<Entry> meshes;
};

/// The draws of one asteroid, in their order. The mesh is loaded only for an asteroid that is stored.
void DrawAsteroid(BeltAsteroid& asteroid, const AsteroidTemplateCluster& cluster, const ClusterBounds& bounds,
                  GroupMeshes& meshes, const AsteroidMeshGroup& group, RandomStream& stream, bool isStored)
{
    // Each draw has its own statement because the order decides which value gets which number.
    // Adding, dropping or moving one shifts every later draw from the stream.
    const float distance = Lerp(bounds.minDistance, bounds.maxDistance, stream.GetFloat());
    const float angle = Lerp(bounds.minAngle, bounds.maxAngle, stream.GetFloat());
    const float height = Lerp(bounds.minHeight, bounds.maxHeight, stream.GetFloat());
    // The ring lies in the x-z plane with y as height: angle 0 is on the positive x axis, and 90
    // degrees is on the negative z axis.
    asteroid.position = {float(distance * std::cos(double(angle))), height, float(-distance * std::sin(double(angle)))};

    const float spin = float(fullTurn * stream.GetFloat());
    const Vector3 axis = stream.GetUnitVector();
    asteroid.orientation = Matrix33::FromAxisAngle(axis, spin);
    asteroid.angularSpeed = Lerp(cluster.minAngularSpeed, cluster.maxAngularSpeed, stream.GetFloat());

    if (group.meshNames.IsEmpty())
        return;
    // Drawn before the test of isStored, so that a machine with a full pool takes as many values
    // from the stream as one with room.
    const int meshIndex = GetRandomIndex(group.meshNames.GetCount(), stream);
    if (isStored)
        asteroid.mesh = meshes.Get(meshIndex);
}

} // namespace

AsteroidBelt::~AsteroidBelt()
{
    ClearAsteroidBelt(*this);
}

void BuildAsteroidBelt(StringView templateName, AsteroidBelt& belt, RandomStream& stream, Entity& planet)
{
    // Comes before the early returns, so an empty or unknown name still removes the old belt, and
    // a rebuilt belt gets its own room back before the limits are tested.
    ClearAsteroidBelt(belt);
    if (templateName.empty())
        return;
    const AsteroidTemplate* beltTemplate = FindAsteroidTemplate(templateName);
    if (!beltTemplate)
    {
        ReportError("Asteroid Template not found: %s\n", templateName);
        return;
    }

    AsteroidPool& pool = AsteroidPool::Get();
    for (const AsteroidTemplateCluster& cluster : beltTemplate->clusters)
    {
        const AsteroidMeshGroup* group = FindAsteroidMeshGroup(cluster.meshGroupName);
        if (!group)
        {
            ReportError("Asteroid MeshGroup not found: %s\n", cluster.meshGroupName);
            continue;
        }

        const ClusterBounds bounds(cluster, planet);
        GroupMeshes meshes(*group);
        for (int step = 0; step < cluster.asteroidCount; ++step)
        {
            // Tests the placed counts and never the local storage, so the number of draws does not
            // depend on the local setting. Two clusters of 300 on an empty pool place 300 and then
            // 200, as the belt stops at 500.
            if (belt.placedCount >= AsteroidBelt::capacity || pool.drawnCount >= AsteroidPool::drawnCapacity)
                break;

            // Both counts rise together, stored or not, because clearing takes the belt's whole
            // placedCount off the pool's drawnCount.
            ++belt.placedCount;
            ++pool.drawnCount;
            if (pool.pool.IsFull())
            {
                // Not stored here, but drawn for as every peer draws.
                BeltAsteroid unstored;
                DrawAsteroid(unstored, cluster, bounds, meshes, *group, stream, false);
                continue;
            }
            BeltAsteroid* asteroid = pool.pool.New<BeltAsteroid>();
            DrawAsteroid(*asteroid, cluster, bounds, meshes, *group, stream, true);
            // The list has room for this: it holds no more than placedCount, which the test above
            // keeps to the list's capacity.
            belt.asteroids.PushBack(asteroid);
        }
    }
}

void ClearAsteroidBelt(AsteroidBelt& belt)
{
    // The pool may already be gone when a belt is destroyed; the pointers are then just dropped.
    AsteroidPool* pool = AsteroidPool::Find();
    for (BeltAsteroid* asteroid : belt.asteroids)
    {
        if (pool)
            pool->pool.Delete(asteroid);
    }
    if (pool)
        pool->drawnCount -= belt.placedCount;
    belt.asteroids.Clear();
    // With the count at zero, clearing a second time takes nothing more off the pool's drawnCount.
    belt.placedCount = 0;
}

void UpdateAsteroidBelt(AsteroidBelt& belt, float seconds)
{
    for (BeltAsteroid* asteroid : belt.GetAsteroids())
    {
        // At 0.5 radians per second, a step of 0.1 seconds turns the asteroid by 0.05 radians.
        const Matrix33 turn = Matrix33::FromAxisAngle(asteroid->orientation.up, asteroid->angularSpeed * seconds);
        asteroid->orientation.MultiplyInPlace(turn);
        // Repeated products gather rounding errors; without this the axes would slowly skew and
        // change length.
        asteroid->orientation.Orthonormalize();
    }
}

} // namespace Velk
