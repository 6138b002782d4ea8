#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "game/entity/EntityList.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

class Entity;

// The pieces of the route that the galaxy view previews for a queued order (`IOrder::PredictOrderMoveSegments`).

/// Appends the bodies of the route in order, and stops right after the first that the local player has not explored.
void AppendRouteUntilUnexplored(EntityList& destination, const EntityList& route);

/// The leg that leaves `from`'s gravity well toward `to`, from `position`: through a wormhole that the owner may use,
/// from the orbit body itself.
IMove::MoveSegment MakeExitGravityWellPreviewSegment(Entity& from, const IOrder::OrderSegment& segment,
                                                     const GalaxyPosition& position, Entity* to);

/// The jump from `from` to `to`, entered at `position`.
IMove::MoveSegment MakeHyperspacePreviewSegment(Entity& from, Entity* to, const IOrder::OrderSegment& segment,
                                                const GalaxyPosition& position);

} // namespace Velk
