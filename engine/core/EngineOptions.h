#pragma once

#include "engine/foundation/text/DynamicString.h"

namespace Velk
{

class TimeSource;

/// What a host or a test puts in the place of the machine's own.
struct EngineOptions
{
    const TimeSource* timeSource = nullptr; ///< It outlives the engine.
    DynamicString userDataFolder;           ///< Where the user's folders are made; empty for the usual place.
};

} // namespace Velk
