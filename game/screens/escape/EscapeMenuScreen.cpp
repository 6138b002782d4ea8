#include "game/screens/escape/EscapeMenuScreen.h"

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Fields.h"
#include "game/session/Game.h"

namespace Velk
{

EscapeMenuScreen::EscapeMenuScreen() : InGameScreen(windowDefName)
{
    SetLayoutMode(ScreenLayoutMode::TopCentered);
    SetVisible(false);
    AddChild(tabWindow);
    // Adding the first tab opens it, so the quit tab shows until another is chosen.
    tabWindow.AddTabs(quitGameTab, saveGameTab, loadGameTab, recordGameTab, watchGameTab, networkStatusTab,
                      userInterfaceTab, videoTab, soundTab, effectsTab, keyBindingsTab);
    // After the tab window, so that the dialogs are drawn over the tabs.
    AddChildren(saveGameTab.GetOverwriteDialog(), recordGameTab.GetOverwriteDialog(), videoTab.GetConfirmDialog());
    UseDefinition(*this, windowDefName);
}

EscapeMenuScreen::~EscapeMenuScreen()
{
    SetGame(nullptr);
    RemoveAllChildren();
}

void EscapeMenuScreen::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    fields("tabWindow", tabWindow);
    fields("sharedScreenTextEntryDef", sharedScreenTextEntryDef);
    fields("quitGame", quitGameTab);
    fields("saveGame", saveGameTab);
    fields("recordGame", recordGameTab);
    fields("loadGame", loadGameTab);
    fields("watchGame", watchGameTab);
    fields("networkStatus", networkStatusTab);
    fields("optionsScreenSharedDef", optionsScreenSharedDef);
}

void EscapeMenuScreen::SetGame(Game* newGame)
{
    // The menu holds the ticks of the game that it was opened over, and of no other.
    if (IsVisible() && game)
        game->GetLockstep().SetMenuOpen(false);
    game = newGame;
    if (IsVisible() && game)
        game->GetLockstep().SetMenuOpen(true);
}

void EscapeMenuScreen::SelectTab(EscapeMenuTab tab)
{
    switch (tab)
    {
    case EscapeMenuTab::QuitGame:
        return tabWindow.SelectTabByContent(quitGameTab);
    case EscapeMenuTab::SaveGame:
        return tabWindow.SelectTabByContent(saveGameTab);
    case EscapeMenuTab::LoadGame:
        return tabWindow.SelectTabByContent(loadGameTab);
    case EscapeMenuTab::NetworkStatus:
        return tabWindow.SelectTabByContent(networkStatusTab);
    default:
        return;
    }
}

EscapeMenuTab EscapeMenuScreen::GetCurrentTab() const
{
    const TabContentWindow* page = tabWindow.GetCurrentContent();
    return page == &quitGameTab        ? EscapeMenuTab::QuitGame
           : page == &saveGameTab      ? EscapeMenuTab::SaveGame
           : page == &loadGameTab      ? EscapeMenuTab::LoadGame
           : page == &networkStatusTab ? EscapeMenuTab::NetworkStatus
                                       : EscapeMenuTab::Invalid;
}

bool EscapeMenuScreen::IsFileTabOpen() const
{
    const TabContentWindow* page = tabWindow.GetCurrentContent();
    return IsVisible() &&
           (page == &saveGameTab || page == &recordGameTab || page == &loadGameTab || page == &watchGameTab);
}

bool EscapeMenuScreen::IsTutorial() const
{
    return game && game->GetGalaxy().GetSetup().tutorialType != -1;
}

void EscapeMenuScreen::OnScreenOpened()
{
    // The open page hears again that it opens, so that the file tabs list the folders as they are now.
    tabWindow.ShowCurrentTab();
    networkStatusTab.RefreshPlayerWindows();
    if (game)
        game->GetLockstep().SetMenuOpen(true);
}

void EscapeMenuScreen::OnScreenClosed()
{
    openedForNetworkWait = false;
    if (game)
        game->GetLockstep().SetMenuOpen(false);
}

void EscapeMenuScreen::OnTabWindowClosePressed()
{
    Hide();
}

void EscapeMenuScreen::Render(Point /*cursor*/)
{
    RenderFrameOverDisplay();
}

} // namespace Velk
