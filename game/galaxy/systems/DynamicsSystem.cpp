#include "game/galaxy/systems/DynamicsSystem.h"

#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/movement/ICollidable.h"
#include "game/units/movement/IShipPhysics.h"

namespace Velk
{

void DynamicsSystem::RefreshCollisionBounds(Entity& body)
{
    if (ICollidable* collidable = body.GetICollidable())
        collidable->UpdateBounds();
    if (const IParent* parent = body.GetIParent())
        for (Entity* child : parent->GetChildren())
            if (ICollidable* collidable = child->GetICollidable())
                collidable->UpdateBounds();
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

void DynamicsSystem::RunPass(GalaxyTickStep step, int /*tick*/, float /*dt*/)
{
    if (step == GalaxyTickStep::Collisions)
        UpdateCollisions();
}

void DynamicsSystem::UpdateCollisions()
{
    for (const EntityType type : {EntityType::Planet, EntityType::Star})
        for (Entity* body : galaxy.GetEntities(type))
            UpdateCollisionsAt(*body);
}

void DynamicsSystem::UpdateCollisionsAt(Entity& body)
{
    IOrbitBody* orbitBody = body.GetIOrbitBody();
    if (!orbitBody)
        return;
    DynamicVector<IOrbitBody::CollisionBubble> bubbles;
    orbitBody->CollectCollisionBubbles(bubbles);
    RefreshCollisionBounds(body);
    ResolveBubbleCollisions(bubbles);
}

void DynamicsSystem::CollidePair(Entity& entity, Entity& other)
{
    ICollidable& moving = *entity.GetICollidable();
    ICollidable& met = *other.GetICollidable();
    Vector3 normal;
    Vector3 push;
    if (!ICollidable::TestCollision(moving, met, normal, push))
        return;
    ICollidable::SeparateAndResolve(moving, met, push);
    if (!ICollidable::HoldsStillAgainst(other, entity))
        ICollidable::SeparateAndResolve(met, moving, -push);
}

} // namespace Velk
