#pragma once

#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/tabs/TabWindow.h"
#include "game/screens/FrontEndScreen.h"

namespace Velk
{

class FrontEnd;
class NetworkSystem;

/// A front-end screen whose pages lie in one tab window, laid out by the window definition of the screen's name. It
/// draws the screen's frame beneath the pages, shows the open page again whenever the screen opens, and leaves the tab
/// window's close button to the screen. The screen adds its pages as tabs.
class TabbedScreen : public WindowDef, public FrontEndScreen, protected TabWindowCallback
{
public:
    void OnScreenOpened() override { tabWindow.ShowCurrentTab(); }

    TabWindow& GetTabWindow() { return tabWindow; }

protected:
    /// The name is borrowed: give a literal. The front end and the network session are borrowed.
    TabbedScreen(StringView windowName, FrontEnd& frontEnd, NetworkSystem& network);

    void Render(Point cursor) override;

    FrontEnd& frontEnd;
    NetworkSystem& network;
    TabWindow tabWindow{*this};
};

} // namespace Velk
