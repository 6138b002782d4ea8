/*
 * Grows, ages and draws the ribbons behind an entity's engines. Create records the engine points;
 * Update makes missing trails, steps them and puts the set in the camera's batch, from which
 * RenderAll later builds and draws the ribbons. Trails belong to the effect system: an entry and
 * its trail point at each other without owning, so whichever goes first has to clear the other's
 * pointer.
 */
#include "game/effects/ExhaustTrailEffect.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/textures/TextureSystem.h"
#include "game/effects/EnginePoints.h"
#include "game/effects/EntityEffects.h"
#include "game/effects/ExhaustTrailDef.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/ISpatial.h"
#include "game/rules/GameClock.h"
#include "game/units/movement/ILinearVelocity.h"

namespace Velk
{
namespace
{

bool IsMovingFastEnough(Entity& entity)
{
    const ILinearVelocity* velocity = entity.GetILinearVelocity();
    return velocity && velocity->GetCurrentLinearVelocity().GetLength() > ExhaustTrailEffect::minTrailSpeed;
}

float GetGameSeconds()
{
    return float(GameClock::Get().GetGameTime());
}

Vector3 Scaled(const Vector3& vector, double scale)
{
    return {float(vector.x * scale), float(vector.y * scale), float(vector.z * scale)};
}

} // namespace

// One engine's trail.

bool ExhaustTrailEffect::TrailEffect::Step(float maxLength, float lifeTime, int pointIndex, int ringSize)
{
    if (ringSize != segments.GetMaxSize())
        segments.Reset(ringSize);
    if (segments.GetMaxSize() > 0)
    {
        // Expiry comes first, so the new place is measured only against a segment that is still
        // alive. Once all have aged out, the next place is added whatever its distance.
        RemoveExpired(lifeTime);
        AddHeadSegment(pointIndex, maxLength);
    }
    return !segments.IsEmpty();
}

void ExhaustTrailEffect::TrailEffect::RemoveExpired(float lifeTime)
{
    const float now = GetGameSeconds();
    // Segments are pushed in order of time, so the search can stop at the first live one. With a
    // life of 2 seconds, a segment added at 10 stays at 12 and goes just after.
    while (!segments.IsEmpty() && double(segments[0].time) + lifeTime < now)
        segments.PopOldest();
}

void ExhaustTrailEffect::TrailEffect::AddHeadSegment(int pointIndex, float maxLength)
{
    const Mesh* mesh = owner ? GetLoadedMesh(*owner) : nullptr;
    const ISpatial* spatial = owner ? owner->GetISpatial() : nullptr;
    if (!mesh || !spatial || !IsMovingFastEnough(*owner) || pointIndex >= int(mesh->GetPoints().size()))
        return;
    const GalaxyBasis& basis = spatial->GetBasis();
    // The point lies in the mesh's own axes, so it is turned by the entity's rotation before the
    // entity's position is added.
    const GalaxyPosition point = basis.position.Add(mesh->GetPoints()[pointIndex].position * basis.rotation);
    // With a limit of 10, an engine 10 away from the newest segment adds nothing and one 10.5 away
    // adds a segment. The negated test also turns away a distance that is not a number.
    if (!segments.IsEmpty() &&
        !(GalaxyPosition::GetVectorTo(segments[segments.GetCount() - 1].position, point).GetLength() > maxLength))
        return;
    segments.Push(Segment(point, GetGameSeconds()));
}

void ExhaustTrailEffect::TrailEffect::BuildRibbon(const GalaxyPosition& cameraPosition, const Vector3& cameraForward,
                                                  float width, FixedVector<TrailRibbonEdge, maxSegments>& edges) const
{
    edges.Clear();
    const int count = segments.GetCount();
    const double halfWidth = double(width) / 2.0;
    // At most 20 segments make 19 pairs, which with the opening edge come to 20 edges, exactly
    // what `edges` holds.
    for (int k = 0; k + 1 < count; ++k)
    {
        const Vector3 a = GalaxyPosition::GetVectorTo(cameraPosition, segments[k].position);
        const Vector3 b = GalaxyPosition::GetVectorTo(cameraPosition, segments[k + 1].position);
        const Vector3 along = b - a;
        const double length = along.GetLength();
        // Two segments at the same place give no direction and would divide by zero. Skipping the
        // pair leaves no gap, as the next pair starts from that same place.
        if (!(length > 0.0))
            continue;
        const Vector3 direction = Scaled(along, 1.0 / length);
        // The side is perpendicular to both the view and the trail, which turns the quad toward
        // the camera. It shrinks to nothing where the trail runs straight along the view.
        const Vector3 side = Scaled(Vector3::CrossProduct(-cameraForward, direction), halfWidth);
        // With 5 segments the edges after the opening one get 0, 0.2, 0.4 and 0.6, so the oldest
        // quad has alpha 0 at both ends and the newest end stays below 1.
        const float alpha = float(double(k) / count);
        if (edges.IsEmpty())
            edges.PushBack({a - side, a + side, 0.0f});
        edges.PushBack({b - side, b + side, alpha});
    }
}

// The set of one owner's trails.

ExhaustTrailEffect::~ExhaustTrailEffect()
{
    // Trails live on in the effect system and fade; they must not tell a set that is gone.
    for (Entry& entry : entries)
        if (entry.trail)
            entry.trail->reference = nullptr;
}

void ExhaustTrailEffect::Create(StringView textureName, float newWidth)
{
    texture = TextureSystem::Get().FindOrLoadTexture(textureName, {});
    width = newWidth;
    ForEachEnginePoint(entity, maxTrails, [this](int pointIndex) { entries.PushBack({pointIndex, nullptr}); });
}

int ExhaustTrailEffect::GetRingSize(float detail)
{
    // A detail of 0.5 gives 10 segments; 1.5 would give 30 and is held to 20, and a negative one
    // gives 0.
    return Clamp(ToInt(float(double(detail) * maxSegments)), 0, maxSegments);
}

void ExhaustTrailEffect::Update(EntityEffects& effects, int tick, ExhaustTrailBatch& batch)
{
    const int ringSize = GetRingSize(batch.detail);
    if (ringSize <= 0)
        return;
    EnsureTrails(effects);
    // In frames between ticks `hasSegments` keeps the answer of the last step, so the set still
    // joins the batch and does not flicker.
    if (batch.updatesInRealTime || tick != lastTick)
    {
        lastTick = tick;
        hasSegments = false;
        const ExhaustTrailDef& shape = ExhaustTrailDef::Get();
        for (const Entry& entry : entries)
            if (entry.trail &&
                entry.trail->Step(shape.segmentMaxLength, shape.segmentLifeTime, entry.pointIndex, ringSize))
                hasSegments = true;
    }
    if (hasSegments)
        batch.Add(*this);
}

void ExhaustTrailEffect::EnsureTrails(EntityEffects& effects)
{
    // Speed decides only whether trails begin. Those that exist are still stepped by Update after
    // the entity stops, and so age out.
    if (!IsMovingFastEnough(entity))
        return;
    for (Entry& entry : entries)
        if (!entry.trail)
        {
            entry.trail = effects.AddTrailEffect(entity);
            if (entry.trail)
                entry.trail->reference = this;
        }
}

void ExhaustTrailEffect::RenderAll(const ExhaustTrailBatch& batch, EffectView& view,
                                   const GalaxyPosition& cameraPosition, const Vector3& cameraForward)
{
    FixedVector<TrailRibbonEdge, maxSegments> edges;
    for (const ExhaustTrailEffect* set : batch.sets)
    {
        if (!set->enabled)
            continue;
        for (const Entry& entry : set->entries)
        {
            if (!entry.trail)
                continue;
            entry.trail->BuildRibbon(cameraPosition, cameraForward, set->width, edges);
            if (edges.GetCount() >= 2)
                view.DrawTrailRibbon(set->GetTexture(), set->color, {edges.begin(), edges.end()});
        }
    }
}

void ExhaustTrailEffect::OnEffectDestroyed(EffectWithReference& effect)
{
    for (Entry& entry : entries)
        if (entry.trail && static_cast<EffectWithReference*>(entry.trail) == &effect)
            entry.trail = nullptr;
}

void ExhaustTrailBatch::Add(const ExhaustTrailEffect& set)
{
    if (!sets.IsEmpty() && sets[0]->GetTexture() != set.GetTexture())
        return;
    // The batch keeps a plain pointer, so the set has to stay alive until the batch is drawn or
    // cleared.
    if (!sets.IsFull())
        sets.PushBack(&set);
}

} // namespace Velk
