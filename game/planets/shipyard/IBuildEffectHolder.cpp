/*
 * Plays particle effects at marked points of a factory's mesh while a ship request is shown. The
 * marked points are collected into a list shared through the definition, and slot n of a factory
 * plays the effect of point n in it. Showing a request merely raises a flag; the frame update then
 * starts missing effects and keeps them alive until the request is withdrawn. A slot and its
 * effect point at each other, so both links must be cut together.
 */
#include "game/planets/shipyard/IBuildEffectHolder.h"

#include "engine/media/meshes/Mesh.h"
#include "game/effects/AttachedEffect.h"
#include "game/effects/EffectPlacement.h"
#include "game/effects/EnginePoints.h"
#include "game/effects/EntityEffects.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"

namespace Velk
{
namespace
{

constexpr StringView buildEffectMarker = u"Build-";
constexpr StringView shipBuildPointName = u"ShipBuild";

} // namespace

void IBuildEffectHolder::BuildEffectRef::OnEffectDestroyed(EffectWithReference& ended)
{
    // The comparison keeps a notice about an earlier effect from clearing a slot that already
    // holds a newer one.
    if (effect && static_cast<EffectWithReference*>(effect) == &ended)
        effect = nullptr;
}

IBuildEffectHolder::IBuildEffectHolder(Entity& owner, MeshPointEffectCache& points) : owner(owner), points(points) {}

// Effects may outlive the factory, so they drop their pointer to a slot that is about to vanish.
IBuildEffectHolder::~IBuildEffectHolder()
{
    for (BuildEffectRef& slot : effects)
        if (slot.effect)
            slot.effect->reference = nullptr;
}

void IBuildEffectHolder::SetupBuildEffectPoints()
{
    // While the search reports false the flag stays unset, and the next factory of the definition
    // searches again.
    if (!points.searched)
        points.searched = EffectSystem::ForEachMeshPointContaining(owner, u"Build", buildEffectMarker,
                                                                   MeshPointEffectCache::maxPoints, *this);
    effectCount = points.points.GetCount();
    FindShipBuildPoint();
}

// Without a loaded mesh or a matching name the index stays -1, and GetShipBuildBasis falls back to
// the factory's own basis.
void IBuildEffectHolder::FindShipBuildPoint()
{
    const Mesh* mesh = GetLoadedMesh(owner);
    if (!mesh)
        return;
    const std::span<const MeshPoint> meshPoints = mesh->GetPoints();
    for (int index = 0; index < int(meshPoints.size()); ++index)
        if (StringView(meshPoints[index].dataString) == shipBuildPointName)
        {
            shipBuildPoint = index;
            return;
        }
}

void IBuildEffectHolder::OnMeshPoint(int pointIndex, StringView effectName)
{
    // Points beyond the list's capacity are dropped, which keeps slot numbers within the effects
    // array.
    if (!points.points.IsFull())
        points.points.PushBack({pointIndex, ParticleSimulationDefinitionRef(effectName)});
}

void IBuildEffectHolder::UpdateBuildEffects()
{
    if (!active)
        return;
    for (int slot = 0; slot < effectCount; ++slot)
    {
        // A start can fail, so the slot is read again below and a failed one is retried at the
        // next update.
        if (!effects[slot].effect)
            StartBuildEffect(slot);
        // Particles that have died out start over; a running simulation goes on undisturbed.
        if (AttachedEffect* effect = effects[slot].effect; effect && effect->isStarted)
            effect->RunKeptAlive();
    }
}

void IBuildEffectHolder::StartBuildEffect(int slot)
{
    const Mesh* mesh = GetLoadedMesh(owner);
    Galaxy* galaxy = owner.GetGalaxy();
    if (!mesh || !galaxy || galaxy->IsEntityPendingRemoval(owner))
        return;
    const MeshPointEffectCache::Point& entry = points.points[slot];
    // The index was found on the mesh of whichever factory searched first, so it is checked
    // against this one's.
    if (entry.meshPointIndex < 0 || entry.meshPointIndex >= int(mesh->GetPoints().size()))
        return;
    const MeshPoint& point = mesh->GetPoints()[entry.meshPointIndex];
    GalaxyOrientation orientation;
    orientation.space = CoordinateSpace::Local;
    orientation.orientation = point.orientation;
    const EffectPlacement placement =
        EffectPlacement::Make(entry.definition.GetDefinition(), owner,
                              GalaxyPositionOffset(CoordinateSpace::Local, point.position), orientation, nullptr, 1);
    AttachedEffect* effect = galaxy->GetEntityEffects().AddMarkerEffect(placement);
    if (!effect)
        return;
    // The back link lets the effect tell its slot when it ends.
    effect->reference = &effects[slot];
    effects[slot].effect = effect;
}

void IBuildEffectHolder::StopBuildEffects()
{
    for (int slot = 0; slot < effectCount; ++slot)
    {
        AttachedEffect* effect = effects[slot].effect;
        if (!effect)
            continue;
        effect->StopKeptAlive();
        // The slot lets go at once, so a later start can fill it; clearing the back link then
        // keeps the old effect's end from reaching it.
        effects[slot].OnEffectDestroyed(*effect);
        effect->reference = nullptr;
    }
}

GalaxyBasis IBuildEffectHolder::GetShipBuildBasis() const
{
    const ISpatial* spatial = owner.GetISpatial();
    GalaxyBasis basis = spatial ? spatial->GetBasis() : GalaxyBasis();
    const Mesh* mesh = GetLoadedMesh(owner);
    if (shipBuildPoint < 0 || !mesh || shipBuildPoint >= int(mesh->GetPoints().size()))
        return basis;
    const MeshPoint& point = mesh->GetPoints()[shipBuildPoint];
    const Matrix33 factoryRotation = basis.rotation;
    // The point's offset is in the factory's own axes, so it is turned by the factory's rotation
    // before it is added.
    basis.position = basis.position.Add(point.position * factoryRotation);
    basis.SetRotation(point.orientation * factoryRotation);
    return basis;
}

void IBuildEffectHolder::ShowShipRequest(const PlanetCapitalShipManagement::ShipRequest& request)
{
    // The request is recognised by its address, so it must stay in place until
    // StopShowingShipRequest.
    shownRequest = &request;
    active = true;
}

void IBuildEffectHolder::StopShowingShipRequest()
{
    shownRequest = nullptr;
    // With the flag down, the next update does not restart the effects stopped here.
    active = false;
    StopBuildEffects();
}

} // namespace Velk
