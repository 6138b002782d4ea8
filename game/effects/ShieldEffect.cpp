/*
 * Shows and sounds a hit on a shield. Start plays the sound once, while Draw hands the view a
 * freshly built impact on each call, so the light follows the entity's current shield. Draw does
 * not look at the delay or the duration; its caller decides when to call it.
 */
#include "game/effects/ShieldEffect.h"

#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "game/effects/EffectView.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IShield.h"

namespace Velk
{
namespace
{

/// Shares of the entity's radius over which an impact spreads.
constexpr double planetImpactShare = 0.5;
constexpr double otherImpactShare = 0.65;

/// Galaxy units.
constexpr float planetImpactReach = 750.0f;
constexpr float otherImpactReach = 50.0f;

} // namespace

ShieldEffect::ShieldEffect(EffectView& view, const Parameters& parameters, float delay)
    : view(view), parameters(parameters)
{
    startDelay = delay;
}

void ShieldEffect::Start()
{
    if (parameters.sound && parameters.entity)
        view.PlaySoundAtEntity(*parameters.sound, *parameters.entity,
                               GalaxyPositionOffset(CoordinateSpace::Local, parameters.impactOffset));
}

void ShieldEffect::Draw()
{
    Entity* entity = parameters.entity;
    if (!entity || !view.IsInView(*entity, 0))
        return;
    const IShield* shield = entity->GetIShield();
    if (!shield || !shield->GetShieldMesh())
        return;
    ShieldImpact impact = GetImpact(*entity, parameters.impactOffset);
    // GetImpact leaves the mesh unset, so it is filled in here, after the check that there is one.
    impact.shieldMesh = shield->GetShieldMesh();
    view.DrawShieldImpact(impact);
}

ShieldImpact ShieldEffect::GetImpact(Entity& entity, const Vector3& impactOffset)
{
    const bool isPlanet = entity.GetIPlanet() != nullptr;
    const ISpatial* spatial = entity.GetISpatial();
    // An entity without a spatial part gets a size of 0.
    const double radius = spatial ? spatial->GetRadius() : 0.0;
    ShieldImpact impact;
    impact.entity = &entity;
    impact.impactOffset = impactOffset;
    // A planet of radius 400 gives 200, another entity of radius 40 gives 26. The reach below is a
    // fixed length and does not grow with the radius.
    impact.size = float((isPlanet ? planetImpactShare : otherImpactShare) * radius);
    impact.reach = isPlanet ? planetImpactReach : otherImpactReach;
    // Without a damage part the impact keeps its default shield percentage.
    if (const IDamage* damage = entity.GetIDamage())
        impact.shieldPercent = damage->GetShieldPercent();
    return impact;
}

} // namespace Velk
