#pragma once

#include "game/ai/routines/Routine.h"

namespace Velk
{

class Entity;

/// Watches an attack order: approaches the target to weapon range, or passes through a target that flies away, and
/// keeps the ship facing it, broadside on when its strongest guns are not in front.
class Routine_CapitalShip_AttackTarget final : public Routine
{
public:
    using Routine::Routine;

    void Update(float dt) override;

protected:
    void OnBegin() override;
    void OnEnd() override { StopMovement(); }

private:
    /// The current target, when the owner may attack it.
    Entity* FindAttackableTarget() const;
    bool CanApproach() const;
    void UpdateApproach(Entity& target);
    bool IsTargetMovingAway(Entity& target) const;

    /// Queues the approach; true when the owner already has the target in weapon range and should turn to it.
    bool PlanApproach(Entity& target, bool goThru);
    bool IsApproachModeStale(bool goThru) const;
    bool UsesBroadside(Entity& target) const;
    void FaceTarget(Entity& target, bool broadside);
};

} // namespace Velk
