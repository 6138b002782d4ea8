/*
 * Scatters a planet's dust sprites from a named template and sorts them into clouds by texture.
 * Each clump turns its group's texture names into cloud indices, then places puffs around the
 * planet and sprites around each puff. The sprites live in the shared pool and the clouds hold
 * only pointers, so a cloud must give them back when it is released.
 */
#include "game/planets/dust/DustClouds.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/textures/TextureSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/dust/DustCloudDefs.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velk
{
namespace
{

/// The single-precision value of 2 pi, used in double precision.
constexpr double fullTurn = 6.2831854820251465;

/// As the view loads the textures of its sprites: with mip maps, at the best quality.
const TextureLoadParams dustTextureParams = {.useMipMaps = true, .fixedQuality = TextureLoadParams::bestQuality};

/// Clouds that a clump's sprites may go to; an entry for each name of its group, repeats included.
using DustCandidates = FixedVector<int, DustCloudSet::capacity>;

/// Three draws, in the order z, y, x.
Vector3 DrawDirection(RandomStream& stream)
{
    // A draw of 0.25 gives -0.5. The statements stand in stream order, so swapping two of them
    // changes the direction that the same stream yields.
    const float z = float(2.0 * stream.GetFloat() - 1.0);
    const float y = float(2.0 * stream.GetFloat() - 1.0);
    const float x = float(2.0 * stream.GetFloat() - 1.0);
    return Vector3{x, y, z}.GetNormalized();
}

// A repeated name yields its cloud's index again and so raises that cloud's share: with textures
// that load, the names a, a, b in an empty set give 0, 0, 1, and a gets about two sprites in
// three. A name whose texture finds no room in the set is dropped.
DustCandidates CollectCandidates(DustCloudSet& set, const DustCloudTextureGroup& group)
{
    DustCandidates candidates;
    for (StringView textureName : group.textureNames)
    {
        if (candidates.IsFull())
        {
            ReportWarning("DustCloud TextureGroup '%s' names more than %d textures; '%s' is left out.\n", group.name,
                          DustCloudSet::capacity, textureName);
            continue;
        }
        const int cloud = FindOrAddDustCloud(set, textureName);
        if (cloud >= 0)
            candidates.PushBack(cloud);
    }
    return candidates;
}

/// The draws of one sprite, in their order; it is stored when its cloud and the pool have room.
void PlaceParticle(DustCloudSet& set, const DustCandidates& candidates, const DustCloudClumpTemplate& clump,
                   const Vector3& centre, RandomStream& stream)
{
    // All seven draws, the cloud's index included, come before the first return. The pool's room
    // is a local setting, so a return ahead of a draw would shift the stream for the sprites that
    // follow and make peers differ.
    const float offset = float(double(clump.radius) * stream.GetFloat());
    const Vector3 direction = DrawDirection(stream);
    const float width = Lerp(clump.minParticleWidth, clump.maxParticleWidth, stream.GetFloat());
    const float angle = float(stream.GetFloat() * fullTurn);
    DustCloud& cloud = set[candidates[GetRandomIndex(candidates.GetCount(), stream)]];

    // Tested before a sprite is taken from the pool, since one taken and not added to a cloud
    // would never be given back.
    if (cloud.IsFull())
        return;
    DustParticle* particle = DustParticlePool::Get().Take();
    if (!particle)
        return;
    particle->position = centre + direction * offset;
    particle->width = width;
    particle->angle = angle;
    cloud.Add(*particle);
}

void PlaceClump(DustCloudSet& set, const DustCloudClumpTemplate& clump, const DustCloudTextureGroup& group,
                RandomStream& stream, Entity& planet)
{
    // Without candidates the clump draws nothing at all, as there is no cloud to pick an index
    // from.
    const DustCandidates candidates = CollectCandidates(set, group);
    if (candidates.IsEmpty())
        return;

    const float radius = planet.GetISpatial() ? planet.GetISpatial()->GetRadius() : 0.0f;
    const IOrbitBody* body = planet.GetIOrbitBody();
    const float moveArea = body ? body->GetDefinition().moveAreaRadius : 0.0f;
    // With a radius of 200 and a move area of 1000, a minDistance of 0.5 puts the nearest puff
    // centres 700 from the planet's centre.
    const float minDistance = float(double(clump.minDistance) * moveArea + radius);
    const float maxDistance = float(double(clump.maxDistance) * moveArea + radius);

    for (int puff = 0; puff < clump.instanceCount; ++puff)
    {
        const float distance = Lerp(minDistance, maxDistance, stream.GetFloat());
        const Vector3 centre = DrawDirection(stream) * distance;
        // The 1.0 lets the maximum be reached: for 3 to 6 sprites the range is 4, and a draw of
        // 0.99 truncates to 3 and gives 6. A draw of exactly 1 would give 7, which the min below
        // holds to 6.
        const double particleRange = double(clump.maxParticles) - clump.minParticles + 1.0;
        const int drawn = ToInt(std::trunc(double(stream.GetFloat()) * particleRange));
        const int particleCount = std::min(clump.minParticles + drawn, clump.maxParticles);
        for (int particle = 0; particle < particleCount; ++particle)
            PlaceParticle(set, candidates, clump, centre, stream);
    }
}

} // namespace

void DustCloud::Release()
{
    texture.reset();
    // Find, not Get, because the destructor comes here too and the pool may no longer exist; the
    // pointers are then just dropped.
    DustParticlePool* pool = DustParticlePool::Find();
    for (DustParticle* particle : particles)
    {
        if (pool)
            pool->Give(particle);
    }
    particles.Clear();
}

bool DustCloudSet::AddCloud(TextureRef texture)
{
    if (count == capacity)
        return false;
    clouds[count++].SetTexture(std::move(texture));
    return true;
}

void DustCloudSet::Release()
{
    for (DustCloud& cloud : clouds)
        cloud.Release();
    count = 0;
}

void BuildDustClouds(DustCloudSet& set, RandomStream& stream, StringView templateName, Entity& planet)
{
    // Comes first so that the planet's old sprites are back in the pool before new ones are taken.
    set.Release();
    if (templateName.empty())
        return;
    const DustCloudTemplate* cloudTemplate = FindDustCloudTemplate(templateName);
    if (!cloudTemplate)
    {
        ReportError("DustCloud Template not found: %s\n", templateName);
        return;
    }

    // The clumps share the set's four clouds, so the earlier ones in the template have first claim
    // on the textures, and later ones reuse clouds already added.
    for (const DustCloudClumpTemplate& clump : cloudTemplate->clumps)
    {
        const DustCloudTextureGroup* group = FindDustCloudTextureGroup(clump.textureGroupName);
        if (!group)
        {
            ReportError("DustCloud TextureGroup not found: %s\n", clump.textureGroupName);
            continue;
        }
        PlaceClump(set, clump, *group, stream, planet);
    }
}

int FindOrAddDustCloud(DustCloudSet& set, StringView textureName)
{
    for (int index = 0; index < set.GetCount(); ++index)
    {
        const TextureRef& texture = set[index].GetTexture();
        // A cloud released through ReleaseDustCloud still counts but has no texture, so the
        // pointer is tested before its name is read.
        if (texture && texture->GetName() == textureName)
            return index;
    }
    if (!set.AddCloud(TextureSystem::Get().FindOrLoadTexture(textureName, dustTextureParams)))
        return -1;
    return set.GetCount() - 1;
}

void ReleaseDustCloud(DustCloud& cloud)
{
    cloud.Release();
}

} // namespace Velk
