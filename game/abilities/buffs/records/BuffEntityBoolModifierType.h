/*
 * Lists the flags that a buff can set and pairs each with its text name. The two lists are tied by
 * position alone, so an entry added, moved or removed in one needs the same change at the same
 * place in the other.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// A flag that a buff can set on its carrier.
enum class BuffEntityBoolModifierType
{
    // Starting at -1 gives the first real flag the value 0, so Count, which comes last, equals the
    // number of flags: 30.
    Invalid = -1,
    ActivelyBeingConstructed,
    CanBeCaptured,
    CannotBeColonized,
    CannotBeDamaged,
    CannotBeScuttled,
    DetectIncomingHyperspacingEntities,
    DisableAbilities,
    DisableAbilitiesUltimate,
    DisableConstruction,
    DisableFighterLaunch,
    DisableModuleFunctionality,
    DisablePhaseJump,
    DisableLinearEngines,
    DisableAngularEngines,
    DisableRegeneration,
    DisableWeapons,
    DisableWeaponsUltimate,
    HasShieldMeshEffect,
    HasTauntTarget,
    ImmuneToNonUltimateDisable,
    IsIllusionShip,
    IsResourceFocusActive,
    InstantBuildFighters,
    IsPhaseGateEndPoint,
    JumpBlockerImmune,
    PhaseDodge,
    PhaseOut,
    ProxySensor,
    ApplyProxySensor,
    WeaponsDealNoDamage,
    Count
};

// Names follow the order of the enumeration, which is not strictly alphabetical. DisableAbilities,
// for example, has the value 6 and is the seventh name. Invalid and Count have none.
constexpr EnumNames<BuffEntityBoolModifierType> NamesOf(BuffEntityBoolModifierType)
{
    return {
        "ActivelyBeingConstructed",
        "CanBeCaptured",
        "CannotBeColonized",
        "CannotBeDamaged",
        "CannotBeScuttled",
        "DetectIncomingHyperspacingEntities",
        "DisableAbilities",
        "DisableAbilitiesUltimate",
        "DisableConstruction",
        "DisableFighterLaunch",
        "DisableModuleFunctionality",
        "DisablePhaseJump",
        "DisableLinearEngines",
        "DisableAngularEngines",
        "DisableRegeneration",
        "DisableWeapons",
        "DisableWeaponsUltimate",
        "HasShieldMeshEffect",
        "HasTauntTarget",
        "ImmuneToNonUltimateDisable",
        "IsIllusionShip",
        "IsResourceFocusActive",
        "InstantBuildFighters",
        "IsPhaseGateEndPoint",
        "JumpBlockerImmune",
        "PhaseDodge",
        "PhaseOut",
        "ProxySensor",
        "ApplyProxySensor",
        "WeaponsDealNoDamage",
    };
}

} // namespace Velk
