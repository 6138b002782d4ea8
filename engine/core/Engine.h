#pragma once

#include "engine/core/EngineOptions.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/time/Clock.h"
#include "engine/services/Directories.h"
#include "engine/services/Mods.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/services/WatchedFiles.h"
#include "platform/devices/Devices.h"

namespace Velk
{

/// The start-up object: it builds the engine's global systems in the order of its members and destroys them in reverse.
/// Building it is cheap and touches no disk. One exists at a time, and a process may build any number in turn.
class Engine
{
public:
    explicit Engine(const EngineOptions& options = {}) : clock(options.timeSource), directories(options.userDataFolder)
    {}

private:
    Devices devices;
    Clock clock;
    RandomStreams randomStreams;
    FileSystem fileSystem;
    Directories directories;
    Settings settings;
    Mods mods;
    WatchedFiles watchedFiles;
    StringSystem stringSystem;
};

} // namespace Velk
