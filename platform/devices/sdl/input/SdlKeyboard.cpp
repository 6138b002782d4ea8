/*
 * Gathers key presses and releases in Take as the pump runs and hands them to the listener in
 * Poll, in order. Key names are looked up ahead for every key code, so GetKeyName can return a
 * view into the table.
 */
#include "platform/devices/sdl/input/SdlKeyboard.h"

#include "engine/foundation/text/Utf.h"
#include "platform/devices/sdl/input/ScanCodes.h"

#include <SDL2/SDL.h>

namespace Velk
{
namespace
{

/// What the user's layout prints on the key, or else its name in the US layout.
DynamicString FindKeyName(Key key)
{
    const int scanCode = GetScanCodeOfKey(key);
    if (scanCode == 0)
        return {};
    const char* name = SDL_GetKeyName(SDL_GetKeyFromScancode(SDL_Scancode(scanCode)));
    if (name && *name)
        return DynamicString(ToUtf16(name));
    return GetStandardKeyName(key);
}

} // namespace

SdlKeyboard::SdlKeyboard(SdlEventPump& pump) : pump(pump)
{
    Acquire();
    pump.AddSink(*this);
}

SdlKeyboard::~SdlKeyboard()
{
    pump.RemoveSink(*this);
}

// Replaces the strings that GetKeyName gives views of, so no view should be kept across a call.
void SdlKeyboard::Acquire()
{
    for (int code = 0; code < keyCodeCount; ++code)
        keyNames[code] = FindKeyName(Key(code));
}

void SdlKeyboard::Poll(InputListener& listener)
{
    pump.Pump();
    // Swapped out, so that an event that arrives during the delivery goes to the other list.
    delivered.swap(changes);
    for (const Change& change : delivered)
        listener.OnKey(0, change.key, change.isDown);
    delivered.clear();
}

void SdlKeyboard::Take(const SDL_Event& event)
{
    if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || event.key.repeat)
        return;
    if (const Key key = GetKeyOfScanCode(event.key.keysym.scancode); key != Key::None)
        changes.push_back({key, event.type == SDL_KEYDOWN});
}

} // namespace Velk
