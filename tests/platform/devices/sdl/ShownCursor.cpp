#include "tests/platform/devices/sdl/ShownCursor.h"

// The X headers define names such as None and Status, so they come last and stay in this file.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace Velk
{

std::optional<ShownCursor> ReadShownCursor(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    Display* display = info.info.x11.display;
    int eventBase = 0;
    int errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase))
        return std::nullopt;

    XSync(display, False);
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image)
        return std::nullopt;
    ShownCursor cursor = {.size = {image->width, image->height}, .hotSpot = {image->xhot, image->yhot}, .pixels = {}};
    // Each pixel comes in an unsigned long, whatever its width.
    for (int index = 0; index < image->width * image->height; ++index)
        cursor.pixels.push_back(std::uint32_t(image->pixels[index]));
    XFree(image);
    return cursor;
}

} // namespace Velk
