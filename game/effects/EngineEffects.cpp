/*
 * Connects a craft to the two effects on its engines: both functions reach the effect system
 * through the craft's galaxy and pass the glow and the trails what they need from it. A craft
 * outside a galaxy is left as it is.
 */
#include "game/effects/EngineEffects.h"

#include "game/effects/EntityEffects.h"
#include "game/effects/ExhaustParticleEffect.h"
#include "game/effects/ExhaustTrailEffect.h"
#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"

namespace Velk
{

void UpdateEngineEffects(Entity& craft, ExhaustParticleEffect& glow, ExhaustTrailEffect& trails)
{
    Galaxy* galaxy = craft.GetGalaxy();
    const IRender* render = craft.GetIRender();
    if (!galaxy || !render)
        return;
    constexpr int mainCamera = 0;
    EntityEffects& effects = galaxy->GetEntityEffects();
    glow.Update(effects, render->GetVisibility(mainCamera).distanceToCamera);
    // The glow has already been updated at this point, so a frame without a batch holds back only
    // the trails.
    if (ExhaustTrailBatch* batch = effects.GetMainViewTrailBatch())
        trails.Update(effects, GameClock::Get().GetTick(), *batch);
}

void TintEngineEffects(Entity& craft, int playerIndex, ExhaustParticleEffect& glow, ExhaustTrailEffect& trails)
{
    const Galaxy* galaxy = craft.GetGalaxy();
    if (!galaxy)
        return;
    Color color = galaxy->GetEntityEffects().GetPlayerColor(playerIndex);
    color.alpha = 1.0f;
    glow.SetColor(color);
    trails.color = color;
}

} // namespace Velk
