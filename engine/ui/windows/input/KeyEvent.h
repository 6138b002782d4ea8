#pragma once

#include "platform/devices/input/Key.h"

#include <optional>

namespace Velk
{

/// Which modifier keys are held, on either side of the keyboard.
struct KeyModifiers
{
    bool operator==(const KeyModifiers&) const = default;

    bool isShiftDown = false;
    bool isControlDown = false;
    bool isAltDown = false;
};

/// What a typed key means to a window.
struct KeyEvent
{
    enum class Kind
    {
        Character,
        Backspace,
        Enter,
        Cancel,
        Tab,
        Up,
        Down,
        Left,
        Right,
        Delete,
        Home,
        End,
        Space,
        Cut,
        Copy,
        Paste
    };

    /// Nothing for a key that means nothing to windows, or that they get as a character.
    static std::optional<KeyEvent> FromKey(Key key, KeyModifiers modifiers, int repeatCount = 1);
    static KeyEvent FromCharacter(char16_t character, int repeatCount = 1);

    Kind kind = Kind::Character;
    char16_t character = 0; ///< Of Character and Space.
    int repeatCount = 1;    ///< How many times the key acts.
};

} // namespace Velk
