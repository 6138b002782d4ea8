#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Matrix33.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/planets/pipclouds/PipCloudContainer.h"
#include "game/player/PlayerOrbitBodyInfo.h"

#include <cstdint>

namespace Velk
{

class DebugFigureView;
class DebugTextRender;
class Entity;
class Fields;
class IsPlanetValid;
class PlayerRelations;
struct IOrbitBodyDefinition;

/// A planet or star as a place of the galaxy: what ships orbit, what phase lanes and wormholes join, where hyperspace
/// jumps end.
class IOrbitBody
{
public:
    /// The stretch of the body's gravity well that one mover may sweep before the next collision pass, with the
    /// entities that reach into it: the only ones that the collision pass tests against each other. The mover that
    /// opened it comes first.
    struct CollisionBubble
    {
        EntityList entities;
        GalaxyPosition centre;
        float radius = 0.0f;
    };

    IOrbitBody(Entity& owner, const IOrbitBodyDefinition& definition)
        : owner(owner), definition(definition), playerOrbitBodyInfo(owner)
    {}
    virtual ~IOrbitBody() = default;

    Entity& GetEntity() const { return owner; }
    const IOrbitBodyDefinition& GetDefinition() const { return definition; }

    /// The render radius times the visibility constant of the body's kind, supplied by the entity class.
    virtual float GetMainViewIconChildrenRadius() const = 0;
    virtual float GetVisibilityRadius() const = 0;

    const Matrix33& GetInitialRotation() const { return initialRot; }
    void SetInitialRotation(const Matrix33& rotation) { initialRot = rotation; }

    // Connections, added as the galaxy's lanes and wormholes are made.

    /// The connection entity must have IPlanetConnection; a phase lane also joins the phase lanes.
    void AddConnection(Entity& connection);
    const EntityList& GetAllConnections() const { return allConnections; }
    const EntityList& GetPhaseLaneConnections() const { return phaseLaneConnections; }

    /// The first connection whose other end is `body`, or null.
    Entity* GetConnectionTo(const Entity& body) const;

    /// The first wormhole connection, or null.
    Entity* FindWormholeConnection() const;

    /// Where a wormhole body leads: the other end of its first wormhole; null for a body that is no wormhole.
    Entity* GetWormholeDestination() const;

    /// How much of `amount` of the player's culture the body holds back: its owner's research share of it when the
    /// owner is another player, and the push-back of each capital ship at the body whose owner is not at peace with
    /// the player.
    float GetCultureResistance(int playerIndex, float amount, const PlayerRelations& relations) const;

    /// The mean culture value of the phase lanes for a normal player, clamped to -1..1; 0 without lanes.
    float GetAverageCulturePerc(int playerIndex, const PlayerRelations& relations) const;

    // What the players know of the body.

    AllPlayerOrbitBodyInfo& GetAllPlayerInfo() { return playerOrbitBodyInfo; }

    /// Null for an index that names no player of the galaxy.
    PlayerOrbitBodyInfo* GetPlayerInfo(int playerIndex) { return playerOrbitBodyInfo.Find(playerIndex); }
    const PlayerOrbitBodyInfo* GetPlayerInfo(int playerIndex) const { return playerOrbitBodyInfo.Find(playerIndex); }

    /// The local player's, for what is shown: that of the galaxy's viewer; null while nobody watches.
    const PlayerOrbitBodyInfo* GetLocalPlayerInfo() const;

    /// Whether the player knows the body.
    bool IsExploredBy(int playerIndex) const;

    /// For what is shown: true outside a galaxy, while the sensors reveal everything and while nobody watches the
    /// galaxy, else whether its viewer, the local player, knows it.
    bool IsExploredByLocalPlayer() const;

    /// When the filter's player knows this body: each other end of its connections, in order, joins `seen` (when
    /// given) unless it is there, and `out` unless it is there or fails the filter. An end already in `seen` is
    /// taken to have been weighed for `out` by the same filter, and is passed over.
    void GetNeighbourPlanets(EntityList& out, EntityList* seen, const IsPlanetValid& filter) const;

