#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Whether a player may colonise a planet, or why not.
enum class CanColonizeStatus
{
    CanColonize,
    NotColonizable,
    AlreadyOwned,
    AlreadyBeingColonized,
    NeedPrerequisiteResearch,
    HasTakeOverCulture,
    HasDebuff,
    Count
};

/// The identifier of the refusal's text; empty for the status that refuses nothing and for a number that is no status.
StringView GetCanColonizeStatusStringId(CanColonizeStatus status);

} // namespace Velk
