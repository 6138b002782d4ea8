/*
 * Carries a beam from its shot to its drawing. The constructor loads the textures and readies the
 * sound, Start plays it, Advance ages the beam, and Draw builds the two strips afresh from where
 * both entities stand, so the beam follows them as they move. An owning buff hears of the end
 * once, through Finish or the destructor, whichever comes first.
 */
#include "game/effects/BeamEffect.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/media/sound/SoundData.h"
#include "engine/media/sound/SoundID.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/media/textures/FileTexture.h"
#include "engine/media/textures/TextureSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"

namespace Velk
{
namespace
{

const TextureLoadParams beamTextureParams{.useMipMaps = true};

GalaxyPosition GetEndPoint(Entity& entity, const GalaxyPositionOffset& offset)
{
    const ISpatial* spatial = entity.GetISpatial();
    if (!spatial)
        return {};
    const GalaxyBasis& basis = spatial->GetBasis();
    return basis.position.ApplyOffset(offset, basis.rotation);
}

} // namespace

BeamEffect::BeamEffect(EffectView& view, const Parameters& newParameters, float delay)
    : view(view), parameters(newParameters)
{
    startDelay = delay;
    TextureSystem& textures = TextureSystem::Get();
    glowTexture = textures.FindOrLoadTexture(parameters.glowTextureName, beamTextureParams);
    coreTexture = textures.FindOrLoadTexture(parameters.coreTextureName, beamTextureParams);
    // The names live in the weapon's definition, which outlasts its shots.
    parameters.glowTextureName = {};
    parameters.coreTextureName = {};
    if (parameters.sound && !parameters.sound->GetName().empty())
        sound.SetData(parameters.sound->FindSoundData());
}

BeamEffect::~BeamEffect()
{
    // The sound fades out on its own after the beam has gone.
    if (SoundSystem* sounds = SoundSystem::Find(); sounds && sound.IsPlaying())
        sounds->StopWithFadeOut(sound);
    if (BuffInstantActionState::BuffReferenceToEffect* owner = buffOwner)
    {
        // Cleared before the call, so an owner that answers by calling Finish finds no match and
        // is not told again.
        buffOwner = nullptr;
        owner->OnEffectEnded(*this);
    }
}

void BeamEffect::Finish(BuffInstantActionState::BuffReferenceToEffect& owner)
{
    // Set whichever buff calls: IsFinished then holds and the next render pass destroys the beam.
    isStopped = true;
    if (buffOwner == &owner)
    {
        buffOwner = nullptr;
        owner.OnEffectEnded(*this);
    }
}

void BeamEffect::Start()
{
    if (!parameters.source)
        return;
    // A looping sound plays through the beam's own instance, which Advance places anew and the
    // destructor fades out. Any other sound is handed to the view by its ID, and the beam keeps no
    // hold on it.
    if (sound.GetData() && sound.GetData()->isLooping)
        view.PlayFadingSoundAtEntity(sound, *parameters.source, parameters.sourceOffset);
    else if (parameters.sound)
        view.PlaySoundAtEntity(*parameters.sound, *parameters.source, parameters.sourceOffset);
}

void BeamEffect::Advance(float frameTime)
{
    age += frameTime;
    if (parameters.source && sound.GetData() && sound.GetData()->isLooping)
        view.PlayFadingSoundAtEntity(sound, *parameters.source, parameters.sourceOffset);
}

float BeamEffect::GetCoreIntensity(float age, float duration)
{
    // For a duration of 3 seconds, age 0.5 gives 0.5, age 1.5 gives 1 and age 2.5 gives 0.5. Past
    // the duration the result falls below 0, which Draw takes as no core.
    const double third = double(duration) / 3.0;
    if (age < third)
        return float(age / third);
    if (age < 2.0 * third)
        return 1.0f;
    return float(1.0 - (age - 2.0 * third) / third);
}

void BeamEffect::Draw()
{
    if (!parameters.source || !parameters.target)
        return;
    BeamStrips strips;
    strips.start = GetEndPoint(*parameters.source, parameters.sourceOffset);
    strips.end = GetEndPoint(*parameters.target, parameters.targetOffset);
    strips.width = parameters.width;
    strips.glowTexture = glowTexture.get();
    strips.coreTexture = coreTexture.get();
    strips.glowColor = parameters.glowColor;
    strips.coreColor = parameters.coreColor;

    // The glow texture repeats along the beam at its own aspect.
    const double length = GalaxyPosition::GetVectorToAbsolute(strips.start, strips.end).GetLength();
    const int textureWidth = glowTexture ? glowTexture->GetWidth() : 0;
    const int textureHeight = glowTexture ? glowTexture->GetHeight() : 0;
    // One repeat is as long as the texture is tall when its width is fitted to the beam's. A beam
    // 2 wide with a texture of 64 by 128 repeats every 4 units, so a length of 100 gives 25
    // repeats. Without a texture the count is 1.
    const double repeatLength = textureWidth > 0 ? double(parameters.width) * textureHeight / textureWidth : 0.0;
    strips.textureLength = repeatLength > 0.0 ? float(length / repeatLength) : 1.0f;

    const float intensity = GetCoreIntensity(age, parameters.duration);
    strips.hasCore = intensity > 0.0f;
    strips.coreColor.alpha = float(double(strips.coreColor.alpha) * intensity);
    view.DrawBeam(strips);
}

} // namespace Velk
