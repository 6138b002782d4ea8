/*
 * Carries text between the engine's UTF-16 and the UTF-8 of SDL's clipboard.
 */
#include "platform/devices/sdl/window/SdlClipboard.h"

#include "engine/foundation/text/Utf.h"

#include <SDL2/SDL.h>

#include <memory>

namespace Velk
{

void SdlClipboard::SetText(StringView text)
{
    SDL_SetClipboardText(ToUtf8(text).c_str());
}

std::optional<DynamicString> SdlClipboard::GetText() const
{
    if (!SDL_HasClipboardText())
        return std::nullopt;
    // SDL allocates the text, so SDL_free must release it. On failure SDL gives an empty one,
    // which counts as no text.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (!text || !*text)
        return std::nullopt;
    return DynamicString(ToUtf16(text.get()));
}

} // namespace Velk
