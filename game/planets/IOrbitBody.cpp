#include "game/planets/IOrbitBody.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxySphere.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/TurnFields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/primitives/Prim3D.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/DebugFigureView.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetFilters.h"
#include "game/planets/PlayerRelations.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/movement/AxisSweep.h"
#include "game/units/movement/ICollidable.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/ships/ICapitalShip.h"

#include <algorithm>

namespace Velk
{
namespace
{

const Color bubbleColor = NamedColor::Orange;

// A mover's bubble reaches at least this far, and at most this far unless its own radius is larger; galaxy units.
constexpr float minBubbleRadius = 200.0f;
constexpr float maxBubbleRadius = 2000.0f;

/// A mover's bubble holds the way it drifts while it turns through this angle from rest; radians.
constexpr float bubbleTurnAngle = pi / 6.0f;

bool TakesPartInCollisions(Entity& entity)
{
    return entity.GetICollidable() && entity.GetISpatial();
}

/// Where an entity lies and how far it reaches, asked once for all the bubbles that it is tested against.
GalaxySphere SphereOf(const ISpatial& spatial)
{
    return {spatial.GetBasis().position, spatial.GetRadius()};
}

bool Overlaps(const IOrbitBody::CollisionBubble& bubble, const GalaxySphere& entity)
{
    const Vector3 between = GalaxyPosition::GetVectorToAbsolute(bubble.centre, entity.center);
    const double reach = double(bubble.radius) + entity.radius;
    return between.GetLengthSquared() < float(reach * reach);
}

/// The bubbles of one body, found by their places along one axis of the body's gravity well once there are more than
/// a few: an entity is tested only against those whose centres lie within the largest bubble's radius and its own.
class BubbleNeighbourhood
{
public:
    BubbleNeighbourhood(const GalaxyPosition& origin, DynamicVector<IOrbitBody::CollisionBubble>& bubbles)
        : origin(origin), bubbles(bubbles)
    {}

    /// Calls `visit` (bubble) for each bubble that the entity overlaps, each once.
    template<class Visit>
    void ForEachOverlapped(const ISpatial& spatial, Visit&& visit)
    {
        const GalaxySphere entity = SphereOf(spatial);
        AnyNear(entity, [&](int index) {
            if (Overlaps(bubbles[index], entity))
                visit(bubbles[index]);
            return false;
        });
    }

    bool LiesInAny(const ISpatial& spatial)
    {
        const GalaxySphere entity = SphereOf(spatial);
        return AnyNear(entity, [&](int index) { return Overlaps(bubbles[index], entity); });
    }

private:
    /// Up to this many bubbles, testing each costs less than finding the near ones.
    static constexpr int fewBubbles = 8;
    /// Far more than the places' rounding, which the exact test does not share; galaxy units.
    static constexpr float placeRounding = 64.0f;

    /// Whether `test` (index) holds for a bubble that may overlap the entity; the walk stops at the first.
    template<class Test>
    bool AnyNear(const GalaxySphere& entity, Test&& test)
    {
        if (bubbles.GetCount() <= fewBubbles)
        {
            for (int index = 0; index < bubbles.GetCount(); ++index)
                if (test(index))
                    return true;
            return false;
        }
        for (; sweptCount < bubbles.GetCount(); ++sweptCount)
            sweep.Add(sweptCount, PlaceOf(bubbles[sweptCount].centre));
        const float place = PlaceOf(entity.center);
        const float reach = float(double(entity.radius) + maxBubbleRadius + placeRounding);
        return sweep.AnyWithin(float(double(place) - reach), float(double(place) + reach), test);
    }

    float PlaceOf(const GalaxyPosition& position) const
    {
        return GalaxyPosition::GetVectorToAbsolute(origin, position).x;
    }

