/*
 * Picks where the shots of a salvo strike the target's mesh and decides whether a shot's effect is
 * launched. InitForSalvo must come first: it resets the cursors and works out which side of the
 * target is struck. ChooseImpactPoint then moves a cursor through that side's vertices, shot by
 * shot, and stores the offset and orientation for the getters.
 */
#include "game/units/weapons/WeaponEffectLaunch.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/meshes/Mesh.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/ISpatial.h"
#include "game/units/combat/IShield.h"
#include "game/units/weapons/WeaponEffectsDef.h"

namespace Velk
{
namespace
{

const GalaxyBasis* GetBasisOf(Entity& entity)
{
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? &spatial->GetBasis() : nullptr;
}

const Mesh* GetStruckMesh(Entity& target, bool strikesShields)
{
    if (strikesShields)
    {
        const IShield* shield = target.GetIShield();
        return shield ? shield->GetShieldMesh() : nullptr;
    }
    const IMesh* mesh = target.GetIMesh();
    return mesh ? mesh->GetMesh() : nullptr;
}

} // namespace

void WeaponImpactChooser::InitForSalvo(Entity& newTarget, int newShotCount, Entity& newShooter, bool isSynchronized)
{
    target = &newTarget;
    shotCount = newShotCount;
    shooter = &newShooter;
    synchronized = isSynchronized;
    hullCursor = 0;
    shieldCursor = 0;
    pickNeeded = true;

    const GalaxyBasis* targetBasis = GetBasisOf(newTarget);
    const GalaxyBasis* shooterBasis = GetBasisOf(newShooter);
    if (!targetBasis || !shooterBasis)
        return;
    // Negative when the two right axes point opposite ways, as when the ships meet head on.
    mirrored = Vector3::DotProduct(targetBasis->rotation.right, shooterBasis->rotation.right) < 0.0f;
    // Runs from shooter to target; matched to the target's own axes, it selects one of the mesh's
    // direction caches.
    const Vector3 toTarget = GalaxyPosition::GetVectorTo(shooterBasis->position, targetBasis->position).GetNormalized();
    meshDirection = GetClosestDirection(toTarget, targetBasis->rotation);
}

void WeaponImpactChooser::ChooseImpactPoint(bool strikesShields)
{
    // Later shots of a synchronized salvo keep the stored point, so the first call's choice of
    // shields or hull holds for them all.
    if (synchronized && !pickNeeded)
        return;
    pickNeeded = false;

    // Kept when no vertex can be picked; the normal points the same way as the offset, outward
    // from the target.
    Vector3 position = defaultImpactOffset;
    Vector3 normal{1.0f, 0.0f, 0.0f};
    const Mesh* mesh = target ? GetStruckMesh(*target, strikesShields) : nullptr;
    if (mesh && !mesh->GetData().vertices.IsEmpty())
    {
        const Mesh::Data& data = mesh->GetData();
        RandomStream& random = RandomStreams::Get().presentation;
        const auto* facing = IsValid(meshDirection) ? &data.directionCaches[meshDirection] : nullptr;
        const int count = facing ? facing->GetCount() : 0;
        int vertex = -1;
        // With no list for this side, any vertex of the mesh will do.
        if (count == 0)
            vertex = random.GetInt(0, data.vertices.GetCount() - 1);
        else
        {
            int& cursor = strikesShields ? shieldCursor : hullCursor;
            const int shots = synchronized ? 1 : Max(shotCount, 1);
            // Each shot gets its own slice: 100 vertices and 4 shots give steps of 25, so picks
            // fall in 0 to 24, then 25 to 49, and so on. With 3 vertices and 5 shots the step is 1
            // and the last shots share vertex 2 of the list. A synchronized salvo draws once from
            // the whole list.
            const int step = Max(1, count / shots);
            int pick = random.GetInt(cursor, Min(cursor + step - 1, count - 1));
            // Walks the list from its other end: pick 2 of 10 becomes 7.
            if (mirrored)
                pick = count - pick - 1;
            vertex = (*facing)[pick];
            // Stops at the last entry, so that the range of the next draw is never empty.
            cursor = Min(cursor + step, count - 1);
        }
        if (vertex >= 0 && vertex < data.vertices.GetCount())
        {
            position = data.vertices[vertex].position;
            normal = data.vertices[vertex].normal;
        }
    }
    impactOffset = position;
    // The up vector must not run along the normal, or the two would span no orientation; a normal
    // near the y axis takes x instead.
    const Vector3 up = Abs(normal.y) < 0.9f ? Vector3{0.0f, 1.0f, 0.0f} : Vector3{1.0f, 0.0f, 0.0f};
    impactOrientation = Matrix33::FromForwardAndUp(normal, up);
}

void WeaponImpactChooser::SetImpactPoint(const Vector3& offset, const Matrix33& orientation)
{
    impactOffset = offset;
    impactOrientation = orientation;
    pickNeeded = false;
}

bool IsWeaponEffectShown(WeaponType type, Entity& shooter, Entity& target, const WeaponEffectPlayer& effects)
{
    if (!effects.AreEffectsOn())
        return true;
    switch (type)
    {
    case WeaponType::Beam:
        return effects.IsEitherEntityVisible(shooter, target);
    case WeaponType::Projectile:
        return effects.IsEitherEntityVisibleToPlayer(shooter, target);
    // Missiles come here, without a visibility test.
    default:
        return true;
    }
}

void LaunchBuffWeaponEffect(WeaponEffectPlayer& effects, const WeaponEffectLaunch& launch)
{
    if (IsWeaponEffectShown(launch.effects.weaponType, launch.shooter, launch.target, effects))
        effects.LaunchWeaponEffect(launch);
}

} // namespace Velk
