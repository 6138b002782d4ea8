#include "game/effects/ShieldEffect.h"

#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "game/effects/EffectView.h"

namespace Velk
{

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
    if (parameters.entity && view.IsInView(*parameters.entity, 0))
        view.DrawShieldImpact(*parameters.entity, parameters.impactOffset);
}

} // namespace Velk
