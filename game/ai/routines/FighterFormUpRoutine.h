#pragma once

#include "game/ai/routines/Routine.h"

namespace Velk
{

/// An idle fighter keeps its place: the lead at its station beside the carrier, the others beside the lead.
class FighterFormUpRoutine final : public Routine
{
public:
    /// The lead holds its station within this many arrival distances of it; the others keep tracking their place
    /// while the lead moves faster than this.
    static constexpr double leadHoldArrivalDistances = 10.0;
    static constexpr float leadAtRestSpeed = 1.0f;

    using Routine::Routine;

    void Update(float dt) override;

protected:
    void OnBegin() override { PlanFormation(); }
    void OnEnd() override;

private:
    void PlanFormation();
};

} // namespace Velk
