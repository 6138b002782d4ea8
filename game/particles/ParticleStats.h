#pragma once

#include "engine/foundation/containers/FixedArray.h"

namespace Velk
{

class DebugTextRender;
class ParticleSystem;

/// The developers' page on particles: how full the pools are, how much is updated, and which definitions cost most.
class ParticleStats
{
public:
    explicit ParticleStats(const ParticleSystem& system) : system(system) {}

    void AddUpdate(int simulationCount, int particleCount);

    /// Once a frame. The page shows the work done as an average over the nine frames before the current one.
    void NextFrame();

    /// Adds the lines to the page, and draws it.
    void PrintPage(DebugTextRender& page) const;

private:
    static constexpr int historyLength = 10;

    struct Work
    {
        int simulationsUpdated = 0;
        int particlesAffected = 0;
    };

    int GetAverage(int Work::*counter) const;
    void PrintCounters(DebugTextRender& page) const;

    const ParticleSystem& system;
    FixedArray<Work, historyLength> history;
    int currentFrame = 0;
};

} // namespace Velk
