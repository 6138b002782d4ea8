#include "game/abilities/buffs/OverTimeActionContext.h"
#include "game/abilities/buffs/records/BuffOverTimeAction.h"

namespace Velk
{

void BuffOverTimeAction::Perform(const OverTimeActionContext& /*context*/) const
{
    // Every over-time action works through a feature of its victim or carrier (hull and shields, antimatter, the
    // owning player's stock, a planet, a module's construction, a rigid body); each acts once its feature answers.
}

} // namespace Velk
