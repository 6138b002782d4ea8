/*
 * Decides whether an instant action may run, by a random chance, the elapsed time or the class of
 * the weapon fired.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"

namespace Velk
{
namespace
{

/// A chance of 0 never passes, since no draw is 0.
bool PassesChance(const BuffLevelFloatTable& chance, int level)
{
    return RandomStreams::Get().simulation.GetFloat() <= chance.GetValue(level);
}

} // namespace

bool BuffInstantAction::IsTriggerSatisfied(WeaponClassType weaponClass, int level, float elapsed) const
{
    switch (triggerType)
    {
    case InstantActionTriggerType::OnChance:
        return PassesChance(chance, level);
    case InstantActionTriggerType::OnDelay:
        return elapsed >= delayTime;
    case InstantActionTriggerType::OnWeaponFired:
        // The class is tested first, so a shot from another weapon class takes no draw from the
        // simulation stream.
        return weaponClassesForWeaponPassive.Contains(weaponClass) && PassesChance(chance, level);
    default:
        return true;
    }
}

} // namespace Velk
