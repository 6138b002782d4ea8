#pragma once

#include "engine/foundation/time/GameTime.h"

namespace Velk
{

/// Game time that a test sets by hand, installed in the running engine for as long as it lives.
class ManualGameTime final : private GameTime::Source
{
public:
    ManualGameTime() { GameTime::Get().SetSource(this); }
    ~ManualGameTime() override { GameTime::Get().SetSource(nullptr); }

    float seconds = 0.0f;
    bool isPaused = false;

private:
    float GetSimulatedSeconds() const override { return seconds; }
    bool IsPaused() const override { return isPaused; }
};

} // namespace Velk
