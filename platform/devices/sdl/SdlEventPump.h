#pragma once

#include <vector>

union SDL_Event;

namespace Velk
{

/// Takes the events of SDL's queue that are meant for it. A sink keeps them until its device is polled.
class SdlEventSink
{
public:
    virtual ~SdlEventSink() = default;
    virtual void Take(const SDL_Event& event) = 0;
};

/// Spreads SDL's one event queue over the devices: each device pumps before it delivers, so that none misses what
/// came for it, whichever the engine polls first.
class SdlEventPump
{
public:
    /// The sink must be removed before it is destroyed.
    void AddSink(SdlEventSink& sink) { sinks.push_back(&sink); }
    void RemoveSink(SdlEventSink& sink);

    /// Empties SDL's queue into the sinks, each event to all of them.
    void Pump();

private:
    std::vector<SdlEventSink*> sinks;
};

} // namespace Velk
