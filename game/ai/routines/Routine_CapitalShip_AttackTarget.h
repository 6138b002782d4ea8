#pragma once

#include "game/ai/routines/Routine.h"

namespace Velk
{

/// Watches an attack order: approaches the target to weapon range and keeps the ship facing it.
class Routine_CapitalShip_AttackTarget final : public Routine
{
public:
    using Routine::Routine;

    void Update(float dt) override;

protected:
    void OnBegin() override;
    void OnEnd() override { StopMovement(); }
};

} // namespace Velk
