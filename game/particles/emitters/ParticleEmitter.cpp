/*
 * Decides when an emitter emits, how many particles an update gets and the start values that do
 * not depend on the emitter's kind. InitParticle fills in those values and then hands the particle
 * to the kind's InitParticleKind for position, orientation and velocity. What differs between
 * simulations comes in as arguments: GetSpawnCount reads the count that InitParticle advances in
 * Progress, so a caller has to initialise as many particles as it was granted. LoadResources turns
 * the names in the settings into textures, mesh and animation. Frames and spin axes depend on what
 * it loaded, so it belongs before the first InitParticle.
 */
#include "game/particles/emitters/ParticleEmitter.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "game/particles/Particle.h"
#include "game/particles/ParticleSimulationDefinition.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velk
{
namespace
{

TextureRef LoadTexture(StringView name)
{
    return name.empty() ? nullptr : TextureSystem::Get().FindOrLoadTexture(name, {.useMipMaps = true});
}

MeshRef LoadMesh(StringView name)
{
    return name.empty() ? nullptr : MeshSystem::Get().FindOrLoadMesh(name, {.useMipMaps = true});
}

int DrawSpinSign(RotationDirectionType direction, RandomStream& random)
{
    switch (direction)
    {
    case RotationDirectionType::Negative:
        return -1;
    case RotationDirectionType::Positive:
        return 1;
    case RotationDirectionType::Random:
        return GetRandomSign(random);
    default:
        // InitSpin multiplies the speed by this, so an invalid direction gives an angular speed of
        // 0.
        return 0;
    }
}

} // namespace

ParticleEmitter::ParticleEmitter(Kind kind, ParticleSimulationDefinition& owner) : kind(kind), owner(owner)
{
    // An emitter is named after its kind, such as "Point", until it gets a name of its own.
    name.GetBuffer().AssignUtf8(EnumName(kind));
}

// This touches values only. A changed texture, mesh or animation name has no effect until
// LoadResources runs.
void ParticleEmitter::Describe(Fields& fields)
{
    fields("Name", name);
    settings.Describe(fields);
    DescribeKindFields(fields);
}

void ParticleEmitter::SetName(StringView newName)
{
    // The member already holds the new name when the owner is told, so the old one is kept aside
    // for it to find what was attached.
    const Name oldName = std::exchange(name, Name(newName));
    owner.RenameAttachedEmitter(oldName, name);
}

void ParticleEmitter::CopyFrom(const ParticleEmitter& other)
{
    ParticleEmitterSettings copy = other.settings;
    // The whole struct is copied and three values are put back, so a field added to the settings
    // is taken over unless it is restored here too.
    copy.isEnabled = settings.isEnabled;
    copy.textureAnimationSpawnType = settings.textureAnimationSpawnType;
    copy.textureAnimationOnParticleFPS = settings.textureAnimationOnParticleFPS;
    settings = copy;

    // CopyKindFields casts the other emitter to its own class without a check, so this test is
    // what makes the cast valid. A ring that copies a sphere takes the shared settings alone.
    if (other.kind == kind)
        CopyKindFields(other);
    LoadResources();
}

void ParticleEmitter::LoadResources()
{
    // An empty name yields null, which overwrites the slot, so a texture that is no longer named
    // is let go.
    std::ranges::transform(settings.textureNames, textures.begin(), LoadTexture);
    mesh = LoadMesh(settings.meshName);
    textureAnimation.Load(settings.textureAnimationName);

    // GetTexture prefers the animation and would not return textures[0]. The clash is only
    // reported; both stay loaded. A second texture does not clash.
    if (IsAnimated() && textures[0])
    {
        ReportError("%s: ParticleEmitter has both a Primary Texture and a TextureAnimation set. Only one can be used.",
                    owner.GetName());
    }
}

// The names stay in the settings, so LoadResources can fetch everything again.
void ParticleEmitter::ReleaseResources()
{
    textures = {};
    mesh = nullptr;
    textureAnimation.Clear();
}

bool ParticleEmitter::IsEmitting(std::int64_t emittedCount, float time) const
{
    if (!settings.hasInfiniteEmitCount && emittedCount >= settings.maxEmitCount)
        return false;
    if (settings.startTime > time)
        return false;
    // Both ends are included: with a start of 2 and a life time of 3, it emits from 2 up to and
    // including 5.
    return settings.hasInfiniteLifeTime || time <= double(settings.startTime) + settings.totalLifeTime;
}

int ParticleEmitter::GetSpawnCount(std::int64_t emittedCount, float deltaTime, float time,
                                   std::optional<int> limit) const
{
    if (!IsEmitting(emittedCount, time))
        return 0;

    // The fraction left from earlier updates is worked out from the time, as the emitter may not
    // store it. At a rate of 10 and a step of 0.125, the update at 0.25 has 2.5 due, carries 0.5
    // and gets floor(0.5 + 1.25) = 1. The next, at 0.375, carries 0.75 and gets floor(2.0) = 2.
    const float dueSoFar = settings.emitRate * (time - settings.startTime);
    const float carriedOver = dueSoFar - std::floor(dueSoFar);
    // The sum is taken in double and then rounded to float, so one that falls a hair short of a
    // whole number still counts as whole.
    std::int64_t count = FloorToInt(float(carriedOver + double(settings.emitRate) * deltaTime));

    // However slow an emitter is, it shows something at once.
    if (count <= 0 && emittedCount == 0 && settings.emitRate > 0.0f)
        count = 1;
    // The caps come after the minimum of one, so they can still hold back the first particle. With
    // a maximum of 10, 8 emitted and 5 due, 2 are left.
    if (!settings.hasInfiniteEmitCount)
        count = std::min(count, settings.maxEmitCount - emittedCount);
    if (limit)
        count = std::min(count, *limit - emittedCount);
    // A limit below what was already emitted makes the count negative: limit 5 with 7 emitted
    // gives -2, returned as 0.
    return count > 0 ? int(count) : 0;
}

void ParticleEmitter::InitParticle(Particle& particle, Progress& progress, const GalaxyBasis& simulationBasis) const
{
    // All draws for a particle come from this one stream, so changing the order of the steps below
    // changes which value each of them gets.
    RandomStream& random = RandomStreams::Get().presentation;

    particle.mass = settings.startMass;
    particle.color = settings.startColor;
    particle.lifeTime = settings.particleLifeTime;
    particle.width = settings.particleWidth;
    particle.height = settings.particleHeight;

    // Without this, rotation, angular speed and axis keep whatever the particle came with. The
    // same goes for the shown frame without an animation.
    if (settings.particlesRotate)
        InitSpin(particle, random);
    if (IsAnimated())
    {
        progress.spawnFrame = GetSpawnFrame(progress.spawnFrame, random);
        particle.shownFrame = progress.spawnFrame;
    }
    // The kind gets the count before it is raised, so the first particle has index 0. A ring with
    // ordered angles relies on that to begin at its start angle.
    InitParticleKind(particle, GetSpawnBasis(simulationBasis), progress.emittedCount, random);
    ++progress.emittedCount;
}

// Any type but RandomFrames steps on by one and wraps: of 4 frames, 3 is followed by 0. A frame
// count of 0 would divide by zero.
int ParticleEmitter::GetNextFrame(int frame, RandomStream& random) const
{
    const int frameCount = textureAnimation.GetFrameCount();
    if (settings.textureAnimationSpawnType == TextureAnimationSpawnType::RandomFrames)
        return GetRandomFrame(random.GetFloat(), frameCount);
    return (frame + 1) % frameCount;
}

int ParticleEmitter::GetRandomFrame(float draw, int frameCount)
{
    // The cap covers a draw of exactly 1: of 4 frames, the floor gives 4 and the cap makes it 3.
    return std::min(frameCount - 1, int(std::floor(double(draw) * frameCount)));
}

float ParticleEmitter::DrawStartSpeed(RandomStream& random) const
{
    return random.GetFloatInRange(settings.minStartLinearSpeed, settings.maxStartLinearSpeed);
}

float ParticleEmitter::GetRadiusShare(const Vector3& offset, const Vector3& farthestOffset)
{
    const float farthest = farthestOffset.GetLength();
    // An offset of length 3 where 10 is the farthest gives 0.3. The fallback of 1 avoids a
    // division by zero and leaves speeds unscaled.
    return farthest > 0.0f ? offset.GetLength() / farthest : 1.0f;
}

Matrix33 ParticleEmitter::FaceTravel(const Vector3& velocity, const Vector3& outward, const Matrix33& emitterRotation)
{
    // Below a speed of 0.1 the direction of travel is not used, and the particle faces outward.
    constexpr float minSpeedSquared = 0.01f;
    const Vector3 travel = velocity * emitterRotation;
    const Vector3 forward = travel.GetLengthSquared() > minSpeedSquared ? travel : outward * emitterRotation;
    return forward == Vector3() ? emitterRotation : Matrix33::FromForwardAndUp(forward, emitterRotation.up);
}

// For attached particles the basis is within the simulation's frame and ignores where the
// simulation stands; drawing applies that later. Otherwise the basis is in the galaxy, and the
// particle does not follow the simulation after its birth.
GalaxyBasis ParticleEmitter::GetSpawnBasis(const GalaxyBasis& simulationBasis) const
{
    GalaxyBasis basis;
    if (settings.areParticlesAttached)
    {
        basis.position = GalaxyPosition().Add(settings.position);
        basis.rotation = settings.orientation;
    }
    else
    {
        basis.position = simulationBasis.position.Add(settings.position * simulationBasis.rotation);
        // The left factor applies first: the emitter's own turn, then the simulation's.
        basis.rotation = settings.orientation * simulationBasis.rotation;
    }
    return basis;
}

void ParticleEmitter::InitSpin(Particle& particle, RandomStream& random) const
{
    // Only meshes get an axis here. With the Forward type, neither branch runs and the particle's
    // axis is left as it was.
    if (mesh && settings.meshRotationAxisType == MeshParticleRotationAxisType::Random)
        particle.rotationAxis = random.GetUnitVector();
    else if (mesh && settings.meshRotationAxisType == MeshParticleRotationAxisType::Fixed)
        particle.rotationAxis = settings.meshRotationAxis;

    const float sign = float(DrawSpinSign(settings.rotationDirectionType, random));
    // The range holds magnitudes and the sign is applied after: 1 to 2 with Negative gives -2 to
    // -1.
    particle.angularSpeed = sign * random.GetFloatInRange(settings.minStartAngularSpeed, settings.maxStartAngularSpeed);
    particle.rotation = random.GetFloatInRange(settings.minStartRotation, settings.maxStartRotation);
}

// Sequential frames step on before use. As Progress starts at 0, 4 frames come out as 1, 2, 3, 0.
// FirstFrame and invalid types give 0.
int ParticleEmitter::GetSpawnFrame(int previousFrame, RandomStream& random) const
{
    const bool varies = settings.textureAnimationSpawnType == TextureAnimationSpawnType::SequentialFrames ||
                        settings.textureAnimationSpawnType == TextureAnimationSpawnType::RandomFrames;
    return varies ? GetNextFrame(previousFrame, random) : 0;
}

} // namespace Velk
