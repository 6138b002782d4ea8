#pragma once

#include "game/effects/EffectPlacement.h"
#include "game/effects/ExhaustTrailEffect.h"
#include "game/effects/ExplosionEffectDefs.h"

namespace Velk
{

class AttachedEffect;
class Entity;
class ParticleSimulationDefinitionRef;
class SoundID;
struct Matrix33;
struct Vector3;

/// The effect system's side of what happens to entities in the simulation. Nothing behind it changes the
/// simulation; the inert one shows nothing.
class EntityEffects
{
public:
    virtual ~EntityEffects() = default;

    /// One step of a dying entity's explosion, whose time has come.
    virtual void FireSubExplosion(Entity& /*entity*/, const ExplosionEffectDef::SubExplosionDef& /*subExplosion*/) {}

    /// Particles and a sound that play once at the entity's centre, such as a level gained or a jump's end; shown only
    /// near a camera, and never on an entity that is leaving the galaxy.
    virtual void PlayPassingEffect(Entity& /*entity*/, const ParticleSimulationDefinitionRef& /*definition*/,
                                   const SoundID& /*sound*/)
    {}

    /// A wound on a damaged hull, at the offset and facing the orientation in the entity's own axes, that lasts until
    /// its owner stops it; null when none is shown.
    virtual AttachedEffect* AddPersistentDamageEffect(Entity& /*entity*/,
                                                      const ParticleSimulationDefinitionRef& /*definition*/,
                                                      const Vector3& /*offset*/, const Matrix33& /*orientation*/,
                                                      float /*startDelay*/)
    {
        return nullptr;
    }

    /// The glow of one of an entity's engines, kept alive until its owner stops it; null when none is shown.
    virtual AttachedEffect* AddExhaustEffect(const EffectPlacement& /*placement*/, float /*startDelay*/)
    {
        return nullptr;
    }

    /// An effect kept alive until its owner stops it: the marker of a player's order, such as a planet's rally
    /// point, or one of the effects that a factory shows while it builds; null when none is shown.
    virtual AttachedEffect* AddMarkerEffect(const EffectPlacement& /*placement*/) { return nullptr; }

    /// A new trail behind one of the entity's engines; null when none is shown.
    virtual ExhaustTrailEffect::TrailEffect* AddTrailEffect(Entity& /*owner*/) { return nullptr; }

    /// The trails of the main view's frame, which the engines of what it draws join; null when none are drawn.
    virtual ExhaustTrailBatch* GetMainViewTrailBatch() { return nullptr; }

    /// The colour in which the player's units and their engines are shown.
    virtual Color GetPlayerColor(int /*playerIndex*/) const { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// The entity is being destroyed: every effect that refers to it goes at once.
    virtual void RemoveEffectsOfEntity(Entity& /*entity*/) {}

    /// The entity's shield lights up where it was struck, at the offset in the entity's own axes.
    virtual void ShowShieldImpact(Entity& /*entity*/, const Vector3& /*impactOffset*/) {}

    /// The cameras near the entity shake.
    virtual void ShakeCameras(Entity& /*entity*/, float /*maxSize*/, float /*strength*/, float /*duration*/) {}
};

} // namespace Velk
