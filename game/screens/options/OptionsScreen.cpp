#include "game/screens/options/OptionsScreen.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "game/screens/frontend/FrontEnd.h"

namespace Velk
{

OptionsScreen::OptionsScreen(FrontEnd& frontEnd) : FrontEndScreen(windowDefName), frontEnd(frontEnd)
{
    AddChild(tabWindow);
    // Adding the first tab opens it, so a first visit shows the interface.
    tabWindow.AddTabs(userInterfaceTab, soundTab, effectsTab, keyBindingsTab, cinematicsTab);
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

void OptionsScreen::RegisterWindowDefs()
{
    WindowDefs::Get().AddWindowDef(*this, this, windowDefName);
}

void OptionsScreen::UnregisterWindowDefs()
{
    WindowDefs::Get().RemoveWindowDef(*this);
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
