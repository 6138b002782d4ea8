#pragma once

#include "game/ai/routines/Routine.h"

namespace Velk
{

/// Watches an explore order: visits the orbit bodies that the player has not seen for the longest time.
class Routine_CapitalShip_Explore final : public Routine
{
public:
    using Routine::Routine;

    void Update(float dt) override;

protected:
    void OnBegin() override;
    void OnEnd() override { StopMovement(); }
};

} // namespace Velk
