/*
 * Keeps a particle effect running at each engine point of an entity. Create records the points;
 * Update then fills the entries that have no effect and sets how much each effect emits, until
 * StopAll. Entries hold plain pointers to effects that the effect system made, and each effect's
 * `reference` points back here, so that OnEffectDestroyed can empty the entry and a later Update
 * can fill it again.
 */
#include "game/effects/ExhaustParticleEffect.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/media/meshes/Mesh.h"
#include "game/effects/AttachedEffect.h"
#include "game/effects/EnginePoints.h"
#include "game/effects/EntityEffects.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/particles/running/ParticleSimulation.h"
#include "game/units/movement/ILinearVelocity.h"

#include <optional>

namespace Velk
{
namespace
{

} // namespace

// Effects can outlive this object, so their way back is cut; otherwise one destroyed later would
// call into freed memory.
ExhaustParticleEffect::~ExhaustParticleEffect()
{
    for (Entry& entry : entries)
        if (entry.effect)
            entry.effect->reference = nullptr;
}

void ExhaustParticleEffect::Create(const ParticleSimulationDefinitionRef& newDefinition)
{
    definition = &newDefinition;
    // Entries are appended and the points are not searched for again, so this belongs after the
    // mesh has loaded, once per object.
    ForEachEnginePoint(entity, maxEngines, [this](int pointIndex) { entries.PushBack({pointIndex, nullptr}); });
}

void ExhaustParticleEffect::EnsureEffects(EntityEffects& effects)
{
    const Mesh* mesh = GetLoadedMesh(entity);
    const Galaxy* galaxy = entity.GetGalaxy();
    if (!mesh || !definition)
        return;
    for (Entry& entry : entries)
    {
        if (entry.effect)
            continue;
        const MeshPoint& point = mesh->GetPoints()[entry.pointIndex];
        GalaxyOrientation orientation;
        orientation.space = CoordinateSpace::Local;
        orientation.orientation = point.orientation;
        EffectPlacement placement = EffectPlacement::Make(definition->GetDefinition(), entity,
                                                          GalaxyPositionOffset(CoordinateSpace::Local, point.position),
                                                          orientation, nullptr, 1);
        placement.overrideParticleColor = 1;
        placement.useShipPhysics = 1;
        // A separate random delay for each engine keeps them from starting in step. It is drawn
        // before the check below, so the stream advances even when no effect is added.
        const float startDelay = RandomStreams::Get().presentation.GetFloat();
        if (!galaxy || galaxy->IsEntityPendingRemoval(entity))
            continue;
        entry.effect = effects.AddExhaustEffect(placement, startDelay);
        if (entry.effect)
        {
            entry.effect->reference = this;
            // SetColor reaches only effects that exist already, so a new one takes the stored tint
            // here.
            entry.effect->GetSimulation().particleColor = color;
        }
    }
}

void ExhaustParticleEffect::Update(EntityEffects& effects, float cameraDistance)
{
    EnsureEffects(effects);
    const ILinearVelocity* velocity = entity.GetILinearVelocity();
    const float speed = velocity ? velocity->GetCurrentLinearVelocity().GetLength() : 0.0f;
    const ISpatial* spatial = entity.GetISpatial();
    // For a radius of 20, far begins beyond 1000 units. An entity without an ISpatial counts as
    // near.
    const bool far = spatial && double(cameraDistance) > farRadii * spatial->GetRadius();
    for (Entry& entry : entries)
    {
        AttachedEffect* effect = entry.effect;
        if (!effect)
            continue;
        if (ParticleSimulation* simulation = effect->GetSimulation().GetController().GetSimulation())
        {
            // A speed of exactly 1 still emits nothing, and so does an entity without an
            // ILinearVelocity, whose speed is taken as 0.
            if (speed > minEmittingSpeed)
                simulation->SetEmitLimit(far ? std::optional<int>(1) : std::nullopt);
            else
                simulation->SetEmitLimit(0);
        }
        if (effect->isStarted)
            effect->RunKeptAlive();
    }
}

// Entries keep their pointers until OnEffectDestroyed clears them, so EnsureEffects adds no second
// effect beside one that is still stopping.
void ExhaustParticleEffect::StopAll()
{
    for (Entry& entry : entries)
        if (entry.effect)
            entry.effect->StopKeptAlive();
}

void ExhaustParticleEffect::SetColor(const Color& newColor)
{
    color = newColor;
    for (Entry& entry : entries)
        if (entry.effect)
            entry.effect->GetSimulation().particleColor = color;
}

void ExhaustParticleEffect::OnEffectDestroyed(EffectWithReference& effect)
{
    for (Entry& entry : entries)
        if (entry.effect && static_cast<EffectWithReference*>(entry.effect) == &effect)
            entry.effect = nullptr;
}

} // namespace Velk
