/*
 * Searches in two steps, the nearest star first and then the planets of that star's system alone,
 * so a nearer planet that belongs to another star's system is not considered.
 */
#include "game/view/camera/NearestStarOrPlanet.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/EntityPredicates.h"

namespace Velk
{

Entity* FindNearestStarOrPlanet(const Galaxy& galaxy, const GalaxyPosition& position)
{
    Entity* star = FindNearestEntityInList(galaxy.GetEntities(EntityType::Star), position);
    const IParent* system = star ? star->GetIParent() : nullptr;
    Entity* planet = system ? FindNearestEntityInList(system->GetPlanets(), position) : nullptr;
    if (!planet)
        return star;

    // Squared lengths sort like lengths and need no root; at equal distances the star is returned.
    const auto distanceTo = [&](Entity& body) {
        return GalaxyPosition::GetVectorTo(position, body.GetISpatial()->GetBasis().position).GetLengthSquared();
    };
    return distanceTo(*planet) < distanceTo(*star) ? planet : star;
}

} // namespace Velk
