#pragma once

#include "engine/foundation/math/Color.h"

namespace Velk
{

class DustCloudSet;
class Entity;
class GalaxyCamera;
struct GalaxyPosition;

/// The dust of a planet near the camera: a batch for each of its clouds, every sprite a camera-facing square turned
/// by its own angle, in the sky's dust colour. The clouds fade out over the definitions' distances, in multiples of
/// the planet's move area beyond its radius.
void DrawDustClouds(Entity& planet, const DustCloudSet& set, const GalaxyCamera& camera,
                    const GalaxyPosition& drawnPosition, const Color& skyDustColor);

/// 1 up to the near distance, 0 from the far one on.
float GetDustCloudAlpha(Entity& planet, float distance);

} // namespace Velk
