/*
 * Drains SDL's event queue and offers each event to the sinks in the order they were added.
 */
#include "platform/devices/sdl/SdlEventPump.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace Velk
{

void SdlEventPump::RemoveSink(SdlEventSink& sink)
{
    std::erase(sinks, &sink);
}

void SdlEventPump::Pump()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        for (SdlEventSink* sink : sinks)
            sink->Take(event);
    }
}

} // namespace Velk
