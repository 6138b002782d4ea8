#pragma once

#include "engine/foundation/GlobalSystem.h"

namespace Velk
{

/// While one exists, the game is writing a synchronisation snapshot: the saved state that peers compare after a
/// synchronisation error, which leaves out what only the local player's interface and news hold.
class SyncSnapshotScope final : public GlobalSystem<SyncSnapshotScope>
{
public:
    SyncSnapshotScope() = default;

    static bool IsWritingSnapshot() { return Find() != nullptr; }
};

} // namespace Velk
