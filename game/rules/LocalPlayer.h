#pragma once

#include "engine/foundation/GlobalSystem.h"

namespace Velk
{

/// Which player the user of this program plays. It differs from peer to peer, so the simulation never reads it for
/// anything that peers compare: only what is shown, heard or written to this peer's own files.
class LocalPlayer : public GlobalSystem<LocalPlayer>
{
public:
    static constexpr int none = -1;

    /// `none` while the user has no player: between games, and for an observer.
    int GetIndex() const { return index; }
    bool HasPlayer() const { return index != none; }

    void SetIndex(int newIndex) { index = newIndex; }

private:
    int index = none;
};

} // namespace Velk
