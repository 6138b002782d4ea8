#pragma once

#include <cstdint>
#include <optional>

namespace Velk
{

/// The bits of GamePadState::buttons.
enum class GamePadButton : std::uint16_t
{
    Up = 1 << 0,
    Down = 1 << 1,
    Left = 1 << 2,
    Right = 1 << 3,
    Start = 1 << 4,
    Back = 1 << 5,
    LeftThumb = 1 << 6,
    RightThumb = 1 << 7,
    LeftShoulder = 1 << 8,
    RightShoulder = 1 << 9,
    A = 1 << 12,
    B = 1 << 13,
    X = 1 << 14,
    Y = 1 << 15
};

/// Raw readings: no dead zone is applied.
struct GamePadState
{
    static constexpr int maxStickValue = 32767;
    static constexpr int maxTriggerValue = 255;

    struct Stick
    {
        int x = 0;
        int y = 0;
    };

    bool IsDown(GamePadButton button) const { return (buttons & std::uint16_t(button)) != 0; }

    std::uint32_t packetNumber = 0; ///< Changes whenever anything else does.
    std::uint16_t buttons = 0;
    int leftTrigger = 0;
    int rightTrigger = 0;
    Stick leftStick;
    Stick rightStick;
};

/// The sockets that game pads are plugged into.
class GamePadHub
{
public:
    static constexpr int maxPads = 4;

    virtual ~GamePadHub() = default;

    /// Nothing when that pad does not answer.
    virtual std::optional<GamePadState> ReadState(int pad) = 0;
};

} // namespace Velk
