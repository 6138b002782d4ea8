/*
 * Draws the particles of one emitter as textured quads. For each particle, GetAxes gives the
 * directions in which the quad spreads, GetCenter its place, and the emitter's settings its
 * anchor. Attached particles are stored in their simulation's frame, so both helpers bring them
 * out of it with the simulation's render transform, while free ones are used as they are.
 */
#include "game/particles/running/BillboardParticles.h"

#include "engine/foundation/math/Quaternion.h"
#include "engine/media/primitives/Billboard.h"
#include "engine/media/primitives/Prim3D.h"
#include "game/particles/running/EmitterParticles.h"
#include "game/particles/running/ParticleSimulation.h"

namespace Velk
{
namespace
{

BillboardAxes GetAxes(const Particle& particle, const EmitterParticles& group, const BillboardCamera& camera)
{
    const ParticleEmitterSettings& settings = group.GetEmitter().settings;
    if (settings.facing == ParticleFacing::Camera)
        return RotateVectorPairAroundLocalZ({camera.screen.right, camera.screen.up}, camera.screen, particle.rotation);

    // Generic because it turns a single axis in one case and a whole orientation in the other.
    const auto inGalaxy = [&](const auto& own) {
        return settings.areParticlesAttached ? own * group.GetSimulation().GetRenderBasis().rotation : own;
    };
    if (settings.facing == ParticleFacing::AboutForward)
        return GetRotatedBillboardAxes(camera.toward, inGalaxy(particle.orientation.forward), particle.rotation);
    // The caller has turned away invalid facings, so only Orientation is left here.
    return GetAxesRotatedAroundForward(inGalaxy(particle.orientation), particle.rotation);
}

Vector3 GetCenter(const Particle& particle, const EmitterParticles& group, const BillboardCamera& camera)
{
    // A free particle has a galaxy position, which becomes a vector from the camera. The render
    // matrix has to lead to the same space, since both results go to the same draw call.
    if (!group.GetEmitter().settings.areParticlesAttached)
        return GalaxyPosition::GetVectorToAbsolute(camera.position, particle.position);

    Vector3 center = particle.GetAttachedPosition();
    center.TransformPoint(group.GetSimulation().GetRenderMatrix());
    return center;
}

} // namespace

// The vector toward the camera is the reverse of its view direction, and so the same for all
// particles wherever they are.
BillboardCamera::BillboardCamera(const GalaxyBasis& camera)
    : position(camera.position), screen(Matrix33::FromQuaternion(Quaternion::FromMatrix33(camera.rotation))),
      toward(-camera.rotation.forward)
{}

void AddBillboardParticles(const EmitterParticles& group, const BillboardCamera& camera, Prim3D& primitives)
{
    // An invalid facing has to stop here, because GetAxes would treat it as Orientation.
    const ParticleEmitter& emitter = group.GetEmitter();
    if (!group.GetSimulation().IsVisible() || !IsValid(emitter.settings.facing))
        return;

    // The anchor belongs to the emitter, so one rectangle serves the whole group.
    const BillboardExtents extents = GetBillboardAnchorRect(emitter.settings.billboardAnchor);
    for (const Particle& particle : group.GetParticles())
    {
        // The corners are offsets from the centre and already include size and spin, so the centre
        // has only to give the place.
        const QuadCorners offsets =
            ComputeQuadCornerOffsets(GetAxes(particle, group, camera), extents, particle.width, particle.height);
        primitives.AddQuadAroundPointWithUV(GetCenter(particle, group, camera), offsets, particle.color,
                                            emitter.GetTextureAnimation().GetFrame(particle.shownFrame));
    }
}

} // namespace Velk
