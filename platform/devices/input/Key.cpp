/*
 * Gives keys fixed display names that do not depend on the user's layout. A constant table pairs
 * keys with labels, and GetStandardKeyName searches it from the top. No state changes at run time,
 * so lookups need no set-up and no order of calls.
 */
#include "platform/devices/input/Key.h"

#include <algorithm>
#include <iterator>

namespace Velk
{
namespace
{

// One row of the table. The name is a view of a string literal, which lasts for the whole run.
struct NamedKey
{
    Key key;
    StringView name;
};

// The first row for a key wins, so a key should have one row. Left-hand modifiers go by the bare
// name and right-hand ones carry the side, as in Ctrl and Right Ctrl. Keys of the numeric pad
// start with Num, which keeps Num 7 apart from the digit key 7.
constexpr NamedKey namedKeys[] = {
    {Key::Escape, u"Esc"},
    {Key::Digit1, u"1"},
    {Key::Digit2, u"2"},
    {Key::Digit3, u"3"},
    {Key::Digit4, u"4"},
    {Key::Digit5, u"5"},
    {Key::Digit6, u"6"},
    {Key::Digit7, u"7"},
    {Key::Digit8, u"8"},
    {Key::Digit9, u"9"},
    {Key::Digit0, u"0"},
    {Key::Minus, u"-"},
    {Key::Equals, u"="},
    {Key::Backspace, u"Backspace"},
    {Key::Tab, u"Tab"},
    {Key::Q, u"Q"},
    {Key::W, u"W"},
    {Key::E, u"E"},
    {Key::R, u"R"},
    {Key::T, u"T"},
    {Key::Y, u"Y"},
    {Key::U, u"U"},
    {Key::I, u"I"},
    {Key::O, u"O"},
    {Key::P, u"P"},
    {Key::LeftBracket, u"["},
    {Key::RightBracket, u"]"},
    {Key::Enter, u"Enter"},
    {Key::LeftControl, u"Ctrl"},
    {Key::A, u"A"},
    {Key::S, u"S"},
    {Key::D, u"D"},
    {Key::F, u"F"},
    {Key::G, u"G"},
    {Key::H, u"H"},
    {Key::J, u"J"},
    {Key::K, u"K"},
    {Key::L, u"L"},
    {Key::Semicolon, u";"},
    {Key::Apostrophe, u"'"},
    {Key::Grave, u"`"},
    {Key::LeftShift, u"Shift"},
    {Key::Backslash, u"\\"},
    {Key::Z, u"Z"},
    {Key::X, u"X"},
    {Key::C, u"C"},
    {Key::V, u"V"},
    {Key::B, u"B"},
    {Key::N, u"N"},
    {Key::M, u"M"},
    {Key::Comma, u","},
    {Key::Period, u"."},
    {Key::Slash, u"/"},
    {Key::RightShift, u"Right Shift"},
    {Key::NumpadMultiply, u"Num *"},
    {Key::LeftAlt, u"Alt"},
    {Key::Space, u"Space"},
    {Key::CapsLock, u"Caps Lock"},
    {Key::F1, u"F1"},
    {Key::F2, u"F2"},
    {Key::F3, u"F3"},
    {Key::F4, u"F4"},
    {Key::F5, u"F5"},
    {Key::F6, u"F6"},
    {Key::F7, u"F7"},
    {Key::F8, u"F8"},
    {Key::F9, u"F9"},
    {Key::F10, u"F10"},
    {Key::NumLock, u"Num Lock"},
    {Key::ScrollLock, u"Scroll Lock"},
    {Key::Numpad7, u"Num 7"},
    {Key::Numpad8, u"Num 8"},
    {Key::Numpad9, u"Num 9"},
    {Key::NumpadMinus, u"Num -"},
    {Key::Numpad4, u"Num 4"},
    {Key::Numpad5, u"Num 5"},
    {Key::Numpad6, u"Num 6"},
    {Key::NumpadPlus, u"Num +"},
    {Key::Numpad1, u"Num 1"},
    {Key::Numpad2, u"Num 2"},
    {Key::Numpad3, u"Num 3"},
    {Key::Numpad0, u"Num 0"},
    {Key::NumpadPeriod, u"Num ."},
    {Key::F11, u"F11"},
    {Key::F12, u"F12"},
    {Key::NumpadEnter, u"Num Enter"},
    {Key::RightControl, u"Right Ctrl"},
    {Key::NumpadDivide, u"Num /"},
    {Key::PrintScreen, u"Print Screen"},
    {Key::RightAlt, u"Right Alt"},
    {Key::Pause, u"Pause"},
    {Key::Home, u"Home"},
    {Key::Up, u"Up"},
    {Key::PageUp, u"Page Up"},
    {Key::Left, u"Left"},
    {Key::Right, u"Right"},
    {Key::End, u"End"},
    {Key::Down, u"Down"},
    {Key::PageDown, u"Page Down"},
    {Key::Insert, u"Insert"},
    {Key::Delete, u"Delete"},
};

} // namespace

// A key without a row gives an empty view, so a key added to the enum stays nameless here until it
// gets a row too.
StringView GetStandardKeyName(Key key)
{
    const NamedKey* found = std::ranges::find(namedKeys, key, &NamedKey::key);
    // A miss yields the end of the table, which must not be read.
    return found == std::end(namedKeys) ? StringView() : found->name;
}

} // namespace Velk
