#include "game/screens/options/OptionsScreen.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/session/Game.h"

namespace Velk
{

OptionsScreen::OptionsScreen(FrontEnd& frontEnd)
    : FrontEndScreen(windowDefName), frontEnd(frontEnd), manageSaveGamesTab(frontEnd.GetGame().GetNotices())
{
    AddChild(tabWindow);
    // Adding the first tab opens it, so a first visit shows the interface.
    tabWindow.AddTabs(userInterfaceTab, videoTab, soundTab, effectsTab, keyBindingsTab, manageSaveGamesTab,
                      cinematicsTab, modsTab);
    // After the tabs, so that it is drawn over them.
    AddChild(videoTab.GetConfirmDialog());
    UseDefinition(*this, windowDefName);
}

OptionsScreen::~OptionsScreen()
{
    RemoveAllChildren();
}

void OptionsScreen::Describe(Fields& fields)
{
    fields("tabWindow", tabWindow);
    fields("sharedDef", sharedDef);
}

void OptionsScreen::OnScreenClosed()
{
    Settings::Get().Save();
}

void OptionsScreen::OnTabWindowClosePressed()
{
    frontEnd.OpenScreen(FrontEndScreenId::MainMenu);
}

void OptionsScreen::Render(Point /*cursor*/)
{
    RenderFrame();
}

} // namespace Velk
