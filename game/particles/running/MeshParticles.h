#pragma once

// Draws particles as meshes in the space around the camera.

namespace Velk
{

class EmitterParticles;
struct GalaxyPosition;

/// The emitter's mesh once for each particle, whose size and colour play no part. A simulation that is not visible is
/// drawn where it last stood.
void DrawMeshParticles(const EmitterParticles& group, const GalaxyPosition& cameraPosition);

} // namespace Velk
