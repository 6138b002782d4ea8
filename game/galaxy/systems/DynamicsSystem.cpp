#include "game/galaxy/systems/DynamicsSystem.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/units/movement/AxisSweep.h"
#include "game/units/movement/ICollidable.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Velk
{
namespace
{

/// The members of one bubble by their places along an axis, kept current as the pushes move them: each mover is
/// tested only against the members near enough to touch it, in the order in which it would test every one. Only
/// spheres that touch can collide, so the pairs that are passed over are those whose test could only fail; a push
/// moves both members of its pair, and the mover's remaining pairs are looked for again from its new place.
class BubbleMembers
{
public:
    explicit BubbleMembers(const IOrbitBody::CollisionBubble& bubble) : centre(bubble.centre)
    {
        for (Entity* entity : bubble.entities)
        {
            const int index = members.GetCount();
            const Member& member = members.EmplaceBack(Member{entity, PlaceOf(*entity), RadiusOf(*entity)});
            if (!(member.radius <= largestRadius)) // a radius that is no number widens every search
                largestRadius = member.radius;
            sweep.Add(index, member.place.x);
        }
    }

    /// Every pair with a moving member is tested once, the moving one first, as long as the walk has not met a member
    /// that cannot move; returns the number of pairs tested.
    int Resolve()
    {
        int pairsTested = 0;
        for (int index = 0; index < members.GetCount(); ++index)
        {
            Member& mover = members[index];
            if (!mover.entity->GetIMove())
                break;
            if (!mover.entity->GetICollidable()->IsMoving())
                continue;
            mover.isWaiting = false;
            pairsTested += TestMover(index);
        }
        return pairsTested;
    }

private:
    struct Member
    {
        Entity* entity = nullptr;
        Vector3 place; ///< From the bubble's centre.
        float radius = 0.0f;
        bool isWaiting = true; ///< Not yet tested as a mover against the others.
    };

    /// Far more than the rounding of places measured from the centre rather than from each other; galaxy units.
    static constexpr float placeRounding = 16.0f;

    Vector3 PlaceOf(Entity& entity) const
    {
        return GalaxyPosition::GetVectorTo(centre, entity.GetISpatial()->GetBasis().position);
    }

    static float RadiusOf(Entity& entity) { return entity.GetISpatial()->GetRadius(); }

    /// The waiting members after `after` in the bubble's order that may touch the mover.
    void FindNear(const Member& mover, int after)
    {
        near.Clear();
        const float reach = float(double(mover.radius) + largestRadius + placeRounding);
        sweep.ForEachWithin(float(double(mover.place.x) - reach), float(double(mover.place.x) + reach), [&](int index) {
            if (index > after && members[index].isWaiting && MayTouch(mover, members[index]))
                near.PushBack(index);
        });
        std::sort(near.begin(), near.end());
    }

    /// False only when the spheres lie apart along an axis; a place or radius that is no number may touch anything.
    static bool MayTouch(const Member& a, const Member& b)
    {
        const double reach = double(a.radius) + b.radius + placeRounding;
        const Vector3& p = a.place;
        const Vector3& q = b.place;
        return !(std::fabs(double(p.x) - q.x) > reach || std::fabs(double(p.y) - q.y) > reach ||
                 std::fabs(double(p.z) - q.z) > reach);
    }

    int TestMover(int moverIndex)
    {
        Member& mover = members[moverIndex];
        int pairsTested = 0;
        FindNear(mover, -1);
        for (int position = 0; position < near.GetCount(); ++position)
        {
            const int otherIndex = near[position];
            ++pairsTested;
            if (!DynamicsSystem::CollidePair(*mover.entity, *members[otherIndex].entity))
                continue;
            Refresh(mover);
            Refresh(members[otherIndex]);
            FindNear(mover, otherIndex);
            position = -1;
        }
        return pairsTested;
    }

    void Refresh(Member& member)
    {
        const Vector3 place = PlaceOf(*member.entity);
        if (place.x != member.place.x)
            sweep.Move(int(&member - members.begin()), member.place.x, place.x);
        member.place = place;
    }

    const GalaxyPosition& centre;
    DynamicVector<Member> members; ///< In the bubble's order.
    float largestRadius = 0.0f;
    AxisSweep sweep;
    DynamicVector<int> near;
};

/// Up to this many members, testing every pair costs less than finding the near ones.
constexpr int fewMembers = 16;

/// Tests every pair of a small bubble with a moving member, as the neighbourhood search would.
int ResolveAmongFew(const EntityList& entities)
{
    std::array<Entity*, fewMembers> waiting;
    const auto waitingEnd = std::copy(entities.begin(), entities.end(), waiting.begin());
    std::span<Entity*> waitingOnes(waiting.begin(), waitingEnd);
    int pairsTested = 0;
    for (Entity* entity : entities)
    {
        if (!entity->GetIMove())
            break;
        if (!entity->GetICollidable()->IsMoving())
            continue;
        const auto kept = std::remove(waitingOnes.begin(), waitingOnes.end(), entity);
        waitingOnes = waitingOnes.first(std::size_t(kept - waitingOnes.begin()));
        for (Entity* other : waitingOnes)
            DynamicsSystem::CollidePair(*entity, *other);
        pairsTested += int(waitingOnes.size());
    }
    return pairsTested;
}

} // namespace

void DynamicsSystem::RefreshCollisionBounds(Entity& body, bool withPaths)
{
    const auto refresh = [withPaths](ICollidable& collidable) {
        withPaths ? collidable.UpdateBounds() : collidable.UpdateBox();
    };
    if (ICollidable* collidable = body.GetICollidable())
        refresh(*collidable);
    if (const IParent* parent = body.GetIParent())
        for (Entity* child : parent->GetChildren())
            if (ICollidable* collidable = child->GetICollidable())
                refresh(*collidable);
}

int DynamicsSystem::ResolveBubbleCollisions(const DynamicVector<IOrbitBody::CollisionBubble>& bubbles)
{
    int pairsTested = 0;
    for (const IOrbitBody::CollisionBubble& bubble : bubbles)
        pairsTested += bubble.entities.GetCount() <= fewMembers ? ResolveAmongFew(bubble.entities)
                                                                : BubbleMembers(bubble).Resolve();
    return pairsTested;
}

float DynamicsSystem::GetMaxRollStep(float dt)
{
    if (maxRollStep < 0.0f)
        maxRollStep = float(double(IShipPhysics::rollStepPerSecond) * dt);
    return maxRollStep;
}

void DynamicsSystem::RunPass(GalaxyTickStep step, int tick, float dt)
{
    // The collision pass runs every tenth tick; every tenth run also steers around what lies ahead.
    constexpr int avoidancePeriod = 100;
    switch (step)
    {
    case GalaxyTickStep::ShipPhysics:
        UpdateShipPhysics(dt);
        break;
    case GalaxyTickStep::CraftPhysics:
        UpdateCraftPhysics(dt);
        break;
    case GalaxyTickStep::Collisions:
        UpdateCollisions(tick % avoidancePeriod == 0);
        break;
    default:
        break;
    }
}

DynamicsSystem::PhysicsMovers* DynamicsSystem::FindMoversOf(EntityType type)
{
    switch (type)
    {
    case EntityType::CapitalShip:
        return &capitalShips;
    case EntityType::Frigate:
        return &frigates;
    case EntityType::Fighter:
        return &fighters;
    case EntityType::EntryVehicle:
        return &entryVehicles;
    default:
        return nullptr;
    }
}

void DynamicsSystem::AddEntity(Entity& entity)
{
    PhysicsMovers* movers = FindMoversOf(entity.GetEntityType());
    if (!movers)
        return;
    // A new entity may lie where one that left lay.
    DropLeftMovers();
    IShipPhysics* physics = entity.GetIShipPhysics();
    ISpatialModification* spatial = entity.GetISpatialModification();
    if (physics && spatial)
        movers->PushBack({&entity, physics, spatial});
}

void DynamicsSystem::RemoveEntity(Entity& entity)
{
    const PhysicsMovers* movers = FindMoversOf(entity.GetEntityType());
    if (movers && !movers->IsEmpty())
        leftMovers.Insert(&entity);
}

void DynamicsSystem::DropLeftMovers()
{
    if (leftMovers.IsEmpty())
        return;
    for (PhysicsMovers* movers : {&capitalShips, &frigates, &fighters, &entryVehicles})
        movers->RemoveIf([&](const PhysicsMover& mover) { return leftMovers.Contains(mover.entity); });
    leftMovers.Clear();
}

void DynamicsSystem::LetGoOfAllEntities()
{
    for (PhysicsMovers* movers : {&capitalShips, &frigates, &fighters, &entryVehicles})
        movers->Clear();
    leftMovers.Clear();
}

void DynamicsSystem::UpdateShipPhysics(float dt)
{
    DropLeftMovers();
    UpdatePhysicsOf(capitalShips, dt);
    UpdatePhysicsOf(frigates, dt);
}

void DynamicsSystem::UpdateCraftPhysics(float dt)
{
    DropLeftMovers();
    UpdatePhysicsOf(fighters, dt);
    UpdatePhysicsOf(entryVehicles, dt);
}

void DynamicsSystem::UpdatePhysicsOf(PhysicsMovers& movers, float dt)
{
    // Steering moves no body's owner, peace or knowledge of enemies, which decide the safe areas.
    IShipPhysics::SafeAreas safeAreas;
    for (const PhysicsMover& mover : movers)
        mover.physics->Update(dt, mover.spatial->GetModifiableBasis(), safeAreas);
}

void DynamicsSystem::UpdateCollisions(bool avoid)
{
    pairsTestedInLastPass = 0;
    for (const EntityType type : {EntityType::Planet, EntityType::Star})
        for (Entity* body : galaxy.GetEntities(type))
            UpdateCollisionsAt(*body, avoid);
}

void DynamicsSystem::UpdateCollisionsAt(Entity& body, bool avoid)
{
    IOrbitBody* orbitBody = body.GetIOrbitBody();
    if (!orbitBody)
        return;
    DynamicVector<IOrbitBody::CollisionBubble> bubbles;
    orbitBody->CollectCollisionBubbles(bubbles);
    RefreshCollisionBounds(body, avoid);
    pairsTestedInLastPass += ResolveBubbleCollisions(bubbles);
    if (avoid)
        UpdateCollisionAvoidance(body, bubbles);
}

void DynamicsSystem::UpdateCollisionAvoidance(Entity& body, const DynamicVector<IOrbitBody::CollisionBubble>& bubbles)
{
    const IParent* parent = body.GetIParent();
    if (!parent)
        return;
    for (Entity* ship : parent->GetCapitalShipsAndFrigates())
        if (ICollidable* collidable = ship->GetICollidable())
            collidable->ClearCollided();

    // A mover faster than a unit a second looks ahead.
    constexpr float minAvoidingSpeedSquared = 1.0f;
    for (const IOrbitBody::CollisionBubble& bubble : bubbles)
        for (Entity* entity : bubble.entities)
        {
            if (!entity->GetIMove())
                break;
            const IRigidBody* rigidBody = entity->GetIRigidBody();
            if (rigidBody && rigidBody->GetLinearVelocity().GetLengthSquared() > minAvoidingSpeedSquared)
                AvoidNearestCollision(*entity, bubble.entities);
        }

    for (Entity* ship : parent->GetCapitalShipsAndFrigates())
    {
        const ICollidable* collidable = ship->GetICollidable();
        IMove* move = ship->GetIMove();
        if (collidable && move && !collidable->HasCollided() && move->IsAvoidingCollision())
            move->RemoveSegment(0);
    }
}

void DynamicsSystem::AvoidNearestCollision(Entity& mover, const EntityList& entities)
{
    ICollidable& moving = *mover.GetICollidable();
    EntityList candidates;
    for (Entity* other : entities)
        if (other != &mover && ICollidable::TestPath(moving, *other->GetICollidable()))
            candidates.PushBack(other);

    const IChild* child = mover.GetIChild();
    Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
    const IOrbitBody* body = orbitBody ? orbitBody->GetIOrbitBody() : nullptr;
    if (body && orbitBody->GetICollidable() && body->IsCollisionObstacle() &&
        ICollidable::TestPath(moving, *orbitBody->GetICollidable()))
        candidates.PushBack(orbitBody);
    if (candidates.IsEmpty())
        return;

    candidates.Sort([&](Entity* a, Entity* b) {
        return GetDistanceBetweenEntities(true, mover, *a) < GetDistanceBetweenEntities(true, mover, *b);
    });
    ICollidable::ResolveCollisionBetween(mover, *candidates.Front());
}

bool DynamicsSystem::CollidePair(Entity& entity, Entity& other)
{
    ICollidable& moving = *entity.GetICollidable();
    ICollidable& met = *other.GetICollidable();
    Vector3 normal;
    Vector3 push;
    if (!ICollidable::TestCollision(moving, met, normal, push))
        return false;
    ICollidable::SeparateAndResolve(moving, met, push, normal);
    if (!ICollidable::HoldsStillAgainst(other, entity))
        ICollidable::SeparateAndResolve(met, moving, -push, -normal);
    return true;
}

} // namespace Velk