    const GalaxyPosition& origin;
    DynamicVector<IOrbitBody::CollisionBubble>& bubbles;
    AxisSweep sweep;
    int sweptCount = 0; ///< The bubbles that the sweep holds: the first ones.
};

/// How far ahead the mover's bubble reaches: to the end of its current leg, within the bubble's bounds.
float GetBubbleReach(Entity& mover, const GalaxyPosition& position)
{
    const IMove* move = mover.GetIMove();
    const IMove::MoveSegment* leg = move ? move->GetFrontSegment() : nullptr;
    if (!leg)
        return minBubbleRadius;
    if (leg->IsDestinationSurelyFartherThan(position, maxBubbleRadius))
        return maxBubbleRadius;
    const float distance = GalaxyPosition::GetVectorToAbsolute(position, leg->GetDestinationPosition()).GetLength();
    return distance >= maxBubbleRadius ? maxBubbleRadius : std::max(distance, minBubbleRadius);
}

/// The bubble of a mover, pushed ahead along its velocity. A mover at rest has no heading and keeps the bubble
/// centred on itself; one without ship physics is taken to turn at once.
IOrbitBody::CollisionBubble OpenCollisionBubble(Entity& mover)
{
    const ISpatial& spatial = *mover.GetISpatial();
    const GalaxyPosition& position = spatial.GetBasis().position;
    const IRigidBody* body = mover.GetIRigidBody();
    const Vector3 velocity = body ? body->GetLinearVelocity() : Vector3();
    const double speed = velocity.GetLength();
    const Vector3 heading =
        speed > 0.0 ? Vector3{float(velocity.x / speed), float(velocity.y / speed), float(velocity.z / speed)}
                    : Vector3();
    const IShipPhysics* physics = mover.GetIShipPhysics();
    const double timeToTurn = physics ? physics->GetTimeToTurn(bubbleTurnAngle) : 0.0;
    const double drift = speed > 0.0 ? timeToTurn * speed : 0.0;

    // No reach exceeds the largest bubble, so only a smaller one asks where the mover is going.
    float radius = float(spatial.GetRadius() + drift);
    if (radius < maxBubbleRadius)
        radius = std::max(radius, GetBubbleReach(mover, position));
    else // also for a mover that cannot turn at all
        radius = maxBubbleRadius;

    IOrbitBody::CollisionBubble bubble;
    bubble.centre = position.Add(heading * float(double(radius) - spatial.GetRadius()));
    bubble.radius = radius;
    bubble.entities.PushBack(&mover);
    return bubble;
}

} // namespace

void IOrbitBody::AddConnection(Entity& connection)
{
    allConnections.PushBack(&connection);
    if (connection.GetIPlanetConnection()->GetType() == PlanetConnectionType::PhaseLane)
        phaseLaneConnections.PushBack(&connection);
    areConnectionEndsKnown = false;
}

Entity* IOrbitBody::GetConnectionTo(const Entity& body) const
{
    // The end kept for a connection only narrows the search: the connection is asked whether it still leads there.
    for (const ConnectionEnd& end : GetConnectionEnds())
        if (end.body == &body && end.connection->GetIPlanetConnection()->GetOtherEndPoint(owner) == &body)
            return end.connection;
    return nullptr;
}

const DynamicVector<IOrbitBody::ConnectionEnd>& IOrbitBody::GetConnectionEnds() const
{
    if (areConnectionEndsKnown)
        return connectionEnds;
    connectionEnds.Clear();
    for (Entity* connection : allConnections)
        connectionEnds.PushBack({connection, connection->GetIPlanetConnection()->GetOtherEndPoint(owner)});
    areConnectionEndsKnown = true;
    return connectionEnds;
}

Entity* IOrbitBody::FindWormholeConnection() const
{
    for (Entity* connection : allConnections)
        if (connection->GetIPlanetConnection()->IsWormhole())
            return connection;
    return nullptr;
}

void IOrbitBody::CollectCollisionBubbles(DynamicVector<CollisionBubble>& out)
{
    const IParent* parent = owner.GetIParent();
    BubbleNeighbourhood neighbourhood(owner.GetISpatial()->GetBasis().position, out);
    EntityList others;
    if (parent)
        for (Entity* ship : parent->GetCapitalShipsAndFrigates())
        {
            if (!TakesPartInCollisions(*ship))
                continue;
            if (ship->GetICollidable()->IsMoving() && !neighbourhood.LiesInAny(*ship->GetISpatial()))
                out.PushBack(OpenCollisionBubble(*ship));
            else
                others.PushBack(ship);
        }

    // With no mover there is no bubble to join. Each entity joins its bubbles in the order of the walk, so every
    // bubble lists its members in that order whatever order the neighbourhood finds the bubbles in.
    if (out.IsEmpty())
        return;
    const auto joinOverlapped = [&](Entity& entity) {
        neighbourhood.ForEachOverlapped(*entity.GetISpatial(),
                                        [&](CollisionBubble& bubble) { bubble.entities.PushBack(&entity); });
    };
    const auto join = [&](Entity& entity) {
        if (TakesPartInCollisions(entity))
            joinOverlapped(entity);
    };
    for (Entity* ship : others)
        joinOverlapped(*ship);
    if (const IPlanet* planet = owner.GetIPlanet())
        for (Entity* module : planet->GetModules().GetAllModules())
            join(*module);
    if (parent)
        for (Entity* asteroid : parent->GetResourceAsteroids())
            join(*asteroid);
    if (IsCollisionObstacle())
        join(owner);
}

bool IOrbitBody::IsCollisionObstacle() const
{
    const IMesh* mesh = owner.GetIMesh();
    return (mesh && mesh->GetMesh()) || definition.isWormhole;
}

Entity* IOrbitBody::GetWormholeDestination() const
{
    if (!definition.isWormhole)
        return nullptr;
    Entity* wormhole = FindWormholeConnection();
    return wormhole ? wormhole->GetIPlanetConnection()->GetOtherEndPoint(owner) : nullptr;
}

float IOrbitBody::GetCultureResistance(int playerIndex, float amount, const PlayerRelations& relations) const
{
    float resistance = 0.0f;
    const int ownerIndex = GetOwnerPlayerIndex(&owner);
    if (ownerIndex != -1 && ownerIndex != playerIndex)
        resistance = float(
            double(relations.GetResearchFloatModifier(ownerIndex, ResearchFloatModifierType::CultureResistPercent)) *
            amount);
    if (const IParent* parent = owner.GetIParent())
        for (Entity* ship : parent->GetCapitalShips())
            if (const ICapitalShip* capitalShip = ship->GetICapitalShip())
                resistance =
                    float(double(resistance) + capitalShip->GetCultureProtectRateAgainst(playerIndex, relations));
    return resistance;
}

float IOrbitBody::GetAverageCulturePerc(int playerIndex, const PlayerRelations& relations) const
{
    if (playerIndex >= normalPlayerCount || phaseLaneConnections.IsEmpty())
        return 0.0f;
    double sum = 0.0;
    for (Entity* lane : phaseLaneConnections)
        sum += lane->GetIPlanetConnection()->GetCulturePercFor(playerIndex, relations);
    return std::clamp(float(sum / phaseLaneConnections.GetCount()), -1.0f, 1.0f);
}

int IOrbitBody::GetNodeId() const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return -1;
    const EntityList& bodies = galaxy->GetOrbitSystem().GetOrbitBodies();
    const EntityList::ConstIterator found = bodies.Find(&owner);
    return found == bodies.end() ? -1 : GetIndexOf(bodies, found);
}

