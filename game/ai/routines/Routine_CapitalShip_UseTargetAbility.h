#pragma once

#include "game/ai/routines/Routine.h"

namespace Velk
{

class Entity;
class IAbility;

/// Watches an ability order: approaches the target as the ability needs, uses the ability, and keeps running while a
/// channelled ability lasts.
class Routine_CapitalShip_UseTargetAbility final : public Routine
{
public:
    using Routine::Routine;

    bool HasUsedAbility() const { return usedAbility; }

    void Update(float dt) override;
    void DescribeState(Fields& fields) override;

protected:
    void OnBegin() override { TryUseAbility(true); }
    void OnEnd() override;

private:
    /// The ability that the front order names, in the owner's ability container; null for none.
    IAbility* FindOrderedAbility() const;
    bool IsOrderAutomatic() const;
    bool IsChannelling() const;

    void TryUseAbility(bool isBeginning);
    bool IsFacingTarget(Entity& target) const;
    void FaceTarget(Entity& target);
    void ApproachTarget(IAbility& ability, Entity& target);
    void UseAbility(IAbility& ability);

    bool usedAbility = false;
};

} // namespace Velk
