/*
 * Ties each shared emitter setting to the name it is stored under. ParticleEmitter::Describe calls
 * this between the emitter's own name and the fields of its kind. The strings belong to the stored
 * format and do not follow the member names, so renaming a member must leave its string alone.
 */
#include "game/particles/emitters/ParticleEmitterSettings.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ParticleEmitterSettings::Describe(Fields& fields)
{
    fields("Enabled", isEnabled);
    fields("EmitRate", emitRate);
    fields("HasInfiniteEmitCount", hasInfiniteEmitCount);
    fields("MaxEmitCount", maxEmitCount);
    fields("hasEmitIntervals", hasEmitIntervals);
    fields("emitIntervalRunDuration", emitIntervalRunDuration);
    fields("emitIntervalWaitDuration", emitIntervalWaitDuration);
    fields("ParticleLifeTime", particleLifeTime);
    fields("ParticleMinStartLinearSpeed", minStartLinearSpeed);
    fields("ParticleMaxStartLinearSpeed", maxStartLinearSpeed);
    fields("ParticleMinStartAngularSpeed", minStartAngularSpeed);
    fields("ParticleMaxStartAngularSpeed", maxStartAngularSpeed);
    fields("ParticleMinStartRotation", minStartRotation);
    fields("ParticleMaxStartRotation", maxStartRotation);
    fields("ParticleStartMass", startMass);
    fields("ParticleStartColor", startColor);
    fields("ParticleWidth", particleWidth);
    fields("ParticleHeight", particleHeight);
    fields("MeshName", meshName);
    fields("Position", position);
    fields("Orientation", orientation);
    fields("RotateAboutForward", rotateAboutForward);
    fields("RotateAboutUp", rotateAboutUp);
    fields("RotateAboutCross", rotateAboutCross);
    fields("StartTime", startTime);
    fields("HasInfiniteLifeTime", hasInfiniteLifeTime);
    fields("TotalLifeTime", totalLifeTime);
    // An enum stored by number may hold one that it does not define, so code that uses these has
    // to cope with Invalid. AddBillboardParticles draws nothing for an invalid facing.
    fields.NumberOrInvalid("BillboardAnchor", billboardAnchor);
    fields.NumberOrInvalid("ParticleFacing", facing);
    fields("PipelineEffectID", pipelineEffectId);
    fields("AreParticlesAttached", areParticlesAttached);
    // The list has a count of its own, while the array behind it has textureCount slots.
    fields.Array("numTextures", "textureName", textureNames);
    fields("textureAnimationName", textureAnimationName);
    fields("textureAnimationSpawnType", textureAnimationSpawnType);
    fields("textureAnimationOnParticleFPS", textureAnimationOnParticleFPS);
    fields("ParticlesRotate", particlesRotate);
    // An invalid axis type acts like Forward in InitSpin: the axis is left alone.
    fields.NumberOrInvalid("MeshParticleRotationAxisType", meshRotationAxisType);
    fields("MeshParticleRotationAxis", meshRotationAxis);
    // An invalid direction makes DrawSpinSign return 0, which stops the spin.
    fields.NumberOrInvalid("RotationDirectionType", rotationDirectionType);
}

} // namespace Velk
