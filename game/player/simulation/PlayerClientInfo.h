#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// The state of one player's connection that the game sends to every peer now and then. It is never part of the
/// player's saved state: only the command that carries it archives it.
struct PlayerClientInfo final : Record
{
    void Describe(Fields& fields) override;

    bool isLagging = false;
    bool isMigrating = false;
    float averageTickUpdateTime = 0.0f; ///< Seconds to update one tick.
    float latency = 0.0f;
    int lastKnownTick = -1;
    float userActionCount = 0.0f; ///< A count, stored as a float on disk and on the wire.
};

} // namespace Velk
