#include "game/units/movement/IHyperspace.h"

#include "game/entity/Entity.h"

namespace Velk
{

bool IsEntityInHyperspace(Entity* entity)
{
    const IHyperspace* hyperspace = entity ? entity->GetIHyperspace() : nullptr;
    return hyperspace && hyperspace->GetState() != HyperspaceState::None;
}

} // namespace Velk
