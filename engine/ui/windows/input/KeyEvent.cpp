/*
 * Turns raw keys and typed characters into the events that windows handle. FromKey tries the
 * editing and navigation keys first and the clipboard shortcuts second, and a key in neither gives
 * nothing. Text comes through FromCharacter instead.
 */
#include "engine/ui/windows/input/KeyEvent.h"

namespace Velk
{
namespace
{

using Kind = KeyEvent::Kind;

std::optional<Kind> FindShortcutKind(Key key)
{
    switch (key)
    {
    case Key::X:
        return Kind::Cut;
    case Key::C:
        return Kind::Copy;
    case Key::V:
        return Kind::Paste;
    default:
        return std::nullopt;
    }
}

std::optional<Kind> FindKind(Key key)
{
    switch (key)
    {
    case Key::Backspace:
        return Kind::Backspace;
    case Key::Enter:
    case Key::NumpadEnter:
        return Kind::Enter;
    case Key::Escape:
        return Kind::Cancel;
    case Key::Tab:
        return Kind::Tab;
    case Key::Up:
        return Kind::Up;
    case Key::Down:
        return Kind::Down;
    case Key::Left:
        return Kind::Left;
    case Key::Right:
        return Kind::Right;
    case Key::Delete:
        return Kind::Delete;
    case Key::Home:
        return Kind::Home;
    case Key::End:
        return Kind::End;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<KeyEvent> KeyEvent::FromKey(Key key, KeyModifiers modifiers, int repeatCount)
{
    // Alt belongs to the desktop (Alt+Tab, Alt+Enter), and with Control it types characters on many layouts.
    if (modifiers.isAltDown)
        return std::nullopt;

    std::optional<Kind> kind = FindKind(key);
    // Control+C is unknown to FindKind and becomes Copy here, while a plain C yields nothing.
    // Control+Left has already become an ordinary Left, since the event carries no modifiers.
    if (!kind && modifiers.isControlDown)
        kind = FindShortcutKind(key);
    if (!kind)
        return std::nullopt;
    return KeyEvent{.kind = *kind, .repeatCount = repeatCount};
}

KeyEvent KeyEvent::FromCharacter(char16_t character, int repeatCount)
{
    // A space has its own kind but keeps its character, so a handler can still insert it.
    return {character == u' ' ? Kind::Space : Kind::Character, character, repeatCount};
}

} // namespace Velk
