#pragma once

namespace Velk
{

class Entity;

/// 0 between an entity and itself. Otherwise the distance between their positions, less both radii when asked, so
/// that entities that overlap are a negative distance apart. Both must answer ISpatial.
float GetDistanceBetweenEntities(bool isLessRadii, Entity& a, Entity& b);

} // namespace Velk
