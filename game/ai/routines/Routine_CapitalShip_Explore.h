#pragma once

#include "game/ai/routines/Routine.h"

namespace Velk
{

/// Watches an explore order: visits the orbit bodies that the player has not seen for the longest time, the nearest
/// among equals, and goes through the wormholes that the player has not yet travelled.
class Routine_CapitalShip_Explore final : public Routine
{
public:
    using Routine::Routine;

    void Update(float dt) override;

protected:
    void OnBegin() override { GoTo(PickExploreTarget()); }
    void OnEnd() override { StopMovement(); }

private:
    /// The orbit body that the unit is at; null in flight between bodies.
    Entity* GetOrbitBody() const;

    /// Heads for the target unless it is already the end of the unit's movement.
    void GoTo(Entity* target);

    /// Whether the body is a wormhole that the owner may use and has never gone through.
    bool HasUntravelledWormhole(Entity* body) const;

    /// The known body seen longest ago, or an untravelled wormhole met on the way there; null when nothing is left to
    /// explore from here.
    Entity* PickExploreTarget() const;
};

} // namespace Velk
