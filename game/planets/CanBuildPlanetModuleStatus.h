#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Whether a module can be built at a planet, or why not.
enum class CanBuildPlanetModuleStatus
{
    CanBuild,
    NotEnoughCredits,
    NotEnoughMetal,
    NotEnoughCrystal,
    NotResearched,
    NotOwnedByPlayer,
    NoSpaceAvailable,
    NoAvailableResourceAsteroids,
    NoTacticalSlotAvailable,
    NoCivilianSlotAvailable,
    Count
};

/// The identifier of the text that the player sees; empty for a number that is no status.
StringView GetCanBuildPlanetModuleStatusStringId(CanBuildPlanetModuleStatus status);

} // namespace Velk
