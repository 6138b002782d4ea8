#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "platform/devices/input/Keyboard.h"
#include "platform/devices/sdl/SdlEventPump.h"

#include <array>
#include <vector>

namespace Velk
{

/// The keyboard of SDL's video, which must be open. Keys that repeat while held go only to the window's text entry.
class SdlKeyboard final : public Keyboard, private SdlEventSink
{
public:
    explicit SdlKeyboard(SdlEventPump& pump);
    ~SdlKeyboard() override;
    SdlKeyboard(const SdlKeyboard&) = delete;
    SdlKeyboard& operator=(const SdlKeyboard&) = delete;

    /// Reads the names of the keys again, since the layout may have changed.
    void Acquire() override;
    void Poll(InputListener& listener) override;
    StringView GetKeyName(Key key) const override { return keyNames[int(key)]; }

private:
    struct Change
    {
        Key key = Key::None;
        bool isDown = false;
    };

    void Take(const SDL_Event& event) override;

    SdlEventPump& pump;
    std::vector<Change> changes;
    std::vector<Change> delivered;
    std::array<DynamicString, keyCodeCount> keyNames;
};

} // namespace Velk
