#include "game/galaxy/systems/DynamicsSystem.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/units/movement/ICollidable.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"

namespace Velk
{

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

void DynamicsSystem::ResolveBubbleCollisions(const DynamicVector<IOrbitBody::CollisionBubble>& bubbles)
{
    for (const IOrbitBody::CollisionBubble& bubble : bubbles)
    {
        EntityList waiting = bubble.entities;
        for (Entity* entity : bubble.entities)
        {
            if (!entity->GetIMove())
                break;
            if (!entity->GetICollidable()->IsMoving())
                continue;
            waiting.Remove(entity);
            for (Entity* other : waiting)
                DynamicsSystem::CollidePair(*entity, *other);
        }
    }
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

void DynamicsSystem::UpdateShipPhysics(float dt)
{
    UpdatePhysicsOf(EntityType::CapitalShip, dt);
    UpdatePhysicsOf(EntityType::Frigate, dt);
}

void DynamicsSystem::UpdateCraftPhysics(float dt)
{
    UpdatePhysicsOf(EntityType::Fighter, dt);
    UpdatePhysicsOf(EntityType::EntryVehicle, dt);
}

void DynamicsSystem::UpdatePhysicsOf(EntityType type, float dt)
{
    for (Entity* entity : galaxy.GetEntities(type))
    {
        IShipPhysics* physics = entity->GetIShipPhysics();
        ISpatialModification* spatial = entity->GetISpatialModification();
        if (physics && spatial)
            physics->Update(dt, spatial->GetModifiableBasis());
    }
}

void DynamicsSystem::UpdateCollisions(bool avoid)
{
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
    ResolveBubbleCollisions(bubbles);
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

void DynamicsSystem::CollidePair(Entity& entity, Entity& other)
{
    ICollidable& moving = *entity.GetICollidable();
    ICollidable& met = *other.GetICollidable();
    Vector3 normal;
    Vector3 push;
    if (!ICollidable::TestCollision(moving, met, normal, push))
        return;
    ICollidable::SeparateAndResolve(moving, met, push, normal);
    if (!ICollidable::HoldsStillAgainst(other, entity))
        ICollidable::SeparateAndResolve(met, moving, -push, -normal);
}

} // namespace Velk
