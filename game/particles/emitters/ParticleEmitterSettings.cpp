#include "game/particles/emitters/ParticleEmitterSettings.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{
namespace
{

/// An enumeration by number, which a missing label makes Invalid instead of leaving it as it was.
template<class Enum>
void DescribeChoice(Fields& fields, Label label, Enum& value)
{
    if (fields.IsReading())
        value = Enum::Invalid;
    fields.Number(label, value);
}

} // namespace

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
    DescribeChoice(fields, "BillboardAnchor", billboardAnchor);
    DescribeChoice(fields, "ParticleFacing", facing);
    fields("PipelineEffectID", pipelineEffectId);
    fields("AreParticlesAttached", areParticlesAttached);
    fields.Array("numTextures", "textureName", textureNames);
    fields("textureAnimationName", textureAnimationName);
    fields("textureAnimationSpawnType", textureAnimationSpawnType);
    fields("textureAnimationOnParticleFPS", textureAnimationOnParticleFPS);
    fields("ParticlesRotate", particlesRotate);
    DescribeChoice(fields, "MeshParticleRotationAxisType", meshRotationAxisType);
    fields("MeshParticleRotationAxis", meshRotationAxis);
    DescribeChoice(fields, "RotationDirectionType", rotationDirectionType);
}

} // namespace Velk
