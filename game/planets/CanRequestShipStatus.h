#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Whether a planet can be asked to build a ship, or why not.
enum class CanRequestShipStatus
{
    CanRequest,
    NoFrigateFactories,
    NoCapitalShipFactories,
    ResearchNeeded,
    NotEnoughCredits,
    NotEnoughMetal,
    NotEnoughCrystal,
    NotEnoughShipSlots,
    NotEnoughCapitalShipSlots,
    NoPlayerOwner,
    Count
};

/// The identifier of the text that the player sees; empty for a number that is no status.
StringView GetCanRequestShipStatusStringId(CanRequestShipStatus status);

} // namespace Velk
