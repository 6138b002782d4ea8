#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "game/ai/routines/Routine.h"

#include <optional>

namespace Velk
{

/// A fighter flies with its squad's move, to its place in the formation at the squad's destination.
class FighterMoveRoutine final : public Routine
{
public:
    using Routine::Routine;

    void Update(float dt) override;

    /// The squad's destination moved by the fighter's formation offset; none when the squad does not move, or when
    /// the fighter is there already.
    static std::optional<GalaxyPosition> GetFormationMoveDestination(Entity& fighter);

protected:
    void OnBegin() override { Update(0.0f); }
    void OnEnd() override { StopMovement(); }
};

} // namespace Velk
