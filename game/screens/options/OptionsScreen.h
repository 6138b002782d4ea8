#pragma once

#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/tabs/TabWindow.h"
#include "game/screens/FrontEndScreen.h"
#include "game/screens/options/CinematicOptionsTabContentWindow.h"
#include "game/screens/options/EffectOptionsTabContentWindow.h"
#include "game/screens/options/KeyBindingsTabContentWindow.h"
#include "game/screens/options/ManageSaveGamesWindow.h"
#include "game/screens/options/OptionsScreenSharedDef.h"
#include "game/screens/options/SoundOptionsTabContentWindow.h"
#include "game/screens/options/UserInterfaceOptionsTabContentWindow.h"
#include "game/screens/options/VideoOptionsTabContentWindow.h"
#include "game/screens/setup/ManageModsWindow.h"

namespace Velk
{

class FrontEnd;

/// The front end's options: the user's settings on their tabs, from the main menu and back to it. The tabs keep
/// whichever was open between visits, and leaving the screen writes the settings file. The window definition
/// "OptionsScreen" lays out the tab window and the look that the tabs share; each tab has a file of its own.
class OptionsScreen final : public WindowDef, public FrontEndScreen, private TabWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"OptionsScreen";

    explicit OptionsScreen(FrontEnd& frontEnd);
    ~OptionsScreen() override;

    void Describe(Fields& fields) override;
    void OnScreenOpened() override { manageSaveGamesTab.RefreshFileList(); }
    void OnScreenClosed() override;

    TabWindow& GetTabWindow() { return tabWindow; }
    VideoOptionsTabContentWindow& GetVideoTab() { return videoTab; }

private:
    void OnTabWindowClosePressed() override;
    void Render(Point cursor) override;

    FrontEnd& frontEnd;
    TabWindow tabWindow{*this};
    OptionsScreenSharedDef sharedDef;
    SoundOptionsTabContentWindow soundTab{sharedDef};
    VideoOptionsTabContentWindow videoTab{sharedDef};
    EffectOptionsTabContentWindow effectsTab{sharedDef};
    KeyBindingsTabContentWindow keyBindingsTab{sharedDef};
    UserInterfaceOptionsTabContentWindow userInterfaceTab{sharedDef};
    ManageSaveGamesWindow manageSaveGamesTab;
    CinematicOptionsTabContentWindow cinematicsTab{sharedDef};
    ManageModsWindow modsTab;
};

} // namespace Velk
