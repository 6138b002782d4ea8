#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"

namespace Velk
{

class Entity;
class EntityDefName;

/// Where the search for a free place of a new module at the planet starts. Until the computer players lay modules out
/// by their roles, every search starts at the planet's centre and works outward.
GalaxyPosition ChooseModulePlacementAnchor(Entity& planet, const EntityDefName& moduleName);

} // namespace Velk
