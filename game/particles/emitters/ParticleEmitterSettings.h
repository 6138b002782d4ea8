#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/effects/PipelineEffectId.h"
#include "engine/media/primitives/Billboard.h"

namespace Velk
{

class Fields;

/// Which frame of the texture animation a new particle shows.
enum class TextureAnimationSpawnType
{
    Invalid = -1,
    FirstFrame,
    SequentialFrames,
    RandomFrames,
    Count
};

constexpr EnumNames<TextureAnimationSpawnType> NamesOf(TextureAnimationSpawnType)
{
    return {"FirstFrame", "SequentialFrames", "RandomFrames"};
}

// Files store the next three by number.

enum class ParticleFacing
{
    Invalid = -1,
    Camera,
    AboutForward, ///< Runs along the particle's forward axis, and turns about that to the camera.
    Orientation,  ///< Lies as the particle does.
    Count
};

enum class MeshParticleRotationAxisType
{
    Invalid = -1,
    Forward,
    Fixed,
    Random,
    Count
};

enum class RotationDirectionType
{
    Invalid = -1,
    Negative,
    Positive,
    Random,
    Count
};

/// The values that emitters of all kinds store. Times are in seconds and angles in radians, in the file too.
struct ParticleEmitterSettings
{
    static constexpr int textureCount = 2;

    void Describe(Fields& fields);

    // When, and how many.
    bool isEnabled = true;
    float emitRate = 1.0f; ///< Particles per second.
    bool hasInfiniteEmitCount = true;
    int maxEmitCount = 1;
    bool hasEmitIntervals = false;
    float emitIntervalRunDuration = 0.0f;
    float emitIntervalWaitDuration = 0.0f;
    float startTime = 0.0f;
    bool hasInfiniteLifeTime = true;
    float totalLifeTime = 0.0f;

    // Where, in the simulation's frame.
    Vector3 position;
    Matrix33 orientation;
    bool areParticlesAttached = true; ///< They stay in that frame and move with it.

    // Only authoring tools give these a meaning.
    float rotateAboutForward = 0.0f;
    float rotateAboutUp = 0.0f;
    float rotateAboutCross = 0.0f;

    // How a particle starts.
    float particleLifeTime = 3.0f;
    float minStartLinearSpeed = 0.0f;
    float maxStartLinearSpeed = 0.0f;
    float startMass = 1.0f;
    Color startColor;
    float particleWidth = 1.0f;
    float particleHeight = 1.0f;

    // How it spins.
    bool particlesRotate = false;
    float minStartAngularSpeed = 0.0f;
    float maxStartAngularSpeed = 0.0f;
    float minStartRotation = 0.0f;
    float maxStartRotation = 0.0f;
    RotationDirectionType rotationDirectionType = RotationDirectionType::Negative;
    MeshParticleRotationAxisType meshRotationAxisType = MeshParticleRotationAxisType::Forward;
    Vector3 meshRotationAxis = {0.0f, 0.1f, 0.0f};

    // How it is drawn.
    PipelineEffectId pipelineEffectId = PipelineEffectId::Invalid;
    FixedString<256> meshName; ///< Drawn in place of a billboard.
    BillboardAnchor billboardAnchor = BillboardAnchor::Center;
    ParticleFacing facing = ParticleFacing::Camera;
    FixedArray<FixedString<256>, textureCount> textureNames;
    FixedString<256> textureAnimationName;
    TextureAnimationSpawnType textureAnimationSpawnType = TextureAnimationSpawnType::RandomFrames;
    float textureAnimationOnParticleFPS = 0.0f; ///< At 0 a particle keeps the frame that it was born with.
};

} // namespace Velk
