#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "game/ai/routines/Routine.h"

namespace Velk
{

/// A fighter's way home: to the entry of its hangar point, then into the hangar point, where it docks.
class FighterDockRoutine final : public Routine
{
public:
    enum : int
    {
        idle = -1,
        toHangarEntry = 0,
        toHangarPoint = 1,
    };

    /// A carrier faster than this leaves its fighters no time for the entry: they head for the hangar point.
    static constexpr float fastCarrierSpeed = 250.0f;

    using Routine::Routine;

    int GetState() const { return state; }

    void Update(float dt) override;
    void DescribeState(Fields& fields) override;

    /// Tracks the point as the carrier moves; nothing without a carrier or a path to it.
    static void SteerToPointNearCarrier(Entity& fighter, const GalaxyPosition& point);

    /// Within this of a point near the carrier the fighter counts as there: four arrival distances and half the
    /// carrier's speed.
    static float GetClosingThreshold(Entity& fighter);

protected:
    void OnBegin() override;
    void OnEnd() override;

private:
    bool ApproachHangarEntry();
    bool ApproachHangarPoint();

    int state = idle;
};

} // namespace Velk
