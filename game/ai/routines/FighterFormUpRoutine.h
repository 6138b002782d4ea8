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

    /// The update that follows at once the Begin that planned the formation, with nothing run between them. Planning
    /// sets the fighter's moves and steering from what neither of them changes, so planning again would set the
    /// same: only a fighter left without a move ends the routine.
    void UpdateAfterPlanning();

protected:
    void OnBegin() override { PlanFormation(); }
    void OnEnd() override;

private:
    bool HasMove() const;
    void PlanFormation();
};

} // namespace Velk
