#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/math/RandomStream.h"

namespace Velk
{

/// The engine's two sources of chance.
struct RandomStreams : GlobalSystem<RandomStreams>
{
    static constexpr int initialSeed = 5;

    /// Drawn from in step by every peer, saved with the game and seeded anew when one starts.
    RandomStream simulation{initialSeed};

    /// For whatever is only seen or heard, which differs from peer to peer.
    RandomStream presentation{initialSeed};
};

} // namespace Velk
