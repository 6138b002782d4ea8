#pragma once

#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/math/Color.h"
#include "engine/media/sound/Sound3D.h"
#include "engine/media/textures/TextureRef.h"
#include "game/abilities/buffs/BuffReferenceToEffect.h"
#include "game/effects/EffectBases.h"
#include "game/effects/EffectView.h"

namespace Velk
{

class Entity;
class SoundID;

/// A beam weapon's shot: a glow strip and a core strip stretched from the shooter to its target for a fixed time,
/// the core swelling over the first third and fading over the last.
class BeamEffect final : public EffectWithStartDelay,
                         public EffectChild,
                         public EffectParent,
                         public EffectWithReference,
                         public PersistentEffect
{
public:
    struct Parameters
    {
        StringView glowTextureName;
        StringView coreTextureName;
        Color glowColor;
        Color coreColor;
        float width = 0.0f;
        Entity* source = nullptr;
        GalaxyPositionOffset sourceOffset;
        Entity* target = nullptr;
        GalaxyPositionOffset targetOffset;
        float duration = 0.0f; ///< Seconds.
        const SoundID* sound = nullptr;
    };

    BeamEffect(EffectView& view, const Parameters& parameters, float delay);
    ~BeamEffect() override;

    void Start() override;

    /// Ages the beam, and keeps a looping sound at the shooter.
    void Advance(float frameTime);

    bool IsFinished() const { return isStopped || -startDelay > parameters.duration; }

    /// A buff's end of its lasting beam, which forgets the buff so as not to tell it twice.
    void Finish(BuffInstantActionState::BuffReferenceToEffect& owner) override;
    void Draw();

    bool RefersTo(const Entity& entity) const { return parameters.source == &entity || parameters.target == &entity; }
    float GetAge() const { return age; }

    /// 0 to 1: rising over the first third of the duration, full over the second, falling over the last.
    static float GetCoreIntensity(float age, float duration);

    /// Told when the beam goes of itself, as a buff's lasting beam must be.
    BuffInstantActionState::BuffReferenceToEffect* buffOwner = nullptr;

private:
    EffectView& view;
    Parameters parameters;
    TextureRef glowTexture;
    TextureRef coreTexture;
    Sound3D sound;
    float age = 0.0f;
};

} // namespace Velk
