#pragma once

#include "engine/core/Engine.h"

namespace Velk
{

/// The game's start-up object: the engine, then the game's own global systems, destroyed in reverse.
class GameSystems
{
public:
    explicit GameSystems(const EngineOptions& options = {}) : engine(options) {}

private:
    Engine engine;
};

} // namespace Velk
