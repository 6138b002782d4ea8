#pragma once

#include "engine/foundation/math/Vector3.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/EntityIdList.h"

namespace Velk
{

/// Moves the sender's ships to a target, or to a point beside it, in one formation for each orbit body that they
/// leave from.
class SetCapitalShipsMoveToTargetCommand final : public Command
{
public:
    SetCapitalShipsMoveToTargetCommand() : Command(CommandId::SetCapitalShipsMoveToTarget) {}

    /// "subSelectedID", the movers as "MoverIDCount" and "MoverID", "TargetID", "UseTargetOffset", "TargetOffset",
    /// "stopAllOrders".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    void SetSubSelected(int id) { subSelectedID = id; }
    EntityIdList& GetMovers() { return movers; }
    void SetTarget(int id) { targetID = id; }
    void SetTargetOffset(const Vector3& offset)
    {
        useTargetOffset = true;
        targetOffset = offset;
    }
    void SetStopAllOrders(bool stop) { stopAllOrders = stop; }

private:
    void GiveMoveOrder(Entity& ship, Entity& target) const;

    int subSelectedID = -1; ///< Carried for the interface; no execution reads it.
    EntityIdList movers;
    int targetID = -1;
    bool useTargetOffset = false;
    Vector3 targetOffset;
    bool stopAllOrders = true;
};

} // namespace Velk
