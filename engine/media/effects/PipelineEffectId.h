/*
 * Numbers the drawing effects and ties each number to a file name. NamesOf lists the names in the
 * order of the enumerators, with none for Invalid or Count. PipelineEffect::Load looks its file up
 * by that name, and PipelineEffectSystem keeps one effect for each value.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The ways of drawing. The name of each is that of its file in the folder "PipelineEffect".
enum class PipelineEffectId
{
    Invalid = -1,
    SetupDefaultStates,
    Prim2D,
    Prim2DShowChannel,
    Prim2DAdditive,
    Prim3DMesh,
    Prim3DPrimitive,
    ParticleAdditive,
    ParticleMesh,
    ParticleMeshOld,
    ParticleAlphaMesh,
    ParticleNotAdditive,
    BeamAdditive,
    BeamNotAdditive,
    TransformedNoLight,
    // From here to SkyboxBloom the file names start with VQ_, which the enumerators leave out.
    Asteroid,
    Exhaust,
    Ship,
    ShipBuilding,
    ShipPhasedOut,
    Planet,
    Star,
    Skybox,
    Shield,
    ShieldImpact,
    StarCorona,
    PlanetCorona,
    BandBox,
    AsteroidBloom,
    ShipBloom,
    PlanetBloom,
    StarBloom,
    SkyboxBloom,
    PostProcessBloom,
    PostProcessFinal,
    // Stays last: one past the last effect, it equals their number.
    Count
};

constexpr EnumNames<PipelineEffectId> NamesOf(PipelineEffectId)
{
    // A new enumerator needs its name at the same place here, or the effects after it load the
    // wrong files. Prim3DPrimitive is 5 and so takes the sixth name, Prim3D_Primative.fx.
    return {"SetupDefaultStates.fx",
            "Prim2D.fx",
            "Prim2DShowChannel.fx",
            "Prim2DAdditive.fx",
            "Prim3D_Mesh.fx",
            "Prim3D_Primative.fx",
            "Particle_Additive.fx",
            "Particle_Mesh.fx",
            "Particle_MeshOld.fx",
            "Particle_AlphaMesh.fx",
            "Particle_NotAdditive.fx",
            "Beam_Additive.fx",
            "Beam_NotAdditive.fx",
            "TransformedNoLight.fx",
            "VQ_Asteroid.fx",
            "VQ_Exhaust.fx",
            "VQ_Ship.fx",
            "VQ_ShipBuilding.fx",
            "VQ_ShipPhasedOut.fx",
            "VQ_Planet.fx",
            "VQ_Star.fx",
            "VQ_Skybox.fx",
            "VQ_Shield.fx",
            "VQ_ShieldImpact.fx",
            "VQ_StarCorona.fx",
            "VQ_PlanetCorona.fx",
            "VQ_BandBox.fx",
            "VQ_AsteroidBloom.fx",
            "VQ_ShipBloom.fx",
            "VQ_PlanetBloom.fx",
            "VQ_StarBloom.fx",
            "VQ_SkyboxBloom.fx",
            "PostProcessBloom.fx",
            "PostProcessFinal.fx"};
}

} // namespace Velk
