#include "game/entitytypes/ships/ShipExplosion.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "game/effects/ExplosionEffectDefGroupRef.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// A name that no group has is reported at every lookup, so that a group lost to a reload is heard of as long as
/// ships ask for it; an empty name names no explosion. Without any explosions, their missing file has been reported.
const ExplosionEffectDefGroup* FindGroup(const ExplosionEffectDefGroupRef* group)
{
    const ExplosionEffectDefs* explosions = ExplosionEffectDefs::Find();
    if (!group || !explosions)
        return nullptr;
    const ExplosionEffectDefGroup* found = explosions->FindGroup(group->GetName());
    if (!found && group->IsSet() && !explosions->groups.IsEmpty())
        ReportError("ExplosionEffectGroup '%s' not found.", group->GetName());
    return found;
}

} // namespace

void ShipExplosion::Pick(const ExplosionEffectDefGroupRef& newGroup)
{
    group = &newGroup;
    const ExplosionEffectDefGroup* found = FindGroup(group);
    const int count = found ? found->defs.GetCount() : 0;
    if (count == 0)
        return;
    const float draw = RandomStreams::Get().simulation.GetFloat();
    defIndex = std::min(int(draw * float(count)), count - 1);
}

void ShipExplosion::Start()
{
    totalTimeElapsed = 0.0f;
    isStarted = true;
}

ShipExplosion::Moments ShipExplosion::UpdateWreck(Entity& entity, float dt)
{
    const Moments moments = Update(entity, dt);
    Galaxy* galaxy = entity.GetGalaxy();
    if (!galaxy || galaxy->IsEntityPendingRemoval(entity))
        return moments;
    if (moments.finished || GetTotalPlayTime() <= 0.0f)
        galaxy->RemoveEntity(entity);
    return moments;
}

ShipExplosion::Moments ShipExplosion::Update(Entity& entity, float dt)
{
    Moments moments;
    if (!isStarted)
        return moments;
    const float before = totalTimeElapsed;
    totalTimeElapsed = float(double(totalTimeElapsed) + dt);
    const ExplosionEffectDef* explosion = Find();
    if (!explosion)
    {
        moments.finished = true;
        return moments;
    }
    // Each step and moment falls in exactly one update, however large the steps: the one whose span starts at or
    // before it and ends after it.
    const auto passes = [before, this](float time) { return before <= time && time < totalTimeElapsed; };
    if (Galaxy* galaxy = entity.GetGalaxy())
        for (const ExplosionEffectDef::SubExplosionDef& subExplosion : explosion->subExplosions)
            if (passes(subExplosion.playTime))
                galaxy->GetEntityEffects().FireSubExplosion(entity, subExplosion);
    moments.meshHidden = passes(explosion->makeMeshInvisibleTime);
    moments.finished = explosion->totalPlayTime <= totalTimeElapsed;
    return moments;
}

bool ShipExplosion::ShowsMesh() const
{
    // Every frame asks this of every ship, nearly all of them whole: only a started explosion is looked up.
    if (!isStarted)
        return true;
    const ExplosionEffectDef* explosion = Find();
    return !explosion || totalTimeElapsed < explosion->makeMeshInvisibleTime;
}

float ShipExplosion::GetTotalPlayTime() const
{
    const ExplosionEffectDef* explosion = Find();
    return explosion ? explosion->totalPlayTime : 0.0f;
}

const ExplosionEffectDef* ShipExplosion::Find() const
{
    // A reload may leave fewer explosions in the group than the one drawn.
    const ExplosionEffectDefGroup* found = defIndex >= 0 ? FindGroup(group) : nullptr;
    const int count = found ? found->defs.GetCount() : 0;
    return count > 0 ? &found->defs[defIndex % count] : nullptr;
}

void ShipExplosion::Describe(Fields& fields)
{
    fields.Unsummed("defIndex", defIndex);
    fields.Unsummed("isStarted", isStarted);
    // Looked up by the group's name: only a sum needs it.
    if (fields.IsSumming())
        fields.SumOnly(GetTotalPlayTime());
    else
        fields("totalTimeElapsed", totalTimeElapsed, NotNegativeUpTo(GameClock::longestGameSeconds));
}

} // namespace Velk
