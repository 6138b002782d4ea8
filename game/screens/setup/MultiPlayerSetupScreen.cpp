/*
 * Holds the five pages of the network setup as tabs and ties them to the state of the network.
 * Each tab asks IsTabEnabled through a condition installed by the constructor, so hosting or
 * joining locks the others without any notification. The pages' dialogs are children of the screen
 * itself, and closing the tab window ends client and server before the main menu opens.
 */
#include "game/screens/setup/MultiPlayerSetupScreen.h"

#include "engine/foundation/records/Fields.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/screens/setup/randomizer/GalaxyRandomizerDialogs.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"

namespace Velk
{

// `sharedTextEntryDef` is declared ahead of the pages, so it already exists when their
// constructors borrow it. Keep that order.
MultiPlayerSetupScreen::MultiPlayerSetupScreen(FrontEnd& frontEnd, NetworkSystem& network)
    : TabbedScreen(windowDefName, frontEnd, network), newGamePage(network, sharedTextEntryDef),
      loadGamePage(network, sharedTextEntryDef), joinPage(network, sharedTextEntryDef),
      randomizerPage([&network](const GalaxySetup& setup) { network.GetGame().StartPreview(setup); })
{
    tabWindow.AddTabs(newGamePage, loadGamePage, joinPage, playerSetupPage, randomizerPage);
    for (int index = 0; index < tabWindow.GetTabCount(); ++index)
    {
        TabContentWindow& page = *tabWindow.GetTabButton(index).GetContent();
        // The condition keeps a reference to the page, not to the loop's variable; the page is a
        // member of the screen and outlasts the loop.
        page.SetTabEnabledCondition([this, &page] { return IsTabEnabled(page); });
    }
    // Over the pages.
    AddChildren(newGamePage.GetGalaxySetupWindow().GetGameOptionsDialog(), joinPage.GetPasswordDialog(),
                playerSetupPage.GetThemePicker(), playerSetupPage.GetNameDialog(),
                randomizerPage.GetWindow().GetRenameDialog(), randomizerPage.GetWindow().GetTypeDialog());
    // Read last, when the tabs and dialogs are in place.
    UseDefinition(*this, windowDefName);
}

MultiPlayerSetupScreen::~MultiPlayerSetupScreen()
{
    // The tab window belongs to the base and outlives the pages, which are members here, so it
    // must let go of them first.
    tabWindow.RemoveAllTabs();
    RemoveAllChildren();
}

void MultiPlayerSetupScreen::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    fields("tabWindow", tabWindow);
    fields("sharedScreenTextEntryDef", sharedTextEntryDef);
    fields("newGameContentWindow", newGamePage);
    fields("loadGameContentWindow", loadGamePage);
    fields("joinGameContentWindow", joinPage);
    fields("playerSetupContentWindow", playerSetupPage);
    fields("galaxyRandomizer", randomizerPage);
}

bool MultiPlayerSetupScreen::IsTabEnabled(const TabContentWindow& page) const
{
    // Hosting from the new game page, for example, leaves that tab enabled and locks the other
    // four until the session ends.
    return !network.IsHostingOrJoining() || &page == tabWindow.GetCurrentContent();
}

void MultiPlayerSetupScreen::OnTabWindowClosePressed()
{
    // Both calls are made whatever this peer's role is. The client leaves first, while a server
    // run by this peer is still there.
    network.GetGameClient().Disconnect();
    network.GetGameServer().Stop();
    frontEnd.OpenScreen(FrontEndScreenId::MainMenu);
}

} // namespace Velk
