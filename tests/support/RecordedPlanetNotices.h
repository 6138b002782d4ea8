#pragma once

#include "engine/foundation/text/Utf.h"
#include "game/planets/PlanetNotices.h"

#include <string>
#include <vector>

namespace Velk
{

/// The game events that planets raise, with their texts in UTF-8.
class RecordedPlanetNotices final : public PlanetNotices
{
public:
    void RaiseGameEvent(int /*playerIndex*/, GameEventType type, StringView text, Entity* focus) override
    {
        events.push_back({type, ToUtf8(text), focus});
    }

    struct Event
    {
        GameEventType type;
        std::string text;
        Entity* focus;
    };
    std::vector<Event> events;
};

} // namespace Velk
