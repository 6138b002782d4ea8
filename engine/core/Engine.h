#pragma once

#include "engine/foundation/math/RandomStreams.h"
#include "platform/devices/Devices.h"

namespace Velk
{

/// The start-up object: it builds the engine's global systems in the order of its members and destroys them in reverse.
/// Building it is cheap and touches no disk. One exists at a time, and a process may build any number in turn.
class Engine
{
public:
    Engine() = default;

private:
    Devices devices;
    RandomStreams randomStreams;
};

} // namespace Velk
