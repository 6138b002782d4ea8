#pragma once

#include "game/ai/routines/Routine.h"

namespace Velk
{

/// A fighter leaves its carrier's hangar point with the carrier's speed and heads for its station beside it.
class FighterLaunchRoutine final : public Routine
{
public:
    using Routine::Routine;

    void Update(float dt) override;

    /// The squad's lead remembers where the squad stands, for its return after an automatic action.
    static void RememberSquadPosition(Entity& fighter);

protected:
    void OnBegin() override;
    void OnEnd() override;

private:
    void HeadToStation();
    bool IsAtStation() const;
};

} // namespace Velk
