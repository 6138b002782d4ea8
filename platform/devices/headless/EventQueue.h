#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Velk
{

/// The events that a scripted device holds until it is polled.
template<class Listener>
class EventQueue
{
public:
    using Event = std::function<void(Listener&)>;

    void Push(Event event) { events.push_back(std::move(event)); }

    /// What the listener scripts in answer waits for the next delivery.
    void Deliver(Listener& listener)
    {
        for (const Event& event : std::exchange(events, {}))
            event(listener);
    }

private:
    std::vector<Event> events;
};

} // namespace Velk
