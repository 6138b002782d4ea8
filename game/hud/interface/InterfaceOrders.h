#pragma once

#include "game/ai/diplomacy/records/AllyRequestType.h"
#include "game/entity/EntityList.h"
#include "game/rules/records/UserInputID.h"
#include "game/view/camera/CursorTargetPoints.h"

namespace Velk
{

class Entity;
class EntityDefName;

/// What the user interface's clicks and actions ask of the orders given at targets and of the actions for the
/// selection: the command that an action sends, and the orders of the targeting modes. Each order with `outValid`
/// only says whether it would be given, sending, showing and playing nothing. The inert one gives no order and finds
/// every target invalid.
class InterfaceOrders
{
public:
    virtual ~InterfaceOrders() = default;

    /// The actions that send a command for the selection; false for an input that sends none.
    virtual bool PerformCommandAction(UserInputID /*input*/) { return false; }

    /// A fleet or pip cloud stands for the entity it represents.
    virtual Entity* ResolveOrderTarget(Entity* target) const { return target; }

    /// With `sameGravityWell`, only an attacker in the target's gravity well counts. With `report`, the player
    /// hears why none could.
    virtual bool CanAnyAttackTarget(const EntityList& /*attackers*/, Entity& /*target*/, bool /*sameGravityWell*/,
                                    bool /*report*/) const
    {
        return false;
    }
    virtual bool CanAnyMoveToTarget(const EntityList& /*movers*/, Entity& /*target*/, bool /*report*/) const
    {
        return false;
    }

    virtual void OrderAttackTarget(Entity& /*target*/, bool* /*outValid*/) {}
    virtual void OrderAttackTargets(const EntityList& /*targets*/) {}
    virtual void OrderMoveToTarget(Entity& /*target*/, bool* /*outValid*/) {}
    virtual void OrderMoveToPosition(Entity& /*body*/, const Vector3& /*offset*/) {}
    virtual void OrderUseAbilityOnTarget(Entity* /*caster*/, int /*abilityIndex*/, Entity& /*target*/,
                                         bool* /*outValid*/)
    {}
    virtual void OrderPlaceModuleOnTarget(Entity* /*planet*/, Entity& /*target*/, bool* /*outValid*/,
                                          const EntityDefName& /*moduleDefName*/)
    {}
    /// The module, at a position whose placement the interface has checked.
    virtual void OrderPlaceModuleAtPosition(Entity& /*planet*/, const GalaxyPosition& /*position*/,
                                            const EntityDefName& /*moduleDefName*/)
    {}
    /// Null clears the rally point.
    virtual void SetRallyPointToEntity(Entity* /*target*/) {}
    virtual void SetRallyPointToPosition(Entity& /*body*/, const Vector3& /*offset*/) {}
    virtual void SendPing(Entity& /*target*/) {}

    /// Raises the bounty on the player by one step.
    virtual void SendIncreaseBounty(int /*playerIndex*/) {}

    /// Asks allies to attack or defend the target's gravity well, or to stop; null for no target.
    virtual void SendPingAllyRequest(Entity* /*target*/, bool* /*outValid*/, AllyRequestType /*request*/) {}
};

} // namespace Velk
