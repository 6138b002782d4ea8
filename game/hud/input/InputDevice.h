#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// A kind of control that an input can be bound to. Each numbers its controls in its own way.
enum class InputDevice
{
    Invalid = -1,
    MouseButtons, ///< By MouseButton.
    MouseAxis,    ///< By MouseAxis.
    Keyboard,     ///< By Key.
    GamepadButtons,
    GamepadAxis,
    GamepadPad,
    Count
};

constexpr EnumNames<InputDevice> NamesOf(InputDevice)
{
    return {"MOUSE_BUTTONS", "MOUSE_AXIS", "KEYBOARD", "GAMEPAD_BUTTONS", "GAMEPAD_AXIS", "GAMEPAD_PAD"};
}

/// Its name in the bindings file: "Invalid" for Invalid, empty for what is no device.
constexpr std::string_view GetInputDeviceName(InputDevice device)
{
    return device >= InputDevice::Invalid && device < InputDevice::Count ? EnumName(device) : std::string_view();
}

/// Case matters. A text that names no device, other than "Invalid", is reported and gives Invalid.
inline InputDevice GetInputDeviceFromName(StringView text)
{
    return EnumFromString<InputDevice>(text);
}

} // namespace Velk
