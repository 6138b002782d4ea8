#include "tests/play/DesktopPointer.h"

// The X headers define names such as None and Status, so they stay in this file.
#include <X11/Xlib.h>

namespace Velk
{

bool MoveDesktopPointer(int x, int y)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

} // namespace Velk