float IOrbitBody::GetFarOrbitRadius() const
{
    return definition.moveAreaRadius;
}

void IOrbitBody::GetDebugText(DebugTextRender& text, const PlayerRelations& relations) const
{
    const IPlanet* planet = owner.GetIPlanet();
    if (!planet)
        return;
    const PlanetModules& modules = planet->GetModules();
    const float output = modules.GetCultureRatesPerConnection()[modules.GetHighestCultureRatePlayerIndex()];
    text.Print("ID: %d OutputPerConnection: %.2f, %d", owner.GetID(), double(output), phaseLaneConnections.GetCount());
    const IPlayerOwned* owned = owner.GetIPlayerOwned();
    text.Print("AvgCulturePerc: %.2f", double(GetAverageCulturePerc(owned ? owned->GetPlayerIndex() : -1, relations)));
}

void IOrbitBody::DrawCollisionBubbles(const DebugFigureView& view)
{
    if (!view.GetMainCamera())
        return;
    DynamicVector<CollisionBubble> bubbles;
    CollectCollisionBubbles(bubbles);
    const Matrix33& plane = owner.GetISpatial()->GetBasis().rotation;
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    for (const CollisionBubble& bubble : bubbles)
    {
        const Vector3 first = view.GetDrawnOffset(*bubble.entities.Front());
        for (Entity* member : bubble.entities)
        {
            const Vector3 at = view.GetDrawnOffset(*member);
            batch.AddCircle(at, plane[0], plane[2], member->GetISpatial()->GetRadius(), bubbleColor);
            if (member != bubble.entities.Front())
                batch.AddLine(first, at, bubbleColor);
        }
    }
    batch.Stop();
}

