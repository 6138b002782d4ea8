#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "game/units/movement/IMove.h"

namespace Velk
{

class CameraInfo;
class Entity;
class Galaxy;
class WorldLines;
class OverlayInterface;
struct GalaxyPosition;
struct ModeTarget;
struct WorldLineColors;

/// Whether the local player may see the entity's orders: its own, and those of a trade ally of both sides.
bool CanLocalPlayerSeeOrders(Entity& entity);

/// The world overlays that consist of lines: the travel lines of a unit's queued orders, the preview of the order
/// that the player is giving, and the route that such an order would take through the galaxy.
class OrderLines
{
public:
    /// The legs an order's path is predicted into, kept between frames so that a steady frame allocates nothing.
    using LegList = DynamicVector<IMove::MoveSegment>;

    /// Each borrowed.
    OrderLines(Galaxy& galaxy, CameraInfo& camera, WorldLines& lines, const OverlayInterface& ui, LegList& legs);

    /// A line for each move that the entity's orders make, ending in a marker where its last move stops; the lines
    /// of the first order pulse while the entity is emphasised.
    void BuildOrderTravelLines(Entity& entity, float alpha);

    /// What the order of the user interface's mode would do, at the target under the cursor.
    void BuildOrderPreview(const ModeTarget& target);

    /// Through the orbit bodies of the acting entity's route to the target, for the player.
    void BuildRoutePreview(Entity& actingEntity, Entity& target, const GalaxyPosition& start, int playerIndex,
                           const WorldLineColors& colors);

private:
    GalaxyPosition GetRenderPosition(Entity& entity) const;
    void BuildPositionPreview(const ModeTarget& target, const GalaxyPosition& start);

    Galaxy& galaxy;
    CameraInfo& camera;
    WorldLines& lines;
    const OverlayInterface& ui;
    LegList& legs;
};

} // namespace Velk
