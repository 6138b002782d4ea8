#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Whether a planet can queue the next stage of an upgrade path, or why not.
enum class CanQueueNextStageStatus
{
    CanQueue,
    NotOwnedByPlayer,
    NotEnoughCredits,
    NotEnoughMetal,
    NotEnoughCrystal,
    LastStageUpgraded,
    LastStageQueued,
    Count
};

/// The identifier of the text that the player sees; empty for a number that is no status.
StringView GetCanQueueNextStageStatusStringId(CanQueueNextStageStatus status);

} // namespace Velk
