/*
 * Lists what a buff can do on each pass and gives the names by which records refer to these types.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a buff does on every buff pass.
enum class BuffOverTimeActionType
{
    // Lies outside the run from 0 to Count - 1 that the names cover.
    Invalid = -1,
    DoDamage,
    DoDamageToPlanet,
    DoPercOfMaxDamageToPlanet,
    DoDamageToTarget,
    DoModuleConstruction,
    DrainAntiMatter,
    DrainAntiMatterAndDoDamage,
    EarnCredits,
    EarnResources,
    RestoreAntiMatter,
    RestoreShields,
    RestoreHull,
    Magnetize,
    StealPlanetProduction,
    Count
};

constexpr EnumNames<BuffOverTimeActionType> NamesOf(BuffOverTimeActionType)
{
    // One name for each enumerator from 0 on, in the same order; a new type needs its name at the
    // same place, or later names shift.
    return {
        "DoDamage",
        "DoDamageToPlanet",
        "DoPercOfMaxDamageToPlanet",
        "DoDamageToTarget",
        "DoModuleConstruction",
        "DrainAntiMatter",
        "DrainAntiMatterAndDoDamage",
        "EarnCredits",
        "EarnResources",
        "RestoreAntiMatter",
        "RestoreShields",
        "RestoreHull",
        "Magnetize",
        "StealPlanetProduction",
    };
}

} // namespace Velk
