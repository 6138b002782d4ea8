#pragma once

namespace Velk
{

class Entity;
class Galaxy;
struct GalaxyPosition;

/// The star nearest the position, or the planet of that star's system nearest it when that lies nearer still; null
/// in a galaxy without stars.
Entity* FindNearestStarOrPlanet(const Galaxy& galaxy, const GalaxyPosition& position);

} // namespace Velk
