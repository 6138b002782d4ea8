#pragma once

#include "engine/ui/windows/FocusWindow.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/WidgetsPage.h"

namespace Velk
{

/// The page of widgets in the top-left corner of a screen, so that the places in its file are those on the screen.
class WidgetTest : public InterfaceTest
{
protected:
    WidgetTest()
    {
        GetRoot().AddChild(screen);
        screen.SetArea(GetRoot().GetArea());
        screen.AddChild(page);
        page.SetArea(screen.GetArea());
        screen.ClearFocus();
    }

    FocusWindow screen{u"Screen"};
    WidgetsPage page;
};

} // namespace Velk
