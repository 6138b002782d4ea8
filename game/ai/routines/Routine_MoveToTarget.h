#pragma once

#include "game/ai/routines/Routine.h"

namespace Velk
{

/// Watches a move order: the order queued the movement itself, and the routine is done when the movement is over.
class Routine_MoveToTarget final : public Routine
{
public:
    using Routine::Routine;

    void Update(float dt) override;

protected:
    void OnBegin() override {}
    void OnEnd() override {}
};

} // namespace Velk