const PlayerOrbitBodyInfo* IOrbitBody::GetLocalPlayerInfo() const
{
    const GalaxyViewer& viewer = GetViewerOf(owner);
    return viewer.HasPlayer() ? GetPlayerInfo(viewer.GetPlayerIndex()) : nullptr;
}

bool IOrbitBody::IsExploredBy(int playerIndex) const
{
    const PlayerOrbitBodyInfo* info = GetPlayerInfo(playerIndex);
    return info && info->isExplored;
}

bool IOrbitBody::IsExploredByLocalPlayer() const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy || galaxy->GetSensorSystem().IsFullVisibilityActive() || !galaxy->GetViewer().HasPlayer())
        return true;
    return IsExploredBy(galaxy->GetViewer().GetPlayerIndex());
}

void IOrbitBody::GetNeighbourPlanets(EntityList& out, EntityList* seen, const IsPlanetValid& filter) const
{
    if (filter.GetPlayerIndex() == -1 || !IsExploredBy(filter.GetPlayerIndex()))
        return;
    for (Entity* connection : allConnections)
    {
        Entity* neighbour = connection->GetIPlanetConnection()->GetOtherEndPoint(owner);
        if (!neighbour)
            continue;
        if (seen && !seen->PushBackUnique(neighbour))
            continue;
        if (!out.Contains(neighbour) && filter.Test(*neighbour))
            out.PushBack(neighbour);
    }
}

void IOrbitBody::ClearEntityReference(Entity& entity)
{
    if (allConnections.Remove(&entity))
        areConnectionEndsKnown = false;
    phaseLaneConnections.Remove(&entity);
    incomingHyperspacers.Remove(&entity);
}

void IOrbitBody::DescribeState(Fields& fields)
{
    // A read names the connections, whose ends are fixed up after it.
    if (fields.IsReading())
        areConnectionEndsKnown = false;
    DescribeRotation(fields, "initialRot", initialRot);
    fields("allConnections", ArchivableEntityPtrList(allConnections, EntityKinds::planetConnection));
    fields("phaseLaneConnections", ArchivableEntityPtrList(phaseLaneConnections, EntityKinds::planetConnection));
    fields("incomingHyperspacers", ArchivableEntityPtrList(incomingHyperspacers, EntityKinds::spatial));
    fields("playerOrbitBodyInfo", playerOrbitBodyInfo);
    fields.Unsummed("pipCloudContainer", pipCloudContainer);
    fields("isAvailableHyperspaceNode", isAvailableHyperspaceNode);
}

void CollectEntitiesAtOrbitBody(const EntityList& entities, EntityList& out, const Entity& body)
{
    for (Entity* entity : entities)
        if (const IChild* child = entity->GetIChild(); child && child->GetOrbitBody() == &body)
            out.PushBack(entity);
}

void CollectOrbitBodiesOfEntities(const EntityList& entities, EntityList& out)
{
    for (Entity* entity : entities)
        if (const IChild* child = entity->GetIChild())
            if (Entity* body = child->GetOrbitBody())
                out.PushBackUnique(body);
}

const PlayerOrbitBodyInfo* FindPlayerOrbitBodyInfo(Entity* body, int playerIndex)
{
    const IOrbitBody* orbitBody = body ? body->GetIOrbitBody() : nullptr;
    return orbitBody ? orbitBody->GetPlayerInfo(playerIndex) : nullptr;
}

} // namespace Velk
