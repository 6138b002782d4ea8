#pragma once

#include "engine/foundation/GlobalSystem.h"

namespace Velk
{

/// The time of the simulation, for the parts of the engine that keep pace with it. Without a game it stands at 0.
class GameTime : public GlobalSystem<GameTime>
{
public:
    class Source
    {
    public:
        virtual ~Source() = default;

        /// It starts again with each game.
        virtual float GetSimulatedSeconds() const = 0;
        virtual bool IsPaused() const = 0;
    };

    /// The source is borrowed; null for none.
    void SetSource(const Source* newSource) { source = newSource; }

    float GetSeconds() const { return source ? source->GetSimulatedSeconds() : 0.0f; }
    bool IsPaused() const { return source && source->IsPaused(); }

private:
    const Source* source = nullptr;
};

} // namespace Velk
