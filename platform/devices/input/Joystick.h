#pragma once

#include <array>
#include <optional>

namespace Velk
{

struct JoystickState
{
    static constexpr int axisCount = 7;
    static constexpr int buttonCount = 128;
    static constexpr int maxAxisValue = 1000;
    static constexpr int centeredHat = -1;

    bool operator==(const JoystickState&) const = default;

    /// x, y, z, the rotations about those three, and the first slider; from -maxAxisValue to maxAxisValue.
    std::array<int, axisCount> axes = {};
    std::array<bool, buttonCount> buttons = {};
    int hat = centeredHat; ///< Hundredths of a degree, clockwise from up.
};

class Joystick
{
public:
    virtual ~Joystick() = default;

    /// Nothing while it is unplugged.
    virtual std::optional<JoystickState> ReadState() = 0;
};

} // namespace Velk
