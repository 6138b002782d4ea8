#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"

namespace Velk
{

class Entity;
class EntityDefName;

/// Where the search for a free place of a new module at the planet starts, by the module's role: jump blockers face
/// the planet's threatening neighbours, weapon defenses cover the modules that fewest defenses guard, factories
/// cluster, trade ports and refineries face friendly space, and the rest gather by the planet's defenses. Every
/// chance is drawn from the galaxy's simulation stream, so every peer anchors alike.
GalaxyPosition ChooseModulePlacementAnchor(Entity& planet, const EntityDefName& moduleName);

} // namespace Velk
