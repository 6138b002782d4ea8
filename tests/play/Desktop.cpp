/*
 * Talks straight to the X server that DISPLAY names, to move its pointer, work the pointer's
 * buttons and list the windows shown. Each function opens a connection of its own and closes it
 * again, so they share no state here and can be called in any order.
 */
#include "tests/play/Desktop.h"

// The X headers define names such as None and Status, so they stay in this file.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace Velk
{

bool MoveDesktopPointer(int x, int y)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    // Waits until the server has handled the move, so the pointer is there when the function
    // returns.
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

bool SetDesktopButton(int button, bool isDown)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // Without the XTEST extension no button event is sent, and the answer is false.
    const bool isFaked = XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) &&
                         XTestFakeButtonEvent(display, unsigned(button), isDown ? True : False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    return isFaked;
}

std::optional<DesktopWindows> FindDesktopWindows()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    const int screen = DefaultScreen(display);
    DesktopWindows desktop{.screen = {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)}};
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0)
    {
        for (unsigned int index = 0; index < count; ++index)
        {
            XWindowAttributes attributes;
            // Position and size become edges: 800 by 600 at 100, 50 gives 100, 50, 900, 650.
            if (XGetWindowAttributes(display, children[index], &attributes) != 0 && attributes.map_state == IsViewable)
                desktop.shown.push_back(
                    {attributes.x, attributes.y, attributes.x + attributes.width, attributes.y + attributes.height});
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return desktop;
}

} // namespace Velk
