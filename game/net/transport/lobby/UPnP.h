#pragma once

#include "engine/foundation/GlobalSystem.h"

namespace Velk
{

/// The state of port forwarding. The game itself asks no router for it; whatever does is busy meanwhile, so that the
/// host reachability test waits for the outcome.
class UPnP : public GlobalSystem<UPnP>
{
public:
    bool IsBusy() const { return busy; }
    void SetBusy(bool isBusy) { busy = isBusy; }

private:
    bool busy = false;
};

} // namespace Velk
