#include "game/ai/planners/ModulePlacementAnchor.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"

namespace Velk
{

GalaxyPosition ChooseModulePlacementAnchor(Entity& planet, const EntityDefName& /*moduleName*/)
{
    const ISpatial* spatial = planet.GetISpatial();
    return spatial ? spatial->GetBasis().position : GalaxyPosition();
}

} // namespace Velk
