/*
 * Looks up an entity's name through its IName; an entity without one yields an empty view.
 */
#include "game/planets/PlanetNotices.h"

#include "game/entity/Entity.h"
#include "game/entity/IName.h"

namespace Velk
{

StringView GetEntityName(Entity& entity)
{
    const IName* name = entity.GetIName();
    return name ? name->GetName() : StringView();
}

} // namespace Velk
