#pragma once

#include "engine/foundation/math/Vector3.h"
#include "game/net/commands/Command.h"

namespace Velk
{

/// Sets where the ships that a planet of the sender builds go: to an entity, or to a point beside it.
class MoveToRallyPointCommand final : public Command
{
public:
    MoveToRallyPointCommand() : Command(CommandId::MoveToRallyPoint) {}

    /// "m_planetID", "TargetID", "UseTargetOffset", "TargetOffset".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    /// The target -1 clears the rally point.
    void SetRallyTarget(int planet, int target)
    {
        planetID = planet;
        targetID = target;
        useTargetOffset = false;
    }

    /// The offset is in galaxy axes, from the target.
    void SetRallyPoint(int planet, int target, const Vector3& offset)
    {
        planetID = planet;
        targetID = target;
        useTargetOffset = true;
        targetOffset = offset;
    }

private:
    int planetID = -1;
    int targetID = -1;
    bool useTargetOffset = false;
    Vector3 targetOffset;
};

} // namespace Velk
