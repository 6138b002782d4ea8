/*
 * Numbers the switches from 0, with Invalid at -1 and Count closing the range, and lists their
 * names by position. The enumerators and the names have to change together.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The abilities that research can switch on.
enum class ResearchBoolModifierType
{
    Invalid = -1,
    AllowGalaxyTravel,
    AllowWormHoleTravel,
    CultureSpreadIsAlwaysVisible,
    HyperspaceDetectionOneJump,
    HyperspaceDetectionTwoJumps,
    HyperspaceDetectionAnyJumps,
    PlanetIsColonizable,
    PlanetsDetectedByCulture,
    Count
};

constexpr EnumNames<ResearchBoolModifierType> NamesOf(ResearchBoolModifierType)
{
    // The order is that of the enumerators: PlanetIsColonizable is 6 and its name is the seventh.
    return {"AllowGalaxyTravel",          "AllowWormHoleTravel",         "CultureSpreadIsAlwaysVisible",
            "HyperspaceDetectionOneJump", "HyperspaceDetectionTwoJumps", "HyperspaceDetectionAnyJumps",
            "PlanetIsColonizable",        "PlanetsDetectedByCulture"};
}

} // namespace Velk
