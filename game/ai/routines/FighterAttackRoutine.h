#pragma once

#include "engine/foundation/math/Vector3.h"
#include "game/ai/routines/Routine.h"

namespace Velk
{

/// A fighter's dogfight: against ships and modules strafing runs, in to its run distance and out beyond its weapon
/// range; against fighters a chase to a point behind the enemy and an overshoot past it.
class FighterAttackRoutine final : public Routine
{
public:
    enum : int
    {
        idle = -1,
        runIn = 0,
        breakAway = 1,
        chase = 2,
        overshoot = 3,
    };

    /// The share of the weapon range behind a chased fighter, and the overshoot's share of it.
    static constexpr double chaseShareOfRange = 0.25;
    static constexpr double overshootShareOfRange = 0.5;

    /// The sideways offset while chasing, in radii of the target, about a random angle of up to this many radians.
    static constexpr float chaseOffsetRadii = 4.0f;
    static constexpr float chaseOffsetMaxAngle = 360.0f;

    /// The overshoot heads within 10 degrees of the fighter's heading.
    static constexpr float overshootConeAngle = 0.1745329f;

    using Routine::Routine;

    int GetState() const { return state; }

    void Update(float dt) override;
    void DescribeState(Fields& fields) override;

protected:
    void OnBegin() override;
    void OnEnd() override;

private:
    void Step(Entity& target);
    Vector3 GetRandomOffsetAroundTarget(Entity& target) const;

    int state = idle;
};

/// How far a fighter flies on before it can stop at its top braking: 1.5 v² / b.
float GetAttackRunDistance(Entity& fighter);

} // namespace Velk
