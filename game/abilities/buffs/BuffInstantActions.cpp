#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/InstantActionContext.h"

namespace Velk
{

void IBuff::PerformInstantAction(const BuffInstantAction& /*action*/,
                                 BuffInstantActionState::BuffReferenceToEffect& /*reference*/,
                                 const InstantActionContext& /*context*/)
{
    // Performs no type yet: every action changes a feature of another part of the simulation (spreading buffs,
    // damage, antimatter, effects, creation), and each is dispatched from here as its feature answers.
}

} // namespace Velk
