#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/Utf.h"
#include "platform/devices/input/InputListener.h"

#include <string>
#include <utility>
#include <vector>

namespace Velk
{

/// Describes the events of joysticks and game pads, each after the number of its device.
class RecordingListener final : public InputListener
{
public:
    /// The events since the last call. Of the axes, only those that are off centre.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    /// How many axes have been reported since the last call, centred or not.
    int TakeAxisCount() { return std::exchange(axisCount, 0); }

private:
    void OnGamepadButton(int index, int button, bool isDown) override
    {
        events.push_back(ToUtf8(Format("%d: button %d %s", index, button, isDown ? "down" : "up")));
    }

    void OnGamepadAxis(int index, int axis, float value) override
    {
        ++axisCount;
        if (value != 0.0f)
            events.push_back(ToUtf8(Format("%d: axis %d at %.4f", index, axis, value)));
    }

    void OnGamepadPad(int index, int pad, Point direction) override
    {
        events.push_back(ToUtf8(Format("%d: pad %d to %d,%d", index, pad, direction.x, direction.y)));
    }

    std::vector<std::string> events;
    int axisCount = 0;
};

} // namespace Velk
