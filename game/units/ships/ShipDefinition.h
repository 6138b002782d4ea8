#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/player/records/Price.h"
#include "game/player/records/StatCountType.h"
#include "game/player/research/records/ResearchPrerequisites.h"

namespace Velk
{

/// What capital ships and frigates have in common: what it takes to build one and how it is presented.
/// Each of the two stores these fields in an order of its own.
struct ShipDefinition : Record
{
    FixedString<256> nameStringId;
    FixedString<256> descriptionStringId;
    BrushRef mainViewIcon;
    BrushRef picture;
    StatCountType statCountType = StatCountType::Invalid;

    Price basePrice;
    float slotCount = 0.0f;  ///< How much of its player's fleet supply the ship takes.
    float buildTime = -1.0f; ///< Seconds.
    ResearchPrerequisites prerequisites;
};

} // namespace Velk