    PipCloudContainer& GetPipCloudContainer() { return pipCloudContainer; }

    // Ships on their way here through hyperspace.

    void AddIncomingHyperspacer(Entity& ship) { incomingHyperspacers.PushBack(&ship); }
    void RemoveIncomingHyperspacer(Entity& ship) { incomingHyperspacers.Remove(&ship); }
    const EntityList& GetIncomingHyperspacers() const { return incomingHyperspacers; }

    /// Fresh bubbles, one for each moving capital ship or frigate that lies in none yet, in the order of the body's
    /// list; then every other ship, a planet's modules, the resource asteroids and the body itself, when it has a
    /// mesh or is a wormhole, join each bubble that they overlap. Only entities with a collision part take part.
    void CollectCollisionBubbles(DynamicVector<CollisionBubble>& out);

    /// Whether ships collide with the body itself and steer round it: when it has a mesh, or is a wormhole.
    bool IsCollisionObstacle() const;

    /// The body's node of the galaxy's path search; not saved.
    PathSearchNode& GetPathSearchNode() { return pathSearchNode; }

    bool IsAvailableHyperspaceNode() const { return isAvailableHyperspaceNode; }
    void SetAvailableHyperspaceNode(bool available) { isAvailableHyperspaceNode = available; }

    /// The body's place in the galaxy's register of orbit bodies, which the galaxy's map is built on; -1 outside it.
    int GetNodeId() const;

    /// The farthest that ships orbit the body: the edge of the area in which they move.
    float GetFarOrbitRadius() const;

    // For the developer overlay.

    /// For a planet, "ID: %d OutputPerConnection: %.2f, %d" with the culture that its leading player pushes into each
    /// phase lane and the number of lanes, then "AvgCulturePerc: %.2f" for its owner.
    void GetDebugText(DebugTextRender& text, const PlayerRelations& relations) const;

    /// Each of the body's collision bubbles, as built for the collision pass: a circle around each member in the
    /// body's plane, and a line from the bubble's first member to each other one.
    void DrawCollisionBubbles(const DebugFigureView& view);

    /// An entity that leaves the game leaves the lists.
    void ClearEntityReference(Entity& entity);

    /// "initialRot", "allConnections", "phaseLaneConnections", "incomingHyperspacers", "playerOrbitBodyInfo",
    /// "pipCloudContainer" (not summed) and "isAvailableHyperspaceNode".
    void DescribeState(Fields& fields);

private:
    /// A connection and the body at its other end when the list was made. A connection has its ends before a body
    /// adds it, and a load reads them with it.
    struct ConnectionEnd
    {
        Entity* connection = nullptr;
        Entity* body = nullptr;
    };

    /// The ends of all the connections, in their order, made again after the connections change or are read.
    const DynamicVector<ConnectionEnd>& GetConnectionEnds() const;

    Entity& owner;
    const IOrbitBodyDefinition& definition;
    Matrix33 initialRot = {Vector3(), Vector3(), Vector3()};
    EntityList allConnections;
    EntityList phaseLaneConnections;
    EntityList incomingHyperspacers;
    AllPlayerOrbitBodyInfo playerOrbitBodyInfo;
    PipCloudContainer pipCloudContainer;
    bool isAvailableHyperspaceNode = true;
    PathSearchNode pathSearchNode;
    mutable DynamicVector<ConnectionEnd> connectionEnds;
    mutable bool areConnectionEndsKnown = false;
};

/// Appends every entity of the list whose orbit body is `body`.
void CollectEntitiesAtOrbitBody(const EntityList& entities, EntityList& out, const Entity& body);

/// Appends the orbit body of each entity of the list that has one, once each, in first-seen order.
void CollectOrbitBodiesOfEntities(const EntityList& entities, EntityList& out);

/// What the player knows of the entity as an orbit body; null for what is no orbit body, or a player it keeps no
/// record for.
const PlayerOrbitBodyInfo* FindPlayerOrbitBodyInfo(Entity* body, int playerIndex);

} // namespace Velk
