#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/entity/EntityDefName.h"
#include "game/player/records/StatCountType.h"
#include "game/units/squads/records/SquadRole.h"

namespace Velk
{

/// A kind of squad: the strike craft that fly in it, how they are replaced and how it is presented.
struct ISquadDefinition : Record
{
    void Describe(Fields& fields) override;

    EntityDefName fighterType;
    EntityDefName illusionFighterType;
    int baseMaxFighterCount = 0;
    SquadRole role = SquadRole::Invalid;
    StatCountType statCountType = StatCountType::Invalid;

    float scuttleTime = 0.0f;             ///< Seconds.
    float fighterConstructionTime = 0.0f; ///< Seconds for one fighter.
    float decayWithoutOwnerRate = 0.0f;   ///< The fraction of its full hull that a stranded fighter loses each second.

    BrushRef mainViewIcon;
    BrushRef picture;
    BrushRef launchIcon;
    BrushRef dockIcon;
    FixedString<256> nameStringId;
    FixedString<256> descriptionStringId;
};

} // namespace Velk
