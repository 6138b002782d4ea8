#pragma once

namespace Velk
{

class Entity;
class ExhaustParticleEffect;
class ExhaustTrailEffect;

/// Once a frame while a craft is shown: its engines glow, thinned by the main view camera's distance, and its trails
/// follow them. Nothing outside a galaxy.
void UpdateEngineEffects(Entity& craft, ExhaustParticleEffect& glow, ExhaustTrailEffect& trails);

/// Tints a craft's engine glow and trails in the colour of a player, fully opaque.
void TintEngineEffects(Entity& craft, int playerIndex, ExhaustParticleEffect& glow, ExhaustTrailEffect& trails);

} // namespace Velk
