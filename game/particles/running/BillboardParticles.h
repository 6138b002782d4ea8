#pragma once

// Turns particles into quads in the space around the camera.

#include "engine/foundation/coordinates/GalaxyBasis.h"

namespace Velk
{

class EmitterParticles;
class Prim3D;

/// What billboards need of the camera, worked out once a frame.
struct BillboardCamera
{
    explicit BillboardCamera(const GalaxyBasis& camera);

    GalaxyPosition position;
    Matrix33 screen; ///< The camera's rotation, made orthonormal.
    Vector3 toward;  ///< From the scene to the camera.
};

/// One quad for each particle; none when the simulation is not visible or the emitter's facing is unknown.
void AddBillboardParticles(const EmitterParticles& group, const BillboardCamera& camera, Prim3D& primitives);

} // namespace Velk
