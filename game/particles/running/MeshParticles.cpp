/*
 * Draws the emitter's mesh once for each living particle. DrawMeshParticles sets up the effect
 * once for the group, then has Place work out a basis for each particle and hands it to the effect
 * relative to the camera. Place brings attached particles from the simulation's frame into the
 * galaxy and adds the spin last.
 */
#include "game/particles/running/MeshParticles.h"

#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/primitives/Prim3D.h"
#include "game/particles/ParticleSimulationController.h"
#include "game/particles/running/EmitterParticles.h"
#include "game/particles/running/ParticleSimulation.h"

namespace Velk
{
namespace
{

// Returns the axis in galaxy space, whatever the type. Forward follows the particle's own heading,
// Fixed takes the stored axis as lying in the particle's frame and turns it with the rotation, and
// the default uses the stored axis as it is.
Vector3 GetSpinAxis(const Particle& particle, MeshParticleRotationAxisType type, const Matrix33& rotation)
{
    switch (type)
    {
    case MeshParticleRotationAxisType::Forward:
        return rotation.forward;
    case MeshParticleRotationAxisType::Fixed:
        return particle.rotationAxis * rotation;
    default:
        return particle.rotationAxis;
    }
}

void Spin(GalaxyBasis& basis, const Particle& particle, MeshParticleRotationAxisType axisType)
{
    const Vector3 axis = GetSpinAxis(particle, axisType, basis.rotation);
    // An axis of almost no length gives no direction to turn about, so the particle keeps its
    // unspun rotation.
    if (axis.GetLength() > Vector3::minNormalizableLength)
        basis.SetRotation(basis.rotation * Matrix33::FromAxisAngle(axis, particle.rotation));
}

GalaxyBasis Place(const Particle& particle, const ParticleEmitterSettings& settings, const GalaxyBasis& simulationBasis)
{
    GalaxyBasis basis;
    if (settings.areParticlesAttached)
    {
        // An attached particle stores its place in the simulation's frame, so it is turned by the
        // simulation's rotation before the simulation's position is added. It thus follows the
        // simulation as that moves.
        basis.SetPosition(simulationBasis.position.Add(particle.GetAttachedPosition() * simulationBasis.rotation));
        basis.SetRotation(particle.orientation * simulationBasis.rotation);
    }
    else
    {
        basis.SetPosition(particle.position);
        basis.SetRotation(particle.orientation);
    }

    // Must follow the placing, because the spin axis is derived from the finished rotation.
    if (settings.particlesRotate)
        Spin(basis, particle, settings.meshRotationAxisType);
    return basis;
}

} // namespace

void DrawMeshParticles(const EmitterParticles& group, const GalaxyPosition& cameraPosition)
{
    const ParticleEmitter& emitter = group.GetEmitter();
    const ParticleSimulation& simulation = group.GetSimulation();
    PipelineEffect& effect = PipelineEffectSystem::Get().GetEffect(emitter.settings.pipelineEffectId);

    effect.Begin();
    effect.SetMatrix(EffectParameter::ViewProjection, Prim3D::Get().GetViewProjection());
    for (const Particle& particle : group.GetParticles())
    {
        const GalaxyBasis basis = Place(particle, emitter.settings, simulation.GetRenderBasis());
        effect.SetMatrix(EffectParameter::World, basis.GetRelativeMatrix(cameraPosition));
        // The Ship effect also takes constants from the controller, which depend on this
        // particle's basis and so are set again before each draw.
        if (effect.GetId() == PipelineEffectId::Ship)
            simulation.GetController().SetObjectConstants(effect, basis);
        // The emitter must have a mesh; ParticleRenderer sends only such groups here.
        emitter.GetMesh()->Draw(effect);
    }
    effect.End();
}

} // namespace Velk
