#pragma once

#include "platform/devices/input/Mouse.h"
#include "platform/devices/sdl/SdlEventPump.h"

#include <vector>

namespace Velk
{

/// The mouse of SDL's video, which must be open: its buttons, its motion in pixels and its wheel in notches.
class SdlMouse final : public Mouse, private SdlEventSink
{
public:
    explicit SdlMouse(SdlEventPump& pump);
    ~SdlMouse() override;
    SdlMouse(const SdlMouse&) = delete;
    SdlMouse& operator=(const SdlMouse&) = delete;

    void Acquire() override {}
    void Poll(InputListener& listener) override;

private:
    struct Change
    {
        bool isButton = false;
        MouseButton button = MouseButton::Left;
        bool isDown = false;
        Point position; ///< A button's, in the window's client area.
        MouseAxis axis = MouseAxis::X;
        float value = 0.0f;
    };

    void Take(const SDL_Event& event) override;
    void TakeAxis(MouseAxis axis, float value);

    SdlEventPump& pump;
    std::vector<Change> changes;
    std::vector<Change> delivered;
};

} // namespace Velk
