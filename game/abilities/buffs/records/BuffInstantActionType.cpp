/*
 * Sorts instant action types by the kind of target that they need and by whether they count as
 * ranged. Both functions are plain lookups on the type with a default for what is not listed, and
 * each type that the second accepts is a SingleTarget in the first.
 */
#include "game/abilities/buffs/records/BuffInstantActionType.h"

namespace Velk
{

BuffInstantActionTargetType GetBuffInstantActionTargetType(BuffInstantActionType type)
{
    using enum BuffInstantActionType;
    switch (type)
    {
    case ApplyTargettedBuffToSelf:
    case ApplyTargettedBuffToSelfNoRange:
    case ApplyTargettedBuffToSelfNoFilterNoRange:
    case ApplyBuffToTarget:
    case ApplyBuffToTargetWithEntryVehicles:
    case ApplyBuffToTargetWithTravel:
    case ApplyBuffToTargetWithTravelNoFilterNoRange:
    case ApplyBuffToTargetNoRange:
    case ApplyBuffToTargetNoFilterNoRange:
    case ApplyBuffToTargetsInColumn:
    case ColonizePlanet:
    case CreateFrigateAtTarget:
    case PlayPersistantBeamEffect:
    case TeleportTowardsTarget:
        return BuffInstantActionTargetType::SingleTarget;
    case ApplyBuffToTargetsInRadius:
    case ApplyBuffToTargetsInRadiusWithTravel:
    case ApplyBuffToTargetsInRadiusWithChainTravel:
        return BuffInstantActionTargetType::AreaTarget;
    // Invalid and types without a case land here, so a new type that needs a target has to be
    // added above.
    default:
        return BuffInstantActionTargetType::Untargeted;
    }
}

bool IsRangedTargetActionType(BuffInstantActionType type)
{
    using enum BuffInstantActionType;
    switch (type)
    {
    case ApplyTargettedBuffToSelf:
    case ApplyBuffToTarget:
    case ApplyBuffToTargetWithEntryVehicles:
    case ApplyBuffToTargetWithTravel:
    case ColonizePlanet:
    case CreateFrigateAtTarget:
        return true;
    // The NoRange variants, the column, the beam, the teleport and the area types all end here.
    default:
        return false;
    }
}

} // namespace Velk
