#pragma once

#include "game/ai/routines/Routine.h"

namespace Velk
{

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
    void OnBegin() override {}
    void OnEnd() override;

private:
    bool usedAbility = false;
};

} // namespace Velk
